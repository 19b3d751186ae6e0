#include "view/HeaderView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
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
};

QTEST_MAIN(TestHeaderSectionSizes)
#include "test_header_section_sizes.moc"
