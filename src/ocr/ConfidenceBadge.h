#pragma once

#include <QWidget>

namespace lumadex {

// How sure the recogniser was of a line, as the badge's dot shows it.
enum class ConfidenceLevel { high, medium, low };

// Green from 0.9, yellow from 0.7, red below; compared in single precision, so exactly 0.9 is
// high and exactly 0.7 medium.
ConfidenceLevel confidenceLevel(float confidence);
// The confidence as a whole percentage, truncated toward zero: 0.956 gives "95%".
QString confidencePercentText(float confidence);
// The dot's colour for a level.
QColor confidenceColor(ConfidenceLevel level);

// A coloured dot and the percentage, with "Recognition confidence: " and the percentage as its
// tooltip.
class ConfidenceBadge : public QWidget {
    Q_OBJECT

public:
    static constexpr int dotSize = 6;
    static constexpr int spacing = 4;

    explicit ConfidenceBadge(float confidence, QWidget* parent = nullptr);

    float confidence() const { return confidence_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont captionFont() const;

    float confidence_;
};

} // namespace lumadex
