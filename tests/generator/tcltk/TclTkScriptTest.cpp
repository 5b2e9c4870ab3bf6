#include "generator/tcltk/TclTkScript.h"
#include "generator/tcltk/TclString.h"
#include "ports/Guard.h"
#include "preview/TestFormControls.h"
#include "support/FakeMessageBoxes.h"
#include "support/Layouts.h"
#include "support/OutputCommandTest.h"
#include "support/OutputFakes.h"
#include "support/RecordingFile.h"
#include "support/TclTkFiles.h"
#include "support/TempDir.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace vorlentia;

namespace {

constexpr ParentSize Area{420, 218};

// The word as a line gets it.
std::string TclString(std::string_view text) {
    const TclWord word{text};
    std::string written(word.Capacity(), '\0');
    written.resize(static_cast<std::size_t>(word.WriteAt(written.data()) - written.data()));
    return written;
}

// The script as a text.
std::string TclTkScript(const WidgetList& widgets, Int16 textHeight, ParentSize area) {
    RecordingFile text;
    WriteTclTkScript(text, widgets, textHeight, area);
    return std::move(text.Bytes);
}

const std::string WorkedExampleScript =
    TclTkOpening +
    "proc f_Button0 {} {\n"
    "}\n"
    "\n"
    "proc f_CheckBox1 {item} {\n"
    "}\n"
    "\n" +
    TclTkCreation420x218 +
    "    button $base.w_Button0 -text \"Button0\" -command f_Button0\n"
    "    place $base.w_Button0 -x 40 -y 30 -width 76 -height 30\n"
    "    set ::diag(t_CheckBox1,0) 0\n"
    "    checkbutton $base.w_CheckBox1-0 -text \"CheckBox10\" -anchor w -padx 0 -pady 0 "
    "-borderwidth 0 -highlightthickness 0 -variable "
    "::diag(t_CheckBox1,0) -command {f_CheckBox1 0}\n"
    "    place $base.w_CheckBox1-0 -x 40 -y 96 -width 97 -height 17\n"
    "    set ::diag(t_CheckBox1,1) 0\n"
    "    checkbutton $base.w_CheckBox1-1 -text \"CheckBox1\" -anchor w -padx 0 -pady 0 "
    "-borderwidth 0 -highlightthickness 0 -variable "
    "::diag(t_CheckBox1,1) -command {f_CheckBox1 1}\n"
    "    place $base.w_CheckBox1-1 -x 40 -y 112 -width 97 -height 17\n"
    "}\n"
    "\n" +
    TclTkEnding;

const std::string EveryClassScript =
    TclTkOpening +
    "proc f_Button0 {} {\n"
    "}\n"
    "\n"
    "proc f_CheckBox1 {item} {\n"
    "}\n"
    "\n"
    "proc f_Memo4 {text} {\n"
    "    set ::diag(t_Memo4) [$text get 1.0 end-1c]\n"
    "    $text edit modified 0\n"
    "}\n"
    "\n"
    "proc f_ListBox6 {list} {\n"
    "    set selected [$list curselection]\n"
    "    set ::diag(t_ListBox6) [expr {$selected eq \"\" ? -1 : [lindex $selected 0]}]\n"
    "}\n"
    "\n"
    "proc f_Radio7 {item} {\n"
    "}\n"
    "\n" +
    TclTkCreation420x218 +
    "    set ::diag(radio) none\n"
    "    button $base.w_Button0 -text \"Button0\" -command f_Button0\n"
    "    place $base.w_Button0 -x 40 -y 30 -width 76 -height 30\n"
    "    set ::diag(t_CheckBox1,0) 0\n"
    "    checkbutton $base.w_CheckBox1-0 -text \"CheckBox10\" -anchor w -padx 0 -pady 0 "
    "-borderwidth 0 -highlightthickness 0 -variable "
    "::diag(t_CheckBox1,0) -command {f_CheckBox1 0}\n"
    "    place $base.w_CheckBox1-0 -x 40 -y 96 -width 97 -height 17\n"
    "    set ::diag(t_CheckBox1,1) 0\n"
    "    checkbutton $base.w_CheckBox1-1 -text \"CheckBox11\" -anchor w -padx 0 -pady 0 "
    "-borderwidth 0 -highlightthickness 0 -variable "
    "::diag(t_CheckBox1,1) -command {f_CheckBox1 1}\n"
    "    place $base.w_CheckBox1-1 -x 40 -y 112 -width 97 -height 17\n"
    "    set ::diag(t_CheckBox1,2) 0\n"
    "    checkbutton $base.w_CheckBox1-2 -text \"CheckBox1\" -anchor w -padx 0 -pady 0 "
    "-borderwidth 0 -highlightthickness 0 -variable "
    "::diag(t_CheckBox1,2) -command {f_CheckBox1 2}\n"
    "    place $base.w_CheckBox1-2 -x 40 -y 128 -width 97 -height 17\n"
    "    canvas $base.w_Drawing2 -background white -borderwidth 1 -relief solid "
    "-highlightthickness 0\n"
    "    place $base.w_Drawing2 -x 200 -y 10 -width 100 -height 60\n"
    "    set ::diag(t_Edit3) \"Edit3\"\n"
    "    entry $base.w_Edit3 -textvariable ::diag(t_Edit3)\n"
    "    place $base.w_Edit3 -x 200 -y 90 -width 120 -height 30\n"
    "    set ::diag(t_Memo4) \"Memo4\"\n"
    "    frame $base.w_Memo4\n"
    "    text $base.w_Memo4.text -wrap word -width 1 -height 1 -yscrollcommand "
    "[list "
    "$base.w_Memo4.scroll set]\n"
    "    scrollbar $base.w_Memo4.scroll -command [list $base.w_Memo4.text yview]\n"
    "    pack $base.w_Memo4.scroll -side right -fill y\n"
    "    pack $base.w_Memo4.text -side left -fill both -expand 1\n"
    "    $base.w_Memo4.text insert end $::diag(t_Memo4)\n"
    "    $base.w_Memo4.text edit modified 0\n"
    "    bind $base.w_Memo4.text <<Modified>> {f_Memo4 %W}\n"
    "    place $base.w_Memo4 -x 10 -y 140 -width 150 -height 70\n"
    "    label $base.w_Label5 -text \"Label5\" -anchor w -justify left\n"
    "    place $base.w_Label5 -x -5 -y 3 -width 68 -height 30\n"
    "    set ::diag(t_ListBox6) -1\n"
    "    listbox $base.w_ListBox6 -exportselection 0\n"
    "    bind $base.w_ListBox6 <<ListboxSelect>> {f_ListBox6 %W}\n"
    "    place $base.w_ListBox6 -x 330 -y 60 -width 80 -height 90\n"
    "    radiobutton $base.w_Radio7-0 -text \"Radio70\" -anchor w -padx 0 -pady 0 -borderwidth 0 "
    "-highlightthickness 0 -variable ::diag(radio) -value "
    "t_Radio7,0 -command {f_Radio7 0}\n"
    "    place $base.w_Radio7-0 -x 180 -y 156 -width 113 -height 17\n"
    "    radiobutton $base.w_Radio7-1 -text \"Radio7\" -anchor w -padx 0 -pady 0 -borderwidth 0 "
    "-highlightthickness 0 -variable ::diag(radio) -value "
    "t_Radio7,1 -command {f_Radio7 1}\n"
    "    place $base.w_Radio7-1 -x 180 -y 172 -width 113 -height 17\n"
    "}\n"
    "\n" +
    TclTkEnding;

const std::string EmptyLayoutScript = TclTkOpening + TclTkCreation420x218 +
                                      "}\n"
                                      "\n" +
                                      TclTkEnding;

// The lines of Creation_Widget between the font of its controls and the closing brace.
std::vector<std::string> CreationLines(const std::string& script) {
    constexpr std::string_view FontLine = "*]*font VorlentiaFont\n";
    const std::size_t start = script.find(FontLine) + FontLine.size();
    std::istringstream body(script.substr(start, script.find("\n}\n", start) + 1 - start));
    std::vector<std::string> lines;
    for (std::string line; std::getline(body, line);)
        lines.push_back(line);
    return lines;
}

using OutputTclTkCommand = OutputCommandTest<OutputRow("OutPut Tcl-tk")>;

} // namespace

