// A Test preview of 1,000 anchored controls resized, in 60 Hz frames: the time
// until every control stands at its new place (Follow), whose goal is one
// frame, and beside it until the window has painted them too (FollowAndPaint),
// against resizing and painting a preview of the same controls all anchored
// left and top (PlainResize), which no placing can make cheaper. Each step
// alternates between twice and one and a half times the layout area, so every
// anchored control moves each time.
#include "preview/TestForm.h"
#include "qt/QtControlFactory.h"
#include "support/TestWidgets.h"
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

using namespace vorlentia;

namespace {

constexpr int AreaWidth = 800;
constexpr int AreaHeight = 400;
constexpr double FrameSeconds = 1.0 / 60;

// Controls of every class spread over the area, each anchored in one of the
// sixteen ways.
WidgetList AnchoredLayout(int count, bool anchored) {
    std::mt19937 random(42);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    WidgetList widgets;
    for (int i = 0; i < count; ++i) {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(pick(0, 7))];
        Build& widget =
            AddWidget(widgets, entry.ClassName, "w", Wrap16(pick(0, 700)), Wrap16(pick(0, 340)),
                      Wrap16(pick(20, 100)), Wrap16(pick(16, 40)));
        const int sides = anchored ? i % 16 : 3;
        widget.Anchored = {(sides & 1) != 0, (sides & 2) != 0, (sides & 4) != 0, (sides & 8) != 0};
    }
    return widgets;
}

enum class Step { Follow, FollowAndPaint, PlainResize };

void PreviewResize(benchmark::State& state, Step step) {
    QWidget owner;
    QtControlFactory factory(owner);
    const WidgetList widgets =
        AnchoredLayout(static_cast<int>(state.range(0)), step != Step::PlainResize);
    OpenTestForm(factory, widgets, 13, AreaWidth, AreaHeight);
    QWidget* preview = owner.findChild<QWidget*>(QStringLiteral("TestForm"));
    preview->resize(2 * AreaWidth, 2 * AreaHeight);
    QApplication::processEvents();
    bool wide = true;
    double seconds = 0;
    for (auto _ : state) {
        wide = !wide;
        const QSize size =
            wide ? QSize(2 * AreaWidth, 2 * AreaHeight) : QSize(AreaWidth * 3 / 2, AreaHeight);
        const auto start = std::chrono::steady_clock::now();
        preview->resize(size);
        if (step != Step::Follow) {
            preview->repaint();
            QApplication::processEvents();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (step == Step::Follow)
            QApplication::processEvents();
    }
    state.counters["frames"] = seconds / static_cast<double>(state.iterations()) / FrameSeconds;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::pair<const char*, Step> steps[] = {{"Follow", Step::Follow},
                                                  {"FollowAndPaint", Step::FollowAndPaint},
                                                  {"PlainResize", Step::PlainResize}};
    for (const auto& [name, step] : steps)
        benchmark::RegisterBenchmark(name, PreviewResize, step)
            ->Arg(1000)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
