#pragma once

namespace lumadex {

// The canvas's layers, bottom to top. Each has a place in the canvas content
// (CanvasView::layerItem) laid out at the displayed canvas size with its origin at the content's
// top-left corner; zoom, rotation and pan act on all of them at once. Items put in the places of
// the canvas-unit layers (drawing previews, rubber band, multi-selection box) are drawn in canvas
// units: those places are scaled by the display scale about their top-left corner.
enum class CanvasLayer {
    backdrop = 1,    // the backdrop picture (built by the canvas; no pointer input)
    screenshot,      // the framed screenshot with its watermark, or a placeholder
    lightOverlay,    // the light overlay placed over the screenshot (no pointer input)
    crop,            // the crop overlay, in crop mode
    annotations,     // the placed annotations
    ocr,             // the recognised-text highlights
    drawingPreviews, // the shape being drawn and the eraser circle (canvas units)
    selectionRect,   // the rubber-band rectangle (canvas units)
    multiSelection,  // the box around a multi-selection (canvas units)
    alignmentGuides, // the guides while moving
    toolCursor,      // the preview of the current tool at the pointer
};

inline constexpr int kCanvasLayerCount = 11;

} // namespace lumadex
