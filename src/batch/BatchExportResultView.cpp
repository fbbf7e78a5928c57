#include "batch/BatchExportResultView.h"

#include "batch/BatchViewStyle.h"
#include "platform/SymbolIcon.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lumadex {

namespace {

using batchStyle::green;
using batchStyle::orange;
using batchStyle::red;

// A panel tinted with `color` at `alpha` over the window's background.
QFrame* tintedPanel(const QColor& color, double alpha, QWidget* parent) {
    auto* panel = new QFrame(parent);
    QColor fill = color;
    fill.setAlphaF(static_cast<float>(alpha));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, fill);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel* symbolLabel(const QString& symbol, const QColor& color, int points, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(batchStyle::symbolPicture(symbol, points, color, parent->devicePixelRatioF()));
    return label;
}

QLabel* plainLabel(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

// A one-line name, shortened in the middle with the whole name as tooltip.
QLabel* elidedName(const QString& name, int pointSize, QWidget* parent) {
    QLabel* label = plainLabel(name, pointSize, parent);
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideMiddle, 280));
    label->setToolTip(name);
    return label;
}

QWidget* countTile(int count, const QString& title, const QColor& color, QWidget* parent) {
    auto* tile = new QWidget(parent);
    auto* column = new QVBoxLayout(tile);
    column->setSpacing(4);
    QLabel* number = plainLabel(QString::number(count), 22, tile);
    QFont bold = number->font();
    bold.setBold(true);
    number->setFont(bold);
    QPalette palette = number->palette();
    palette.setColor(QPalette::WindowText, color);
    number->setPalette(palette);
    column->addWidget(number, 0, Qt::AlignHCenter);
    column->addWidget(batchStyle::secondaryLabel(title, tile), 0, Qt::AlignHCenter);
    return tile;
}

QHBoxLayout* sectionHeader(const QString& symbol, const QColor& color, const QString& title,
                           qsizetype count, QWidget* parent) {
    auto* row = new QHBoxLayout();
    row->addWidget(symbolLabel(symbol, color, 14, parent));
    row->addWidget(new QLabel(title, parent));
    row->addStretch();
    row->addWidget(batchStyle::secondaryLabel(QString::number(count), parent));
    return row;
}

} // namespace

BatchExportOutcomeStyle outcomeStyle(const BatchExportResult& result) {
    if (result.successCount > 0 && result.failureCount == 0) {
        return {green, QStringLiteral("checkmark.circle.fill"),
                BatchExportResultView::tr("All images exported successfully!")};
    }
    if (result.successCount > 0) {
        return {orange, QStringLiteral("exclamationmark.triangle.fill"),
                BatchExportResultView::tr("Export completed with some errors")};
    }
    return {red, QStringLiteral("xmark.circle.fill"), BatchExportResultView::tr("Export failed")};
}

int resultSheetHeight(const BatchExportResult& result) {
    const qsizetype height =
        200 + 40 * static_cast<qsizetype>(result.errors.size()) + 30 * result.exportedURLs.size();
    return static_cast<int>(std::min<qsizetype>(height, 500));
}

BatchExportErrorRow::BatchExportErrorRow(const BatchExportError& error, QWidget* parent)
    : QFrame(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(4);
    auto* row = new QHBoxLayout();
    row->addWidget(symbolLabel(QStringLiteral("xmark.circle.fill"), red, 10, this));
    row->addWidget(elidedName(error.filename, 9, this), 1);
    chevron_ = new QToolButton(this);
    chevron_->setAutoRaise(true);
    chevron_->setObjectName(QStringLiteral("batchResult.chevron"));
    connect(chevron_, &QToolButton::clicked, this, [this] { setExpanded(!isExpanded_); });
    row->addWidget(chevron_);
    column->addLayout(row);
    message_ = plainLabel(error.errorMessage, 8, this);
    message_->setObjectName(QStringLiteral("batchResult.message"));
    message_->setWordWrap(true);
    message_->setContentsMargins(18, 0, 0, 0);
    column->addWidget(message_);
    setExpanded(false);
}

void BatchExportErrorRow::setExpanded(bool expanded) {
    isExpanded_ = expanded;
    const QString symbol = expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down");
    const QIcon icon = symbolIcon(symbol, {batchStyle::secondaryColor(*this)});
    chevron_->setIcon(icon);
    chevron_->setText(icon.isNull() ? (expanded ? QStringLiteral("^") : QStringLiteral("v"))
                                    : QString());
    chevron_->setAccessibleName(symbol);
    message_->setVisible(expanded);
}

