#pragma once

#include <QWidget>
#include <functional>

namespace lumadex {

// A top-level window that tells its owner once that the user closed it. After the first close,
// or once the owner has invalidated it, a close tells nobody.
class CoordinatedWindow : public QWidget {
    Q_OBJECT

public:
    explicit CoordinatedWindow(std::function<void()> onClose, Qt::WindowFlags flags = {});

    void invalidate() {
        isInvalidated_ = true;
        onClose_ = nullptr;
    }
    bool isInvalidated() const { return isInvalidated_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tells the owner of the user's close, the first time only; true when this was that time.
    bool reportClose();

private:
    std::function<void()> onClose_;
    bool isInvalidated_ = false;
};

} // namespace lumadex
