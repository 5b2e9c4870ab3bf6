// The keys of a dialog in every output that honours them, in the order each
// writes them; the Motif file is the same with or without them.
#include "generator/athena/AthenaProgram.h"
#include "generator/motif/MotifFile.h"
#include "generator/tcltk/TclTkScript.h"
#include "generator/uil/UilModule.h"
#include "support/Layouts.h"
#include "support/OutputLines.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Each entry pairs a writer with pieces of its output, listed in the order they must appear, so
// moving a piece can fail the test even if the text is right. Literals with no comma between them
// form one piece. That ties a setting to its widget: in the Athena entry the line that sets
// XtNsensitive to False must come directly before the one that creates w_Locked.
const OutputLines Outputs[] = {
    {"Tcl/Tk",
     WriteTclTkScript,
     {"proc Vorlentia_Return {window button} {\n",
      "    button $base.w_Ok -text \"Ok\" -command f_Ok -underline 0\n",
      "    button $base.w_Cancel -text \"Cancel\" -command f_Cancel\n",
      "    button $base.w_Apply -text \"Apply\" -command f_Apply -underline 1\n",
      "    bindtags $father [linsert [bindtags $father] 1 $keys]\n",
      "    bindtags $base.w_Bold-0 [linsert [bindtags $base.w_Bold-0] 1 $keys]\n",
      "    $base.w_Help configure -state disabled\n",
      "    bind $keys <Return> [list Vorlentia_Return %W $base.w_Ok]\n",
      "    bind $keys <Alt-Key-o> [list $base.w_Ok invoke]\n",
      "    bind $keys <Alt-Key-O> [list $base.w_Ok invoke]\n",
      "    bind $keys <Escape> [list $base.w_Cancel invoke]\n",
      "    bind $keys <Alt-Key-p> [list $base.w_Apply invoke]\n"}},
    {"Athena",
     WriteAthenaProgram,
     {"static Widget *Focus_Order[] = {\n    &w_Name,\n    &w_Locked,\n    &w_Bold[0],\n"
      "    &w_Ok,\n    &w_Cancel,\n    &w_Help,\n    &w_Apply\n};\n",
      "    XtSetArg(args[n], XtNsensitive, False); n++;\n"
      "    w_Locked = XtCreateManagedWidget(",
      "XtParseTranslationTable(\"<Key>Tab: Focus_Next()\\n<Key>Return: Press_Button(w_Ok)\\n"
      "Alt<Key>o: Press_Button(w_Ok)\\n<Key>Escape: Press_Button(w_Cancel)\\n"
      "Alt<Key>h: Press_Button(w_Help)\\nAlt<Key>p: Press_Button(w_Apply)\");\n",
      "        XtOverrideTranslations(w_Bold[0], keys);\n",
      "        XtSetKeyboardFocus(father, w_Name);\n"}},
    {"UIL",
     WriteUilModule,
     {"        XmNdefaultButton = XmPushButton Ok;\n",
      "        XmNcancelButton = XmPushButton Cancel;\n",
      "        XmNsensitive = false;\n        XmNnavigationType = XmEXCLUSIVE_TAB_GROUP;\n",
      "object Bold_0 : XmToggleButton {", "        XmNnavigationType = XmEXCLUSIVE_TAB_GROUP;\n",
      "        XmNmnemonic = keysym('O');\n"
      "        XmNaccelerators = translation_table('#override', 'Alt<Key>o: ArmAndActivate()');\n",
      "        XmNsensitive = false;\n        XmNmnemonic = keysym('H');\n",
      "        XmNmnemonic = keysym('p');\n"}},
};

} // namespace

// The layout is built anew for each output, so all of them are held to the same widgets and keys.
TEST(DialogKeys, ReachEveryOutputThatHonoursThem) {
    for (const OutputLines& output : Outputs) {
        const std::string text = Written(output.write, KeysLayout());
        ExpectLinesInOrder(output, text);
    }
}

// Compares two whole outputs instead of looking for listed lines, so a difference anywhere in the
// Motif file fails the test.
TEST(DialogKeys, LeaveTheMotifFileAsItIs) {
    WidgetList plain = KeysLayout();
    for (std::size_t i = 0; i < plain.Count(); ++i) {
        // These three fields are put back to the values of a widget that is enabled and has no
        // mnemonic or role. Everything else stays as KeysLayout gives it, so a difference between
        // the outputs can come only from them.
        plain[i].Sensitive = true;
        plain[i].Mnemonic = 0;
        plain[i].Role = ButtonRole::None;
    }
    // KeysLayout is called again here because the first copy has just been changed.
    EXPECT_EQ(Written(WriteMotifFile, KeysLayout()), Written(WriteMotifFile, plain));
}
