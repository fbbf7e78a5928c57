#include "RenderedDocumentPage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace lumadex::test {

namespace {

QFont dejaVu(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Draws `text` with its baseline at `baseline` and records where its ink went.
void drawLine(QPainter& painter, DocumentPage& page, const QString& text, QPoint baseline,
              const QFont& font, QColor ink, const QString& area) {
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(baseline, text);
    const QRect ink_box = QFontMetrics(font).tightBoundingRect(text).translated(baseline);
    page.lines.push_back({text, ink_box, area});
}

const char* const bodyText[] = {
    "The quarterly review shows steady growth across every region we serve.",
    "Revenue rose by twelve percent while operating costs stayed nearly flat.",
    "Customer support answered most requests within four hours of arrival.",
    "Our mobile application reached two million active users in October.",
    "The team shipped three major releases and fixed many reported bugs.",
    "Next quarter we plan to expand the storage service to new markets.",
    "Please review the attached figures before the meeting on Thursday.",
    "Questions about the budget should go to the finance department.",
};

const char* const sidebarItems[] = {"Dashboard",     "Inbox messages",   "Project files",
                                    "Team calendar", "Recent documents", "Settings panel"};

} // namespace

DocumentPage renderDocumentPage() {
    DocumentPage page;
    page.image = QImage(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    page.image.fill(Qt::white);
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.fillRect(QRect(0, 0, 300, 1080), QColor(0x20, 0x21, 0x24));
    int y = 120;
    for (const char* item : sidebarItems) {
        drawLine(painter, page, QString::fromLatin1(item), {40, y}, dejaVu(13),
                 QColor(0xe8, 0xea, 0xed), QStringLiteral("sidebar"));
        y += 44;
    }

    drawLine(painter, page, QStringLiteral("Quarterly Report Summary"), {420, 110},
             dejaVu(32, true), QColor(0x20, 0x21, 0x24), QStringLiteral("heading"));
    y = 190;
    for (const char* line : bodyText) {
        drawLine(painter, page, QString::fromLatin1(line), {420, y}, dejaVu(15), Qt::black,
                 QStringLiteral("body"));
        y += 28;
    }
    drawLine(painter, page, QStringLiteral("Regional Highlights"), {420, y + 40}, dejaVu(24, true),
             QColor(0x20, 0x21, 0x24), QStringLiteral("heading"));
    y += 100;
    for (const char* line : bodyText) {
        drawLine(painter, page, QString::fromLatin1(line), {420, y}, dejaVu(15), Qt::black,
                 QStringLiteral("body"));
        y += 28;
        if (y > 800) {
            break;
        }
    }

    painter.setBrush(QColor(0x1a, 0x73, 0xe8));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(420, 880, 220, 48), 8, 8);
    drawLine(painter, page, QStringLiteral("Save changes"), {470, 910}, dejaVu(15, true), Qt::white,
             QStringLiteral("button"));

    drawLine(
        painter, page,
        QStringLiteral("Copyright 2026 Example Company. All rights reserved. Privacy terms apply."),
        {420, 1040}, dejaVu(11), QColor(0x5f, 0x63, 0x68), QStringLiteral("footer"));
    return page;
}

DocumentPage renderTextLine(const QString& text, int pixelSize, QColor ink, QColor background) {
    const QFont font = dejaVu(pixelSize);
    const QFontMetrics metrics(font);
    DocumentPage page;
    page.image = QImage(metrics.horizontalAdvance(text) + 40, metrics.height() + 40,
                        QImage::Format_ARGB32_Premultiplied);
    page.image.fill(background);
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawLine(painter, page, text, {20, 20 + metrics.ascent()}, font, ink, QStringLiteral("line"));
    return page;
}

} // namespace lumadex::test
