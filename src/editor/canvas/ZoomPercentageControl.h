#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace lumadex {

class EditorViewModel;

// The canvas zoom as a whole percentage in the top toolbar. A click turns it into a text field;
// Return or losing focus writes the typed percentage into the canvas scale (no undo step),
// Escape leaves the scale alone. It follows every change of the scale, whoever makes it.
class ZoomPercentageControl : public QWidget {
    Q_OBJECT

public:
    explicit ZoomPercentageControl(EditorViewModel& viewModel, QWidget* parent = nullptr);

    bool isEditing() const { return isEditing_; }
    QString editText() const;
    QLineEdit* textField() const { return field_; }

    void startEditing();
    void commit();
    void cancel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void finishEditing();

    EditorViewModel& viewModel_;
    bool isEditing_ = false;
    QLabel* display_;
    QLineEdit* field_;
    QLabel* percentSign_;
};

} // namespace lumadex
