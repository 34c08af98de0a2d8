/*
 * Judges from the environment and the file system alone, without connecting, whether a session bus
 * can be found, and otherwise changes this process's environment.
 */
#include "startup/SessionBus.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvane {

TSessionBusPlaces SessionBusPlacesHere()
{
    TSessionBusPlaces places;
    places.Address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    places.RuntimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Both checks are functions, so they run only when reached: a given address touches no file.
    places.Exists = [](const QString& path) { return QFileInfo::exists(path); };
    places.StarterInstalled = [] {
        return QFileInfo::exists(QStringLiteral("/usr/bin/dbus-launch"))
            || !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
    };
    return places;
}

bool SessionBusReachable(const TSessionBusPlaces& places)
{
    // The address is not tested. After "disabled:" has been set, newly read places count as
    // reachable and a second call changes nothing.
    if (!places.Address.isEmpty()) return true;
    if (!places.RuntimeFolder.isEmpty()
        && places.Exists(QDir(places.RuntimeFolder).filePath(QStringLiteral("bus"))))
        return true;
    return places.StarterInstalled();
}

bool SkipUnreachableSessionBus(const TSessionBusPlaces& places)
{
    if (SessionBusReachable(places)) return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return true;
}

} // namespace quorvane
