#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QToolButton;

namespace lumadex {

// The content of a pinned window: the image stretched over the whole window, a close button in
// the top-right corner that fades in while the pointer is over the window, and Escape to close.
class PinnedScreenshotView : public QWidget {
    Q_OBJECT

public:
    PinnedScreenshotView(QImage image, std::function<void()> onClose, QWidget* parent = nullptr);
    ~PinnedScreenshotView() override;

    bool isHovering() const { return isHovering_; }
    bool isActive() const { return isActive_; }
    QToolButton* closeButton() const { return closeButton_; }

    // The close action shared by the button and Escape: one request at most, none once the view
    // has gone.
    void handleClose();
    // Follows the pointer while the view is active, fading the close button in or out.
    void setHovering(bool hovering);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeCloseButton();

    QImage image_;
    std::function<void()> onClose_;
    bool isHovering_ = false;
    bool isActive_ = true;
    QWidget* closeButtonBox_;
    QToolButton* closeButton_;
    QGraphicsOpacityEffect* closeButtonOpacity_;
    QPropertyAnimation* fade_;
};

} // namespace lumadex
