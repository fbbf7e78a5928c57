#include "TesseractLineRecognizer.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <clocale>

namespace lumadex::test {

namespace {

struct Symbol {
    qsizetype start;
    qsizetype end;
    QRect box; // pixels, top-left origin
};

QRectF normalized(const QRect& box, QSize image) {
    const double w = image.width();
    const double h = image.height();
    return QRectF(box.left() / w, 1 - (box.top() + box.height()) / h, box.width() / w,
                  box.height() / h);
}

QRect boxAt(tesseract::ResultIterator& it, tesseract::PageIteratorLevel level) {
    int left = 0, top = 0, right = 0, bottom = 0;
    it.BoundingBox(level, &left, &top, &right, &bottom);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QString textAt(tesseract::ResultIterator& it, tesseract::PageIteratorLevel level) {
    std::unique_ptr<char[]> text(it.GetUTF8Text(level));
    return text ? QString::fromUtf8(text.get()) : QString();
}

} // namespace

struct TesseractLineRecognizer::Engine {
    tesseract::TessBaseAPI api;
    bool ready = false;
};

TesseractLineRecognizer::TesseractLineRecognizer() : engine_(std::make_unique<Engine>()) {
    // Tesseract reads its data files with the C locale's number format.
    std::setlocale(LC_ALL, "C");
    engine_->ready = engine_->api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) == 0;
    engine_->api.SetPageSegMode(tesseract::PSM_AUTO);
}

TesseractLineRecognizer::~TesseractLineRecognizer() = default;

std::expected<std::vector<RecognizedLine>, QString>
TesseractLineRecognizer::recognize(const QImage& image) {
    if (!engine_->ready) {
        return std::unexpected(QStringLiteral("English text recognition data is missing"));
    }
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    engine_->api.SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                          static_cast<int>(grey.bytesPerLine()));
    if (engine_->api.Recognize(nullptr) != 0) {
        return std::unexpected(QStringLiteral("Text recognition failed"));
    }
    std::vector<RecognizedLine> lines;
    std::vector<std::shared_ptr<std::vector<Symbol>>> symbolsOfLines;
    std::unique_ptr<tesseract::ResultIterator> it(engine_->api.GetIterator());
    if (!it) {
        return lines;
    }
    const QSize size = grey.size();
    do {
        if (it->Empty(tesseract::RIL_SYMBOL)) {
            continue;
        }
        if (lines.empty() || it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            lines.push_back({QString(),
                             normalized(boxAt(*it, tesseract::RIL_TEXTLINE), size),
                             it->Confidence(tesseract::RIL_TEXTLINE) / 100.0f,
                             {}});
            symbolsOfLines.push_back(std::make_shared<std::vector<Symbol>>());
        } else if (it->IsAtBeginningOf(tesseract::RIL_WORD)) {
            lines.back().text += u' ';
        }
        QString& text = lines.back().text;
        const qsizetype start = text.size();
        text += textAt(*it, tesseract::RIL_SYMBOL);
        symbolsOfLines.back()->push_back({start, text.size(), boxAt(*it, tesseract::RIL_SYMBOL)});
    } while (it->Next(tesseract::RIL_SYMBOL));

    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].boxOfRange = [symbols = symbolsOfLines[i], size](qsizetype start, qsizetype end) {
            QRect united;
            for (const Symbol& symbol : *symbols) {
                if (symbol.start < end && symbol.end > start) {
                    united = united.united(symbol.box);
                }
            }
            return united.isNull() ? std::nullopt : std::optional(normalized(united, size));
        };
    }
    return lines;
}

void TesseractLineRecognizer::performOCRWithTimeout(const QImage& image, Completion done) {
    done(recognize(image));
}

} // namespace lumadex::test