TEST_F(OutputTclTkCommand, WritesTheWorkedExample) {
    dialog.Chosen = dir / "dialog.tcl";
    Run();
    EXPECT_TRUE(messages.warnings.empty());
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(ReadFile(dialog.Chosen), WorkedExampleScript);
    EXPECT_EQ(dialog.Filters, std::vector<std::string>{"Tcl/Tk script *.tcl|*.tcl"});
    EXPECT_EQ(canvas.Measured, std::vector<std::string>{"azer"});
}

// The area and the text height are those of the moment of writing.
TEST_F(OutputTclTkCommand, MeasuresWhenItWrites) {
    const std::string script = RunWithLateSizes(dir / "late");
    EXPECT_NE(script.find("    $father configure -width 640 -height 300\n"), std::string::npos);
    EXPECT_NE(script.find("place $base.w_CheckBox1-3 -x 40 -y 112 -width 97 -height 17\n"),
              std::string::npos);
}

TEST_F(OutputTclTkCommand, FailuresAreReportedAsForMotif) {
    dialog.Chosen = dir / "missing/dialog.tcl";
    Run();
    EXPECT_EQ(messages.warnings, std::vector<std::string>{"error file"});
    dialog.Chosen = "/dev/full";
    Run();
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Disk full"});
    dialog.Confirms = false;
    dialog.Chosen = dir / "cancelled.tcl";
    Run();
    EXPECT_FALSE(std::filesystem::exists(dialog.Chosen));
    EXPECT_EQ(messages.warnings.size() + messages.errors.size(), 2u);
}

