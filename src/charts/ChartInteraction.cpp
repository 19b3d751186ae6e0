// Mouse and wheel: rubber-band zoom (Ctrl), panning, the hover read-out (middle button), fitting
// with a double-click, wheel zoom; and the context menu. Each emits a changed copy of the
// configuration; the chart itself changes only when the tab hands it back.

#include "charts/Chart.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

enum class AxisChoice { Both, OnlyX, OnlyY };

// Shift alone limits the action to Y and Alt alone to X; neither or both together leave both axes
// free. Ctrl plays no part here, as it only decides between zooming and panning when the button
// goes down.
AxisChoice axesFor(Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (shift && !alt)
        return AxisChoice::OnlyY;
    if (alt && !shift)
        return AxisChoice::OnlyX;
    return AxisChoice::Both;
}

// Halves go away from zero: (10.5, 3.2) becomes (11, 3).
QPoint rounded(QPointF p)
{
    return QPoint(int(std::round(p.x())), int(std::round(p.y())));
}

// Asks about the range as it is now, not about the chart type alone: once a bar chart's minimum
// has left 0, panning and band zoom treat it like any other chart. The tolerance lets a minimum
// with a tiny rounding error still count as 0.
bool startsAtZero(const ChartConfiguration& config)
{
    return (config.chart_type == HistogramChart || config.chart_type == BarChart) &&
           std::abs(config.currentYAxis().min) <= 1e-12;
}

} // namespace

void Chart::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && plotRect.contains(pos)) {
        pressPos = dragPos = pos;
        // The modifiers are frozen at the press, so letting go of Ctrl or Shift in mid-drag
        // changes neither the mode nor the axes.
        pressModifiers = event->modifiers();
        dragging = true;
        zoomDrag = pressModifiers & Qt::ControlModifier;
        if (zoomDrag) {
            // An empty band at the press point wipes the rectangle of the previous drag, and a
            // Ctrl+click without movement then falls under the size limit in zoomToRubberBand.
            rubberBand->setGeometry(QRect(pressPos, QSize()));
            rubberBand->show();
        }
    } else if (event->button() == Qt::MiddleButton && plotRect.contains(pos)) {
        hoverActive = true;
        hoverPos = pos;
        setMouseTracking(true);
        update();
    }
    QWidget::mousePressEvent(event);
}

void Chart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (hoverActive) {
        if (plotRect.contains(pos)) {
            hoverPos = pos;
        } else {
            // Leaving the plot ends the read-out for good; coming back with the button still down
            // does not revive it.
            hoverActive = false;
            setMouseTracking(false);
        }
        update();
    }
    // Moves outside the plot are skipped without ending the drag, so the last point inside stands
    // and the drag goes on when the pointer returns.
    if (dragging && plotRect.contains(pos)) {
        dragPos = pos;
        if (zoomDrag) {
            switch (axesFor(pressModifiers)) {
            case AxisChoice::OnlyY:
                // With one axis fixed the band covers the plot's full extent in the other
                // direction, showing that this range will stay.
                rubberBand->setGeometry(QRect(plotRect.left(), std::min(dragPos.y(), pressPos.y()), plotRect.width(),
                                              std::abs(dragPos.y() - pressPos.y())));
                break;
            case AxisChoice::OnlyX:
                rubberBand->setGeometry(QRect(std::min(dragPos.x(), pressPos.x()), plotRect.top(),
                                              std::abs(dragPos.x() - pressPos.x()), plotRect.height()));
                break;
            case AxisChoice::Both:
                // Normalizing allows a drag up or to the left, which would otherwise give a
                // negative size.
                rubberBand->setGeometry(QRect(pressPos, dragPos).normalized());
                break;
            }
        } else {
            pan(dragPos);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && hoverActive) {
        hoverActive = false;
        setMouseTracking(false);
        update();
    } else if (event->button() == Qt::LeftButton && dragging) {
        dragging = false;
        if (zoomDrag) {
            // Hiding keeps the geometry, which zoomToRubberBand reads next.
            rubberBand->hide();
            zoomToRubberBand();
        }
    }
    QWidget::mouseReleaseEvent(event);
}

