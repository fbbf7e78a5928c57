#pragma once

#include "ocr/OCRValues.h"

#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace lumadex {

class ConfidenceBadge;

// One recognised block in the results panel's list: "#n", a "Code" tag for code, the confidence
// badge, the text (selectable, plain) and, while hovered or selected, a copy button that shows
// "Copied!" for 1.5 s. A click on the row selects it.
class OCRResultRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int copiedMilliseconds = 1500;
    static constexpr double cornerRadius = 8;

    OCRResultRow(OCRResultWithConfidence result, int index, bool isSelected,
                 std::function<void()> onCopy, std::function<void()> onSelect,
                 QWidget* parent = nullptr);

    // The panel keeps a row while its result stays and moves it to the result's new place.
    void setState(int index, bool isSelected, std::function<void()> onCopy,
                  std::function<void()> onSelect);

    bool isSelected() const { return isSelected_; }
    bool isHovered() const { return isHovered_; }
    bool showCopied() const { return showCopied_; }
    QToolButton* copyButton() const { return copyButton_; }
    QLabel* textLabel() const { return textLabel_; }
    QLabel* positionLabel() const { return positionLabel_; }
    QLabel* codeTag() const { return codeTag_; }
    ConfidenceBadge* badge() const { return badge_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copy();
    void refresh();

    OCRResultWithConfidence result_;
    int index_;
    bool isSelected_;
    std::function<void()> onCopy_;
    std::function<void()> onSelect_;
    bool isHovered_ = false;
    bool showCopied_ = false;

    QLabel* positionLabel_;
    QLabel* codeTag_ = nullptr;
    ConfidenceBadge* badge_;
    QLabel* textLabel_;
    QWidget* copyRow_;
    QToolButton* copyButton_;
};

} // namespace lumadex
