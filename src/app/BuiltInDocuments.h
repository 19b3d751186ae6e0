#pragma once

#include "core/OptionLists.h"

#include <QString>
#include <QStringList>

// The change log and tutorial documents among the built-in resources, one per
// language where a translation exists, named with the platform group they serve.

inline constexpr char kDocumentsFolder[] = ":/documents/";
inline constexpr char kDocumentPlatformTag[] = "win, linux";

// Names to try, most specific first, for the language's document code (empty for English).
QStringList changelogCandidates(const QString& code);
QStringList tutorialCandidates(const QString& code);
// The text of the first candidate that opens in the folder, decoded as UTF-8;
// empty when none does.
QString loadFirstDocument(const QStringList& candidates, const QString& folder = QString::fromLatin1(kDocumentsFolder));

// Registers the application's built-in images, documents and translations. A
// static library's resources are not registered by themselves: call this once at
// start-up, before the first window.
void initAppResources();
