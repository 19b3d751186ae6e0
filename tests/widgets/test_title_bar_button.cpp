/*
 * Tests the title bar button by its public state and by the pixels it paints. The drawing tests
 * take a button type from a data table, set three test colours, render the button off screen and
 * compare single pixels with the expected line or background colour. Other tests cover the fixed
 * size, the defaults, the change signals and colours from a style sheet. Enter and leave events
 * switch the hover flag, which the painting reads.
 */
#include "widgets/TitleBarButton.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The three differ from each other, from the button's defaults and from the fill in render(), so a
// matching pixel shows which colour was used.
const QColor kLine(0x00, 0x00, 0xff);
const QColor kHoverLine(0x00, 0x80, 0x00);
const QColor kHoverBackground(0x40, 0x40, 0x40);

QImage render(TitleBarButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(QColor(0x12, 0x34, 0x56));
    // DrawChildren alone leaves out the window background, so pixels the button does not paint
    // keep the fill colour.
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

using Points = QList<QPoint>;

} // namespace

class TestTitleBarButton : public QObject
{
    Q_OBJECT

    static void style(TitleBarButton& button)
    {
        button.setLineColor(kLine);
        button.setHoverLineColor(kHoverLine);
        button.setHoverBackgroundColor(kHoverBackground);
    }

private slots:
    void fixedShape()
    {
        TitleBarButton button(TitleBarButtonType::Close);
        QCOMPARE(button.size(), QSize(45, 32));
        QCOMPARE(button.minimumSize(), QSize(45, 32));
        QCOMPARE(button.maximumSize(), QSize(45, 32));
        QVERIFY(button.isFlat());
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.lineColor(), QColor(0x33, 0x33, 0x33));
        QCOMPARE(button.hoverLineColor(), QColor(0x33, 0x33, 0x33));
        QCOMPARE(button.hoverBackgroundColor(), QColor(0xc0, 0xc0, 0xc0));
        QVERIFY(!button.hovered);
    }

    void settersSignalOnlyOnChange()
    {
        TitleBarButton button(TitleBarButtonType::Minimize);
        QSignalSpy line(&button, &TitleBarButton::lineColorChanged);
        QSignalSpy hoverLine(&button, &TitleBarButton::hoverLineColorChanged);
        QSignalSpy background(&button, &TitleBarButton::hoverBackgroundColorChanged);
        button.setHoverLineColor(QColor(Qt::red));
        button.setHoverLineColor(QColor(Qt::red));
        QCOMPARE(hoverLine.count(), 1);
        // This is the default colour, so setting it is no change and must not signal.
        button.setLineColor(QColor(0x33, 0x33, 0x33));
        QCOMPARE(line.count(), 0);
        button.setHoverBackgroundColor(QColor(Qt::black));
        QCOMPARE(background.count(), 1);
        QCOMPARE(button.hoverLineColor(), QColor(Qt::red));
    }

    void propertiesAreSetByStyleSheet()
    {
        TitleBarButton button(TitleBarButtonType::Maximize);
        button.setStyleSheet(QStringLiteral("TitleBarButton { qproperty-lineColor: #010203; "
                                            "qproperty-hoverLineColor: #040506; "
                                            "qproperty-hoverBackgroundColor: #070809; }"));
        // The button is not shown here, so the style sheet has to be applied by this call before
        // the properties are read.
        button.ensurePolished();
        QCOMPARE(button.lineColor(), QColor(0x01, 0x02, 0x03));
        QCOMPARE(button.hoverLineColor(), QColor(0x04, 0x05, 0x06));
        QCOMPARE(button.hoverBackgroundColor(), QColor(0x07, 0x08, 0x09));
    }

    // Glyph pixels in the line colour, and pixels that must stay off the glyph.
    void glyphs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<Points>("on");
        QTest::addColumn<Points>("off");
        // A line one pixel high on row 16, from x 17 to 26; the off points touch its ends and both
        // sides.
        QTest::newRow("minimise") << 0 << false << Points{{17, 16}, {21, 16}, {26, 16}}
                                  << Points{{16, 16}, {27, 16}, {21, 15}, {21, 17}};
        // The outline of a square from (17, 11) to (26, 20); (21, 15) checks that it is not
        // filled.
        QTest::newRow("maximise") << 1 << false << Points{{17, 11}, {26, 11}, {17, 20}, {26, 20}, {21, 11}, {17, 15}}
                                  << Points{{21, 15}, {27, 11}, {17, 21}, {19, 12}};
        // Same type, but checked: a front square from (17, 13) to (24, 20) and a back one shifted
        // two pixels right and up, reaching (26, 11).
        QTest::newRow("restore") << 1 << true << Points{{17, 13}, {24, 13}, {17, 20}, {24, 20}, {19, 11},
                                                        {26, 11}, {19, 12}, {26, 18}, {25, 18}}
                                 << Points{{17, 11}, {26, 20}, {21, 16}, {27, 11}};
        // Two diagonals: from (17, 11) x and y grow together, so (21, 15) is on the first; the
        // other joins (26, 11) and (17, 20).
        QTest::newRow("close") << 2 << false << Points{{17, 11}, {21, 15}, {26, 20}, {26, 11}, {17, 20}}
                               << Points{{21, 11}, {17, 15}, {21, 18}};
    }

    void glyphs()
    {
        QFETCH(int, type);
        QFETCH(bool, checked);
        QFETCH(Points, on);
        QFETCH(Points, off);
        TitleBarButton button(static_cast<TitleBarButtonType>(type));
        style(button);
        // setChecked() has no effect on a button that is not checkable, so this comes first.
        button.setCheckable(true);
        button.setChecked(checked);
        const QImage image = render(button);
        for (const QPoint& p : on)
            QVERIFY2(image.pixelColor(p) == kLine,
                     qPrintable(QStringLiteral("(%1, %2) not drawn").arg(p.x()).arg(p.y())));
        for (const QPoint& p : off)
            QVERIFY2(image.pixelColor(p) != kLine, qPrintable(QStringLiteral("(%1, %2) drawn").arg(p.x()).arg(p.y())));
        // Not hovered: no background of its own.
        QVERIFY(image.pixelColor(2, 2) != kHoverBackground);
        QVERIFY(image.pixelColor(2, 2) != TitleBarButton::closeHoverBackgroundColor());
    }

    void hoveredBackgrounds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("line");
        QTest::addColumn<QPoint>("glyph");
        QTest::newRow("minimise") << 0 << kHoverBackground << kHoverLine << QPoint(20, 16);
        QTest::newRow("maximise") << 1 << kHoverBackground << kHoverLine << QPoint(17, 15);
        // These colours are not the ones style() sets, so a hovered close button must ignore the
        // setters; (20, 14) is three steps down the diagonal from (17, 11).
        QTest::newRow("close ignores the theme")
            << 2 << QColor(0xe8, 0x11, 0x23) << QColor(Qt::white) << QPoint(20, 14);
    }

    void hoveredBackgrounds()
    {
        QFETCH(int, type);
        QFETCH(QColor, background);
        QFETCH(QColor, line);
        QFETCH(QPoint, glyph);
        TitleBarButton button(static_cast<TitleBarButtonType>(type));
        style(button);
        button.hovered = true;
        const QImage image = render(button);
        QCOMPARE(image.pixelColor(1, 1), background);
        // The last pixel of the 45 by 32 button: the background must reach the far corner too.
        QCOMPARE(image.pixelColor(44, 31), background);
        QCOMPARE(image.pixelColor(glyph), line);
    }

    void enterAndLeaveSetHovered()
    {
        TitleBarButton button(TitleBarButtonType::Minimize);
        button.show();
        // The events are sent straight to the button and handled before sendEvent() returns, so
        // the checks need no real pointer.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
        QVERIFY(button.hovered);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QVERIFY(!button.hovered);
    }
};

QTEST_MAIN(TestTitleBarButton)
#include "test_title_bar_button.moc"
