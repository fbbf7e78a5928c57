#include "editor/annotation-toolbar/FillModePicker.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-toolbar/Faded.h"

#include <QHBoxLayout>

namespace lumadex {

namespace {

// The raw value with its first letter capitalised.
QString tooltip(FillMode mode) {
    QString text = QString::fromLatin1(rawValue(mode));
    text[0] = text[0].toUpper();
    return text;
}

} // namespace

FillModeButton::FillModeButton(FillMode mode, QWidget* parent)
    : ToolbarButton(symbolName(mode), 12, QSizeF(24, 24), 30, parent), mode_(mode) {
    setObjectName(QStringLiteral("annotation.fillMode.") + QString::fromLatin1(rawValue(mode)));
    setToolTip(tooltip(mode));
    setSelected(false);
}

QString FillModeButton::symbolName(FillMode mode) {
    switch (mode) {
    case FillMode::stroke:
        return QStringLiteral("square");
    case FillMode::fill:
        return QStringLiteral("square.fill");
    case FillMode::both:
        return QStringLiteral("square.inset.filled");
    }
    return QStringLiteral("square");
}

void FillModeButton::setSelected(bool selected) {
    selected_ = selected;
    ToolbarButtonLook look = ToolbarButtonLook::selected(1, 4);
    if (!selected) {
        look = {.foreground = primaryColor(),
                .outline = faded(QColor(Qt::gray), 0.3),
                .cornerRadius = 4};
    }
    setLook(look);
}

FillModePicker::FillModePicker(AnnotationViewModel& annotationVM, QWidget* parent)
    : QWidget(parent), annotationVM_(annotationVM) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (const FillMode mode : allFillModes) {
        auto* button = new FillModeButton(mode, this);
        connect(button, &QAbstractButton::clicked, this,
                [this, mode] { annotationVM_.updateFillMode(mode); });
        row->addWidget(button);
        buttons_.push_back(button);
    }
    connect(&annotationVM_, &AnnotationViewModel::toolSettingsChanged, this,
            &FillModePicker::refresh);
    refresh();
}

void FillModePicker::refresh() {
    for (FillModeButton* button : buttons_) {
        button->setSelected(button->mode() == annotationVM_.toolSettings().fillMode);
    }
}

VisibilityToggleButton::VisibilityToggleButton(AnnotationViewModel& annotationVM, QWidget* parent)
    : ToolbarButton(QStringLiteral("eye"), 14, QSizeF(28, 28), 30, parent),
      annotationVM_(annotationVM) {
    setObjectName(QStringLiteral("annotation.visibility"));
    connect(this, &QAbstractButton::clicked, this,
            [this] { annotationVM_.toggleAnnotationsVisibility(); });
    connect(&annotationVM_, &AnnotationViewModel::annotationsVisibleChanged, this,
            &VisibilityToggleButton::refresh);
    refresh();
}

void VisibilityToggleButton::refresh() {
    if (annotationVM_.annotationsVisible()) {
        setSymbol(QStringLiteral("eye"));
        setLook({.foreground = primaryColor()});
        setToolTip(tr("Hide annotations"));
    } else {
        const QColor orange = orangeColor();
        setSymbol(QStringLiteral("eye.slash"));
        setLook({.foreground = orange, .fill = faded(orange, 0.2), .outline = orange});
        setToolTip(tr("Show annotations"));
    }
}

} // namespace lumadex
