#include "view_helpers.h"

#include "settings/Theme.h"

#include <QImage>
#include <QPainter>

#include <set>
#include <utility>

using viewtest::ViewFixture;

namespace {

// The option a table view hands its delegate for a cell (word wrap on, as the grid sets it).
QStyleOptionViewItem cellOption(const TableView& view, int row, int col)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    option.state |= QStyle::State_Enabled | QStyle::State_Active;
    option.font = view.font();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.textElideMode = view.textElideMode();
    option.features = view.wordWrap() ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
    option.showDecorationSelected = true;
    option.widget = &view;
    option.rect = QRect(0, 0, view.columnWidth(col), view.rowHeight(row));
    return option;
}

QImage painted(const QStyleOptionViewItem& option, const std::function<void(QPainter*)>& paint)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter);
    return image;
}

// Whether any pixel differs from the cell's corner (its background).
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

// The delegate's option for a cell as the grid fills it, beside the base class's.
struct OptionProbe : TableDelegate
{
    QStyleOptionViewItem grid(QStyleOptionViewItem option, const QModelIndex& index) const
    {
        initStyleOption(&option, index);
        return option;
    }
    QStyleOptionViewItem base(QStyleOptionViewItem option, const QModelIndex& index) const
    {
        QStyledItemDelegate::initStyleOption(&option, index);
        option.state &= ~QStyle::State_HasFocus;
        return option;
    }
};

// A grid model that notes the cells whose whole text (display or edit role) was asked for.
class WholeTextRecorder : public TableModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            asked.insert({index.row(), index.column()});
        return TableModel::data(index, role);
    }
    mutable std::set<std::pair<int, int>> asked;
};

// Every cell of the first rows and columns painted by the delegate and by the style's road (the
// base class, with the same option); the first cell that differs, or an empty text.
QString firstDifference(const ViewFixture& f, int rows, int cols,
                        const std::function<void(QStyleOptionViewItem&)>& adjust)
{
    auto* delegate = qobject_cast<TableDelegate*>(f.view->itemDelegate());
    if (!delegate)
        return QStringLiteral("no grid delegate");
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const QModelIndex index = f.model->index(row, col);
            QStyleOptionViewItem option = cellOption(*f.view, row, col);
            adjust(option);
            const QImage own = painted(option, [&](QPainter* p) { delegate->paint(p, option, index); });
            const QImage styled = painted(option, [&](QPainter* p) {
                delegate->QStyledItemDelegate::paint(p, option, index);
            });
            const bool inkExpected = !f.paintedCell(row, col).trimmed().isEmpty()
                                     && (option.state & QStyle::State_Enabled);
            if (inkExpected && !hasInk(own))
                return QStringLiteral("no text in cell %1,%2").arg(row).arg(col);
            if (own != styled)
                return QStringLiteral("cell %1,%2 \"%3\"").arg(row).arg(col).arg(f.paintedCell(row, col));
        }
    }
    return {};
}

// The grid's option for the cell carries the base option's palette with the text colour.
void checkGridPalette(const OptionProbe& probe, const QModelIndex& index, const QStyleOptionViewItem& given,
                      const QColor& colour)
{
    const QStyleOptionViewItem grid = probe.grid(given, index);
    QCOMPARE(grid.palette, probe.base(given, index).palette);
    QCOMPARE(grid.palette.color(QPalette::Inactive, QPalette::Text), colour);
    QCOMPARE(grid.palette.currentColorGroup(), given.palette.currentColorGroup());
}

} // namespace

