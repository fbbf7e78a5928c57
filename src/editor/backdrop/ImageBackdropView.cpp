#include "editor/backdrop/ImageBackdropView.h"

#include "editor/backdrop/BackdropPictureIntake.h"
#include "editor/backdrop/EnhancedSlider.h"
#include "editor/backdrop/SegmentedPicker.h"
#include "editor/backdrop/SwatchGrid.h"
#include "platform/SymbolIcon.h"
#include "render/HeifImageFormat.h"

#include <QBuffer>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

// The stored picture for the preview, decoded within the intake's allocation limit.
QImage decodedPreview(const std::optional<QByteArray>& data) {
    if (!data || data->isEmpty()) {
        return {};
    }
    registerHeifImageFormat();
    QByteArray bytes = *data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(backdropPictureIntake::allocationLimitMegabytes);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

PictureDropZone::PictureDropZone(std::function<bool(const QMimeData&)> onDrop,
                                 std::function<void()> onUpload, std::function<void()> onRemove,
                                 QWidget* parent)
    : QWidget(parent), onDrop_(std::move(onDrop)) {
    setObjectName(QStringLiteral("backdrop.image.dropZone"));
    setAcceptDrops(true);
    setFixedHeight(100);
    placeholder_ = new QWidget(this);
    auto* column = new QVBoxLayout(placeholder_);
    column->setSpacing(8);
    column->setAlignment(Qt::AlignCenter);
    auto* symbol = new QLabel;
    symbol->setPixmap(symbolPixmap(QStringLiteral("photo.badge.plus"), 22,
                                   palette().color(QPalette::PlaceholderText)));
    symbol->setAlignment(Qt::AlignCenter);
    column->addWidget(symbol);
    QLabel* hint = captionLabel(tr("Drop image here or"));
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    auto* upload = new QToolButton;
    upload->setObjectName(QStringLiteral("backdrop.image.upload"));
    upload->setAutoRaise(true);
    upload->setText(tr("Upload"));
    upload->setStyleSheet(QStringLiteral("font-weight: bold;"));
    upload->setCursor(Qt::PointingHandCursor);
    connect(upload, &QToolButton::clicked, this, std::move(onUpload));
    column->addWidget(upload, 0, Qt::AlignCenter);
    upload_ = upload;
    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("backdrop.image.remove"));
    remove->setAutoRaise(true);
    remove->setIcon(QIcon(symbolPixmap(QStringLiteral("xmark.circle.fill"), 20, Qt::white)));
    remove->setIconSize(QSize(20, 20));
    remove->setCursor(Qt::PointingHandCursor);
    connect(remove, &QToolButton::clicked, this, std::move(onRemove));
    remove_ = remove;
    setPicture({});
}

void PictureDropZone::setPicture(const QImage& picture) {
    picture_ = picture;
    placeholder_->setVisible(picture_.isNull());
    remove_->setVisible(!picture_.isNull());
    update();
}

void PictureDropZone::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeholder_->setGeometry(rect());
    remove_->adjustSize();
    remove_->move(width() - remove_->width() - 6, 6);
}

void PictureDropZone::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(area, 8, 8);
    QColor fill = palette().color(QPalette::PlaceholderText);
    fill.setAlphaF(0.1f);
    painter.fillPath(shape, fill);
    if (!picture_.isNull()) {
        // Scaled to fill with its aspect kept, clipped to the zone.
        painter.save();
        painter.setClipPath(shape);
        const QSizeF size =
            QSizeF(picture_.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(
            QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size), picture_);
        painter.restore();
    }
    QPen pen = dragOver_ ? QPen(palette().color(QPalette::Highlight), 2) : QPen(fill, 1);
    if (!dragOver_) {
        QColor stroke = palette().color(QPalette::PlaceholderText);
        stroke.setAlphaF(0.3f);
        pen.setColor(stroke);
    }
    pen.setDashPattern({5.0 / pen.widthF(), 5.0 / pen.widthF()});
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawPath(shape);
}

void PictureDropZone::dragEnterEvent(QDragEnterEvent* event) {
    if (backdropPictureIntake::droppedPicture(*event->mimeData())) {
        dragOver_ = true;
        update();
        event->acceptProposedAction();
    }
}

void PictureDropZone::dragLeaveEvent(QDragLeaveEvent* event) {
    dragOver_ = false;
    update();
    QWidget::dragLeaveEvent(event);
}

