#pragma once

#include <QFrame>
#include <QScrollArea>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace lumadex {

// A titled card that groups rows of settings: the heading above, the rows inside a rounded
// card that fills the pane's width, content at the leading edge.
class SettingsSection : public QWidget {
    Q_OBJECT
public:
    SettingsSection(const QString& title, QWidget* parent = nullptr);
    // The card's rows go here (10 apart).
    QVBoxLayout* content() const { return content_; }

private:
    QVBoxLayout* content_;
};

// A row with a label, a description that wraps as far as it needs and an on/off switch at the
// trailing edge. The switch announces the label to accessibility clients.
class SettingsToggleRow : public QWidget {
    Q_OBJECT
public:
    SettingsToggleRow(const QString& label, const QString& description, QWidget* parent = nullptr);
    QCheckBox* toggle() const { return toggle_; }
    // Shows the value without reporting it as the user's change.
    void setOn(bool on);

signals:
    void toggled(bool on);

private:
    QCheckBox* toggle_;
};

// A pane's frame: a vertical scroll view holding a stack of sections.
class SettingsPage : public QScrollArea {
    Q_OBJECT
public:
    SettingsPage(int spacing, QMargins padding, QWidget* parent = nullptr);
    QVBoxLayout* stack() const { return stack_; }
    // A caption line in the secondary colour, shown as plain text.
    static QLabel* caption(const QString& text, QWidget* parent = nullptr);

private:
    QVBoxLayout* stack_;
};

// A thin line between rows.
QFrame* settingsDivider(QWidget* parent = nullptr);

} // namespace lumadex