class TestCellPaint : public QObject
{
    Q_OBJECT

private slots:
    // The delegate lays a one-line text out once and draws it itself: every cell must look as
    // the style draws it, under the program's style sheet (which gives the cells their colours).
    void cellsLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << QStringLiteral("Dark");
        QTest::newRow("light") << QStringLiteral("Light");
    }

    void cellsLookAsTheStyleDrawsThem()
    {
        QFETCH(QString, theme);
        qApp->setStyleSheet(Theme(theme).styleSheet());
        const QByteArray table =
            "Name,Amount,Note,Wide\n"
            "Anna,12.50,\"two\nlines\",a long text that wraps onto a second line in a narrow column\n"
            "  padded ,-3,\"tab\there\",fits\n"
            "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7,\xe6\xbc\xa2\xe5\xad\x97 mixed,x,"
            "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            ",,\"\",\n";
        ViewFixture f(table, 640, 400, [](Settings& s) {
            s.setInt(33, 1);
            s.setBool(0, false);
        });
        QVERIFY(f.showActive());
        f.view->setHighlightHeaderRows(true, false);
        f.view->setColumnWidth(3, 90);
        f.view->setColumnWidth(2, 30);
        f.select(2, 1);
        auto* delegate = qobject_cast<TableDelegate*>(f.view->itemDelegate());
        QVERIFY(delegate);
        // Empty cells too: fields left empty, and the cells beyond the data.
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 5; ++col) {
                const QModelIndex index = f.model->index(row, col);
                const QStyleOptionViewItem option = cellOption(*f.view, row, col);
                const QImage own = painted(option, [&](QPainter* p) { delegate->paint(p, option, index); });
                const QImage styled = painted(option, [&](QPainter* p) {
                    delegate->QStyledItemDelegate::paint(p, option, index);
                });
                // A text is drawn at all (in a colour of its own).
                if (!f.cell(row, col).trimmed().isEmpty())
                    QVERIFY(hasInk(own));
                QVERIFY2(own == styled, qPrintable(QStringLiteral("cell %1,%2 \"%3\"")
                                                       .arg(row).arg(col).arg(f.cell(row, col))));
            }
        }
        qApp->setStyleSheet(QString());
    }

    // The delegate's own road against the style's, under each option and look the grid can give
    // a cell: the elide modes (a word wider than its cell is clipped, or elided and laid out
    // again), alignments, an inactive or disabled window, right to left, the settings' cell font
    // and text colour, find matches, bold header columns, a zoomed grid and a theme's sheet.
    void cellsLookAsTheStyleDrawsThemUnderEachOption_data()
    {
        QTest::addColumn<int>("elide");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("clearedState");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("look");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int none = 0;
        QTest::newRow("clipped") << int(Qt::ElideNone) << left << none << false << "plain";
        QTest::newRow("elided right") << int(Qt::ElideRight) << left << none << false << "plain";
        QTest::newRow("elided left") << int(Qt::ElideLeft) << left << none << false << "plain";
        QTest::newRow("elided middle") << int(Qt::ElideMiddle) << left << none << false << "plain";
        QTest::newRow("right-aligned") << int(Qt::ElideNone) << right << none << false << "plain";
        QTest::newRow("right-aligned elided") << int(Qt::ElideRight) << right << none << false << "plain";
        QTest::newRow("centred at the top") << int(Qt::ElideRight) << int(Qt::AlignHCenter | Qt::AlignTop) << none
                                             << false << "plain";
        QTest::newRow("bottom") << int(Qt::ElideNone) << int(Qt::AlignLeft | Qt::AlignBottom) << none << false
                                << "plain";
        QTest::newRow("inactive") << int(Qt::ElideNone) << left << int(QStyle::State_Active) << false << "plain";
        QTest::newRow("disabled") << int(Qt::ElideRight) << left << int(QStyle::State_Enabled) << false << "plain";
        QTest::newRow("right to left") << int(Qt::ElideRight) << left << none << true << "plain";
        QTest::newRow("cell font") << int(Qt::ElideRight) << left << none << false << "font";
        QTest::newRow("text colour") << int(Qt::ElideNone) << left << none << false << "colour";
        QTest::newRow("find matches") << int(Qt::ElideNone) << left << none << false << "find";
        QTest::newRow("bold header columns") << int(Qt::ElideNone) << left << none << false << "header";
        QTest::newRow("zoomed") << int(Qt::ElideRight) << right << none << false << "zoom";
        QTest::newRow("dark sheet") << int(Qt::ElideRight) << left << none << false << "dark";
    }

    void cellsLookAsTheStyleDrawsThemUnderEachOption()
    {
        QFETCH(int, elide);
        QFETCH(int, alignment);
        QFETCH(int, clearedState);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, look);
        // The theme's sheet gives the grid its colours.
        qApp->setStyleSheet(Theme(look == QStringLiteral("dark") ? QStringLiteral("Dark") : QStringLiteral("Light"))
                                .styleSheet());
        // Words wider than their columns (one long, one of variants, the first short), texts
        // that fit, numbers, lines, padding and empty cells.
        const QByteArray table =
            "Identifier,Amount,Town,Note\n"
            "Supercalifragilistic,-1234567.89,Oslo,\"two\nlines\"\n"
            "Short,12.5,Reykjavik,  padded \n"
            "Ab\xc2\x9cSupercalifragilistic,0,\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7\xd8\xa8\xd8\xa7\xd8\xa8\xd8\xa7,\n"
            ",,,\"\"\n";
        ViewFixture f(table, 640, 400, [&](Settings& s) {
            if (look == QStringLiteral("zoom"))
                s.setInt(SettingId::TextSize, 20);
        });
        QVERIFY(f.showActive());
        if (look == QStringLiteral("font"))
            f.view->setFont(QFont(QStringLiteral("DejaVu Serif")));
        if (look == QStringLiteral("colour"))
            f.view->setTextColor(QColor(200, 30, 60));
        if (look == QStringLiteral("find"))
            f.view->setHighlightedRange(Range(1, 0, 2, 2, IndexModel));
        if (look == QStringLiteral("header"))
            f.view->setHighlightHeaderCols(true, false);
        f.view->setColumnWidth(0, 70);
        f.view->setColumnWidth(1, 55);
        f.view->setColumnWidth(2, 40);
        f.view->setColumnWidth(3, 45);
        const QString difference = firstDifference(f, 6, 5, [&](QStyleOptionViewItem& option) {
            option.textElideMode = Qt::TextElideMode(elide);
            option.displayAlignment = Qt::Alignment(alignment);
            option.state &= ~QStyle::State(clearedState);
            if (rightToLeft)
                option.direction = Qt::RightToLeft;
        });
        qApp->setStyleSheet(QString());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The option's palette carries the cell's text colour over the palette it was given: a new
    // colour or a new palette is taken at once, the colour group the option came with is kept.
    void cellPaletteFollowsTheTextColourAndTheGivenPalette()
    {
        ViewFixture f("a,b\nc,d\n", 640, 400);
        QVERIFY(f.showActive());
        OptionProbe probe;
        const QModelIndex index = f.model->index(1, 1);
        QStyleOptionViewItem option = cellOption(*f.view, 1, 1);
        f.view->setTextColor(QColor(200, 30, 60));
        checkGridPalette(probe, index, option, QColor(200, 30, 60));
        f.view->setTextColor(QColor(10, 90, 200));
        checkGridPalette(probe, index, option, QColor(10, 90, 200));
        checkGridPalette(probe, index, option, QColor(10, 90, 200));
        option.palette.setColor(QPalette::Base, QColor(1, 2, 3));
        option.palette.setCurrentColorGroup(QPalette::Disabled);
        checkGridPalette(probe, index, option, QColor(10, 90, 200));
        QCOMPARE(probe.grid(option, index).palette.color(QPalette::Base), QColor(1, 2, 3));
        option.palette.setCurrentColorGroup(QPalette::Active);
        checkGridPalette(probe, index, option, QColor(10, 90, 200));
    }

    // The grid's delegate fills a cell's option as the base class does from the model's roles,
    // except that it paints the first 10,000 characters of a cell without asking for its whole
    // text: a huge cell (of MiBs, with lines and multi-byte characters) paints its beginning,
    // and the model still gives its whole text for editing and copying.
    void cellOptionsMatchTheBaseClassAndPaintAHugeCellsBeginning()
    {
        QByteArray huge;
        for (int i = 0; huge.size() < 2 * 1024 * 1024; ++i)
            huge += i % 4 ? QByteArray("word ") : QByteArray("\xC3\xA9t\xC3\xA9\n\xF0\x9F\x98\x80 ");
        ViewFixture f("Name,Amount\n\"" + huge + "\",12.5\n\"two\nlines\",\n", 640, 400,
                      [](Settings& s) { s.setInt(33, 1); });
        QVERIFY(f.showActive());
        f.view->setHighlightHeaderRows(true, false);
        f.select(2, 1);
        OptionProbe probe;
        const QString whole = QString::fromUtf8(huge);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 3; ++col) {
                const QModelIndex index = f.model->index(row, col);
                const QStyleOptionViewItem option = cellOption(*f.view, row, col);
                const QStyleOptionViewItem grid = probe.grid(option, index);
                QStyleOptionViewItem base = probe.base(option, index);
                base.text.truncate(10000);
                const QString where = QStringLiteral("cell %1,%2").arg(row).arg(col);
                QVERIFY2(grid.text == base.text, qPrintable(where));
                QVERIFY2(grid.features == base.features, qPrintable(where));
                QVERIFY2(grid.font == base.font, qPrintable(where));
                QVERIFY2(grid.displayAlignment == base.displayAlignment, qPrintable(where));
                QVERIFY2(grid.palette == base.palette, qPrintable(where));
                QVERIFY2(grid.backgroundBrush == base.backgroundBrush, qPrintable(where));
                QVERIFY2(grid.state == base.state, qPrintable(where));
            }
        }
        const QModelIndex cell = f.model->index(1, 0);
        QString expected = whole.left(10000);
        expected.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QCOMPARE(probe.grid(cellOption(*f.view, 1, 0), cell).text, expected);
        QVERIFY(hasInk(f.view->viewport()->grab().toImage()));
        QCOMPARE(f.model->data(cell, Qt::EditRole).toString(), whole);
    }

    // Loading, auto-fitting and painting huge cells, in the frozen header row and below it, and
    // making one current never asks the model for a huge cell's whole text: the grid, its
    // frozen band and the column widths read the painted beginning only.
    void hugeCellsArePaintedWithoutTheirWholeText()
    {
        QByteArray huge;
        for (int i = 0; huge.size() < 2 * 1024 * 1024; ++i)
            huge += i % 4 ? QByteArray("word ") : QByteArray("\xC3\xA9t\xC3\xA9\n\xF0\x9F\x98\x80 ");
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/huge.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"" + huge + "\",head\nshort,\"" + huge + "\"\n");
        file.close();
        TableView view;
        auto* model = new WholeTextRecorder;
        view.setModel(model);
        view.setItemDelegate(new TableDelegate);
        Settings settings;
        settings.setInt(33, 1);     // Number of Header Rows
        settings.setInt(32, 0);     // Number of Header Columns
        settings.setBool(0, true);  // Auto-Fit Column Width
        view.processSettings(settings);
        view.load(path, false);
        view.resize(640, 400);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QCOMPARE(model->rowCountRaw(), 2);
        model->setSelectionToCell(Range(1, 1, IndexModel));
        QVERIFY(hasInk(view.grab().toImage()));
        QTest::qWait(50);
        QVERIFY(!model->asked.count({0, 0}));
        QVERIFY(!model->asked.count({1, 1}));
        // The cells still give their whole text when asked.
        QCOMPARE(model->data(model->index(1, 1), Qt::EditRole).toString(), QString::fromUtf8(huge));
    }
};

QTEST_MAIN(TestCellPaint)
#include "test_cell_paint.moc"
