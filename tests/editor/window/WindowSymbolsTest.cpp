// Every symbol the editor window's toolbar, buttons and style panel draw is in the symbol set:
// a missing one would leave a button blank.
#include "editor/window/RightPanelView.h"
#include "platform/SymbolIcon.h"

#include <QImage>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

bool drawsSomething(const QString& name) {
    const QImage image = symbolPixmap(name, 16, Qt::black).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(WindowSymbolsTest, EverySymbolDrawsSomething) {
    QStringList names = {"pencil.tip.crop.circle",
                         "eyedropper",
                         "eye.slash.fill",
                         "text.viewfinder",
                         "ellipsis.circle",
                         "arrow.counterclockwise",
                         "rotate.left",
                         "rotate.right",
                         "crop",
                         "square.and.arrow.down",
                         "chevron.down",
                         "chevron.right",
                         "xmark.circle.fill"};
    for (RightPanelSection section : allRightPanelSections) {
        names << symbolName(section);
    }
    for (const QString& name : names) {
        EXPECT_TRUE(drawsSomething(name)) << name.toStdString();
    }
}

} // namespace
} // namespace lumadex
