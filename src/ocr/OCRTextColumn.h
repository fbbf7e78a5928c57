#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace lumadex {

// A titled column of selectable plain text that scrolls, with a spinner beside the title while
// its text is still coming.
class OCRTextColumn : public QWidget {
    Q_OBJECT

public:
    OCRTextColumn(const QString& title, const QString& accessibilityIdentifier,
                  QWidget* parent = nullptr);

    void setText(const QString& text);
    void setLoading(bool loading);

    QString text() const;
    bool isLoading() const;

private:
    QLabel* body_;
    QProgressBar* spinner_;
};

} // namespace lumadex
