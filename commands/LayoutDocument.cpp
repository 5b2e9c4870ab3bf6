#include "LayoutDocument.h"
#include "layoutfile/LayoutFileIo.h"
#include <stdexcept>
#include <utility>

namespace vorlentia {

namespace {

constexpr std::string_view Description = "Vorlentia layout";
constexpr std::string_view Pattern = "*.vlt";

} // namespace

LayoutDocument::LayoutDocument(Editor& editor, const Layout& layout, const WindowMeasures& measures,
                               MessageBoxes& messages, OpenDialog& openDialog,
                               SaveDialog& saveAsDialog, DocumentWindow& window)
    : editor_(editor), layout_(layout), measures_(measures), messages_(messages),
      openDialog_(openDialog), saveAsDialog_(saveAsDialog), window_(window) {
    Follow();
    editor_.OnChange = [this] {
        Follow();
        window_.SetCaption(Caption());
    };
}

void LayoutDocument::Follow() {
    files_.try_emplace(editor_.Document(), File{{}, editor_.Revision()});
}

void LayoutDocument::Open() {
    if (Modified() && !messages_.Confirm("Are you sure"))
        return;
    openDialog_.SetFilter(Description, Pattern);
    if (openDialog_.Execute())
        OpenFile(openDialog_.FileName());
}

// The reader's messages begin with the file's name.
void LayoutDocument::OpenFile(const std::string& path) {
    LayoutFile file = [&] {
        try {
            return LoadLayoutFile(path);
        } catch (const LayoutFileError& error) {
            throw std::runtime_error("Cannot open " + std::string(error.what()));
        } catch (const std::exception& error) {
            throw std::runtime_error("Cannot open " + path + ": " + error.what());
        }
    }();
    window_.ResizeArea(file.Header.DialogWidth, file.Header.DialogHeight);
    editor_.Load(std::move(file.Widgets), file.Header.WidgetCounter);
    // The documents before are out of reach of undo.
    files_.clear();
    Follow();
    Clean(path);
}

void LayoutDocument::Save() {
    if (Current().Name.empty())
        SaveAs();
    else
        SaveTo(Current().Name);
}

void LayoutDocument::SaveAs() {
    saveAsDialog_.SetFilter(Description, Pattern);
    if (saveAsDialog_.Execute())
        SaveTo(saveAsDialog_.FileName());
}

// The text height and the area are those Output MOTIF would write with now.
void LayoutDocument::SaveTo(const std::string& path) {
    const ParentSize area = measures_.Area();
    const LayoutHeader header{Wrap16(area.Width), Wrap16(area.Height), measures_.TextHeight(),
                              layout_.WidgetCounter};
    try {
        SaveLayoutFile(path, header, layout_.Widgets);
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot save " + path + ": " + error.what());
    }
    Clean(path);
}

void LayoutDocument::Emptied() {
    Clean({});
}

void LayoutDocument::Clean(std::string fileName) {
    files_.at(editor_.Document()) = {std::move(fileName), editor_.Revision()};
    window_.SetCaption(Caption());
}

std::string LayoutDocument::Caption() const {
    const std::string& path = Current().Name;
    if (path.empty())
        return "Vorlentia";
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return (Modified() ? "*" : "") + name + " - Vorlentia";
}

} // namespace vorlentia
