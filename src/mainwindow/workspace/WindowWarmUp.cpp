#include "mainwindow/workspace/WindowWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

void warmUp(const QStringList& families)
{
    // The families in the order the window first uses them: it measures its menu bar soon after
    // it starts. The database starts at its first use; a family's fallbacks are looked up when
    // text in it is first measured, the same for every size and weight. The fonts are made here,
    // from the names, so that no font data is shared with the window thread.
    QFontDatabase::families();
    for (const QString& family : families)
        QFontMetrics(QFont(family)).horizontalAdvance(QStringLiteral("Aa"));
}

} // namespace

WindowWarmUp::WindowWarmUp(QStringList families)
    : m_thread([this, families = std::move(families)] {
        warmUp(families);
        m_finished = true;
    })
{
}

WindowWarmUp::~WindowWarmUp()
{
    m_thread.join();
}

bool WindowWarmUp::finished() const
{
    return m_finished;
}

QStringList WindowWarmUp::windowFamilies(const QString& gridFamily)
{
    return {QStringLiteral("Lucida Sans Unicode"), QGuiApplication::font().family(), gridFamily};
}
