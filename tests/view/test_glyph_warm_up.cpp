#include "view_helpers.h"

#include "view/GlyphWarmUp.h"

using viewtest::ViewFixture;

class TestGlyphWarmUp : public QObject
{
    Q_OBJECT

private slots:
    // The glyphs readied off screen are the ones the grid and its headers then draw: a grid
    // drawn from them looks as one drawn cold, in every font the warm-up readies (plain cells,
    // bold header cells, the headers' own font).
    void aGridLooksTheSameAfterItsGlyphsWereReadied_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("highlightHeader");
        QTest::newRow("default size") << 0 << false;
        QTest::newRow("bold header row") << 0 << true;
        QTest::newRow("odd size") << 17 << false;
    }

    void aGridLooksTheSameAfterItsGlyphsWereReadied()
    {
        QFETCH(int, pixelSize);
        QFETCH(bool, highlightHeader);
        // Characters no other test of this process draws first, in sizes of their own.
        const QByteArray table = "Quiz {jg~},#12;|!@$%^&*\nVex `_\\/?,\"<Kp>\"\nzyx:=+,0.875e-3\n";
        ViewFixture f(table, 480, 240, [&](Settings& s) { s.setInt(33, highlightHeader ? 1 : 0); });
        f.view->setHighlightHeaderRows(highlightHeader, false);
        if (pixelSize > 0) {
            QFont font = f.view->cellFont();
            font.setPixelSize(pixelSize);
            f.view->setFont(font);
        }
        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        const QImage cold = f.view->grab().toImage();

        const QList<QFont> fonts = GlyphWarmUp::gridFonts(*f.view);
        GlyphWarmUp::warm(fonts);
        f.view->viewport()->update();
        const QImage warm = f.view->grab().toImage();
        QCOMPARE(warm, cold);
    }
};

QTEST_MAIN(TestGlyphWarmUp)
#include "test_glyph_warm_up.moc"
