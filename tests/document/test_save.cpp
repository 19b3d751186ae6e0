// Saving a document's file: the table on disk after save and Save As.
#include "support/DocumentFixture.h"
#include "support/Files.h"

#include <QDir>
#include <QtTest>

namespace {

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestDocumentSave : public QObject
{
    Q_OBJECT

private slots:
    // File names up to the file system's 255 bytes are saved like any other, through both
    // routes and as a Save As target; nothing but the table is left in the folder.
    void longFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("249 bytes") << QString(245, QLatin1Char('t')) + QStringLiteral(".csv");
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('t')) + QStringLiteral(".csv");
        QTest::newRow("255 bytes, two-byte characters") << QString(125, QChar(0xE4)) + QStringLiteral("t.csv");
    }

    void longFileNames()
    {
        QFETCH(QString, name);
        support::DocumentFixture f(support::csv(QStringLiteral("a,b|c,d")), {}, name);
        QCOMPARE(f.cell(1, 1), QStringLiteral("d"));
        for (bool viaBackup : {true, false}) {
            const QString text = viaBackup ? QStringLiteral("staged") : QStringLiteral("direct");
            QVERIFY(f.model->setData(f.model->index(0, 0), text, Qt::EditRole));
            QVERIFY(f.document->save(viaBackup));
            QCOMPARE(support::readFile(f.path), text.toUtf8() + ",b\r\nc,d\r\n");
            QCOMPARE(folderEntries(f.dir.path()), QStringList{name});
        }
        const QString other = f.dir.filePath(QStringLiteral("x") + name.mid(1));
        QVERIFY(f.document->saveAs(other, true, false));
        QCOMPARE(support::readFile(other), QByteArray("direct,b\r\nc,d\r\n"));
        QCOMPARE(folderEntries(f.dir.path()).size(), 2);
    }
};

QTEST_MAIN(TestDocumentSave)
#include "test_save.moc"
