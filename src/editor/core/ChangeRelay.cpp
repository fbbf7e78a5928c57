#include "editor/core/ChangeRelay.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace lumadex {

ChangeRelay::ChangeRelay(QObject* source, QObject* parent) : QObject(parent) {
    const QMetaObject* type = source->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("relay()"));
    for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (property.hasNotifySignal()) {
            connect(source, property.notifySignal(), this, slot);
        }
    }
}

void ChangeRelay::relay() {
    emit changed();
}

} // namespace lumadex
