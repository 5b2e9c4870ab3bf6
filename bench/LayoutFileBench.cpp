// Saving and opening large layout files, against one write or read of the
// same bytes and against nlohmann-json's own dump and parse of the same document.
#include "BenchSupport.h"
#include "layoutfile/LayoutFileIo.h"
#include <nlohmann/json.hpp>

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

constexpr LayoutHeader Header{420, 218, 16, 0};

std::string ReadOnce(const std::string& path, std::size_t size) {
    std::string bytes(size, '\0');
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0 || ::read(descriptor, bytes.data(), size) != ssize_t(size))
        throw std::runtime_error("floor read failed");
    ::close(descriptor);
    return bytes;
}

// The benchmark's layout; with a second argument of 1, every check box and
// radio button carries three captions of its own.
WidgetList LayoutOf(const benchmark::State& state) {
    WidgetList widgets = BenchLayout(state.range(0));
    if (state.range(1) == 1)
        for (std::size_t i = 0; i < widgets.Count(); ++i)
            if (IsItemList(widgets[i]))
                widgets[i].Items = {"Match case", "Whole word", "Wrap around"};
    return widgets;
}

// Save: the file's text made and written to disk in place of the old one.
void BM_SaveLayout(benchmark::State& state) {
    const WidgetList widgets = LayoutOf(state);
    const std::string text = DumpLayout(Header, widgets);
    const nlohmann::json document = nlohmann::json::parse(text);
    const std::string path = BenchPath("save.vlt");
    const std::string floorPath = BenchPath("floor.vlt");
    double save = 0, once = 0, synced = 0, dump = 0, libraryDump = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        SaveLayoutFile(path, Header, widgets);
        const auto saved = Clock::now();
        WriteOnce(floorPath, text, true);
        const auto writtenAndSynced = Clock::now();
        WriteOnce(floorPath, text);
        const auto written = Clock::now();
        benchmark::DoNotOptimize(DumpLayout(Header, widgets));
        const auto dumped = Clock::now();
        benchmark::DoNotOptimize(document.dump());
        const auto libraryDumped = Clock::now();
        state.SetIterationTime(Seconds(saved - start));
        save += Seconds(saved - start);
        synced += Seconds(writtenAndSynced - saved);
        once += Seconds(written - writtenAndSynced);
        dump += Seconds(dumped - written);
        libraryDump += Seconds(libraryDumped - dumped);
    }
    std::filesystem::remove(path);
    std::filesystem::remove(floorPath);
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["save_vs_one_write"] = save / once;
    state.counters["save_vs_write_fsync"] = save / synced;
    state.counters["text_vs_json_dump"] = dump / libraryDump;
}

// Open: the file read, parsed and checked into a new layout.
void BM_OpenLayout(benchmark::State& state) {
    const std::string text = DumpLayout(Header, LayoutOf(state));
    const std::string path = BenchPath("open.vlt");
    WriteOnce(path, text);
    double load = 0, once = 0, parse = 0, libraryParse = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(LoadLayoutFile(path));
        const auto loaded = Clock::now();
        benchmark::DoNotOptimize(ReadOnce(path, text.size()));
        const auto read = Clock::now();
        benchmark::DoNotOptimize(ParseLayout(text, "bench.vlt"));
        const auto parsed = Clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
        const auto libraryParsed = Clock::now();
        state.SetIterationTime(Seconds(loaded - start));
        load += Seconds(loaded - start);
        once += Seconds(read - loaded);
        parse += Seconds(parsed - read);
        libraryParse += Seconds(libraryParsed - parsed);
    }
    std::filesystem::remove(path);
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["open_vs_one_read"] = load / once;
    state.counters["parse_vs_json_parse"] = parse / libraryParse;
}

} // namespace

BENCHMARK(BM_SaveLayout)
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLayout)
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
