// Writing large layouts as Motif source, against the floor of writing the
// same bytes to the same file with a single write call.
#include "BenchSupport.h"
#include "generator/motif/MotifFile.h"

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

void BM_OutputMotif(benchmark::State& state) {
    OutputAgainstOneWrite(state, "motif.c", BenchLayout,
                          [](OutputFile& file, const WidgetList& widgets) {
                              WriteMotifFile(file, widgets, TextHeight, Area);
                          });
}

} // namespace

BENCHMARK(BM_OutputMotif)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