void PictureDropZone::dropEvent(QDropEvent* event) {
    dragOver_ = false;
    update();
    if (onDrop_(*event->mimeData())) {
        event->acceptProposedAction();
    }
}

ImageBackdropView::ImageBackdropView(const BackdropBindings& bindings, QWidget* parent)
    : QWidget(parent), bindings_(bindings), settings_(bindings.imageSettings()) {
    setObjectName(QStringLiteral("backdrop.image"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* pictureSection = new QVBoxLayout;
    pictureSection->setSpacing(8);
    pictureSection->addWidget(captionLabel(tr("Image")));
    dropZone_ = new PictureDropZone([this](const QMimeData& data) { return handleDrop(data); },
                                    [this] { chooseFile(); }, [this] { removeImage(); });
    pictureSection->addWidget(dropZone_);
    column->addLayout(pictureSection);

    details_ = new QWidget;
    auto* details = new QVBoxLayout(details_);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(16);
    details->addWidget(horizontalDivider());
    details->addWidget(captionLabel(tr("Scale Mode")));
    QStringList modes;
    for (ImageScaleFit fit : allImageScaleFits) {
        modes << displayName(fit);
    }
    scale_ = new SegmentedPicker(modes, [this](int index) {
        ImageBackdropSettings value = settings_.get();
        value.scaleFit = allImageScaleFits[static_cast<std::size_t>(index)];
        settings_.apply(value);
    });
    details->addWidget(scale_);
    details->addWidget(horizontalDivider());
    blur_ = new EnhancedSlider(fieldBinding(settings_, &ImageBackdropSettings::blur),
                               QStringLiteral("Blur"), {0, 10, 0, 0.5, QStringLiteral("px"), 1});
    details->addWidget(blur_);
    details->addWidget(horizontalDivider());
    opacity_ =
        new EnhancedSlider(fieldBinding(settings_, &ImageBackdropSettings::opacity),
                           QStringLiteral("Opacity"), {0, 100, 100, 1, QStringLiteral("%"), 0});
    details->addWidget(opacity_);
    column->addWidget(details_);
    refresh();
}

void ImageBackdropView::refresh() {
    const ImageBackdropSettings value = settings_.get();
    const QByteArray bytes = value.imageData.value_or(QByteArray());
    if (bytes.constData() != previewBytes_.constData() || bytes != previewBytes_) {
        previewBytes_ = bytes;
        dropZone_->setPicture(decodedPreview(value.imageData));
    }
    details_->setVisible(value.imageData.has_value());
    scale_->setCurrent(static_cast<int>(value.scaleFit));
    blur_->refresh();
    opacity_->refresh();
}

bool ImageBackdropView::handleDrop(const QMimeData& data) {
    const auto dropped = backdropPictureIntake::droppedPicture(data);
    if (!dropped) {
        return false;
    }
    if (!dropped->path.isEmpty()) {
        loadFile(dropped->path);
    } else {
        finishWhenChecked(backdropPictureIntake::verifyBytesAsync(dropped->bytes), std::nullopt);
    }
    return true;
}

void ImageBackdropView::loadFile(const QString& path) {
    finishWhenChecked(backdropPictureIntake::readFileAsync(path), path);
}

void ImageBackdropView::finishWhenChecked(QFuture<std::expected<QByteArray, QString>> future,
                                          const std::optional<QString>& path) {
    // The watcher is the view's child: a view closed meanwhile receives nothing.
    auto* watcher = new QFutureWatcher<std::expected<QByteArray, QString>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        finishIntake(watcher->result(), path);
    });
    watcher->setFuture(std::move(future));
}

void ImageBackdropView::finishIntake(const std::expected<QByteArray, QString>& result,
                                     const std::optional<QString>& path) {
    if (result) {
        bindings_.pictureAccepted(*result, path);
    } else {
        bindings_.host().showError(result.error());
    }
    emit intakeFinished();
}

void ImageBackdropView::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Choose Image"), QString(),
        tr("Images (*.png *.jpg *.jpeg *.gif *.heic *.heif *.tif *.tiff *.bmp)"));
    if (!path.isEmpty()) {
        loadFile(path);
    }
}

void ImageBackdropView::removeImage() {
    ImageBackdropSettings value = settings_.get();
    value.imageData.reset();
    value.imagePath.reset();
    settings_.apply(value);
}

} // namespace lumadex
