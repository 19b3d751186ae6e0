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

    // Each save-side parameter the user sets marks its own choice (the line ending has none),
    // so that Save As keeps it; undoing the step takes the mark back.
    void parametersSetByUser_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QList<bool>>("marked"); // delimiter, encoding, parsing standard
        QTest::newRow("delimiter") << "delimiter" << QList<bool>{true, false, false};
        QTest::newRow("encoding") << "encoding" << QList<bool>{false, true, false};
        QTest::newRow("parsing standard") << "parsing standard" << QList<bool>{false, false, true};
        QTest::newRow("line ending") << "line ending" << QList<bool>{false, false, false};
    }

    void parametersSetByUser()
    {
        QFETCH(QString, parameter);
        QFETCH(QList<bool>, marked);
        support::DocumentFixture f(support::csv(QStringLiteral("a,b|c,d")));
        TableDocument& document = *f.document;
        const auto marks = [&document] {
            return QList<bool>{document.delimiterSetByUser(), document.encodingSetByUser(),
                               document.parsingStandardSetByUser()};
        };
        QCOMPARE(marks(), QList<bool>({false, false, false}));
        if (parameter == QLatin1String("delimiter"))
            document.setDelimiterForSave(QStringLiteral(";"));
        else if (parameter == QLatin1String("encoding"))
            document.setEncodingForSave(EncodingType::UTF16LE);
        else if (parameter == QLatin1String("parsing standard"))
            document.setParsingStandardForSave(ParsingStandard::DELIMITER_ONLY);
        else
            document.setLineEndingForSave(LineEndingType::LF);
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(marks(), marked);
        document.undo(false);
        QCOMPARE(marks(), QList<bool>({false, false, false}));
    }
};

QTEST_MAIN(TestDocumentSave)
#include "test_save.moc"
