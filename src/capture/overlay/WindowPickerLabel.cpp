#include "capture/overlay/WindowPickerLabel.h"

#include <QApplication>
#include <QTextBoundaryFinder>
#include <vector>

namespace lumadex {

namespace {

// The positions at which user-perceived characters start, and the text's end.
std::vector<qsizetype> graphemeBoundaries(const QString& text) {
    std::vector<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
        boundaries.push_back(at);
    }
    return boundaries; // one entry per character: where it ends
}

QFont systemFont(int pointSize) {
    QFont font = QApplication::font();
    font.setPixelSize(pointSize); // the overlay's points are logical pixels
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

QString windowLabelText(const WindowInfo& window) {
    if (window.windowName.isEmpty()) {
        return window.ownerName;
    }
    return window.ownerName + QStringLiteral(" - ") + window.windowName;
}

QString shortenedToWidth(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QString result = text;
    while (metrics.horizontalAdvance(result) > width) {
        const std::vector<qsizetype> ends = graphemeBoundaries(result);
        const std::size_t count = ends.size();
        if (count < 4) {
            break;
        }
        const qsizetype keep = count == 4 ? 0 : ends[count - 5];
        result = result.left(keep) + QStringLiteral("...");
    }
    return result;
}

QFont windowLabelFont() {
    return systemFont(13);
}

QFont bannerFont() {
    return systemFont(16);
}

} // namespace lumadex
