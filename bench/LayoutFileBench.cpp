// Saving and opening large layout files, against one write or read of the
// same bytes and against nlohmann-json's own dump and parse of the same document;
// and refusing a large file with a fault near its start, against reading it whole.
#include "BenchSupport.h"
#include "layoutfile/LayoutFileIo.h"
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

constexpr LayoutHeader Header{420, 218, 16, 0};

// A read that returns fewer bytes than asked counts as failure, so `size` must not exceed the
// file's length. Making the zero-filled buffer falls within the caller's timing.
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

// What loading a file cost a process of its own: the time, and how far its peak
// resident memory rose above where it stood.
struct LoadCost {
    double Seconds = 0;
    double PeakBytes = 0;
};

double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024.0;
    return 0;
}

LoadCost CostOfLoading(const std::string& path) {
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        // The peak starts again from what the child holds now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusBytes("VmRSS");
        const auto start = Clock::now();
        try {
            benchmark::DoNotOptimize(LoadLayoutFile(path));
        } catch (const LayoutFileError&) {
        }
        const LoadCost cost{Seconds(Clock::now() - start), StatusBytes("VmHWM") - before};
        const bool written = ::write(channel[1], &cost, sizeof cost) == sizeof cost;
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    LoadCost cost;
    const bool read = ::read(channel[0], &cost, sizeof cost) == sizeof cost;
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    if (!read)
        throw std::runtime_error("the loading process failed");
    return cost;
}

// The text with a fault in the left of the widget at `number` (from 1): 40000,
// beyond 16 bits.
std::string WithFaultAt(std::string text, std::size_t number) {
    std::size_t at = text.find("\"widgets\": [");
    for (std::size_t i = 0; i < number; ++i)
        at = text.find("{\"class\"", at + 1);
    const std::size_t value = text.find("\"left\": ", at) + 8;
    text.replace(value, text.find(',', value) - value, "40000");
    return text;
}

// Not the form the editor saves (a space before every line end), which the
// JSON parser reads.
std::string HandWritten(const std::string& text) {
    std::string spaced;
    spaced.reserve(text.size() + text.size() / 64);
    for (const char c : text) {
        if (c == '\n')
            spaced += ' ';
        spaced += c;
    }
    return spaced;
}

// Refusing a file of a million widgets whose widget 411 has a bad value, against
// reading the same file without it, each in a process of its own: as saved by
// the editor (0) and hand-written (1).
void BM_RefuseEarlyFault(benchmark::State& state) {
    const std::string valid = BenchPath("valid.vlt");
    const std::string faulty = BenchPath("faulty.vlt");
    // Written by a process of its own, so that the heap the loading processes
    // start from holds none of it.
    const pid_t writer = ::fork();
    if (writer == 0) {
        std::string text = DumpLayout(Header, BenchLayout(1'000'000));
        std::string bad = WithFaultAt(text, 411);
        if (state.range(0) == 1) {
            text = HandWritten(text);
            bad = HandWritten(bad);
        }
        WriteOnce(valid, text);
        WriteOnce(faulty, bad);
        ::_exit(0);
    }
    ::waitpid(writer, nullptr, 0);
    state.counters["MB"] = double(std::filesystem::file_size(valid)) / 1e6;
    LoadCost read, refused;
    for (auto _ : state) {
        const LoadCost readOnce = CostOfLoading(valid);
        const LoadCost refusedOnce = CostOfLoading(faulty);
        state.SetIterationTime(refusedOnce.Seconds);
        read.Seconds += readOnce.Seconds;
        read.PeakBytes = std::max(read.PeakBytes, readOnce.PeakBytes);
        refused.Seconds += refusedOnce.Seconds;
        refused.PeakBytes = std::max(refused.PeakBytes, refusedOnce.PeakBytes);
    }
    std::filesystem::remove(valid);
    std::filesystem::remove(faulty);
    const double runs = double(state.iterations());
    state.counters["read_ms"] = read.Seconds / runs * 1e3;
    state.counters["refuse_ms"] = refused.Seconds / runs * 1e3;
    state.counters["read_peak_MiB"] = read.PeakBytes / (1024 * 1024);
    state.counters["refuse_peak_MiB"] = refused.PeakBytes / (1024 * 1024);
    state.counters["refuse_vs_read_time"] = refused.Seconds / read.Seconds;
    state.counters["refuse_vs_read_peak"] = refused.PeakBytes / read.PeakBytes;
}

} // namespace

BENCHMARK(BM_RefuseEarlyFault)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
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
