#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QWidget>
#include <expected>

class QLabel;
class QPushButton;

namespace lumadex {

class WatermarkViewModel;

// The picture of an image watermark: a drop zone that shows it (or an invitation), opens the
// file chooser (PNG, JPEG, SVG) when clicked and takes dropped pictures or files, and a
// "Clear Image" button while a picture is set. Pictures go through the watermark image intake
// off the GUI thread; a refusal reaches the view model's errorMessage and stores nothing.
class ImageWatermarkSettings : public QWidget {
    Q_OBJECT

public:
    explicit ImageWatermarkSettings(WatermarkViewModel& viewModel, QWidget* parent = nullptr);

    // What the chooser and a dropped file run: checks the file, then stores its bytes.
    void loadFile(const QString& path);
    void loadBytes(const QByteArray& bytes);
    bool isDragging() const { return isDragging_; }

signals:
    // The intake answered (stored or refused); for tests and the host's busy state.
    void pictureHandled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void selectImage();
    void storeWhenChecked(QFuture<std::expected<QByteArray, QString>> check);
    void store(const std::expected<QByteArray, QString>& result);
    void setDragging(bool value);

    WatermarkViewModel& viewModel_;
    QLabel* zone_;
    QPushButton* clear_;
    bool isDragging_ = false;
};

} // namespace lumadex
