#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QVBoxLayout;

namespace lumadex {

class ResponsiveLayoutManager;

// One collapsible section of the right-hand panel: a header the whole width of the section
// (symbol, title, the one-line summary while collapsed, a chevron) that runs onToggle when
// clicked, and below it, only while expanded, the body that `content` builds. Measurements
// and fonts follow the layout manager's mode.
class ResponsiveCollapsiblePanelView : public QWidget {
    Q_OBJECT

public:
    using ContentFactory = std::function<QWidget*()>;

    ResponsiveCollapsiblePanelView(const QString& title, const QString& icon, bool isExpanded,
                                   ResponsiveLayoutManager& layoutManager,
                                   const QString& previewText, std::function<void()> onToggle,
                                   ContentFactory content, QWidget* parent = nullptr);

    bool isExpanded() const { return isExpanded_; }
    // Builds the body when opened and drops it when closed.
    void setExpanded(bool value);
    void setPreviewText(const QString& text);
    QWidget* header() const { return header_; }
    // The frame around the body while expanded, else none.
    QWidget* content() const { return content_; }

private:
    void applyMode();

    ResponsiveLayoutManager& layoutManager_;
    ContentFactory makeContent_;
    bool isExpanded_ = false;
    QWidget* header_;
    QLabel* title_;
    QLabel* summary_;
    QLabel* chevron_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
};

} // namespace lumadex
