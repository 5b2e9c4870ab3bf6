/*
 * Ties each document of the editor to a file on disk. The map files_ holds a name and a saved
 * revision per document number, and comparing that revision with the editor's gives the modified
 * state behind the prompts and the caption. Opening a file runs Read, Replace, Clean and Used in
 * that order, so a file that fails to load throws before the layout is touched. Saving writes
 * first, then shares Clean and Used.
 */
#include "LayoutDocument.h"
#include "RecentFiles.h"
#include "layoutfile/LayoutFileIo.h"
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vorlentia {

namespace {

constexpr std::string_view Description = "Vorlentia layout";
constexpr std::string_view Pattern = "*.vlt";
// What Save As offers for a layout without a file.
constexpr std::string_view ProposedName = "dialog.vlt";

// A revision no layout ever has: the document counts as never saved.
constexpr std::uint64_t NeverSaved = std::numeric_limits<std::uint64_t>::max();

// Works on the text alone: "/a/b/../c.vlt" becomes "/a/c.vlt" without following links. If the path
// cannot be made absolute, it comes back as given.
std::string Absolute(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

// Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so "a.vlt" comes back whole.
std::string BaseName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

LayoutDocument::LayoutDocument(Editor& editor, const Layout& layout, const WindowMeasures& measures,
                               MessageBoxes& messages, OpenDialog& openDialog,
                               SaveDialog& saveAsDialog, DocumentWindow& window,
                               Preferences& preferences)
    : editor_(editor), layout_(layout), measures_(measures), messages_(messages),
      openDialog_(openDialog), saveAsDialog_(saveAsDialog), window_(window),
      preferences_(preferences) {
    // Current() looks up with at(), which throws when there is no entry, so the starting document
    // gets one here and later ones get theirs before Caption runs.
    Follow();
    editor_.OnChange = [this] {
        Follow();
        window_.SetCaption(Caption());
    };
}

void LayoutDocument::Follow() {
    // An entry already there is left alone, which is how undo finds a document's old name and
    // saved revision again.
    files_.try_emplace(editor_.Document(), File{{}, editor_.Revision()});
}

void LayoutDocument::Open() {
    if (Modified() && !messages_.Confirm("Are you sure"))
        return;
    openDialog_.SetFilter(Description, Pattern);
    openDialog_.Offer(StartFolder(), {});
    if (openDialog_.Execute())
        OpenFile(openDialog_.FileName());
}

void LayoutDocument::OpenRecent(const std::string& path) {
    if (Modified() && !messages_.Confirm("Are you sure"))
        return;
    try {
        OpenFile(path);
    } catch (const std::exception&) {
        std::error_code error;
        // The entry is dropped only when the file is known to be missing; if the check itself
        // fails, for instance on a folder that may not be searched, it stays listed.
        if (!std::filesystem::exists(path, error) && !error)
            preferences_.SetRecentFiles(WithoutRecent(preferences_.RecentFiles(), path));
        throw;
    }
}

void LayoutDocument::ClearRecent() {
    preferences_.SetRecentFiles({});
}

// The reader's messages begin with the file's name.
LayoutFile LayoutDocument::Read(const std::string& path, Links links) const {
    try {
        return LoadLayoutFile(path, links);
    } catch (const LayoutFileError& error) {
        throw std::runtime_error("Cannot open " + std::string(error.what()));
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot open " + path + ": " + error.what());
    }
}

void LayoutDocument::Replace(LayoutFile file) {
    window_.ResizeArea(file.Header.DialogWidth, file.Header.DialogHeight);
    editor_.Load(std::move(file.Widgets), file.Header.WidgetCounter);
    // The documents before are out of reach of undo.
    files_.clear();
    // The clear may have removed the new document's entry too, and the callers' at() needs one.
    Follow();
}

void LayoutDocument::OpenFile(const std::string& path) {
    Replace(Read(path));
    Clean(path);
    Used(path);
}

void LayoutDocument::OpenUnsaved(const std::string& path) {
    Replace(Read(path, Links::Refuse));
    // The name stays empty, so Save asks for one, while Open sees unsaved changes and asks before
    // replacing the layout.
    files_.at(editor_.Document()).SavedRevision = NeverSaved;
    window_.SetCaption(Caption());
}

bool LayoutDocument::MayClose() {
    // A layout without a file closes without a question, even when it is modified.
    if (Current().Name.empty() || !Modified())
        return true;
    switch (messages_.AskToSave("Save changes to " + BaseName(Current().Name) + "?")) {
    case SaveAnswer::Save:
        SaveTo(Current().Name);
        return true;
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void LayoutDocument::Save() {
    if (Current().Name.empty())
        SaveAs();
    else
        SaveTo(Current().Name);
}

void LayoutDocument::SaveAs() {
    saveAsDialog_.SetFilter(Description, Pattern);
    saveAsDialog_.Offer(StartFolder(), Current().Name.empty() ? std::string(ProposedName)
                                                              : BaseName(Current().Name));
    if (saveAsDialog_.Execute())
        SaveTo(saveAsDialog_.FileName());
}

// The text height and the area are those Output MOTIF would write with now.
LayoutHeader LayoutDocument::Header() const {
    const ParentSize area = measures_.Area();
    return {Wrap16(area.Width), Wrap16(area.Height), measures_.TextHeight(), layout_.WidgetCounter};
}

void LayoutDocument::SaveTo(const std::string& path) {
    try {
        SaveLayoutFile(path, Header(), layout_.Widgets);
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot save " + path + ": " + error.what());
    }
    // Reached only after a successful write: a failed save leaves the document modified and under
    // its earlier name.
    Clean(path);
    Used(path);
}

void LayoutDocument::Emptied() {
    Clean({});
}

void LayoutDocument::Clean(std::string fileName) {
    files_.at(editor_.Document()) = {std::move(fileName), editor_.Revision()};
    window_.SetCaption(Caption());
}

// An empty folder would start the dialogs on the bare list of file systems.
std::string LayoutDocument::StartFolder() const {
    if (!Current().Name.empty())
        return std::filesystem::path(Absolute(Current().Name)).parent_path().string();
    const std::string last = preferences_.LastFolder();
    std::error_code error;
    // With the error code passed in, a folder that cannot be examined falls through to the working
    // folder instead of throwing.
    if (!last.empty() && std::filesystem::is_directory(last, error))
        return last;
    return std::filesystem::current_path(error).string();
}

void LayoutDocument::Used(const std::string& path) {
    // Stored in absolute form, so that the entry still leads to the file from another working
    // folder.
    const std::string absolute = Absolute(path);
    preferences_.SetLastFolder(std::filesystem::path(absolute).parent_path().string());
    preferences_.SetRecentFiles(WithRecent(preferences_.RecentFiles(), absolute));
}

std::string LayoutDocument::Caption() const {
    const std::string& path = Current().Name;
    if (path.empty())
        return "Vorlentia";
    // A modified "/work/form.vlt" gives "*form.vlt - Vorlentia".
    return (Modified() ? "*" : "") + BaseName(path) + " - Vorlentia";
}

} // namespace vorlentia
