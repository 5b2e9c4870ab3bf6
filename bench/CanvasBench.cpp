// One resize step (erase, draw, redraw of every widget, screen update) on
// layouts of growing size. Each time is also given in "floors": the time of one
// full copy of the 800 x 400 raster, measured in the same run, the least a
// repaint of the whole canvas can cost. The history's costs are given in resize
// steps of the same layout: recording a step must stay far below one. The resize
// step's goal, with Show Selection and the grid on too, is 50 floors at 1,000 widgets.
// Aligning, distributing and moving 1,000 selected widgets of 100,000 each stay within
// one frame of a 60 Hz screen.
#include "LargeLayout.h"
// The step through the main window, with its recovery copy pending, is given in both.
#include "app/MainWindow.h"
#include "app/SelectionMark.h"
#include "app/WidgetListWindow.h"
#include "editor/Editor.h"
#include "qt/BitmapFile.h"
#include "qt/canvas/CanvasView.h"
#include "qt/canvas/QtCanvas.h"
#include "support/FakeFields.h"
#include "support/FakeMessageBoxes.h"
#include "support/PlainQtCanvas.h"
#include "support/TempDir.h"
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <random>

using namespace vorlentia;

namespace {

template <class Target> void LoadPictures(Target& canvas) {
    for (const auto& [picture, file] : BitmapFiles)
        canvas.SetPicture(picture, LoadBitmapFile(std::string(VORLENTIA_ASSETS "/") + file));
}

// Widgets spread over the canvas, of every class, named as the program
// proposes, mostly at their default size and some resized.
void FillLayout(Layout& layout, int count) {
    std::mt19937 random(42);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    for (int i = 0; i < count; ++i) {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(pick(0, 7))];
        auto widget = NewBuild(Wrap16(pick(0, 760)), Wrap16(pick(0, 370)),
                               NameProposal(entry.ClassName, layout.WidgetCounter), entry.Class);
        if (pick(0, 3) == 0) {
            widget->Width = Wrap16(pick(20, 200));
            widget->Height = Wrap16(pick(16, 80));
        }
        layout.Widgets.Append(std::move(widget));
        layout.CountCreation();
    }
}

double SecondsOfOneRasterCopy() {
    QImage from(QtCanvas::RasterWidth, QtCanvas::RasterHeight, QImage::Format_RGB32);
    QImage to(from.size(), from.format());
    from.fill(Qt::white);
    std::vector<double> times;
    for (int i = 0; i < 2001; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        benchmark::ClobberMemory();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::nth_element(times, times.begin() + 1000);
    return times[1000];
}

// Times the loop of a benchmark and reports its time per iteration in floors,
// or in another unit.
class FloorTimer {
  public:
    FloorTimer(benchmark::State& state, double floor, const char* unit = "floors")
        : state_(state), floor_(floor), unit_(unit), start_(std::chrono::steady_clock::now()) {}
    ~FloorTimer() {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        state_.counters[unit_] =
            seconds /
            static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1)) /
            floor_;
    }

  private:
    benchmark::State& state_;
    double floor_;
    const char* unit_;
    std::chrono::steady_clock::time_point start_;
};

// A layout of `count` widgets on the target canvas, plus one whose resize drag
// with the right button alone has begun and taken its first step. A large
// layout spreads its widgets round the canvas (bench/LargeLayout.h).
enum class Spread { OnCanvas, Large };

template <class Target> struct Drag {
    Layout layout;
    Target canvas;
    FakeClassList classList;
    FakeTextField textField;
    FakeMessageBoxes messages;
    Editor editor{layout, canvas, classList, textField, messages};

    explicit Drag(int count, Spread spread = Spread::OnCanvas) {
        LoadPictures(canvas);
        if (spread == Spread::Large)
            layout.Widgets = bench::LargeLayout(count);
        else
            FillLayout(layout, count);
        layout.Widgets.Append(NewBuild(300, 150, "Dragged", ClassId::Button));
        editor.Press(ShiftKey::Right, 310, 160);
        editor.Move(ShiftKey::Right, 311, 161);
    }
    // To and fro, so the size stays put.
    void Step(Int16& step) {
        editor.Move(ShiftKey::Right, Wrap16(310 + step), Wrap16(160 + step));
        step = Wrap16(1 - step);
    }
};

