// A window showing a few labelled rows, two of them sensitive (an e-mail address and a card
// number) and one ordinary, for the auto-redaction runs of the real program. Arguments: x y
// file. Shows itself at (x, y) without a window manager's frame, then writes one line per text
// to `file`: "label|value|plain x y width height text", the text's ink rectangle on screen.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace {

struct Row {
    const char* label;
    const char* value;
    const char* kind; // how the value is listed: "value" (sensitive) or "plain"
};

const Row rows[] = {
    {"Contact", "alice.martin@example.org", "value"},
    {"Notes", "quarterly planning review", "plain"},
    {"Card", "4111 1111 1111 1111", "value"},
};

constexpr int labelX = 40;
constexpr int valueX = 360;
constexpr int firstBaseline = 80;
constexpr int rowStep = 120;

QFont pageFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    return font;
}

class PageWindow : public QWidget {
public:
    PageWindow() {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setFixedSize(900, 360);
    }

    // Every text's ink rectangle in window coordinates, with its kind.
    QString layout() const {
        const QFontMetrics metrics(pageFont());
        QString lines;
        const auto add = [&](const char* kind, int x, int baseline, const char* text) {
            const QRect ink = metrics.tightBoundingRect(QString::fromLatin1(text))
                                  .translated(x, baseline)
                                  .translated(pos());
            lines += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                         .arg(QLatin1String(kind))
                         .arg(ink.x())
                         .arg(ink.y())
                         .arg(ink.width())
                         .arg(ink.height())
                         .arg(QLatin1String(text));
        };
        int baseline = firstBaseline;
        for (const Row& row : rows) {
            add("label", labelX, baseline, row.label);
            add(row.kind, valueX, baseline, row.value);
            baseline += rowStep;
        }
        return lines;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setFont(pageFont());
        painter.setPen(Qt::black);
        int baseline = firstBaseline;
        for (const Row& row : rows) {
            painter.drawText(labelX, baseline, QString::fromLatin1(row.label));
            painter.drawText(valueX, baseline, QString::fromLatin1(row.value));
            baseline += rowStep;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        return 2;
    }
    PageWindow window;
    window.move(args[1].toInt(), args[2].toInt());
    window.show();
    // Written once the window is mapped and painted, so that a test reading the file finds the
    // texts on the screen.
    QTimer::singleShot(500, &window, [&] {
        QSaveFile file(args[3]);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(window.layout().toUtf8());
            file.commit();
        }
    });
    return app.exec();
}
