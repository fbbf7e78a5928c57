#pragma once

#include "ocr/OCRTranslationValues.h"
#include "ocr/OCRValues.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace lumadex {

// What a translated row asks of its panel.
struct OCRTranslatedRowActions {
    std::function<void()> onCopyOriginal;
    std::function<void()> onCopyTranslation;
    std::function<void()> onTranslate; // "Translate Anyway" and "Retry"
    std::function<void()> onSelect;
};

// One recognised block of the translation panel: "#n", a "Code" tag, the confidence badge, the
// original text, a translation area that follows the block's status, "Copy Original" and the
// status button ("Copy Translation", "Translate Anyway" or "Retry"). All texts are plain.
class OCRTranslatedResultRow : public QWidget {
    Q_OBJECT

public:
    static constexpr double cornerRadius = 9;

    explicit OCRTranslatedResultRow(OCRResultWithConfidence result, QWidget* parent = nullptr);

    // Shows the block at `index` with its translation state (none counts as idle).
    void setState(const std::optional<OCRTranslationState>& translation, int index, bool isSelected,
                  OCRTranslatedRowActions actions);

    const OCRResultWithConfidence& result() const { return result_; }
    bool isSelected() const { return isSelected_; }
    QLabel* positionLabel() const { return positionLabel_; }
    // The text that the translation area shows (the message of a failure, the translation...).
    QString translationAreaText() const;
    // The status button while it is shown; none otherwise.
    QPushButton* statusButton() const;
    QPushButton* copyOriginalButton() const { return copyOriginalButton_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTranslationArea(const std::optional<OCRTranslationState>& translation);
    QLabel* captionLabel(const QString& text, double scale, QWidget* parent);

    OCRResultWithConfidence result_;
    bool isSelected_ = false;
    OCRTranslatedRowActions actions_;
    std::optional<OCRTranslationStatus> shownStatus_;
    std::optional<QString> shownText_;

    QLabel* positionLabel_;
    QVBoxLayout* translationArea_;
    QWidget* translationContent_ = nullptr;
    QStringList areaTexts_;
    QPushButton* copyOriginalButton_;
    QPushButton* statusButton_;
};

} // namespace lumadex
