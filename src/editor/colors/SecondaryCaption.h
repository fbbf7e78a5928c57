#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace lumadex {

// A plain-text caption of the colour views in the secondary colour at `opacity`.
QLabel* secondaryCaption(const QString& text, double points, double opacity, QWidget* parent);

} // namespace lumadex
