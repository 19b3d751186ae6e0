/*
 * Tests a toggle made of an outer button, an optional label and the switch that paints the track
 * and thumb. A state change on the switch is relayed by the outer button's toggled signal. Setting
 * the state in code makes the thumb jump, while a click slides it through a property animation on
 * the switch's offset, which rests at 8 when off and 20 when on. The painting tests render the
 * switch off screen and compare pixels within a tolerance; the slide tests need a shown window and
 * a running event loop.
 */
#include "widgets/ToggleButton.h"
#include "widgets/ToggleButtonBase.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Track and thumb have their own colours for on and off, so a painted pixel shows which of the
// four was used.
const QColor kTrackTrue("#2080ff");
const QColor kTrackFalse("#808080");
const QColor kThumbTrue("#ff0000");
const QColor kThumbFalse("#0000ff");

void setColours(ToggleButton& toggle)
{
    toggle.setTrackTrueColor(kTrackTrue);
    toggle.setTrackFalseColor(kTrackFalse);
    toggle.setThumbTrueColor(kThumbTrue);
    toggle.setThumbFalseColor(kThumbFalse);
}

// The switch painted alone on a transparent image.
QImage renderSwitch(ToggleButtonBase* sw)
{
    QImage image(sw->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground the pixels the switch does not paint stay transparent, which
    // the checks for alpha 0 rely on.
    sw->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Alpha is checked against its own argument and not against the alpha of expected, because the
// track is painted partly transparent. The tolerance absorbs rounding: alpha 128 with tolerance 6
// accepts 122 to 134.
bool near(const QColor& actual, const QColor& expected, int alpha, int tolerance = 4)
{
    return qAbs(actual.alpha() - alpha) <= tolerance
        && qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QByteArray describe(const QColor& color)
{
    return color.name(QColor::HexArgb).toLatin1();
}

// Finds the animation by its type, so the switch must be its parent or a further ancestor; the
// result is null if there is none.
QPropertyAnimation* animationOf(ToggleButtonBase* sw)
{
    return sw->findChild<QPropertyAnimation*>();
}

} // namespace

class TestToggle : public QObject
{
    Q_OBJECT

private slots:
    void geometry()
    {
        ToggleButton toggle;
        ToggleButtonBase* sw = toggle.switchButton();
        QVERIFY(sw);
        QCOMPARE(sw->sizeHint(), QSize(28, 16));
        QCOMPARE(sw->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(sw->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QVERIFY(sw->isCheckable());
        QVERIFY(!sw->isChecked());
        // The offset is the thumb's centre: with a thumb 16 wide, 8 puts it against the left edge.
        QCOMPARE(sw->offset(), 8);
        QCOMPARE(sw->property("offset").toInt(), 8);
        // Colours start out invalid; the test that paints without colours relies on this.
        QVERIFY(!toggle.trackTrueColor().isValid());
        QVERIFY(!toggle.thumbFalseColor().isValid());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("items");
        // The three items are switch, label and a stretching spacer; with no text only the switch
        // is laid out.
        QTest::newRow("with text") << "Use Thousands Separators" << 3;
        QTest::newRow("without text") << "" << 1;
    }

    void layout()
    {
        QFETCH(QString, text);
        QFETCH(int, items);
        ToggleButton toggle(text);
        auto* box = qobject_cast<QHBoxLayout*>(toggle.layout());
        QVERIFY(box);
        QCOMPARE(box->count(), items);
        QCOMPARE(box->spacing(), 3);
        QCOMPARE(box->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(box->itemAt(0)->widget(), toggle.switchButton());
        QCOMPARE(box->stretch(0), 1);
        QCOMPARE(box->itemAt(0)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        if (items == 1) {
            QVERIFY(!toggle.label());
            return;
        }
        QVERIFY(toggle.label());
        QCOMPARE(toggle.label()->text(), text);
        QCOMPARE(box->itemAt(1)->widget(), toggle.label());
        QCOMPARE(box->stretch(1), 1);
        QCOMPARE(box->itemAt(1)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(box->itemAt(2)->spacerItem());
        // Against 1 each for switch and label, 255 gives the spacer nearly all the spare width,
        // which keeps both at the left.
        QCOMPARE(box->stretch(2), 255);
    }

    void setTextAndAlignment()
    {
        ToggleButton labelled(QStringLiteral("Rows"));
        labelled.setText(QStringLiteral("Columns"));
        QCOMPARE(labelled.text(), QStringLiteral("Columns"));
        QCOMPARE(labelled.label()->text(), QStringLiteral("Columns"));
        labelled.setAlignment(Qt::AlignHCenter);
        QCOMPARE(labelled.layout()->itemAt(0)->alignment(), Qt::AlignHCenter);
        // setAlignment() moves only the switch; the label keeps the alignment it was built with.
        QCOMPARE(labelled.layout()->itemAt(1)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

        // A button built without text gets no label later.
        ToggleButton plain;
        plain.setText(QStringLiteral("Later"));
        QCOMPARE(plain.text(), QStringLiteral("Later"));
        QVERIFY(!plain.label());
        QCOMPARE(plain.layout()->count(), 1);
    }

    void colourProperties_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("trackTrueColor") << QByteArray("trackTrueColor") << QByteArray("trackTrueColorChanged()");
        QTest::newRow("trackFalseColor") << QByteArray("trackFalseColor") << QByteArray("trackFalseColorChanged()");
        QTest::newRow("thumbTrueColor") << QByteArray("thumbTrueColor") << QByteArray("thumbTrueColorChanged()");
        QTest::newRow("thumbFalseColor") << QByteArray("thumbFalseColor") << QByteArray("thumbFalseColorChanged()");
    }

    void colourProperties()
    {
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, signal);
        ToggleButton toggle;
        const QMetaProperty meta =
            toggle.metaObject()->property(toggle.metaObject()->indexOfProperty(property));
        // An unknown name gives index -1 and an invalid property, which is caught here before the
        // signal is looked up.
        QVERIFY(meta.isValid() && meta.isWritable() && meta.hasNotifySignal());
        QCOMPARE(meta.notifySignal().methodSignature(), signal);

        // The spy's string form expects the text the SIGNAL() macro makes, which is the signature
        // with a 2 in front.
        QSignalSpy changed(&toggle, QByteArray("2" + signal).constData());
        // Counts toggles, to show that a colour change does not also report a state change.
        QSignalSpy others(&toggle, SIGNAL(toggled(bool)));
        QVERIFY(toggle.setProperty(property, QColor("#123456")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(toggle.property(property).value<QColor>(), QColor("#123456"));
        // The same colour again emits nothing.
        QVERIFY(toggle.setProperty(property, QColor("#123456")));
        QCOMPARE(changed.count(), 1);
        QVERIFY(toggle.setProperty(property, QColor("#654321")));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(others.count(), 0);
    }

    void setCheckedJumpsAndRelays()
    {
        ToggleButton toggle(QStringLiteral("Frozen"));
        ToggleButtonBase* sw = toggle.switchButton();
        QSignalSpy toggled(&toggle, &ToggleButton::toggled);

        sw->setChecked(true);
        QVERIFY(sw->isChecked());
        QVERIFY(toggle.isChecked());
        // No event loop has run since setChecked(), so the thumb must have jumped to 20, the
        // centre of a thumb spanning 12 to 28.
        QCOMPARE(sw->offset(), 20);
        QCOMPARE(animationOf(sw)->state(), QAbstractAnimation::Stopped);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);

        // Setting the same state again changes nothing and emits nothing.
        sw->setChecked(true);
        QCOMPARE(toggled.count(), 1);

        // This time the state is set on the outer button; the switch must follow, and the signal
        // still comes once.
        toggle.setChecked(false);
        QCOMPARE(sw->offset(), 8);
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1).at(0).toBool(), false);
    }

    void clickSlidesTheThumb()
    {
        ToggleButton toggle;
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        ToggleButtonBase* sw = toggle.switchButton();
        QCOMPARE(sw->size(), QSize(28, 16));
        QSignalSpy toggled(&toggle, &ToggleButton::toggled);
        QPropertyAnimation* animation = animationOf(sw);
        QVERIFY(animation);
        QCOMPARE(animation->targetObject(), sw);
        QCOMPARE(animation->propertyName(), QByteArray("offset"));

        // (14, 8) is the middle of the 28 by 16 switch. State and signal are checked right after
        // the click, without waiting for the slide to end.
        QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(14, 8));
        QVERIFY(sw->isChecked());
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        QCOMPARE(animation->duration(), 120);
        QCOMPARE(animation->startValue().toInt(), 8);
        QCOMPARE(animation->endValue().toInt(), 20);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::Linear);
        // QTRY_COMPARE runs the event loop, which the animation needs to advance, until the slide
        // ends or the wait times out.
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(sw->offset(), 20);

        QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(14, 8));
        QVERIFY(!sw->isChecked());
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(1).at(0).toBool(), false);
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(sw->offset(), 8);
    }

    void clickDuringSlideStartsFromTheThumb()
    {
        ToggleButton toggle;
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        ToggleButtonBase* sw = toggle.switchButton();
        QPropertyAnimation* animation = animationOf(sw);

        QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(14, 8));
        // Wait for the slide to be under way; a loaded machine may take longer than one frame.
        QTRY_VERIFY(sw->offset() > 8);
        // Read just before the second click, with no event loop run in between, so the thumb
        // cannot move on and the new slide's start value must equal it.
        const int thumb = sw->offset();
        QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(14, 8));
        QVERIFY(!sw->isChecked());
        QCOMPARE(animation->startValue().toInt(), thumb);
        QVERIFY(thumb > 8);
        // The slide turns back from where the thumb was: caught at 13, say, it runs from 13 to 8
        // and not from 20.
        QCOMPARE(animation->endValue().toInt(), 8);
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(sw->offset(), 8);
    }

    void clicksThatDoNotToggle()
    {
        ToggleButton toggle;
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        ToggleButtonBase* sw = toggle.switchButton();
        QSignalSpy toggled(&toggle, &ToggleButton::toggled);
        QPropertyAnimation* animation = animationOf(sw);

        // A right click neither toggles nor starts a slide.
        QTest::mouseClick(sw, Qt::RightButton, {}, QPoint(14, 8));
        QVERIFY(!sw->isChecked());
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(animation->duration(), 250); // still the animation's own default, never set up

        // A left press released outside the switch keeps the state and the thumb.
        QTest::mousePress(sw, Qt::LeftButton, {}, QPoint(14, 8));
        // x 200 lies far outside the 28 wide switch, so the release does not complete a click.
        QTest::mouseRelease(sw, Qt::LeftButton, {}, QPoint(200, 8));
        QVERIFY(!sw->isChecked());
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(sw->offset(), 8);
        QCOMPARE(toggled.count(), 0);
    }

    void resizePlacesThumb()
    {
        ToggleButton toggle;
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        ToggleButtonBase* sw = toggle.switchButton();
        sw->setChecked(true);
        // 3 is neither resting place, so the 20 found after the resize must have been set by the
        // resize.
        sw->setOffset(3);
        QCOMPARE(sw->offset(), 3);
        // The window is shown, so the resize event is handled at once. The on position is still 20
        // in a switch two pixels wider, so it does not follow the width.
        sw->resize(30, 18);
        QCOMPARE(sw->offset(), 20);
    }

    void enterShowsPointingHand()
    {
        ToggleButton toggle;
        ToggleButtonBase* sw = toggle.switchButton();
        // Sent directly, so neither a shown window nor a real pointer is needed.
        QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
        QApplication::sendEvent(sw, &enter);
        QCOMPARE(sw->cursor().shape(), Qt::PointingHandCursor);
    }

    void rendersBothStates_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QPoint>("thumbPoint");
        QTest::addColumn<QColor>("thumbColor");
        QTest::addColumn<QPoint>("trackPoint");
        QTest::addColumn<QColor>("trackColor");
        // A point just past the track's end on the side away from the thumb: the track runs from 2
        // to 26, which gives 27 when off and 1 when on.
        QTest::addColumn<QPoint>("emptyPoint");
        // Off: thumb spans x 0..16, the track shows from 16 to 26.
        QTest::newRow("off") << false << QPoint(8, 8) << kThumbFalse << QPoint(22, 8) << kTrackFalse << QPoint(27, 8);
        // On: thumb spans x 12..28, the track shows from 2 to 12.
        QTest::newRow("on") << true << QPoint(20, 8) << kThumbTrue << QPoint(5, 8) << kTrackTrue << QPoint(1, 8);
    }

    void rendersBothStates()
    {
        QFETCH(bool, checked);
        QFETCH(QPoint, thumbPoint);
        QFETCH(QColor, thumbColor);
        QFETCH(QPoint, trackPoint);
        QFETCH(QColor, trackColor);
        QFETCH(QPoint, emptyPoint);

        ToggleButton toggle;
        setColours(toggle);
        ToggleButtonBase* sw = toggle.switchButton();
        // The toggle is not shown, so the size is set here instead of by a layout pass, and the
        // image becomes 28 by 16.
        sw->resize(sw->sizeHint());
        sw->setChecked(checked);
        const QImage image = renderSwitch(sw);

        const QColor thumb = image.pixelColor(thumbPoint);
        QVERIFY2(near(thumb, thumbColor, 255), describe(thumb));
        // The thumb is taller than the track: its top reaches row 1 at its centre.
        QVERIFY2(near(image.pixelColor(thumbPoint.x(), 1), thumbColor, 255), describe(image.pixelColor(thumbPoint.x(), 1)));
        // The track is drawn at half opacity.
        const QColor track = image.pixelColor(trackPoint);
        QVERIFY2(near(track, trackColor, 128, 6), describe(track));
        // Above the track, away from the thumb, nothing is drawn.
        QCOMPARE(image.pixelColor(trackPoint.x(), 0).alpha(), 0);
        QCOMPARE(image.pixelColor(emptyPoint).alpha(), 0);
    }

    // An invalid colour leaves its part unpainted, so the whole image must stay transparent, thumb
    // and track alike.
    void withoutColoursNothingIsPainted()
    {
        ToggleButton toggle;
        ToggleButtonBase* sw = toggle.switchButton();
        sw->resize(sw->sizeHint());
        const QImage image = renderSwitch(sw);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y).alpha(), 0);
        }
    }

    // The four colours are set first to show that a disabled switch ignores them: the thumb takes
    // the palette's Mid colour and the track its Shadow colour.
    void disabledUsesPalette()
    {
        ToggleButton toggle;
        setColours(toggle);
        ToggleButtonBase* sw = toggle.switchButton();
        QPalette palette = sw->palette();
        palette.setColor(QPalette::Shadow, QColor("#00c000"));
        palette.setColor(QPalette::Mid, QColor("#c0c000"));
        sw->setPalette(palette);
        sw->resize(sw->sizeHint());
        // Disabling the outer button also disables the switch inside it.
        toggle.setEnabled(false);
        QVERIFY(!sw->isEnabled());

        const QImage image = renderSwitch(sw);
        const QColor thumb = image.pixelColor(8, 8);
        QVERIFY2(near(thumb, QColor("#c0c000"), 255), describe(thumb));
        const QColor track = image.pixelColor(22, 8);
        // 102 is 0.4 of 255, so the disabled track is fainter than the enabled one at 128.
        QVERIFY2(near(track, QColor("#00c000"), 102, 6), describe(track));
    }
};

QTEST_MAIN(TestToggle)
#include "test_toggle.moc"
