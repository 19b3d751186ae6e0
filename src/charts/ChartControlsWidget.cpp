// The chart's side panel: building the controls, reading them into a configuration, showing a
// configuration, and the dataset lists with their drag and drop.

#include "charts/ChartControlsWidget.h"

#include "charts/ChartPixelMath.h"
#include "charts/ColumnListWidgets.h"
#include "model/TableModel.h"
#include "widgets/ColorUtils.h"
#include "widgets/ToggleButton.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Indexed by chart type: the entries name the radio buttons, title the option pages and serve as
// lookup names in control(). The order must therefore match the chart type values.
const char* const kKindNames[] = {"Scatter Plot", "Line Chart", "Histogram", "Bar Chart", "Pie Chart"};
const char* const kDateFormat = "yyyy-MM-dd HH:mm:ss";
// QDoubleSpinBox starts with a range of 0 to 99.99 and clamps values to it, so the axis fields
// need this wide, symmetric range to hold negative or large limits.
constexpr double kRangeLimit = 1e18;

QPushButton* flatButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    return button;
}

SignificantFigureSpinBox* rangeSpin(QWidget* parent)
{
    auto* spin = new SignificantFigureSpinBox(parent);
    spin->setRange(-kRangeLimit, kRangeLimit);
    spin->setFixedHeight(22);
    spin->setFixedWidth(90);
    return spin;
}

QDateTimeEdit* dateEdit(QWidget* parent)
{
    auto* edit = new QDateTimeEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QLatin1String(kDateFormat));
    edit->setFixedHeight(22);
    edit->setFixedWidth(90);
    return edit;
}

// The value's axis units of a date-time editor, and the editor's date-time of a value.
double dateToValue(const QDateTime& dateTime, const ChartConfiguration& config)
{
    // The difference is turned into a double before the division, so fractions of a unit survive.
    // With an offset of 0 and an effective unit of 1000, an instant 2500 ms after the epoch
    // becomes 2.5.
    return double(dateTime.toMSecsSinceEpoch() - config.datetime_offset_ms) / effectiveDateUnit(config.datetime_unit_ms);
}

} // namespace

// Builds the text shown for a value, while the stored value stays as it is. The number first snaps
// to a nearby multiple of the step or of a simple fraction of it, then is rounded to five
// significant figures, and is finally written with the box's decimals and locale.
QString SignificantFigureSpinBox::textFromValue(double value) const
{
    // NaN and the infinities leave here, because the snapping and logarithm below need a finite
    // number.
    if (std::isnan(value))
        return QStringLiteral("-");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    const int d = decimals();
    double step = singleStep();
    // The step becomes a divisor below, so zero, negative and non-finite steps fall back to 1.
    if (!std::isfinite(step) || step <= 0)
        step = 1;
    // Slightly more than one unit of the last shown decimal: with 2 decimals it is 0.0105, so
    // 2.996 with a step of 1 snaps to 3. The second term grows with the value to absorb
    // floating-point error, and is the sole tolerance from 16 decimals on.
    const double tolerance = std::max(d >= 16 ? 0.0 : 1.05 * std::pow(10.0, -d), std::max(std::abs(value), 1.0) * 1e-12);
    std::vector<double> candidates;
    // Ordered coarse to fine, and the first candidate within tolerance wins below, so whole steps
    // are preferred to fractions. A step of 1 gives 1, 0.5, 0.25, 0.2 and 0.1.
    for (double c : {step, step / 2, step / 4, step / 5, step / 10}) {
        bool seen = false;
        // The comparison is absolute for numbers under 1, so with a step of 1e-9 or less all the
        // fractions count as equal to the step and just the step itself is kept.
        for (double o : candidates)
            seen = seen || std::abs(o - c) <= 1e-9 * std::max({1.0, std::abs(o), std::abs(c)});
        if (!seen)
            candidates.push_back(c);
    }
    for (double c : candidates) {
        const double snapped = std::round(value / c) * c;
        if (std::abs(snapped - value) <= tolerance) {
            value = snapped;
            break;
        }
    }
    // Zero is left out because its logarithm is minus infinity.
    if (std::isfinite(value) && value != 0) {
        // This factor moves five significant digits in front of the decimal point. For 12345.678
        // it is 10^0 = 1, giving 12346; for 0.0123456 it is 10^6, giving 12346 / 10^6 = 0.012346.
        const double f = std::pow(10.0, 4 - std::floor(std::log10(std::abs(value))));
        // For extremely small values the power overflows to infinity; the value then stays
        // unrounded instead of turning into NaN or zero.
        if (std::isfinite(f) && f != 0) {
            const double rounded = std::round(value * f) / f;
            if (std::isfinite(rounded))
                value = rounded;
        }
    }
    // The locale comes from applySettings(), which decides both the decimal sign and the grouping
    // of thousands.
    return locale().toString(value, 'f', d);
}

