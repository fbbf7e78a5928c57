// lumadex for the translation end-to-end test: the real program, which also answers one
// question per line on stdin. "open-document" opens the editor on a short English document (as
// if it had been captured); "text <name>" answers with what the visible widget of that object
// name shows; any other dotted name answers with that visible widget's rectangle on screen.
// Every click and key of the test is real X11 input. Never installed.
#include "app/EditorWindowCoordinator.h"
#include "app/LumadexMain.h"
#include "ocr/OCRTextColumn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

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

QWidget* visibleWidgetNamed(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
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

QString answer(const QString& question) {
    if (question == QLatin1String("open-document")) {
        const QImage image = englishDocument();
        lumadex::EditorWindowCoordinator::shared().openEditor({lumadex::Picture::fromPixels(image),
                                                               QRectF(QPointF(0, 0), image.size()),
                                                               QDateTime::currentDateTime()});
        return QStringLiteral("ok");
    }
    const bool asksText = question.startsWith(QLatin1String("text "));
    QWidget* widget = visibleWidgetNamed(asksText ? question.mid(5) : question);
    if (!widget) {
        return QStringLiteral("none");
    }
    if (asksText) {
        return shownText(widget);
    }
    const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return QStringLiteral("%1 %2 %3 %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Reads stdin once the application object exists; answers on stdout, one line per question.
void installProbe() {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        char line[512];
        if (!std::fgets(line, sizeof line, stdin)) {
            notifier->setEnabled(false); // the test closed its end
            return;
        }
        const QString question = QString::fromUtf8(line).trimmed();
        const QByteArray reply = (question + ' ' + answer(question) + '\n').toUtf8();
        std::fwrite(reply.constData(), 1, reply.size(), stdout);
        std::fflush(stdout);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char** argv) {
    return lumadex::runLumadex(argc, argv, QStringLiteral("1.0.0"));
}
