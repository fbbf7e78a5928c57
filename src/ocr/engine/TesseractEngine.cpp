// The text-recognition module: one Tesseract instance over screen images prepared so that all
// text reads dark on light. Built as liblumadex-ocr-engine.so and loaded on first use.
#include "ocr/engine/OCREngine.h"
#include "ocr/engine/ScreenImagePreparation.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <memory>
#include <omp.h>

namespace lumadex {

namespace {

// Lines below this confidence (of 100) are read again from a larger crop; so is small print
// (lines below this height, in pixels) with a word below the second confidence or with unread
// ink at its end.
constexpr float doubtfulConfidence = 60;
constexpr int smallLineHeight = 16;
constexpr float doubtfulSmallWordConfidence = 90;
constexpr int cropMargin = 3;
// A grey level below this is ink once all text reads dark on light.
constexpr int inkLevel = 128;
// Screen images carry no resolution; without one Tesseract guesses and says so on stderr.
constexpr int screenResolution = 96;

bool isCancelled(void* flag, int /*words*/) {
    return static_cast<const std::atomic_bool*>(flag)->load();
}

QString takeText(char* text) {
    const QString result = QString::fromUtf8(text);
    delete[] text;
    return result;
}

// Where the recognised picture sits in the original: its pixels are `scale` times the
// original's, starting at (`x`, `y`).
struct Placement {
    int x = 0;
    int y = 0;
    int scale = 1;

    PixelBox map(int left, int top, int right, int bottom) const {
        return {x + left / scale, y + top / scale, x + (right + scale - 1) / scale,
                y + (bottom + scale - 1) / scale};
    }
};

// A line as read, with the confidence of its least certain word.
struct ReadLine {
    OCREngineLine line;
    float weakestWord = 100;
};

// Lines in the iterator's reading order; each line's text is built from its symbols, with one
// space between words, so that every symbol knows its offsets in the line.
std::vector<ReadLine> readLines(tesseract::TessBaseAPI& api, const Placement& placement) {
    std::vector<ReadLine> lines;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it || it->Empty(tesseract::RIL_SYMBOL)) {
        return lines;
    }
    int l = 0, t = 0, r = 0, b = 0;
    do {
        if (lines.empty() || it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            ReadLine read;
            it->BoundingBox(tesseract::RIL_TEXTLINE, &l, &t, &r, &b);
            read.line.box = placement.map(l, t, r, b);
            read.line.confidence = it->Confidence(tesseract::RIL_TEXTLINE);
            read.weakestWord = it->Confidence(tesseract::RIL_WORD);
            lines.push_back(std::move(read));
        } else if (it->IsAtBeginningOf(tesseract::RIL_WORD)) {
            lines.back().line.text += QLatin1Char(' ');
            lines.back().weakestWord =
                std::min(lines.back().weakestWord, it->Confidence(tesseract::RIL_WORD));
        }
        OCREngineLine& line = lines.back().line;
        const QString symbol = takeText(it->GetUTF8Text(tesseract::RIL_SYMBOL));
        it->BoundingBox(tesseract::RIL_SYMBOL, &l, &t, &r, &b);
        const PixelBox box = placement.map(l, t, r, b);
        line.symbols.push_back(
            {static_cast<int>(line.text.size()), static_cast<int>(symbol.size()), box});
        line.text += symbol;

    } while (it->Next(tesseract::RIL_SYMBOL));
    return lines;
}

bool hasInk(const cv::Mat& grey, int x, const PixelBox& box) {
    for (int y = std::max(0, box.top); y < std::min(grey.rows, box.bottom); ++y) {
        if (grey.at<uchar>(y, x) < inkLevel) {
            return true;
        }
    }
    return false;
}

// Widens a line's box to ink that lies just beyond it: Tesseract's line and symbol boxes can
// leave out a final full stop. A gap wider than a quarter of the line's height ends the line.
void fitToInk(const cv::Mat& grey, PixelBox& box) {
    const int widestGap = std::max(2, box.height() / 4);
    for (int x = box.right, gap = 0; x < grey.cols && gap <= widestGap; ++x) {
        gap = hasInk(grey, x, box) ? (box.right = x + 1, 0) : gap + 1;
    }
    for (int x = box.left - 1, gap = 0; x >= 0 && gap <= widestGap; --x) {
        gap = hasInk(grey, x, box) ? (box.left = x, 0) : gap + 1;
    }
}

// Whether ink lies just past the last recognised symbol of a line that ends in a letter or digit:
// a mark the reading has no character for (small print loses final full stops). Symbol boxes can
// fall short of a full stop that was read, which a line ending in punctuation tells apart.
bool endsInUnreadInk(const cv::Mat& grey, const OCREngineLine& line) {
    if (line.symbols.empty() || line.text.isEmpty() || !line.text.back().isLetterOrNumber()) {
        return false;
    }
    PixelBox reach = line.box;
    reach.right = line.symbols.back().box.right;
    const int lastSymbolEnd = reach.right;
    fitToInk(grey, reach);
    return reach.right > lastSymbolEnd;
}

// Whether a line's reading is doubtful enough to read it again from a larger crop: a line of low
// confidence, or small print with a doubtful word or unread ink at its end. Small print read
// with confidence is kept: a second reading costs as much as the first.
bool deservesSecondReading(const cv::Mat& grey, const ReadLine& read) {
    if (read.line.confidence < doubtfulConfidence) {
        return true;
    }
    return read.line.box.height() < smallLineHeight &&
           (read.weakestWord < doubtfulSmallWordConfidence || endsInUnreadInk(grey, read.line));
}

class TesseractEngine final : public OCREngine {
public:
    bool start(const char* dataPath, const char* languages, QString* error) {
        if (api_.Init(dataPath, languages, tesseract::OEM_LSTM_ONLY) != 0) {
            *error = QStringLiteral("Tesseract could not load the languages %1 from %2")
                         .arg(QString::fromUtf8(languages), QString::fromUtf8(dataPath));
            return false;
        }
        // Tesseract's notes ("Empty page!!") would otherwise go to stderr.
        api_.SetVariable("debug_file", "/dev/null");
        return true;
    }

