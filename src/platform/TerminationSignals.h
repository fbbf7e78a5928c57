#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumadex {

// Brings SIGTERM (a session manager's logout), SIGINT and SIGHUP into the event loop: the
// handler only writes the signal's number to a pipe, and `received` is emitted on the thread
// that made this object, where the program can end the way its own Quit does. One instance per
// process; while it lives the three signals no longer end the program at once.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Whether the pipe and the handlers are in place.
    bool isInstalled() const { return notifier_ != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace lumadex
