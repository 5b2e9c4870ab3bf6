// Written Athena programs built with the strict flags and run on an X server of
// their own: a checker compiled with each file checks every control against the
// preview's rule from inside, and real X input must reach the record diag.
#include "Keyboard.h"
#include "fileio/PosixOutputFile.h"
#include "generator/Identifiers.h"
#include "generator/athena/AthenaProgram.h"
#include "preview/TestFormControls.h"
#include "support/DialogKeys.h"
#include "support/Layouts.h"
#include "support/TempDir.h"
#include "xharness/Input.h"
#include "xharness/Process.h"
#include "xharness/Screen.h"
#include "xharness/XServer.h"
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sstream>
#include <unistd.h>

using namespace vorlentia;

namespace {

constexpr ParentSize Area{420, 218};

const std::vector<std::string> StrictFlags = {
    "-std=c99", "-Wall", "-Wextra", "-Wno-unused-parameter", "-pedantic", "-Werror"};
const std::vector<std::string> Libraries = {"-lXaw", "-lXmu", "-lXt", "-lX11"};

char KindLetter(ClassId kind) {
    switch (kind) {
    case ClassId::Button:
        return 'B';
    case ClassId::CheckBox:
        return 'C';
    case ClassId::RadioButton:
        return 'R';
    case ClassId::DrawingArea:
        return 'S';
    case ClassId::Edit:
        return 'E';
    case ClassId::EditMultiLine:
        return 'M';
    case ClassId::Label:
        return 'L';
    case ClassId::ListBox:
        return 'I';
    }
    return '?';
}

// What the checker compares with: the area, each control the preview makes
// (texts as byte values, so that no escaping of ours is trusted), and a
// function that prints every value of the record.
std::string ExpectedHeader(const WidgetList& widgets) {
    const std::vector<PlannedControl> controls = TestFormControls(widgets, TestTextHeight);
    const std::vector<std::string> ids = WidgetIdentifiers(widgets);
    std::ostringstream texts, rows, record;
    std::size_t next = 0;
    for (std::size_t i = 0; i < widgets.Count(); ++i) {
        const std::size_t count = ControlCount(widgets[i], TestTextHeight);
        const bool items = IsItemList(widgets[i]);
        for (std::size_t j = 0; j < count; ++j, ++next) {
            const PlannedControl& control = controls[next];
            const std::string variable =
                "w_" + ids[i] + (items ? "[" + std::to_string(j) + "]" : "");
            texts << "static const unsigned char text_" << next << "[] = {";
            for (const char c : control.Text)
                texts << int(static_cast<unsigned char>(c)) << ", ";
            texts << "0};\n";
            rows << "    {&" << variable << ", '" << KindLetter(control.Kind) << "', "
                 << control.Left << ", " << control.Top << ", " << control.Width << ", "
                 << control.Height << ", (const char *)text_" << next << "},\n";
            if (items)
                record << "    printf(\"t_" << ids[i] << "[" << j << "] %d\\n\", diag.t_" << ids[i]
                       << "[" << j << "]);\n";
        }
        const ClassId kind = widgets[i].WidgetClass;
        if (kind == ClassId::Edit || kind == ClassId::EditMultiLine)
            record << "    PrintText(\"t_" << ids[i] << "\", diag.t_" << ids[i] << ");\n";
        if (kind == ClassId::ListBox)
            record << "    printf(\"t_" << ids[i] << " %d\\n\", diag.t_" << ids[i] << ");\n";
    }
    return "#define AREA_WIDTH " + std::to_string(Area.Width) + "\n#define AREA_HEIGHT " +
           std::to_string(Area.Height) + "\n" + texts.str() +
           "static const struct Expected expected[] = {\n" + rows.str() +
           "};\nstatic void PrintRecord(void)\n{\n" + record.str() + "}\n";
}

// The record line of a text: its name and its bytes.
std::string TextLine(const std::string& name, const std::string& text) {
    std::string line = name;
    for (const char c : text)
        line += " " + std::to_string(int(static_cast<unsigned char>(c)));
    return line;
}

// Reads a child's stdout line by line, with a deadline for each line.
class LineReader {
  public:
    explicit LineReader(int fd) : fd_(fd) {}
    ~LineReader() { close(fd_); }
    std::string Next() {
        if (auto line = NextWithin(std::chrono::milliseconds(20000)))
            return *line;
        throw std::runtime_error("no line from the checker in time");
    }
    // The next line, or none when none comes in time.
    std::optional<std::string> NextWithin(std::chrono::milliseconds wait) {
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd readable{fd_, POLLIN, 0};
            char chunk[4096];
            if (poll(&readable, 1, int(wait.count())) <= 0)
                return std::nullopt;
            const ssize_t count = read(fd_, chunk, sizeof chunk);
            if (count <= 0)
                throw std::runtime_error("the checker ended early");
            buffer_.append(chunk, static_cast<std::size_t>(count));
        }
    }

