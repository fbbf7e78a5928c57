#include "batch/BatchViewStyle.h"

#include "platform/SymbolIcon.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

namespace lumadex::batchStyle {

QColor secondaryColor(const QWidget& widget) {
    return widget.palette().color(QPalette::PlaceholderText);
}

QLabel* headline(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* secondaryLabel(const QString& text, QWidget* parent, int pointSize) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondaryColor(*label));
    label->setPalette(palette);
    if (pointSize > 0) {
        QFont font = label->font();
        font.setPointSize(pointSize);
        label->setFont(font);
    }
    return label;
}

QToolButton* symbolButton(const QString& symbol, const QString& help, QWidget* parent,
                          int iconPoints) {
    auto* button = new QToolButton(parent);
    const QIcon icon = symbolIcon(symbol, {button->palette().color(QPalette::ButtonText)});
    if (icon.isNull()) {
        button->setText(help);
    } else {
        button->setIcon(icon);
        button->setIconSize(QSize(iconPoints, iconPoints));
    }
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

QPixmap symbolPicture(const QString& symbol, int points, const QColor& color, qreal ratio) {
    return symbolIcon(symbol, {color}).pixmap(QSize(points, points), ratio);
}

bool isCtrlReturn(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           event.modifiers().testFlag(Qt::ControlModifier);
}

QToolButton* closeButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill"), {secondaryColor(*button)}));
    button->setAutoRaise(true);
    button->setToolTip(QObject::tr("Close"));
    button->setObjectName(QStringLiteral("batch.close"));
    return button;
}

} // namespace lumadex::batchStyle
