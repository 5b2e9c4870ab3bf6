// Writing large layouts as Tcl/Tk scripts, against the floor of writing the
// same bytes to the same file with a single write call.
#include "BenchSupport.h"
#include "generator/tcltk/TclTkScript.h"

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

void BM_OutputTclTk(benchmark::State& state) {
    OutputAgainstOneWrite(state, "tcltk.tcl", [](OutputFile& file, const WidgetList& widgets) {
        WriteTclTkScript(file, widgets, TextHeight, Area);
    });
}

} // namespace

BENCHMARK(BM_OutputTclTk)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