  private:
    int fd_;
    std::string buffer_;
};

class AthenaProgramRun : public testing::Test {
  protected:
    // Writes the layout through the generator and builds it twice: as its own
    // program and with the checker.
    void Build(const WidgetList& widgets) {
        auto file = PosixOutputFile::Create(dir / "dialog.c");
        ASSERT_TRUE(file);
        WriteAthenaProgram(*file, widgets, TestTextHeight, Area);
        file->Close();
        WriteFile(dir / "expected.h", ExpectedHeader(widgets));
        Gcc({"-DVORLENTIA_MAIN", dir / "dialog.c", "-o", dir / "dialog"});
        Gcc({"-I", dir.Path().string(), ATHENA_CHECKER, "-o", dir / "check"});
    }

    void Gcc(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"gcc"};
        command.insert(command.end(), StrictFlags.begin(), StrictFlags.end());
        command.insert(command.end(), arguments.begin(), arguments.end());
        command.insert(command.end(), Libraries.begin(), Libraries.end());
        e2e::Output(command, {}, e2e::Seconds(60));
    }

    // The program built with its own main opens a window of the dialog's size.
    void ExpectTheProgramOpensItsWindow() {
        e2e::ProcessOptions options;
        options.environment = server.Environment();
        e2e::Process program({dir / "dialog"}, options);
        const e2e::TopLevel window = screen.WaitForWindow("dialog");
        EXPECT_EQ(window.geometry.width, Area.Width);
        EXPECT_EQ(window.geometry.height, Area.Height);
    }

    TempDir dir;
    e2e::XServer server;
    e2e::Screen screen{server.Display()};
};

WidgetList EveryClass() {
    WidgetList widgets;
    AddWidget(widgets, "Button", "Ok", 20, 10, 60, 30);
    AddWidget(widgets, "CheckBox", "Opt", 100, 0, 90, 48);
    AddWidget(widgets, "RadioButton", "Size", 210, 0, 90, 32);
    AddWidget(widgets, "RadioButton", "Style", 210, 50, 90, 32);
    AddWidget(widgets, "Label", "Title", 20, 60, 60, 20);
    AddWidget(widgets, "Edit", "Name", 20, 110, 120, 30);
    AddWidget(widgets, "EditMultiLine", "Notes", 150, 110, 120, 60);
    AddWidget(widgets, "ListBox", "Fonts", 330, 10, 80, 90);
    AddWidget(widgets, "Drawing Area", "Paint", 290, 120, 100, 60);
    return widgets;
}

// Texts of every kind, duplicates, every byte as a caption and a content, and
// sizes and item counts of zero and below.
WidgetList Hostile() {
    const std::string everyByte = EveryByte();
    WidgetList widgets;
    AddWidget(widgets, "Label", everyByte, 0, 0, 300, 20);
    AddWidget(widgets, "Edit", everyByte, 0, 22, 300, 30);
    AddWidget(widgets, "CheckBox", everyByte, 310, 0, 100, 32);
    AddWidget(widgets, "Button", "?\?=", 10, 60, 50, 25);
    AddWidget(widgets, "Button", "*/ int x; /*", 70, 60, 100, 25);
    AddWidget(widgets, "EditMultiLine", "$[exec rm]{}\\\"\na\tb\xe9", 180, 60, 120, 50);
    AddWidget(widgets, "CheckBox", "int", -20, -10, 90, 40);
    AddWidget(widgets, "CheckBox", "int", 10, 100, 90, 15);
    AddWidget(widgets, "RadioButton", "int_2", 10, 100, 90, -20);
    AddWidget(widgets, "RadioButton", "9 lives", 10, 120, 90, 16);
    AddWidget(widgets, "Button", "", 200, 120, 0, 30);
    AddWidget(widgets, "Edit", "", 200, 120, -10, 30);
    AddWidget(widgets, "Label", "", 200, 120, 40, 0);
    AddWidget(widgets, "ListBox", "{", -5, 150, 1, 40);
    AddWidget(widgets, "Drawing Area", "}", 250, 150, 2, 2);
    AddWidget(widgets, "Button", "\\", 260, 150, 3, 3);
    AddWidget(widgets, "Drawing Area", "Paint", 300, 120, 100, 90);
    return widgets;
}

} // namespace

