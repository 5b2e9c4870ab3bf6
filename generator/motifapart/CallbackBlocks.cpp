/*
 * Makes the marked blocks that are merged into a callbacks file, and the opening text of a new
 * one. Each function is written to memory by the same WriteCallback that serves the Motif file,
 * then wrapped between its begin and end markers.
 */
#include "CallbackBlocks.h"
#include "callbacksfile/Markers.h"
#include "fileio/TextOutput.h"
#include "generator/LineWriter.h"
#include "generator/motif/CallbackSection.h"
#include <unordered_set>

namespace vorlentia {

std::string_view ClassWord(ClassId kind) {
    switch (kind) {
    case ClassId::Button:
        return "PushButton";
    case ClassId::Edit:
        return "TextField";
    case ClassId::EditMultiLine:
        return "ScrolledText";
    case ClassId::Label:
        return "Label";
    case ClassId::ListBox:
        return "List";
    case ClassId::CheckBox:
        return "CheckBox";
    case ClassId::RadioButton:
        return "RadioBox";
    case ClassId::DrawingArea:
        return "DrawingArea";
    }
    // Reached only by a value outside the cases above, so that the function returns a word for any
    // kind.
    return "Widget";
}

std::vector<WantedBlock> WantedBlocks(const WidgetList& widgets) {
    std::vector<WantedBlock> blocks;
    blocks.reserve(widgets.Count());
    // Holds views of the widgets' own texts, which must stay unchanged while the loop runs.
    std::unordered_set<std::string_view> taken;
    TextOutput functions;
    LineWriter out(functions);
    for (const Build& widget : widgets.All()) {
        // A second block of the same name would define the same C function twice.
        if (!taken.insert(widget.Text).second)
            continue;
        WriteCallback(out, widget);
        // Needed before functions.Text is read below, or part of the function might still be in
        // the writer.
        out.Flush();
        std::string name = MarkerName("f_" + widget.Text);
        const std::string_view word = ClassWord(widget.WidgetClass);
        std::string text = BeginMarker(name, word);
        text.append("\r\n").append(functions.Text).append(EndMarker(name)).append("\r\n");
        // The buffer is shared by all widgets; left uncleared, each block would repeat the
        // functions before it.
        functions.Text.clear();
        blocks.push_back({std::move(name), std::string(word), std::move(text)});
    }
    return blocks;
}

std::string FreshCallbacksHead(std::string_view creationName) {
    std::string head =
        "/* The callbacks of the dialog. Your code goes inside the blocks, between\r\n"
        "   each begin and end marker: writing the dialog again keeps every block\r\n"
        "   and everything outside them as they stand, adds the blocks of new\r\n"
        "   widgets and moves those of widgets gone to the end, out of the build. */\r\n"
        "#include \"";
    head.append(creationName).append("\"\r\n\r\n");
    return head;
}

} // namespace vorlentia
