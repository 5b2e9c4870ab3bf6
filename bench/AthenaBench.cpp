// Writing large layouts as an Athena program, against the floor of writing the
// same bytes to the same file with a single write call.
#include "generator/PosixOutputFile.h"
#include "generator/athena/AthenaProgram.h"
#include "model/Catalogue.h"
#include "model/Layout.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

using namespace vorlentia;

namespace {

constexpr Int16 AthenaTextHeight = 16;
constexpr ParentSize AthenaArea{420, 218};

// Every class in turn, named as the editor proposes names; item lists get three items.
WidgetList AthenaLayout(std::int64_t count) {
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

class AthenaStringFile final : public OutputFile {
  public:
    std::string Bytes;

  protected:
    void Put(std::string_view bytes) override { Bytes += bytes; }
};

void WriteAthenaOnce(const std::string& path, const std::string& bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0 || ::write(descriptor, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        throw std::runtime_error("floor write failed");
    ::close(descriptor);
}

double AthenaSeconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void BM_OutputAthena(benchmark::State& state) {
    const WidgetList widgets = AthenaLayout(state.range(0));
    AthenaStringFile text;
    WriteAthenaProgram(text, widgets, AthenaTextHeight, AthenaArea);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vorlentia-athena-bench-" + std::to_string(::getpid()) + ".c"))
                                 .string();
    double generated = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto file = PosixOutputFile::Create(path);
        WriteAthenaProgram(*file, widgets, AthenaTextHeight, AthenaArea);
        file->Close();
        const auto written = std::chrono::steady_clock::now();
        WriteAthenaOnce(path, text.Bytes);
        const auto once = std::chrono::steady_clock::now();
        state.SetIterationTime(AthenaSeconds(written - start));
        generated += AthenaSeconds(written - start);
        floor += AthenaSeconds(once - written);
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.Bytes.size()));
    state.counters["MB"] = double(text.Bytes.size()) / 1e6;
    state.counters["vs_one_write"] = generated / floor;
}

} // namespace

BENCHMARK(BM_OutputAthena)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