TEST_F(AthenaProgramRun, HostileLayoutBuildsAndShowsWhatThePreviewShows) {
    Build(Hostile());
    ExpectTheProgramOpensItsWindow();
    e2e::ProcessOptions options;
    options.environment = server.Environment();
    const std::string report = e2e::Output({dir / "check"}, options);
    EXPECT_NE(report.find(", 0 failures"), std::string::npos) << report;
}

// The items of check boxes and radio buttons with the names the editor proposes,
// from the first counter to the largest and with two-digit item numbers, in the
// program's own font; overlapping buttons are stacked in their order (the
// checker checks the stacking of every layout).
TEST_F(AthenaProgramRun, ItemCaptionsFitAndALaterControlIsOnTop) {
    WidgetList widgets;
    AddProposedItemBoxes(widgets);
    AddWidget(widgets, "Button", "Button0", 320, 20, 80, 30);
    AddWidget(widgets, "Button", "Button1", 330, 30, 80, 30);
    AddWidget(widgets, "Edit", "Name", 320, 180, 80, 30); // the checker prints its text
    Build(widgets);
    e2e::ProcessOptions options;
    options.environment = server.Environment();
    const std::string report = e2e::Output({dir / "check", "--fits"}, options);
    EXPECT_NE(report.find(", 0 failures"), std::string::npos) << report;
    EXPECT_NE(report.find("fit 35 "), std::string::npos) << report; // every item measured
}

// Captions of their own, hostile bytes among them, arrive whole and fit as the
// proposed ones do.
TEST_F(AthenaProgramRun, ItemCaptionsOfTheirOwnArriveByteForByteAndFit) {
    WidgetList widgets = CaptionedLayout();
    AddWidget(widgets, "Edit", "Name", 320, 180, 80, 30); // the checker prints its text
    // The checker checks the preview's captions: the captions given, here.
    const std::vector<PlannedControl> planned = TestFormControls(widgets, TestTextHeight);
    for (const std::size_t control : {0u, 2u, 3u, 4u, 6u})
        EXPECT_EQ(planned[control].Text, widgets[control / 3].Items[control % 3]) << control;
    Build(widgets);
    e2e::ProcessOptions options;
    options.environment = server.Environment();
    const std::string report = e2e::Output({dir / "check", "--fits"}, options);
    EXPECT_NE(report.find("checked 10 controls, 0 failures"), std::string::npos) << report;
    EXPECT_NE(report.find("fit 8 "), std::string::npos) << report;
}

