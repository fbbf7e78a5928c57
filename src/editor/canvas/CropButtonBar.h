#pragma once

#include <QFrame>

class QPushButton;

namespace lumadex {

// The crop overlay's buttons in a dark rounded bar: Cancel, Reset, the ratio lock ("Ratio
// Locked" / "Free Ratio") and the accent-filled Crop. The buttons take no keyboard focus: Return
// and Escape belong to the overlay.
class CropButtonBar : public QFrame {
    Q_OBJECT

public:
    explicit CropButtonBar(QWidget* parent = nullptr);

    void setLocked(bool locked);

signals:
    void cancelClicked();
    void resetClicked();
    void lockClicked();
    void cropClicked();

private:
    QPushButton* lockButton_;
};

} // namespace lumadex
