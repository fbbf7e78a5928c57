#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>

namespace lumadex {

// A popover: a Qt::Popup frame shown below its anchor (or beside it), which a click outside
// closes. A click on the anchor that closes it is not replayed to the anchor, so the anchor's
// toggle does not reopen it at once. Emits closed whenever it is hidden, however.
class AnchoredPopup : public QFrame {
    Q_OBJECT

public:
    enum class Edge { bottom, trailing };

    explicit AnchoredPopup(QWidget* anchor);

    // Shows the popup with its content at its size hint, below the anchor's bottom edge
    // (centred on it) or beside its trailing edge (centred vertically).
    void present(Edge edge);

signals:
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> anchor_;
};

// A plain button whose click opens its popover below it, and whose next click (or a click
// outside) closes it. The popover is built afresh each time it opens.
class PopoverButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PopoverButton(QWidget* parent = nullptr);

    bool isPopoverShown() const;
    // The open popover, or null.
    AnchoredPopup* popup() const { return popup_; }
    void closePopover();

protected:
    // Fills the new, empty popover before it is shown.
    virtual void fillPopover(AnchoredPopup& popup) = 0;

private:
    void toggle();

    QPointer<AnchoredPopup> popup_;
};

} // namespace lumadex
