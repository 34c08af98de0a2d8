// Finding engines: known program names in the given folders, kept only when they answer the
// handshake, each probe's process gone afterwards.
#include "opponents/EngineDiscovery.h"

#include "OpponentsTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvane::opponents;
using namespace quorvane::test;

namespace {

const QString FakeEngine = QStringLiteral(QUORVANE_FAKE_ENGINE);

// A script that runs the stand-in engine with the behaviour.
void WriteScript(const QString& path, const QString& behaviour)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nexec '%1' %2 \"$@\"\n").arg(FakeEngine, behaviour).toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(EngineDiscovery, KeepsOnlyKnownProgramsThatAnswerTheHandshake)
{
    QTemporaryDir first, second;
    // An engine, found once although two folders lead to it.
    ASSERT_TRUE(QFile::link(FakeEngine, first.filePath("stockfish")));
    ASSERT_TRUE(QFile::link(first.filePath("stockfish"), second.filePath("stockfish")));
    // A program that never answers, and one that gives up during the handshake.
    WriteScript(first.filePath("fruit"), "silent");
    WriteScript(second.filePath("toga2"), "no-uciok");
    // Neither executable nor a known name.
    QFile plain(first.filePath("texel"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    WriteScript(first.filePath("not-an-engine-name"), "plays");
    // An engine that needs an argument to speak UCI.
    WriteScript(second.filePath("needs-argument"), "");

    TEngineDiscovery discovery({ first.path(), second.path() },
        { { "stockfish", {} }, { "fruit", {} }, { "toga2", {} }, { "texel", {} },
            { "needs-argument", { "skill-only" } } });
    discovery.SetHandshakeMs(700);
    bool finished = false;
    QObject::connect(&discovery, &TEngineDiscovery::Finished, [&] { finished = true; });
    discovery.Start();
    ASSERT_TRUE(WaitUntil([&] { return finished; }, 5000));

    const std::vector<TFoundEngine>& found = discovery.Found();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Name, QStringLiteral("Fake Engine 1.0"));
    EXPECT_EQ(found[0].Program, first.filePath("stockfish"));
    EXPECT_TRUE(found[0].Arguments.isEmpty());
    EXPECT_TRUE(found[0].OffersElo);
    EXPECT_TRUE(found[0].OffersSkillLevel);
    EXPECT_EQ(found[1].Program, second.filePath("needs-argument"));
    EXPECT_EQ(found[1].Arguments, QStringList { "skill-only" });
    EXPECT_FALSE(found[1].OffersElo);
    EXPECT_TRUE(found[1].OffersSkillLevel);
    // Every probe has ended: the ones that answered quit, the others were killed.
    EXPECT_TRUE(WaitUntil([] { return ChildProcesses().empty(); }, 3000));
}

TEST(EngineDiscovery, FinishesWithNothingWhenNoCandidateIsThere)
{
    QTemporaryDir empty;
    TEngineDiscovery discovery({ empty.path() }, TEngineDiscovery::KnownEngines());
    bool finished = false;
    QObject::connect(&discovery, &TEngineDiscovery::Finished, [&] { finished = true; });
    discovery.Start();
    // Finished comes from the event loop, after Start has returned.
    EXPECT_FALSE(finished);
    ASSERT_TRUE(WaitUntil([&] { return finished; }, 2000));
    EXPECT_TRUE(discovery.Found().empty());
}

TEST(EngineDiscovery, KnowsTheArgumentsOfAKeptProgram)
{
    EXPECT_EQ(TEngineDiscovery::ArgumentsFor("/usr/games/gnuchess"), QStringList { "--uci" });
    EXPECT_TRUE(TEngineDiscovery::ArgumentsFor("/usr/games/stockfish").isEmpty());
    EXPECT_TRUE(TEngineDiscovery::ArgumentsFor("/opt/engines/my-engine").isEmpty());
}

} // namespace
