#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Addresses built from cell texts for the table view's actions on cell contents. Cell text
// never changes an address beyond its own part: search terms are percent-encoded, e-mail
// addresses must be plain, and links open only for the schemes classifyLink accepts.

// The base of a web (map false) or map search from a "Search Engine" or "Online Map"
// setting, which is lower-cased and trimmed first. The term is appended to it.
QString searchBaseUrl(const QString& setting, bool map);

// base followed by the percent-encoded term, spaces as "+".
QUrl searchUrl(const QString& base, const QString& term);

// A single address: the form "x@y.z", exactly one "@", no whitespace and none of
// ? & % , ; < > " (which would add recipients or fields to a mailto address).
bool isPlainEmailAddress(const QString& text);

// "mailto:" with the addresses joined by "," as its encoded path.
QUrl mailtoUrl(const QStringList& addresses);

// A cell's text read as a typed address, backslashes first turned into "/".
QUrl linkUrl(QString text);

enum class LinkKind {
    Web,    // http, https: opened
    Mail,   // mailto: opened
    File,   // file: opened only when the user agrees
    Refused // anything else, or no valid address
};
LinkKind classifyLink(const QUrl& url);

// More addresses than this open only after one question.
inline constexpr int kUrlsWithoutQuestion = 10;
