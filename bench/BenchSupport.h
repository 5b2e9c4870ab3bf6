#pragma once
// What the output and layout-file benchmarks share: the layouts they write and
// the floor of one write call they are measured against.
#include "fileio/OutputFile.h"
#include "fileio/PosixOutputFile.h"
#include "model/ParentSize.h"
#include "model/Catalogue.h"
#include "model/Layout.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace vorlentia::bench {

constexpr Int16 TextHeight = 16;
constexpr ParentSize Area{420, 218};

// Every class in turn, named as the editor proposes names.
inline WidgetList BenchLayout(std::int64_t count) {
    WidgetList widgets;
    for (std::int64_t i = 0; i < count; ++i) {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(i % 8)];
        auto widget = NewBuild(Wrap16(int(i % 800)), Wrap16(int(i % 400)),
                               NameProposal(entry.ClassName, Wrap16(int(i))), entry.Class);
        widget->Height = 48;
        widgets.Append(std::move(widget));
    }
    return widgets;
}

// A file of this process in the temporary folder.
inline std::string BenchPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("vorlentia-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// One write call; with `sync`, also waiting for the disk, as a save must.
inline void WriteOnce(const std::string& path, const std::string& bytes, bool sync = false) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0 || ::write(descriptor, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        throw std::runtime_error("floor write failed");
    if (sync)
        ::fsync(descriptor);
    ::close(descriptor);
}

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

class StringFile final : public OutputFile {
  public:
    std::string Bytes;

  protected:
    void Put(std::string_view bytes) override { Bytes += bytes; }
};

using Writer = std::function<void(OutputFile&, const WidgetList&)>;

// Times `write` putting the output for a layout of state.range(0) widgets made
// by `layout` into a file named `name`, against one write call of the same bytes.
inline void OutputAgainstOneWrite(benchmark::State& state, const std::string& name,
                                  WidgetList (*layout)(std::int64_t), const Writer& write) {
    const WidgetList widgets = layout(state.range(0));
    StringFile text;
    write(text, widgets);
    const std::string path = BenchPath(name);
    double generated = 0;
    double floor = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto file = PosixOutputFile::Create(path);
        write(*file, widgets);
        file->Close();
        const auto written = Clock::now();
        WriteOnce(path, text.Bytes);
        const auto once = Clock::now();
        state.SetIterationTime(Seconds(written - start));
        generated += Seconds(written - start);
        floor += Seconds(once - written);
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.Bytes.size()));
    state.counters["MB"] = double(text.Bytes.size()) / 1e6;
    state.counters["vs_one_write"] = generated / floor;
}

} // namespace vorlentia::bench
