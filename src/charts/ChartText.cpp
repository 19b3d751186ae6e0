#include "charts/ChartText.h"

#include "core/NumberUtils.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>

namespace {

// The German locale for a decimal comma with point grouping, else the English (United States).
QLocale chartLocale(char decimal, char group)
{
    return decimal == ',' && group == '.' ? QLocale(QLocale::German, QLocale::Germany)
                                          : QLocale(QLocale::English, QLocale::UnitedStates);
}

// v with the decimals (rounded), trailing zeros and a decimal point left at the end dropped;
// "0" for a value that rounds to zero from below.
QString fixedText(double v, int decimals, char decimal, char group)
{
    const QLocale locale = chartLocale(decimal, group);
    QString text = locale.toString(v, 'f', decimals);
    const QString point = locale.decimalPoint();
    if (decimals > 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

} // namespace

QString formatSignificant(double v, int figures, char decimal, char group)
{
    if (std::isnan(v))
        return QStringLiteral("-");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (v == 0)
        return QStringLiteral("0");
    if (figures >= 1) {
        const double f = std::pow(10.0, figures - 1 - std::floor(std::log10(std::abs(v))));
        if (std::isfinite(f) && f != 0) {
            const double rounded = std::round(v * f) / f;
            if (std::isfinite(rounded))
                v = rounded;
        }
    }
    if (std::abs(v) >= std::pow(10.0, figures))
        return chartLocale(decimal, group).toString(v, 'g', figures);
    // formatNumber cuts a fraction after six digits, which turns the double nearest 0.6 into
    // 0.599999: written rounded to the figures instead.
    const double magnitude = std::abs(v);
    if (figures >= 1 && magnitude >= 1e-5 && magnitude < 1)
        return fixedText(v, std::min(figures - 1 - int(std::floor(std::log10(magnitude))), 20), decimal, group);
    return formatNumber(v, true, decimal, group);
}

QString formatBinEdge(double edge, double width, char decimal, char group)
{
    // Below a width of 1e-7 (and at 1e15 on) the fixed form would be long or take a float's digits.
    if (!std::isfinite(edge) || !std::isfinite(width) || !(width >= 1e-7) || std::abs(edge) >= 1e15)
        return formatNumber(edge, true, decimal, group);
    // The tolerance keeps a width of exactly 1 at two decimals when its float is a hair below.
    const int decimals = std::max(0, int(std::ceil(std::log10(100.0 / width) - 1e-6)));
    return fixedText(edge, decimals, decimal, group);
}

std::vector<QColor> generatePalette(QColor base, int count)
{
    std::vector<QColor> out;
    if (count < 1)
        return out;
    out.push_back(base);
    if (count == 1)
        return out;
    float h = 0, sat = 0, lig = 0, a = 0;
    base.getHslF(&h, &sat, &lig, &a);
    // An achromatic colour reports hue -1; start such a palette from red.
    if (h < 0)
        h = 0;
    const double step = double(0.05f);
    for (int i = 1; i < count; ++i) {
        h = std::fmod(h + 0.618034f, 1.0f);
        const double x = i * 0.1;
        sat = float(std::clamp(double(sat) + step * std::sin(x), 0.0, 1.0));
        lig = float(std::clamp(double(lig) + step * std::cos(x), 0.2, 0.8));
        out.push_back(QColor::fromHslF(h, sat, lig, a));
    }
    return out;
}

QStringList balanceLines(const QStringList& items, int maxLines)
{
    QStringList kept;
    for (const QString& item : items) {
        const QString t = item.trimmed();
        if (!t.isEmpty())
            kept << t;
    }
    const int lines = std::max(maxLines, 1);
    if (kept.size() <= lines)
        return kept;
    QStringList out;
    int next = 0;
    for (int k = lines; k > 0; --k) {
        const int remaining = int(kept.size()) - next;
        const int take = (remaining + k - 1) / k;
        out << kept.mid(next, take).join(QStringLiteral(" | "));
        next += take;
    }
    return out;
}

double floatValue(float value)
{
    if (!std::isfinite(value))
        return value;
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}
