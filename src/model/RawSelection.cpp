#include "model/RawSelection.h"

#include "model/TableModel.h"

RangeVector selectionToRaw(const TableModel& model, const RangeVector& selection)
{
    RangeVector raw = selection;
    for (Range& range : raw.ranges)
        range = model.rangeToRaw(std::move(range));
    return raw;
}

void selectFromRaw(TableModel& model, const RangeVector& raw_selection)
{
    RangeVector shown;
    shown.maxRow = raw_selection.maxRow;
    shown.maxCol = raw_selection.maxCol;
    shown.ranges.reserve(raw_selection.ranges.size());
    for (const Range& range : raw_selection.ranges) {
        Range model_range = model.rangeRawToModel(range, false);
        if (model_range.isValid())
            shown.ranges.push_back(std::move(model_range));
    }
    model.setSelection(std::move(shown), true);
}
