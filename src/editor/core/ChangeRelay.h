#pragma once

#include <QObject>

namespace lumadex {

// Announces, as one `changed` signal, a change of any published property of another object:
// how the editor passes its child view models' changes on without naming each signal.
class ChangeRelay : public QObject {
    Q_OBJECT
public:
    // Listens to the change signal of every property of `source` that has one.
    explicit ChangeRelay(QObject* source, QObject* parent = nullptr);

signals:
    void changed();

private slots:
    void relay();
};

} // namespace lumadex