// Shifts the ranges so that the value under pressPos moves to the pixel `to`. If the press is at X
// 4 and `to` at X 5, dx is -1 and a range of 0 to 10 becomes -1 to 9.
void Chart::pan(QPoint to)
{
    const QPointF a = pixelToData(pressPos), b = pixelToData(to);
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    ChartConfiguration copy = config;
    const AxisChoice axes = axesFor(pressModifiers);
    const bool moveX = axes != AxisChoice::OnlyY, moveY = axes != AxisChoice::OnlyX;
    ChartAxisConfig& xa = copy.currentXAxis();
    ChartAxisConfig& ya = copy.currentYAxis();
    // Refers to the unchanged configuration, because the old maximum and zoom flag are still
    // needed after ya has been shifted.
    const ChartAxisConfig& held = config.currentYAxis();
    if (moveX) {
        xa.min += dx;
        xa.max += dx;
    }
    if (moveY) {
        ya.min += dy;
        ya.max += dy;
        // With 0 to 20 and dy 5 the shifted minimum is 5, so the top becomes 5 + 20 = 25 and the
        // range 0 to 25. With dy -20 the top would be 0, so the old maximum of 20 is kept.
        if (startsAtZero(config)) {
            // Bars keep standing on 0: a vertical drag stretches them instead.
            double top = ya.min + held.max;
            if (!std::isfinite(top) || top <= 0)
                top = std::max(held.max, 1.0);
            ya.min = 0;
            ya.max = top;
        }
    }
    // An axis that was not moved keeps its flag; one that was moved counts as zoomed until a reset
    // or a double-click clears it.
    xa.zoomed = config.currentXAxis().zoomed || moveX;
    ya.zoomed = held.zoomed || moveY;
    emit configurationChanged(copy);
    // Each move event pans by its own step only; without this the whole distance since the press
    // would be added again on every move.
    pressPos = to;
}

void Chart::zoomToRubberBand()
{
    const QRect r = rubberBand->geometry();
    // Only a band small in both directions counts as a click: 3 by 3 pixels is dropped, 3 by 40
    // still zooms.
    if (r.width() < 5 && r.height() < 5)
        return;
    const QPointF a = pixelToData(r.topLeft()), b = pixelToData(r.bottomRight());
    ChartConfiguration copy = config;
    ChartAxisConfig& xa = copy.currentXAxis();
    ChartAxisConfig& ya = copy.currentYAxis();
    const AxisChoice axes = axesFor(pressModifiers);
    bool ySet = false;
    if (axes != AxisChoice::OnlyY) {
        // min and max give an ascending range whichever corner holds the larger value.
        xa.min = std::min(a.x(), b.x());
        xa.max = std::max(a.x(), b.x());
        xa.zoomed = true;
    }
    if (axes != AxisChoice::OnlyX) {
        ya.min = std::min(a.y(), b.y());
        ya.max = std::max(a.y(), b.y());
        ySet = true;
    }
    if (ySet) {
        ya.zoomed = true;
        // A chart standing on 0 takes the height of the band as its new top: a band from 30 to 50
        // gives 0 to 20. A span that is zero or not finite falls back to the current span, then to
        // 1.
        if (startsAtZero(config)) {
            double w = ya.max - ya.min;
            if (!std::isfinite(w) || w <= 0)
                w = config.currentYAxis().max - config.currentYAxis().min;
            if (!std::isfinite(w) || w <= 0)
                w = 1;
            ya.min = 0;
            ya.max = w;
        }
    }
    emit configurationChanged(copy);
}

// Qt sends this event in place of the second press, and inside the plot the base class is not
// called, so mousePressEvent does not run for it and no new drag begins.
void Chart::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = rounded(event->position());
    if (!plotRect.contains(pos)) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    computeDataBounds(xMin, xMax, yMin, yMax);
    ChartConfiguration copy = config;
    ChartAxisConfig& xa = copy.currentXAxis();
    ChartAxisConfig& ya = copy.currentYAxis();
    xa.min = xMin;
    xa.max = xMax;
    ya.min = yMin;
    ya.max = yMax;
    xa.zoomed = ya.zoomed = false;
    emit configurationChanged(copy);
    event->accept();
}