void ResizeStep(benchmark::State& state, double floor) {
    Drag<QtCanvas> drag(static_cast<int>(state.range(0)));
    CanvasView view(drag.canvas, nullptr);
    view.show();
    // Warm: every text rendered and every picture scaled once.
    drag.editor.Move(ShiftKey::Right, 310, 160);
    view.Flush();
    QApplication::processEvents();
    Int16 step = 1;
    FloorTimer timer(state, floor);
    for (auto _ : state) {
        drag.Step(step);
        view.Flush();
        QApplication::processEvents();
    }
}

// The same step with View > Show Selection and Snap to Grid on: the marks follow
// the widget on the view, and every step crosses a grid line, so that each one
// resizes and repaints.
void MarkedResizeStep(benchmark::State& state, double floor) {
    Drag<QtCanvas> drag(static_cast<int>(state.range(0)));
    drag.editor.SetShowSelection(true);
    drag.editor.SetGrid({true, 8});
    CanvasView view(drag.canvas, nullptr);
    view.show();
    const auto step = [&](Int16 x) {
        drag.editor.Move(ShiftKey::Right, x, x);
        view.SetMarks({SelectionMarkOf(*drag.layout.SelectedWidget)}, std::nullopt, 8);
        view.Flush();
        QApplication::processEvents();
    };
    step(318);
    step(310);
    Int16 x = 318;
    FloorTimer timer(state, floor);
    for (auto _ : state) {
        step(x);
        x = x == 318 ? Int16{310} : Int16{318};
    }
}

// A drag on the screen, warmed up, and the time of one of its resize steps.
struct ShownDrag {
    Drag<QtCanvas> drag;
    CanvasView view{drag.canvas, nullptr};
    double resizeStep;

    explicit ShownDrag(int count, Spread spread = Spread::OnCanvas) : drag(count, spread) {
        view.show();
        Int16 step = 1;
        std::vector<double> times;
        for (int i = 0; i < 31; ++i) {
            const auto start = std::chrono::steady_clock::now();
            drag.Step(step);
            view.Flush();
            QApplication::processEvents();
            times.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::nth_element(times, times.begin() + 15);
        resizeStep = times[15];
    }
};

// The step a move of the last widget records: its place found (the whole list
// searched), its record copied before and after, and the oldest of 1,000 steps dropped.
void RecordStep(benchmark::State& state) {
    ShownDrag shown(static_cast<int>(state.range(0)));
    Layout& layout = shown.drag.layout;
    Build& moved = layout.Widgets[layout.Widgets.Count() - 1];
    History history;
    FloorTimer timer(state, shown.resizeStep, "resize steps");
    for (auto _ : state) {
        const Build before = moved;
        moved.Left = Wrap16(moved.Left ^ 1);
        const std::ptrdiff_t index = layout.Widgets.IndexOf(&moved);
        history.Record({static_cast<std::size_t>(index), {before}, {moved}, index, index});
    }
}

// The step a whole new layout records (opening a file; File > New is the same with
// an empty one): every record copied, the list rewritten.
void ReplaceAllStep(benchmark::State& state) {
    ShownDrag shown(static_cast<int>(state.range(0)));
    std::vector<Build> layouts[2];
    for (const Build& widget : shown.drag.layout.Widgets.All()) {
        layouts[0].push_back(widget);
        layouts[1].push_back(widget);
        layouts[1].back().Left = Wrap16(widget.Left + 1);
    }
    int next = 1;
    FloorTimer timer(state, shown.resizeStep, "resize steps");
    for (auto _ : state) {
        shown.drag.editor.ReplaceAll(layouts[next]);
        next = 1 - next;
    }
}

// Undo and Redo of the drag's step, by turns, each with its repaint on the screen.
void UndoStep(benchmark::State& state) {
    ShownDrag shown(static_cast<int>(state.range(0)));
    Editor& editor = shown.drag.editor;
    editor.Release(0, 0);
    bool undo = true;
    FloorTimer timer(state, shown.resizeStep, "resize steps");
    for (auto _ : state) {
        undo ? editor.Undo() : editor.Redo();
        undo = !undo;
        shown.view.Flush();
        QApplication::processEvents();
    }
}

// The resize step as the pointer drives it through the main window: the handler's
// guard, the caption, and the recovery copy's schedule with a copy pending, since the
// layout has an unsaved widget. The copy is written by a timer, a few seconds apart,
// never by the step.
void WindowResizeStep(benchmark::State& state, double floor) {
    const int count = static_cast<int>(state.range(0));
    const double resizeStep = ShownDrag(count).resizeStep;
    FakeMessageBoxes messages;
    MainWindow window(messages);
    window.show();
    FillLayout(window.Model(), count);
    auto* view = window.findChild<CanvasView*>(QStringLiteral("Image1"));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 150));
    QTest::mousePress(view, Qt::RightButton, {}, QPoint(310, 160));
    int step = 1;
    auto move = [&] {
        const QPointF at(311 + step, 161 + step);
        QMouseEvent event(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
        QApplication::processEvents();
        step = 1 - step;
    };
    move();
    FloorTimer floors(state, floor);
    FloorTimer steps(state, resizeStep, "resize steps");
    for (auto _ : state)
        move();
}