ChartControlsWidget::ChartControlsWidget(QWidget* parent)
    : ChartControlsWidget(nullptr, parent)
{
}

ChartControlsWidget::ChartControlsWidget(TableModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    buildLayout();
}

// Builds the row from left to right, then the overlay, then the connections. The builders fill the
// member pointers that connectControls() dereferences, so it has to run last; this also keeps the
// starting values set while building from reaching onConfigChanged().
void ChartControlsWidget::buildLayout()
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildButtons());
    row->addWidget(buildLists());
    row->addWidget(buildTypeGroup());
    row->addWidget(buildGeneralOptions());
    row->addWidget(buildKindPages());
    row->addStretch();
    // Created after the other children, so it is stacked above them, and kept out of the layout so
    // that it takes no slot in the row.
    m_overlay = new OverlayWidget(this);
    m_overlay->setGeometry(rect());
    m_overlay->move(0, 0);
    m_overlay->hide();
    connectControls();
}

QWidget* ChartControlsWidget::buildButtons()
{
    auto* box = new TitlelessGroupBox(this);
    box->setFlat(true);
    box->setAlignment(Qt::AlignHCenter);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(6);
    column->setContentsMargins(6, 0, 6, 0);
    QFont buttonFont(QStringLiteral("Helvetica"));
    // setPointSize() needs a positive size, so a scaled size that comes out at zero or below is
    // raised to 1.
    buttonFont.setPointSize(std::max(1, scaledPointSize(9, screenScaleFactor())));
    // Each button is tied straight to a signal of this widget: a click is passed on to whoever
    // listens, and nothing is handled here.
    const std::pair<const char*, void (ChartControlsWidget::*)()> buttons[] = {
        {"Add Selected Columns", &ChartControlsWidget::addSelectedColumnSignal},
        {"Refresh Data", &ChartControlsWidget::refreshDataSignal},
        {"Clear Data", &ChartControlsWidget::clearChartsSignal},
        {"Save as File", &ChartControlsWidget::saveAsFileSignal},
        {"Copy to Clipboard", &ChartControlsWidget::copyToClipboardSignal},
    };
    for (const auto& [text, signal] : buttons) {
        QPushButton* button = flatButton(QLatin1String(text), box);
        // control() finds these buttons by object name through findChild(), so the caption doubles
        // as the lookup key and changing it changes the key.
        button->setObjectName(QLatin1String(text));
        button->setFixedSize(135, 24);
        button->setFont(buttonFont);
        // Click focus keeps these buttons out of the Tab chain.
        button->setFocusPolicy(Qt::ClickFocus);
        connect(button, &QPushButton::clicked, this, signal);
        column->addWidget(button);
    }
    return box;
}

QWidget* ChartControlsWidget::buildLists()
{
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // The box and list arrive as references to member pointers, so one routine fills all three
    // pairs. The lists share the same drag slots, which tell them apart through sender(); that is
    // what lets a row be dragged from one list to another.
    const auto group = [&](const char* title, FramelessGroupBox*& box, ColumnListTableWidget*& list) {
        box = new FramelessGroupBox(QLatin1String(title), holder);
        box->setFlat(true);
        box->setAlignment(Qt::AlignHCenter);
        box->setFixedWidth(175);
        auto* layout = new QVBoxLayout(box);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        list = new ColumnListTableWidget(170, box);
        layout->addWidget(list);
        column->addWidget(box);
        connect(list, &ColumnListTableWidget::dragStartedSignal, this, &ChartControlsWidget::onDragStarted);
        connect(list, &ColumnListTableWidget::dragMoveSignal, this, &ChartControlsWidget::onDragMoved);
        connect(list, &ColumnListTableWidget::itemDroppedSignal, this, &ChartControlsWidget::onItemDropped);
    };
    group("Horizontal (X) Axis", m_xGroup, m_xList);
    group("Vertical (Y) Axis", m_yGroup, m_yList);
    group("Data", m_dataGroup, m_dataList);
    // The X axis takes one dataset. addColumnRow() keeps to this by moving the present X row to
    // the Y list before it inserts another.
    m_xList->setSingleRow(true);
    m_yList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Hidden at first because the panel starts as a scatter plot, and this list is read just for
    // histograms.
    m_dataGroup->hide();
    return holder;
}

QWidget* ChartControlsWidget::buildTypeGroup()
{
    auto* box = new QGroupBox(QStringLiteral("Chart Type"), this);
    box->setFlat(true);
    box->setAlignment(Qt::AlignHCenter);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(5);
    m_typeGroup = new QButtonGroup(box);
    for (int kind = 0; kind < kChartTypeCount; ++kind) {
        auto* radio = new QRadioButton(QLatin1String(kKindNames[kind]), box);
        // The button id is the chart type itself, so checkedId() can be stored as the type without
        // a lookup.
        m_typeGroup->addButton(radio, kind);
        column->addWidget(radio);
    }
    m_typeGroup->button(ScatterChart)->setChecked(true);
    return box;
}