TEST(TclTkScript, EveryClass) {
    EXPECT_EQ(TclTkScript(EveryClassLayout(), TestTextHeight, Area), EveryClassScript);
}

TEST(TclTkScript, EmptyLayout) {
    EXPECT_EQ(TclTkScript(WidgetList(), TestTextHeight, Area), EmptyLayoutScript);
}

TEST(TclTkScript, EmptyRectanglesAreMadeButNotPlacedAndNoItemsMeansNoControls) {
    WidgetList widgets;
    AddWidget(widgets, "Button", "flat", 10, 10, 50, 0);
    AddWidget(widgets, "Label", "thin", 10, 10, -3, 20);
    AddWidget(widgets, "CheckBox", "short", 10, 10, 80, 15);
    AddWidget(widgets, "RadioButton", "negative", 10, 10, 80, -40);
    const std::string script = TclTkScript(widgets, TestTextHeight, Area);
    EXPECT_EQ(CreationLines(script),
              (std::vector<std::string>{
                  "    button $base.w_flat -text \"flat\" -command f_flat",
                  "    label $base.w_thin -text \"thin\" -anchor w -justify left",
              }));
}

// Names come from the texts, made unique; texts are escaped wherever they go.
TEST(TclTkScript, NamesAndTexts) {
    WidgetList widgets;
    for (const char* text : {"int", "int", "int_2", "", "9 lives", "$[exec rm]"})
        AddWidget(widgets, "Button", text, 0, 0, 10, 10);
    AddWidget(widgets, "Edit", "{a}\\", 0, 0, 10, 10);
    AddWidget(widgets, "RadioButton", "caf\xe9", 0, 0, 10, 16);
    const std::string script = TclTkScript(widgets, TestTextHeight, Area);
    for (const char* line : {
             "    button $base.w_int -text \"int\" -command f_int\n",
             "    button $base.w_int_2 -text \"int\" -command f_int_2\n",
             "    button $base.w_int_2_2 -text \"int_2\" -command f_int_2_2\n",
             "    button $base.w__ -text \"\" -command f__\n",
             "    button $base.w_9_lives -text \"9 lives\" -command "
             "f_9_lives\n",
             "    button $base.w___exec_rm_ -text \"\\$\\[exec rm\\]\" -command f___exec_rm_\n",
             "proc f___exec_rm_ {} {\n",
             "    set ::diag(t__a__) \"\\{a\\}\\\\\"\n",
             "    entry $base.w__a__ -textvariable ::diag(t__a__)\n",
             "    radiobutton $base.w_caf_-0 -text \"caf\\u00E9\" -anchor w -padx 0 -pady 0 "
             "-borderwidth 0 -highlightthickness 0 -variable "
             "::diag(radio) "
             "-value t_caf_,0 -command {f_caf_ 0}\n",
         })
        EXPECT_NE(script.find(line), std::string::npos) << line;
}

// Whatever the texts, the script is plain ASCII with LF line ends.
TEST(TclTkScript, IsPlainAsciiForEveryByteInEveryClass) {
    std::string every;
    for (int byte = 1; byte <= 255; ++byte)
        every += static_cast<char>(byte);
    WidgetList widgets;
    for (const CatalogueEntry& entry : Catalogue)
        AddWidget(widgets, entry.ClassName, every, 0, 0, 100, 40);
    const std::string script = TclTkScript(widgets, TestTextHeight, Area);
    for (const char byte : script)
        ASSERT_TRUE(byte == '\n' || (byte >= 0x20 && byte <= 0x7E)) << int(byte);
}

