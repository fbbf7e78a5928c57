// Auto-redaction right after a capture, in the real program on a private X server: a window
// shows an e-mail address and a card number beside ordinary words, the region hot key and a drag
// capture it, and with "autoRedactOnCapture" on the editor opens with one blur over each of
// the two values and nothing else; with it off, with none. The test build of the program only
// reports the editor's annotations; the recognition is the program's own.
#include "RunningProgram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using lumadex::test::ProgramOptions;
using lumadex::test::RunningProgram;
using lumadex::test::waitFor;

// The page window's place on the 1280 × 800 screen.
const QPoint pageOrigin(120, 140);
const QSize pageSize(900, 360);

struct Text {
    QString kind; // "label", "value" (sensitive) or "plain"
    QRect ink;    // on screen
    QString text;
};

struct RedactionState {
    bool scanning = false;
    std::vector<QRect> blurs; // in image points
};

std::optional<RedactionState> parseState(const QString& reply) {
    const QStringList f = reply.split(u' ');
    if (f.size() < 2 || (f[0] != "scanning" && f[0] != "idle")) {
        return std::nullopt;
    }
    RedactionState state;
    state.scanning = f[0] == "scanning";
    const int count = f[1].toInt();
    int next = 2;
    for (int i = 0; i < count && next + 3 < f.size(); ++i, next += 4) {
        state.blurs.emplace_back(f[next].toInt(), f[next + 1].toInt(), f[next + 2].toInt(),
                                 f[next + 3].toInt());
    }
    return state;
}

class RedactionE2E : public ::testing::Test {
protected:
    // Starts the program with auto-redaction on or off, shows the page and captures it with the
    // hot key and a drag across `selection_`.
    bool startAndCapture(bool autoRedact) {
        ProgramOptions options;
        options.program = QStringLiteral(LUMADEX_EDITOR_PROBE);
        options.readsAnswers = true;
        options.settingsJson = QStringLiteral(R"({"confirmBeforeEditing":false,)"
                                              R"("autoRedactOnCapture":%1})")
                                   .arg(autoRedact ? "true" : "false");
        // English data only: recognition with every installed language takes longer than the
        // recogniser's time limit in a sanitizer build on a busy machine.
        const QString tessdata = englishData_.filePath("tessdata");
        QDir().mkpath(tessdata);
        QFile::link(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata"),
                    tessdata + QStringLiteral("/eng.traineddata"));
        options.extraEnvironment.insert(QStringLiteral("TESSDATA_PREFIX"), tessdata);
        program_.emplace(options);
        RunningProgram& program = *program_;

        const QString layoutFile = program.home.filePath("page-layout.txt");
        program.x.startClient(
            QStringLiteral(LUMADEX_REDACTION_PAGE_WINDOW),
            {QString::number(pageOrigin.x()), QString::number(pageOrigin.y()), layoutFile});
        if (!waitFor([&] { return QFile::exists(layoutFile); }, 30000)) {
            ADD_FAILURE() << "the page window did not show";
            return false;
        }
        texts_ = readLayout(layoutFile);

        if (!program.waitForAWindow()) {
            ADD_FAILURE() << "the program showed no window";
            return false;
        }
        if (!program.showRegionOverlay()) {
            ADD_FAILURE() << "the hot key showed no overlay";
            return false;
        }
        QThread::msleep(800);
        program.drag(selection_.topLeft(), selection_.bottomRight());
        if (!waitFor([&] { return program.windowNamed(QStringLiteral("Lumadex Editor")); },
                     30000)) {
            ADD_FAILURE() << "the editor did not open";
            return false;
        }
        return true;
    }

    static std::vector<Text> readLayout(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        std::vector<Text> texts;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QStringList f = QString::fromUtf8(line).split(u' ');
            if (f.size() >= 6) {
                texts.push_back({f[0],
                                 QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()),
                                 f.mid(5).join(u' ')});
            }
        }
        return texts;
    }

    std::optional<RedactionState> state() { return parseState(program_->ask("redaction")); }

    // A text's ink in the captured image's points (the screen is at scale 1).
    QRect inImage(const Text& text) const { return text.ink.translated(-selection_.topLeft()); }

    // The selection: the page inside a 10-pixel margin.
    const QRect selection_ = QRect(pageOrigin, pageSize).adjusted(10, 10, -10, -10);
    lumadex::test::TempDir englishData_;
    std::optional<RunningProgram> program_;
    std::vector<Text> texts_;
};

TEST_F(RedactionE2E, AutoRedactOnCaptureBlursTheSensitiveValuesAndNothingElse) {
    ASSERT_TRUE(startAndCapture(true));
    ASSERT_EQ(texts_.size(), 6u) << "the page window's layout is incomplete";
    // The editor's messages are gone once shown: a failed scan shows here as no blur.
    QElapsedTimer scan;
    scan.start();
    std::optional<RedactionState> found;
    waitFor(
        [&] {
            found = state();
            return found && !found->scanning && !found->blurs.empty();
        },
        60000);
    ASSERT_TRUE(found) << "the probe gave no redaction state";
    std::cerr << "[RedactionE2E] blurs " << scan.elapsed() << " ms after the editor opened\n";
    ASSERT_EQ(found->blurs.size(), 2u) << "blurs over " << found->blurs.size() << " areas";

    // Every sensitive value lies inside a blur of its own, which stays on its line: it reaches
    // neither the label at the left nor the ordinary line between the two.
    for (const Text& text : texts_) {
        const QRect ink = inImage(text);
        const auto covering = std::ranges::count_if(
            found->blurs, [&](const QRect& blur) { return blur.intersects(ink); });
        if (text.kind == "value") {
            EXPECT_EQ(covering, 1) << text.text.toStdString();
            EXPECT_TRUE(std::ranges::any_of(
                found->blurs,
                [&](const QRect& blur) { return blur.contains(ink.adjusted(2, 2, -2, -2)); }))
                << text.text.toStdString() << " is not wholly covered";
        } else {
            EXPECT_EQ(covering, 0) << text.text.toStdString() << " is blurred";
        }
    }
}

TEST_F(RedactionE2E, WithAutoRedactOnCaptureOffTheEditorOpensWithoutBlurs) {
    ASSERT_TRUE(startAndCapture(false));
    // Several times as long as a scan of this page takes with the setting on (under 2 s).
    for (QDeadlineTimer deadline(6000); !deadline.hasExpired();) {
        const std::optional<RedactionState> now = state();
        ASSERT_TRUE(now) << "the probe gave no redaction state";
        EXPECT_FALSE(now->scanning);
        ASSERT_TRUE(now->blurs.empty());
        QThread::msleep(500);
    }
}

} // namespace
