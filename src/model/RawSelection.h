#pragma once

#include "core/Range.h"

class TableModel;

// A selection kept in raw indices across a change of which lines are shown, so that it can
// be selected again afterwards without the ranges that fell on hidden lines.
RangeVector selectionToRaw(const TableModel& model, const RangeVector& selection);
// Converts back to model indices, drops the ranges that are no longer valid there and selects
// the rest.
void selectFromRaw(TableModel& model, const RangeVector& raw_selection);
