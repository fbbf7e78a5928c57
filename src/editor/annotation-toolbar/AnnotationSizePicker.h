#pragma once

#include "editor/annotation-editing/StrokeSize.h"

#include "editor/annotation-toolbar/AnchoredPopup.h"

#include <QAbstractButton>

namespace lumadex {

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
class AnnotationSizePicker : public PopoverButton {
    Q_OBJECT

public:
    explicit AnnotationSizePicker(AnnotationViewModel& annotationVM, QWidget* parent = nullptr);

    QString shortName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void fillPopover(AnchoredPopup& popup) override;

private:
    void refresh();

    AnnotationViewModel& annotationVM_;
};

} // namespace lumadex
