#include "mainwindow/CommandNames.h"

#include "commands/Commands.h"

#include <QAction>

namespace {

// The text without its mnemonic: a single "&" goes, "&&" becomes "&", and the East Asian form
// " (&X)" goes whole.
QString withoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') && i + 3 < text.size() && text.at(i + 1) == QLatin1Char('&') &&
            text.at(i + 2) != QLatin1Char('&') && text.at(i + 3) == QLatin1Char(')')) {
            while (!plain.isEmpty() && plain.back().isSpace())
                plain.chop(1);
            i += 3;
        } else if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                plain += text.at(++i);
        } else {
            plain += c;
        }
    }
    return plain;
}

} // namespace

QString commandNameTr(const QString& name)
{
    // A name is plain text: escape "&" so that the action-text translation sees no mnemonic.
    // A translation may bring a mnemonic of its own for the menus ("&Datei", "開く(&O)"); the
    // name is shown without it.
    QString escaped = name;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return withoutMnemonic(commandActionText(escaped));
}

Command menuCommand(const Commands& commands, const QString& name, QObject* parent)
{
    Command command = commands.at(name);
    command.action = new QAction(commandNameTr(command.name), parent);
    return command;
}

QAction* menuCommandAction(const std::vector<Command>& commands, const QString& name)
{
    for (const Command& command : commands)
        if (command.name == name)
            return command.action;
    return nullptr;
}
