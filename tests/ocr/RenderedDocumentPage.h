#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace lumadex::test {

// One line of text as it was drawn: where its ink lies, and in which part of the page.
struct DrawnLine {
    QString text;
    QRect box;
    QString area; // "heading", "body", "sidebar", "button", "footer"
};

struct DocumentPage {
    QImage image;
    std::vector<DrawnLine> lines;
};

// A 1920 x 1080 screen page drawn with DejaVu: headings, 15 px body text, a dark sidebar
// (#202124) with light 13 px text, white text on a blue button and a grey 11 px footer.
DocumentPage renderDocumentPage();

// One line of text in `pixelSize` DejaVu Sans, `ink` on `background`, with a margin around it.
DocumentPage renderTextLine(const QString& text, int pixelSize, QColor ink, QColor background);

} // namespace lumadex::test
