#pragma once

#include <QGraphicsItem>
#include <QLineEdit>
#include <functional>
#include <optional>

class QGraphicsProxyWidget;
class QLabel;
class QPushButton;

namespace lumadex {

// What the marker view passes its number editor at every build. The editor keeps no copy of
// the entry: the field always shows `editingValue`.
struct InlineNumberEditorFields {
    QPointF center;
    double size = 0;     // the marker's diameter
    double fontSize = 0; // the committed number's digit size
    QColor color;
    QString editingValue;
    std::optional<QString> errorMessage;
    std::function<void(const QString&)> onInputChange; // every change the user makes
    std::function<void()> onCommitEdit;                // Return or "Done"
    std::function<void()> onCancelEdit;                // Escape or "Cancel"
};

// The marker's number field: Return commits and Escape cancels; nothing is filtered, and
// losing the focus does neither.
class InlineNumberField final : public QLineEdit {
public:
    explicit InlineNumberField(QWidget* parent = nullptr);

    std::function<void()> onCommit;
    std::function<void()> onCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The editor a numbered marker shows in place of its badge while its number is typed: a disc
// 20 wider at 30 % of the marker's colour holding a borderless field, and below it the refusal
// of the last commit (red on white) above "Cancel" and "Done". The field takes the keyboard
// focus when the editor is first shown.
class InlineNumberEditor final : public QGraphicsItem {
public:
    explicit InlineNumberEditor(InlineNumberEditorFields fields, QGraphicsItem* parent = nullptr);
    ~InlineNumberEditor() override;

    void rebuild(InlineNumberEditorFields fields);
    // Queues the field's focus request (the editor coming on screen).
    void requestFocus();

    InlineNumberField* field() const { return field_; }
    QLabel* errorLabel() const { return errorLabel_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* doneButton() const { return doneButton_; }
    QGraphicsProxyWidget* controls() const { return controlsProxy_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void layOut();

    InlineNumberEditorFields fields_;
    InlineNumberField* field_;
    QGraphicsProxyWidget* fieldProxy_;
    QWidget* controlsPanel_;
    QLabel* errorLabel_;
    QPushButton* cancelButton_;
    QPushButton* doneButton_;
    QGraphicsProxyWidget* controlsProxy_;
};

} // namespace lumadex
