/*
 * Drives a bottom panel through its empty state, its first tab and a very narrow width, on one
 * shown host window. The steps build on each other, since the tab added in the middle is what
 * hides the label.
 */
#include "panels/BottomPanelWidget.h"
#include "panels/TerminalWidget.h"
#include "widgets/Resources.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestBottomPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCoreResources(); }

    void tabsLabelAndCloseButton()
    {
        QWidget host;
        host.resize(400, 200);
        BottomPanelWidget panel(&host);
        panel.setGeometry(0, 0, 400, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(panel.noTabsLabel()->isVisible());
        QCOMPARE(panel.noTabsLabel()->text(), QStringLiteral("No tabs"));
        QVERIFY(panel.closeButton()->isVisible());
        QVERIFY(!panel.closeButton()->icon().isNull());
        QCOMPARE(panel.closeButton()->toolTip(), QStringLiteral("Close (esc)"));

        auto* terminal = new TerminalWidget;
        QCOMPARE(panel.addTab(terminal, QStringLiteral("Terminal")), 0);
        QVERIFY(!panel.noTabsLabel()->isVisible());
        QVERIFY(panel.tabWidget()->isVisible());
        QCOMPARE(panel.indexOfTab(QStringLiteral("Terminal")), 0);
        // The lookup is case-sensitive, and -1 stands for a title that no tab has.
        QCOMPARE(panel.indexOfTab(QStringLiteral("terminal")), -1);
        QCOMPARE(panel.widget(0), terminal);
        QCOMPARE(panel.widget(-1), nullptr);
        QCOMPARE(panel.widget(1), nullptr);
        QCOMPARE(panel.closeButton()->x(), 400 - 4 - 30);
        QCOMPARE(panel.closeButton()->y(), 4);

        // At width 400 the button sits at 400 - 4 - 30 = 366. At width 20 the same sum gives -14,
        // so the expected 4 shows that x has a lower bound.
        panel.setGeometry(0, 0, 20, 200);
        QCOMPARE(panel.closeButton()->x(), 4);

        QSignalSpy closed(&panel, &BottomPanelWidget::closeButtonClickedSignal);
        QTest::mouseClick(panel.closeButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(TestBottomPanel)
#include "test_bottom_panel.moc"
