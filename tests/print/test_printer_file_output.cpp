// A printer's PDF reaches its file only whole: the check of the written PDF and the route
// through the one writer.
#include "print/PrinterFileOutput.h"

#include "support/Files.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

class TestPrinterFileOutput : public QObject
{
    Q_OBJECT

private slots:
    // A PDF of three pages: written whole it replaces the target and the printer names the
    // target again; any bytes lost before its cross-reference table or at its end are found.
    void wholePdfOnly()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("out.pdf"));
        QVERIFY(support::writeFile(target, "old\n"));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        PrinterFileOutput output;
        QVERIFY(output.begin(printer, target));
        QVERIFY(printer.outputFileName() != target);
        QPainter painter;
        QVERIFY(painter.begin(&printer));
        for (int page = 0; page < 3; ++page) {
            if (page > 0)
                QVERIFY(printer.newPage());
            painter.drawText(QPointF(50, 50), QStringLiteral("page %1").arg(page + 1));
        }
        QVERIFY(painter.end());
        QCOMPARE(support::readFile(target), QByteArray("old\n"));
        QVERIFY2(output.commit(), qPrintable(output.errorString()));
        QCOMPARE(printer.outputFileName(), target);
        const QByteArray pdf = support::readFile(target);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(PrinterFileOutput::isWholePdf(target));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});

        const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
        const qsizetype xref = pdf.lastIndexOf("\nxref") + 1;
        QVERIFY(xref > 100);
        const QList<QByteArray> cases{pdf.left(pdf.size() - 3), pdf.left(xref),
                                      pdf.left(xref / 2) + pdf.mid(xref / 2 + 16), pdf.left(pdf.size() / 2),
                                      QByteArray()};
        for (const QByteArray& bytes : cases) {
            QVERIFY(support::writeFile(damaged, bytes));
            QVERIFY2(!PrinterFileOutput::isWholePdf(damaged), bytes.right(40).constData());
        }
    }

    // A folder that cannot take the file fails before anything is printed; the printer keeps
    // the name it had.
    void refusedTargetFailsAtOnce()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("missing/out.pdf"));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        PrinterFileOutput output;
        QVERIFY(!output.begin(printer, target));
        QVERIFY(!output.errorString().isEmpty());
        QCOMPARE(printer.outputFileName(), target);
        QVERIFY(!output.commit());
    }
};

QTEST_MAIN(TestPrinterFileOutput)
#include "test_printer_file_output.moc"
