#include "prompt_fixture.h"
#include "support/ModalAnswerer.h"

#include <QMetaMethod>
#include <QSet>
#include <QUndoStack>
#include <QtTest>

// Every prompt slot of the window, found by name among its slots (on...Prompt): on a small
// table with a block selected, the slot opens the launcher with its prompt line, and Escape
// closes it with the table and its undo steps as they were.

using namespace prompttest;

namespace {

const QString kTable = QStringLiteral("h,k,m|1,x,abc|2,y,zz|3,z,abcd");

// Slots that open no launcher on such a table, by design.
const QSet<QString> kNoLauncher = {
    // Edit the filter or hidden range given to them (a filter list entry, a hidden header's
    // menu); the prompts they lead to are the add prompts' chains, in the table.
    QStringLiteral("onEditSpecificFilterPrompt"),
    QStringLiteral("onChangeFilterLocationPrompt"),
    QStringLiteral("onChangeHiddenRangePrompt"),
    // The format step of Export again, for the tables its first step chose (its breadcrumb).
    QStringLiteral("onExportWhichFormatPrompt"),
};

QStringList promptSlots()
{
    QStringList names;
    const QMetaObject& meta = MainWindow::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() == QMetaMethod::Slot && name.startsWith(QLatin1String("on"))
            && name.endsWith(QLatin1String("Prompt")) && !names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

class TestPromptSlots : public QObject
{
    Q_OBJECT

private slots:
    void opensAndEscapes_data()
    {
        QTest::addColumn<QString>("slot");
        const QStringList names = promptSlots();
        QVERIFY(!names.isEmpty());
        for (const QString& name : names) {
            if (!kNoLauncher.contains(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void opensAndEscapes()
    {
        QFETCH(QString, slot);
        PromptFixture f;
        TableView* view = f.open(kTable);
        QVERIFY(view);
        selectModelBlock(view, 1, 1, 2, 2);
        const QString before = shownText(view);
        const int steps = view->undoStack()->count();
        const int index = view->undoStack()->index();

        support::ModalAnswerer answers;
        bool opened = false;
        QVERIFY(QMetaObject::invokeMethod(f.window, slot.toLatin1().constData(), Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, opened)));
        QApplication::processEvents();
        QVERIFY(opened);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY2(f.prompt.isOpen(), "no launcher shown");
        QVERIFY2(!f.prompt.prompt().trimmed().isEmpty(), "the prompt line is empty");

        // Escape steps back through any steps to the table.
        for (int i = 0; i < 10 && f.prompt.isOpen(); ++i)
            f.prompt.escape();
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(shownText(view), before);
        QCOMPARE(view->undoStack()->count(), steps);
        QCOMPARE(view->undoStack()->index(), index);
    }
};

QTEST_MAIN(TestPromptSlots)
#include "test_prompt_slots.moc"
