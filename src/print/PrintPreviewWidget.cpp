/*
 * Shows print pages as a scrolling column above a bar that steps through them. A refresh has the
 * source lay out, sizes the scroll bars from the page count and signals the bar; painting then
 * asks the source for the pages at the scroll position. The current page is held in both the view
 * and the widget. The view's copy is clamped to the page count, and the widget reads it back or
 * hears of it by signal, muting the spin box so that the two do not drive each other.
 */
#include "print/PrintPreviewWidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Space around and between the pages, in view pixels.
constexpr int kGap = 12;

} // namespace

// ---- PageView ----

PageView::PageView(PreviewSource* source, QWidget* parent)
    : QAbstractScrollArea(parent),
      m_source(source)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

// The smaller ratio makes the whole paper fit with a gap on each side. In an 800 x 600 viewport a
// paper of 1000 x 1152 gives 776 / 1000 = 0.776 by width and 576 / 1152 = 0.5 by height, so 0.5 is
// used. The floor keeps the scale positive when the viewport is smaller than its gaps.
double PageView::scale() const
{
    const QRectF paper = m_source->previewPaperRect();
    if (paper.isEmpty())
        return 1.0;
    const double byWidth = (viewport()->width() - 2.0 * kGap) / paper.width();
    const double byHeight = (viewport()->height() - 2.0 * kGap) / paper.height();
    return std::max(0.05, std::min(byWidth, byHeight));
}

QSize PageView::scaledPaper() const
{
    const QRectF paper = m_source->previewPaperRect();
    return QSize(int(paper.width() * scale()), int(paper.height() * scale()));
}

// From one page's top to the next, 576 + 12 = 588 in the example of scale(). Scrolling and
// painting must share this value.
int PageView::pageStride() const
{
    return scaledPaper().height() + kGap;
}

void PageView::updateScrollBars()
{
    const QSize paper = scaledPaper();
    // The extra gap is the one above the first page. Ten pages with a stride of 588 make 5892
    // pixels, so a 600 pixel viewport scrolls as far as 5292.
    const qint64 total = qint64(std::max(m_pageCount, 1)) * pageStride() + kGap;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, pageStride() / 10));
    verticalScrollBar()->setRange(0, int(std::min<qint64>(INT_MAX, std::max<qint64>(0, total - viewport()->height()))));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, paper.width() + 2 * kGap - viewport()->width()));
}

void PageView::updatePreview()
{
    if (m_pending)
        return;
    m_pending = true;
    // With this as context the call is dropped if the view is destroyed first. The flag is tested
    // again because a direct refresh() in between clears it and has done the work.
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            refresh();
    });
}

void PageView::refresh()
{
    m_pending = false;
    m_pageCount = m_source->layoutPages();
    updateScrollBars();
    if (m_currentPage > std::max(1, m_pageCount))
        setCurrentPage(std::max(1, m_pageCount));
    viewport()->update();
    emit previewChanged();
}

void PageView::setCurrentPage(int page)
{
    page = std::clamp(page, 1, std::max(1, m_pageCount));
    // Moving the bar runs followScroll(), which may already set and announce a page. When several
    // pages are in view or the bar stops at its end, that can be another page, so the requested
    // one is set below.
    verticalScrollBar()->setValue((page - 1) * pageStride());
    if (page != m_currentPage) {
        m_currentPage = page;
        emit currentPageChanged(page);
    }
}

void PageView::followScroll()
{
    // The current page is the one across the middle of the view.
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    // With value 1176, height 600 and a stride of 588 the middle is 1476, which gives 1476 / 588 +
    // 1 = 3. Before the first layout the clamp yields 1.
    const int page = std::clamp(middle / std::max(1, pageStride()) + 1, 1, std::max(1, m_pageCount));
    if (page != m_currentPage) {
        m_currentPage = page;
        emit currentPageChanged(page);
    }
}

void PageView::scrollContentsBy(int dx, int dy)
{
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    viewport()->update();
    followScroll();
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Kept aside because a shrinking range can move the bar, and followScroll() then changes
    // m_currentPage before the position is restored.
    const int page = m_currentPage;
    updateScrollBars();
    verticalScrollBar()->setValue((page - 1) * pageStride());
}

void PageView::paintEvent(QPaintEvent*)
{
    m_painted.clear();
    QPainter painter(viewport());
    if (m_pageCount < 1)
        return;
    const double s = scale();
    const QSize paper = scaledPaper();
    const int stride = pageStride();
    const int top = verticalScrollBar()->value();
    const int x = std::max(kGap, (viewport()->width() - paper.width()) / 2) - horizontalScrollBar()->value();
    // With top at 1000 and a stride of 588 painting starts at page 2, at y = -400. Page 3 lies at
    // 188; page 4, at 776, is below a 600 pixel view and ends the loop.
    const int firstPage = std::max(1, top / stride + 1);
    const QRectF page = m_source->previewPageRect();
    for (int p = firstPage; p <= m_pageCount; ++p) {
        const int y = kGap + (p - 1) * stride - top;
        if (y > viewport()->height())
            break;
        const QRect sheet(x, y, paper.width(), paper.height());
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(s, s);
        painter.translate(page.topLeft());
        painter.setClipRect(QRectF(QPointF(0, 0), page.size()), Qt::IntersectClip);
        m_source->paintPreviewPage(&painter, p);
        painter.restore();
        m_painted << p;
    }
}

