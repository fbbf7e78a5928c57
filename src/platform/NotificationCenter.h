#pragma once

#include <QObject>
#include <QString>

namespace lumadex {

// The process-wide channel for named notifications between parts that do not know each other
// (the application menu posts, the editor listens). A notification is a name only: no sender,
// no payload. Posted and delivered on the GUI thread; observers connect to `posted` and compare
// the name.
class NotificationCenter : public QObject {
    Q_OBJECT

public:
    // Names posted by the application menu when no focused widget takes the command.
    static constexpr const char* undoNotification = "lumadexUndo";
    static constexpr const char* redoNotification = "lumadexRedo";
    static constexpr const char* copyNotification = "lumadexCopy";

    using QObject::QObject;

    // The instance every part of the program shares, created on first use.
    static NotificationCenter& defaultCenter();

    // Delivers the name to every observer before returning.
    void post(const QString& name) { emit posted(name); }

signals:
    void posted(const QString& name);
};

} // namespace lumadex
