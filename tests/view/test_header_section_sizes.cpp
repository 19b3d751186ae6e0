#include "view/HeaderView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// Rows whose labels, label font and sizes a test sets; a change is told as a model would.
class LabelModel : public QAbstractTableModel
{
public:
    explicit LabelModel(QStringList labels) : m_labels(std::move(labels)) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_labels.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Vertical || section < 0 || section >= m_labels.size())
            return {};
        if (role == Qt::DisplayRole)
            return m_labels[section];
        if (role == Qt::FontRole && m_font)
            return *m_font;
        if (role == Qt::SizeHintRole && section == m_sizedSection)
            return QSize(7, 77);
        return {};
    }
    void setLabels(QStringList labels)
    {
        m_labels = std::move(labels);
        emit headerDataChanged(Qt::Vertical, 0, int(m_labels.size()) - 1);
    }
    void setLabelFont(std::optional<QFont> font)
    {
        m_font = std::move(font);
        emit headerDataChanged(Qt::Vertical, 0, int(m_labels.size()) - 1);
    }
    void setSizedSection(int section)
    {
        m_sizedSection = section;
        emit headerDataChanged(Qt::Vertical, 0, int(m_labels.size()) - 1);
    }

private:
    QStringList m_labels;
    std::optional<QFont> m_font;
    int m_sizedSection = -1;
};

QStringList numbers(int first, int count)
{
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << QString::number(first + i);
    return labels;
}

// The header under test and a plain QHeaderView set up alike over the same model.
struct HeaderPair
{
    explicit HeaderPair(QStringList labels) : model(std::move(labels))
    {
        for (QHeaderView* header : {static_cast<QHeaderView*>(&ours), &plain}) {
            header->setSortIndicatorShown(true);
            header->setSortIndicator(-1, Qt::AscendingOrder);
            header->setModel(&model);
        }
    }

    // Every section's hint and the header's, each equal to the plain header's.
    bool same() const
    {
        if (ours.count() != plain.count() || ours.sizeHint() != plain.sizeHint()) {
            qWarning() << "header hints" << ours.sizeHint() << plain.sizeHint();
            return false;
        }
        for (int i = 0; i < ours.count(); ++i) {
            if (ours.sectionSizeHint(i) != plain.sectionSizeHint(i)) {
                qWarning() << "section" << i << ours.sectionSizeHint(i) << plain.sectionSizeHint(i);
                return false;
            }
        }
        return true;
    }
    void forBoth(const std::function<void(QHeaderView&)>& change)
    {
        change(ours);
        change(plain);
    }

    LabelModel model;
    HeaderView ours{Qt::Vertical};
    QHeaderView plain{Qt::Vertical};
};

// Fusion, counting the header sections it measures.
class MeasureCounter : public QProxyStyle
{
public:
    MeasureCounter() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type == CT_HeaderSection)
            ++measures;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    mutable int measures = 0;
};

// An installed font whose digits differ in width, or none.
std::optional<QFont> unevenDigitsFont()
{
    for (const QString& family : QFontDatabase::families()) {
        QFont font(family);
        font.setPixelSize(17);
        const QFontMetricsF metrics(font);
        if (QFontInfo(font).family() == family && metrics.horizontalAdvance(u'1') != metrics.horizontalAdvance(u'8'))
            return font;
    }
    return std::nullopt;
}

} // namespace

class TestHeaderSectionSizes : public QObject
{
    Q_OBJECT

private slots:
    // The header keeps the sizes of labels it measured; whatever changes how a label measures
    // reaches the sizes it gives, as a header that measures each time would give them.
    void keptSizesFollowWhatMeasuresALabel()
    {
        HeaderPair pair(numbers(1, 150));
        QVERIFY(pair.same());
        // New labels, some of them the old ones at other sections; wider ones.
        pair.model.setLabels(numbers(90, 150));
        QVERIFY(pair.same());
        pair.model.setLabels(numbers(999900, 150) << QStringLiteral("long label with words") << QString());
        QVERIFY(pair.same());
        // The labels' own font, bold, and another size.
        QFont labelFont(QStringLiteral("DejaVu Serif"));
        labelFont.setPixelSize(21);
        pair.model.setLabelFont(labelFont);
        QVERIFY(pair.same());
        labelFont.setBold(true);
        pair.model.setLabelFont(labelFont);
        QVERIFY(pair.same());
        pair.model.setLabelFont(std::nullopt);
        QVERIFY(pair.same());
        // The header's font.
        pair.forBoth([](QHeaderView& header) {
            QFont font = header.font();
            font.setPixelSize(25);
            header.setFont(font);
        });
        QVERIFY(pair.same());
        // The sort indicator hidden, shown, and on one section.
        pair.forBoth([](QHeaderView& header) { header.setSortIndicatorShown(false); });
        QVERIFY(pair.same());
        pair.forBoth([](QHeaderView& header) {
            header.setSortIndicatorShown(true);
            header.setSortIndicator(3, Qt::DescendingOrder);
        });
        QVERIFY(pair.same());
        // A size of the model's own.
        pair.model.setSizedSection(4);
        QVERIFY(pair.same());
        pair.model.setSizedSection(-1);
        QVERIFY(pair.same());
        // Style sheet rules, first on the headers, then on their parent.
        const QString sheet = QStringLiteral("QHeaderView::section {padding: 6px 9px; border: 2px solid gray;}");
        pair.forBoth([&](QHeaderView& header) { header.setStyleSheet(sheet); });
        QVERIFY(pair.same());
        pair.forBoth([](QHeaderView& header) { header.setStyleSheet(QString()); });
        QVERIFY(pair.same());
        QWidget parent;
        pair.forBoth([&](QHeaderView& header) { header.setParent(&parent); });
        parent.setStyleSheet(QStringLiteral("QHeaderView::section:vertical {padding-left: 12px;}"
                                            "QHeaderView::section:first {padding-right: 20px;}"));
        QVERIFY(pair.same());
        pair.forBoth([](QHeaderView& header) { header.setParent(nullptr); });
    }

    // Row numbers cost one measure per length in a font whose digits measure alike, and one
    // per number in a font whose digits do not; the sizes are Qt's either way.
    void numbersMeasuredByLength()
    {
        MeasureCounter ourStyle;
        MeasureCounter plainStyle;
        HeaderPair pair(numbers(1, 150) << numbers(999901, 100));
        pair.ours.setStyle(&ourStyle);
        pair.plain.setStyle(&plainStyle);
        pair.forBoth([](QHeaderView& header) { header.setFont(QFont(QStringLiteral("DejaVu Sans"), 11)); });
        ourStyle.measures = 0;
        QVERIFY(pair.same());
        // Lengths 1, 2, 3, 6 and 7.
        QCOMPARE(ourStyle.measures, 5);
        QVERIFY(plainStyle.measures > 200);

        const std::optional<QFont> uneven = unevenDigitsFont();
        if (!uneven)
            QSKIP("no installed font has digits of different widths");
        pair.forBoth([&](QHeaderView& header) { header.setFont(*uneven); });
        ourStyle.measures = 0;
        QVERIFY(pair.same());
        QCOMPARE(ourStyle.measures, 250);
        pair.model.setLabelFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
        ourStyle.measures = 0;
        QVERIFY(pair.same());
        QCOMPARE(ourStyle.measures, 5);
    }
};

QTEST_MAIN(TestHeaderSectionSizes)
#include "test_header_section_sizes.moc"