QWidget* ChartControlsWidget::buildGeneralOptions()
{
    m_generalGroup = new QGroupBox(QStringLiteral("General Options"), this);
    m_generalGroup->setFlat(true);
    m_generalGroup->setAlignment(Qt::AlignHCenter);
    m_generalGroup->setFixedWidth(490);
    auto* column = new QVBoxLayout(m_generalGroup);
    column->setSpacing(5);
    column->setContentsMargins(5, 8, 5, 8);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    auto* titleLabel = new QLabel(QStringLiteral("Title:"), m_generalGroup);
    titleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titleRow->addWidget(titleLabel);
    // Lines the title field up with the X title field of the grid below.
    titleRow->addSpacing(std::max(0, 45 + 5 - titleLabel->sizeHint().width() - 10));
    m_titleEdit = new QLineEdit(m_generalGroup);
    m_titleEdit->setMinimumWidth(240);
    m_titleEdit->setFixedHeight(22);
    titleRow->addWidget(m_titleEdit, 1);
    m_legendToggle = new ToggleButton(QStringLiteral("Show Legend"), m_generalGroup);
    titleRow->addWidget(m_legendToggle);
    column->addLayout(titleRow);

    auto* axesRow = new QHBoxLayout;
    axesRow->setSpacing(5);
    // Lays out one axis and is called for X and for Y. The title, toggles and reset button are
    // created here and handed back through references, while the limit fields come ready-made
    // because X uses number/date stacks and Y plain spin boxes. The returned layout has no parent
    // until addLayout() takes it.
    const auto axisGrid = [&](const QString& axis, QLineEdit*& title, QWidget* minField, QWidget* maxField,
                              ToggleButton*& tick, ToggleButton*& grid, QPushButton*& reset) {
        auto* layout = new QGridLayout;
        layout->setVerticalSpacing(8);
        layout->setHorizontalSpacing(5);
        // At least 45 px; the labels keep their text's width in the font in effect, which may
        // change after they are built (the theme's font reaches the window once it shows).
        layout->setColumnMinimumWidth(0, 45);
        const auto label = [&](const QString& text) {
            auto* l = new QLabel(text, m_generalGroup);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            return l;
        };
        title = new QLineEdit(m_generalGroup);
        title->setFixedHeight(22);
        layout->addWidget(label(axis + QStringLiteral(" Title:")), 0, 0);
        layout->addWidget(title, 0, 1, 1, 2);
        tick = new ToggleButton(axis + QStringLiteral(" Tick"), m_generalGroup);
        tick->setMinimumWidth(80);
        grid = new ToggleButton(axis + QStringLiteral(" Grid"), m_generalGroup);
        grid->setMinimumWidth(80);
        layout->addWidget(label(axis + QStringLiteral(" Min:")), 1, 0);
        layout->addWidget(minField, 1, 1);
        layout->addWidget(tick, 1, 2);
        layout->addWidget(label(axis + QStringLiteral(" Max:")), 2, 0);
        layout->addWidget(maxField, 2, 1);
        layout->addWidget(grid, 2, 2);
        reset = flatButton(axis + QStringLiteral(" Reset"), m_generalGroup);
        reset->setFixedSize(80, 22);
        layout->addWidget(reset, 3, 1);
        return layout;
    };
    // Pairs a number field with a date field in one slot. The number field is added first, so it
    // is page 0 and the one shown at the start; the date field is page 1.
    const auto stack = [&](QStackedWidget*& holder, SignificantFigureSpinBox*& spin, QDateTimeEdit*& date) {
        holder = new QStackedWidget(m_generalGroup);
        spin = rangeSpin(holder);
        date = dateEdit(holder);
        holder->addWidget(spin);
        holder->addWidget(date);
        holder->setFixedHeight(22);
        holder->setFixedWidth(90);
    };
    // The limit fields must exist before axisGrid runs, since it takes them as plain pointers by
    // value and puts them into the grid at once.
    stack(m_xMinStack, m_xMinSpin, m_xMinDate);
    stack(m_xMaxStack, m_xMaxSpin, m_xMaxDate);
    m_yMinSpin = rangeSpin(m_generalGroup);
    m_yMaxSpin = rangeSpin(m_generalGroup);
    axesRow->addLayout(axisGrid(QStringLiteral("X"), m_xTitleEdit, m_xMinStack, m_xMaxStack, m_xTick, m_xGrid, m_xReset));
    auto* separator = new QFrame(m_generalGroup);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    axesRow->addWidget(separator);
    axesRow->addLayout(axisGrid(QStringLiteral("Y"), m_yTitleEdit, m_yMinSpin, m_yMaxSpin, m_yTick, m_yGrid, m_yReset));
    axesRow->addStretch();
    column->addLayout(axesRow);

    QWidget* order[] = {m_titleEdit, m_legendToggle, m_xTitleEdit, m_xMinSpin, m_xMaxSpin, m_xReset, m_xTick,
                        m_xGrid, m_yTitleEdit, m_yMinSpin, m_yMaxSpin, m_yReset, m_yTick, m_yGrid, m_titleEdit};
    // Each call places the second widget right after the first in the focus chain, so the pairs
    // have to run from front to back. The bound of i + 1 keeps order[i + 1] inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    return m_generalGroup;
}

