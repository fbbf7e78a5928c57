#pragma once

#include <QAbstractButton>
#include <functional>

namespace lumadex {

// The square icon toggle of the bottom toolbar: a 14-point symbol padded by 8, drawn on a
// rounded square (radius 6) filled with the accent colour at 15 % and outlined at 50 % while
// active, the symbol itself in the accent colour then and in the text colour otherwise.
class BottomToolbarButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int symbolPoints = 14;
    static constexpr int padding = 8;
    static constexpr double cornerRadius = 6;

    BottomToolbarButton(const QString& icon, bool isActive, const QString& accessibilityIdentifier,
                        std::function<void()> action, const QString& tooltip,
                        QWidget* parent = nullptr);

    bool isActive() const { return isActive_; }
    // The toolbar sets it afresh from the editor's state on every change.
    void setActive(bool value);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    bool isActive_;
};

} // namespace lumadex
