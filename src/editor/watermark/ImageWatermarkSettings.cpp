#include "editor/watermark/ImageWatermarkSettings.h"

#include "editor/watermark/WatermarkImageIntake.h"
#include "editor/watermark/WatermarkPanelStyle.h"
#include "editor/watermark/WatermarkPicture.h"
#include "editor/watermark/WatermarkViewModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {
namespace {

bool acceptable(const QMimeData* mime) {
    return mime && (mime->hasImage() || (mime->hasUrls() && mime->urls().first().isLocalFile()));
}

} // namespace

ImageWatermarkSettings::ImageWatermarkSettings(WatermarkViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), zone_(new QLabel(this)),
      clear_(new QPushButton(tr("Clear Image"), this)) {
    setObjectName("watermark.imageSettings");
    auto* layout = watermarkPanelStyle::captionedColumn(this, tr("Image"));

    zone_->setObjectName("watermark.dropZone");
    zone_->setFixedHeight(80);
    zone_->setAlignment(Qt::AlignCenter);
    zone_->setTextFormat(Qt::PlainText);
    zone_->setAcceptDrops(true);
    zone_->setCursor(Qt::PointingHandCursor);
    zone_->installEventFilter(this);
    layout->addWidget(zone_);

    clear_->setObjectName("watermark.clearImage");
    clear_->setFlat(true);
    connect(clear_, &QPushButton::clicked, this, [this] {
        WatermarkSettings settings = viewModel_.settings();
        settings.imageData.reset();
        viewModel_.editSettings(settings);
    });
    layout->addWidget(clear_, 0, Qt::AlignLeft);

    connect(&viewModel_, &WatermarkViewModel::settingsChanged, this,
            &ImageWatermarkSettings::refresh);
    refresh();
}

void ImageWatermarkSettings::refresh() {
    const auto& data = viewModel_.settings().imageData;
    const QImage picture = data ? decodedWatermarkPicture(*data) : QImage();
    if (picture.isNull()) {
        zone_->setPixmap({});
        zone_->setText(tr("Drop image or click to select"));
    } else {
        zone_->setPixmap(QPixmap::fromImage(
            picture.scaled(QSize(240, 72), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    clear_->setVisible(data.has_value());
    zone_->setStyleSheet(isDragging_ ? "border: 2px dashed palette(highlight); border-radius: 8px;"
                                     : "border: 1px dashed palette(mid); border-radius: 8px;");
}

void ImageWatermarkSettings::setDragging(bool value) {
    isDragging_ = value;
    refresh();
}

bool ImageWatermarkSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched != zone_) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        selectImage();
        return true;
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (acceptable(drag->mimeData())) {
            drag->acceptProposedAction();
            setDragging(true);
        }
        return true;
    }
    case QEvent::DragLeave:
        setDragging(false);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        setDragging(false);
        const QMimeData* mime = drop->mimeData();
        if (!acceptable(mime)) {
            return true;
        }
        drop->acceptProposedAction();
        // Only the first item counts: a picture's bytes, else the first local file.
        if (mime->hasUrls() && mime->urls().first().isLocalFile()) {
            loadFile(mime->urls().first().toLocalFile());
        } else {
            const QByteArray png = mime->data(QStringLiteral("image/png"));
            loadBytes(png.isEmpty() ? mime->data(mime->formats().first()) : png);
        }
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ImageWatermarkSettings::selectImage() {
    const QString path = QFileDialog::getOpenFileName(
        this, {}, {},
        tr("Images (*.png *.jpg *.jpeg *.svg);;PNG (*.png);;JPEG (*.jpg *.jpeg);;SVG (*.svg)"));
    if (!path.isEmpty()) {
        loadFile(path);
    }
}

void ImageWatermarkSettings::loadFile(const QString& path) {
    storeWhenChecked(watermarkImageIntake::readFileAsync(path));
}

void ImageWatermarkSettings::loadBytes(const QByteArray& bytes) {
    storeWhenChecked(watermarkImageIntake::verifyBytesAsync(bytes));
}

void ImageWatermarkSettings::storeWhenChecked(QFuture<std::expected<QByteArray, QString>> check) {
    // Owned by this section: an answer that comes after the section is gone is dropped.
    auto* watcher = new QFutureWatcher<std::expected<QByteArray, QString>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        store(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(std::move(check));
}

void ImageWatermarkSettings::store(const std::expected<QByteArray, QString>& result) {
    if (result) {
        WatermarkSettings settings = viewModel_.settings();
        settings.imageData = *result;
        viewModel_.editSettings(settings);
    } else {
        viewModel_.reportRefusedPicture(result.error());
    }
    emit pictureHandled();
}

} // namespace lumadex
