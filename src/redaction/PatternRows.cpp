#include "redaction/PatternRows.h"

#include "platform/SymbolIcon.h"
#include "redaction/PatternViewStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

using pattern_view::TextStyle;

ElidedLabel::ElidedLabel(QString text, Qt::TextElideMode mode, QWidget* parent)
    : QLabel(parent), fullText_(std::move(text)), mode_(mode) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide() {
    // Line breaks would make a second line: the row shows them as spaces.
    QString oneLine = fullText_;
    oneLine.replace(u'\n', u' ').replace(u'\r', u' ');
    const int width = contentsRect().width();
    setText(width > 0 ? fontMetrics().elidedText(oneLine, mode_, width) : oneLine);
}

PatternRowFrame::PatternRowFrame(const QString& symbol, const QColor& symbolColor,
                                 const QString& title, const QString& detail,
                                 Qt::TextElideMode detailElision, QWidget* parent)
    : QFrame(parent) {
    pattern_view::makeCard(*this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    QLabel* icon = pattern_view::symbolLabel(symbol, 16, symbolColor, this);
    icon->setFixedWidth(24);
    row->addWidget(icon);

    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* name = new ElidedLabel(title, Qt::ElideRight, this);
    name->setFont(pattern_view::font(TextStyle::caption, QFont::Medium));
    name->setObjectName(QStringLiteral("name"));
    texts->addWidget(name);
    detail_ = new ElidedLabel(detail, detailElision, this);
    detail_->setFont(pattern_view::font(TextStyle::caption2));
    detail_->setForegroundRole(QPalette::PlaceholderText);
    detail_->setObjectName(QStringLiteral("detail"));
    texts->addWidget(detail_);
    row->addLayout(texts, 1);

    controls_ = new QHBoxLayout();
    controls_->setSpacing(8);
    row->addLayout(controls_);
}

QCheckBox* PatternRowFrame::addSwitch(bool on, std::function<void()> onToggle) {
    auto* toggle = new QCheckBox(this);
    toggle->setObjectName(QStringLiteral("switch"));
    toggle->setChecked(on);
    connect(toggle, &QCheckBox::clicked, this, [toggle, on, onToggle = std::move(onToggle)] {
        // The click's own flip is undone: the model decides what the switch shows.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(on);
        onToggle();
    });
    controls_->addWidget(toggle);
    return toggle;
}

QString symbolForType(SensitiveInfoType type) {
    switch (type) {
    case SensitiveInfoType::email:
        return QStringLiteral("envelope");
    case SensitiveInfoType::creditCard:
        return QStringLiteral("creditcard");
    case SensitiveInfoType::ipv4:
    case SensitiveInfoType::ipv6:
        return QStringLiteral("network");
    case SensitiveInfoType::apiKey:
        return QStringLiteral("key");
    case SensitiveInfoType::phoneNumber:
        return QStringLiteral("phone");
    case SensitiveInfoType::custom:
        break;
    }
    return QStringLiteral("doc.text");
}

BuiltInPatternRow::BuiltInPatternRow(const SensitivePattern& pattern, bool isEnabled,
                                     RowAction onToggle, QWidget* parent)
    : PatternRowFrame(symbolForType(pattern.type), pattern_view::accent(), pattern.name,
                      pattern.description, Qt::ElideRight, parent),
      pattern_(pattern) {
    toggle_ = addSwitch(isEnabled, std::move(onToggle));
}

void BuiltInPatternRow::setOn(bool on) {
    const QSignalBlocker quiet(toggle_);
    toggle_->setChecked(on);
}

namespace {

QToolButton* iconButton(const QString& symbol, const QColor& color, const QString& tip,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(symbolIcon(symbol, {color}));
    button->setIconSize({14, 14});
    button->setToolTip(tip);
    return button;
}

} // namespace

CustomPatternRow::CustomPatternRow(const SensitivePattern& pattern, RowAction onEdit,
                                   RowAction onDelete, RowAction onToggle, QWidget* parent)
    : PatternRowFrame(QStringLiteral("doc.text"), pattern_view::orange(), pattern.name,
                      pattern.regex, Qt::ElideMiddle, parent),
      pattern_(pattern) {
    edit_ = iconButton(QStringLiteral("pencil"), palette().color(QPalette::WindowText),
                       tr("Edit pattern"), this);
    edit_->setObjectName(QStringLiteral("edit"));
    connect(edit_, &QToolButton::clicked, this, std::move(onEdit));
    controls()->addWidget(edit_);
    delete_ = iconButton(QStringLiteral("trash"), pattern_view::red(), tr("Delete pattern"), this);
    delete_->setObjectName(QStringLiteral("delete"));
    connect(delete_, &QToolButton::clicked, this, std::move(onDelete));
    controls()->addWidget(delete_);
    toggle_ = addSwitch(pattern.isEnabled, std::move(onToggle));
}

ExamplePatternRow::ExamplePatternRow(const ExamplePattern& example, RowAction onUse,
                                     QWidget* parent)
    : PatternRowFrame(QStringLiteral("lightbulb"), pattern_view::yellow(), example.name,
                      example.description, Qt::ElideRight, parent),
      example_(example) {
    use_ = new QPushButton(tr("Use"), this);
    use_->setObjectName(QStringLiteral("use"));
    use_->setAutoDefault(false);
    connect(use_, &QPushButton::clicked, this, std::move(onUse));
    controls()->addWidget(use_);
}

} // namespace lumadex
