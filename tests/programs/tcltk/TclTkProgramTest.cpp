// Written Tcl/Tk scripts run in wish8.6 on an X server of their own: a checker
// script sources each one and reports from inside the running program what
// every control is and shows, which must be what the Test preview makes of
// the same layout; real X input then goes into the running dialog, and the
// global array diag must record it.
#include "Keymap.h"
#include "commands/OutputCommand.h"
#include "outputs/Outputs.h"
#include "ports/Guard.h"
#include "preview/TestFormControls.h"
#include "support/DialogKeys.h"
#include "support/FakeMessageBoxes.h"
#include "support/Layouts.h"
#include "support/OutputFakes.h"
#include "support/TempDir.h"
#include "xharness/Input.h"
#include "xharness/Screen.h"
#include "xharness/XServer.h"
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <poll.h>
#include <unistd.h>

using namespace vorlentia;
using e2e::Point;
using e2e::Seconds;

namespace {

constexpr ParentSize Area{420, 218};

WidgetList EveryClass() {
    WidgetList widgets = EveryClassLayout();
    AddWidget(widgets, "RadioButton", "Radio8", 300, 160, 110, 16);
    return widgets;
}

// Texts that break a careless script, empty and negative rectangles, no items.
WidgetList Hostile() {
    const std::string every = EveryByte();
    WidgetList widgets;
    for (const CatalogueEntry& entry : Catalogue)
        AddWidget(widgets, entry.ClassName, every, 5, 5, 200, 40);
    for (const char* text :
         {"int", "int", "int_2", "", "9 lives", "a.b", "Ok", "?\?=", "*/", "$[exec rm]", "$a",
          "[pwd]", "{", "}", "\\", "\"", "x\"y$[a]", "caf\xe9"})
        AddWidget(widgets, "Label", text, 10, 60, 50, 20);
    AddWidget(widgets, "Button", "zero width", 30, 30, 0, 20);
    AddWidget(widgets, "Label", "negative height", 30, 30, 40, -3);
    AddWidget(widgets, "Drawing Area", "nothing", 30, 30, 0, 0);
    AddWidget(widgets, "ListBox", "negative width", 30, 30, -40, 40);
    AddWidget(widgets, "EditMultiLine", "flat", 30, 30, 40, 0);
    AddWidget(widgets, "Edit", "off the corner", -30, -10, 50, 20);
    AddWidget(widgets, "CheckBox", "no items", 30, 30, 80, 0);
    AddWidget(widgets, "CheckBox", "too short", 30, 30, 80, 15);
    AddWidget(widgets, "RadioButton", "negative items", 30, 30, 80, -40);
    AddWidget(widgets, "RadioButton", "$[exec rm]", 250, 100, 80, 48);
    return widgets;
}

// The Tk class each kind of control becomes, and whether it shows a text.
std::pair<std::string, bool> TkClass(ClassId kind) {
    switch (kind) {
    case ClassId::Button:
        return {"Button", true};
    case ClassId::CheckBox:
        return {"Checkbutton", true};
    case ClassId::DrawingArea:
        return {"Canvas", false};
    case ClassId::Edit:
        return {"Entry", true};
    case ClassId::EditMultiLine:
        return {"Frame", true};
    case ClassId::Label:
        return {"Label", true};
    case ClassId::ListBox:
        return {"Listbox", false};
    case ClassId::RadioButton:
        return {"Radiobutton", true};
    }
    return {"?", false};
}

// Words of one report line; a braced group is one word, braces dropped.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] == ' ') {
            ++at;
        } else if (line[at] == '{') {
            const std::size_t end = line.find('}', at);
            words.push_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            const std::size_t end = std::min(line.find(' ', at), line.size());
            words.push_back(line.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

// Character codes, as the checker reports them, as the Latin-1 bytes they stand for.
std::string Bytes(const std::string& codes) {
    std::string bytes;
    for (const std::string& code : Words(codes)) {
        const int value = std::stoi(code);
        bytes += value < 256 ? static_cast<char>(value) : '?';
    }
    return bytes;
}

// Lines from a pipe, each waited for at most a while.
class Lines {
  public:
    explicit Lines(int fd) : fd_(fd) {}
    std::optional<std::string> Next(Seconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd readable{fd_, POLLIN, 0};
            char chunk[4096];
            if (left.count() <= 0 || poll(&readable, 1, int(left.count())) <= 0)
                return std::nullopt;
            const ssize_t got = read(fd_, chunk, sizeof chunk);
            if (got <= 0)
                return std::nullopt;
            buffer_.append(chunk, std::size_t(got));
        }
    }

  private:
    int fd_;
    std::string buffer_;
};

struct Shown {
    std::string path, tkClass, manager;
    int x = 0, y = 0, width = 0, height = 0;
    std::string caption;
};

// How the checker runs a dialog: reporting and ending, staying for real input,
// or reporting from a toplevel of a program that sources the script.
enum class Run { Report, Input, InToplevel, Keys };

// A written dialog running in wish under the checker, on an X server of its own.
class RunningDialog {
  public:
    RunningDialog(const WidgetList& widgets, Run run) {
        WriteThroughTheCommand(widgets);
        const bool forInput = run == Run::Input;
        if (forInput)
            GiveEacuteAKey(server.Display());
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        e2e::ProcessOptions options;
        options.environment = server.Environment();
        options.stdoutFd = fds[1];
        std::vector<std::string> command{"wish8.6", CHECK_DIALOG, dir / "dialog.tcl"};
        if (forInput)
            command.push_back("input");
        if (run == Run::InToplevel)
            command.push_back("toplevel");
        if (run == Run::Keys)
            command.push_back("keys");
        wish = std::make_unique<e2e::Process>(command, options);
        close(fds[1]);
        out_ = fds[0];
        lines = std::make_unique<Lines>(out_);
        ReadReport();
    }
    ~RunningDialog() {
        wish.reset();
        close(out_);
    }

    // Waits until diag holds `value` at `key`; returns the last report of diag.
    std::map<std::string, std::string> WaitForDiag(const std::string& key,
                                                   const std::string& value) {
        while (diag[key] != value) {
            const auto line = lines->Next(Seconds(10));
            if (!line)
                break;
            const std::vector<std::string> words = Words(*line);
            if (words.empty() || words[0] != "diag")
                continue;
            diag.clear();
            for (std::size_t i = 1; i + 1 < words.size(); i += 2)
                diag[words[i]] = Bytes(words[i + 1]);
        }
        return diag;
    }

    TempDir dir;
    e2e::XServer server;
    std::unique_ptr<e2e::Process> wish;
    std::unique_ptr<Lines> lines;
    Point origin;
    int width = 0, height = 0;
    std::vector<Shown> shown;
    std::map<std::string, Point> rows;
    // Each control's X window and its parent's.
    std::map<std::string, std::pair<e2e::WindowId, e2e::WindowId>> windows;
    // Each check or radio control's caption width in its font and the width it asks for.
    std::map<std::string, std::pair<int, int>> fits;
    std::map<std::string, std::string> fonts;
    // The font of a label the program makes outside the dialog's toplevel.
    std::string outsideFont;
    std::map<std::string, std::string> diag;

  private:
    void WriteThroughTheCommand(const WidgetList& widgets) {
        ScriptedSaveDialog dialog;
        dialog.Chosen = dir / "dialog.tcl";
        FakeMessageBoxes messages;
        MeasuringCanvas canvas;
        canvas.TextHeightValue = TestTextHeight;
        const CanvasMeasures measures(canvas, Area);
        const Output& tclTk = *std::ranges::find(Outputs, "--tcltk", &Output::Option);
        Guarded(messages, [&] { RunOutputCommand(tclTk, dialog, messages, widgets, measures); });
        if (!messages.warnings.empty() || !messages.errors.empty())
            throw std::runtime_error("the script was not written");
    }

    void ReadReport() {
        for (;;) {
            const auto line = lines->Next(Seconds(30));
            if (!line)
                throw std::runtime_error("the checker did not report");
            const std::vector<std::string> words = Words(*line);
            if (*line == "ready")
                return;
            if (words[0] == "dialog") {
                origin = {std::stoi(words[1]), std::stoi(words[2])};
                width = std::stoi(words[3]);
                height = std::stoi(words[4]);
            } else if (words[0] == "control") {
                shown.push_back({words[1], words[2], words[3], std::stoi(words[4]),
                                 std::stoi(words[5]), std::stoi(words[6]), std::stoi(words[7]),
                                 Bytes(words.size() > 8 ? words[8] : "")});
            } else if (words[0] == "window") {
                windows[words[1]] = {std::stoul(words[2], nullptr, 0),
                                     std::stoul(words[3], nullptr, 0)};
            } else if (words[0] == "font") {
                fonts[words[1]] = words[2];
            } else if (words[0] == "outside") {
                outsideFont = words[1];
            } else if (words[0] == "fit") {
                fits[words[1]] = {std::stoi(words[2]), std::stoi(words[3])};
            } else if (words[0] == "row") {
                rows[words[1]] = {std::stoi(words[2]) + std::stoi(words[4]) / 2,
                                  std::stoi(words[3]) + std::stoi(words[5]) / 2};
            } else if (words[0] == "diag") {
                for (std::size_t i = 1; i + 1 < words.size(); i += 2)
                    diag[words[i]] = Bytes(words[i + 1]);
            }
        }
    }

    int out_ = -1;
};

// Every control the preview makes is there, in order, of the matching Tk class; a
// control with an empty rectangle exists unplaced, every other one is placed at the
// preview's rectangle; every caption is the preview's, byte for byte; every control
// but a drawing area, which has no font, is in the dialog's font.
void ExpectShowsThePreview(const RunningDialog& dialog, const WidgetList& widgets) {
    EXPECT_EQ(dialog.width, Area.Width);
    EXPECT_EQ(dialog.height, Area.Height);
    const std::vector<PlannedControl> expected = TestFormControls(widgets, TestTextHeight);
    ASSERT_EQ(dialog.shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PlannedControl& control = expected[i];
        const Shown& shown = dialog.shown[i];
        const auto [tkClass, hasText] = TkClass(control.Kind);
        SCOPED_TRACE(shown.path);
        EXPECT_EQ(shown.tkClass, tkClass);
        EXPECT_EQ(shown.caption, hasText ? control.Text : "");
        EXPECT_EQ(dialog.fonts.at(shown.path),
                  control.Kind == ClassId::DrawingArea ? "none" : "VorlentiaFont");
        if (control.Width <= 0 || control.Height <= 0) {
            EXPECT_EQ(shown.manager, "");
            continue;
        }
        EXPECT_EQ(shown.manager, "place");
        EXPECT_EQ(std::vector({shown.x, shown.y, shown.width, shown.height}),
                  std::vector<int>({control.Left, control.Top, control.Width, control.Height}));
    }
}

} // namespace

