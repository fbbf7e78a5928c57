#pragma once

#include <QString>
#include <functional>

class QMenuBar;
class QWidget;

namespace lumadex {

// What the application menu's capture items do.
struct ApplicationMenuCommands {
    std::function<void()> captureRegion;
    std::function<void()> captureWindow;
};

// The menu bar of the program's windows: File with "Capture Region" (Shift+Ctrl+4) and
// "Capture Window" (Shift+Ctrl+5); Edit with Undo, Redo, Cut, Copy, Paste and Select All.
QMenuBar* createApplicationMenuBar(const ApplicationMenuCommands& commands,
                                   QWidget* parent = nullptr);

// Offers an edit command ("undo", "redo", "cut", "copy", "paste", "selectAll") to the focused
// widget and then to its parents, nearest first; the first that has the slot performs it.
// True when one did.
bool sendEditCommand(const char* command);

// Sends the command; when no widget takes it, posts the notification on the default
// notification center.
void sendEditCommandElsePost(const char* command, const QString& notification);

} // namespace lumadex
