#include "app/update/ForceUpdateView.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

constexpr int kSymbolSize = 48;
constexpr int kMessageWidth = 320;

} // namespace

ForceUpdateView::ForceUpdateView(std::function<void()> onUpdate, QWidget* parent)
    : QWidget(parent), onUpdate_(std::move(onUpdate)) {
    setObjectName(QStringLiteral("forceUpdate.view"));
    setFixedSize(420, 260);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(20);
    layout->addStretch();

    auto* symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("forceUpdate.symbol"));
    symbol->setPixmap(QIcon(QStringLiteral(":/icons/exclamationmark.arrow.circlepath.svg"))
                          .pixmap(kSymbolSize, kSymbolSize));
    symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol);

    auto* title = new QLabel(tr("Update Required"), this);
    title->setObjectName(QStringLiteral("forceUpdate.title"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title style: about a third larger than body text.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto* message = new QLabel(tr("Your version is too old. Please update to the latest version "
                                  "to continue using Lumadex."),
                               this);
    message->setObjectName(QStringLiteral("forceUpdate.message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    // A word-wrapped label asks for little width on its own; give it the full line width.
    message->setFixedWidth(kMessageWidth);
    QPalette secondary = message->palette();
    secondary.setColor(QPalette::WindowText, secondary.color(QPalette::PlaceholderText));
    message->setPalette(secondary);
    layout->addWidget(message, 0, Qt::AlignHCenter);

    auto* button = new QPushButton(tr("Update Now"), this);
    button->setObjectName(QStringLiteral("forceUpdate.updateButton"));
    button->setDefault(true);
    button->setAutoDefault(true);
    button->setMinimumHeight(28);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QPushButton::clicked, this, [this] {
        if (onUpdate_) {
            onUpdate_();
        }
    });
    layout->addWidget(button);
    layout->addStretch();
}

} // namespace lumadex
