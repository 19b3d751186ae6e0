#pragma once

#include "core/DateTimeUtils.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// Finding how the dates and times of a text or a column are written.

// The format in which the text is written as a date or time, or empty when it is not one.
// Works on one pass over the text and a few replacements on its short shape.
QString guessDateTime(QString text, DateOrderingType order);
// The order in which a numeric date of the text (whose shape guessDateTime built) reads.
DateOrderingType chooseDateOrder(QString text, QString shape, DateOrderingType preferred);
// 0 month first, 1 day first, 2 year first, 3 none of these.
int dateOrderOfFormat(QString format);

// Detects how the dates of a column are written: kind 2 or 3 for ISO 8601 texts, 1 with a
// format, 4 to 6 for epoch and serial numbers, 7 when nothing was found.
void detectDateTimeFormat(const QStringList& values, DateOrderingType order, int& kind, QString& example,
                          QString& format);
void detectIso8601DateTimes(const std::vector<QVariant>& values, DateOrderingType order, int& kind,
                            QString& example, QString& format);
void detectIso8601DateTimes(const QVariantList& values, DateOrderingType order, int& kind, QString& example,
                            QString& format);
// Widens the format so that it also reads the values that use single-digit fields or the
// other form of month names.
QString refineDateTimeFormat(QString format, const QStringList& values, DateOrderingType order);
