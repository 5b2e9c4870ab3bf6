#include "MainWindow.h"
#include "ClientArea.h"
#include "Reference.h"
#include "xharness/Process.h"
#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace e2e {

namespace {

// Places in the client area: the two buttons sit in GroupBox1 at (8, 4) of Panel1.
constexpr Point CanvasOrigin{CanvasLeft, CanvasTop};
constexpr Point DeleteCentre{8 + 320 + 65 / 2, 4 + 8 + 25 / 2};
constexpr Point ChangeNameCentre{8 + 304 + 89 / 2, 4 + 40 + 25 / 2};

// The ink of a caption, as against the grey and white behind it.
bool Dark(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 128;
}

// Wider than a space, narrower than the gap between a caption and its shortcut.
constexpr int EntryEndGap = 8;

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

// Reads the caption from the reference helper's menu before the program's menu opens:
// only one of the two can hold the keyboard and pointer grab that an open menu takes.
// The menu opens with its first entry highlighted, which then does not look as the
// reference draws it: when no other entry has the caption, Down moves the highlight on.
// The pointer goes back where it was after the click: left on the entry, it would lie
// where the menu opens the next time, and a menu that opens under the pointer takes it
// out of the main window; a window manager whose focus follows the pointer (twm) then
// gives the focus to the root window, and the program closes its menu a moment later.
void MainWindow::ChooseFromFileMenu(const std::string& caption) const {
    const EntryPicture& entry = Picture(caption);
    const TopLevel menu = OpenFileMenu();
    const Rect area = menu.geometry;
    std::vector<std::uint32_t> shown = session_.screen.PaintedPixels(area);
    std::optional<int> top = Find(entry, shown, area.width, area.height);
    if (!top) {
        // The highlight moves, and a loaded machine may repaint the menu in more than
        // one go: the entry is looked for until it shows, not in the first change.
        session_.input.Keys({"Down"});
        WaitUntil(
            [&] {
                top = Find(entry, session_.screen.PaintedPixels(area), area.width, area.height);
                return top.has_value();
            },
            "the File menu to show its entry " + caption);
    }
    session_.input.ClickAndReturn(
        {area.x + entry.left + entry.width / 2, area.y + *top + entry.height / 2});
}

// The top row at which the menu's pixels show the entry, if they do anywhere.
std::optional<int> MainWindow::Find(const EntryPicture& entry,
                                    const std::vector<std::uint32_t>& menu, int width, int height) {
    const auto showsAt = [&](int top) {
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x)
                if (menu[static_cast<std::size_t>((top + y) * width + entry.left + x)] !=
                    entry.pixels[static_cast<std::size_t>(y * entry.width + x)])
                    return false;
        return true;
    };
    for (int top = 0; top + entry.height <= height; ++top)
        if (showsAt(top))
            return top;
    return std::nullopt;
}

// Keys sent before the menu's window is up would reach the control beneath it,
// so the rest waits for it (a busy program may take a while to open it).
TopLevel MainWindow::OpenFileMenu() const {
    std::vector<WindowId> known;
    for (const TopLevel& window : session_.screen.VisibleWindows())
        known.push_back(window.id);
    session_.input.Keys({"alt+f"});
    return session_.screen.WaitForNewWindow(known);
}

const MainWindow::EntryPicture& MainWindow::Picture(const std::string& caption) const {
    if (const auto cached = pictures_.find(caption); cached != pictures_.end())
        return cached->second;
    std::vector<WindowId> known;
    for (const TopLevel& window : session_.screen.VisibleWindows())
        known.push_back(window.id);
    ProcessOptions options;
    options.environment = session_.server.Environment();
    Process reference({REFERENCE_BOX, "menu", caption}, options);
    const TopLevel menu = session_.screen.WaitForNewWindow(known);
    const Rect area = menu.geometry;
    const std::vector<std::uint32_t> pixels = session_.screen.PaintedPixels(area);
    reference.Kill();
    session_.screen.WaitUntilGone(menu.id);

    int left = area.width;
    int right = -1;
    int top = area.height;
    int bottom = -1;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (Dark(pixels[static_cast<std::size_t>(y * area.width + x)])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        throw std::runtime_error("the reference menu shows no caption " + caption);
    // The columns after the caption stay inside the menu's one-pixel frame.
    EntryPicture entry{
        left, std::min(right + 1 + EntryEndGap, area.width - 1) - left, bottom + 1 - top, {}};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x < left + entry.width; ++x)
            entry.pixels.push_back(pixels[static_cast<std::size_t>(y * area.width + x)]);
    return pictures_.emplace(caption, std::move(entry)).first->second;
}

std::vector<Point> MainWindow::ShownMenuBarEntries() const {
    std::vector<Point> entries;
    WaitUntil(
        [&] {
            entries = MenuBarEntries();
            return entries.size() == 6;
        },
        "the menu bar's six entries");
    return entries;
}

// Test is a command on the menu bar itself, the fourth of its six entries. It is clicked:
// the keys that reach it through the menus could reach a menu while it closes, and be
// lost. A window just opened may not show its menu bar yet.
void MainWindow::ChooseTest() const {
    session_.input.Click(ShownMenuBarEntries()[3]);
}

// The centres of the menu bar's entries, left to right, found as the runs of columns that
// hold text; letters of one entry stand closer together than the entries do.
std::vector<Point> MainWindow::MenuBarEntries() const {
    const Rect bar{window_.geometry.x, window_.geometry.y, window_.geometry.width, MenuBarHeight()};
    const std::vector<std::uint32_t> pixels = session_.screen.Pixels(bar);
    const auto inked = [&](int x) {
        for (int y = 0; y < bar.height; ++y)
            if (Dark(pixels[static_cast<std::size_t>(y * bar.width + x)]))
                return true;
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

void MainWindow::ChooseTestIn(char toolkitKey) const {
    std::vector<WindowId> known;
    for (const TopLevel& window : session_.screen.VisibleWindows())
        known.push_back(window.id);
    session_.input.Keys({"alt+i"});
    session_.screen.WaitForNewWindow(known);
    session_.input.Keys({std::string(1, toolkitKey)});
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
    Output("Output MOTIF", fileName);
}

void MainWindow::ChooseOutputMotifFile(const std::string& fileName) const {
    ChooseOutputFile("Output MOTIF", fileName);
}

void MainWindow::OutputAthena(const std::string& fileName) const {
    Output("Output Athena", fileName);
}

void MainWindow::ChooseOutputAthenaFile(const std::string& fileName) const {
    ChooseOutputFile("Output Athena", fileName);
}

void MainWindow::OutputTclTk(const std::string& fileName) const {
    Output("OutPut Tcl-tk", fileName);
}

void MainWindow::OutputMotifApart(const std::string& fileName) const {
    Output("Output MOTIF, Callbacks Apart", fileName);
}

void MainWindow::Output(const std::string& command, const std::string& fileName) const {
    ChooseOutputFile(command, fileName);
    WaitForFocus();
    // The file is written before the program takes the next input: one round trip waits
    // for that.
    TextProp();
}

// The save dialog is titled by its command.
void MainWindow::ChooseOutputFile(const std::string& command, const std::string& fileName) const {
    ChooseFromFileMenu(command);
    const TopLevel dialog = session_.screen.WaitForWindow(command, {window_.id});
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
