#pragma once

#include <QByteArray>
#include <QString>

// The text of a JSON or XML source from its bytes: decoded by its byte-order mark (UTF-8,
// UTF-16 or UTF-32 of either byte order; the mark is dropped), else, for XML, by the encoding
// its declaration names, else as UTF-8.
QString decodeSourceBytes(const QByteArray& bytes);
