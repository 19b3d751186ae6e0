#pragma once

#include <QString>

// Put the file name, the native file path or the native folder path of a path
// on the clipboard as plain text (empty when the path names no file, for the
// first two).
void copyFileNameToClipboard(QString path);
void copyFilePathToClipboard(QString path);
void copyFolderPathToClipboard(QString path);

// Asks for a program with a file dialog. Sets *ok to whether one was chosen and
// returns its path or an empty text. Callers start the program without a shell
// (QProcess::startDetached with the file as an argument).
QString chooseTextEditor(bool* ok);
