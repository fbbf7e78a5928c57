#pragma once

#include <QPushButton>

class QLabel;

namespace lumadex {

// A flat header button that opens and closes a section: a symbol framed to 16 x 16, a title,
// and at the trailing end a chevron, up while open and down while closed. The whole header is
// the press target.
class DisclosureHeader : public QPushButton {
    Q_OBJECT

public:
    DisclosureHeader(const QString& symbol, const QString& title, QWidget* parent = nullptr);

    void setOpen(bool open);
    bool isOpen() const { return open_; }
    // The chevron's symbol name now.
    const QString& chevron() const { return chevron_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void drawSymbols();

    QString symbol_;
    QString chevron_;
    QLabel* symbolLabel_;
    QLabel* chevronLabel_;
    bool open_ = false;
};

} // namespace lumadex
