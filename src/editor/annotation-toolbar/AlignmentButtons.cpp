#include "editor/annotation-toolbar/AlignmentButtons.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <array>

namespace lumadex {

namespace {

struct Command {
    const char* symbol;
    const char* tooltip;
};

Command command(AlignmentType type) {
    switch (type) {
    case AlignmentType::left:
        return {"align.horizontal.left", "Align Left"};
    case AlignmentType::centerH:
        return {"align.horizontal.center", "Align Center Horizontally"};
    case AlignmentType::right:
        return {"align.horizontal.right", "Align Right"};
    case AlignmentType::top:
        return {"align.vertical.top", "Align Top"};
    case AlignmentType::centerV:
        return {"align.vertical.center", "Align Center Vertically"};
    case AlignmentType::bottom:
        return {"align.vertical.bottom", "Align Bottom"};
    }
    return {"align.horizontal.left", "Align Left"};
}

Command command(DistributionType type) {
    if (type == DistributionType::vertical) {
        return {"distribute.vertical.center", "Distribute Vertically"};
    }
    return {"distribute.horizontal.center", "Distribute Horizontally"};
}

template <typename Type>
ArrangeButton* addButton(QWidget* group, QHBoxLayout* row, Type type, auto action) {
    const Command c = command(type);
    auto* button =
        new ArrangeButton(QString::fromLatin1(c.symbol), QString::fromLatin1(c.tooltip), group);
    QObject::connect(button, &QAbstractButton::clicked, group, action);
    row->addWidget(button);
    return button;
}

} // namespace

ArrangeButton::ArrangeButton(const QString& symbol, const QString& tooltip, QWidget* parent)
    : ToolbarButton(symbol, 12, QSizeF(24, 24), 32, parent) {
    setObjectName(QStringLiteral("annotation.") + symbol);
    setToolTip(tooltip);
}

ArrangeButtonGroup::ArrangeButtonGroup(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
}

void ArrangeButtonGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFramedRect(painter, QRectF(rect()),
                    {.foreground = {}, .fill = faded(accentColor(), 0.05), .cornerRadius = 6});
}

AlignmentButtonGroup::AlignmentButtonGroup(AnnotationViewModel& annotationVM, QWidget* parent)
    : ArrangeButtonGroup(parent) {
    using enum AlignmentType;
    auto* row = static_cast<QHBoxLayout*>(layout());
    const auto add = [&](AlignmentType type) {
        buttons_.push_back(addButton(this, row, type, [&annotationVM, type] {
            annotationVM.alignSelectedAnnotations(type);
        }));
    };
    for (const AlignmentType type : {left, centerH, right}) {
        add(type);
    }
    row->addSpacing(2);
    row->addWidget(toolbarDivider(16, this));
    row->addSpacing(2);
    for (const AlignmentType type : {top, centerV, bottom}) {
        add(type);
    }
}

DistributionButtonGroup::DistributionButtonGroup(AnnotationViewModel& annotationVM, QWidget* parent)
    : ArrangeButtonGroup(parent) {
    auto* row = static_cast<QHBoxLayout*>(layout());
    for (const DistributionType type : {DistributionType::horizontal, DistributionType::vertical}) {
        buttons_.push_back(addButton(this, row, type, [&annotationVM, type] {
            annotationVM.distributeSelectedAnnotations(type);
        }));
    }
}

} // namespace lumadex
