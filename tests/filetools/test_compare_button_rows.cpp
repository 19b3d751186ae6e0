#include "filetools/CompareButtonRows.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <map>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(CompareButtonRows::Widths)

namespace {

// Buttons of the given least widths in rows, in a box that a window lays out, as a group box
// in a window holds them.
struct ButtonRowsWindow
{
    QWidget window;
    QWidget* box = new QWidget(&window);
    std::vector<QPushButton*> buttons;

    ButtonRowsWindow(CompareButtonRows::Widths widths, int maxColumns, const QList<int>& buttonWidths)
    {
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(box);
        outer->addStretch();
        auto* rows = new CompareButtonRows(maxColumns, widths, box);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(6);
        for (const int width : buttonWidths) {
            auto* button = new QPushButton(box);
            button->setMinimumWidth(width);
            button->setFixedHeight(20);
            if (widths == CompareButtonRows::Widths::Own)
                button->setFixedWidth(width);
            rows->addWidget(button);
            buttons.push_back(button);
        }
    }

    // The buttons' indices by row, top to bottom.
    QList<QList<int>> rows() const
    {
        std::map<int, QList<int>> byTop;
        for (int i = 0; i < int(buttons.size()); ++i)
            if (buttons[i]->isVisible())
                byTop[buttons[i]->y()] << i;
        QList<QList<int>> rows;
        for (const auto& [top, row] : byTop)
            rows << row;
        return rows;
    }
};

} // namespace

class TestCompareButtonRows : public QObject
{
    Q_OBJECT

private slots:
    void rowsForTheWidth_data()
    {
        using Rows = QList<QList<int>>;
        using W = CompareButtonRows::Widths;
        QTest::addColumn<W>("widths");
        QTest::addColumn<int>("maxColumns");
        QTest::addColumn<QList<int>>("buttonWidths");
        QTest::addColumn<int>("width");
        QTest::addColumn<Rows>("rows");
        const QList<int> file = {120, 80, 110};
        QTest::newRow("own widths, room for one row") << W::Own << 3 << file << 400 << Rows{{0, 1, 2}};
        QTest::newRow("own widths, one row exactly") << W::Own << 3 << file << 322 << Rows{{0, 1, 2}};
        QTest::newRow("own widths, a pixel short") << W::Own << 3 << file << 321 << Rows{{0, 1}, {2}};
        QTest::newRow("own widths, narrower than two") << W::Own << 3 << file << 150 << Rows{{0}, {1}, {2}};
        QTest::newRow("own widths, at most two to a row") << W::Own << 2 << file << 400 << Rows{{0, 1}, {2}};
        const QList<int> grid = {150, 150, 120, 120, 200, 200};
        QTest::newRow("shared, two columns") << W::Shared << 2 << grid << 406 << Rows{{0, 1}, {2, 3}, {4, 5}};
        QTest::newRow("shared, never more than two") << W::Shared << 2 << grid << 900 << Rows{{0, 1}, {2, 3}, {4, 5}};
        QTest::newRow("shared, a pixel short of two") << W::Shared << 2 << grid << 405
                                                      << Rows{{0}, {1}, {2}, {3}, {4}, {5}};
    }
    // The buttons in their order, as many to a row as the width holds: none over another, none
    // past the width, each at least its own width, shared widths equal and filling the row; and
    // the window, narrowed, gives the box the height of all its rows.
    void rowsForTheWidth()
    {
        QFETCH(CompareButtonRows::Widths, widths);
        QFETCH(int, maxColumns);
        QFETCH(QList<int>, buttonWidths);
        QFETCH(int, width);
        QFETCH(QList<QList<int>>, rows);
        ButtonRowsWindow w(widths, maxColumns, buttonWidths);
        w.window.resize(1000, 400);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // As the user narrows the window.
        w.window.resize(width, 400);
        QTRY_COMPARE(w.rows(), rows);
        // The box's least height follows its rows, as the layouts around it ask again.
        QTRY_VERIFY(w.box->height() >= w.buttons.back()->geometry().bottom() + 1);
        QVERIFY(w.box->minimumSizeHint().height() >= w.buttons.back()->geometry().bottom() + 1);
        for (const QList<int>& row : rows) {
            for (int i = 0; i < row.size(); ++i) {
                const QRect button = w.buttons[row[i]]->geometry();
                QVERIFY2(button.width() >= buttonWidths[row[i]], qPrintable(QString::number(row[i])));
                QVERIFY(button.right() < width);
                if (i > 0)
                    QCOMPARE(button.left(), w.buttons[row[i - 1]]->geometry().right() + 1 + 6);
            }
            if (widths == CompareButtonRows::Widths::Shared) {
                const int fill = w.buttons[row.back()]->geometry().right() + 1;
                QVERIFY2(fill >= width - row.size() && fill <= width, qPrintable(QString::number(fill)));
            }
        }
    }

    // The box asks for its full rows, and can be as narrow as its widest button; a hidden
    // button takes no place.
    void sizes()
    {
        ButtonRowsWindow own(CompareButtonRows::Widths::Own, 3, {120, 80, 110});
        QCOMPARE(own.box->sizeHint().width(), 120 + 6 + 80 + 6 + 110);
        QCOMPARE(own.box->minimumSizeHint().width(), 120);
        ButtonRowsWindow shared(CompareButtonRows::Widths::Shared, 2, {150, 150, 120, 200});
        QCOMPARE(shared.box->sizeHint().width(), 200 + 6 + 200);
        QCOMPARE(shared.box->minimumSizeHint().width(), 200);
        QCOMPARE(shared.box->sizeHint().height(), 20 + 6 + 20);

        own.buttons[1]->hide();
        own.window.resize(400, 200);
        own.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own.window));
        QTRY_COMPARE(own.rows(), (QList<QList<int>>{{0, 2}}));
        QCOMPARE(own.buttons[2]->x(), 120 + 6);
    }
};

QTEST_MAIN(TestCompareButtonRows)
#include "test_compare_button_rows.moc"
