#include "document/FileWatcher.h"

#include "support/Files.h"
#include "support/OutsideWrites.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using support::writeFile;
using windowtest::appendTo;
using windowtest::replaceByRename;

class TestFileWatcher : public QObject
{
    Q_OBJECT

private:
    // Long enough that a loaded machine's scheduling gaps do not end a burst or an absence early.
    static constexpr int kSettle = 250;
    QTemporaryDir m_dir;
    QString m_path;

    void setUpWatcher(FileWatcher& watcher)
    {
        watcher.setSettleInterval(kSettle);
        watcher.addPath(m_path);
        QVERIFY(watcher.watchedFiles().contains(m_path));
    }

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("data.csv"));
        QVERIFY(writeFile(m_path, "a,b\n1,2\n"));
    }

    // A program appending in a burst causes one report, not one per write.
    void burstFoldsIntoOneReport()
    {
        FileWatcher watcher;
        setUpWatcher(watcher);
        QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(appendTo(m_path, "3,4\n"));
            QTest::qWait(2);
        }
        QTRY_COMPARE(changed.size(), 1);
        QTest::qWait(kSettle * 3);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), m_path);
    }

    // inotify forgets a file replaced by a rename; the watcher takes the new one up again, so
    // the second save is noticed as well.
    void replaceByRenameTwice()
    {
        FileWatcher watcher;
        setUpWatcher(watcher);
        QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
        QSignalSpy vanished(&watcher, &FileWatcher::fileVanishedSignal);
        QVERIFY(replaceByRename(m_path, "first\n"));
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(watcher.watchedFiles().contains(m_path));
        QVERIFY(replaceByRename(m_path, "second\n"));
        QTRY_COMPARE(changed.size(), 2);
        QVERIFY(watcher.watchedFiles().contains(m_path));
        QCOMPARE(vanished.size(), 0);
    }

    // Saves that remove the old file first leave the path missing for a moment: a change.
    void briefAbsenceIsAChange()
    {
        FileWatcher watcher;
        setUpWatcher(watcher);
        QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
        QSignalSpy vanished(&watcher, &FileWatcher::fileVanishedSignal);
        QVERIFY(QFile::remove(m_path));
        QTest::qWait(kSettle + kSettle / 2);
        QVERIFY(writeFile(m_path, "back\n"));
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(vanished.size(), 0);
        QVERIFY(watcher.watchedFiles().contains(m_path));
        QVERIFY(appendTo(m_path, "more\n"));
        QTRY_COMPARE(changed.size(), 2);
    }

    void lastingAbsenceIsReportedOnce()
    {
        FileWatcher watcher;
        setUpWatcher(watcher);
        QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
        QSignalSpy vanished(&watcher, &FileWatcher::fileVanishedSignal);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(QFile::remove(m_path));
        QTRY_COMPARE(vanished.size(), 1);
        QVERIFY(clock.elapsed() >= 2 * kSettle - 10);
        QTest::qWait(kSettle * 3);
        QCOMPARE(vanished.size(), 1);
        QCOMPARE(changed.size(), 0);
    }

    // The program's own save is not an outside change, and a watch it lost comes back.
    void ownWritesAreDropped()
    {
        FileWatcher watcher;
        setUpWatcher(watcher);
        QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
        watcher.addOwnWrite(m_path);
        QVERIFY(replaceByRename(m_path, "saved\n"));
        QTest::qWait(kSettle * 3);
        QCOMPARE(changed.size(), 0);
        watcher.resetOwnWrites();
        QVERIFY(!watcher.isOwnWrite(m_path));
        QVERIFY(watcher.watchedFiles().contains(m_path));
        QVERIFY(appendTo(m_path, "outside\n"));
        QTRY_COMPARE(changed.size(), 1);
    }

    // A report pending when the save starts is dropped as well.
    void ownWriteStartedWhilePending()
    {
        FileWatcher watcher;
        setUpWatcher(watcher);
        QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
        QVERIFY(appendTo(m_path, "x\n"));
        QTest::qWait(kSettle / 3); // the notice arrives and a report is pending
        watcher.addOwnWrite(m_path);
        QTest::qWait(kSettle * 3);
        QCOMPARE(changed.size(), 0);
    }

    void removedAndReplacedPaths()
    {
        FileWatcher watcher;
        setUpWatcher(watcher);
        const QString other = m_dir.filePath(QStringLiteral("renamed.csv"));
        QVERIFY(writeFile(other, "r\n"));
        QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
        watcher.replacePath(m_path, other);
        QVERIFY(!watcher.isTracked(m_path));
        QVERIFY(!watcher.watchedFiles().contains(m_path));
        QVERIFY(appendTo(m_path, "old\n"));
        QVERIFY(appendTo(other, "new\n"));
        QTRY_COMPARE(changed.size(), 1);
        QTest::qWait(kSettle * 3);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), other);

        watcher.removePath(other);
        QVERIFY(appendTo(other, "gone\n"));
        QTest::qWait(kSettle * 3);
        QCOMPARE(changed.size(), 1);
    }

    // A report that was pending when the table closed is not delivered.
    void removeDropsPendingReport()
    {
        FileWatcher watcher;
        setUpWatcher(watcher);
        QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
        QVERIFY(appendTo(m_path, "x\n"));
        QTest::qWait(kSettle / 3);
        watcher.removePath(m_path);
        QTest::qWait(kSettle * 3);
        QCOMPARE(changed.size(), 0);
    }
};

QTEST_MAIN(TestFileWatcher)
#include "test_file_watcher.moc"
