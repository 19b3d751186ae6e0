/*
 * Each test builds its own PromptFixture, starts a command by name with f.run and then reads or
 * answers the resulting prompt through f.prompt. Outcomes are checked both in the window, by
 * comparing view pointers and prompt text, and on disk, by looking at the files. Where an answer
 * raises a message box, a ModalAnswerer is given its button beforehand, and waitDone confirms the
 * box was dealt with before the checks go on.
 */
#include "prompt_fixture.h"
#include "support/ModalAnswerer.h"
#include "view/OptionWidget.h"

#include <QFile>
#include <QtTest>

// The file prompts through the launcher: recent files that still exist, and renaming the
// file behind a table with its base name selected and the overwrite question.

using namespace prompttest;

class TestFilePrompts : public QObject
{
    Q_OBJECT

private slots:
    void recentFilesThatExist()
    {
        PromptFixture f;
        TableView* a = f.open(QStringLiteral("h|1"), QStringLiteral("kept.csv"));
        QVERIFY(a && f.open(QStringLiteral("h|2"), QStringLiteral("gone.csv")));
        // Deleted only after it was opened, so its absence from the list is due to the missing
        // file and not to its never having been opened.
        QVERIFY(QFile::remove(f.dir.filePath(QStringLiteral("gone.csv"))));
        f.run(QStringLiteral("Open Recent File"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Open Recent File:"));
        QStringList names;
        for (int i = 0; i < f.prompt.launcher()->optionList()->optionCount(); ++i)
            names << f.prompt.launcher()->optionList()->rowOfOption(i)->text();
        QVERIFY2(names.contains(QStringLiteral("kept.csv")) && !names.contains(QStringLiteral("gone.csv")),
                 qPrintable(names.join(QLatin1Char(','))));
        QVERIFY(f.prompt.answer(QStringLiteral("kept.csv")));
        // The file is still open, so choosing it must activate the existing view, not build a
        // second one.
        QCOMPARE(f.active(), a);
    }

    void renameSelectsTheBaseName()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("h|1"), QStringLiteral("data.csv"));
        QVERIFY(view);
        const QString path = f.dir.filePath(QStringLiteral("data.csv"));
        f.run(QStringLiteral("Rename File"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Rename File:"));
        QCOMPARE(f.prompt.text(), path);
        // Of the whole path only "data" is selected, so typing replaces the name and keeps the
        // folder and ".csv".
        QCOMPARE(f.prompt.launcher()->promptEditor()->selectedText(), QStringLiteral("data"));
        // The same path does nothing.
        f.prompt.enter();
        QVERIFY(QFile::exists(path));

        const QString renamed = f.dir.filePath(QStringLiteral("renamed.csv"));
        f.run(QStringLiteral("Rename File"));
        QVERIFY(f.prompt.answer(renamed));
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(renamed));
        // The same view pointer under the new path shows that the table stayed open through the
        // rename.
        QCOMPARE(f.window->getTableView(renamed), view);
    }

    // An existing target: "Don't Overwrite" asks for the name again, Cancel ends; both files stay.
    void existingTargetIsAsked()
    {
        PromptFixture f;
        QVERIFY(f.open(QStringLiteral("h|1"), QStringLiteral("a.csv")));
        const QString path = f.dir.filePath(QStringLiteral("a.csv"));
        const QString other = f.write(QStringLiteral("b.csv"), "other\n");
        f.run(QStringLiteral("Rename File"));
        {
            support::ModalAnswerer answers;
            answers.button(QStringLiteral("Do&n't Overwrite"));
            QVERIFY(f.prompt.answer(other));
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            QVERIFY(answers.seen().first().startsWith(QStringLiteral("A file already exists there.")));
        }
        // The prompt returns with the table's own path, not the refused b.csv.
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Rename File:"));
        QCOMPARE(f.prompt.text(), path);
        {
            support::ModalAnswerer answers;
            answers.button(QStringLiteral("&Cancel"));
            QVERIFY(f.prompt.answer(other));
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        }
        QVERIFY(!f.prompt.isOpen());
        QVERIFY(QFile::exists(path));
        QFile kept(other);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Contents are compared because an overwritten b.csv would still exist.
        QCOMPARE(kept.readAll(), QByteArray("other\n"));
    }
};

QTEST_MAIN(TestFilePrompts)
#include "test_file_prompts.moc"