// On a large layout, each within a frame of a 60 Hz screen: a resize step, and
// the Undo and the Redo of the drag's step, each with its repaint on the screen.
void LargeResizeStep(benchmark::State& state) {
    ShownDrag shown(static_cast<int>(state.range(0)), Spread::Large);
    Int16 step = 1;
    FloorTimer timer(state, 1.0 / 60, "frames");
    for (auto _ : state) {
        shown.drag.Step(step);
        shown.view.Flush();
        QApplication::processEvents();
    }
}

void LargeUndoOrRedo(benchmark::State& state, bool timeUndo) {
    ShownDrag shown(static_cast<int>(state.range(0)), Spread::Large);
    Editor& editor = shown.drag.editor;
    editor.Release(0, 0);
    double timed = 0;
    for (auto _ : state) {
        for (const bool undo : {true, false}) {
            const auto start = std::chrono::steady_clock::now();
            undo ? editor.Undo() : editor.Redo();
            shown.view.Flush();
            QApplication::processEvents();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (undo == timeUndo) {
                state.SetIterationTime(seconds);
                timed += seconds;
            }
        }
    }
    state.counters["frames"] = timed / double(state.iterations()) * 60;
}

// On a large layout, each within a frame of a 60 Hz screen: aligning, distributing
// and nudging a selection of 1,000 widgets spread through the list, with the repaint
// on the screen. Each command is undone between runs, untimed, so that every run
// changes them all.
enum class Arrangement { Align, Distribute, Move };

void LargeArrange(benchmark::State& state, Arrangement arrangement) {
    Layout layout;
    QtCanvas canvas;
    FakeClassList classList;
    FakeTextField textField;
    FakeMessageBoxes messages;
    Editor editor{layout, canvas, classList, textField, messages};
    LoadPictures(canvas);
    editor.Load(bench::LargeLayout(state.range(0)), 0);
    const std::size_t every = layout.Widgets.Count() / 1000;
    for (std::size_t i = 0; i < layout.Widgets.Count(); i += every)
        layout.AddToSelection(layout.Widgets[i]);
    CanvasView view(canvas, nullptr);
    view.show();
    view.Flush();
    QApplication::processEvents();
    const auto command = [&] {
        switch (arrangement) {
        case Arrangement::Align:
            return editor.AlignLeft();
        case Arrangement::Distribute:
            return editor.DistributeVertically();
        case Arrangement::Move:
            return editor.Nudge(1, 1);
        }
    };
    double timed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        command();
        view.Flush();
        QApplication::processEvents();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        timed += seconds;
        editor.Undo();
    }
    state.counters["frames"] = timed / double(state.iterations()) * 60;
}

