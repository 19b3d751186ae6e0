#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// File names the import makes from its sources, without widgets.

// A web address as shown and stored: its text without user name and password.
QString displayedAddress(const QUrl& url);
QString displayedAddress(const QString& address);

// The base name a web address is saved under: "://", "." and "/" become "_", and so do
// control characters (C0, DEL and C1) and "\"; cut (at a character boundary) so that the name, a " (n)" and
// the extension fit a file name of 255 bytes.
QString savedNameForAddress(const QString& address, const QString& extension);

// Whether name is a plain file name (no folder part, not "." or "..", no control character:
// C0, DEL or C1) that stays inside folder.
bool isPlainFileNameIn(const QString& folder, const QString& name);

// The first of "base (1).ext", "base (2).ext", ... in the folder that is neither taken nor an
// existing file.
QString freeFileName(const QString& folder, const QString& fileName, const QStringList& taken);

// The text of a network error code of Qt's network access, as the import window reports it.
QString networkErrorText(int code);