QWidget* ChartControlsWidget::buildKindPages()
{
    m_kindPages = new QStackedWidget(this);
    m_kindPages->setFixedWidth(260);
    // A page's index in the stack is its place in the sequence of calls, so the pages below are
    // created in chart type order.
    const auto page = [&](int kind) {
        auto* box = new QGroupBox(QLatin1String(kKindNames[kind]), m_kindPages);
        m_kindPages->addWidget(box);
        return box;
    };
    // Takes the addresses of the toggle members, so each table entry pairs a caption with the
    // member that receives the new button.
    const auto toggles = [&](QGroupBox* box, std::initializer_list<std::pair<const char*, ToggleButton**>> list) {
        auto* column = new QVBoxLayout(box);
        column->setSpacing(6);
        // The captions go through fromUtf8() because "R²" holds a non-ASCII character, which a
        // Latin-1 conversion would garble.
        for (const auto& [text, target] : list) {
            *target = new ToggleButton(QString::fromUtf8(text), box);
            column->addWidget(*target);
        }
        column->addStretch();
    };
    toggles(page(ScatterChart),
            {{"Line", &m_scatterLine}, {"Equation and R²", &m_scatterEquation}, {"R", &m_scatterR}});
    toggles(page(LineChart), {{"Show Data Points", &m_lineShowPoints},
                              {"Line", &m_lineLine},
                              {"Equation and R²", &m_lineEquation},
                              {"R", &m_lineR}});
    QGroupBox* histogram = page(HistogramChart);
    auto* histogramColumn = new QVBoxLayout(histogram);
    histogramColumn->setSpacing(6);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    m_binWidth = new QDoubleSpinBox(histogram);
    m_binWidth->setRange(0.01, 1000);
    m_binWidth->setValue(1.0);
    m_binCount = new QSpinBox(histogram);
    // onConfigChanged() clamps a count worked out from a bin width to the same 1 to 1000; the two
    // ranges have to change together.
    m_binCount->setRange(1, 1000);
    m_binCount->setValue(10);
    m_binDefault = flatButton(QStringLiteral("Default"), histogram);
    m_binDefault->setMinimumSize(80, 20);
    m_cumulative = new ToggleButton(QStringLiteral("Cumulative Histogram"), histogram);
    grid->addWidget(new QLabel(QStringLiteral("Bin Width:"), histogram), 0, 0);
    grid->addWidget(m_binWidth, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number of Bins:"), histogram), 1, 0);
    grid->addWidget(m_binCount, 1, 1);
    grid->addWidget(m_binDefault, 2, 0, 1, 2);
    grid->addWidget(m_cumulative, 3, 0, 1, 2);
    histogramColumn->addLayout(grid);
    histogramColumn->addStretch();
    toggles(page(BarChart), {{"Stack Y Variables", &m_stacked}});
    toggles(page(PieChart), {{"Show Labels Next to Slices", &m_pieLabels},
                             {"Show Value", &m_pieValue},
                             {"Show Percentage", &m_piePercentage},
                             {"Sort by Size", &m_pieSort}});
    return m_kindPages;
}

// Sends every kind of edit on the option controls to one slot, onConfigChanged(), which uses
// sender() to find out what was touched. A new control has to be added here, and also to the
// slot's rebuilding list if it changes the plotted data.
void ChartControlsWidget::connectControls()
{
    // textEdited fires for the user's typing but not for setText(), so filling in the titles from
    // code does not come back as a change.
    for (QLineEdit* edit : {m_titleEdit, m_xTitleEdit, m_yTitleEdit})
        connect(edit, &QLineEdit::textEdited, this, &ChartControlsWidget::onConfigChanged);
    for (ToggleButton* toggle : {m_legendToggle, m_xTick, m_xGrid, m_yTick, m_yGrid, m_scatterLine, m_scatterEquation,
                                 m_scatterR, m_lineShowPoints, m_lineLine, m_lineEquation, m_lineR, m_cumulative,
                                 m_stacked, m_pieLabels, m_pieValue, m_piePercentage, m_pieSort})
        connect(toggle, &ToggleButton::toggled, this, &ChartControlsWidget::onConfigChanged);
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // these mixed spin box classes.
    for (QDoubleSpinBox* spin : {static_cast<QDoubleSpinBox*>(m_xMinSpin), static_cast<QDoubleSpinBox*>(m_xMaxSpin),
                                 static_cast<QDoubleSpinBox*>(m_yMinSpin), static_cast<QDoubleSpinBox*>(m_yMaxSpin),
                                 m_binWidth})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &ChartControlsWidget::onConfigChanged);
    connect(m_binCount, &QSpinBox::valueChanged, this, &ChartControlsWidget::onConfigChanged);
    for (QDateTimeEdit* edit : {m_xMinDate, m_xMaxDate})
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &ChartControlsWidget::onConfigChanged);
    // buttonClicked reports one event per click. A toggled signal would come twice per switch, for
    // the button going off and the one going on, and also on changes made from code.
    connect(m_typeGroup, &QButtonGroup::buttonClicked, this, &ChartControlsWidget::onConfigChanged);
    for (QPushButton* button : {m_xReset, m_yReset, m_binDefault})
        connect(button, &QPushButton::clicked, this, &ChartControlsWidget::onConfigChanged);
}

