#include "settings/PrivacySettingsView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

QWidget* placeholderPatternEditor(QWidget* parent) {
    auto* note = new QLabel(QObject::tr("Custom sensitive-information patterns will be edited "
                                        "here."),
                            parent);
    note->setObjectName(QStringLiteral("settings.privacy.placeholder"));
    note->setTextFormat(Qt::PlainText);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    return note;
}

PrivacySettingsView::PrivacySettingsView(const PatternEditorFactory& makeEditor, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("settings.privacy"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeEditor ? makeEditor(this) : placeholderPatternEditor(this));
}

} // namespace lumadex
