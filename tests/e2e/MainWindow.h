#pragma once
#include "Session.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The program's main window as a user reaches it: by its menu, its accelerators, its
// buttons and its canvas.
class MainWindow {
  public:
    // Waits for the main window, the window titled "Vorlentia" that is not among `known`,
    // and for it to have the keyboard focus.
    explicit MainWindow(Session& session, const std::vector<WindowId>& known = {});
    // Waits for the main window by another caption, such as that of an opened file.
    MainWindow(Session& session, const std::string& caption, const std::vector<WindowId>& known);

    const TopLevel& Window() const { return window_; }
    int MenuBarHeight() const;

    // Takes the keyboard focus back, as a click on the window's frame would: the program
    // gives it back by itself only after its own boxes and dialogs.
    void Focus() const;
    // Waits until the program has given the main window the keyboard focus, or has ended.
    void WaitForFocus() const;
    // Clicks the File menu's entry with this caption, as the program writes it ("&Open...").
    void ChooseFromFileMenu(const std::string& caption) const;
    void ChooseNew() const { ChooseFromFileMenu("&New"); }
    void ChooseOpen() const { ChooseFromFileMenu("&Open..."); }
    void ChooseSave() const { ChooseFromFileMenu("&Save"); }
    void ChooseSaveAs() const { ChooseFromFileMenu("Save &As..."); }
    void ChooseOutputMotif() const { ChooseFromFileMenu("Output MOTIF"); }
    void ChooseOutputAthena() const { ChooseFromFileMenu("Output Athena"); }
    void ChooseOutputTclTk() const { ChooseFromFileMenu("OutPut Tcl-tk"); }
    void ChooseExit() const { ChooseFromFileMenu("&Exit"); }
    void ChooseTest() const;
    // Test in > Motif, Athena, Tk or Motif (UIL), by the entry's key: 'm', 'a', 't' or 'u'.
    void ChooseTestIn(char toolkitKey) const;
    void ChooseRefresh() const;

    // The text of the text field, read by selecting it and copying it to the clipboard.
    std::string TextProp() const;
    void SetTextProp(const std::string& text) const;
    // Picks an entry of the class list with the keyboard, by its place in the sorted list.
    void PickClass(const std::string& className) const;
    void PressDelete() const;
    void PressChangeName() const;
    // A click on free canvas space makes a widget of the picked class with the given text.
    void Create(const std::string& className, const std::string& text, int x, int y) const;

    // File > Output MOTIF into `fileName`, typed into the save dialog's name field over
    // what it offers; an empty name takes what it offers. Returns once the file is written.
    void OutputMotif(const std::string& fileName = {}) const;
    // As OutputMotif, but returns as soon as the save dialog has gone: the file may still
    // be being written, or a box may tell why it was not.
    void ChooseOutputMotifFile(const std::string& fileName) const;
    // File > Output Athena and File > OutPut Tcl-tk, as OutputMotif and ChooseOutputMotifFile.
    void OutputAthena(const std::string& fileName = {}) const;
    void ChooseOutputAthenaFile(const std::string& fileName) const;
    void OutputTclTk(const std::string& fileName = {}) const;
    // File > Output MOTIF, Callbacks Apart, as OutputMotif, naming the creation file.
    void OutputMotifApart(const std::string& fileName = {}) const;
    // Types `fileName` into the file dialog with this caption that has just been opened,
    // then Return; returns once the dialog has gone and the command has run.
    void ChooseInFileDialog(const std::string& caption, const std::string& fileName) const;

    // The screen point of a canvas pixel.
    Point OnCanvas(int x, int y) const;

    // Waits for a message box with this caption and answers it with a key; returns once it
    // has gone and the focus is back on the main window (or the program has ended).
    void Answer(const std::string& caption, const std::string& key) const;
    // Waits for a message box with this caption and tells whether it looks like the
    // reference box for these arguments (Reference.h); it stays open.
    bool BoxLooksLike(const std::string& caption, const std::vector<std::string>& reference) const;

  private:
    // A caption as a menu entry draws it, read from the reference helper's one-entry menu
    // (ReferenceBox.cpp): the dark pixels' bounding box and a few columns of background
    // after it, so that a caption does not match the start of a longer one.
    struct EntryPicture {
        int left = 0; // in the menu window
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
    };

    const EntryPicture& Picture(const std::string& caption) const;
    static std::optional<int> Find(const EntryPicture& entry,
                                   const std::vector<std::uint32_t>& menu, int width, int height);
    TopLevel OpenFileMenu() const;
    // Waits for the menu bar's six entries and gives their centres, left to right.
    std::vector<Point> ShownMenuBarEntries() const;
    std::vector<Point> MenuBarEntries() const;
    // An output command, chosen from the menu by its caption, then through its save dialog.
    void Output(const std::string& command, const std::string& fileName) const;
    void ChooseOutputFile(const std::string& command, const std::string& fileName) const;
    Point OnClientArea(int x, int y) const;

    Session& session_;
    TopLevel window_;
    // Read once per caption: each read starts the reference helper.
    mutable std::map<std::string, EntryPicture> pictures_;
};

} // namespace e2e
