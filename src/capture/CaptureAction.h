#pragma once

namespace lumadex {

// What the user wants done with a capture.
enum class CaptureAction {
    edit, // open it in the editor
    copy, // put the image on the clipboard
    save, // write it to the default save folder at once
    pin,  // show it in a floating pinned window
    ocr,  // open it in the editor and recognise its text
};

} // namespace lumadex