// Finds a control by a text key: first the fixed table, then the chart type names, then the object
// names given in buildButtons(). An unknown name yields null. Captions shared by several pages
// need distinct keys, so "Line" is the scatter toggle and "Line Line" the one on the line chart
// page.
QWidget* ChartControlsWidget::control(const QString& name) const
{
    const std::pair<const char*, QWidget*> named[] = {
        {"Title:", m_titleEdit},         {"Show Legend", m_legendToggle},  {"X Title:", m_xTitleEdit},
        {"Y Title:", m_yTitleEdit},      {"X Min:", m_xMinSpin},           {"X Max:", m_xMaxSpin},
        {"X Min date", m_xMinDate},      {"X Max date", m_xMaxDate},       {"Y Min:", m_yMinSpin},
        {"Y Max:", m_yMaxSpin},          {"X Tick", m_xTick},              {"X Grid", m_xGrid},
        {"Y Tick", m_yTick},             {"Y Grid", m_yGrid},              {"X Reset", m_xReset},
        {"Y Reset", m_yReset},           {"Line", m_scatterLine},          {"Scatter Equation", m_scatterEquation},
        {"Scatter R", m_scatterR},       {"Show Data Points", m_lineShowPoints}, {"Line Line", m_lineLine},
        {"Line Equation", m_lineEquation}, {"Line R", m_lineR},            {"Bin Width:", m_binWidth},
        {"Number of Bins:", m_binCount}, {"Default", m_binDefault},        {"Cumulative Histogram", m_cumulative},
        {"Stack Y Variables", m_stacked}, {"Show Labels Next to Slices", m_pieLabels}, {"Show Value", m_pieValue},
        {"Show Percentage", m_piePercentage}, {"Sort by Size", m_pieSort}, {"General Options", m_generalGroup},
        {"Overlay", m_overlay},
    };
    for (const auto& [key, widget] : named)
        if (name == QLatin1String(key))
            return widget;
    for (int kind = 0; kind < kChartTypeCount; ++kind)
        if (name == QLatin1String(kKindNames[kind]))
            return m_typeGroup->button(kind);
    return findChild<QPushButton*>(name);
}

void ChartControlsWidget::applySettings(Settings settings)
{
    m_settings = std::move(settings);
    // German formatting stands for the decimal comma, 1.234,5, and US English for the decimal
    // point, 1,234.5.
    const QLocale locale = m_settings.getNumberFormat() == COMMA_DECIMAL ? QLocale(QLocale::German, QLocale::Germany)
                                                                         : QLocale(QLocale::English, QLocale::UnitedStates);
    for (SignificantFigureSpinBox* spin : {m_xMinSpin, m_xMaxSpin, m_yMinSpin, m_yMaxSpin}) {
        // Changing a field's format is not an edit, so its valueChanged must not reach
        // onConfigChanged().
        const QSignalBlocker blocker(spin);
        // Taken before the locale changes and set again afterwards, so the number does not depend
        // on reading old text with the new separators.
        const double value = spin->value();
        QLocale shown = locale;
        // The default options do not omit group separators, and textFromValue() formats with this
        // locale, so thousands are grouped.
        shown.setNumberOptions(QLocale::DefaultNumberOptions);
        spin->setLocale(shown);
        spin->setGroupSeparatorShown(true);
        spin->setValue(value);
    }
}

