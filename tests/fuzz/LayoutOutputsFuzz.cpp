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
// - UIL: tokens uil reads (plain ASCII and LF, lines of up to 132 characters,
//   names of up to 31); the same tokens as the harmless module's, each string
//   the bytes of its text; every object defined once, every child defined, every
//   procedure called declared. Whether uil compiles the module is the program
//   tests' to check (a box of more than 1,000 items may be too large for uil).
// - App-defaults: plain ASCII and LF; read as Xrm reads it, the labels of the
//   UIL module, under the same names, in the same order.
#include "CTokens.h"
#include "Check.h"
#include "UilTokens.h"
#include "fileio/OutputFile.h"
#include "generator/appdefaults/AppDefaults.h"
#include "generator/athena/AthenaProgram.h"
#include "generator/motif/MotifFile.h"
#include "generator/tcltk/TclTkScript.h"
#include "generator/uil/UilModule.h"
#include "layoutfile/LayoutFormat.h"
#include "outputs/Outputs.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <tcl.h>
#include <unordered_set>
#include <utility>
#include <vector>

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

std::vector<UilToken> UilModuleTokens(const LayoutFile& layout) {
    StringFile file;
    WriteUilModule(file, layout.Widgets, layout.Header.TextHeight, Area(layout));
    std::optional<std::vector<UilToken>> tokens = UilTokens(file.Bytes);
    Check(tokens.has_value(), "UIL: tokens uil reads");
    return std::move(*tokens);
}

bool Is(const UilToken& token, std::string_view value) {
    return token.Kind != UilToken::Kind::String && token.Value == value;
}

using Labels = std::vector<std::pair<std::string, std::string>>;

// The objects' names and captions, in the module's order.
Labels CheckUilStructure(const std::vector<UilToken>& tokens) {
    std::unordered_set<std::string> objects, procedures;
    std::vector<std::string> children, called;
    Labels labels;
    std::string object;
    bool inControls = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const UilToken& token = tokens[i];
        const UilToken& next = tokens[i + 1];
        if (Is(token, "object") && next.Kind == UilToken::Kind::Name) {
            Check(objects.insert(next.Value).second, "UIL: every object is defined once");
            object = next.Value;
        } else if (Is(token, "controls") && Is(next, "{"))
            inControls = true;
        else if (inControls && Is(token, "}"))
            inControls = false;
        else if (inControls && Is(next, ";"))
            children.push_back(token.Value);
        else if (Is(token, "procedure") && i > 0 && Is(tokens[i - 1], "="))
            called.push_back(next.Value);
        else if (token.Kind == UilToken::Kind::Name && Is(next, "(") && i > 0 &&
                 (Is(tokens[i - 1], ";") || Is(tokens[i - 1], "procedure")))
            procedures.insert(token.Value);
        else if (Is(token, "XmNlabelString") && i + 4 < tokens.size() &&
                 Is(tokens[i + 2], "compound_string") &&
                 tokens[i + 4].Kind == UilToken::Kind::String)
            labels.emplace_back(object, tokens[i + 4].Value);
    }
    for (const std::string& child : children)
        Check(objects.contains(child), "UIL: every child is defined");
    for (const std::string& procedure : called)
        Check(procedures.contains(procedure), "UIL: every procedure called is declared");
    return labels;
}

Labels CheckUil(const LayoutFile& layout, const LayoutFile& harmless) {
    const std::vector<UilToken> tokens = UilModuleTokens(layout);
    const std::vector<UilToken> harmlessTokens = UilModuleTokens(harmless);
    Check(tokens.size() == harmlessTokens.size(), "UIL: texts change no token count");
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Check(tokens[i].Kind == harmlessTokens[i].Kind, "UIL: texts change no token's kind");
        Check(tokens[i].Value == harmlessTokens[i].Value ||
                  (tokens[i].Kind == UilToken::Kind::String &&
                   Harmless(tokens[i].Value) == harmlessTokens[i].Value),
              "UIL: a text changes only its own string, which holds its bytes");
    }
    return CheckUilStructure(tokens);
}

bool IsOctal(char c) {
    return c >= '0' && c <= '7';
}

// A resource value as Xrm reads it: blanks before it skipped, the escapes
// \\, \n and \NNN decoded.
std::string XrmValue(std::string_view value) {
    std::size_t at = value.find_first_not_of(" \t");
    std::string bytes;
    for (; at < value.size(); ++at) {
        if (value[at] != '\\') {
            bytes += value[at];
            continue;
        }
        const std::string_view escape = value.substr(at + 1, 3);
        if (escape.starts_with('\\') || escape.starts_with('n')) {
            bytes += escape[0] == 'n' ? '\n' : '\\';
            at += 1;
        } else {
            Check(escape.size() == 3 && std::ranges::all_of(escape, IsOctal),
                  "App-defaults: only the escapes Xrm decodes");
            bytes += static_cast<char>((escape[0] - '0') * 64 + (escape[1] - '0') * 8 +
                                       (escape[2] - '0'));
            at += 3;
        }
    }
    return bytes;
}

void CheckAppDefaults(const LayoutFile& layout, const Labels& moduleLabels) {
    StringFile file;
    WriteAppDefaults(file, layout.Widgets, layout.Header.TextHeight, Area(layout));
    Check(IsPlainAsciiWithLf(file.Bytes), "App-defaults: plain ASCII and LF");
    Labels labels;
    const std::string_view bytes = file.Bytes;
    constexpr std::string_view Resource = ".labelString:";
    for (std::size_t start = 0, end; start < bytes.size(); start = end + 1) {
        end = bytes.find('\n', start);
        Check(end != std::string_view::npos, "App-defaults: every line ends");
        const std::string_view line = bytes.substr(start, end - start);
        if (line.starts_with('!'))
            continue;
        const std::size_t dot = line.find('.');
        Check(line.starts_with('*') && dot != std::string_view::npos &&
                  line.substr(dot).starts_with(Resource),
              "App-defaults: each line a label's resource");
        const std::string_view name = line.substr(1, dot - 1);
        Check(!name.empty() && std::ranges::all_of(name, IsHarmless),
              "App-defaults: each name a resource name");
        labels.emplace_back(name, XrmValue(line.substr(dot + Resource.size())));
    }
    Check(labels == moduleLabels, "App-defaults: the UIL module's labels, read back as they are");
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
    CheckAppDefaults(layout, CheckUil(layout, harmless));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Tcl sets up its memory and encodings once.
    static const bool tclReady = (Tcl_FindExecutable(nullptr), true);
    (void)tclReady;
    WriteOutputs({reinterpret_cast<const char*>(data), size});
    return 0;
}
