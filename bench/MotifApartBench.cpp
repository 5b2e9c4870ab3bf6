// Regenerating the creation and callbacks files of a large dialog whose every
// body the user edited, against writing both files fresh.
#include "BenchSupport.h"
#include "generator/motifapart/MotifApart.h"
#include <fstream>
#include <iterator>

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A line of the user's in every function body.
std::string EditEveryBody(const std::string& text) {
    std::string edited;
    edited.reserve(text.size() * 2);
    std::size_t start = 0;
    // The match is six characters long, so open + 6 is where the body's first line starts: a match
    // at 100 copies up to 105 and the search resumes at 106.
    for (std::size_t open; (open = text.find(")\r\n{\r\n", start)) != std::string::npos;
         start = open + 6) {
        edited.append(text, start, open + 6 - start);
        edited += "    printf(\"the user's code\\n\");\r\n";
    }
    // The rest after the last match; without any match, start is still 0 and the text comes back
    // unchanged.
    edited.append(text, start);
    return edited;
}

void BM_MotifApartMergeEdited(benchmark::State& state) {
    const WidgetList widgets = BenchLayout(state.range(0));
    const std::string creation = BenchPath("apart.c");
    const std::string callbacks = CallbacksPathFor(creation);
    double fresh = 0;
    double merged = 0;
    for (auto _ : state) {
        // Left from the previous iteration, the edited callbacks file would turn the fresh write
        // into a merge as well.
        std::filesystem::remove(callbacks);
        const auto start = Clock::now();
        WriteMotifApart(creation, widgets, TextHeight, Area);
        const auto written = Clock::now();
        state.PauseTiming();
        const std::string edited = EditEveryBody(Read(callbacks));
        WriteOnce(callbacks, edited);
        state.ResumeTiming();
        const auto again = Clock::now();
        WriteMotifApart(creation, widgets, TextHeight, Area);
        const auto done = Clock::now();
        // Only the second write, over the edited file, is the reported time.
        state.SetIterationTime(Seconds(done - again));
        fresh += Seconds(written - start);
        merged += Seconds(done - again);
    }
    std::filesystem::remove(creation);
    std::filesystem::remove(callbacks);
    // Both sums cover the same iterations, so 30 ms merged over 20 ms fresh gives 1.5.
    state.counters["vs_fresh"] = merged / fresh;
}

} // namespace

BENCHMARK(BM_MotifApartMergeEdited)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
