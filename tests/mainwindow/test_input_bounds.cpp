// Input from outside that would grow a table or a cell without bound: clipboard data another
// program offers and numbers typed into the prompts. Each is refused with a message before
// anything changes; answers within the bounds still act.

#include "support/ModalAnswerer.h"
#include "support/ModelHelpers.h"
#include "view/Launcher.h"
#include "window_helpers.h"

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

using namespace windowtest;

namespace {

const QString kBoundsGrid = QStringLiteral("a,b,c|d,e,f|7,1.5,i");

// One record of an item-model list as QAbstractItemModel::mimeData writes it.
struct ItemRecord
{
    qint32 row;
    qint32 col;
    QString text;
};

QMimeData* itemModelListData(const std::vector<ItemRecord>& records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const ItemRecord& record : records) {
        QMap<int, QVariant> roles;
        roles.insert(Qt::DisplayRole, record.text);
        stream << record.row << record.col << roles;
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
    return data;
}

// A shown window with the grid open and active: no header rows, no buffer lines.
struct BoundsFixture : GridFixture
{
    BoundsFixture()
        : GridFixture(QStringLiteral("bounds.csv"), kBoundsGrid)
    {
    }
    // Types the answer into the open prompt and presses Enter.
    bool type(const QString& answer)
    {
        Launcher* launcher = window->launcher();
        if (!launcher || launcher->isHidden())
            return false;
        QTest::keyClicks(launcher->promptEditor(), answer);
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
        return true;
    }
    void select(int r1, int c1, int r2, int c2)
    {
        view->tableModel()->setSelectionWithMainCell(Range(r1, c1, IndexModel),
                                                     RangeVector({Range(r1, c1, r2, c2, IndexModel)}));
    }
    QString grid() const { return modeltest::tableText(*view->tableModel()); }
    int undoCount() const { return view->undoStack()->count(); }
};

} // namespace

Q_DECLARE_METATYPE(std::vector<ItemRecord>)

class TestInputBounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // An item-model list whose block would pass the table's limits is refused with a message
    // (a record at row 2,000,000,000 took all memory; one at the largest int overflowed the
    // shifted rows). A list within the limits still pastes, as one undo step.
    void itemModelListPaste_data()
    {
        QTest::addColumn<std::vector<ItemRecord>>("records");
        QTest::addColumn<QString>("after");
        const QString refused = kBoundsGrid;
        QTest::newRow("a far row") << std::vector<ItemRecord>{{0, 0, "x"}, {2000000000, 0, "y"}} << refused;
        QTest::newRow("the largest row") << std::vector<ItemRecord>{{0, 0, "x"}, {2147483647, 0, "y"}} << refused;
        QTest::newRow("the largest column") << std::vector<ItemRecord>{{0, 0, "x"}, {0, 2147483647, "y"}} << refused;
        QTest::newRow("a far column") << std::vector<ItemRecord>{{5, 5, "x"}, {5, 200000000, "y"}} << refused;
        QTest::newRow("within the limits")
            << std::vector<ItemRecord>{{10, 20, "x"}, {11, 22, "y"}} << "a,b,c,|d,x,f,|7,1.5,i,y";
    }
    void itemModelListPaste()
    {
        QFETCH(std::vector<ItemRecord>, records);
        QFETCH(QString, after);
        BoundsFixture f;
        QVERIFY(f.view);
        f.select(1, 1, 1, 1);
        QGuiApplication::clipboard()->setMimeData(itemModelListData(records), QClipboard::Clipboard);

        const bool refused = after == kBoundsGrid;
        support::ModalAnswerer answers;
        if (refused)
            answers.button(QStringLiteral("OK"));
        QVERIFY(f.run(QStringLiteral("Paste Cell(s)")));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(f.grid(), after);
        if (refused) {
            QCOMPARE(answers.seen().size(), 1);
            QVERIFY2(answers.seen().first().startsWith(
                         QStringLiteral("The table cannot grow far enough to hold the pasted cells.")),
                     qPrintable(answers.seen().first()));
            QCOMPARE(f.undoCount(), 0);
            QCOMPARE(f.view->tableModel()->rowCountRaw(), 3);
            return;
        }
        QCOMPARE(f.undoCount(), 1);
        QVERIFY(f.run(QStringLiteral("Undo")));
        QCOMPARE(f.grid(), kBoundsGrid);
    }

    // Counts typed into the prompts are bounded by what a cell shows (digits and decimals) or
    // by what the settings page offers for the grid's lines. A count past its bound is told the
    // range and opens the prompt again; nothing changes.
    void countsPastTheirBoundAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        const QString chars = QStringLiteral("Must be a whole number from 0 to 10000.");
        const QString lines = QStringLiteral("Must be a whole number from 0 to 1000000.");
        const QString linesFromOne = QStringLiteral("Must be a whole number from 1 to 1000000.");
        QTest::newRow("zero-fill, a billion") << "Zero-Fill Whole Numbers"
                                              << "1000000000" << chars;
        QTest::newRow("zero-fill, one past") << "Zero-Fill Whole Numbers"
                                             << "10001" << chars;
        QTest::newRow("decimals, a billion") << "Set Number of Decimals"
                                             << "1000000000" << chars;
        QTest::newRow("decimals, one past") << "Set Number of Decimals"
                                            << "10001" << chars;
        QTest::newRow("header rows") << "Set Number of Header Rows"
                                     << "1000001" << lines;
        QTest::newRow("header columns") << "Set Number of Header Columns"
                                        << "2000000000" << lines;
        QTest::newRow("minimum rows") << "Set Minimum Number of Table Rows"
                                      << "2000000000" << linesFromOne;
        QTest::newRow("minimum columns") << "Set Minimum Number of Table Columns"
                                         << "1000001" << linesFromOne;
        QTest::newRow("buffer rows") << "Set Number of Buffer Rows"
                                     << "2147483647" << lines;
        QTest::newRow("buffer columns") << "Set Number of Buffer Columns"
                                        << "1000001" << lines;
    }
    void countsPastTheirBoundAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        BoundsFixture f;
        QVERIFY(f.view);
        f.select(2, 0, 2, 1);
        const int rowsBefore = f.view->tableModel()->rowCount();
        const int colsBefore = f.view->tableModel()->columnCount();
        const Settings& settings = f.window->windowSettings();
        const std::vector<int> lineSettings = {27, 26, 31, 30}; // minimum and buffer rows and columns
        std::vector<int> settingsBefore;
        for (int id : lineSettings)
            settingsBefore.push_back(settings.getInt(id));
        QVERIFY(f.run(command));
        const QString prompt = promptText(f.window);
        QVERIFY(!prompt.isEmpty());

        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        QVERIFY(f.type(answer));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().size(), 1);
        QVERIFY2(answers.seen().first().startsWith(message), qPrintable(answers.seen().first()));
        QCOMPARE(promptText(f.window), prompt);
        QCOMPARE(f.grid(), kBoundsGrid);
        QCOMPARE(f.undoCount(), 0);
        QCOMPARE(f.view->tableModel()->rowCount(), rowsBefore);
        QCOMPARE(f.view->tableModel()->columnCount(), colsBefore);
        QCOMPARE(f.view->tableModel()->num_header_rows, 0);
        QCOMPARE(f.view->tableModel()->num_header_cols, 0);
        for (std::size_t i = 0; i < lineSettings.size(); ++i)
            QCOMPARE(settings.getInt(lineSettings[i]), settingsBefore[i]);
    }

    // At the bound the count still acts.
    void countsAtTheirBoundAct()
    {
        BoundsFixture f;
        QVERIFY(f.view);
        f.select(2, 0, 2, 1);
        QVERIFY(f.run(QStringLiteral("Zero-Fill Whole Numbers")));
        QVERIFY(f.type(QStringLiteral("10000")));
        QCOMPARE(cell(f.view, 2, 0), QString(9999, QLatin1Char('0')) + QLatin1Char('7'));
        QVERIFY(f.run(QStringLiteral("Set Number of Decimals")));
        QVERIFY(f.type(QStringLiteral("10000")));
        QCOMPARE(cell(f.view, 2, 1), QStringLiteral("1.5") + QString(9999, QLatin1Char('0')));
        QCOMPARE(f.undoCount(), 2);
        QVERIFY(f.run(QStringLiteral("Set Number of Header Rows")));
        QVERIFY(f.type(QStringLiteral("1000000")));
        QCOMPARE(f.view->tableModel()->num_header_rows, 1000000);
    }

    // A first row or column index whose header numbers would leave the ints is refused with a
    // message naming the range; the prompt opens again and the headers keep their numbers.
    void firstIndexPastItsBoundIsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Must be a whole number from -1000000000 to 1000000000.");
        const QString whole = QStringLiteral("Must be a whole number.");
        QTest::newRow("row, the largest int") << "Set First Row Index" << "2147483647" << range;
        QTest::newRow("row, one past") << "Set First Row Index" << "1000000001" << range;
        QTest::newRow("row, past 64 bits") << "Set First Row Index" << "99999999999999999999" << range;
        QTest::newRow("row, not whole") << "Set First Row Index" << "2.5" << whole;
        QTest::newRow("column, the smallest int") << "Set First Column Index" << "-2147483648" << range;
        QTest::newRow("column, one past") << "Set First Column Index" << "-1000000001" << range;
    }
    void firstIndexPastItsBoundIsRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        BoundsFixture f;
        QVERIFY(f.view);
        QVERIFY(f.run(command));
        const QString prompt = promptText(f.window);
        QVERIFY(!prompt.isEmpty());
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        QVERIFY(f.type(answer));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().size(), 1);
        QVERIFY2(answers.seen().first().startsWith(message), qPrintable(answers.seen().first()));
        QCOMPARE(promptText(f.window), prompt);
        const TableModel* model = f.view->tableModel();
        QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("2"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("2"));
    }

    // At the bounds the headers count from the index typed, and typed cell numbers far past
    // the table are taken in 64 bits: a column number 3 billion past the first index names
    // the last column, not one wrapped around to before the first.
    void firstIndexAtItsBound()
    {
        BoundsFixture f;
        QVERIFY(f.view);
        QVERIFY(f.run(QStringLiteral("Set First Row Index")));
        QVERIFY(f.type(QStringLiteral("1000000000")));
        QVERIFY(f.run(QStringLiteral("Set First Column Index")));
        QVERIFY(f.type(QStringLiteral("-1000000000")));
        const TableModel* model = f.view->tableModel();
        QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("1000000002"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("-999999998"));
        QVERIFY(f.run(QStringLiteral("Go to Cell")));
        QVERIFY(f.type(QStringLiteral("r1000000001 c2000000000")));
        QCOMPARE(model->getMainCell().row1, 1);
        QCOMPARE(model->getMainCell().col1, 2);
    }

    // A target cell so far away that the copied or moved cells would pass the table's limits
    // is refused with a message; a near one still acts.
    void farCellTargetsAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("after");
        QTest::newRow("duplicate to a far row") << "Duplicate Cell Contents To ..."
                                                << "r2000000000" << kBoundsGrid;
        QTest::newRow("duplicate to a far column") << "Duplicate Cell Contents To ..."
                                                   << "c300000000" << kBoundsGrid;
        QTest::newRow("move to a far row") << "Move Cell Contents To ..."
                                           << "r2147483000 c0" << kBoundsGrid;
        QTest::newRow("duplicate near") << "Duplicate Cell Contents To ..."
                                        << "r3"
                                        << "a,b,c|d,e,f|7,1.5,i|d,,";
        QTest::newRow("move near") << "Move Cell Contents To ..."
                                   << "r3 c0"
                                   << "a,b,c|,e,f|7,1.5,i|d,,";
    }
    void farCellTargetsAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(QString, after);
        BoundsFixture f;
        QVERIFY(f.view);
        f.select(1, 0, 1, 0);
        const bool refused = after == kBoundsGrid;
        support::ModalAnswerer answers;
        if (refused)
            answers.button(QStringLiteral("OK"));
        QVERIFY2(f.run(command), qPrintable(command));
        QVERIFY(f.type(answer));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(f.grid(), after);
        if (!refused)
            return;
        QCOMPARE(answers.seen().size(), 1);
        QVERIFY2(answers.seen().first().startsWith(QStringLiteral("The table cannot grow by that many lines.")),
                 qPrintable(answers.seen().first()));
        QCOMPARE(f.undoCount(), 0);
    }
};

QTEST_MAIN(TestInputBounds)
#include "test_input_bounds.moc"
