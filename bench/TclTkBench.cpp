// Writing large layouts as Tcl/Tk scripts, against the floor of writing the
// same bytes to the same file with a single write call.
#include "BenchSupport.h"
#include "LargeLayout.h"
#include "generator/tcltk/TclTkScript.h"

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

void WriteTclTk(OutputFile& file, const WidgetList& widgets) {
    WriteTclTkScript(file, widgets, TextHeight, Area);
}

void BM_OutputTclTk(benchmark::State& state) {
    OutputAgainstOneWrite(state, "tcltk.tcl", BenchLayout, WriteTclTk);
}

void BM_OutputTclTkSharedText(benchmark::State& state) {
    OutputAgainstOneWrite(state, "tcltk.tcl", SharedTextLayout, WriteTclTk);
}

} // namespace

BENCHMARK(BM_OutputTclTk)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutputTclTkSharedText)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
