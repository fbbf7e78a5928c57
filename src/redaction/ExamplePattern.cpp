#include "redaction/ExamplePattern.h"

#include <QCoreApplication>
#include <array>

namespace lumadex {

namespace {

struct ExampleEntry {
    const char* name;
    const char* regex;
    const char* description;
};

// The expressions are constants of the program, never translated.
constexpr std::array<ExampleEntry, 5> exampleTable{{
    {QT_TRANSLATE_NOOP("ExamplePattern", "AWS Access Key"), R"(AKIA[0-9A-Z]{16})",
     QT_TRANSLATE_NOOP("ExamplePattern", "Matches AWS access key IDs")},
    {QT_TRANSLATE_NOOP("ExamplePattern", "GitHub Token"), R"(gh[pousr]_[A-Za-z0-9_]{36,})",
     QT_TRANSLATE_NOOP("ExamplePattern", "Matches GitHub personal access tokens")},
    {QT_TRANSLATE_NOOP("ExamplePattern", "Social Security Number"), R"(\b\d{3}-\d{2}-\d{4}\b)",
     QT_TRANSLATE_NOOP("ExamplePattern", "Matches US SSN format (XXX-XX-XXXX)")},
    {QT_TRANSLATE_NOOP("ExamplePattern", "MAC Address"),
     R"(([0-9A-Fa-f]{2}[:-]){5}([0-9A-Fa-f]{2}))",
     QT_TRANSLATE_NOOP("ExamplePattern", "Matches MAC addresses")},
    {QT_TRANSLATE_NOOP("ExamplePattern", "JWT Token"),
     R"(eyJ[A-Za-z0-9-_]+\.eyJ[A-Za-z0-9-_]+\.[A-Za-z0-9-_]+)",
     QT_TRANSLATE_NOOP("ExamplePattern", "Matches JSON Web Tokens")},
}};

} // namespace

std::vector<ExamplePattern> makeExamplePatterns() {
    std::vector<ExamplePattern> examples;
    examples.reserve(exampleTable.size());
    for (const ExampleEntry& entry : exampleTable) {
        examples.push_back({QUuid::createUuid(),
                            QCoreApplication::translate("ExamplePattern", entry.name),
                            QString::fromLatin1(entry.regex),
                            QCoreApplication::translate("ExamplePattern", entry.description)});
    }
    return examples;
}

} // namespace lumadex
