#pragma once

#include "editor/backdrop/AutoColorMatchService.h"
#include "model/BackdropSubSettings.h"

#include <QByteArray>
#include <QSizeF>
#include <functional>

namespace lumadex {

struct EditorEdit;

// The commands that change the picture behind the screenshot: one-step beautify from the
// screenshot's own colours and size, the backdrop pattern and the backdrop picture. Each ends
// with one undo snapshot.
class EditorImageCommands {
public:
    EditorImageCommands(EditorEdit& edit, std::function<void()> saveState)
        : edit_(edit), saveState_(std::move(saveState)) {}

    // A solid backdrop in the softened dominant colour, padding and corner radius from the
    // shorter side, a medium shadow from the top left, no frame and no theme. Nothing without a
    // screenshot.
    void autoBeautify();
    // The pattern with its intensity and thickness clamped to 0...1 (not a number: 0).
    void updatePattern(const PatternSettings& pattern);
    // The picture's bytes become the image backdrop's data; the backdrop shows the picture.
    void setBackdropImage(const QByteArray& data);
    // The picture settings with blur clamped to 0...10 and opacity to 0...100 (not a number: 0);
    // settings that carry a picture switch the backdrop to it.
    void updateImageBackdropSettings(const ImageBackdropSettings& settings);

    // The padding and corner radius auto beautify gives a screenshot of this size in points.
    static double beautifyPadding(QSizeF screenshotSize);
    static double beautifyCornerRadius(QSizeF screenshotSize);

private:
    EditorEdit& edit_;
    std::function<void()> saveState_;
    AutoColorMatchService colorMatch_;
};

} // namespace lumadex