BatchExportResultView::BatchExportResultView(BatchExportResult result,
                                             std::function<void()> onReveal, QWidget* parent)
    : QDialog(parent), result_(std::move(result)), onReveal_(std::move(onReveal)) {
    setObjectName(QStringLiteral("batchResult.sheet"));
    setWindowTitle(tr("Export Complete"));
    setFixedSize(400, resultSheetHeight(result_));
    const BatchExportOutcomeStyle outcome = outcomeStyle(result_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* titleBar = new QHBoxLayout();
    titleBar->setContentsMargins(12, 8, 12, 8);
    QLabel* title = batchStyle::headline(tr("Export Complete"), this);
    titleBar->addWidget(title);
    titleBar->addStretch();
    QToolButton* close = batchStyle::closeButton(this);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    titleBar->addWidget(close);
    column->addLayout(titleBar);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* sections = new QVBoxLayout(content);
    sections->setSpacing(20);
    sections->addWidget(buildSummary(outcome));
    if (result_.failureCount > 0) {
        sections->addWidget(buildFailures());
    }
    if (result_.successCount > 0) {
        sections->addWidget(buildExportedFiles());
    }
    sections->addStretch();
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(12, 8, 12, 8);
    buttons->setSpacing(12);
    if (result_.successCount > 0) {
        auto* reveal = new QPushButton(tr("Show in Folder"), this);
        reveal->setObjectName(QStringLiteral("batchResult.reveal"));
        reveal->setAutoDefault(false);
        connect(reveal, &QPushButton::clicked, this, [this] {
            if (onReveal_) {
                onReveal_();
            }
        });
        buttons->addWidget(reveal);
    }
    buttons->addStretch();
    auto* doneButton = new QPushButton(tr("Done"), this);
    doneButton->setObjectName(QStringLiteral("batchResult.done"));
    doneButton->setDefault(true);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(doneButton);
    column->addLayout(buttons);
}

void BatchExportResultView::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Return closes the sheet as "Done" does.
    if (batchStyle::isCtrlReturn(*event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* BatchExportResultView::buildSummary(const BatchExportOutcomeStyle& outcome) {
    QFrame* card = tintedPanel(outcome.color, 0.1, this);
    auto* column = new QVBoxLayout(card);
    column->setSpacing(16);
    QLabel* symbol = symbolLabel(outcome.symbol, outcome.color, 48, card);
    symbol->setObjectName(QStringLiteral("batchResult.symbol"));
    symbol->setAccessibleName(outcome.symbol);
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    QLabel* title = batchStyle::headline(outcome.title, card);
    title->setObjectName(QStringLiteral("batchResult.title"));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* tiles = new QHBoxLayout();
    tiles->setSpacing(24);
    tiles->addStretch();
    QWidget* succeeded = countTile(result_.successCount, tr("Succeeded"), green, card);
    succeeded->setObjectName(QStringLiteral("batchResult.succeeded"));
    tiles->addWidget(succeeded);
    if (result_.failureCount > 0) {
        QWidget* failed = countTile(result_.failureCount, tr("Failed"), red, card);
        failed->setObjectName(QStringLiteral("batchResult.failed"));
        tiles->addWidget(failed);
    }
    tiles->addStretch();
    column->addLayout(tiles);
    return card;
}

QWidget* BatchExportResultView::buildFailures() {
    QFrame* section = tintedPanel(red, 0.05, this);
    section->setObjectName(QStringLiteral("batchResult.failures"));
    auto* column = new QVBoxLayout(section);
    column->setSpacing(8);
    column->addLayout(sectionHeader(QStringLiteral("exclamationmark.triangle.fill"), red,
                                    tr("Failed Exports"),
                                    static_cast<qsizetype>(result_.errors.size()), section));
    auto* rows = new QVBoxLayout();
    rows->setSpacing(4);
    for (const BatchExportError& error : result_.errors) {
        rows->addWidget(new BatchExportErrorRow(error, section));
    }
    column->addLayout(rows);
    return section;
}

QWidget* BatchExportResultView::buildExportedFiles() {
    QFrame* section = tintedPanel(green, 0.05, this);
    section->setObjectName(QStringLiteral("batchResult.exported"));
    auto* column = new QVBoxLayout(section);
    auto* header = new QHBoxLayout();
    auto* disclosure = new QToolButton(section);
    disclosure->setObjectName(QStringLiteral("batchResult.disclosure"));
    disclosure->setArrowType(Qt::RightArrow);
    disclosure->setAutoRaise(true);
    header->addWidget(disclosure);
    header->addLayout(sectionHeader(QStringLiteral("checkmark.circle.fill"), green,
                                    tr("Exported Files"), result_.exportedURLs.size(), section));
    column->addLayout(header);
    auto* files = new QWidget(section);
    auto* list = new QVBoxLayout(files);
    list->setSpacing(4);
    for (const QString& path : result_.exportedURLs) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 2, 0, 2);
        row->addWidget(
            symbolLabel(QStringLiteral("doc.fill"), batchStyle::secondaryColor(*files), 10, files));
        row->addWidget(elidedName(QFileInfo(path).fileName(), 9, files), 1);
        list->addLayout(row);
    }
    files->setVisible(false);
    column->addWidget(files);
    connect(disclosure, &QToolButton::clicked, this, [disclosure, files] {
        files->setVisible(!files->isVisible());
        disclosure->setArrowType(files->isVisible() ? Qt::DownArrow : Qt::RightArrow);
    });
    return section;
}

} // namespace lumadex