// ---- PrintPreviewWidget ----

PrintPreviewWidget::PrintPreviewWidget(PreviewSource* source, QWidget* parent)
    : QWidget(parent),
      m_preview(new PageView(source)),
      m_first(new QPushButton),
      m_previous(new QPushButton),
      m_next(new QPushButton),
      m_last(new QPushButton),
      m_pageBox(new QSpinBox),
      m_countLabel(new QLabel(QStringLiteral("/ 1")))
{
    setButtonColor(QColor());
    resize(800, 600);
    for (QPushButton* button : {m_first, m_previous, m_next, m_last}) {
        button->setFlat(true);
        button->setFixedSize(20, 20);
    }
    m_pageBox->setMinimum(1);
    m_pageBox->setValue(1);
    m_pageBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pageBox->setStyleSheet(QStringLiteral("QSpinBox::up-button, QSpinBox::down-button {width: 0px;}"));
    m_pageBox->setAlignment(Qt::AlignCenter);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageBox, 0, Qt::AlignVCenter);
    bar->addWidget(m_countLabel, 0, Qt::AlignVCenter);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview, 1);
    layout->addLayout(bar);

    connect(m_first, &QPushButton::clicked, this, &PrintPreviewWidget::onFirstPage);
    connect(m_previous, &QPushButton::clicked, this, &PrintPreviewWidget::onPreviousPage);
    connect(m_next, &QPushButton::clicked, this, &PrintPreviewWidget::onNextPage);
    connect(m_last, &QPushButton::clicked, this, &PrintPreviewWidget::onLastPage);
    connect(m_pageBox, &QSpinBox::valueChanged, this, &PrintPreviewWidget::onPageChanged);
    connect(m_preview, &PageView::previewChanged, this, &PrintPreviewWidget::onPreviewChanged);
    connect(m_preview, &PageView::currentPageChanged, this, [this](int page) {
        if (page == m_currentPage)
            return;
        m_currentPage = page;
        // Unblocked, the box would call onPageChanged(), and the view would jump to the page's top
        // in the middle of a scroll.
        const QSignalBlocker blocker(m_pageBox);
        m_pageBox->setValue(page);
    });
    m_preview->setCurrentPage(1);
}

void PrintPreviewWidget::setButtonColor(const QColor& color)
{
    m_buttonColor = color;
    // An invalid color selects black. Red has the name "#ff0000", so its first icon is ":images/Go
    // First - ff0000.png".
    const QString digits = QColor(color.isValid() ? color : QColor(Qt::black)).name().mid(1).toLower();
    m_first->setIcon(QIcon(QStringLiteral(":images/Go First - %1.png").arg(digits)));
    m_previous->setIcon(QIcon(QStringLiteral(":images/Go Previous - %1.png").arg(digits)));
    m_next->setIcon(QIcon(QStringLiteral(":images/Go Next - %1.png").arg(digits)));
    m_last->setIcon(QIcon(QStringLiteral(":images/Go Last - %1.png").arg(digits)));
    emit buttonColorChanged();
}

void PrintPreviewWidget::updatePreview()
{
    m_preview->updatePreview();
}

// The view clamps, so the page is read back from it: showPage(0), asked for by onLastPage()
// without pages, ends on page 1.
void PrintPreviewWidget::showPage(int page)
{
    m_preview->setCurrentPage(page);
    m_currentPage = m_preview->currentPage();
    const QSignalBlocker blocker(m_pageBox);
    m_pageBox->setValue(m_currentPage);
}

void PrintPreviewWidget::onFirstPage()
{
    showPage(1);
}

void PrintPreviewWidget::onLastPage()
{
    showPage(m_preview->pageCount());
}

void PrintPreviewWidget::onNextPage()
{
    const int value = m_pageBox->value();
    if (value < m_preview->pageCount()) {
        m_preview->setCurrentPage(value + 1);
        m_pageBox->setValue(value + 1);
    }
}

void PrintPreviewWidget::onPreviousPage()
{
    const int value = m_pageBox->value();
    if (value > 1) {
        m_preview->setCurrentPage(value - 1);
        m_pageBox->setValue(value - 1);
    }
}

void PrintPreviewWidget::onPageChanged(int page_num)
{
    m_preview->setCurrentPage(page_num);
    m_currentPage = m_preview->currentPage();
}

void PrintPreviewWidget::updatePageCount()
{
    // A maximum of 0 would pull the minimum down with it; without pages the box stays at 1 while
    // the label reads "/ 0".
    m_pageBox->setMaximum(std::max(1, m_preview->pageCount()));
    m_countLabel->setText(QStringLiteral("/ %1").arg(m_preview->pageCount()));
}

void PrintPreviewWidget::onPreviewChanged()
{
    // The maximum has to rise before the value is set, since the box cuts a value to its range.
    updatePageCount();
    m_currentPage = m_preview->currentPage();
    const QSignalBlocker blocker(m_pageBox);
    m_pageBox->setValue(m_currentPage);
}
