#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumadex {

class DisclosureHeader;

// The width and height fields of a custom size, "×" between them, and "Set", enabled only
// while both texts are valid sizes; below them "Ratio: " and the ratio in words while valid.
// The texts belong to the picker: every edit goes straight to it.
class CustomSizeInputFields : public QWidget {
    Q_OBJECT

public:
    CustomSizeInputFields(QString& width, QString& height, std::function<void()> onApply,
                          QWidget* parent = nullptr);

    // Shows the picker's texts again and follows them with the button and the ratio line.
    void refresh();
    bool isValid() const;
    QLineEdit* widthField() const { return widthField_; }
    QLineEdit* heightField() const { return heightField_; }
    QPushButton* setButton() const { return setButton_; }
    QLabel* ratioLine() const { return ratioLine_; }

private:
    QString& width_;
    QString& height_;
    QLineEdit* widthField_;
    QLineEdit* heightField_;
    QPushButton* setButton_;
    QLabel* ratioLine_;
};

// "Custom Size": a header that opens and closes the fields. The open state and the texts are
// the picker's, so closing keeps the texts for the next opening.
class CustomSizeInputSection : public QWidget {
    Q_OBJECT

public:
    CustomSizeInputSection(QString& width, QString& height, bool& showCustomInput,
                           std::function<void()> onApply, QWidget* parent = nullptr);

    DisclosureHeader* header() const { return header_; }
    CustomSizeInputFields* fields() const { return fields_; }

private:
    void refresh();

    bool& showCustomInput_;
    DisclosureHeader* header_;
    CustomSizeInputFields* fields_;
};

} // namespace lumadex