TEST(TclTkProgram, EveryClassShowsWhatThePreviewShows) {
    ExpectShowsThePreview(RunningDialog(EveryClass(), Run::Report), EveryClass());
}

TEST(TclTkProgram, HostileLayoutShowsWhatThePreviewShows) {
    ExpectShowsThePreview(RunningDialog(Hostile(), Run::Report), Hostile());
}

// Sourced by a program and built in a toplevel of its own, the dialog is the same,
// and the program's other widgets keep Tk's font.
TEST(TclTkProgram, InAToplevelOfAProgramTheDialogAloneTakesItsFont) {
    const RunningDialog dialog(EveryClass(), Run::InToplevel);
    ExpectShowsThePreview(dialog, EveryClass());
    EXPECT_EQ(dialog.outsideFont, "TkDefaultFont");
}

// The items of check boxes and radio buttons with the names the editor proposes,
// from the first counter to the largest (its numbers are 16-bit), and as many
// items as give the widest two-digit item numbers.
TEST(TclTkProgram, ItemCaptionsFitTheirControls) {
    WidgetList widgets;
    AddProposedItemBoxes(widgets);
    RunningDialog dialog(widgets, Run::Report);
    const std::vector<PlannedControl> expected = TestFormControls(widgets, TestTextHeight);
    ASSERT_EQ(dialog.shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Shown& shown = dialog.shown[i];
        SCOPED_TRACE(shown.path);
        EXPECT_EQ(std::vector({shown.x, shown.y, shown.width, shown.height}),
                  std::vector<int>(
                      {expected[i].Left, expected[i].Top, expected[i].Width, expected[i].Height}));
        const auto [captionWidth, asked] = dialog.fits.at(shown.path);
        EXPECT_GT(captionWidth, 0);
        EXPECT_LE(asked, shown.width) << "caption " << captionWidth << " pixels wide";
    }
}

