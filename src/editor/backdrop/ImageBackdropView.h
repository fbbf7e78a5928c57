#pragma once

#include "editor/backdrop/BackdropBindings.h"

#include <QFuture>
#include <QWidget>
#include <expected>

class QAbstractButton;
class QMimeData;

namespace lumadex {

class EnhancedSlider;
class PictureDropZone;
class SegmentedPicker;

// "Image": a drop zone that shows the picture (with a remove button) or a placeholder with
// "Upload"; while the backdrop holds picture bytes, the scale mode, blur and opacity. A picture
// from the file dialog or a drop is read and decoded off the GUI thread and stored (bytes
// unchanged, its path, type image) as one undo step only when it decodes; a refusal changes
// nothing and shows the reason in the editor's error toast.
class ImageBackdropView : public QWidget {
    Q_OBJECT

public:
    explicit ImageBackdropView(const BackdropBindings& bindings, QWidget* parent = nullptr);

    void refresh();
    // What a drop onto the zone does; false when it offers nothing usable.
    bool handleDrop(const QMimeData& data);
    void loadFile(const QString& path);
    void removeImage();

    PictureDropZone* dropZone() const { return dropZone_; }
    QWidget* details() const { return details_; }
    SegmentedPicker* scalePicker() const { return scale_; }

signals:
    // A picture was stored or refused (after the worker's answer came back).
    void intakeFinished();

private:
    void finishWhenChecked(QFuture<std::expected<QByteArray, QString>> future,
                           const std::optional<QString>& path);
    void finishIntake(const std::expected<QByteArray, QString>& result,
                      const std::optional<QString>& path);
    void chooseFile();

    const BackdropBindings& bindings_;
    Binding<ImageBackdropSettings> settings_;
    PictureDropZone* dropZone_;
    QWidget* details_;
    SegmentedPicker* scale_;
    EnhancedSlider* blur_;
    EnhancedSlider* opacity_;
    QByteArray previewBytes_; // the bytes the preview shows
};

// The 100-high dashed drop target: the decoded picture with a remove button, or the placeholder
// with "Upload"; accent border while an acceptable drag hovers.
class PictureDropZone : public QWidget {
    Q_OBJECT

public:
    PictureDropZone(std::function<bool(const QMimeData&)> onDrop, std::function<void()> onUpload,
                    std::function<void()> onRemove, QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    bool showsPicture() const { return !picture_.isNull(); }
    bool isDragOver() const { return dragOver_; }
    QAbstractButton* uploadButton() const { return upload_; }
    QAbstractButton* removeButton() const { return remove_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::function<bool(const QMimeData&)> onDrop_;
    QImage picture_;
    bool dragOver_ = false;
    QWidget* placeholder_;
    QAbstractButton* upload_;
    QAbstractButton* remove_;
};

} // namespace lumadex
