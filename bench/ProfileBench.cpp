// Speed of the profile store on big files: the settings read at start-up and written at
// shut-down, in a settings file padded with blank lines (the key lines at its end) or with
// unknown keys, from a thousand lines up to the 1 MiB the store reads. Both must grow linearly
// with the file: the "per line" time stays flat from one size to the next, and the fitted
// complexity is O(N).
#include "profile/ProfileFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

using namespace quorvane;

namespace {

const char* const Keys[] = { "Pretas", "Brancas", "Nivel", "BrancaEncima", "Skin", "Coordenadas",
    "Linhas", "Som", "Musica", "Dicas" };

enum class Padding { BlankLines, UnknownKeys };

QString MakeFile(const QTemporaryDir& dir, int lines, Padding padding)
{
    const QString path = dir.filePath(QStringLiteral("Quorvane.ini"));
    QByteArray all = "[Config]\n";
    for (int i = 0; i < lines; ++i)
        all += padding == Padding::BlankLines ? QByteArray("\n")
                                              : "Unknown" + QByteArray::number(i) + "=1\n";
    for (const char* key : Keys)
        all += QByteArray(key) + "=1\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(all);
    return path;
}

void PerLine(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["per line"] = benchmark::Counter(double(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The start-up: the file read once, the ten keys looked up in it one after the other.
void ReadSettings(benchmark::State& state, Padding padding)
{
    QTemporaryDir dir;
    const QString path = MakeFile(dir, int(state.range(0)), padding);
    for (auto _ : state) {
        const TProfileReading ini(path);
        for (const char* key : Keys)
            benchmark::DoNotOptimize(
                ini.ReadString(QStringLiteral("Config"), QLatin1String(key), QStringLiteral("0")));
    }
    PerLine(state);
}

// The shut-down: the ten keys written as one change of the file.
void WriteSettings(benchmark::State& state, Padding padding)
{
    QTemporaryDir dir;
    TProfileFile ini(MakeFile(dir, int(state.range(0)), padding));
    std::vector<ProfileWrite> writes;
    for (const char* key : Keys)
        writes.push_back({ QStringLiteral("Config"), QLatin1String(key), QStringLiteral("0") });
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.WriteStrings(writes));
    PerLine(state);
}

// A new key in a section that ends in blank lines: it goes before them.
void AddKeyBeforeBlankLines(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = MakeFile(dir, 0, Padding::BlankLines);
    {
        QFile file(path);
        if (!file.open(QIODevice::Append)) return;
        file.write(QByteArray(int(state.range(0)), '\n'));
    }
    TProfileFile ini(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ini.WriteString(QStringLiteral("Config"), QStringLiteral("New"), QStringLiteral("1")));
    PerLine(state);
}

} // namespace

// One million lines is the store's limit of 1 MiB in blank lines.
BENCHMARK_CAPTURE(ReadSettings, blank_lines, Padding::BlankLines)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
// Sixty thousand unknown keys are a little under 1 MiB.
BENCHMARK_CAPTURE(ReadSettings, unknown_keys, Padding::UnknownKeys)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(60000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteSettings, blank_lines, Padding::BlankLines)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteSettings, unknown_keys, Padding::UnknownKeys)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(60000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AddKeyBeforeBlankLines)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
