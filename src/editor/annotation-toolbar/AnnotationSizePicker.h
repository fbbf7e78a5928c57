#pragma once

#include "editor/annotation-editing/StrokeSize.h"

#include <QAbstractButton>
#include <QPointer>

namespace lumadex {

class AnchoredPopup;
class AnnotationViewModel;

// One row of the size list: the size's short name, semibold with an accent check mark while it
// is the current size.
class StrokeSizeRow : public QAbstractButton {
    Q_OBJECT

public:
    StrokeSizeRow(StrokeSize size, QWidget* parent = nullptr);

    StrokeSize size() const { return size_; }
    bool isCurrent() const { return current_; }
    void setCurrent(bool current);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StrokeSize size_;
    bool current_ = false;
};

// The stroke size: "S", "M", "L" or "XL" with a chevron on an accent frame, the size's
// display name ("Medium (4px)") as tooltip. A click opens the list below it; choosing a row
// calls updateStrokeSize (also for the current size) and closes the list. Always shows the
// view model's current size.
class AnnotationSizePicker : public QAbstractButton {
    Q_OBJECT

public:
    explicit AnnotationSizePicker(AnnotationViewModel& annotationVM, QWidget* parent = nullptr);

    bool isPopoverShown() const;
    // The open list, or null.
    AnchoredPopup* popover() const;
    QString shortName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void toggle();
    void openPopover();
    void refresh();

    AnnotationViewModel& annotationVM_;
    QPointer<AnchoredPopup> popover_;
};

} // namespace lumadex
