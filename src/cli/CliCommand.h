#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

// One user command line: a title (may be empty), the template the terminal runs, and a
// keyboard shortcut in lower case (may be empty).
struct CliCommand
{
    bool operator==(const CliCommand& other) const = default;

    QString name;
    QString syntax;
    QString shortcut;
};

using CliCommandVector = std::vector<CliCommand>;

Q_DECLARE_METATYPE(CliCommand)
