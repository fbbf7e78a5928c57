#pragma once

#include <QWidget>

class QLabel;
class QListView;
class QStackedWidget;

namespace lumadex {

class HistoryListModel;
class HistoryViewModel;
struct ScreenshotHistoryRecord;

// The history window's content: a header with the record count and the trash button, then
// either the empty state or a virtualised grid of cells (one list view, not one widget per
// record). Single click selects, double click reopens, right click offers the actions.
class HistoryWindowView : public QWidget {
    Q_OBJECT

public:
    explicit HistoryWindowView(HistoryViewModel& viewModel, QWidget* parent = nullptr);

    QListView* grid() const { return grid_; }

private:
    void refresh();
    void showContextMenu(const QPoint& position);
    void copyToClipboard(const ScreenshotHistoryRecord& record);
    void confirmClear();
    void showError();

    HistoryViewModel& viewModel_;
    HistoryListModel* listModel_;
    QLabel* countLabel_;
    QStackedWidget* pages_;
    QListView* grid_;
};

} // namespace lumadex
