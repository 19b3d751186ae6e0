/*
 * Checks the two ways to scan folders for files by name pattern: walk, which obeys a stop flag and
 * can count matches, and collect, which can be cancelled from a progress dialog. Both must find
 * the same paths, and a stopped or cancelled scan returns none. Lists are sorted before comparing,
 * so the tests do not depend on the order of the walk.
 */
#include "mainwindow/workspace/FolderFileScan.h"

#include "support/Files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using support::writeFile;

class TestFolderFileScan : public QObject
{
    Q_OBJECT

private slots:
    void walksMatchingFilesWithoutFollowingLinks()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QVERIFY(QDir(dir.path()).mkpath("sub/deeper"));
        QVERIFY(writeFile(dir.filePath("a.csv"), "1"));
        QVERIFY(writeFile(dir.filePath("notes.txt"), "1"));
        QVERIFY(writeFile(dir.filePath("sub/deeper/b.csv"), "1"));
        QVERIFY(writeFile(outside.filePath("elsewhere.csv"), "1"));
        // The link leads to a folder holding a matching file; following it would add elsewhere.csv
        // as a third result.
        QVERIFY(QFile::link(outside.path(), dir.filePath("link")));
        const std::atomic<bool> go{false};
        std::atomic<int> count{0};
        // A root that does not exist adds nothing and does not end the walk.
        QStringList files = FolderFileScan::walk({dir.path(), dir.filePath("missing")}, {"*.csv"}, go, &count);
        files.sort();
        QCOMPARE(files, QStringList({dir.filePath("a.csv"), dir.filePath("sub/deeper/b.csv")}));
        QCOMPARE(count.load(), 2);

        // Starts as true, so the later check proves that collect itself resets it.
        bool cancelled = true;
        QStringList collected = FolderFileScan::collect({dir.path()}, {"*.csv"}, nullptr, &cancelled);
        collected.sort();
        QCOMPARE(collected, files);
        QVERIFY(!cancelled);

        const std::atomic<bool> stop{true};
        QVERIFY(FolderFileScan::walk({dir.path()}, {"*"}, stop).isEmpty());
    }

    // A long walk shows its progress dialog, whose Cancel ends it with nothing.
    void cancelFromTheDialog()
    {
        QTimer poll;
        poll.setInterval(5);
        // The test is blocked inside collect, so the click has to come from a timer that fires
        // while collect processes events.
        connect(&poll, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
                if (auto* button = dialog->findChild<QPushButton*>())
                    button->click();
            }
        });
        poll.start();
        bool cancelled = false;
        QElapsedTimer clock;
        clock.start();
        const QStringList files = FolderFileScan::collect({"/usr", "/usr", "/usr"}, {"*"}, nullptr, &cancelled, 0);
        // Only a walk that finished within 50 ms is skipped; a longer one that was not cancelled
        // goes on and fails.
        if (!cancelled && clock.elapsed() < 50)
            QSKIP("the walk ended before the dialog could be cancelled");
        QVERIFY(cancelled);
        QVERIFY(files.isEmpty());
    }
};

QTEST_MAIN(TestFolderFileScan)
#include "test_folder_file_scan.moc"
