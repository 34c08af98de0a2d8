// Speed of a long game pasted into the game window: the text checked, the game set up on the
// board, the move list filled, as Ctrl+V does it, for games of 500 to 6,000 half-moves. It must
// grow linearly with the game's length: the "per move" time stays flat from one length to the
// next, and the fitted complexity is O(N). Runs on the offscreen platform unless another is set,
// with the pictures beside the program (the build's bin folder).
#include "app/MainWindow.h"
#include "bench/LongGame.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorvane;

namespace {

struct QuietSound : TSoundService {
    void PlaySync(const QString&) override { }
    void PlayAsync(const QString&) override { }
};
struct QuietMusic : TMusicService {
    void PlayFromStart(const QString&) override { }
    void Stop() override { }
};

void PastedGame(benchmark::State& state)
{
    const QString text = QString::fromStdString(bench::GameText(int(state.range(0))));
    QTemporaryDir dir;
    TForm1Setup setup;
    bool failed = false;
    setup.ShowError = [&failed](const QString&) { failed = true; };
    setup.SettingsPath = dir.filePath(QStringLiteral("Quorvane.ini"));
    setup.Sound = std::make_unique<QuietSound>();
    setup.Music = std::make_unique<QuietMusic>();
    TForm1 form(std::move(setup));
    form.EndProgram = [] {};
    form.show();
    // Two people: nothing thinks meanwhile.
    form.ComboBox1->setCurrentIndex(0);
    form.ComboBox2->setCurrentIndex(0);
    form.SpeedButton1Click();
    QApplication::processEvents();
    for (auto _ : state) {
        if (auto error = form.LoadGameText(text)) {
            state.SkipWithError(error->toStdString().c_str());
            break;
        }
        QApplication::processEvents(); // the board's one full paint
    }
    if (failed) state.SkipWithError("the window showed an error");
    state.SetComplexityN(state.range(0));
    state.counters["per move"] = benchmark::Counter(double(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PastedGame)->Arg(500)->Arg(2000)->Arg(6000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
