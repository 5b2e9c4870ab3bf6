// Any bytes as a layout file. The reader gives a layout or refuses the file
// with a LayoutFileError that names it; nothing else gets out, not even another
// exception. A layout it gives is saved and read back unchanged.
#include "Check.h"
#include "JsonNesting.h"
#include "SmallStack.h"
#include "layoutfile/LayoutFormat.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace vorlentia;

namespace {

constexpr std::string_view FileName = "fuzzed.vlt";

// Edge coverage does not grow with nesting, but work that recurses over a value
// does. A counter per depth that a balanced input reaches makes libFuzzer keep
// each input that nests deeper than any before it. (Elsewhere just an array.)
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t DepthReached[4096];

bool SameWidgets(const WidgetList& a, const WidgetList& b) {
    if (a.Count() != b.Count())
        return false;
    for (std::size_t i = 0; i < a.Count(); ++i)
        if (a[i].WidgetClass != b[i].WidgetClass || a[i].Text != b[i].Text ||
            a[i].Left != b[i].Left || a[i].Top != b[i].Top || a[i].Width != b[i].Width ||
            a[i].Height != b[i].Height)
            return false;
    return true;
}

void CheckReadBack(const LayoutFile& layout) {
    const std::string saved = DumpLayout(layout.Header, layout.Widgets);
    LayoutFile again;
    try {
        again = ParseLayout(saved, FileName);
    } catch (const LayoutFileError& error) {
        Check(false, std::string("a saved layout reads back, not: ") + error.what());
    }
    const LayoutHeader& a = layout.Header;
    const LayoutHeader& b = again.Header;
    Check(a.DialogWidth == b.DialogWidth && a.DialogHeight == b.DialogHeight &&
              a.TextHeight == b.TextHeight && a.WidgetCounter == b.WidgetCounter,
          "a saved layout's header reads back unchanged");
    Check(SameWidgets(layout.Widgets, again.Widgets),
          "a saved layout's widgets read back unchanged");
}

void ReadLayout(std::string_view text) {
    LayoutFile layout;
    try {
        layout = ParseLayout(text, FileName);
    } catch (const LayoutFileError& error) {
        const std::string_view message = error.what();
        Check(message.starts_with(std::string(FileName) + ": "),
              "a refusal starts with the file's name");
        return;
    }
    CheckReadBack(layout);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DepthReached[std::min(BalancedDepth(text), sizeof DepthReached - 1)] = 1;
    RunOnSmallStack([text] { ReadLayout(text); });
    return 0;
}
