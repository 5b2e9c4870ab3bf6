#pragma once
#include "WindowMeasures.h"
#include "editor/Editor.h"
#include "layoutfile/LayoutFileIo.h"
#include "model/Layout.h"
#include "ports/DocumentWindow.h"
#include "ports/MessageBoxes.h"
#include "ports/OpenDialog.h"
#include "ports/Preferences.h"
#include "ports/SaveDialog.h"
#include <cstdint>
#include <map>
#include <string>

namespace vorlentia {

// The layout as a file: the file it was last opened from or saved to, whether
// it has changed since (the one place that knows), and the commands Open, Save
// and Save As. Each document of the editor's history keeps its own file, so
// undoing File > New brings back the file and its saved state. Failures throw,
// naming the action and the file, for the handler's guard to report; a file that
// cannot be read leaves the layout as it was. The dialogs start in the file's
// folder, else in the folder used last while it is there, else in the working
// folder; every file opened or saved goes first in the recent files.
class LayoutDocument {
  public:
    LayoutDocument(Editor& editor, const Layout& layout, const WindowMeasures& measures,
                   MessageBoxes& messages, OpenDialog& openDialog, SaveDialog& saveAsDialog,
                   DocumentWindow& window, Preferences& preferences);
    LayoutDocument(const LayoutDocument&) = delete;
    LayoutDocument& operator=(const LayoutDocument&) = delete;

    // Asks "Are you sure" first when there are unsaved changes.
    void Open();
    // Reads the whole file, then replaces the layout and sizes the area as saved.
    void OpenFile(const std::string& path);
    // File > Open Recent: as Open once the file is chosen. A file that is no longer
    // there leaves the list, besides being reported.
    void OpenRecent(const std::string& path);
    void ClearRecent();
    // A recovery copy, as a layout with nothing saved and no file; a link is not followed.
    void OpenUnsaved(const std::string& path);
    // Before the editor ends: with unsaved changes to a file, asks whether to save
    // them. False keeps the editor: Cancel, or a save that failed (which throws).
    bool MayClose();
    // To the current file; without one, as Save As.
    void Save();
    void SaveAs();
    // After File > New answered Yes: the empty layout belongs to no file and has
    // nothing unsaved.
    void Emptied();

    const std::string& FileName() const { return Current().Name; }
    // What a layout file written now holds besides the widgets.
    LayoutHeader Header() const;
    bool Modified() const { return editor_.Revision() != Current().SavedRevision; }
    // "Vorlentia" until a file is opened or saved, then "<file name> - Vorlentia",
    // with a leading "*" while there are unsaved changes.
    std::string Caption() const;

  private:
    struct File {
        std::string Name;
        std::uint64_t SavedRevision = 0;
    };

    void SaveTo(const std::string& path);
    LayoutFile Read(const std::string& path, Links links = Links::Follow) const;
    void Replace(LayoutFile file);
    std::string StartFolder() const;
    void Used(const std::string& path);
    void Clean(std::string fileName);
    // A document not seen before is a new one: no file, nothing unsaved.
    void Follow();
    const File& Current() const { return files_.at(editor_.Document()); }

    Editor& editor_;
    const Layout& layout_;
    const WindowMeasures& measures_;
    MessageBoxes& messages_;
    OpenDialog& openDialog_;
    SaveDialog& saveAsDialog_;
    DocumentWindow& window_;
    Preferences& preferences_;
    // By the editor's document number.
    std::map<std::uint64_t, File> files_;
};

} // namespace vorlentia
