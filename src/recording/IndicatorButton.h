#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace lumadex {

// One round button of the recording indicator: a symbol over a faint circle that brightens
// while the pointer is over it. Never takes the keyboard focus.
class IndicatorButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int diameter = 26;

    IndicatorButton(const QString& icon, const QColor& color, QWidget* parent = nullptr);

    void setIcon(const QString& icon);
    const QString& iconName() const { return icon_; }
    bool isHovered() const { return isHovered_; }
    QSize sizeHint() const override { return {diameter, diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString icon_;
    QColor color_;
    bool isHovered_ = false;
};

} // namespace lumadex
