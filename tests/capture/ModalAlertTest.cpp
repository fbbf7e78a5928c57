// The project's alerts: wide enough for their title and a sentence-long message on one line.
#include "capture/ModalAlert.h"
#include "capture/CaptureError.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(ModalAlert, FitsItsTitleAndASentenceOnOneLine) {
    struct Case {
        QString title;
        QString text;
    };
    for (const Case& c : {
             Case{"Capture Error", CaptureError(CaptureError::Kind::windowNotFound).message()},
             Case{"Capture Error", CaptureError(CaptureError::Kind::captureTimeout).message()},
             Case{"No Image in Clipboard",
                  "Please copy an image to the clipboard first, then try again."},
         }) {
        SCOPED_TRACE(c.text.toStdString());
        const auto alert = makeModalAlert(QMessageBox::Warning, c.title, c.text);
        alert->show();
        QApplication::processEvents();
        EXPECT_EQ(alert->windowTitle(), c.title);
        const QFontMetrics metrics(alert->font());
        // The title bar shows the whole title beside the window manager's buttons.
        EXPECT_GE(alert->width(), metrics.horizontalAdvance(c.title) + 160);
        EXPECT_GE(alert->width(), 420);
        const auto* text = alert->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.text);
        // Room for the whole message on one line: a word-wrapped label wraps only when short.
        EXPECT_GE(text->contentsRect().width(),
                  QFontMetrics(text->font()).horizontalAdvance(c.text))
            << "the message wraps";
        alert->close();
    }
}

} // namespace
} // namespace lumadex
