#pragma once

#include <QString>

// A command's name in the user's language: its translation in the context "Commands",
// else in "QObject"; "Set Language", when translated, reads "translation (Set Language)"
// so that it can always be found in English.
QString commandNameTr(const QString& name);
