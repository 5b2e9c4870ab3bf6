// Writing large layouts as a UIL module and as its app-defaults file, against
// the floor of writing the same bytes to the same file with a single write call.
#include "BenchSupport.h"
#include "generator/appdefaults/AppDefaults.h"
#include "generator/uil/UilModule.h"

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

void WriteUil(OutputFile& file, const WidgetList& widgets) {
    WriteUilModule(file, widgets, TextHeight, Area);
}

void WriteLabels(OutputFile& file, const WidgetList& widgets) {
    WriteAppDefaults(file, widgets, TextHeight, Area);
}

void BM_OutputUil(benchmark::State& state) {
    OutputAgainstOneWrite(state, "dialog.uil", BenchLayout, WriteUil);
}

void BM_OutputAppDefaults(benchmark::State& state) {
    OutputAgainstOneWrite(state, "Dialog", BenchLayout, WriteLabels);
}

} // namespace

BENCHMARK(BM_OutputUil)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutputAppDefaults)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
