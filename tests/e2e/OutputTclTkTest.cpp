/*
 * Drives the editor through its real window to compose seven widgets, has it write them as a
 * Tcl/Tk script, and compares that file with a script spelled out in full here. The expected text
 * lists the procs first and the widgets after them, both in the order in which the test creates
 * the widgets, so a change to one has to be matched in the other. A last step runs the written
 * script and measures the window it opens.
 */
#include "MainWindow.h"
#include "Session.h"
#include "support/TclTkFiles.h"
#include <gtest/gtest.h>

using namespace e2e;
using vorlentia::ReadFile;

namespace {

// The layout composed below, as a Tcl/Tk script: texts escaped, the second "Ok" named apart.
const std::string ComposedScript =
    vorlentia::TclTkOpening +
    "proc f_Ok {} {\n"
    "}\n"
    "\n"
    "proc f_Pick {list} {\n"
    "    set selected [$list curselection]\n"
    "    set ::diag(t_Pick) [expr {$selected eq \"\" ? -1 : [lindex $selected 0]}]\n"
    "}\n"
    "\n"
    "proc f_Notes {text} {\n"
    "    set ::diag(t_Notes) [$text get 1.0 end-1c]\n"
    "    $text edit modified 0\n"
    "}\n"
    "\n"
    "proc f_Ok_2 {} {\n"
    "}\n"
    "\n" +
    vorlentia::TclTkCreation420x218 +
    "    button $base.w_Ok -text \"Ok\" -command f_Ok\n"
    "    place $base.w_Ok -x 20 -y 20 -width 36 -height 30\n"
    "    label $base.w___a__b_ -text \"\\$\\[a\\]\\{b\\}\" -anchor w -justify left\n"
    "    place $base.w___a__b_ -x 100 -y 20 -width 76 -height 30\n"
    "    set ::diag(t_Pick) -1\n"
    "    listbox $base.w_Pick -exportselection 0\n"
    "    bind $base.w_Pick <<ListboxSelect>> {f_Pick %W}\n"
    "    place $base.w_Pick -x 20 -y 100 -width 52 -height 30\n"
    "    canvas $base.w_Paint -background white -borderwidth 1 -relief solid -highlightthickness "
    "0\n"
    "    place $base.w_Paint -x 200 -y 100 -width 60 -height 30\n"
    "    set ::diag(t_Notes) \"Notes\"\n"
    "    frame $base.w_Notes\n"
    "    text $base.w_Notes.text -wrap word -width 1 -height 1 -yscrollcommand "
    "[list "
    "$base.w_Notes.scroll set]\n"
    "    scrollbar $base.w_Notes.scroll -command [list $base.w_Notes.text yview]\n"
    "    pack $base.w_Notes.scroll -side right -fill y\n"
    "    pack $base.w_Notes.text -side left -fill both -expand 1\n"
    "    $base.w_Notes.text insert end $::diag(t_Notes)\n"
    "    $base.w_Notes.text edit modified 0\n"
    "    bind $base.w_Notes.text <<Modified>> {f_Notes %W}\n"
    "    place $base.w_Notes -x 300 -y 150 -width 60 -height 30\n"
    "    set ::diag(t_x_y) \"x\\\"y\"\n"
    "    entry $base.w_x_y -textvariable ::diag(t_x_y)\n"
    "    place $base.w_x_y -x 200 -y 160 -width 44 -height 30\n"
    "    button $base.w_Ok_2 -text \"Ok\" -command f_Ok_2\n"
    "    place $base.w_Ok_2 -x 20 -y 160 -width 36 -height 30\n"
    "}\n"
    "\n" +
    vorlentia::TclTkEnding;

class OutputTclTk : public testing::Test {
  protected:
    // Stays ahead of the other two members: they are initialised in declaration order, and both
    // are built from it.
    Session session;
    MainWindow main{session};
    const std::filesystem::path script = session.directory.Path() / "dialog.tcl";
};

} // namespace

TEST_F(OutputTclTk, WritesTheComposedLayoutAsAScriptThatRuns) {
    main.Create("Button", "Ok", 20, 20);
    // Each character of the text that is not a letter becomes an underscore in the widget's name,
    // so "$[a]{b}" gives w___a__b_, while the shown text keeps them behind backslashes.
    main.Create("Label", "$[a]{b}", 100, 20);
    main.Create("ListBox", "Pick", 20, 100);
    main.Create("Drawing Area", "Paint", 200, 100);
    main.Create("EditMultiLine", "Notes", 300, 150);
    main.Create("Edit", "x\"y", 200, 160);
    // Repeats the first widget's text on purpose: its name is taken, so this one becomes w_Ok_2
    // with f_Ok_2.
    main.Create("Button", "Ok", 20, 160);
    main.OutputTclTk(script.string());
    EXPECT_EQ(ReadFile(script), ComposedScript);

    // Output MOTIF keeps a name of its own; this command offers the one it was given.
    main.OutputMotif((session.directory.Path() / "dialog.c").string());
    // Without this, the file left by the first output would satisfy the comparison below even if
    // the second wrote nothing.
    std::filesystem::remove(script);
    main.OutputTclTk();
    EXPECT_EQ(ReadFile(script), ComposedScript);

    // Run as written, the script opens the dialog area's size.
    ProcessOptions options;
    // Puts wish on the session's own X server, the one whose windows session.screen watches.
    options.environment = session.server.Environment();
    Process wish({"wish8.6", script.string()}, options);
    const TopLevel dialog = session.screen.WaitForNewWindow({main.Window().id});
    // The size is not that of the widgets' extent: the rightmost ends at 300 + 60 = 360 and the
    // lowest at 160 + 30 = 190.
    EXPECT_EQ(dialog.geometry.width, 420);
    EXPECT_EQ(dialog.geometry.height, 218);
}
