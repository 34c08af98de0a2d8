// Whether the session bus can be reached, and the bus library told when it cannot.
#include "startup/SessionBus.h"

#include <gtest/gtest.h>

#include <QSet>

namespace quorvane {
namespace {

// Describes made-up surroundings for the bus check, so that no real socket or installed program
// decides the result. Places turns a row into the structure the checks read, with callbacks
// answering for files and starter. A bus counts as reachable by an address, a bus file in the
// runtime folder or a starter. The fixture below works on the real environment, because
// SkipUnreachableSessionBus reports through DBUS_SESSION_BUS_ADDRESS.
struct BusCase {
    const char* Name;
    QByteArray Address;
    QString RuntimeFolder;
    QSet<QString> Files;
    bool Starter;
    bool Reachable;
};

TSessionBusPlaces Places(const BusCase& c)
{
    TSessionBusPlaces places;
    places.Address = c.Address;
    places.RuntimeFolder = c.RuntimeFolder;
    // The set is captured by copy, so the callback outlives its row, which is a temporary in the
    // last test. Paths must match exactly.
    places.Exists = [files = c.Files](const QString& path) { return files.contains(path); };
    places.StarterInstalled = [starter = c.Starter] { return starter; };
    return places;
}

TEST(SessionBus, ReachableByAddressRuntimeSocketOrStarter)
{
    const BusCase cases[] = {
        { "address", "unix:path=/run/user/1000/bus", {}, {}, false, true },
        { "runtime socket", {}, "/run/user/1000", { "/run/user/1000/bus" }, false, true },
        { "starter", {}, "/run/user/1000", {}, true, true },
        { "nothing", {}, "/run/user/1000", {}, false, false },
        { "no runtime folder", {}, {}, {}, false, false },
        // Without a runtime folder, a "bus" in the working folder is nobody's bus.
        { "relative bus", {}, {}, { "bus", "/bus" }, false, false },
    };
    for (const BusCase& c : cases)
        EXPECT_EQ(SessionBusReachable(Places(c)), c.Reachable) << c.Name;
}

// The environment of the test process is changed and put back.
class SkipSessionBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept apart from the value, since qgetenv returns an empty array both for an unset
        // variable and for an empty one.
        FHad = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        FWas = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void TearDown() override
    {
        if (FHad)
            qputenv("DBUS_SESSION_BUS_ADDRESS", FWas);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private:
    bool FHad = false;
    QByteArray FWas;
};

TEST_F(SkipSessionBus, TellsTheLibraryOnlyWhenNoBusCanBeReached)
{
    EXPECT_FALSE(SkipUnreachableSessionBus(Places({ "starter", {}, {}, {}, true, true })));
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));

    EXPECT_TRUE(SkipUnreachableSessionBus(Places({ "nothing", {}, {}, {}, false, false })));
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

} // namespace
} // namespace quorvane