// Captions of their own, hostile bytes among them, arrive whole and fit as the
// proposed ones do.
TEST(TclTkProgram, ItemCaptionsOfTheirOwnArriveByteForByteAndFit) {
    const RunningDialog dialog(CaptionedLayout(), Run::Report);
    ExpectShowsThePreview(dialog, CaptionedLayout());
    ASSERT_EQ(dialog.shown.size(), 9u);
    EXPECT_EQ(dialog.shown[3].caption, "\xe9{\"q\"}$x[y]\\");
    for (const Shown& shown : dialog.shown) {
        const auto [captionWidth, asked] = dialog.fits.at(shown.path);
        EXPECT_LE(asked, shown.width) << shown.path << ": " << captionWidth << " pixels wide";
    }
}

namespace {

// The focus and callback lines the checker reports for the keys, until none
// comes for a while.
std::vector<std::string> Heard(RunningDialog& dialog, Seconds wait = Seconds(1)) {
    std::vector<std::string> heard;
    while (const auto line = dialog.lines->Next(wait))
        heard.push_back(*line);
    return heard;
}

} // namespace

TEST(TclTkProgram, KeysVisitCallAndSkipAsTheLayoutSays) {
    for (const WidgetList& widgets : KeyLayouts()) {
        const DialogKeys keys = ExpectedKeys(widgets, WidgetIdentifiers(widgets), TestTextHeight);
        RunningDialog dialog(widgets, Run::Keys);
        const e2e::Input input(dialog.server.Environment());
        std::vector<std::string> tabs(keys.TabOrder.size() + 1, "Tab");
        input.Keys(tabs);
        std::vector<std::string> expected;
        for (const std::string& control : keys.TabOrder)
            expected.push_back("focus .w_" + control);
        expected.push_back("focus .w_" + keys.TabOrder.front()); // round again
        EXPECT_EQ(Heard(dialog), expected);
        const auto calls = [](const std::optional<std::string>& id) {
            return id ? std::vector<std::string>{"called " + *id} : std::vector<std::string>{};
        };
        input.Keys({"Return"});
        EXPECT_EQ(Heard(dialog), calls(keys.OnReturn)) << "Return";
        input.Keys({"Escape"});
        EXPECT_EQ(Heard(dialog), calls(keys.OnEscape)) << "Escape";
        for (const auto& [key, id] : keys.Mnemonics) {
            input.Keys({"alt+" + key});
            EXPECT_EQ(Heard(dialog), calls(id)) << "Alt+" << key;
        }
    }
}

