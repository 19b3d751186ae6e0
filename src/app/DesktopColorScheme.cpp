/*
 * Finds out whether the desktop is dark by a blocking D-Bus call, with the palette's window colour
 * as the fallback. The installed probe asks again on each call and keeps no result. A failed
 * portal call becomes an empty optional, which is decided like "no preference".
 */
#include "app/DesktopColorScheme.h"

#include "core/PlatformTheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr int kPortalTimeoutMs = 200;

// The portal wraps the value in one or two variants depending on its version.
QVariant unwrapDBusVariant(QVariant value)
{
    // The loop copes with either depth: 1 inside two variants takes two turns and comes out as a
    // plain 1.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

bool isDarkColorScheme(std::optional<int> portalAnswer, const QColor& windowColor)
{
    if (portalAnswer == 1)
        return true;
    if (portalAnswer == 2)
        return false;
    // Reached for 0, any other number or no answer. Lightness runs from 0 to 255, so 127 is dark
    // and 128 light; an invalid colour counts as light.
    return windowColor.isValid() && windowColor.lightness() < 128;
}

std::optional<int> portalColorScheme()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const int answer = unwrapDBusVariant(reply.arguments().first()).toInt(&ok);
    return ok ? std::optional<int>(answer) : std::nullopt;
}

void installDesktopColorSchemeProbe()
{
    setSystemDarkThemeProbe([] {
        // Without a QGuiApplication there is no palette to ask, so the cast's null leads to an
        // invalid colour.
        const QColor window = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                  ? QGuiApplication::palette().color(QPalette::Window)
                                  : QColor();
        return isDarkColorScheme(portalColorScheme(), window);
    });
}
