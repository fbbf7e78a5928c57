#include "editor/canvas/CropButtonBar.h"

#include "platform/SymbolIcon.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace lumadex {

namespace {

QPushButton* barButton(const QString& objectName, const QString& text, const QString& symbol,
                       QWidget* parent) {
    auto* button = new QPushButton(symbolIcon(symbol), text, parent);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CropButtonBar::CropButtonBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("crop.buttonBar"));
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(
        QStringLiteral("#crop\\.buttonBar { background: rgba(0, 0, 0, 189); border-radius: 11px;"
                       " border: 1px solid rgba(255, 255, 255, 31); }"
                       "#crop\\.buttonBar QPushButton { padding: 7px 12px; }"
                       "#crop\\.buttonBar QPushButton#crop\\.apply { padding: 7px 14px; "
                       "background: palette(highlight);"
                       " color: palette(highlighted-text); border-radius: 6px; }"));

    auto* cancel =
        barButton(QStringLiteral("crop.cancel"), tr("Cancel"), QStringLiteral("xmark"), this);
    auto* reset = barButton(QStringLiteral("crop.reset"), tr("Reset"),
                            QStringLiteral("arrow.counterclockwise"), this);
    lockButton_ = barButton(QStringLiteral("crop.ratioLock"), {}, {}, this);
    auto* crop =
        barButton(QStringLiteral("crop.apply"), tr("Crop"), QStringLiteral("checkmark"), this);
    setLocked(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    for (QPushButton* button : {cancel, reset, lockButton_, crop}) {
        row->addWidget(button);
    }
    connect(cancel, &QPushButton::clicked, this, &CropButtonBar::cancelClicked);
    connect(reset, &QPushButton::clicked, this, &CropButtonBar::resetClicked);
    connect(lockButton_, &QPushButton::clicked, this, &CropButtonBar::lockClicked);
    connect(crop, &QPushButton::clicked, this, &CropButtonBar::cropClicked);
}

void CropButtonBar::setLocked(bool locked) {
    lockButton_->setText(locked ? tr("Ratio Locked") : tr("Free Ratio"));
    lockButton_->setIcon(
        symbolIcon(locked ? QStringLiteral("lock.fill") : QStringLiteral("lock.open")));
}

} // namespace lumadex
