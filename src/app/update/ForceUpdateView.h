#pragma once

#include <QWidget>
#include <functional>

namespace lumadex {

// The content of the "Update Required" window: a warning symbol, the title, the explanation
// and one "Update Now" button that runs `onUpdate` on every press.
class ForceUpdateView : public QWidget {
    Q_OBJECT
public:
    explicit ForceUpdateView(std::function<void()> onUpdate, QWidget* parent = nullptr);

private:
    std::function<void()> onUpdate_;
};

} // namespace lumadex
