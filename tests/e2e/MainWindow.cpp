#include "MainWindow.h"
#include "Reference.h"
#include <algorithm>
#include <array>
#include <stdexcept>

namespace e2e {

namespace {

// The designed client area below the menu bar; the window opens at this size.
constexpr int ClientHeight = 299;
// Places in the client area: CreationArea lies below Panel1, and the canvas inside it
// at (1, 1); the two buttons sit in GroupBox1 at (8, 4) of Panel1.
constexpr Point CanvasOrigin{0 + 1, 81 + 1};
constexpr Point DeleteCentre{8 + 320 + 65 / 2, 4 + 8 + 25 / 2};
constexpr Point ChangeNameCentre{8 + 304 + 89 / 2, 4 + 40 + 25 / 2};

constexpr std::array<const char*, 8> SortedClasses = {"Button",  "CheckBox",      "Drawing Area",
                                                      "Edit",    "EditMultiLine", "Label",
                                                      "ListBox", "RadioButton"};

} // namespace

MainWindow::MainWindow(Session& session, const std::vector<WindowId>& known)
    : session_(session), window_(session.screen.WaitForWindow("Vorlentia", known)) {
    WaitForFocus();
}

// No input gives the main window the focus: the program takes it when the window opens
// and when a box or dialog closes, a moment after that has gone from the screen. A program
// that has ended has nothing to give.
void MainWindow::WaitForFocus() const {
    WaitUntil(
        [&] {
            return session_.screen.FocusedWindow() == window_.id || !session_.program->Running();
        },
        "the keyboard focus on the main window");
}

MainWindow::MainWindow(Session& session, const std::string& caption,
                       const std::vector<WindowId>& known)
    : session_(session), window_(session.screen.WaitForWindow(caption, known)) {
    WaitForFocus();
}

int MainWindow::MenuBarHeight() const {
    return window_.geometry.height - ClientHeight;
}

void MainWindow::Focus() const {
    session_.input.Focus(window_.id);
}

// Keys sent before the menu's window is up would reach the control beneath it,
// so the rest waits for it (a busy program may take a while to open it).
void MainWindow::OpenFileMenu() const {
    std::vector<WindowId> known;
    for (const TopLevel& window : session_.screen.VisibleWindows())
        known.push_back(window.id);
    session_.input.Keys({"alt+f"});
    session_.screen.WaitForNewWindow(known);
}

void MainWindow::ChooseFileItem(int position) const {
    // The File menu opens with its first entry, New, highlighted.
    OpenFileMenu();
    std::vector<std::string> keys(static_cast<std::size_t>(position), "Down");
    keys.push_back("Return");
    session_.input.Keys(keys);
}

// Test is a command on the menu bar itself, the third of its four entries. It is clicked:
// the keys that reach it through the menus could reach a menu while it closes, and be
// lost. A window just opened may not show its menu bar yet.
void MainWindow::ChooseTest() const {
    std::vector<Point> entries;
    WaitUntil(
        [&] {
            entries = MenuBarEntries();
            return entries.size() == 5;
        },
        "the menu bar's five entries");
    session_.input.Click(entries[3]);
}

// The centres of the menu bar's entries, left to right, found as the runs of columns that
// hold text; letters of one entry stand closer together than the entries do.
std::vector<Point> MainWindow::MenuBarEntries() const {
    const Rect bar{window_.geometry.x, window_.geometry.y, window_.geometry.width, MenuBarHeight()};
    const std::vector<std::uint32_t> pixels = session_.screen.Pixels(bar);
    const auto inked = [&](int x) {
        for (int y = 0; y < bar.height; ++y) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * bar.width + x)];
            if (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 128)
                return true;
        }
        return false;
    };
    constexpr int EntryGap = 6;
    std::vector<Point> entries;
    int first = -1;
    int last = -1;
    for (int x = 0; x <= bar.width; ++x) {
        const bool ink = x < bar.width && inked(x);
        if (ink && first < 0)
            first = x;
        if (ink)
            last = x;
        if (first >= 0 && (x == bar.width || x - last > EntryGap)) {
            entries.push_back({bar.x + (first + last) / 2, bar.y + bar.height / 2});
            first = -1;
        }
    }
    return entries;
}

void MainWindow::ChooseRefresh() const {
    session_.input.Keys({"alt+r"});
}