TEST(TclString, EscapesWhatTclWouldRead) {
    const struct {
        std::string text;
        std::string word;
    } cases[] = {
        {"", R"("")"},
        {"Button0", R"("Button0")"},
        {"a b\t", R"("a b\u0009")"},
        {"\"", R"("\"")"},
        {"\\", R"("\\")"},
        {"$[exec rm]", R"("\$\[exec rm\]")"},
        {"{}", R"("\{\}")"},
        {"?\?=", R"("??=")"},
        {"*/", R"("*/")"},
        {"#;", R"("#;")"},
        {"line\nnext\r", R"("line\u000Anext\u000D")"},
        {"caf\xe9 \x7f\xff", R"("caf\u00E9 \u007F\u00FF")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TclString(c.text), c.word) << c.text;
}

TEST(TclString, EveryByteHasItsOwnEscape) {
    for (int byte = 1; byte <= 255; ++byte) {
        const char text[] = {static_cast<char>(byte), 0};
        char expected[16];
        if (byte < 0x20 || byte > 0x7E)
            std::snprintf(expected, sizeof expected, "\"\\u%04X\"", byte);
        else if (std::string_view("\\\"$[]{}").find(char(byte)) != std::string_view::npos)
            std::snprintf(expected, sizeof expected, "\"\\%c\"", byte);
        else
            std::snprintf(expected, sizeof expected, "\"%c\"", byte);
        EXPECT_EQ(TclString(text), expected) << byte;
    }
}

// Each placed control of a random layout is where the Test preview puts the same
// control, in the same order, with the preview's size.
TEST(TclTkScript, PlacesWhatThePreviewShowsForRandomLayouts) {
    std::mt19937 random(14);
    for (int round = 0; round < 20; ++round) {
        WidgetList widgets;
        for (int i = 0; i < 40; ++i) {
            const auto& entry = Catalogue[random() % Catalogue.size()];
            const auto any = [&](int low, int high) {
                return Wrap16(low + int(random() % unsigned(high - low + 1)));
            };
            AddWidget(widgets, entry.ClassName, "w", any(-32768, 32767), any(-32768, 32767),
                      any(-20, 200), any(-40, 120));
        }
        const Int16 textHeight = Wrap16(int(random() % 30) - 2);
        std::vector<std::string> expected;
        for (const PlannedControl& control : TestFormControls(widgets, textHeight))
            if (control.Width > 0 && control.Height > 0)
                expected.push_back("-x " + std::to_string(control.Left) + " -y " +
                                   std::to_string(control.Top) + " -width " +
                                   std::to_string(control.Width) + " -height " +
                                   std::to_string(control.Height));
        std::vector<std::string> placed;
        for (const std::string& line : CreationLines(TclTkScript(widgets, textHeight, Area)))
            if (line.starts_with("    place "))
                placed.push_back(line.substr(line.find(" -x ") + 1));
        EXPECT_EQ(placed, expected) << "round " << round;
    }
}

// An anchored control is placed from father's sides, or from its centre's
// relative place; a toplevel father is made no smaller than the area.
TEST(TclTkScript, AnchoredControlsArePlacedRelativeToFather) {
    WidgetList widgets;
    AddWidget(widgets, "Button", "kept", 10, 20, 76, 30);
    AddWidget(widgets, "Edit", "stretched", 10, 60, 300, 24).Anchored = {true, true, true, true};
    AddWidget(widgets, "Label", "corner", 330, 180, 80, 30).Anchored = {false, false, true, true};
    AddWidget(widgets, "CheckBox", "centred", 171, 93, 80, 16).Anchored = {false, false, false,
                                                                           false};
    const std::string script = TclTkScript(widgets, TestTextHeight, Area);
    std::vector<std::string> placed;
    for (const std::string& line : CreationLines(script))
        if (line.starts_with("    place "))
            placed.push_back(line);
    // The centred item, 97 x 17 at (171, 109): centre 171 + 48 of 420, 109 + 8 of 218.
    EXPECT_EQ(placed, (std::vector<std::string>{
                          "    place $base.w_kept -x 10 -y 20 -width 76 -height 30",
                          "    place $base.w_stretched -x 10 -y 60 -relwidth 1 -width -120 "
                          "-relheight 1 -height -194",
                          "    place $base.w_corner -relx 1 -x -90 -rely 1 -y -38 -width 80 "
                          "-height 30",
                          "    place $base.w_centred-0 -relx 0.5214285714285715 -x -48 -rely "
                          "0.536697247706422 -y -8 -width 97 -height 17",
                      }));
    EXPECT_NE(script.find("    if {[winfo toplevel $father] eq $father} {\n"
                          "        wm minsize $father 420 218\n"
                          "    }\n"),
              std::string::npos);
    EXPECT_EQ(TclTkScript(EveryClassLayout(), TestTextHeight, Area).find("minsize"),
              std::string::npos);
}
