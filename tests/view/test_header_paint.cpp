#include "view_helpers.h"

#include "view/HeaderView.h"

#include <QImage>
#include <QProxyStyle>
#include <QStyleOption>

using viewtest::csv;
using viewtest::ViewFixture;

namespace {

// The label texts the headers hand to the style while they paint.
class LabelRecorder : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_HeaderLabel || element == CE_Header) {
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option))
                labels.append(header->text);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QStringList labels;
};

// The dark pixels of each line of the rectangle in the image.
std::vector<int> inkPerLine(const QImage& image, const QRect& rect)
{
    std::vector<int> ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        int count = 0;
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        ink.push_back(count);
    }
    return ink;
}

} // namespace

class TestHeaderPaint : public QObject
{
    Q_OBJECT

private slots:
    // The sort key's label keeps its arrow character in the model (other readers show the text),
    // but the header draws the label without it and paints the arrow itself: Debian's default
    // fonts have no glyph for U+2BC5 or U+2BC6 and drew a missing-glyph box.
    void sortArrowIsPaintedNotTyped_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("section");
        QTest::newRow("rows by a column, ascending") << int(Qt::Horizontal) << 0 << 0 << 1;
        QTest::newRow("rows by a column, descending") << int(Qt::Horizontal) << 1 << 0 << 2;
        QTest::newRow("columns by a row, ascending") << int(Qt::Vertical) << 0 << 1 << 1;
    }

    void sortArrowIsPaintedNotTyped()
    {
        QFETCH(int, orientation);
        QFETCH(int, type);
        QFETCH(int, axis);
        QFETCH(int, section);
        ViewFixture f(csv("c,a,b|3,1,2|6,4,5"), 640, 300);
        QVERIFY(f.showActive());
        f.view->sort(SortState{type, axis, section});
        const auto headerOrientation = Qt::Orientation(orientation);
        const QChar arrowChar(type == 0 ? 0x2BC5 : 0x2BC6);
        QVERIFY(f.model->headerData(section, headerOrientation).toString().endsWith(arrowChar));

        HeaderView* header =
            headerOrientation == Qt::Horizontal ? f.view->horizontalHeaderView() : f.view->verticalHeaderView();
        LabelRecorder recorder;
        header->setStyle(&recorder);
        const QImage image = header->viewport()->grab().toImage();
        header->setStyle(nullptr);
        QVERIFY(!recorder.labels.isEmpty());
        for (const QString& label : std::as_const(recorder.labels))
            QVERIFY2(!label.contains(QChar(0x2BC5)) && !label.contains(QChar(0x2BC6)), qPrintable(label));
        QVERIFY(recorder.labels.contains(QString::number(section)));

        // A triangle after the label, inside the section, pointing the sort's way.
        const QRect arrow = header->sortArrowRect(section);
        QVERIFY(!arrow.isEmpty());
        QVERIFY(header->sortArrowRect(section == 1 ? 0 : 1).isEmpty());
        const int start = header->sectionViewportPosition(section);
        const int end = start + header->sectionSize(section);
        if (headerOrientation == Qt::Horizontal)
            QVERIFY(arrow.left() > start && arrow.right() < end);
        else
            QVERIFY(arrow.top() > start && arrow.bottom() < end);
        const qreal ratio = image.devicePixelRatio();
        const QRect pixels(QPoint(int(arrow.left() * ratio), int(arrow.top() * ratio)),
                           QPoint(int((arrow.right() + 1) * ratio) - 1, int((arrow.bottom() + 1) * ratio) - 1));
        const std::vector<int> ink = inkPerLine(image, pixels);
        const int first = ink.front();
        const int last = ink.back();
        if (type == 0)
            QVERIFY2(first < last && last >= pixels.width() / 2, qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
        else
            QVERIFY2(first > last && first >= pixels.width() / 2, qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
        // The label's own text stands left of the arrow.
        QVERIFY(inkPerLine(image, QRect(QPoint(0, pixels.top()), QPoint(pixels.left() - 2, pixels.bottom())))
                    != std::vector<int>(ink.size(), 0));
    }
};

QTEST_MAIN(TestHeaderPaint)
#include "test_header_paint.moc"
