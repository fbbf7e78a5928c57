#include "redaction/CustomPatternSettingsView.h"

#include "platform/SymbolIcon.h"
#include "redaction/CustomPatternSettingsViewModel.h"
#include "redaction/PatternEditSheet.h"
#include "redaction/PatternRows.h"
#include "redaction/PatternViewStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

using pattern_view::TextStyle;

// A section: its title (with a control beside it, when given), its one-line explanation, then
// its rows, which go into the returned layout.
QVBoxLayout* addSection(QWidget& section, const char* name, const QString& title,
                        const QString& note, QWidget* titleControl = nullptr) {
    section.setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(&section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* titleLine = new QHBoxLayout();
    titleLine->addWidget(
        pattern_view::textLabel(title, TextStyle::subheadline, &section, false, QFont::DemiBold));
    titleLine->addStretch(1);
    if (titleControl != nullptr) {
        titleLine->addWidget(titleControl);
    }
    layout->addLayout(titleLine);
    QLabel* explanation = pattern_view::textLabel(note, TextStyle::caption, &section, true);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* rows = new QVBoxLayout();
    rows->setSpacing(8);
    layout->addLayout(rows);
    return rows;
}

} // namespace

CustomPatternSettingsView::CustomPatternSettingsView(bool showHeader, bool useFixedWindowSize,
                                                     QWidget* parent,
                                                     const ViewModelFactory& makeViewModel)
    : QWidget(parent),
      viewModel_(makeViewModel ? makeViewModel()
                               : std::make_unique<CustomPatternSettingsViewModel>()) {
    setObjectName(QStringLiteral("redaction.patternSettings"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    if (showHeader) {
        root->addWidget(makeHeader());
        root->addWidget(pattern_view::horizontalDivider(this));
    }

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("redaction.patternSettings.scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget(scroll);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(20);
    stack->addWidget(makeBuiltInSection());
    stack->addWidget(pattern_view::horizontalDivider(content));
    stack->addWidget(makeCustomSection());
    stack->addWidget(pattern_view::horizontalDivider(content));
    stack->addWidget(makeExampleSection());
    stack->addStretch(1);
    scroll->setWidget(content);
    root->addWidget(scroll, 1);
    if (useFixedWindowSize) {
        setFixedSize(fixedWindowSize);
    }

    CustomPatternSettingsViewModel& model = *viewModel_;
    connect(&model, &CustomPatternSettingsViewModel::customPatternsChanged, this,
            &CustomPatternSettingsView::showCustomPatterns);
    connect(&model, &CustomPatternSettingsViewModel::builtInEnabledStatesChanged, this,
            &CustomPatternSettingsView::showBuiltInStates);
    connect(&model, &CustomPatternSettingsViewModel::showAddEditSheetChanged, this,
            &CustomPatternSettingsView::presentSheet);
    connect(&model, &CustomPatternSettingsViewModel::showErrorChanged, this,
            &CustomPatternSettingsView::presentAlert);
}

CustomPatternSettingsView::~CustomPatternSettingsView() {
    // The sheet and the alert refer to the model: they go first.
    delete sheet_.data();
    delete alert_.data();
}

QWidget* CustomPatternSettingsView::makeHeader() {
    const pattern_view::TitleRow header =
        pattern_view::titleRow(tr("Sensitive Info Patterns"), this);
    header.frame->setObjectName(QStringLiteral("redaction.patternSettings.header"));
    // Closes whatever presents the view: its window.
    connect(header.close, &QToolButton::clicked, this, [this] { window()->close(); });
    return header.frame;
}

QWidget* CustomPatternSettingsView::makeBuiltInSection() {
    auto* section = new QWidget(this);
    QVBoxLayout* rows =
        addSection(*section, "redaction.patternSettings.builtIn", tr("Built-in Patterns"),
                   tr("These patterns detect common sensitive information types."));
    for (const SensitivePattern& pattern : viewModel_->builtInPatterns()) {
        const QUuid id = pattern.id;
        auto* row = new BuiltInPatternRow(
            pattern, viewModel_->isBuiltInEnabled(id),
            [this, id] { viewModel_->toggleBuiltInPattern(id); }, section);
        rows->addWidget(row);
        builtInRows_.push_back(row);
    }
    return section;
}

QWidget* CustomPatternSettingsView::makeCustomSection() {
    auto* section = new QWidget(this);
    auto* add = new QPushButton(
        symbolIcon(QStringLiteral("plus"), {palette().color(QPalette::HighlightedText)}),
        tr("Add Pattern"), section);
    add->setObjectName(QStringLiteral("addPattern"));
    add->setFont(pattern_view::font(TextStyle::caption));
    add->setAutoDefault(false);
    // Prominent: filled with the accent colour.
    add->setStyleSheet(QStringLiteral("QPushButton { background: palette(highlight); color: "
                                      "palette(highlighted-text); border-radius: 5px; padding: "
                                      "3px 8px; }"));
    connect(add, &QPushButton::clicked, viewModel_.get(),
            &CustomPatternSettingsViewModel::startAddingPattern);
    customList_ = addSection(*section, "redaction.patternSettings.custom", tr("Custom Patterns"),
                             tr("Create your own patterns to detect custom data formats."), add);
    showCustomPatterns();
    return section;
}

QWidget* CustomPatternSettingsView::makeEmptyState() {
    auto* empty = new QFrame(this);
    empty->setObjectName(QStringLiteral("redaction.patternSettings.empty"));
    pattern_view::makeCard(*empty, 0.5);
    auto* stack = new QVBoxLayout(empty);
    stack->setContentsMargins(0, 20, 0, 20);
    stack->setSpacing(8);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    stack->addWidget(pattern_view::symbolLabel(QStringLiteral("doc.text.magnifyingglass"), 28,
                                               secondary, empty));
    for (auto [text, style] :
         {std::pair{tr("No custom patterns yet"), TextStyle::caption},
          std::pair{tr("Click 'Add Pattern' to create one"), TextStyle::caption2}}) {
        QLabel* line = pattern_view::textLabel(text, style, empty, true);
        line->setAlignment(Qt::AlignCenter);
        stack->addWidget(line);
    }
    return empty;
}

QWidget* CustomPatternSettingsView::makeExampleSection() {
    auto* section = new QWidget(this);
    QVBoxLayout* rows =
        addSection(*section, "redaction.patternSettings.examples", tr("Example Patterns"),
                   tr("Use these as templates for your own patterns."));
    for (const ExamplePattern& example : viewModel_->examplePatterns()) {
        rows->addWidget(new ExamplePatternRow(
            example, [this, example] { viewModel_->useExamplePattern(example); }, section));
    }
    return section;
}

void CustomPatternSettingsView::showCustomPatterns() {
    // The clicked row may be among the old ones: they go once its click has returned.
    while (QLayoutItem* item = customList_->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    const std::vector<SensitivePattern>& patterns = viewModel_->customPatterns();
    if (patterns.empty()) {
        customList_->addWidget(makeEmptyState());
        return;
    }
    for (const SensitivePattern& pattern : patterns) {
        const QUuid id = pattern.id;
        customList_->addWidget(new CustomPatternRow(
            pattern, [this, pattern] { viewModel_->startEditingPattern(pattern); },
            [this, id] { viewModel_->deletePattern(id); },
            [this, id] { viewModel_->toggleCustomPattern(id); }, this));
    }
}

void CustomPatternSettingsView::showBuiltInStates() {
    for (BuiltInPatternRow* row : builtInRows_) {
        row->setOn(viewModel_->isBuiltInEnabled(row->pattern().id));
    }
}

void CustomPatternSettingsView::presentSheet(bool shown) {
    if (!shown) {
        if (sheet_ && sheet_->isVisible()) {
            sheet_->reject();
        }
        return;
    }
    if (!sheet_) {
        sheet_ = new PatternEditSheet(*viewModel_, this);
    }
    sheet_->open();
    sheet_->nameField()->setFocus();
}

void CustomPatternSettingsView::presentAlert(bool shown) {
    if (!shown) {
        return;
    }
    delete alert_.data();
    // Over the sheet when it is open, so that the failure shows where the user is.
    QWidget* owner = sheet_ && sheet_->isVisible() ? static_cast<QWidget*>(sheet_) : this;
    alert_ = new QMessageBox(QMessageBox::Warning, tr("Error"), viewModel_->errorMessage(),
                             QMessageBox::NoButton, owner);
    alert_->setObjectName(QStringLiteral("redaction.patternSettings.alert"));
    alert_->setTextFormat(Qt::PlainText);
    alert_->addButton(tr("OK"), QMessageBox::RejectRole);
    alert_->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert_, &QMessageBox::finished, viewModel_.get(),
            [model = viewModel_.get()] { model->setShowError(false); });
    alert_->open();
}

} // namespace lumadex
