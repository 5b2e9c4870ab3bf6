// Opening a large layout file in the editor, from the open command to the
// canvas painted, against its floor measured in the same run: reading the same
// file into a layout without a window. Layouts of 10,000, 100,000 and 1,000,000
// widgets, every text its own, about a hundred of them on the raster.
#include "LargeLayout.h"
#include "app/MainWindow.h"
#include "layoutfile/LayoutFileIo.h"
#include "qt/QtMessageBoxes.h"
#include <QApplication>
#include <QDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

using namespace vorlentia;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

std::string LayoutPath(std::int64_t count) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vorlentia-open-bench-" + std::to_string(::getpid()) + "-" +
                               std::to_string(count) + ".vlt"))
                                 .string();
    SaveLayoutFile(path, {420, 218, 16, 0}, bench::LargeLayout(count));
    return path;
}

// Each open goes to a new, empty editor, shown and idle, as a first open does.
// One read before all warms the file cache and the heap for both.
void OpenAgainstRead(benchmark::State& state) {
    const std::string path = LayoutPath(state.range(0));
    benchmark::DoNotOptimize(LoadLayoutFile(path).Widgets.Count());
    QtMessageBoxes messages;
    double opening = 0;
    double reading = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<MainWindow>(messages);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            state.SkipWithError("the main window was not shown");
        QApplication::processEvents();
        state.ResumeTiming();
        const auto start = Clock::now();
        form->OpenLayoutFile(path);
        QApplication::processEvents();
        const auto painted = Clock::now();
        const LayoutFile read = LoadLayoutFile(path);
        const auto readEnd = Clock::now();
        benchmark::DoNotOptimize(read.Widgets.Count());
        opening += Seconds(painted - start);
        reading += Seconds(readEnd - painted);
        state.SetIterationTime(Seconds(painted - start));
        state.PauseTiming();
        if (form->Model().Widgets.Count() != std::size_t(state.range(0)))
            state.SkipWithError("the layout was not opened");
        form.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.counters["read_ms"] = reading * 1e3 / double(state.iterations());
    state.counters["vs_read"] = opening / reading;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The editor reads its bitmaps from the working directory.
    QDir::setCurrent(QStringLiteral(VORLENTIA_ASSETS));
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("OpenAgainstRead", OpenAgainstRead)
        ->Arg(10'000)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->MinTime(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