// Of two overlapping controls the later one is above the earlier one on the X server.
TEST(TclTkProgram, ALaterControlIsAboveAnEarlierOne) {
    WidgetList widgets;
    AddWidget(widgets, "Button", "Button0", 20, 20, 80, 30);
    AddWidget(widgets, "Button", "Button1", 50, 30, 80, 30);
    RunningDialog dialog(widgets, Run::Input); // stays running
    const auto [earlier, parent] = dialog.windows.at(dialog.shown[0].path);
    const e2e::WindowId later = dialog.windows.at(dialog.shown[1].path).first;
    e2e::Screen screen(dialog.server.Display());
    const std::vector<e2e::WindowId> stack = screen.ChildrenBottomFirst(parent);
    const auto at = [&](e2e::WindowId id) { return std::ranges::find(stack, id) - stack.begin(); };
    ASSERT_LT(at(later), std::ssize(stack));
    EXPECT_GT(at(later), at(earlier));
}

TEST(TclTkProgram, DiagRecordsRealInput) {
    RunningDialog dialog(EveryClass(), Run::Input);
    const e2e::Input input(dialog.server.Environment());
    const auto at = [&](int x, int y) { return Point{dialog.origin.x + x, dialog.origin.y + y}; };
    // Check items: the first and the third of CheckBox1 (items 17 pixels high, 16 apart).
    input.Click(at(50, 80 + 16 + 8));
    dialog.WaitForDiag("t_CheckBox1,0", "1");
    input.Click(at(50, 80 + 48 + 8));
    dialog.WaitForDiag("t_CheckBox1,2", "1");
    // Radio items of two widgets are one group.
    input.Click(at(190, 140 + 32 + 8));
    dialog.WaitForDiag("radio", "t_Radio7,1");
    input.Click(at(310, 160 + 16 + 8));
    dialog.WaitForDiag("radio", "t_Radio8,0");
    // The edit's text replaced by a typed one; the multi-line edit's text extended.
    const std::string typed = "\xe9x\"y$[a]";
    input.Click(at(260, 105));
    input.Keys({"ctrl+slash", "Delete"});
    input.Type("éx\"y$[a]");
    dialog.WaitForDiag("t_Edit3", typed);
    input.Click(at(60, 170));
    input.Keys({"ctrl+End"});
    input.Type("éx\"y$[a]");
    dialog.WaitForDiag("t_Memo4", "Memo4" + typed);
    // The list's second row.
    input.Click(dialog.rows.at(".w_ListBox6"));
    const auto diag = dialog.WaitForDiag("t_ListBox6", "1");
    const std::map<std::string, std::string> expected{
        {"radio", "t_Radio8,0"},     {"t_CheckBox1,0", "1"}, {"t_CheckBox1,1", "0"},
        {"t_CheckBox1,2", "1"},      {"t_Edit3", typed},     {"t_ListBox6", "1"},
        {"t_Memo4", "Memo4" + typed}};
    EXPECT_EQ(diag, expected);
}
