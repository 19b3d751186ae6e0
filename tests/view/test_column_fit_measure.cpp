/*
 * Checks the column widths that ColumnFitMeasure and the view compute against the width Qt gives a
 * real QTableWidget holding the same texts in the same font. The expected numbers are measured at
 * run time, so they follow the fonts and style of the machine. The reference table is built as a
 * child of the view under test, which lets the view's style sheet reach it. The first test
 * measures lists of texts directly; the second asks the view for the widths of its own columns.
 */
#include "view_helpers.h"

#include "view/ColumnFitMeasure.h"

#include <QTableWidget>

using viewtest::csv;
using viewtest::ViewFixture;

namespace {

// The reference: a hidden table whose rows hold the texts in the font, fitted by Qt itself.
int tableWidgetWidth(QWidget* parent, const QStringList& texts, const QFont& font)
{
    // The sheet set on the parent cascades to this table, so it must be in place before the call.
    // Being on the stack, the table is gone again before the view is asked for anything else.
    QTableWidget table(int(texts.size()), 1, parent);
    table.hide();
    for (int r = 0; r < texts.size(); ++r) {
        auto* item = new QTableWidgetItem;
        item->setText(texts[r]);
        item->setFont(font);
        // The table takes ownership of the item and deletes it at the end of the function.
        table.setItem(r, 0, item);
    }
    // Qt takes the larger of the cells' hint and the header section's hint, so five empty texts
    // still give a width, and header padding can decide it.
    table.resizeColumnToContents(0);
    return table.columnWidth(0);
}

// Item and header rules of the kind the themes set: paddings change both measures.
const QString kPaddedSheet = QStringLiteral(
    "QTableWidget::item {padding: 5px;}\n"
    "QHeaderView::section:horizontal {padding-top: 2px; padding-bottom: 2px; border-right: 1px solid gray;}");

} // namespace