// On a large layout, within a frame: the widget at the back brought to the front and
// sent back again by turns (every record of the list moved, and recorded before and
// after), each with its repaint on the screen.
void LargeReorder(benchmark::State& state) {
    ShownDrag shown(static_cast<int>(state.range(0)), Spread::Large);
    Editor& editor = shown.drag.editor;
    editor.Release(0, 0);
    editor.Select(0);
    bool front = true;
    FloorTimer timer(state, 1.0 / 60, "frames");
    for (auto _ : state) {
        editor.Reorder(front ? Editor::Order::ToFront : Editor::Order::ToBack);
        front = !front;
        shown.view.Flush();
        QApplication::processEvents();
    }
}

// The widget list on screen over a large layout, read again after a change and repainted.
void LargeWidgetList(benchmark::State& state) {
    Layout layout;
    layout.Widgets = bench::LargeLayout(static_cast<int>(state.range(0)));
    layout.Select(layout.Widgets[layout.Widgets.Count() / 2]);
    QWidget owner;
    WidgetListWindow list(owner, layout);
    list.Open();
    std::uint64_t revision = 1;
    list.Show(revision);
    QApplication::processEvents();
    FloorTimer timer(state, 1.0 / 60, "frames");
    for (auto _ : state) {
        list.Show(++revision);
        list.repaint();
        QApplication::processEvents();
    }
}

// For scale: the same step painted the plain way, one QPainter per call.
void PlainResizeStep(benchmark::State& state, double floor) {
    Drag<PlainQtCanvas> drag(static_cast<int>(state.range(0)));
    Int16 step = 0;
    FloorTimer timer(state, floor);
    for (auto _ : state)
        drag.Step(step);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window's recovery copies go to a folder of the run's own.
    const TempDir state;
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(state.Path().string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(state.Path().string()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const double floor = SecondsOfOneRasterCopy();
    benchmark::RegisterBenchmark("RasterCopy", [floor](benchmark::State& state) {
        QImage from(QtCanvas::RasterWidth, QtCanvas::RasterHeight, QImage::Format_RGB32);
        QImage to(from.size(), from.format());
        from.fill(Qt::white);
        FloorTimer timer(state, floor);
        for (auto _ : state) {
            std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
            benchmark::ClobberMemory();
        }
    })->UseRealTime();
    for (const char* name : {"ResizeStep", "PlainResizeStep"}) {
        auto* bench = benchmark::RegisterBenchmark(
            name, name == std::string_view("ResizeStep") ? ResizeStep : PlainResizeStep, floor);
        bench->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("WindowResizeStep", WindowResizeStep, floor)
        ->Arg(1000)
        ->Arg(10000)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MarkedResizeStep", MarkedResizeStep, floor)
        ->Arg(1000)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    using Measure = void (*)(benchmark::State&);
    const std::pair<const char*, Measure> history[] = {
        {"RecordStep", RecordStep}, {"ReplaceAllStep", ReplaceAllStep}, {"UndoStep", UndoStep}};
    for (auto [name, function] : history)
        benchmark::RegisterBenchmark(name, function)
            ->Arg(1000)
            ->Arg(10000)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LargeResizeStep", LargeResizeStep)
        ->Arg(100'000)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    for (const bool undo : {true, false})
        benchmark::RegisterBenchmark(undo ? "LargeUndo" : "LargeRedo", LargeUndoOrRedo, undo)
            ->Arg(100'000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    const std::pair<const char*, Arrangement> arrangements[] = {
        {"LargeAlign", Arrangement::Align},
        {"LargeDistribute", Arrangement::Distribute},
        {"LargeSelectionMove", Arrangement::Move}};
    for (auto [name, arrangement] : arrangements)
        benchmark::RegisterBenchmark(name, LargeArrange, arrangement)
            ->Arg(100'000)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    const std::pair<const char*, Measure> large[] = {{"LargeReorder", LargeReorder},
                                                     {"LargeWidgetList", LargeWidgetList}};
    for (auto [name, function] : large)
        benchmark::RegisterBenchmark(name, function)
            ->Arg(100'000)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
