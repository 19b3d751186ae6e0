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
        // A block counts as valid whatever its corner; one whose first row or column is now
        // hidden has no place in the model (its main cell would be none) and goes as well.
        if (model_range.isValid() && model_range.row1 >= 0 && model_range.col1 >= 0)
            shown.ranges.push_back(std::move(model_range));
    }
    model.setSelection(std::move(shown), true);
}
