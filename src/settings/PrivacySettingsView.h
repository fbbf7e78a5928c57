#pragma once

#include <QWidget>
#include <functional>

namespace lumadex {

// Builds the custom sensitive-pattern editor, without its header and without a fixed size,
// over the stored patterns. The redaction subsystem provides it; until it does, the Privacy
// pane shows a plain placeholder (see placeholderPatternEditor).
using PatternEditorFactory = std::function<QWidget*(QWidget* parent)>;

// A plain note where the pattern editor will be.
QWidget* placeholderPatternEditor(QWidget* parent);

// The Privacy pane: the pattern editor filling the pane, built anew (and so reloaded from
// storage) every time the tab is shown.
class PrivacySettingsView : public QWidget {
    Q_OBJECT
public:
    explicit PrivacySettingsView(const PatternEditorFactory& makeEditor, QWidget* parent = nullptr);
};

} // namespace lumadex
