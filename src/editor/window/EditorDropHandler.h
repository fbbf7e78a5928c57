#pragma once

#include <QObject>

class QWidget;

namespace lumadex {

class EditorViewModel;

// Makes a whole editor window a destination for dropped image files: file URLs are taken when
// dragged in, and the accepted ones of a drop (EditorDropRules) go to the editor's batch queue in
// one call. Every drop of URLs is reported as accepted, whatever the files turn out to be.
// Installed as an event filter on the window, of which it is a child.
class EditorDropHandler : public QObject {
    Q_OBJECT

public:
    EditorDropHandler(EditorViewModel& viewModel, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorViewModel& viewModel_;
};

// Loads the batch queue's selected item into the editor each time the selection is assigned,
// for as long as `context` lives.
void loadSelectedBatchItems(EditorViewModel& viewModel, QObject& context);

} // namespace lumadex
