#include "analysis/PivotTableWidgetWorker.h"

#include "analysis/PivotGrouping.h"
#include "core/KeyedHash.h"
#include "core/NumberUtils.h"
#include "core/ValueCompare.h"
#include "data/TableData.h"

#include <QHash>

#include <algorithm>
#include <cmath>

void PivotTableConfig::clear() { *this = PivotTableConfig(); }

void PivotTableConfig::fillPositions()
{
    const int nL = int(left_header_cols.size());
    const int nT = int(top_header_cols.size());
    const int nD = int(data_cols.size());
    left_header_positions.clear();
    top_header_positions.clear();
    data_positions.clear();
    for (int i = 0; i < nL; ++i)
        left_header_positions.push_back(i);
    for (int i = 0; i < nT; ++i)
        top_header_positions.push_back(nL + i);
    for (int i = 0; i < nD; ++i)
        data_positions.push_back(nL + nT + i);
}

bool PivotTableConfig::sameColumns(const PivotTableConfig& other) const
{
    return left_header_cols == other.left_header_cols && top_header_cols == other.top_header_cols
           && data_cols == other.data_cols;
}

QString pivotDataTypeName(PivotTableDataType type)
{
    switch (type) {
    case Sum:
        return QStringLiteral("Sum");
    case Mean:
        return QStringLiteral("Mean");
    case Median:
        return QStringLiteral("Median");
    case Count:
        return QStringLiteral("Count");
    case Variance:
        return QStringLiteral("Variance");
    case StdDev:
        return QStringLiteral("Std Dev");
    default:
        return QString();
    }
}

std::size_t hashHeaderValues(const std::vector<QString>& values)
{
    return std::size_t(keyedHashOfTexts(values));
}

namespace {

// The distinct combinations of `width` texts from `offset` of the keys, in the table's row
// sort order (ascending, the first text most significant). A stable merge sort: the number-aware
// cell order is not a strict weak order.
std::vector<std::vector<QString>> headerSet(const headers_values_map& values, std::size_t offset, std::size_t width,
                                            bool caseSensitive)
{
    std::vector<std::vector<QString>> set;
    if (width == 0)
        return set;
    {
        std::map<std::vector<QString>, int> distinct;
        for (const auto& entry : values)
            distinct.emplace(std::vector<QString>(entry.first.begin() + std::ptrdiff_t(offset),
                                                  entry.first.begin() + std::ptrdiff_t(offset + width)),
                             0);
        set.reserve(distinct.size());
        for (auto& entry : distinct)
            set.push_back(entry.first);
    }
    std::vector<std::vector<CellSortKey>> keys(set.size());
    for (std::size_t i = 0; i < set.size(); ++i)
        for (const QString& text : set[i])
            keys[i].emplace_back(caseSensitive ? text : text.toLower());
    std::vector<std::size_t> order(set.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t c = 0; c < width; ++c) {
            if (compareCellSortKeys(keys[a][c], keys[b][c], false))
                return true;
            if (compareCellSortKeys(keys[b][c], keys[a][c], false))
                return false;
        }
        return false;
    });
    std::vector<std::vector<QString>> sorted;
    sorted.reserve(set.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(set[i]));
    return sorted;
}

} // namespace

StatParams PivotTableWidgetWorker::measures(std::vector<double>& values, int count)
{
    StatParams params;
    params.count = count;
    if (values.empty())
        return params;
    const double k = double(values.size());
    params.sum = sumDoubles(values);
    params.mean = params.sum / k;
    params.variance = variance(values, params.mean);
    params.std_dev = std::sqrt(params.variance);
    // The median reads the two middle ranks. Values that compare equal have the same bits, but
    // for 0 and -0, so a selection puts at those ranks what a sort puts there, for a fraction of
    // its cost; with both zeros, which of them a sort puts first depends on the order it was
    // given, and the values are sorted as they came.
    const bool bothZeros =
        std::any_of(values.begin(), values.end(), [](double v) { return v == 0.0 && std::signbit(v); }) &&
        std::any_of(values.begin(), values.end(), [](double v) { return v == 0.0 && !std::signbit(v); });
    if (bothZeros) {
        std::sort(values.begin(), values.end());
    } else {
        const auto lower = values.begin() + std::ptrdiff_t((values.size() - 1) / 2);
        std::nth_element(values.begin(), lower, values.end());
        if (lower + 1 != values.end())
            std::nth_element(lower + 1, lower + 1, values.end());
    }
    params.median = percentile(values, 50);
    return params;
}

void PivotTableWidgetWorker::computePivotTableData(PivotRequest request)
{
    startProgressTimer();
    progress.progressStages = {70, 95};
    progress.stageIndex = -1;
    PivotTableConfig config = request.config;
    if (config.left_header_positions.empty())
        config.fillPositions();
    const auto halted = [&] { emit finishedSignal(false, std::make_shared<const PivotResult>(), config); };
    if (!request.tableData) {
        halted();
        return;
    }
    const std::size_t nL = request.rawLeft.size();
    const std::size_t nT = request.rawTop.size();
    const PivotProgress report = [this](float share) { return !(progressTimerElapsed() && !updateProgress(share)); };

    // Reading: one pass over the visible rows below the header rows.
    progress.nextProgressStage();
    std::optional<PivotGroups> groups = readPivotGroups(request, report);
    if (!groups || isCancelled()) {
        halted();
        return;
    }

    // Measures, group by group, then into the ordered map.
    progress.nextProgressStage();
    std::optional<std::vector<std::vector<StatParams>>> stats = measurePivotGroups(*groups, request.threads, report);
    if (!stats || isCancelled()) {
        halted();
        return;
    }
    auto result = std::make_shared<PivotResult>();
    for (std::size_t g = 0; g < groups->groups.size(); ++g)
        result->values.emplace(std::move(groups->groups[g].key), std::move((*stats)[g]));
    groups.reset();

    // The header sets from the groups' keys.
    progress.nextProgressStage();
    result->leftSets = headerSet(result->values, 0, nL, request.caseSensitive);
    result->topSets = headerSet(result->values, nL, nT, request.caseSensitive);
    if (isCancelled()) {
        halted();
        return;
    }
    emit finishedSignal(true, result, config);
}
