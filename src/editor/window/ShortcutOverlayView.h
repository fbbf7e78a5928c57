#pragma once

#include "model/ShortcutInfo.h"

#include <QWidget>
#include <functional>
#include <vector>

class QGridLayout;
class QPropertyAnimation;
class QScrollArea;

namespace lumadex {

class ShortcutHintManagerProtocol;

// One line of the cheat sheet: the key cap, as Linux names the keys, and what it does.
class ShortcutRow : public QWidget {
    Q_OBJECT

public:
    explicit ShortcutRow(const ShortcutInfo& shortcut, QWidget* parent = nullptr);
};

// One section of the cheat sheet: its title and its rows in order.
class ShortcutCategorySection : public QWidget {
    Q_OBJECT

public:
    ShortcutCategorySection(ShortcutInfo::ShortcutCategory category,
                            const std::vector<ShortcutInfo>& shortcuts, QWidget* parent = nullptr);
};

// The keyboard-shortcut cheat sheet laid over the whole editor: a dimmed backdrop and a card of
// at most 600 × 500 with a header, the four sections in two columns and a footer. Its rows are
// read afresh each time it is shown. A click on the backdrop or the close button closes it with
// a 0.2 s fade; keys are the editor's business.
class ShortcutOverlayView : public QWidget {
    Q_OBJECT

public:
    static constexpr int maximumCardWidth = 600;
    static constexpr int maximumCardHeight = 500;
    static constexpr int fadeMilliseconds = 200;

    // `close` clears the editor's flag; the sheet fades out on its own.
    ShortcutOverlayView(const ShortcutHintManagerProtocol& hintManager, std::function<void()> close,
                        QWidget* parent = nullptr);

    // Rebuilds the sections and shows the sheet at the top of its list.
    void present();
    // Hides at once, unless the sheet's own close is fading it out.
    void dismiss();
    void closeAnimated();

    QWidget* card() const { return card_; }
    QPropertyAnimation* fadeOut() const { return fadeOut_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildSections();

    const ShortcutHintManagerProtocol& hintManager_;
    std::function<void()> close_;
    QWidget* card_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QPropertyAnimation* fadeOut_ = nullptr;
};

} // namespace lumadex