class TestColumnFitMeasure : public QObject
{
    Q_OBJECT

private slots:
    // The lists hold five texts, as many as the view fits a column to, apart from the one-row
    // case. The empty strings fill a list up to that count.
    void widthsEqualAFittedTableWidget_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("sheet");
        // A QTableWidget wraps words by default, so a long text with many spaces is where a
        // wrapping and a single-line measure could differ.
        const QString longWords = QStringLiteral("several words that would wrap in a narrow cell ").repeated(4);
        const QStringList mixed{QStringLiteral("short"), longWords, QString(), QStringLiteral("mid length"),
                                QStringLiteral("x")};
        const QStringList empty{QString(), QString(), QString(), QString(), QString()};
        const QStringList tabs{QStringLiteral("a\tb\tc"), QStringLiteral("\t\tindented"), QString(), QString(),
                               QString()};
        const QStringList lines{QStringLiteral("first line\nsecond, much longer line"), QStringLiteral("a\r\nb"),
                                QString(), QString(), QString()};
        const QStringList wide{QStringLiteral("漢字テキスト表"), QStringLiteral("مرحبا بالعالم"),
                               QStringLiteral("WWWWWWMMMM"), QStringLiteral("iiiiiiiiiiii"), QStringLiteral("😀 ok")};
        const QStringList one{QStringLiteral("2023-09-03")};
        const QStringList spaces{QStringLiteral("   "), QStringLiteral(" lead"), QStringLiteral("trail  "), QString(),
                                 QString()};
        const QString sans = QStringLiteral("DejaVu Sans");
        const QString mono = QStringLiteral("DejaVu Sans Mono");
        const QString serif = QStringLiteral("DejaVu Serif");
        QTest::newRow("mixed") << mixed << sans << 13 << false << QString();
        QTest::newRow("mixed bold") << mixed << sans << 13 << true << QString();
        QTest::newRow("mixed padded") << mixed << sans << 13 << false << kPaddedSheet;
        QTest::newRow("mixed mono large") << mixed << mono << 30 << false << QString();
        QTest::newRow("empty") << empty << sans << 13 << false << QString();
        QTest::newRow("empty padded") << empty << sans << 13 << false << kPaddedSheet;
        QTest::newRow("tabs") << tabs << sans << 13 << false << QString();
        QTest::newRow("tabs mono") << tabs << mono << 11 << false << kPaddedSheet;
        QTest::newRow("line breaks") << lines << serif << 15 << false << QString();
        QTest::newRow("wide glyphs") << wide << sans << 13 << false << QString();
        QTest::newRow("wide glyphs bold padded") << wide << serif << 19 << true << kPaddedSheet;
        QTest::newRow("one row") << one << sans << 13 << false << QString();
        QTest::newRow("one row tiny") << one << serif << 7 << true << kPaddedSheet;
        QTest::newRow("spaces") << spaces << sans << 13 << false << QString();
    }

    void widthsEqualAFittedTableWidget()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, sheet);
        ViewFixture f(csv("a"));
        // Set before the measure is made, so that the measure and the reference table start from
        // the same rules.
        f.view->setStyleSheet(sheet);
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        ColumnFitMeasure measure(f.view.get());
        const int expected = tableWidgetWidth(f.view.get(), texts, font);
        QCOMPARE(measure.columnWidth(texts, font), expected);
        // The measure is reused for the next column, in another font.
        QFont other = font;
        // Four pixels more, for example 17 after 13, so a font or width kept from the first call
        // would show up as a wrong result.
        other.setPixelSize(pixelSize + 4);
        QCOMPARE(measure.columnWidth(texts, other), tableWidgetWidth(f.view.get(), texts, other));
    }

    // The view fits a column to its five longest texts, padded with empty rows, in the cell
    // font, bold for highlighted header columns; as a five-row table holding them would. An
    // empty column takes the width given for empty ones, if any.
    void viewFitsEqualAFittedTableWidget()
    {
        const QString longest = QStringLiteral("a somewhat longer cell text");
        // Four rows and three columns, the last one empty. Four texts are one short of five, which
        // is why the expected lists end with an empty string.
        ViewFixture f(csv("id,name,|1,x,|2," + longest + ",|3,mid text,"), 640, 400, [](Settings& s) {
            s.setInt(SettingId::TextSize, 17);
        });
        f.view->setStyleSheet(kPaddedSheet);
        const QStringList nameTexts{longest, QStringLiteral("mid text"), QStringLiteral("name"), QStringLiteral("x"),
                                    QString()};
        const QStringList idTexts{QStringLiteral("id"), QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3"), QString()};
        const QStringList emptyTexts(5, QString());
        const QFont cell = f.view->cellFont();
        const int id = tableWidgetWidth(f.view.get(), idTexts, cell);
        const int name = tableWidgetWidth(f.view.get(), nameTexts, cell);
        // With -1 as the third argument no width is given for empty columns, so column 2 is
        // measured like five empty texts.
        QCOMPARE(f.view->estimateColWidths({0, 1, 2}, 50, -1, -1),
                 (std::vector<int>{id, name, tableWidgetWidth(f.view.get(), emptyTexts, cell)}));
        QCOMPARE(f.view->estimateColWidths({0, 1, 2}, 50, 80, -1), (std::vector<int>{id, name, 80}));
        // The last argument caps the width: the name column, wider by itself, comes out at the id
        // column's width. The results follow the order of the request, so the empty column's 7
        // comes first.
        QCOMPARE(f.view->estimateColWidths({2, 1}, 50, 7, id), (std::vector<int>{7, id}));
        f.view->setNumberOfHeaderCols(1, false);
        f.view->setHighlightHeaderCols(true, false);
        QFont bold = cell;
        bold.setBold(true);
        // Column 0 is the one header column and is measured in bold; column 1 lies outside it and
        // keeps the plain cell font.
        QCOMPARE(f.view->estimateColWidth(0, 50, -1, -1), tableWidgetWidth(f.view.get(), idTexts, bold));
        QCOMPARE(f.view->estimateColWidth(1, 50, -1, -1), tableWidgetWidth(f.view.get(), nameTexts, cell));
    }
};

// Creates the application object that widgets and fonts need. The moc include below it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestColumnFitMeasure)
#include "test_column_fit_measure.moc"