std::string MainWindow::TextProp() const {
    return session_.screen.CopiedText([&] { session_.input.Keys({"alt+t", "ctrl+a", "ctrl+c"}); });
}

void MainWindow::SetTextProp(const std::string& text) const {
    session_.input.Keys({"alt+t", "ctrl+a", "BackSpace"});
    if (!text.empty())
        session_.input.Type(text);
}

void MainWindow::PickClass(const std::string& className) const {
    const auto found = std::find(SortedClasses.begin(), SortedClasses.end(), className);
    if (found == SortedClasses.end())
        throw std::invalid_argument("no class " + className);
    std::vector<std::string> keys{"alt+c", "Home"};
    keys.insert(keys.end(), static_cast<std::size_t>(found - SortedClasses.begin()), "Down");
    session_.input.Keys(keys);
}

// Clicked, not reached by Alt+D: the accelerator animates the press for a moment and
// ignores a second one meanwhile.
void MainWindow::PressDelete() const {
    session_.input.Click(OnClientArea(DeleteCentre.x, DeleteCentre.y));
}

void MainWindow::PressChangeName() const {
    session_.input.Click(OnClientArea(ChangeNameCentre.x, ChangeNameCentre.y));
}

void MainWindow::Create(const std::string& className, const std::string& text, int x, int y) const {
    PickClass(className);
    SetTextProp(text);
    session_.input.Click(OnCanvas(x, y));
}

void MainWindow::OutputMotif(const std::string& fileName) const {
    Output(&MainWindow::ChooseOutputMotif, fileName);
}

void MainWindow::ChooseOutputMotifFile(const std::string& fileName) const {
    ChooseOutputFile(&MainWindow::ChooseOutputMotif, fileName);
}

void MainWindow::OutputAthena(const std::string& fileName) const {
    Output(&MainWindow::ChooseOutputAthena, fileName);
}

void MainWindow::ChooseOutputAthenaFile(const std::string& fileName) const {
    ChooseOutputFile(&MainWindow::ChooseOutputAthena, fileName);
}

void MainWindow::OutputTclTk(const std::string& fileName) const {
    Output(&MainWindow::ChooseOutputTclTk, fileName);
}

void MainWindow::Output(Command choose, const std::string& fileName) const {
    ChooseOutputFile(choose, fileName);
    WaitForFocus();
    // The file is written before the program takes the next input: one round trip waits
    // for that.
    TextProp();
}

void MainWindow::ChooseOutputFile(Command choose, const std::string& fileName) const {
    (this->*choose)();
    const TopLevel dialog = session_.screen.WaitForWindow("Save As", {window_.id});
    // The name field has the focus when the dialog opens.
    session_.input.Focus(dialog.id);
    if (!fileName.empty()) {
        session_.input.Keys({"ctrl+a"});
        session_.input.Type(fileName);
    }
    session_.input.Keys({"Return"});
    session_.screen.WaitUntilGone(dialog.id);
}

void MainWindow::ChooseInFileDialog(const std::string& caption, const std::string& fileName) const {
    const TopLevel dialog = session_.screen.WaitForWindow(caption, {window_.id});
    session_.input.Focus(dialog.id);
    session_.input.Keys({"ctrl+a"});
    session_.input.Type(fileName);
    session_.input.Keys({"Return"});
    session_.screen.WaitUntilGone(dialog.id);
    TextProp();
}

Point MainWindow::OnClientArea(int x, int y) const {
    return {window_.geometry.x + x, window_.geometry.y + MenuBarHeight() + y};
}

Point MainWindow::OnCanvas(int x, int y) const {
    return OnClientArea(CanvasOrigin.x + x, CanvasOrigin.y + y);
}

bool MainWindow::BoxLooksLike(const std::string& caption,
                              const std::vector<std::string>& reference) const {
    const TopLevel box = session_.screen.WaitForWindow(caption, {window_.id});
    return LooksLikeReference(session_, box, reference);
}

void MainWindow::Answer(const std::string& caption, const std::string& key) const {
    const TopLevel box = session_.screen.WaitForWindow(caption, {window_.id});
    session_.input.Focus(box.id);
    session_.input.Keys({key});
    session_.screen.WaitUntilGone(box.id);
    WaitForFocus();
}

} // namespace e2e
