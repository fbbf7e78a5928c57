// The include graph of src/ against the layers: no include points up, X11 stays in platform,
// and no widget reaches model, render or a view model.
#include "LayerCheck.h"

#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

namespace lumadex::architecture {
namespace {

// The allowed edges. A file may include files of its own folder and of every folder of a lower
// rank; folders that share a rank never include each other. A file belongs to the longest
// folder that prefixes its path (capture/web is capture, app/update is app). A new folder needs
// a row here; moving a row down is how an interface moves to the lowest folder that uses it.
// clang-format off
const std::vector<Layer> layers = {
    // folder                     rank widgets x11
    {"platform",                    0, true,  true},  // operating-system services; nothing of ours
    {"model",                       1, false, false}, // values several folders share
    {"render",                      2, false, false}, // renderer, encoders, enhancement, import
    {"editor/annotation-editing",   3, true,  false}, // the annotation engine
    {"editor/colors",               3, true,  false}, // colour picking
    {"ocr",                         3, true,  false}, // text recognition; the editor holds its view model
    {"editor/annotation-toolbar",   4, true,  false}, // tool buttons, pickers, handles
    {"editor/frames-themes",        4, true,  false},
    {"editor/watermark",            4, true,  false},
    {"redaction",                   4, true,  false}, // finds sensitive text through ocr
    {"editor/annotation-views",     5, true,  false}, // placed annotations with their handles
    {"editor/backdrop",             5, true,  false}, // panels over their parts; hosts the toolbar's colour editor
    {"batch",                       5, true,  false}, // many images, each with style and watermark
    {"editor/core",                 7, true,  false}, // the editor's face: its view model and parts
    {"editor/canvas",               8, true,  false}, // hosts the annotation views over the edit
    {"history",                     8, true,  false}, // records the editor's edits; pins
    {"editor/window",               9, true,  false}, // the editor window around the canvas
    {"settings",                   10, true,  false}, // panes for hot keys, patterns, ...
    {"capture",                    11, true,  false}, // the capture road; starts the others
    {"recording",                  12, true,  false}, // the recorder, behind capture's protocol
    {"scrolling",                  12, true,  false}, // builds on capture's region window
    {"app",                        13, true,  false}, // start-up wiring, tray, coordinators
};
// clang-format on

LayerRules rules() {
    return {layers, widgetHeaderNames(LUMADEX_QT_INCLUDE_DIR)};
}

std::string lines(const std::vector<std::string>& violations) {
    return std::accumulate(
        violations.begin(), violations.end(), std::string(),
        [](std::string all, const std::string& one) { return std::move(all) + "\n  " + one; });
}

TEST(IncludeLayers, TheSourceTreeKeepsItsLayers) {
    const std::vector<std::string> violations = layeringViolations(LUMADEX_SOURCE_DIR, rules());
    EXPECT_TRUE(violations.empty())
        << violations.size() << " include(s) break the layers:" << lines(violations);
}

TEST(IncludeLayers, TheWidgetHeadersAreThoseOfTheWidgetsModuleOnly) {
    const std::set<std::string> widgets = rules().widgetHeaders;
    for (const char* name :
         {"QWidget", "QDialog", "QLabel", "QApplication", "qwidget.h", "QtWidgets"}) {
        EXPECT_TRUE(widgets.contains(name)) << name;
    }
    for (const char* name :
         {"QImage", "QPainter", "QObject", "QAction", "qaction.h", "QShortcut"}) {
        EXPECT_FALSE(widgets.contains(name)) << name;
    }
}

struct TreeCase {
    const char* name;
    std::map<std::string, std::string> files; // path below src/ -> text
    // One entry per expected violation: a piece of its line.
    std::vector<std::string> expected;
};

void PrintTo(const TreeCase& c, std::ostream* out) {
    *out << c.name;
}

// Small trees that each show one rule at work, with the table above.
const TreeCase treeCases[] = {
    {"downward and same-folder includes pass",
     {{"app/Main.cpp", "#include \"capture/Coordinator.h\"\n#include \"app/Main.h\"\n"},
      {"app/Main.h", "#include <QObject>\n"},
      {"capture/Coordinator.h", "#include \"editor/core/EditorViewModel.h\"\n"},
      {"editor/core/EditorViewModel.h", "#include \"model/ToastData.h\"\n#include <QObject>\n"},
      {"model/ToastData.h", "#include <QString>\n"}},
     {}},
    {"a lower folder including a higher one",
     {{"render/Painter.cpp", "#include <QPainter>\n\n#include \"editor/core/Sheet.h\"\n"},
      {"editor/core/Sheet.h", ""}},
     {"render/Painter.cpp:3 includes \"editor/core/Sheet.h\": render (rank 2) may not depend on "
      "editor/core (rank 7)"}},
    {"the editor's core may not reach the history it is wired to",
     {{"editor/core/EditorViewModel.cpp", "#include \"history/ScreenshotHistoryService.h\"\n"},
      {"history/ScreenshotHistoryService.h", ""}},
     {"editor/core (rank 7) may not depend on history (rank 8)"}},
    {"folders of one rank stay apart",
     {{"editor/frames-themes/Panel.cpp", "#include \"editor/watermark/Panel.h\"\n"},
      {"editor/watermark/Panel.h", ""}},
     {"editor/frames-themes (rank 4) may not depend on editor/watermark (rank 4)"}},
    {"the services the editor holds never reach back into it",
     {{"ocr/Scan.cpp", "#include \"editor/core/EditorViewModel.h\"\n"},
      {"batch/Queue.cpp", "#include \"editor/watermark/Watermark.h\"\n"},
      {"editor/core/EditorViewModel.h", ""},
      {"editor/watermark/Watermark.h", ""}},
     {"ocr (rank 3) may not depend on editor/core (rank 7)"}},
    {"a subfolder belongs to its folder's row",
     {{"capture/web/Page.cpp", "#include \"capture/Coordinator.h\"\n"},
      {"capture/Coordinator.h", ""},
      {"platform/Grab.cpp", "#include \"capture/web/Page.h\"\n"},
      {"capture/web/Page.h", ""}},
     {"platform (rank 0) may not depend on capture (rank 11)"}},
    {"a folder without a row",
     {{"gallery/Grid.h", ""}},
     {"gallery/Grid.h: its folder has no row in the layer table"}},
    {"X11 headers outside platform, directly or through a platform header",
     {{"capture/Grab.cpp", "#include <xcb/xcb.h>\n"},
      {"app/Hotkeys.cpp", "#include \"platform/Keys.h\"\n"},
      {"platform/Keys.h", "#include <X11/keysym.h>\n"},
      {"platform/Keys.cpp", "#include <xcb/xcb_keysyms.h>\n"}},
     {"app/Hotkeys.cpp reaches <X11/keysym.h> through platform/Keys.h: X11 headers stay in "
      "platform",
      "capture/Grab.cpp includes <xcb/xcb.h>: X11 headers stay in platform"}},
    {"a widget reaching a view model through a header",
     {{"editor/core/EditorViewModel.h", "#include \"editor/core/Toast.h\"\n"},
      {"editor/core/Toast.h", "#include \"model/ToastData.h\"\n#include <QWidget>\n"},
      {"model/ToastData.h", "#include <QString>\n"},
      {"editor/core/EditorView.cpp", "#include <QLabel>\n#include \"editor/core/Toast.h\"\n"}},
     {"editor/core/EditorViewModel.h reaches <QWidget> through editor/core/Toast.h: no widgets "
      "in a view model"}},
    {"widgets in model and render, by any spelling",
     {{"render/Sheet.h", "#include <QtWidgets/QDialog>\n"},
      {"model/Label.h", "#  include <qlabel.h>\n"},
      {"model/Picture.h", "#include <QImage>\n#include <qaction.h>\n"}},
     {"model/Label.h includes <qlabel.h>: no widgets in model",
      "render/Sheet.h includes <QtWidgets/QDialog>: no widgets in render"}},
};

class LayerRulesTest : public testing::TestWithParam<TreeCase> {};

TEST_P(LayerRulesTest, FindsExactlyTheBrokenEdges) {
    const TreeCase& c = GetParam();
    test::TempDir root;
    for (const auto& [path, text] : c.files) {
        std::ofstream(root.touch(QString::fromStdString(path)).toStdString()) << text;
    }
    const std::vector<std::string> violations =
        layeringViolations(root.path().toStdString(), rules());
    ASSERT_EQ(violations.size(), c.expected.size()) << lines(violations);
    for (std::size_t i = 0; i < violations.size(); ++i) {
        EXPECT_TRUE(violations[i].contains(c.expected[i])) << violations[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, LayerRulesTest, testing::ValuesIn(treeCases),
                         [](const testing::TestParamInfo<TreeCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(ch))) {
                                     name += ch;
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace lumadex::architecture
