#include "recording/RecordingIndicatorView.h"

#include "recording/IndicatorButton.h"
#include "recording/RecordingIndicatorState.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace lumadex {

namespace {

constexpr int dotDiameter = 10;
constexpr double pulseLow = 0.3;
constexpr int pulseMilliseconds = 800;
const QColor recordingRed(255, 59, 48);
const QColor pausedOrange(255, 149, 0);

QColor white(double opacity) {
    QColor color(Qt::white);
    color.setAlphaF(float(opacity));
    return color;
}

QPainterPath pillPath(const QRectF& rect) {
    QPainterPath path;
    path.addRoundedRect(rect, RecordingIndicatorView::cornerRadius,
                        RecordingIndicatorView::cornerRadius);
    return path;
}

} // namespace

RecordingIndicatorView::RecordingIndicatorView(RecordingIndicatorState& state, bool translucent,
                                               QWidget* parent)
    : QWidget(parent), state_(&state), translucent_(translucent) {
    setObjectName(QStringLiteral("recordingIndicator"));
    setFixedSize(size);
    if (translucent_) {
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        setMask(QRegion(pillPath(QRectF(rect())).toFillPolygon().toPolygon()));
    }

    dot_ = new QWidget(this);
    dot_->setFixedSize(dotDiameter, dotDiameter);
    dot_->setAttribute(Qt::WA_TransparentForMouseEvents);
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("recordingIndicator.time"));
    time_->setTextFormat(Qt::PlainText);
    QFont font = time_->font();
    font.setFamily(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(15);
    font.setWeight(QFont::Medium);
    time_->setFont(font);
    time_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    time_->setAttribute(Qt::WA_TransparentForMouseEvents);

    QPointer<RecordingIndicatorState> weak(&state);
    auto run = [weak](std::function<void()> RecordingIndicatorState::*action) {
        return [weak, action] {
            if (weak && (weak->*action)) {
                (weak->*action)();
            }
        };
    };
    pauseResume_ = new IndicatorButton(QStringLiteral("pause.fill"), white(0.8), this);
    pauseResume_->setObjectName(QStringLiteral("recordingIndicator.pauseResume"));
    stop_ = new IndicatorButton(QStringLiteral("stop.fill"), recordingRed, this);
    stop_->setObjectName(QStringLiteral("recordingIndicator.stop"));
    stop_->setToolTip(tr("Stop and Save"));
    cancel_ = new IndicatorButton(QStringLiteral("xmark"), white(0.5), this);
    cancel_->setObjectName(QStringLiteral("recordingIndicator.cancel"));
    cancel_->setToolTip(tr("Cancel Recording"));
    connect(pauseResume_, &QAbstractButton::clicked, this,
            run(&RecordingIndicatorState::onPauseResume));
    connect(stop_, &QAbstractButton::clicked, this, run(&RecordingIndicatorState::onStop));
    connect(cancel_, &QAbstractButton::clicked, this, run(&RecordingIndicatorState::onCancel));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(pauseResume_);
    buttons->addWidget(stop_);
    buttons->addWidget(cancel_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    row->addWidget(dot_, 0, Qt::AlignVCenter);
    row->addWidget(time_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addLayout(buttons);

    dotAnimation_ = new QVariantAnimation(this);
    dotAnimation_->setStartValue(1.0);
    dotAnimation_->setEndValue(pulseLow);
    dotAnimation_->setDuration(pulseMilliseconds);
    dotAnimation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(dotAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        dotOpacity_ = value.toDouble();
        update(dot_->geometry());
    });
    // Breathes forever: each run ends by turning back.
    connect(dotAnimation_, &QVariantAnimation::finished, this, [this] {
        dotAnimation_->setDirection(dotAnimation_->direction() == QAbstractAnimation::Forward
                                        ? QAbstractAnimation::Backward
                                        : QAbstractAnimation::Forward);
        dotAnimation_->start();
    });

    connect(&state, &RecordingIndicatorState::durationChanged, this,
            [this] { time_->setText(timeText()); });
    connect(&state, &RecordingIndicatorState::isPausedChanged, this,
            &RecordingIndicatorView::showPaused);
    time_->setText(timeText());
    showPaused(state.isPaused());
}

QColor RecordingIndicatorView::dotColor() const {
    return state_ && state_->isPaused() ? pausedOrange : recordingRed;
}

QString RecordingIndicatorView::timeText() const {
    return formattedDuration(state_ ? state_->duration() : 0);
}

void RecordingIndicatorView::showPaused(bool paused) {
    pauseResume_->setIcon(paused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"));
    pauseResume_->setToolTip(paused ? tr("Resume Recording") : tr("Pause Recording"));
    if (paused) {
        dotAnimation_->stop();
        dotOpacity_ = 1.0;
    } else if (dotAnimation_->state() != QAbstractAnimation::Running) {
        startPulse();
    }
    update();
}

void RecordingIndicatorView::startPulse() {
    dotOpacity_ = 1.0;
    dotAnimation_->setDirection(QAbstractAnimation::Forward);
    dotAnimation_->start();
}

void RecordingIndicatorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    if (translucent_) {
        painter.fillPath(pillPath(plate), QColor(20, 20, 22, 200));
    } else {
        painter.fillRect(rect(), QColor(38, 38, 40));
    }
    painter.setPen(QPen(white(0.1), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pillPath(plate));

    painter.setPen(Qt::NoPen);
    QColor dot = dotColor();
    dot.setAlphaF(float(dotOpacity_));
    painter.setBrush(dot);
    painter.drawEllipse(QRectF(dot_->geometry()));
}

void RecordingIndicatorView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragOffset_ = event->globalPosition().toPoint() - window()->pos();
    }
}

void RecordingIndicatorView::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
        window()->move(event->globalPosition().toPoint() - *dragOffset_);
    }
}

void RecordingIndicatorView::mouseReleaseEvent(QMouseEvent*) {
    dragOffset_.reset();
}

} // namespace lumadex
