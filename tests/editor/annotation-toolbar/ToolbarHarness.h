#pragma once

// The real annotation view model with its own undo log, and real clicks on the toolbar's
// widgets under the offscreen platform.

#include "editor/annotation-editing/AnnotationHistoryService.h"
#include "editor/annotation-editing/AnnotationViewModel.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace lumadex::test {

inline QUuid toolbarAnnotationId(int n) {
    return QUuid::fromString(
        QStringLiteral("5B1C0E42-9D0A-4B7E-8C33-%1").arg(n, 12, 10, QLatin1Char('0')));
}

inline AnyAnnotation rectangleNumbered(int n, FillMode fill = FillMode::stroke) {
    return RectangleAnnotation{toolbarAnnotationId(n),
                               AnnotationType::rectangle,
                               QRectF(10 * n, 10 * n, 40, 30),
                               CodableColor{1, 0, 0, 1},
                               4,
                               fill,
                               0,
                               0};
}

inline AnyAnnotation circleNumbered(int n, FillMode fill) {
    return CircleAnnotation{toolbarAnnotationId(n),
                            AnnotationType::circle,
                            QPointF(50, 50),
                            20,
                            CodableColor{0, 0, 1, 1},
                            4,
                            fill};
}

inline BlurAnnotation blurNumbered(int n, BlurType type = BlurType::gaussian,
                                   double intensity = 0.5) {
    BlurAnnotation annotation;
    annotation.id = toolbarAnnotationId(n);
    annotation.bounds = QRectF(0, 0, 80, 60);
    annotation.blurType = type;
    annotation.intensity = intensity;
    return annotation;
}

// A click in the middle of a widget, as a user's press and release.
inline void click(QWidget* widget, QPoint at = {}) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      at.isNull() ? widget->rect().center() : at);
    QApplication::processEvents();
}

class ToolbarTest : public testing::Test {
protected:
    // Places the annotations (recorded as a user's additions would be).
    void place(std::initializer_list<AnyAnnotation> annotations) {
        for (const AnyAnnotation& annotation : annotations) {
            vm.addAnnotation(annotation);
        }
    }
    // Selects the first `count` annotations placed, the first one focused.
    void selectFirst(std::size_t count) {
        QSet<QUuid> ids;
        for (std::size_t i = 0; i < count; ++i) {
            ids.insert(vm.annotations().at(i).id());
        }
        vm.selectAnnotation(vm.annotations().front());
        vm.setSelectedAnnotations(ids);
        QApplication::processEvents();
    }

    AnnotationHistoryService* history = new AnnotationHistoryService();
    AnnotationViewModel vm{history};
};

} // namespace lumadex::test
