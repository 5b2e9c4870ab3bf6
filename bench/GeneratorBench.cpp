// Writing large layouts as Motif source, against the floor of writing the
// same bytes to the same file with a single write call.
#include "BenchSupport.h"
#include "generator/motif/CallbackSection.h"
#include "generator/motif/CreationSection.h"
#include "generator/motif/DialogSection.h"

using namespace vorlentia;
using namespace vorlentia::bench;

namespace {

void BM_OutputMotif(benchmark::State& state) {
    OutputAgainstOneWrite(state, "motif.c", [](OutputFile& file, const WidgetList& widgets) {
        WriteDialogSection(file, widgets, TextHeight);
        WriteCallbackSection(file, widgets);
        WriteCreationSection(file, widgets, TextHeight, Area);
    });
}

} // namespace

BENCHMARK(BM_OutputMotif)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