    std::expected<std::vector<OCREngineLine>, QString>
    recognize(const QImage& image, const std::atomic_bool& cancelled) override {
        // Tesseract's OpenMP threads spin while they wait for each other: on a busy machine a
        // page takes minutes instead of seconds. Running its parallel sections on this thread
        // alone is Tesseract's own advice (as OMP_THREAD_LIMIT=1 would, which is read only when
        // the OpenMP library loads, long before this module).
        omp_set_max_active_levels(0);
        cv::Mat grey = screenimage::grey(image);
        screenimage::invertDarkBackgrounds(grey);
        auto reads = recognizeArea(grey, tesseract::PSM_AUTO, {}, cancelled);
        if (!reads) {
            return std::unexpected(reads.error());
        }
        std::vector<OCREngineLine> lines;
        lines.reserve(reads->size());
        for (ReadLine& read : *reads) {
            if (deservesSecondReading(grey, read)) {
                rereadEnlarged(grey, read.line, cancelled);
            }
            if (cancelled) {
                return std::unexpected(QStringLiteral("Recognition was cancelled"));
            }
            fitToInk(grey, read.line.box);
            lines.push_back(std::move(read.line));
        }
        api_.Clear();
        return lines;
    }

private:
    std::expected<std::vector<ReadLine>, QString> recognizeArea(const cv::Mat& picture,
                                                                tesseract::PageSegMode mode,
                                                                const Placement& placement,
                                                                const std::atomic_bool& cancelled) {
        api_.SetPageSegMode(mode);
        api_.SetImage(picture.data, picture.cols, picture.rows, 1, static_cast<int>(picture.step));
        api_.SetSourceResolution(screenResolution * placement.scale);
        tesseract::ETEXT_DESC monitor;
        monitor.cancel = &isCancelled;
        monitor.cancel_this = const_cast<std::atomic_bool*>(&cancelled);
        if (api_.Recognize(&monitor) != 0 || cancelled) {
            return std::unexpected(cancelled
                                       ? QStringLiteral("Recognition was cancelled")
                                       : QStringLiteral("Tesseract could not read the image"));
        }
        return readLines(api_, placement);
    }

    // Reads one line again from a crop twice the size and keeps the better reading.
    void rereadEnlarged(const cv::Mat& grey, OCREngineLine& line,
                        const std::atomic_bool& cancelled) {
        const cv::Rect area =
            cv::Rect(line.box.left - cropMargin, line.box.top - cropMargin,
                     line.box.width() + 2 * cropMargin, line.box.height() + 2 * cropMargin) &
            cv::Rect(0, 0, grey.cols, grey.rows);
        if (area.empty()) {
            return;
        }
        const auto again =
            recognizeArea(screenimage::enlargedCrop(grey, area), tesseract::PSM_SINGLE_LINE,
                          {area.x, area.y, 2}, cancelled);
        if (again && again->size() == 1 && !again->front().line.text.isEmpty() &&
            again->front().line.confidence > line.confidence) {
            // The page pass boxed the line from its ink; the reading's box comes from the
            // recogniser's symbol positions, which can fall short of a final full stop.
            const PixelBox inkBox = line.box;
            line = std::move(again->front().line);
            line.box = inkBox;
        }
    }

    tesseract::TessBaseAPI api_;
};

} // namespace

} // namespace lumadex

extern "C" __attribute__((visibility("default"))) lumadex::OCREngine*
lumadex_create_ocr_engine(const char* dataPath, const char* languages, QString* error) {
    auto engine = std::make_unique<lumadex::TesseractEngine>();
    if (!engine->start(dataPath, languages, error)) {
        return nullptr;
    }
    return engine.release();
}
