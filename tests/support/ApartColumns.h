#pragma once
#include "commands/OutputCommand.h"
#include "layoutfile/LayoutFileIo.h"
#include "outputs/Outputs.h"
#include "support/FakeMessageBoxes.h"
#include "support/OutputFakes.h"
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vorlentia {

// The two ways a user regenerates the callbacks-apart output after a step:
// the editor's File entry, and vorlentia-gen on the layout file saved then.
enum class ApartColumn { Editor, VorlentiaGen };

inline constexpr const char* ColumnName(ApartColumn column) {
    return column == ApartColumn::Editor ? "the editor's command" : "vorlentia-gen";
}

inline constexpr Int16 ApartTextHeight = 16;
inline constexpr ParentSize ApartArea = {420, 218};

// Writes the creation file at `creation` and its callbacks file beside it as
// `column` does; `gen` is vorlentia-gen's path. Throws what went wrong.
inline void Regenerate(ApartColumn column, const std::string& creation, const WidgetList& widgets,
                       const std::string& gen) {
    static constexpr const Output& apart = OutputNamed("Output MOTIF, Callbacks Apart");
    if (column == ApartColumn::Editor) {
        ScriptedSaveDialog dialog;
        dialog.Chosen = creation;
        FakeMessageBoxes messages;
        MeasuringCanvas canvas;
        canvas.TextHeightValue = ApartTextHeight;
        const CanvasMeasures measures(canvas, ApartArea);
        RunOutputCommand(apart, dialog, messages, widgets, measures);
        if (!messages.warnings.empty())
            throw std::runtime_error("warned: " + messages.warnings[0]);
        return;
    }
    const std::string layout =
        (std::filesystem::path(creation).parent_path() / "dialog.vlt").string();
    SaveLayoutFile(layout, {ApartArea.Width, ApartArea.Height, ApartTextHeight, 0}, widgets);
    const std::string command =
        gen + " " + std::string(apart.Option) + " '" + creation + "' '" + layout + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

} // namespace vorlentia
