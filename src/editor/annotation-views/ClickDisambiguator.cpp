#include "editor/annotation-views/ClickDisambiguator.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace lumadex {

ClickDisambiguator::ClickDisambiguator(std::function<void()> onSingleClick,
                                       std::function<void()> onDoubleClick)
    : onSingleClick_(std::move(onSingleClick)), onDoubleClick_(std::move(onDoubleClick)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { onSingleClick_(); });
}

void ClickDisambiguator::clicked() {
    if (std::exchange(swallowNextClick_, false)) {
        return;
    }
    timer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void ClickDisambiguator::doubleClicked() {
    timer_.stop();
    swallowNextClick_ = true;
    onDoubleClick_();
}

} // namespace lumadex
