// Any bytes as a layout file, and every output written for the layout it
// gives. Every row of the table of outputs, whatever its format, writes
// without throwing, and its bytes are a function of the layout alone: written
// again after the layout with harmless texts, they are the same. Each output
// is written a second time for the same layout with every text made harmless
// (each byte outside [A-Za-z0-9_] turned into "_", which leaves every
// identifier as it was): whatever a text holds, it must change nothing in an
// output but the text itself.
// - Motif: texts go in raw, by the file's contract: both files match byte for
//   byte wherever the harmless text does not stand.
// - Athena: plain ASCII and LF; the same C tokens, and each string literal
//   valid C whose bytes are the text's (the harmless literal is the text made
//   harmless).
// - Tcl/Tk: plain ASCII and LF; complete for Tcl's `info complete`; exactly as
//   many `$` and `[` outside a backslash escape as the harmless script has.
#include "CTokens.h"
#include "Check.h"
#include "fileio/OutputFile.h"
#include "generator/athena/AthenaProgram.h"
#include "generator/motif/MotifFile.h"
#include "generator/tcltk/TclTkScript.h"
#include "layoutfile/LayoutFormat.h"
#include "outputs/Outputs.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <tcl.h>

using namespace vorlentia;

namespace {

// Outputs grow with the item counts; past this many items a run only takes long.
constexpr long MostItems = 10'000;

class StringFile final : public OutputFile {
  public:
    std::string Bytes;

  protected:
    void Put(std::string_view bytes) override { Bytes += bytes; }
};

bool IsHarmless(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Harmless(std::string_view text) {
    std::string harmless(text);
    std::ranges::replace_if(
        harmless, [](char c) { return !IsHarmless(c); }, '_');
    return harmless;
}

LayoutFile HarmlessCopy(const LayoutFile& layout) {
    LayoutFile copy;
    copy.Header = layout.Header;
    for (const Build& widget : layout.Widgets.All()) {
        auto harmless = std::make_unique<Build>(widget);
        harmless->Text = Harmless(widget.Text);
        copy.Widgets.Append(std::move(harmless));
    }
    return copy;
}

long Items(const WidgetList& widgets, Int16 textHeight) {
    long items = 0;
    for (const Build& widget : widgets.All())
        if (IsItemList(widget))
            items += std::max<int>(ItemCount(widget, textHeight), 0);
    return items;
}

ParentSize Area(const LayoutFile& layout) {
    return {layout.Header.DialogWidth, layout.Header.DialogHeight};
}

bool IsPlainAsciiWithLf(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return (c >= ' ' && c <= '~') || c == '\n'; });
}

std::string Written(const Output& output, const LayoutFile& layout) {
    StringFile file;
    try {
        output.Write(file, layout.Widgets, layout.Header.TextHeight, Area(layout));
    } catch (const std::exception&) {
        Check(false, std::string(output.Caption) + ": writes a layout that was read");
    }
    return file.Bytes;
}

void CheckEveryOutput(const LayoutFile& layout, const LayoutFile& harmless) {
    for (const Output& output : Outputs) {
        const std::string first = Written(output, layout);
        Written(output, harmless);
        Check(Written(output, layout) == first,
              std::string(output.Caption) + ": the same layout gives the same bytes");
    }
}

void CheckMotif(const LayoutFile& layout, const LayoutFile& harmless) {
    StringFile file;
    StringFile harmlessFile;
    WriteMotifFile(file, layout.Widgets, layout.Header.TextHeight, Area(layout));
    WriteMotifFile(harmlessFile, harmless.Widgets, harmless.Header.TextHeight, Area(harmless));
    Check(file.Bytes.size() == harmlessFile.Bytes.size(), "Motif: texts change no length");
    for (std::size_t i = 0; i < file.Bytes.size(); ++i)
        Check(file.Bytes[i] == harmlessFile.Bytes[i] ||
                  (!IsHarmless(file.Bytes[i]) && harmlessFile.Bytes[i] == '_'),
              "Motif: texts change nothing but their own bytes");
}

void CheckAthena(const LayoutFile& layout, const LayoutFile& harmless) {
    StringFile file;
    StringFile harmlessFile;
    WriteAthenaProgram(file, layout.Widgets, layout.Header.TextHeight, Area(layout));
    WriteAthenaProgram(harmlessFile, harmless.Widgets, harmless.Header.TextHeight, Area(harmless));
    Check(IsPlainAsciiWithLf(file.Bytes), "Athena: plain ASCII and LF");
    const auto tokens = CTokens(file.Bytes);
    Check(tokens.has_value(), "Athena: valid C tokens");
    const auto harmlessTokens = CTokens(harmlessFile.Bytes);
    Check(harmlessTokens.has_value(), "Athena: valid C tokens with harmless texts");
    Check(tokens->size() == harmlessTokens->size(), "Athena: texts change no token count");
    for (std::size_t i = 0; i < tokens->size(); ++i) {
        const CToken& token = (*tokens)[i];
        const CToken& harmlessToken = (*harmlessTokens)[i];
        Check(token.Kind == harmlessToken.Kind, "Athena: texts change no token's kind");
        Check(token.Value == harmlessToken.Value || (token.Kind == CToken::Kind::String &&
                                                     Harmless(token.Value) == harmlessToken.Value),
              "Athena: a text changes only its own string literal, which holds its bytes");
    }
}

// The `$` and `[` that Tcl substitutes: those after an even number of backslashes.
long Substitutions(std::string_view script) {
    long count = 0;
    std::size_t backslashes = 0;
    for (const char c : script) {
        if ((c == '$' || c == '[') && backslashes % 2 == 0)
            ++count;
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return count;
}

std::string TclTkScript(const LayoutFile& layout) {
    StringFile file;
    WriteTclTkScript(file, layout.Widgets, layout.Header.TextHeight, Area(layout));
    return file.Bytes;
}

void CheckTclTk(const LayoutFile& layout, const LayoutFile& harmless) {
    const std::string script = TclTkScript(layout);
    const std::string harmlessScript = TclTkScript(harmless);
    Check(IsPlainAsciiWithLf(script), "Tcl/Tk: plain ASCII and LF");
    Check(Tcl_CommandComplete(script.c_str()) != 0, "Tcl/Tk: the script is complete");
    Check(Substitutions(script) == Substitutions(harmlessScript),
          "Tcl/Tk: no text adds a $ or [ that Tcl would substitute");
}

void WriteOutputs(std::string_view text) {
    LayoutFile layout;
    try {
        layout = ParseLayout(text, "fuzzed.vlt");
    } catch (const std::exception&) {
        // How the reader refuses a file is the layout reader target's to check.
        return;
    }
    if (Items(layout.Widgets, layout.Header.TextHeight) > MostItems)
        return;
    const LayoutFile harmless = HarmlessCopy(layout);
    CheckEveryOutput(layout, harmless);
    CheckMotif(layout, harmless);
    CheckAthena(layout, harmless);
    CheckTclTk(layout, harmless);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Tcl sets up its memory and encodings once.
    static const bool tclReady = (Tcl_FindExecutable(nullptr), true);
    (void)tclReady;
    WriteOutputs({reinterpret_cast<const char*>(data), size});
    return 0;
}
