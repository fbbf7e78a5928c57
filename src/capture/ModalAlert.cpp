#include "capture/ModalAlert.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace lumadex {

namespace {

// Wide enough for a sentence-long message on one line.
constexpr int minimumTextWidth = 420;
// Room beside the title in the window manager's title bar for its buttons.
constexpr int titleBarButtons = 160;

} // namespace

void fitAlertWidth(QMessageBox& alert) {
    auto* grid = qobject_cast<QGridLayout*>(alert.layout());
    if (grid == nullptr) {
        return;
    }
    const QFontMetrics metrics(alert.font());
    const int width = std::max(minimumTextWidth,
                               metrics.horizontalAdvance(alert.windowTitle()) + titleBarButtons);
    // A spacer across the whole grid: the box's own sizing keeps at least this width.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

std::unique_ptr<QMessageBox> makeModalAlert(QMessageBox::Icon style, const QString& title,
                                            const QString& informativeText) {
    auto alert = std::make_unique<QMessageBox>();
    alert->setIcon(style);
    alert->setWindowTitle(title); // the title bar names the alert too, not only its text
    alert->setText(title);
    alert->setInformativeText(informativeText);
    alert->setTextFormat(Qt::PlainText);
    alert->setStandardButtons(QMessageBox::NoButton);
    alert->addButton(QCoreApplication::translate("ModalAlert", "OK"), QMessageBox::AcceptRole);
    fitAlertWidth(*alert);
    return alert;
}

void showModalAlert(QMessageBox::Icon style, const QString& title, const QString& informativeText) {
    makeModalAlert(style, title, informativeText)->exec();
}

} // namespace lumadex
