#pragma once

#include "model/CanvasState.h"

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <vector>

namespace lumadex {

class DisclosureHeader;

// One entry of a platform: its name, its compact ratio text and, while selected, a checkmark
// on an accent tint.
class SocialMediaRatioRow : public QAbstractButton {
    Q_OBJECT

public:
    SocialMediaRatioRow(AspectRatio ratio, QString platform, QWidget* parent = nullptr);

    const AspectRatio& ratio() const { return ratio_; }
    const QString& platform() const { return platform_; }
    // The ratio's compact text; empty for an entry without a ratio.
    QString ratioText() const;
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AspectRatio ratio_;
    QString platform_;
    bool selected_ = false;
};

// A platform's disclosure row: its symbol and name, and while expanded (not at first) one row
// per entry.
class SocialMediaPlatformRow : public QWidget {
    Q_OBJECT

public:
    SocialMediaPlatformRow(const QString& platform, const std::vector<AspectRatio>& ratios,
                           std::function<void(const AspectRatio&)> onRatioSelected,
                           QWidget* parent = nullptr);

    void setSelectedRatio(const AspectRatio& selected);
    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }
    DisclosureHeader* disclosure() const { return disclosure_; }
    const std::vector<SocialMediaRatioRow*>& rows() const { return rows_; }

private:
    DisclosureHeader* disclosure_;
    QWidget* content_;
    std::vector<SocialMediaRatioRow*> rows_;
    bool expanded_ = false;
};

// "Social Media": one platform row per platform, sorted by name. Selection compares names
// only, so every entry named like the current choice is marked ("Post" of two platforms).
class SocialMediaPresetsSection : public QWidget {
    Q_OBJECT

public:
    explicit SocialMediaPresetsSection(std::function<void(const AspectRatio&)> onRatioSelected,
                                       QWidget* parent = nullptr);

    void setSelectedRatio(const AspectRatio& selected);
    const std::vector<SocialMediaPlatformRow*>& platformRows() const { return platformRows_; }

private:
    std::vector<SocialMediaPlatformRow*> platformRows_;
};

} // namespace lumadex