// Reads the panel into a copy of m_config, so that whatever has no control, such as default ranges
// and the date offset, carries over. With withRanges false, axis limits, ticks and grids also keep
// their held values, while titles, datasets and the options of the chosen type are still read.
ChartConfiguration ChartControlsWidget::configurationFromControls(bool withRanges) const
{
    ChartConfiguration c = m_config;
    // checkedId() is -1 when no button is checked; this falls back to the first type.
    c.chart_type = std::max(m_typeGroup->checkedId(), 0);
    // The table column travels in the item's user data, where addColumnRow() puts it, so the
    // visible text plays no part. A row without an item gives -1.
    const auto columnOf = [](ColumnListTableWidget* list, int row) {
        QTableWidgetItem* item = list->item(row, 1);
        return item ? item->data(Qt::UserRole).toInt() : -1;
    };
    // A row whose first cell holds no EnableCheckBox counts as unchecked, and so as hidden.
    const auto checked = [](ColumnListTableWidget* list, int row) {
        auto* box = qobject_cast<EnableCheckBox*>(list->cellWidget(row, 0));
        return box && box->isChecked();
    };
    c.x_column = m_xList->rowCount() > 0 ? columnOf(m_xList, 0) : -1;
    c.y_columns.clear();
    c.hidden_y.clear();
    // hidden_y holds positions in y_columns, not table columns. Rows for columns 4, 7 and 9 with
    // the second unchecked give y_columns {4, 7, 9} and hidden_y {1}.
    for (int row = 0; row < m_yList->rowCount(); ++row) {
        c.y_columns.push_back(columnOf(m_yList, row));
        if (!checked(m_yList, row))
            c.hidden_y.push_back(row);
    }
    if (c.chart_type == HistogramChart) {
        // m_config still has the type from before the change. If that was already a histogram, the
        // data list is the source; otherwise the datasets are derived from the X and Y lists.
        if (m_config.chart_type == HistogramChart) {
            c.histogram_columns.clear();
            c.hidden_histogram.clear();
            for (int row = 0; row < m_dataList->rowCount(); ++row) {
                c.histogram_columns.push_back(columnOf(m_dataList, row));
                if (!checked(m_dataList, row))
                    c.hidden_histogram.push_back(row);
            }
        } else {
            // Switching to the histogram: its datasets are the X column and then the Y columns.
            c.histogram_columns.clear();
            // With X column 2 and Y columns 2, 5 and 7, of which 5 is unchecked, the datasets
            // become {2, 5, 7} without a second 2, and hidden_histogram becomes {1}.
            c.hidden_histogram.clear();
            if (c.x_column >= 0)
                c.histogram_columns.push_back(c.x_column);
            for (int col : c.y_columns)
                if (!chartmath::contains(c.histogram_columns, col))
                    c.histogram_columns.push_back(col);
            // Hidden marks are translated from Y positions to histogram positions, which can
            // differ because the X column comes first. An X column that is not among the Y columns
            // starts visible.
            for (std::size_t i = 0; i < c.histogram_columns.size(); ++i) {
                const auto y = std::find(c.y_columns.begin(), c.y_columns.end(), c.histogram_columns[i]);
                if (y != c.y_columns.end() && chartmath::contains(c.hidden_y, int(y - c.y_columns.begin())))
                    c.hidden_histogram.push_back(int(i));
            }
        }
    }
    c.title = m_titleEdit->text();
    c.show_legend = m_legendToggle->isChecked();
    // These are references into c, so the assignments below write straight into the configuration
    // that is returned.
    ChartAxisConfig& x = c.currentXAxis();
    ChartAxisConfig& y = c.currentYAxis();
    x.title = m_xTitleEdit->text().trimmed();
    y.title = m_yTitleEdit->text().trimmed();
    if (withRanges) {
        // Date editors count for scatter and line charts with a date-time X axis; in the other
        // cases the number fields hold the limits.
        if ((c.chart_type == ScatterChart || c.chart_type == LineChart) && c.x_is_datetime) {
            x.min = dateToValue(m_xMinDate->dateTime(), c);
            x.max = dateToValue(m_xMaxDate->dateTime(), c);
        } else {
            x.min = m_xMinSpin->value();
            x.max = m_xMaxSpin->value();
        }
        y.min = m_yMinSpin->value();
        y.max = m_yMaxSpin->value();
        // No control shows the zoom state, so it is taken from the m_yZoomed flag.
        y.zoomed = m_yZoomed;
        x.show_ticks = m_xTick->isChecked();
        x.show_grid = m_xGrid->isChecked();
        y.show_ticks = m_yTick->isChecked();
        y.show_grid = m_yGrid->isChecked();
    }
    // Applied after the toggles are read and regardless of withRanges, so these types come out
    // without X ticks whatever the button says.
    if (c.chart_type == HistogramChart || c.chart_type == BarChart || c.chart_type == PieChart)
        x.show_ticks = false;
    if (c.chart_type == BarChart)
        x.show_grid = false;
    switch (c.chart_type) {
    case ScatterChart:
        c.scatter_trend_line = m_scatterLine->isChecked();
        c.scatter_equation = m_scatterEquation->isChecked();
        c.scatter_r = m_scatterR->isChecked();
        break;
    case LineChart:
        // The choice is updated just while the toggle is usable. When points are not allowed or
        // the toggle is disabled, its state is no decision by the user and the earlier choice
        // stays.
        if (c.points_allowed && m_lineShowPoints->isEnabled())
            c.line_show_points_choice = m_lineShowPoints->isChecked();
        c.line_show_points = c.line_show_points_choice;
        c.line_trend_line = m_lineLine->isChecked();
        c.line_equation = m_lineEquation->isChecked();
        c.line_r = m_lineR->isChecked();
        break;
    case HistogramChart:
        c.bin_count = m_binCount->value();
        c.bin_width = m_binWidth->value();
        // Both bin fields hold a value at all times, so a separate flag has to say which of them
        // governs.
        c.use_bin_count = !m_binsByWidth;
        c.cumulative = m_cumulative->isChecked();
        break;
    case BarChart:
        c.bar_stacked = m_stacked->isChecked();
        break;
    case PieChart:
        c.pie_show_labels = m_pieLabels->isChecked();
        c.pie_show_value = m_pieValue->isChecked();
        c.pie_show_percentage = m_piePercentage->isChecked();
        c.pie_sort_by_size = m_pieSort->isChecked();
        break;
    default:
        break;
    }
    return c;
}

