/*
 * Ties the editor's widgets to a file, holding its name and the editor revision last in step with
 * it. Opening goes from dialog to loader to window and editor, saving from window, canvas and
 * layout to the writer. Each path that succeeds ends in Clean, which records name and revision and
 * sets the caption.
 */
#include "LayoutDocument.h"
#include "LayoutFileIo.h"

namespace vorlentia {

namespace {

constexpr std::string_view Description = "Vorlentia layout";
constexpr std::string_view Pattern = "*.vlt";

} // namespace

LayoutDocument::LayoutDocument(Editor& editor, const Layout& layout, Canvas& canvas,
                               MessageBoxes& messages, OpenDialog& openDialog,
                               SaveDialog& saveAsDialog, DocumentWindow& window)
    : editor_(editor), layout_(layout), canvas_(canvas), messages_(messages),
      openDialog_(openDialog), saveAsDialog_(saveAsDialog), window_(window),
      savedRevision_(editor.Revision()) {
    // The callback keeps this, so the object must not move or die while the editor can call it.
    editor_.OnChange = [this] { window_.SetCaption(Caption()); };
}

void LayoutDocument::Open() {
    if (Modified() && !messages_.Confirm("Are you sure"))
        return;
    openDialog_.SetFilter(Description, Pattern);
    if (openDialog_.Execute())
        OpenFile(openDialog_.FileName());
}

void LayoutDocument::OpenFile(const std::string& path) {
    // Loading throws before anything is changed, so a bad file leaves the current layout in place.
    const LayoutFile file = LoadLayoutFile(path);
    window_.ResizeArea(file.Header.DialogWidth, file.Header.DialogHeight);
    editor_.Load(file.Widgets, file.Header.WidgetCounter);
    Clean(path);
}

void LayoutDocument::Save() {
    if (fileName_.empty())
        SaveAs();
    else
        SaveTo(fileName_);
}

void LayoutDocument::SaveAs() {
    saveAsDialog_.SetFilter(Description, Pattern);
    if (saveAsDialog_.Execute())
        SaveTo(saveAsDialog_.FileName());
}

// The text height and the area are those Output MOTIF would write with now.
void LayoutDocument::SaveTo(const std::string& path) {
    const LayoutHeader header{Wrap16(window_.AreaWidth()), Wrap16(window_.AreaHeight()),
                              LineHeight(canvas_), layout_.WidgetCounter};
    SaveLayoutFile(path, header, layout_.Widgets);
    // Not reached when the write throws: the old name and revision stay.
    Clean(path);
}

void LayoutDocument::Emptied() {
    Clean({});
}

void LayoutDocument::Clean(std::string fileName) {
    fileName_ = std::move(fileName);
    savedRevision_ = editor_.Revision();
    window_.SetCaption(Caption());
}

std::string LayoutDocument::Caption() const {
    if (fileName_.empty())
        return "Vorlentia";
    // Without a slash, npos + 1 wraps to 0 and the whole name stays.
    const std::string name = fileName_.substr(fileName_.find_last_of('/') + 1);
    return (Modified() ? "*" : "") + name + " - Vorlentia";
}

} // namespace vorlentia
