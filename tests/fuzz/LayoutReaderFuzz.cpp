// Any bytes as a layout file. The reader gives a layout or refuses the file
// with a LayoutFileError that names it; nothing else gets out, not even another
// exception. A layout it gives is saved and read back unchanged, and the same
// text in a form the editor never saves, read the general way, gives the same
// layout or is refused too, and read as a file is, in pieces as the reader comes
// to them, the same layout or the same refusal. The same bytes as widgets on the clipboard, which
// any program may put there, give one widget or a list of them that reads back unchanged
// or a refusal that names the clipboard.
#include "Check.h"
#include "JsonNesting.h"
#include "SmallStack.h"
#include "layoutfile/LayoutFormat.h"
#include "tests/support/SavedForm.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace vorlentia;

namespace {

constexpr std::string_view FileName = "fuzzed.vlt";
constexpr std::string_view Clipboard = "the clipboard";

// Edge coverage does not grow with nesting, but work that recurses over a value
// does. A counter per depth that a balanced input reaches makes libFuzzer keep
// each input that nests deeper than any before it. (Elsewhere just an array.)
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t DepthReached[4096];

bool SameWidgets(const WidgetList& a, const WidgetList& b) {
    if (a.Count() != b.Count())
        return false;
    for (std::size_t i = 0; i < a.Count(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

bool SameHeader(const LayoutHeader& a, const LayoutHeader& b) {
    return a.DialogWidth == b.DialogWidth && a.DialogHeight == b.DialogHeight &&
           a.TextHeight == b.TextHeight && a.WidgetCounter == b.WidgetCounter;
}

void CheckReadBack(const LayoutFile& layout) {
    const std::string saved = DumpLayout(layout.Header, layout.Widgets);
    LayoutFile again;
    try {
        again = ParseLayout(saved, FileName);
    } catch (const LayoutFileError& error) {
        Check(false, std::string("a saved layout reads back, not: ") + error.what());
    }
    Check(SameHeader(layout.Header, again.Header), "a saved layout's header reads back unchanged");
    Check(SameWidgets(layout.Widgets, again.Widgets),
          "a saved layout's widgets read back unchanged");
}

std::optional<LayoutFile> ReadOrRefuse(std::string_view text) {
    try {
        return ParseLayout(text, FileName);
    } catch (const LayoutFileError& error) {
        const std::string_view message = error.what();
        Check(message.starts_with(std::string(FileName) + ": "),
              "a refusal starts with the file's name");
        return std::nullopt;
    }
}

void CheckReadGenerally(std::string_view text, const std::optional<LayoutFile>& layout) {
    const std::optional<LayoutFile> general = ReadOrRefuse(Respaced(text));
    Check(layout.has_value() == general.has_value(),
          "the general reading takes or refuses the text as the first did");
    if (layout)
        Check(SameHeader(layout->Header, general->Header) &&
                  SameWidgets(layout->Widgets, general->Widgets),
              "the general reading gives the same layout");
}

// The layout a text gives, or the message it is refused with.
using Outcome = std::variant<LayoutFile, std::string>;

Outcome OutcomeOf(LayoutText& text) {
    try {
        return ParseLayout(text, FileName);
    } catch (const LayoutFileError& error) {
        return std::string(error.what());
    }
}

void CheckReadInPieces(std::string_view text) {
    LayoutText whole(text);
    const Outcome once = OutcomeOf(whole);
    // Pieces of 1 to 16 bytes, as the input has it, so that every boundary comes up.
    const std::size_t piece = 1 + text.size() % 16;
    std::size_t handed = 0;
    LayoutText pieces([&](std::string& bytes) {
        const std::size_t size = std::min(piece, text.size() - handed);
        bytes.append(text.substr(handed, size));
        handed += size;
        return size > 0;
    });
    const Outcome inPieces = OutcomeOf(pieces);
    Check(once.index() == inPieces.index(), "read in pieces, a text is taken or refused alike");
    if (const auto* message = std::get_if<std::string>(&once))
        Check(*message == std::get<std::string>(inPieces),
              "read in pieces, a text is refused with the same message");
    else
        Check(
            SameHeader(std::get<LayoutFile>(once).Header, std::get<LayoutFile>(inPieces).Header) &&
                SameWidgets(std::get<LayoutFile>(once).Widgets,
                            std::get<LayoutFile>(inPieces).Widgets),
            "read in pieces, a text gives the same layout");
}

void ReadLayout(std::string_view text) {
    const std::optional<LayoutFile> layout = ReadOrRefuse(text);
    CheckReadGenerally(text, layout);
    CheckReadInPieces(text);
    if (layout)
        CheckReadBack(*layout);
}

void ReadFragment(std::string_view text) {
    std::vector<Build> widgets;
    try {
        widgets = ParseFragment(text, Clipboard);
    } catch (const LayoutFileError& error) {
        Check(std::string_view(error.what()).starts_with(std::string(Clipboard) + ": "),
              "a refused fragment names the clipboard");
        return;
    }
    try {
        Check(!widgets.empty(), "a fragment read holds a widget");
        Check(ParseFragment(DumpFragment(widgets), Clipboard) == widgets,
              "a fragment's widgets read back unchanged");
    } catch (const LayoutFileError& error) {
        Check(false, std::string("a dumped fragment reads back, not: ") + error.what());
    }
}

// The input also as the widget lines of a file the editor saved, so that lines
// near the saved form, which is read without the JSON parser, come up often.
std::string AsWidgetLines(std::string_view text) {
    return SavedHead + std::string(text) + "\n  ]\n}\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DepthReached[std::min(BalancedDepth(text), sizeof DepthReached - 1)] = 1;
    RunOnSmallStack([text] {
        ReadLayout(text);
        ReadLayout(AsWidgetLines(text));
        ReadFragment(text);
    });
    return 0;
}