// The shared slot of the option controls. It reads the panel, adjusts the values that depend on
// the control touched, and emits the result together with whether the chart data must be
// recomputed. It does not store the result in m_config.
void ChartControlsWidget::onConfigChanged()
{
    // Set while code rather than the user is changing the controls; without this check such
    // updates would be sent out as edits.
    if (m_updating)
        return;
    QObject* s = sender();
    const ChartAxisConfig heldX = m_config.currentXAxis();
    const ChartAxisConfig heldY = m_config.currentYAxis();
    // Right after a click on a chart type the fields still show the previous type's limits, so
    // they are not read into the new type.
    ChartConfiguration c = configurationFromControls(s != m_typeGroup);
    ChartAxisConfig& x = c.currentXAxis();
    ChartAxisConfig& y = c.currentYAxis();
    // Spin boxes round to their decimals: with two of them, a held minimum of 0.12345 reads back
    // as 0.12. Restoring the held limits keeps a tick or grid toggle from shifting the axis.
    const auto putBack = [](ChartAxisConfig& axis, const ChartAxisConfig& held) {
        axis.min = held.min;
        axis.max = held.max;
        axis.default_min = held.default_min;
        axis.default_max = held.default_max;
        axis.zoomed = held.zoomed;
    };
    if (s == m_xTick || s == m_xGrid)
        putBack(x, heldX);
    if (s == m_yTick || s == m_yGrid)
        putBack(y, heldY);
    // Controls that call for a recomputation. Titles, the legend, ticks, grids, trend lines,
    // equations and R are absent, so they emit with recompute false.
    const QObject* const rebuilding[] = {m_typeGroup, m_binWidth, m_binCount, m_binDefault, m_cumulative, m_stacked,
                                         m_xMinSpin, m_xMaxSpin, m_xMinDate, m_xMaxDate, m_xReset, m_yMinSpin,
                                         m_yMaxSpin, m_yReset, m_lineShowPoints, m_pieLabels, m_pieValue,
                                         m_piePercentage, m_pieSort};
    const bool recompute = std::find(std::begin(rebuilding), std::end(rebuilding), s) != std::end(rebuilding);
    if (s == m_binWidth) {
        if (c.bin_width > 0) {
            // A typed width sets the count, within the range of "Number of Bins:".
            const double count = std::ceil((c.histogram_x.max - c.histogram_x.min) / c.bin_width);
            // The clamp works on the double before the cast, since converting an out-of-range
            // double to int is undefined; infinity and NaN are skipped. A range of 0 to 10 with a
            // width of 3 gives ceil(3.33) = 4 bins.
            if (std::isfinite(count))
                c.bin_count = int(std::clamp(count, 1.0, 1000.0));
        }
    } else if (s == m_binCount) {
        // The reverse of the width case: 0 to 10 in 4 bins gives a width of 2.5. The smallest
        // normal double as lower bound keeps the width positive when the range is empty.
        if (c.bin_count > 0)
            c.bin_width = std::max((x.max - x.min) / c.bin_count, std::numeric_limits<double>::min());
    } else if (s == m_binDefault) {
        c.bin_count = c.default_bin_count;
        // The divisor is at least 1, so a default count of 0 does not divide by zero.
        c.bin_width = (x.max - x.min) / std::max(c.default_bin_count, 1);
    } else if (s == m_xReset) {
        // The defaults come from m_config through the copy, as no control shows them.
        x.min = x.default_min;
        x.max = x.default_max;
    } else if (s == m_yReset) {
        y.min = y.default_min;
        y.max = y.default_max;
        y.zoomed = false;
        // The member has to be cleared along with the configuration, or the next reading of the
        // controls would mark the axis as zoomed again.
        m_yZoomed = false;
    }
    emit configChangedSignal(c, recompute);
}

// Empties the X and Y lists and forgets the Y zoom. The blocker silences this widget's own
// signals, so no configuration is emitted meanwhile; the histogram's data list is left alone.
void ChartControlsWidget::clearDatasetLists()
{
    const QSignalBlocker blocker(this);
    m_xList->setRowCount(0);
    m_yList->setRowCount(0);
    m_yZoomed = false;
}

