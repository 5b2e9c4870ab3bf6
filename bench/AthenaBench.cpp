// Writing large layouts as an Athena program, against the floor of writing the
// same bytes to the same file with a single write call.
#include "BenchSupport.h"
#include "LargeLayout.h"
#include "generator/athena/AthenaProgram.h"

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

void WriteAthena(OutputFile& file, const WidgetList& widgets) {
    WriteAthenaProgram(file, widgets, TextHeight, Area);
}

void BM_OutputAthena(benchmark::State& state) {
    OutputAgainstOneWrite(state, "athena.c", BenchLayout, WriteAthena);
}

void BM_OutputAthenaSharedText(benchmark::State& state) {
    OutputAgainstOneWrite(state, "athena.c", SharedTextLayout, WriteAthena);
}

} // namespace

BENCHMARK(BM_OutputAthena)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutputAthenaSharedText)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
