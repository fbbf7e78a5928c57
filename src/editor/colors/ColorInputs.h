#pragma once

#include "model/CodableColor.h"

#include <QWidget>
#include <array>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace lumadex {

// The colour entry fields. Each edits a colour its host holds: the host shows outside changes
// with setColor, and the field reports each colour it writes (always opaque) by `colorEdited`.
// While the user is editing, outside changes leave the typed text alone.

// "#" and a 60-point field of six upper-case hex digits. Return commits a colour text, or puts
// the colour's digits back; Escape puts them back. Typing shows the live verdict.
class HexColorInput : public QWidget {
    Q_OBJECT
public:
    explicit HexColorInput(const CodableColor& color, QWidget* parent = nullptr);

    const CodableColor& color() const { return color_; }
    void setColor(const CodableColor& color);
    QLineEdit* field() const { return field_; }
    QLabel* message() const { return message_; }

signals:
    void colorEdited(const lumadex::CodableColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitHex();
    void cancelEdit();
    void showVerdict(bool isValid, const QString& message);

    CodableColor color_;
    QLineEdit* field_;
    QLabel* message_;
    bool isEditing_ = false;
};

// R, G and B fields of 0-255. The colour is rebuilt only from what the user types (a valid
// value in every field) and on Return, which clamps the field; filling the fields from the
// colour never writes it back, so showing the fields never makes a translucent colour opaque.
class RGBColorInput : public QWidget {
    Q_OBJECT
public:
    explicit RGBColorInput(const CodableColor& color, QWidget* parent = nullptr);

    const CodableColor& color() const { return color_; }
    void setColor(const CodableColor& color);
    QLineEdit* field(int channel) const { return fields_[std::size_t(channel)]; }

signals:
    void colorEdited(const lumadex::CodableColor& color);

private:
    void fillFromColor();
    void userEdited(int channel, const QString& text);
    void commitValue(int channel);
    void rebuildColor();
    void showValidity(int channel, bool isValid);

    CodableColor color_;
    std::array<QLineEdit*, 3> fields_{};
    bool isEditing_ = false;
};

// "Hex" and "RGB" mode buttons over the input of the chosen mode, starting in Hex. Switching
// builds the other input afresh from the colour, so an unsubmitted edit is dropped.
class CombinedColorInput : public QWidget {
    Q_OBJECT
public:
    enum class InputMode { hex, rgb };

    explicit CombinedColorInput(const CodableColor& color, QWidget* parent = nullptr);

    const CodableColor& color() const { return color_; }
    void setColor(const CodableColor& color);
    InputMode inputMode() const { return mode_; }
    void setInputMode(InputMode mode);
    QPushButton* modeButton(InputMode mode) const { return modeButtons_[std::size_t(mode)]; }
    QWidget* input() const { return input_; }

signals:
    void colorEdited(const lumadex::CodableColor& color);

private:
    void showInput();

    CodableColor color_;
    InputMode mode_ = InputMode::hex;
    std::array<QPushButton*, 2> modeButtons_{};
    QVBoxLayout* layout_;
    QWidget* input_ = nullptr;
};

} // namespace lumadex