// Tab from the initial focus, Return, Escape and Alt with a mnemonic, for a
// table of layouts; the checker names a control by its place in the preview's.
TEST_F(AthenaProgramRun, KeysVisitCallAndSkipAsTheLayoutSays) {
    for (const WidgetList& layout : KeyLayouts()) {
        WidgetList widgets;
        for (const vorlentia::Build& widget : layout.All())
            AddWidget(widgets, widget);
        AddWidget(widgets, "Edit", "Last", 320, 180, 80, 30); // the checker prints its text
        const std::vector<std::string> ids = WidgetIdentifiers(widgets);
        const DialogKeys keys = ExpectedKeys(widgets, ids, TestTextHeight);
        std::vector<std::string> names; // by control, as the checker numbers them
        for (std::size_t i = 0; i < widgets.Count(); ++i)
            for (std::size_t item = 0; item < ControlCount(widgets[i], TestTextHeight); ++item)
                names.push_back(IsItemList(widgets[i]) ? ids[i] + "-" + std::to_string(item)
                                                       : ids[i]);
        Build(widgets);
        int pipeFds[2];
        ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
        e2e::ProcessOptions options;
        options.environment = server.Environment();
        options.stdoutFd = pipeFds[1];
        e2e::Process checker({dir / "check", "--keys"}, options);
        close(pipeFds[1]);
        LineReader lines(pipeFds[0]);
        EXPECT_NE(lines.Next().find(", 0 failures"), std::string::npos);
        ASSERT_EQ(lines.Next(), "ready");
        // What comes until the checker is quiet for a while.
        const auto heard = [&] {
            std::vector<std::string> said;
            while (const auto line = lines.NextWithin(std::chrono::milliseconds(800))) {
                const std::string focus = "focus ";
                said.push_back(line->starts_with(focus)
                                   ? focus + names.at(std::stoul(line->substr(focus.size())))
                                   : *line);
            }
            return said;
        };
        const e2e::Input input(server.Environment());
        input.Keys(std::vector<std::string>(keys.TabOrder.size(), "Tab"));
        std::vector<std::string> expected;
        for (const std::string& control : keys.TabOrder)
            expected.push_back("focus " + control);
        expected.push_back("focus " + keys.TabOrder.front());
        EXPECT_EQ(heard(), expected);
        const auto calls = [](const std::optional<std::string>& id) {
            return id ? std::vector<std::string>{"called " + *id} : std::vector<std::string>{};
        };
        input.Keys({"Return"});
        EXPECT_EQ(heard(), calls(keys.OnReturn)) << "Return";
        input.Keys({"Escape"});
        EXPECT_EQ(heard(), calls(keys.OnEscape)) << "Escape";
        for (const auto& [key, id] : keys.Mnemonics) {
            input.Keys({"alt+" + key});
            EXPECT_EQ(heard(), calls(id)) << "Alt+" << key;
        }
    }
}

TEST_F(AthenaProgramRun, EmptyLayoutBuilds) {
    auto file = PosixOutputFile::Create(dir / "dialog.c");
    WriteAthenaProgram(*file, WidgetList(), TestTextHeight, Area);
    file->Close();
    Gcc({"-DVORLENTIA_MAIN", dir / "dialog.c", "-o", dir / "dialog"});
    ExpectTheProgramOpensItsWindow();
}

TEST_F(AthenaProgramRun, EveryClassTakesRealInputIntoTheRecord) {
    const WidgetList widgets = EveryClass();
    Build(widgets);
    ExpectTheProgramOpensItsWindow();

    MapEAcute(server.Display());
    int pipeFds[2];
    ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    e2e::ProcessOptions options;
    options.environment = server.Environment();
    options.stdoutFd = pipeFds[1];
    e2e::Process checker({dir / "check", "--input"}, options);
    close(pipeFds[1]);
    LineReader lines(pipeFds[0]);
    const std::string report = lines.Next();
    EXPECT_NE(report.find(", 0 failures"), std::string::npos) << report;
    std::map<std::string, e2e::Point> targets;
    for (std::string line = lines.Next(); line != "ready"; line = lines.Next()) {
        std::istringstream words(line);
        std::string what;
        int index = 0;
        e2e::Point at;
        words >> what >> index >> at.x >> at.y;
        targets[what + " " + std::to_string(index)] = at;
    }
    // Controls in the order the preview makes them: Ok 0, Opt 1-3, Size 4-5,
    // Style 6-7, Title 8, Name 9, Notes 10, Fonts 11, Paint 12.
    const e2e::Input input(server.Environment());
    for (const char* control : {"target 2", "target 3", "target 3", "target 4", "target 7",
                                "target 7", "target 0", "target 12", "row 11"})
        input.Click(targets.at(control));
    input.Click(targets.at("target 9"));
    input.Keys({"ctrl+e"});
    input.Type("\xc3\xa9x\"y$[a]");
    input.Keys({"Return"});
    ASSERT_EQ(kill(checker.Id(), SIGUSR1), 0);

    std::vector<std::string> record;
    for (std::string line = lines.Next(); line != "end"; line = lines.Next())
        record.push_back(line);
    const std::vector<std::string> expected = {"t_Opt[0] 0",
                                               "t_Opt[1] 1",
                                               "t_Opt[2] 0",
                                               "t_Size[0] 0",
                                               "t_Size[1] 0",
                                               "t_Style[0] 0",
                                               "t_Style[1] 1",
                                               TextLine("t_Name", "Name\xe9x\"y$[a]"),
                                               TextLine("t_Notes", "Notes"),
                                               "t_Fonts 1"};
    EXPECT_EQ(record, expected);
    EXPECT_EQ(checker.Wait(e2e::Seconds(20)), 0);
}
