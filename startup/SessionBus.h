// The session bus at start-up. Qt's accessibility bridge connects to the session bus when the
// first window is shown, and waits for the answer. Where no bus can be found, the bus library
// tries to start one: it forks the whole program to run the program that starts a session bus,
// which costs more the larger the program has grown, and fails when that program is not there.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace quorvane {

// Where the bus library looks for the session bus, in its order: the address in
// DBUS_SESSION_BUS_ADDRESS, the socket "bus" in the user's runtime folder (XDG_RUNTIME_DIR),
// then the program that starts a session bus on demand.
struct TSessionBusPlaces {
    QByteArray Address;
    QString RuntimeFolder;
    std::function<bool(const QString& path)> Exists;
    std::function<bool()> StarterInstalled;
};

// The places of this process: its environment, its file system, the starter in /usr/bin (where
// the bus library runs it from) or on the search path.
TSessionBusPlaces SessionBusPlacesHere();

// Whether a connection to the session bus can succeed at all: an address is given, the runtime
// folder holds the bus socket, or the starter can try.
bool SessionBusReachable(const TSessionBusPlaces& places);

// Called before the application object, while the program has no other thread: where the session
// bus cannot be reached, the bus library is told so ("disabled:" in DBUS_SESSION_BUS_ADDRESS), so
// that the connection fails at once instead of after the fork. The outcome is the same (no bus,
// no accessibility bridge); programs the game starts inherit the setting, and find no bus by any
// other way either. Returns whether it told.
bool SkipUnreachableSessionBus(const TSessionBusPlaces& places = SessionBusPlacesHere());

} // namespace quorvane
