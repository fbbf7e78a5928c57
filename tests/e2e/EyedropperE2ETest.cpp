// Picking colours in the real editor on a private X server: a fixture image of known colours is
// pasted into the editor, the eyedropper is started from the bottom toolbar, and xdotool moves
// and clicks the pointer over the colours the canvas shows, at zoom 1, at zoom 2 and turned;
// xclip reads back what each click copied. One running editor serves every case, in the order a
// user would meet them (about 40 s, most of it the program's start and the paste).
#include "RunningProgram.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

using lumadex::test::clipboardText;
using lumadex::test::grab;
using lumadex::test::ProgramOptions;
using lumadex::test::run;
using lumadex::test::RunningProgram;
using lumadex::test::waitFor;

constexpr QRgb fieldColour = 0xff336699;
constexpr QRgb spotColour = 0xffee8822;

// 640 x 400: the field, with the spot off its centre, so that a turn moves it elsewhere.
QImage fixture() {
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(fieldColour);
    QPainter(&image).fillRect(QRect(330, 150, 120, 80), QColor(spotColour));
    return image;
}

bool isNear(QRgb c, QRgb target, int tolerance = 3) {
    return std::abs(qRed(c) - qRed(target)) <= tolerance &&
           std::abs(qGreen(c) - qGreen(target)) <= tolerance &&
           std::abs(qBlue(c) - qBlue(target)) <= tolerance;
}

bool isRed(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

int pixelsNear(const QImage& image, QRgb target) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += isNear(image.pixel(x, y), target);
        }
    }
    return count;
}

QString point(QPoint p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

class EyedropperE2E : public ::testing::Test {
protected:
    EyedropperE2E() : program_(options()) {}

    static ProgramOptions options() {
        ProgramOptions o;
        o.program = QStringLiteral(LUMADEX_EDITOR_PROBE);
        o.windowManager = QStringLiteral("jwm");
        o.readsAnswers = true;
        o.settingsJson = QStringLiteral(R"({"confirmBeforeEditing":false})");
        return o;
    }

    void xdotool(const QStringList& args) { program_.xdotool(args); }
    void key(const QString& keys) { xdotool({"key", keys}); }
    void moveTo(QPoint p) {
        xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
        QThread::msleep(150);
    }
    void click(QPoint p) {
        moveTo(p);
        xdotool({"click", "1"});
    }
    bool clickWidget(const QString& name) {
        const std::optional<QRect> r = program_.widget(name);
        if (r) {
            click(r->center());
        }
        return r.has_value();
    }
    QString clipboard() const { return clipboardText(program_.x); }
    // Waits for the clipboard to read `text`; returns what it reads then.
    QString clipboardBecomes(const QString& text) {
        waitFor([&] { return clipboard() == text; }, 20000);
        return clipboard();
    }
    QByteArray storedHistory() const {
        return program_.defaults().data(QStringLiteral("com.lumadex.colorHistory")).value_or("");
    }
    int historySize() const { return int(QJsonDocument::fromJson(storedHistory()).array().size()); }

    // Puts the fixture on the clipboard as a PNG and takes "Paste from Clipboard" in the tray
    // menu (five rows up from its bottom); waits for the editor's canvas.
    bool openEditorOnFixture() {
        const QString path = program_.home.filePath("fixture.png");
        if (!fixture().save(path)) {
            return false;
        }
        if (!program_.waitForAWindow()) {
            return false;
        }
        run(program_.x.environment(), "xclip",
            {"-selection", "clipboard", "-t", "image/png", "-i", path});
        if (!program_.openStatusMenu()) {
            return false;
        }
        xdotool({"key", "Up", "Up", "Up", "Up", "Up", "Return"});
        return waitFor([&] { return program_.windowNamed(QStringLiteral("Lumadex Editor")); },
                       30000) &&
               program_.widget(QStringLiteral("editor.canvas")).has_value();
    }

    QRect canvas() { return program_.widget(QStringLiteral("editor.canvas")).value(); }
    QImage shown(const QRect& rect, const QString& name) {
        return grab(program_.x, rect, program_.home.filePath(name + ".png"));
    }

    // Puts the pointer in the canvas's corner, off the screenshot, where it shows no magnifier.
    void pointerAside() {
        moveTo(canvas().topLeft() + QPoint(2, 2));
        QThread::msleep(500);
    }
    // The spot as the canvas shows it now, on screen: the same in two grabs in a row, so that a
    // canvas still settling after a zoom or a turn is not measured.
    QRect spotOnScreen(const QString& name) {
        pointerAside();
        const auto find = [&] {
            const QRect area = canvas();
            const QImage image = shown(area, name);
            QRect spot;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (isNear(image.pixel(x, y), spotColour)) {
                        spot |= QRect(x, y, 1, 1);
                    }
                }
            }
            return spot.translated(area.topLeft());
        };
        QRect spot = find();
        waitFor(
            [&] {
                QThread::msleep(300);
                const QRect before = spot;
                spot = find();
                return spot == before;
            },
            5000);
        return spot;
    }
    // A point of the field close beside the spot (12 points left of it), checked on screen.
    QPoint fieldBeside(const QRect& spot) {
        const QPoint p(spot.left() - 12, spot.center().y());
        EXPECT_TRUE(isNear(shown(QRect(p, QSize(1, 1)), "field-point").pixel(0, 0), fieldColour))
            << "no field at " << point(p).toStdString();
        return p;
    }

    // Clicks at `p` and expects the clipboard to read `text`.
    void expectPick(QPoint p, const QString& text) {
        click(p);
        EXPECT_EQ(clipboardBecomes(text), text) << "a click at " << point(p).toStdString();
    }

    void setZoom(const QString& percent) {
        ASSERT_TRUE(clickWidget(QStringLiteral("editor.zoomPercentage")));
        QThread::msleep(300);
        key(QStringLiteral("ctrl+a"));
        xdotool({"type", percent});
        key(QStringLiteral("Return"));
    }

    void TearDown() override {
        if (HasFailure()) {
            shown(QRect(0, 0, 1280, 800), QStringLiteral("failure"));
            std::cerr << "[EyedropperE2E] the display at the failure: "
                      << program_.home.filePath("failure.png").toStdString() << '\n';
            program_.home.keep();
        }
    }

    RunningProgram program_;
};

