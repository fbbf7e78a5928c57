// lumadex for the editor's end-to-end tests: the real program, which also answers one question
// per line on stdin so that a test knows where to click. A dotted object name ("editor.canvas",
// "editor.export", ...) answers with that visible widget's rectangle on screen; "canvas-geometry"
// answers with the displayed canvas rectangle on screen, the canvas size and the canvas units per
// point. "parent/child" names a widget inside a named one (the panel's "value" button);
// "override-cursor" answers "none" when no cursor of ours is pushed on the application;
// "redaction" answers with the current editor's redaction state: "scanning" or "idle", the blur
// annotations' bounds in image points ("x y w h" each, after their count); "ocr" answers with
// the current editor's text recognition: "scanning" or "idle", and the count of boxed lines;
// "popup" answers with the open popup menu's rectangle on screen.
// (Their messages are gone as soon as the editor shows them.) Every click and key of the tests is
// real X11 input; the probe only tells where things are. "text <name>" answers with what that
// widget shows; "open-document" opens the editor on a short English document, as if it had been
// captured. Never installed.
#include "app/EditorWindowCoordinator.h"
#include "app/LumadexMain.h"
#include "editor/canvas/CanvasView.h"
#include "editor/core/EditorViewModel.h"
#include "ocr/OCRTextColumn.h"
#include "ocr/OCRViewModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QWidget* visibleWidgetNamed(const QString& name) {
    if (name.contains(u'/')) {
        QWidget* parent = visibleWidgetNamed(name.section(u'/', 0, 0));
        auto* child = parent ? parent->findChild<QWidget*>(name.section(u'/', 1)) : nullptr;
        return child && child->isVisible() ? child : nullptr;
    }
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// A short English document: four sentences of large dark text on white, small enough for the
// recogniser to read within its time-out on a loaded machine.
QImage englishDocument() {
    const char* sentences[] = {"The cat sleeps on the red car.", "My house is very big and old.",
                               "We eat bread every morning.", "The weather is good today."};
    QImage image(1000, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    int y = 70;
    for (const char* sentence : sentences) {
        painter.drawText(60, y, QString::fromLatin1(sentence));
        y += 64;
    }
    return image;
}

// What a widget shows as text, on one line (line feeds as "\n").
QString shownText(QWidget* widget) {
    QString text;
    if (auto* column = qobject_cast<lumadex::OCRTextColumn*>(widget)) {
        text = column->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        text = combo->currentText();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text() + (button->isEnabled() ? "" : " (disabled)");
    } else {
        QStringList labels;
        for (QLabel* label : widget->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                labels.append(label->text());
            }
        }
        text = labels.join(u' ');
    }
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString rectText(const QRect& rect) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString redactionState() {
    const auto editor = lumadex::EditorWindowCoordinator::shared().currentEditorViewModel();
    if (!editor) {
        return QStringLiteral("none");
    }
    QStringList blurs;
    for (const lumadex::AnyAnnotation& annotation : editor->annotations()) {
        if (const auto* blur = annotation.as<lumadex::BlurAnnotation>()) {
            blurs << rectText(blur->bounds.toAlignedRect());
        }
    }
    QString reply =
        QStringLiteral("%1 %2")
            .arg(editor->isScanning() ? QStringLiteral("scanning") : QStringLiteral("idle"))
            .arg(blurs.size());
    if (!blurs.isEmpty()) {
        reply += u' ' + blurs.join(u' ');
    }
    return reply;
}

QString ocrState() {
    const auto editor = lumadex::EditorWindowCoordinator::shared().currentEditorViewModel();
    if (!editor) {
        return QStringLiteral("none");
    }
    const lumadex::OCRViewModel& ocr = editor->ocrVM();
    return QStringLiteral("%1 %2")
        .arg(ocr.isScanning() ? QStringLiteral("scanning") : QStringLiteral("idle"))
        .arg(ocr.highlightedRegions().size());
}

QString answer(const QString& question) {
    if (question == QLatin1String("override-cursor")) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? QString::number(cursor->shape()) : QStringLiteral("none");
    }
    if (question == QLatin1String("redaction")) {
        return redactionState();
    }
    if (question == QLatin1String("ocr")) {
        return ocrState();
    }
    if (question == QLatin1String("popup")) {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? rectText(popup->geometry()) : QStringLiteral("none");
    }
    if (question == QLatin1String("open-document")) {
        const QImage image = englishDocument();
        lumadex::EditorWindowCoordinator::shared().openEditor({lumadex::Picture::fromPixels(image),
                                                               QRectF(QPointF(0, 0), image.size()),
                                                               QDateTime::currentDateTime()});
        return QStringLiteral("ok");
    }
    if (question.startsWith(QLatin1String("text "))) {
        QWidget* widget = visibleWidgetNamed(question.mid(5));
        return widget ? shownText(widget) : QStringLiteral("none");
    }
    if (question == QLatin1String("canvas-geometry")) {
        auto* canvas =
            qobject_cast<lumadex::CanvasView*>(visibleWidgetNamed(QStringLiteral("editor.canvas")));
        if (!canvas) {
            return QStringLiteral("none");
        }
        QGraphicsObject* content = canvas->contentItem();
        const QRect inView =
            canvas->mapFromScene(content->mapToScene(content->boundingRect())).boundingRect();
        const QRect onScreen(canvas->viewport()->mapToGlobal(inView.topLeft()), inView.size());
        const QSizeF size = canvas->viewModel().canvasState().canvasSize;
        return QStringLiteral("%1 %2 %3 %4")
            .arg(rectText(onScreen))
            .arg(size.width())
            .arg(size.height())
            .arg(canvas->canvasUnitsPerPoint(), 0, 'g', 17);
    }
    QWidget* widget = visibleWidgetNamed(question);
    if (!widget) {
        return QStringLiteral("none");
    }
    return rectText(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

// Reads stdin once the application object exists; answers on stdout, one line per question.
// The descriptor is read directly, every whole line of a read answered: questions that queued
// up while the program was busy would otherwise wait in stdio's buffer, where the notifier does
// not see them, and every later answer would lag one question behind.
void installProbe() {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, pending] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            notifier->setEnabled(false); // the test closed its end
            return;
        }
        pending->append(chunk, got);
        for (qsizetype end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n')) {
            const QString question = QString::fromUtf8(pending->left(end)).trimmed();
            pending->remove(0, end + 1);
            const QByteArray reply = (question + ' ' + answer(question) + '\n').toUtf8();
            std::fwrite(reply.constData(), 1, reply.size(), stdout);
            std::fflush(stdout);
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char** argv) {
    return lumadex::runLumadex(argc, argv, QStringLiteral("1.0.0"));
}
