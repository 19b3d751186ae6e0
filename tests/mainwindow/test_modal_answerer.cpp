/*
 * Runs message boxes, file dialogs, an input dialog and a popup menu against answers queued
 * beforehand. The queueing has to come first, because exec() and the static dialog functions block
 * in an event loop of their own and the answerer must act inside it. Afterwards a test compares
 * what the call gave back and asks done() whether everything went as queued; report(), seen() and
 * failures() supply the detail.
 */
#include "support/Files.h"
#include "support/ModalAnswerer.h"

#include "widgets/MsgBox.h"

#include <QTemporaryDir>
#include <QtTest>

// The answerer is what every main-window test relies on for its questions and dialogs, so
// each kind of modal widget is checked here against the static functions the program calls.
class TestModalAnswerer : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxByButtonText()
    {
        support::ModalAnswerer answers;
        answers.button("Do&n't Save");
        MsgBox box;
        box.setText("Do you want to save changes to a.csv?");
        QAbstractButton* save = box.addButton("&Save", QMessageBox::AcceptRole);
        QAbstractButton* dont = box.addButton("Do&n't Save", QMessageBox::DestructiveRole);
        // Save is the default, so getting dont back shows the button was picked by its text and
        // not by the default.
        box.setDefaultButton(static_cast<QPushButton*>(save));
        box.styleButtons();
        box.exec();
        QCOMPARE(box.clickedButton(), dont);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Do you want to save changes to a.csv?"));
    }

    // With nothing queued, exec() must still return or the run would hang; the null
    // clickedButton() shows that &Delete was not pressed on the way out.
    void unexpectedBoxIsClosedAndRecorded()
    {
        support::ModalAnswerer answers;
        QMessageBox box;
        box.setText("Surprise");
        box.addButton("&Delete", QMessageBox::AcceptRole);
        box.exec();
        QCOMPARE(box.clickedButton(), nullptr);
        QVERIFY(!answers.done());
        QCOMPARE(answers.failures().size(), 1);
    }

    void missingButtonIsAFailure()
    {
        support::ModalAnswerer answers;
        answers.button("&Nope");
        QMessageBox box;
        box.addButton("&Yes", QMessageBox::AcceptRole);
        box.exec();
        QVERIFY(!answers.done());
        QVERIFY(answers.failures().first().contains("&Nope"));
    }

    void fileDialogs()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.csv");
        const QString b = dir.filePath("b.tsv");
        // The open dialog takes existing files only, so both are written first; new.csv needs
        // none, since a save dialog accepts a new name.
        QVERIFY(support::writeFile(a, "1\n"));
        QVERIFY(support::writeFile(b, "2\n"));
        support::ModalAnswerer answers;
        // Answers are used in the order queued, one per dialog; for the null path at the end the
        // last call returns an empty string, as after a cancel.
        answers.path(dir.filePath("new.csv")).paths({a, b}).path(dir.path()).path(QString());
        QCOMPARE(QFileDialog::getSaveFileName(nullptr, "Save File", a, "All Files (*.*)"), dir.filePath("new.csv"));
        QCOMPARE(QFileDialog::getOpenFileNames(nullptr, "Open", dir.path(), "All Files (*.*)"), QStringList({a, b}));
        QCOMPARE(QFileDialog::getExistingDirectory(nullptr, "Select Folder", QDir::homePath(),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks),
                 dir.path());
        QCOMPARE(QFileDialog::getSaveFileName(nullptr, "Save File", a), QString());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }

    void inputDialog()
    {
        support::ModalAnswerer answers;
        answers.text("typed");
        bool ok = false;
        QCOMPARE(QInputDialog::getText(nullptr, "Name", "Name:", QLineEdit::Normal, "x", &ok), QString("typed"));
        QVERIFY(ok);
        QVERIFY(answers.done());
    }

    void popupMenu()
    {
        support::ModalAnswerer answers;
        answers.menuEntry("Close File").menuEntry("Inner");
        QMenu menu;
        menu.addAction("Open File");
        QAction* close = menu.addAction("Close File");
        QMenu* sub = menu.addMenu("More");
        QAction* inner = sub->addAction("Inner");
        QSignalSpy innerSpy(inner, &QAction::triggered);
        QCOMPARE(menu.exec(QPoint(10, 10)), close);
        // Inner sits in the More submenu, so this run is judged by its triggered signal and not by
        // the result of exec().
        menu.exec(QPoint(10, 10));
        QCOMPARE(innerSpy.size(), 1);
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }
};

QTEST_MAIN(TestModalAnswerer)
#include "test_modal_answerer.moc"
