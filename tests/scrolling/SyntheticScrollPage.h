#pragma once

#include <QImage>

namespace lumadex::testing {

// A tall page as a browser would show it: paragraphs of text, pictures and rules on white,
// different everywhere and the same on every run for one seed.
QImage syntheticPage(int width, int height, unsigned seed = 1);

// What a window of `frameHeight` rows shows of the page scrolled to row `top`, moved sideways by
// `left` columns (columns beyond the page are white).
QImage pageFrame(const QImage& page, int top, int frameHeight, int left = 0);

// Paints a sticky header and footer (text over a patterned strip, `headerHeight` and
// `footerHeight` rows, textured down to their last row) over a frame.
void paintFixedBands(QImage& frame, int headerHeight, int footerHeight);

} // namespace lumadex::testing