// Inserts a dataset row made of a check box, the name and a remove button. A negative position
// appends, and larger ones are clamped to the end: in a list of three rows, -1 and 10 both become
// 3.
void ChartControlsWidget::addColumnRow(ColumnListTableWidget* list, const QString& text, int column, bool enabled,
                                       int position)
{
    if (list == m_xList && m_xList->rowCount() >= 1) {
        // The old X row goes to the end of the Y list. That move calls this method again, but with
        // the Y list, so the recursion stops there; it also emits a configuration of its own
        // before the new X row is inserted.
        moveColumnRow(m_xList, 0, m_yList, -1);
        position = 0;
    }
    const int row = std::clamp(position < 0 ? list->rowCount() : position, 0, list->rowCount());
    list->insertRow(row);
    auto* box = new EnableCheckBox(list);
    box->setFixedSize(15, 15);
    // Set before toggled is connected below, so creating a row emits nothing.
    box->setChecked(enabled);
    list->setCellWidget(row, 0, box);
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, column);
    list->setItem(row, 1, item);
    auto* remove = new DeleteButton(list);
    remove->setFlat(true);
    const QIcon icon(QStringLiteral(":images/Close File X- Windows- %1.png").arg(QStringLiteral("White")));
    // A multiplication sign as text stands in for a missing icon, so the button is not blank.
    if (icon.isNull())
        remove->setText(QStringLiteral("×"));
    else
        remove->setIcon(icon);
    list->setCellWidget(row, 2, remove);
    connect(box, &QCheckBox::toggled, this, [this] {
        if (!m_updating)
            emit configChangedSignal(configurationFromControls(true), true);
    });
    // The row is looked up by its button at click time, because row numbers shift as rows are
    // inserted, removed or dragged, and a number captured here would go stale.
    connect(remove, &QPushButton::clicked, this, [this, list, remove] {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->cellWidget(r, 2) == remove) {
                list->removeRow(r);
                break;
            }
        list->clearSelection();
        emit configChangedSignal(configurationFromControls(true), true);
    });
}

// Moves a row by building a new one from its text, column and check state and deleting the old
// one. toRow is an insertion point counted before the removal, and a negative value means the end.
// A source row out of range, or a move onto itself, does nothing.
void ChartControlsWidget::moveColumnRow(ColumnListTableWidget* from, int fromRow, ColumnListTableWidget* to, int toRow)
{
    if (fromRow < 0 || fromRow >= from->rowCount())
        return;
    if (toRow < 0)
        toRow = to->rowCount();
    if (from == to && fromRow == toRow)
        return;
    // Everything needed is copied out first, since removing the row destroys its item and widgets.
    QTableWidgetItem* item = from->item(fromRow, 1);
    const QString text = item ? item->text() : QString();
    const int column = item ? item->data(Qt::UserRole).toInt() : -1;
    auto* box = qobject_cast<EnableCheckBox*>(from->cellWidget(fromRow, 0));
    const bool enabled = box && box->isChecked();
    // Within one list the order matters. Moving A in A, B, C to position 2 inserts first, A, B, A,
    // C, then removes row 0, leaving B, A, C; removing first would shift the target. Moving up,
    // the source lies behind the target, so it goes first and its number stays valid.
    if (from != to || fromRow >= toRow) {
        from->removeRow(fromRow);
        addColumnRow(to, text, column, enabled, toRow);
    } else {
        addColumnRow(to, text, column, enabled, toRow);
        from->removeRow(fromRow);
    }
    // Unlike onConfigChanged(), this stores the new state in m_config before emitting it.
    m_config = configurationFromControls(true);
    emit configChangedSignal(m_config, true);
}

void ChartControlsWidget::onDragStarted(QString drag_str)
{
    // The list being dragged from is known just through sender(), so this has to be reached by the
    // list's signal and not called directly.
    m_overlay->startDrag(drag_str, qobject_cast<ColumnListTableWidget*>(sender()));
}

void ChartControlsWidget::onDragMoved(QPoint pos, QPoint line_start_pos, int line_width, bool draw_line)
{
    m_overlay->onDragMoved(pos, line_start_pos, line_width, draw_line);
}

void ChartControlsWidget::onItemDropped(QDropEvent* event)
{
    // The overlay turns the event into source and target rows. An empty result means there is
    // nothing to move, and the event is then not accepted here.
    const std::optional<ColumnListDrop> drop = m_overlay->takeDrop(event, sender());
    if (!drop)
        return;
    moveColumnRow(drop->source, drop->sourceRow, drop->target, drop->targetRow);
    event->acceptProposedAction();
}

// Shows a configuration and then reports what the controls say, which may differ from the one
// passed in, for instance through rounding in the fields. Recompute is false, so listeners are not
// asked to rebuild the data.
void ChartControlsWidget::adoptChartConfiguration(ChartConfiguration config)
{
    setConfiguration(std::move(config));
    emit configChangedSignal(configurationFromControls(true), false);
}