void Chart::wheelEvent(QWheelEvent* event)
{
    const QPoint pos = rounded(event->position());
    if (!plotRect.contains(pos)) {
        QWidget::wheelEvent(event);
        return;
    }
    const QPoint delta = event->angleDelta();
    // Masking drops other flags, such as the keypad one, which would make the exact comparisons
    // below fail.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier |
                                                             Qt::ControlModifier);
    const bool shift = mods & Qt::ShiftModifier;
    const bool altOrMeta = mods & (Qt::AltModifier | Qt::MetaModifier);
    bool zoomX = false, zoomY = false;
    int used = 0;
    if (mods == Qt::NoModifier) {
        zoomX = zoomY = true;
        used = delta.y();
    } else if (mods == Qt::ShiftModifier) {
        zoomY = true;
        used = (delta.x() % 120 != 0 || delta.y() % 120 != 0) ? delta.y() : delta.x();
    } else if (!shift && altOrMeta && !(mods & Qt::ControlModifier)) {
        zoomX = true;
        used = delta.x();
    } else if (shift && altOrMeta && !(mods & Qt::ControlModifier)) {
        zoomX = zoomY = true;
        used = delta.y();
    } else {
        // Every combination with Ctrl ends here and is left to the base class.
        QWidget::wheelEvent(event);
        return;
    }
    // Accepted even when the step turns out to be 0, so that a parent widget does not scroll
    // instead.
    event->accept();
    if (used == 0)
        return;
    // Only the sign counts: a step of 30 zooms by the same factor as one of 120.
    zoomAt(used > 0 ? 0.9 : 1.1, pos, zoomX, zoomY);
}

QMenu* Chart::buildContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    // A negative `checked` makes a plain entry; 0 or 1 makes a checkable one in that state. The
    // object name identifies the entry in applyContextMenuChoice, since the visible text changes
    // with the language.
    const auto add = [&](const char* text, const char* name, int checked) {
        QAction* action = menu->addAction(tr(text));
        action->setObjectName(QLatin1String(name));
        if (checked >= 0) {
            action->setCheckable(true);
            action->setChecked(checked != 0);
        }
    };
    // QT_TR_NOOP marks the literals for the translation tools, which cannot see them through the
    // variable passed to tr().
    add(QT_TR_NOOP("Reset Axes to Defaults"), "reset", -1);
    add(QT_TR_NOOP("Save as File"), "save", -1);
    add(QT_TR_NOOP("Copy to Clipboard"), "copy", -1);
    add(QT_TR_NOOP("Toggle X Tick"), "xtick", xa.show_ticks);
    add(QT_TR_NOOP("Toggle X Grid"), "xgrid", xa.show_grid);
    add(QT_TR_NOOP("Toggle Y Tick"), "ytick", ya.show_ticks);
    add(QT_TR_NOOP("Toggle Y Grid"), "ygrid", ya.show_grid);
    add(QT_TR_NOOP("Show Legend"), "legend", config.show_legend);
    return menu;
}

void Chart::applyContextMenuChoice(QAction* chosen)
{
    // QMenu::exec returns null when the menu is closed without a choice.
    if (!chosen)
        return;
    const QString name = chosen->objectName();
    if (name == QLatin1String("save")) {
        emit requestSaveAsFile();
        return;
    }
    if (name == QLatin1String("copy")) {
        emit requestCopyToClipboard();
        return;
    }
    ChartConfiguration copy = config;
    ChartAxisConfig& xa = copy.currentXAxis();
    ChartAxisConfig& ya = copy.currentYAxis();
    if (name == QLatin1String("reset")) {
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        computeDataBounds(xMin, xMax, yMin, yMax);
        xa.min = xMin;
        xa.max = xMax;
        ya.min = yMin;
        ya.max = yMax;
        xa.zoomed = ya.zoomed = false;
    } else if (name == QLatin1String("xtick")) {
        xa.show_ticks = !xa.show_ticks;
    } else if (name == QLatin1String("xgrid")) {
        xa.show_grid = !xa.show_grid;
    } else if (name == QLatin1String("ytick")) {
        ya.show_ticks = !ya.show_ticks;
    } else if (name == QLatin1String("ygrid")) {
        ya.show_grid = !ya.show_grid;
    } else if (name == QLatin1String("legend")) {
        copy.show_legend = !copy.show_legend;
    } else {
        // An action with an unknown name emits nothing.
        return;
    }
    emit configurationChanged(copy);
}

void Chart::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu owns its actions, so it has to live until the choice has been applied; the
    // unique_ptr then deletes it instead of leaving it to the chart.
    std::unique_ptr<QMenu> menu(buildContextMenu(this));
    applyContextMenuChoice(menu->exec(event->globalPos()));
    event->accept();
}
