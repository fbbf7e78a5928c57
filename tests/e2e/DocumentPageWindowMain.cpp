// A frameless window at the screen's top-left corner showing the rendered document page, the
// text that end-to-end recognition tests capture.
#include "RenderedDocumentPage.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel page;
    page.setWindowFlag(Qt::FramelessWindowHint);
    page.setPixmap(QPixmap::fromImage(lumadex::test::renderDocumentPage().image));
    page.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its top-left part fills the test's 1280 × 800 screen.
    page.setGeometry(0, 0, 1280, 800);
    page.show();
    return QApplication::exec();
}
