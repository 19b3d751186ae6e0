#pragma once

#include "filetools/CompareColumnsTypes.h"
#include "filetools/ProgressCallback.h"

#include <QString>
#include <QStringList>

class CompareColumnKeys;

// The comparison of two columns: the distinct values only in A, in both and only in B, each
// list sorted without regard to case. Never throws; failures and cancellation are in the result.
CompareColumnsResult compareColumns(const CompareColumnsConfig& config, const ProgressCallback& progress);

// Reads the side's column below its header rows and puts every non-empty key into keys, with
// its display text (the first value on that side, in row order, that gave the key, trimmed when
// trimming is on), reporting over [start, end]. The cells are normalised as they are read and
// hashed in place; only the distinct display texts are kept. With other set (the B side), a key
// that other holds marks other's value as in both and is not added. False when the callback
// asked to stop, or when error is set.
bool loadColumnValues(const ProgressCallback& progress, const CompareColumnsSource& source, bool case_sensitive,
                      bool trim_whitespace, CompareColumnKeys& keys, CompareColumnKeys* other, float start,
                      float end, QString* error);

// Sorts in place, case-insensitively, reporting over [start, end]; false only when the callback
// asked to stop (the list is then partly sorted).
bool sortValuesWithProgress(const ProgressCallback& progress, QStringList& values, float start, float end);

// The key of a value: trimmed when trim is set, lower-cased unless case_sensitive.
QString normalizeCompareValue(const QString& value, bool case_sensitive, bool trim);
