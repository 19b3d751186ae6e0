#include "mainwindow/CommandNames.h"

#include "commands/Commands.h"

QString commandNameTr(const QString& name)
{
    // A name is plain text: escape "&" so that the action-text translation sees no mnemonic.
    QString escaped = name;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return commandActionText(escaped);
}
