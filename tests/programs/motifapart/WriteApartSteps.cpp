// Runs the steps of the callbacks-apart table on one dialog, regenerating
// through the editor's command or vorlentia-gen, editing the bodies as a user
// would, and keeps the two files of each step in <folder>/<nn>/ with the
// buttons to click, one a line: "<x> <y> <what its body prints>": the name of
// its callback and the step that first wrote the body.
// Usage: write_apart_steps editor|vorlentia-gen <folder> <vorlentia-gen>
#include "generator/motifapart/MotifApart.h"
#include "support/ApartColumns.h"
#include "support/ApartSteps.h"
#include "support/TempDir.h"
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>

using namespace vorlentia;

int main(int argc, char** argv) {
    const std::string_view column = argc == 4 ? argv[1] : "";
    if (column != "editor" && column != "vorlentia-gen") {
        std::fprintf(stderr, "usage: %s editor|vorlentia-gen <folder> <vorlentia-gen>\n", argv[0]);
        return 2;
    }
    const ApartColumn by = column == "editor" ? ApartColumn::Editor : ApartColumn::VorlentiaGen;
    const std::filesystem::path folder = argv[2];
    const std::string gen = argv[3];
    const std::string creation = (folder / "dialog.c").string();
    const std::string callbacks = CallbacksPathFor(creation);
    try {
        WidgetList widgets = ApartLayout();
        std::map<std::string, int> since; // a button's text -> the step that wrote its body
        int number = 0;
        for (const ApartStep& step : ApartSteps()) {
            step.Apply(widgets);
            Regenerate(by, creation, widgets, gen);
            for (const Build& widget : widgets.All())
                if (widget.WidgetClass == ClassId::Button)
                    since.try_emplace(widget.Text, number);
            std::string text = EditBodies(ReadFile(callbacks), std::to_string(number));
            if (std::string_view(step.Name) == "edit a body")
                text = EditOkAgain(text);
            WriteFile(callbacks, text);
            Regenerate(by, creation, widgets, gen);

            char name[16];
            std::snprintf(name, sizeof name, "%02d", number++);
            const std::filesystem::path kept = folder / name;
            std::filesystem::create_directory(kept);
            std::filesystem::copy_file(creation, kept / "dialog.c");
            std::filesystem::copy_file(callbacks, kept / "dialog_callbacks.c");
            std::ofstream clicks(kept / "clicks");
            clicks << step.Name << "\n";
            for (const Build& widget : widgets.All())
                if (widget.WidgetClass == ClassId::Button)
                    clicks << widget.Left + widget.Width / 2 << " "
                           << widget.Top + widget.Height / 2 << " ran f_" << widget.Text
                           << " since " << since.at(widget.Text) << "\n";
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
