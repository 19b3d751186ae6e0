#include "mainwindow/workspace/RecentFiles.h"

#include "support/Files.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using support::writeFile;

// Records which path the submenu asked to open.
class Opener : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void openRecentFile()
    {
        opened << RecentFiles::pathOfAction(qobject_cast<QAction*>(sender()));
    }
};

class TestRecentFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString file(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        if (!QFile::exists(path))
            writeFile(path, "x\n");
        return QFileInfo(path).canonicalFilePath();
    }

private slots:
    void newestFirstWithoutDuplicates()
    {
        RecentFiles recent;
        recent.add(file("a.csv"));
        recent.add(file("b.csv"));
        recent.add(m_dir.path() + "/./a.csv"); // the same file written otherwise
        QCOMPARE(recent.paths(), QStringList({file("a.csv"), file("b.csv")}));
        recent.add(m_dir.filePath("missing.csv"));
        QCOMPARE(recent.paths().size(), 2);
        QCOMPARE(RecentFiles::cleaned({"x", " ", "y", "x", ""}), QStringList({"x", "y"}));
        // A list read from a file is cleaned as it is set.
        recent.setPaths({"x", " ", "y", "x", "z"});
        QCOMPARE(recent.paths(), QStringList({"x", "y", "z"}));
        // Only a path the list holds, as written, moves to the front.
        recent.moveToFront(QStringLiteral("z"));
        recent.moveToFront(QStringLiteral("Y"));
        QCOMPARE(recent.paths(), QStringList({"z", "x", "y"}));
    }

    // A renamed file's old entry goes although its path names nothing any more.
    void removeNamesTheFileOrTheText()
    {
        RecentFiles recent;
        const QString a = file("old.csv");
        recent.add(a);
        recent.add(file("keep.csv"));
        QVERIFY(QFile::rename(a, m_dir.filePath("new.csv")));
        recent.remove(a);
        recent.add(m_dir.filePath("new.csv"));
        QCOMPARE(recent.paths(), QStringList({file("new.csv"), file("keep.csv")}));
    }

    // "&" is text, never a mnemonic; the path comes from the entry's data.
    void ampersandEntriesOpenTheirFile()
    {
        RecentFiles recent;
        const QString path = file("a&b.csv");
        recent.add(path);
        QMenu menu;
        Opener opener;
        recent.fillMenu(&menu, &opener, &Opener::openRecentFile);
        QCOMPARE(menu.actions().size(), 1);
        QAction* entry = menu.actions().first();
        QCOMPARE(entry->text(), QString(path).replace("&", "&&"));
        QVERIFY(RecentFiles::isRecentFileAction(entry));
        // What a retranslation does to plain menu texts must not reach the path.
        entry->setText(QString(entry->text()).remove('&'));
        entry->trigger();
        QCOMPARE(opener.opened, QStringList({path}));
    }

    void menuShowsAtMost25()
    {
        RecentFiles recent;
        QStringList many;
        for (int i = 0; i < 30; ++i)
            many << QStringLiteral("/nowhere/f%1.csv").arg(i);
        recent.setPaths(many);
        QMenu menu;
        Opener opener;
        recent.fillMenu(&menu, &opener, &Opener::openRecentFile);
        QCOMPARE(menu.actions().size(), RecentFiles::kMenuEntries);
        QCOMPARE(recent.paths().size(), 30);

        recent.setPaths({});
        recent.fillMenu(&menu, &opener, &Opener::openRecentFile);
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->text(), QString("(none)"));
        QVERIFY(!RecentFiles::isRecentFileAction(menu.actions().first()));
        menu.actions().first()->trigger();
        QVERIFY(opener.opened.isEmpty());
    }
};

QTEST_MAIN(TestRecentFiles)
#include "test_recent_files.moc"
