#include "settings/SettingsSection.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lumadex {

SettingsSection::SettingsSection(const QString& title, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setContentsMargins(2, 0, 0, 0);
    QFont font = heading->font();
    font.setPointSizeF(10);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    layout->addWidget(heading);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("settingsCard"));
    // The palette's base and mid colours follow the desktop's light or dark theme.
    card->setStyleSheet(QStringLiteral("#settingsCard { background: palette(base); border: 1px "
                                       "solid palette(mid); border-radius: 10px; }"));
    content_ = new QVBoxLayout(card);
    content_->setContentsMargins(14, 12, 14, 12);
    content_->setSpacing(10);
    layout->addWidget(card);
}

SettingsToggleRow::SettingsToggleRow(const QString& label, const QString& description,
                                     QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 7, 0, 7);
    row->setSpacing(16);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* title = new QLabel(label, this);
    title->setTextFormat(Qt::PlainText);
    texts->addWidget(title);
    QLabel* detail = SettingsPage::caption(description, this);
    texts->addWidget(detail);
    row->addLayout(texts, 1);
    row->addSpacing(16);
    toggle_ = new QCheckBox(this);
    toggle_->setAccessibleName(label);
    row->addWidget(toggle_, 0, Qt::AlignVCenter);
    connect(toggle_, &QCheckBox::toggled, this, &SettingsToggleRow::toggled);
}

void SettingsToggleRow::setOn(bool on) {
    const QSignalBlocker quiet(toggle_);
    toggle_->setChecked(on);
}

SettingsPage::SettingsPage(int spacing, QMargins padding, QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    stack_ = new QVBoxLayout(content);
    stack_->setSpacing(spacing);
    stack_->setContentsMargins(padding);
    setWidget(content);
    // Tab moves between the controls, not onto the scroll view itself.
    setFocusPolicy(Qt::NoFocus);
}

QLabel* SettingsPage::caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

QFrame* settingsDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace lumadex
