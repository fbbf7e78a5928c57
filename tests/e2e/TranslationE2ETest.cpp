// Translating a screenshot's text with the real program on a private X server: the editor opens
// on a short English document, its OCR button recognises the text (English data), the panel
// with translation opens by itself, the target picker and "Translate All" turn the text into
// Spanish with the installed apertium, "Copy Translation" puts it on the clipboard, and the
// target is still chosen after a restart. Every click and key is real X11 input; the test build
// of the program only tells where its widgets are and what they show.
#include "RunningProgram.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

using lumadex::test::ProgramOptions;
using lumadex::test::run;
using lumadex::test::RunningProgram;
using lumadex::test::waitFor;

ProgramOptions probeOptions(const QString& settingsJson) {
    ProgramOptions o;
    o.program = QStringLiteral(LUMADEX_TRANSLATION_PROBE);
    o.windowManager = QStringLiteral("jwm");
    o.readsAnswers = true;
    o.settingsJson = settingsJson;
    // English is the user's language, so Spanish has to be chosen.
    o.extraEnvironment.insert("LANG", "en_US.UTF-8");
    o.extraEnvironment.insert("LANGUAGE", "en_US");
    return o;
}

// One started probe and the gestures the test makes on it.
struct Session {
    RunningProgram program;

    explicit Session(const QString& settingsJson) : program(probeOptions(settingsJson)) {}

    std::optional<QRect> widget(const QString& name, int limitMs = 20000) {
        std::optional<QRect> found;
        waitFor(
            [&] {
                const QStringList f = program.ask(name).split(u' ');
                if (f.size() < 4) {
                    return false;
                }
                found = QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt());
                return true;
            },
            limitMs);
        return found;
    }
    QString text(const QString& name) {
        return program.ask(QStringLiteral("text ") + name).replace(QLatin1String("\\n"), "\n");
    }
    // Waits until what the widget shows satisfies `wanted`; returns the last text seen.
    QString waitForText(const QString& name, const std::function<bool(const QString&)>& wanted,
                        int limitMs) {
        QString last;
        waitFor([&] { return wanted(last = text(name)); }, limitMs);
        return last;
    }
    void click(QPoint p) {
        program.xdotool(
            {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    }
    void key(const QString& keys) { program.xdotool({"key", keys}); }

    // Opens the editor on the document and starts the recognition with the OCR button.
    bool scanDocument() {
        if (!program.waitForAWindow()) {
            ADD_FAILURE() << "the program showed no window";
            return false;
        }
        if (const QString opened = program.ask("open-document"); opened != u"ok") {
            ADD_FAILURE() << "open-document answered " << opened.toStdString();
            return false;
        }
        if (!widget(QStringLiteral("editor.ocr"), 30000)) {
            ADD_FAILURE() << "the editor's OCR button did not show";
            return false;
        }
        QThread::msleep(500); // the window's layout settles
        // The first scan also loads the recognition module, which on a loaded machine can
        // outlast the scan's time-out ("OCR timed out"): the user presses the button again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(widget(QStringLiteral("editor.ocr"))->center());
            if (widget(QStringLiteral("ocr.translation.panel"), 20000)) {
                return true;
            }
        }
        ADD_FAILURE() << "the translation panel did not open";
        return false;
    }
};

bool settled(const QString& status) {
    return status == QLatin1String("Translation complete") || status.endsWith(u" failed");
}

TEST(TranslationE2E, TranslateAllToSpanishFillsTheColumnCopiesItAndTheTargetStays) {
    QString storedSettings;
    {
        Session session(QStringLiteral(R"({"confirmBeforeEditing":false})"));
        ASSERT_TRUE(session.scanDocument());
        const QString status = QStringLiteral("ocr.translation.status");
        const QString translated = QStringLiteral("ocr.translation.translatedText");
        // The first run, into English, finds the text already in English.
        EXPECT_TRUE(settled(session.waitForText(status, settled, 60000)));
        EXPECT_EQ(session.text("ocr.translation.targetLanguage"), "English");
        const QString original = session.text("ocr.translation.originalText");
        ASSERT_FALSE(original.isEmpty());

        // The picker: open it, one step down to "Spanish", confirm.
        session.click(session.widget("ocr.translation.targetLanguage")->center());
        QThread::msleep(500);
        session.key("Down");
        session.key("Return");
        EXPECT_EQ(session.waitForText(
                      "ocr.translation.targetLanguage",
                      [](const QString& t) { return t == u"Spanish"; }, 10000),
                  "Spanish");
        const auto spanish = [&original](const QString& t) {
            return t != original && (t.contains(u" de ") || t.contains(u" el ") ||
                                     t.contains(u" la ") || t.contains(u" los "));
        };
        EXPECT_TRUE(spanish(session.waitForText(translated, spanish, 60000)));
        EXPECT_TRUE(settled(session.waitForText(status, settled, 60000)));

        // "Translate All" runs every block again, into Spanish still.
        const std::optional<QRect> translateAll = session.widget("ocr.translation.translateAll");
        ASSERT_TRUE(translateAll);
        EXPECT_EQ(session.text("ocr.translation.translateAll"), "Translate All");
        session.click(translateAll->center());
        EXPECT_TRUE(settled(session.waitForText(status, settled, 60000)));
        const QString result = session.text(translated);
        EXPECT_TRUE(spanish(result)) << result.toStdString();

        session.click(session.widget("ocr.translation.copyAll")->center());
        QString clipboard;
        waitFor(
            [&] {
                clipboard = run(session.program.x.environment(), "xclip",
                                {"-o", "-selection", "clipboard"});
                return clipboard.trimmed() == result.trimmed();
            },
            10000);
        EXPECT_EQ(clipboard.trimmed(), result.trimmed());

        const std::optional<QByteArray> stored =
            session.program.defaults().data("com.lumadex.appSettings");
        ASSERT_TRUE(stored);
        EXPECT_EQ(QJsonDocument::fromJson(*stored)["lastTranslationTargetLanguageIdentifier"],
                  "es");
        storedSettings = QString::fromUtf8(*stored);
    }

    // The next start begins with Spanish.
    Session again(storedSettings);
    ASSERT_TRUE(again.scanDocument());
    EXPECT_EQ(again.waitForText(
                  "ocr.translation.targetLanguage",
                  [](const QString& t) { return t == u"Spanish"; }, 30000),
              "Spanish");
}

} // namespace
