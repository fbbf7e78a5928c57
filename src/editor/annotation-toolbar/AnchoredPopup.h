#pragma once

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

} // namespace lumadex
