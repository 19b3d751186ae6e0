#pragma once

#include "filetools/CompareColumnsTypes.h"
#include "filetools/ProgressCallback.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The distinct values of one side: each key (the normalised value) with its display text, the
// first value on that side, in row order, that gave the key (trimmed when trimming is on).
using CompareColumnKeys = QHash<QString, QString>;

// The comparison of two columns: the distinct values only in A, in both and only in B, each
// list sorted without regard to case. Never throws; failures and cancellation are in the result.
CompareColumnsResult compareColumns(const CompareColumnsConfig& config, const ProgressCallback& progress);

// Reads the side's column below its header rows and puts every non-empty key into keys, with
// its display text, reporting over [start, end]. The cells are normalised as they are read; no
// list of the texts is kept. False only when the callback asked to stop.
bool loadColumnValues(const ProgressCallback& progress, const CompareColumnsSource& source, bool case_sensitive,
                      bool trim_whitespace, CompareColumnKeys& keys, float start, float end);

// Sorts in place, case-insensitively, reporting over [start, end]; false only when the callback
// asked to stop (the list is then partly sorted).
bool sortValuesWithProgress(const ProgressCallback& progress, QStringList& values, float start, float end);

// The key of a value: trimmed when trim is set, lower-cased unless case_sensitive.
QString normalizeCompareValue(const QString& value, bool case_sensitive, bool trim);
