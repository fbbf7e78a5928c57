#pragma once

#include "render/FrameView.h"

#include <QPainter>
#include <QRectF>
#include <functional>
#include <optional>

namespace lumadex {

// What every frame-view renderer shares in honouring the contract of FrameView.h.
namespace frameview {

// The picture of a view with a bar of `barHeight` pixels above the content: a transparent
// bitmap (the content width plus the trailing padding by the bar, the content and the bottom
// padding) that `paint` draws into, antialiased, given the content area. Nothing for a view
// without a usable scale or area, or when no bitmap can be had.
std::optional<QImage>
paintedPicture(const FrameView& view, double barHeight,
               const std::function<void(QPainter& painter, const QRectF& content)>& paint);

// The content area of the view in its picture: at the left edge below the bar.
QRectF contentRect(const FrameView& view, double barHeight);

// The view's screenshot fitted into `area`, or `area` cleared when the view has none (the
// picture of the chrome alone).
void paintContent(QPainter& painter, const FrameView& view, const QRectF& area);

} // namespace frameview
} // namespace lumadex
