#include "editor/annotation-views/InlineNumberEditor.h"

#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGraphicsProxyWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace lumadex {
namespace {

constexpr double discGrowth = 20;
constexpr double discOpacity = 0.3;
constexpr double fieldGrowth = 10;
constexpr double controlsDrop = 40;
constexpr int controlsSpacing = 4;
constexpr int buttonSpacing = 8;

QString numberEditorText(const char* text) {
    return QCoreApplication::translate("InlineNumberEditor", text);
}

QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

} // namespace

InlineNumberField::InlineNumberField(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setPlaceholderText({});
    setObjectName(QStringLiteral("annotation.number.editor"));
    setAccessibleName(QCoreApplication::translate("InlineNumberEditor", "Number value"));
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
}

void InlineNumberField::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        if (const auto cancel = onCancel) {
            cancel();
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (const auto commit = onCommit) {
            commit();
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
}

InlineNumberEditor::InlineNumberEditor(InlineNumberEditorFields fields, QGraphicsItem* parent)
    : QGraphicsItem(parent), fields_(std::move(fields)), field_(new InlineNumberField),
      fieldProxy_(new QGraphicsProxyWidget(this)), controlsPanel_(new QWidget),
      errorLabel_(new QLabel), cancelButton_(new QPushButton(numberEditorText("Cancel"))),
      doneButton_(new QPushButton(numberEditorText("Done"))),
      controlsProxy_(new QGraphicsProxyWidget(this)) {
    setAcceptedMouseButtons(Qt::NoButton);
    fieldProxy_->setWidget(field_);
    QObject::connect(field_, &QLineEdit::textEdited, field_, [this](const QString& text) {
        if (const auto change = fields_.onInputChange) {
            change(text);
        }
    });

    const QFont small = [] {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSizeF(11);
        return font;
    }();
    const QPalette palette = controlsPanel_->palette();
    errorLabel_->setFont(small);
    errorLabel_->setTextFormat(Qt::PlainText);
    errorLabel_->setStyleSheet(
        QStringLiteral("QLabel { color: red; background: rgba(255, 255, 255, 229); "
                       "border-radius: 4px; padding: 2px 8px; }"));
    for (QPushButton* button : {cancelButton_, doneButton_}) {
        button->setFont(small);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    cancelButton_->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: none; "
                       "border-radius: 4px; padding: 4px 8px; }")
            .arg(rgba(palette.color(QPalette::PlaceholderText)),
                 rgba(palette.color(QPalette::Base))));
    doneButton_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border: none; "
                       "border-radius: 4px; padding: 4px 8px; }")
            .arg(rgba(accentColor())));
    QObject::connect(cancelButton_, &QPushButton::clicked, cancelButton_, [this] {
        if (const auto cancel = fields_.onCancelEdit) {
            cancel();
        }
    });
    QObject::connect(doneButton_, &QPushButton::clicked, doneButton_, [this] {
        if (const auto commit = fields_.onCommitEdit) {
            commit();
        }
    });
    auto* column = new QVBoxLayout(controlsPanel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(controlsSpacing);
    column->addWidget(errorLabel_, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setSpacing(buttonSpacing);
    row->addWidget(cancelButton_);
    row->addWidget(doneButton_);
    column->addLayout(row);
    controlsProxy_->setWidget(controlsPanel_);

    rebuild(fields_);
    requestFocus();
}

void InlineNumberEditor::requestFocus() {
    QPointer<InlineNumberField> field = field_;
    QMetaObject::invokeMethod(
        field_,
        [this, field] {
            if (field != nullptr && fieldProxy_->isVisible()) {
                fieldProxy_->setFocus(Qt::OtherFocusReason);
                field->setFocus(Qt::OtherFocusReason);
            }
        },
        Qt::QueuedConnection);
}

InlineNumberEditor::~InlineNumberEditor() = default;

void InlineNumberEditor::rebuild(InlineNumberEditorFields fields) {
    prepareGeometryChange();
    fields_ = std::move(fields);
    field_->onCommit = fields_.onCommitEdit;
    field_->onCancel = fields_.onCancelEdit;
    if (field_->text() != fields_.editingValue) {
        field_->setText(fields_.editingValue);
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setWeight(QFont::Bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fields_.fontSize))));
    field_->setFont(font);
    QPalette palette = field_->palette();
    palette.setColor(QPalette::Text, fields_.color);
    field_->setPalette(palette);
    errorLabel_->setVisible(fields_.errorMessage.has_value());
    errorLabel_->setText(fields_.errorMessage.value_or(QString()));
    layOut();
    update();
}

void InlineNumberEditor::layOut() {
    const QPointF c = fields_.center;
    const double fieldWidth = fields_.size + fieldGrowth;
    const double fieldHeight = std::max<double>(field_->sizeHint().height(), fields_.size);
    fieldProxy_->resize(fieldWidth, fieldHeight);
    fieldProxy_->setPos(c.x() - fieldWidth / 2, c.y() - fieldHeight / 2);
    const QSizeF controls = controlsPanel_->sizeHint();
    controlsProxy_->resize(controls);
    const QPointF controlsCenter(c.x(), c.y() + fields_.size / 2 + controlsDrop);
    controlsProxy_->setPos(controlsCenter - QPointF(controls.width() / 2, controls.height() / 2));
}

QRectF InlineNumberEditor::boundingRect() const {
    const double d = fields_.size + discGrowth;
    return {fields_.center.x() - d / 2, fields_.center.y() - d / 2, d, d};
}

void InlineNumberEditor::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(faded(fields_.color, discOpacity));
    painter->drawEllipse(boundingRect());
}

} // namespace lumadex
