#include "recording/RecordingCountdownView.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>

namespace lumadex {

namespace {

constexpr double veilOpacity = 0.25;
constexpr double shadowOpacity = 0.4;
constexpr double shadowBlur = 20;
// The number's own square: the glyph at full size and room for its shadow.
constexpr int numberBox = 320;

QFont numberFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(RecordingCountdownView::numberPoints);
    font.setBold(true);
    return font;
}

// The number painted by itself, so that its shadow effect blurs only this square.
class CountdownNumber : public QWidget {
public:
    using Paint = std::function<void(QPainter&)>;
    CountdownNumber(Paint paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }

private:
    Paint paint_;
};

} // namespace

RecordingCountdownView::RecordingCountdownView(bool translucent, QWidget* parent)
    : QWidget(parent), translucent_(translucent) {
    setObjectName(QStringLiteral("recordingCountdown"));
    if (translucent_) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    number_ = new CountdownNumber(
        [this](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setOpacity(translucent_ ? opacity_ : 1.0);
            painter.fillPath(numberPath().translated(-number_->pos()), Qt::white);
        },
        this);
    number_->setFixedSize(numberBox, numberBox);
    if (translucent_) {
        auto* shadow = new QGraphicsDropShadowEffect(number_);
        QColor color(Qt::black);
        color.setAlphaF(float(shadowOpacity));
        shadow->setColor(color);
        shadow->setBlurRadius(shadowBlur);
        shadow->setOffset(0, 0);
        number_->setGraphicsEffect(shadow);
    }

    // A spring that overshoots a little, as the number grows from half size to full.
    pop_ = new QVariantAnimation(this);
    pop_->setStartValue(0.0);
    pop_->setEndValue(1.0);
    pop_->setDuration(popMilliseconds);
    pop_->setEasingCurve(QEasingCurve(QEasingCurve::OutBack));
    connect(pop_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
}

void RecordingCountdownView::setCount(int count) {
    count_ = count;
    pop_->stop();
    setProgress(0);
    pop_->start();
}

void RecordingCountdownView::setProgress(double progress) {
    scale_ = 0.5 + 0.5 * progress;
    opacity_ = std::clamp(progress, 0.0, 1.0);
    if (!translucent_) {
        setMask(numberShape());
    }
    number_->update();
}

QPainterPath RecordingCountdownView::numberPath() const {
    QPainterPath glyphs;
    glyphs.addText(0, 0, numberFont(), QString::number(count_));
    const QRectF bounds = glyphs.boundingRect();
    const QPointF centre = QRectF(rect()).center();
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(scale_, scale_);
    place.translate(-bounds.center().x(), -bounds.center().y());
    return place.map(glyphs);
}

QRegion RecordingCountdownView::numberShape() const {
    // Odd-even: a counter inside a glyph stays open.
    QRegion shape;
    for (const QPolygonF& polygon : numberPath().toFillPolygons()) {
        shape ^= QRegion(polygon.toPolygon());
    }
    return shape;
}

void RecordingCountdownView::paintEvent(QPaintEvent*) {
    if (!translucent_) {
        return; // the number's square paints itself; the rest is cut away
    }
    QPainter painter(this);
    QColor veil(Qt::black);
    veil.setAlphaF(float(veilOpacity));
    painter.fillRect(rect(), veil);
}

void RecordingCountdownView::resizeEvent(QResizeEvent*) {
    number_->move(width() / 2 - numberBox / 2, height() / 2 - numberBox / 2);
    if (!translucent_) {
        setMask(numberShape());
    }
}

} // namespace lumadex
