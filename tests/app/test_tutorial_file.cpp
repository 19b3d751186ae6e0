/*
 * Pins down the CSV that makeTutorialFile writes: its byte layout, the form and spread of its
 * values, and what remains on disk when a write fails. Tests that use path() share one temporary
 * folder and one file name, and each writes the file again before reading it, so their order does
 * not matter. Content checks go from readAll to parse and then to fixed expectations. The failure
 * tests use a folder with injected write faults and a target whose parent is a plain file.
 */
#include "app/TutorialFile.h"
#include "support/WriteFaults.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class TestTutorialFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path() const { return m_dir.filePath(QStringLiteral("Tutorial (Fake Data).csv")); }

    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        // An unreadable file gives the same empty result as an empty one, so callers check the
        // result of the write first.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QList<QStringList> parse(const QByteArray& bytes)
    {
        QList<QStringList> rows;
        const QString text = QString::fromUtf8(bytes);
        // SkipEmptyParts drops the empty piece after the closing CRLF, so 101 line ends give 101
        // rows and not 102. Splitting on the bare comma holds just as long as no value is quoted,
        // which fileHasTheFixedShape checks.
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            rows.append(line.split(u','));
        return rows;
    }

private slots:
    void fileHasTheFixedShape()
    {
        QVERIFY(makeTutorialFile(path()));
        const QByteArray bytes = readAll(path());
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        // One header and 100 records, each closed by a CRLF, the last one included.
        QCOMPARE(bytes.count("\r\n"), 101);
        QCOMPARE(bytes.count('\n'), 101); // no bare line feeds
        QVERIFY(!bytes.contains('"'));

        const QList<QStringList> rows = parse(bytes);
        QCOMPARE(rows.size(), 101);
        QCOMPARE(rows.first(), QStringList({"ID", "Last Name", "First Name", "Birthdate", "Income"}));
        for (int i = 1; i <= 100; ++i) {
            // A failed check returns from the test, so a short row is not indexed below.
            QCOMPARE(rows[i].size(), 5);
            // IDs count from 0: row 1 holds "0" and row 100 holds "99".
            QCOMPARE(rows[i][0], QString::number(i - 1));
        }
    }

    void valuesKeepTheirForms()
    {
        QVERIFY(makeTutorialFile(path()));
        const QList<QStringList> rows = parse(readAll(path()));
        const QRegularExpression lastForm(QStringLiteral("^[A-Za-z']{2,9}$"));
        // Allows at most one hyphen, with letters on both sides. The pattern leaves the length
        // open, so the loop checks for 3 to 11 characters.
        const QRegularExpression firstForm(QStringLiteral("^[A-Za-z]+(-[A-Za-z]+)?$"));
        const QRegularExpression dateForm(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):00Z$"));
        QSet<QString> lasts, firsts, pairs;
        int apostrophes = 0, hyphens = 0, oddIncomes = 0;
        for (int i = 1; i <= 100; ++i) {
            const QStringList& row = rows[i];
            QVERIFY2(lastForm.match(row[1]).hasMatch(), qPrintable(row[1]));
            QVERIFY2(firstForm.match(row[2]).hasMatch() && row[2].size() >= 3 && row[2].size() <= 11,
                     qPrintable(row[2]));
            apostrophes += row[1].contains(u'\'') ? 1 : 0;
            hyphens += row[2].contains(u'-') ? 1 : 0;
            lasts.insert(row[1]);
            firsts.insert(row[2]);
            // Neither name pattern admits a comma, so two different pairs cannot join into the
            // same string.
            pairs.insert(row[1] + u',' + row[2]);

            const QRegularExpressionMatch date = dateForm.match(row[3]);
            QVERIFY2(date.hasMatch(), qPrintable(row[3]));
            const int year = date.captured(1).toInt();
            QVERIFY(year >= 1974 && year <= 1994);
            // The pattern takes two digits of any value, so 1980-02-31 would pass it; QDate
            // refuses such a day.
            QVERIFY(QDate(year, date.captured(2).toInt(), date.captured(3).toInt()).isValid());
            const int hour = date.captured(4).toInt();
            QVERIFY(hour >= 7 && hour <= 23);
            QVERIFY(date.captured(5).toInt() < 60);

            bool ok = false;
            const int income = row[4].toInt(&ok);
            QVERIFY(ok && income >= 53000 && income <= 197000);
            // Incomes are whole thousands except for 81500, which leaves 500 here. The count after
            // the loop makes sure that it occurs exactly once.
            if (income % 1000 != 0) {
                QCOMPARE(income, 81500);
                ++oddIncomes;
            }
        }
        // Sets drop repeats, so these counts fix how often names recur: 97 pairs in 100 rows mean
        // three rows repeat an earlier full name.
        QCOMPARE(lasts.size(), 55);
        QCOMPARE(firsts.size(), 67);
        QCOMPARE(pairs.size(), 97);
        QVERIFY(apostrophes >= 1);
        QCOMPARE(hyphens, 6);
        QCOMPARE(oddIncomes, 1);
    }

    void restoreOverwritesAnEditedFile()
    {
        QVERIFY(makeTutorialFile(path()));
        const QByteArray original = readAll(path());
        {
            // The block closes the file, which flushes the edit to disk before the restore runs.
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("ID,Last Name\r\n0,Edited\r\n");
        }
        QVERIFY(makeTutorialFile(path()));
        QCOMPARE(readAll(path()), original);
    }

    // Restoring the tutorial over an edited one where the file cannot be written whole: false,
    // and the edited file stays byte for byte.
    void failedRestoreKeepsTheOldFile_data() { support::addWriteFaultRows(); }

    void failedRestoreKeepsTheOldFile()
    {
        QFETCH(support::WriteFault, fault);
        support::FaultyFolder folder(fault);
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        const QString name = QStringLiteral("Tutorial (Fake Data).csv");
        const QByteArray edited = "ID,Last Name\r\n0,Edited\r\n";
        // The edited file has to be in the folder before the restore, or there would be no old
        // content to keep.
        QVERIFY(folder.addFile(name, edited));
        QVERIFY(folder.arm());
        QCOMPARE(folder.run([&] { return makeTutorialFile(folder.filePath(name)); }), 1);
        QCOMPARE(readAll(folder.filePath(name)), edited);
        // Listing the whole folder also catches a temporary file left behind by the failed write.
        QCOMPARE(folder.entries(), QStringList{name});
    }

    // The configuration folder's name is taken by a plain file, so the save
    // fails whoever runs the test.
    void failedSaveLeavesNoFile()
    {
        const QString blocker = m_dir.filePath(QStringLiteral("config"));
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // QDir just joins the path here and needs no real folder at that place.
        const QString target = QDir(blocker).filePath(QStringLiteral("Tutorial (Fake Data).csv"));
        QVERIFY(!makeTutorialFile(target));
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(TestTutorialFile)
#include "test_tutorial_file.moc"
