#pragma once

#include <QString>
#include <QUuid>
#include <vector>

namespace lumadex {

// A ready-made expression the user can start a custom pattern from.
struct ExamplePattern {
    QUuid id;
    QString name;
    QString regex;
    QString description;

    bool operator==(const ExamplePattern&) const = default;
};

// The five examples in the order they are offered, each with a fresh id on every call; names
// and descriptions in the user's language, expressions as they stand.
std::vector<ExamplePattern> makeExamplePatterns();

} // namespace lumadex
