#include "app/ApplicationMenu.h"

#include "platform/NotificationCenter.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>

namespace lumadex {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ApplicationMenu", text);
}

QAction* addItem(QMenu* menu, const QString& title, const char* name, QKeyCombination key,
                 std::function<void()> command) {
    QAction* action = menu->addAction(title);
    action->setObjectName(QStringLiteral("appMenu.%1").arg(QLatin1String(name)));
    action->setShortcut(QKeySequence(key));
    QObject::connect(action, &QAction::triggered, action,
                     [command = std::move(command)] { command(); });
    return action;
}

} // namespace

bool sendEditCommand(const char* command) {
    const QByteArray signature = QByteArray(command) + "()";
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        const QMetaObject* meta = widget->metaObject();
        const int index = meta->indexOfMethod(signature.constData());
        if (index < 0) {
            continue;
        }
        const QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Public) {
            continue;
        }
        return method.invoke(widget, Qt::DirectConnection);
    }
    return false;
}

void sendEditCommandElsePost(const char* command, const QString& notification) {
    if (!sendEditCommand(command)) {
        NotificationCenter::defaultCenter().post(notification);
    }
}

QMenuBar* createApplicationMenuBar(const ApplicationMenuCommands& commands, QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("appMenu"));

    QMenu* file = bar->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("appMenu.file"));
    // The capture items queue their command and return at once, as the tray menu and the hot
    // keys do.
    const auto queued = [](std::function<void()> command) {
        return [command = std::move(command)] {
            if (command) {
                QMetaObject::invokeMethod(QCoreApplication::instance(), command,
                                          Qt::QueuedConnection);
            }
        };
    };
    addItem(file, tr("Capture Region"), "captureRegion",
            Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_4, queued(commands.captureRegion));
    addItem(file, tr("Capture Window"), "captureWindow",
            Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_5, queued(commands.captureWindow));

    QMenu* edit = bar->addMenu(tr("Edit"));
    edit->setObjectName(QStringLiteral("appMenu.edit"));
    addItem(edit, tr("Undo"), "undo", Qt::ControlModifier | Qt::Key_Z, [] {
        sendEditCommandElsePost("undo", QString::fromLatin1(NotificationCenter::undoNotification));
    });
    addItem(edit, tr("Redo"), "redo", Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_Z, [] {
        sendEditCommandElsePost("redo", QString::fromLatin1(NotificationCenter::redoNotification));
    });
    edit->addSeparator();
    addItem(edit, tr("Cut"), "cut", Qt::ControlModifier | Qt::Key_X,
            [] { sendEditCommand("cut"); });
    addItem(edit, tr("Copy"), "copy", Qt::ControlModifier | Qt::Key_C, [] {
        sendEditCommandElsePost("copy", QString::fromLatin1(NotificationCenter::copyNotification));
    });
    addItem(edit, tr("Paste"), "paste", Qt::ControlModifier | Qt::Key_V,
            [] { sendEditCommand("paste"); });
    addItem(edit, tr("Select All"), "selectAll", Qt::ControlModifier | Qt::Key_A,
            [] { sendEditCommand("selectAll"); });
    return bar;
}

} // namespace lumadex
