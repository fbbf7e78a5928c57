#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

class QWidget;

namespace lumadex {

// Calls back when the top-level window of a widget moves to another screen, whose device pixel
// ratio may differ: pictures rendered for the old screen must be rendered again. It follows the
// widget's current window, so it works after the widget is shown or moved to another window.
class ScreenChangeWatcher : public QObject {
    Q_OBJECT

public:
    ScreenChangeWatcher(QWidget* widget, std::function<void()> screenChanged);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget* widget_;
    std::function<void()> screenChanged_;
    QPointer<QWindow> window_;
    QMetaObject::Connection connection_;
};

} // namespace lumadex
