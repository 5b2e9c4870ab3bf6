// Writing large layouts as Motif source, against the floor of writing the
// same bytes to the same file with a single write call.
#include "generator/motif/CallbackSection.h"
#include "generator/motif/CreationSection.h"
#include "generator/motif/DialogSection.h"
#include "generator/PosixOutputFile.h"
#include "model/Catalogue.h"
#include "model/Layout.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace vorlentia;

namespace {

constexpr Int16 TextHeight = 16;
constexpr ParentSize Parent{420, 218};

// Every class in turn, named as the editor proposes names.
WidgetList BenchLayout(std::int64_t count) {
    WidgetList widgets;
    for (std::int64_t i = 0; i < count; ++i) {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(i % 8)];
        auto widget = NewBuild(Wrap16(int(i % 800)), Wrap16(int(i % 400)),
                               NameProposal(entry.ClassName, Wrap16(int(i))), entry.ClassName,
                               entry.ControlClass);
        widget->Height = 48;
        widgets.Append(std::move(widget));
    }
    return widgets;
}

void WriteAll(OutputFile& file, const WidgetList& widgets) {
    WriteDialogSection(file, widgets, TextHeight);
    WriteCallbackSection(file, widgets);
    WriteCreationSection(file, widgets, TextHeight, Parent);
}

class StringFile final : public OutputFile {
  public:
    std::string Bytes;

  protected:
    void Put(std::string_view bytes) override { Bytes += bytes; }
};

void WriteOnce(const std::string& path, const std::string& bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0 || ::write(descriptor, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        throw std::runtime_error("floor write failed");
    ::close(descriptor);
}

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void BM_OutputMotif(benchmark::State& state) {
    const WidgetList widgets = BenchLayout(state.range(0));
    StringFile text;
    WriteAll(text, widgets);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vorlentia-bench-" + std::to_string(::getpid()) + ".c"))
                                 .string();
    double generated = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto file = PosixOutputFile::Create(path);
        WriteAll(*file, widgets);
        file->Close();
        const auto written = std::chrono::steady_clock::now();
        WriteOnce(path, text.Bytes);
        const auto once = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(written - start));
        generated += Seconds(written - start);
        floor += Seconds(once - written);
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.Bytes.size()));
    state.counters["MB"] = double(text.Bytes.size()) / 1e6;
    state.counters["vs_one_write"] = generated / floor;
}

} // namespace

BENCHMARK(BM_OutputMotif)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