TEST_F(EyedropperE2E, PicksWhatTheCanvasShowsAtEveryZoomAndTurn) {
    ASSERT_TRUE(openEditorOnFixture()) << "the editor did not open on the pasted fixture";
    ASSERT_TRUE(clickWidget(QStringLiteral("editor.colorPicker")));
    ASSERT_TRUE(program_.widget(QStringLiteral("editor.colorPicker.overlay")))
        << "the bottom toolbar's eyedropper laid no eyedropper over the canvas";
    ASSERT_TRUE(program_.widget(QStringLiteral("editor.colorPicker.panel")))
        << "no picker panel over the canvas";

    // Zoom 1.
    QRect spot = spotOnScreen(QStringLiteral("zoom1"));
    ASSERT_GT(spot.width(), 20) << "the spot is not on the canvas";
    expectPick(spot.center(), QStringLiteral("#EE8822"));
    expectPick(fieldBeside(spot), QStringLiteral("#336699"));
    EXPECT_EQ(historySize(), 2);

    // Zoom 2: the spot doubles on screen.
    setZoom(QStringLiteral("200"));
    const QRect zoomed = spotOnScreen(QStringLiteral("zoom2"));
    EXPECT_NEAR(zoomed.width(), spot.width() * 2, 4);
    expectPick(zoomed.topLeft() + QPoint(6, 6), QStringLiteral("#EE8822"));
    expectPick(fieldBeside(zoomed), QStringLiteral("#336699"));
    // The panel's value cycles the notation and copies the last colour again in it.
    for (const char* text : {"rgb(51, 102, 153)", "hsl(210, 50%, 40%)", "#336699"}) {
        ASSERT_TRUE(clickWidget(QStringLiteral("editor.colorPicker.panel/value")));
        EXPECT_EQ(clipboardBecomes(QString::fromLatin1(text)), QString::fromLatin1(text));
    }

    // A click into another window of the program, over the canvas: the export sheet.
    expectPick(zoomed.center(), QStringLiteral("#EE8822"));
    const QByteArray history = storedHistory();
    ASSERT_TRUE(clickWidget(QStringLiteral("editor.export")));
    const std::optional<QRect> sheet = program_.widget(QStringLiteral("editor.exportOptions"));
    ASSERT_TRUE(sheet) << "the export sheet did not open";
    const QPoint inSheet(sheet->left() + 3, sheet->center().y());
    EXPECT_TRUE(canvas().contains(inSheet)) << "the sheet does not lie over the canvas";
    click(inSheet);
    QThread::msleep(800);
    EXPECT_EQ(clipboard(), "#EE8822") << "a click in the sheet was taken for a pick";
    EXPECT_EQ(storedHistory(), history);
    key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitFor([&] { return program_.ask("editor.exportOptions") == "none"; }, 20000));

    // Turned right, at zoom 2.
    ASSERT_TRUE(clickWidget(QStringLiteral("editor.moreTools")));
    // Keys pressed before the menu is up would go to the canvas.
    ASSERT_TRUE(waitFor([&] { return program_.ask(QStringLiteral("popup")) != "none"; }, 20000))
        << "the more-tools menu did not open";
    xdotool({"key", "Down", "Down", "Down", "Return"}); // Reset, Rotate Left, Rotate Right
    const QRect turned = spotOnScreen(QStringLiteral("turned"));
    EXPECT_NEAR(turned.width(), zoomed.height(), 4) << "the canvas did not turn";
    expectPick(turned.bottomRight() - QPoint(6, 6), QStringLiteral("#EE8822"));
    expectPick(fieldBeside(turned), QStringLiteral("#336699"));

    // Escape ends picking: the eyedropper, its panel and its cursor go.
    setZoom(QStringLiteral("100"));
    moveTo(turned.center()); // the pointer over the eyedropper gives the canvas the keys
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(
        waitFor([&] { return program_.ask("editor.colorPicker.overlay") == "none"; }, 20000));
    EXPECT_EQ(program_.ask("editor.colorPicker.panel"), "none");
    EXPECT_EQ(program_.ask("override-cursor"), "none");

    // The annotation toolbar's eyedropper gives the selected rectangle the colour, for good.
    ASSERT_TRUE(clickWidget(QStringLiteral("editor.annotate")));
    ASSERT_TRUE(program_.widget(QStringLiteral("editor.floatingPanels")));
    const QRect spotAnnotating = spotOnScreen(QStringLiteral("annotating"));
    const int topAnnotating = canvas().top();
    // Left of the spot, on the field, as wide as three quarters of the spot.
    const int w = spotAnnotating.width();
    const QRect drawn(spotAnnotating.left() - w * 5 / 4, spotAnnotating.top(), w * 3 / 4,
                      spotAnnotating.height());
    click(fieldBeside(drawn)); // the canvas takes the keys
    key(QStringLiteral("r"));
    xdotool({"mousemove", QString::number(drawn.left()), QString::number(drawn.top()), "mousedown",
             "1"});
    for (int step = 1; step <= 8; ++step) {
        const QPoint p = drawn.topLeft() + (drawn.bottomRight() - drawn.topLeft()) * step / 8;
        moveTo(p);
    }
    xdotool({"mouseup", "1"});
    key(QStringLiteral("v"));
    click(QPoint(drawn.center().x(), drawn.top())); // selects the rectangle by its side
    const auto colours = [&](int canvasTop, const QString& name) {
        const QRect at = drawn.adjusted(-6, -6, 6, 6).translated(0, canvasTop - topAnnotating);
        const QImage image = shown(at, name);
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                red += isRed(image.pixel(x, y));
            }
        }
        return std::pair(red, pixelsNear(image, spotColour));
    };
    pointerAside();
    ASSERT_GT(colours(topAnnotating, QStringLiteral("drawn")).first, 50) << "no red rectangle";
    ASSERT_TRUE(clickWidget(QStringLiteral("annotation.color")));
    ASSERT_TRUE(clickWidget(QStringLiteral("annotation.eyedropper")));
    ASSERT_TRUE(program_.widget(QStringLiteral("editor.colorPicker.overlay")));
    const QRect spotPicking = spotOnScreen(QStringLiteral("picking-for-annotation"));
    expectPick(spotPicking.center(), QStringLiteral("#EE8822"));
    EXPECT_TRUE(
        waitFor([&] { return program_.ask("editor.colorPicker.overlay") == "none"; }, 20000))
        << "one pick ends the annotation toolbar's picking";
    pointerAside();
    auto [red, orange] = colours(canvas().top(), QStringLiteral("recoloured"));
    EXPECT_EQ(red, 0);
    EXPECT_GT(orange, 50) << "the selected rectangle did not take the picked colour";
    ASSERT_TRUE(clickWidget(QStringLiteral("editor.annotate"))); // back into annotation mode
    ASSERT_TRUE(program_.widget(QStringLiteral("editor.floatingPanels")));
    pointerAside();
    std::tie(red, orange) = colours(canvas().top(), QStringLiteral("annotating-again"));
    EXPECT_EQ(red, 0) << "the picked colour was lost on the way back into annotation mode";
    EXPECT_GT(orange, 50);
    ASSERT_TRUE(clickWidget(QStringLiteral("editor.annotate"))); // and out again

    // A double click makes the colour the backdrop's. Picking shows its panel again, so the
    // canvas lies where it lay for the last pick (where the orange rectangle was still red).
    key(QStringLiteral("i"));
    ASSERT_TRUE(program_.widget(QStringLiteral("editor.colorPicker.overlay")))
        << "the I key did not start picking";
    pointerAside();
    const int orangePixels =
        pixelsNear(shown(canvas(), QStringLiteral("before-backdrop")), spotColour);
    moveTo(spotPicking.center());
    // Both clicks in one go: the program tells a double click by the events' server times, and a
    // pause inside xdotool on a busy machine could set them further apart than its interval.
    xdotool({"click", "--repeat", "2", "--delay", "0", "1"});
    pointerAside();
    // The backdrop is drawn again off the GUI thread: on a busy machine that takes a while.
    int orangeAfter = 0;
    waitFor(
        [&] {
            orangeAfter = pixelsNear(shown(canvas(), QStringLiteral("backdrop")), spotColour);
            return orangeAfter > orangePixels * 2;
        },
        20000);
    EXPECT_GT(orangeAfter, orangePixels * 2)
        << "the double click did not make the backdrop the spot's colour";
}

} // namespace
