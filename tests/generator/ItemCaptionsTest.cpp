// Item captions reach every output that captions items, each byte spelt as
// that output spells a text; the Motif file is the same with or without them.
#include "generator/appdefaults/AppDefaults.h"
#include "generator/athena/AthenaProgram.h"
#include "generator/motif/MotifFile.h"
#include "generator/tcltk/TclTkScript.h"
#include "generator/uil/UilModule.h"
#include "support/Layouts.h"
#include "support/OutputLines.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Entries follow item order: three options, three odd captions, three directions. The first odd
// caption is byte 0xE9 followed by {"q"}$x[y]\, where the spellings part: Tcl names the code point
// and escapes braces, quotes, dollar and brackets; Athena writes quotes and backslash in octal;
// UIL writes 0xE9 as decimal 233 where Athena and app-defaults write octal 351. The second odd
// caption is empty and has to stay empty. The last direction reads as the widget's own text, just
// as the last item of a widget without captions does.
const OutputLines Outputs[] = {
    {"Tcl/Tk",
     WriteTclTkScript,
     {"    checkbutton $base.w_Options-0 -text \"Match case\" -anchor w",
      "    checkbutton $base.w_Options-1 -text \"Whole word\" -anchor w",
      "    checkbutton $base.w_Options-2 -text \"Wrap around\" -anchor w",
      "    checkbutton $base.w_Odd-0 -text \"\\u00E9\\{\\\"q\\\"\\}\\$x\\[y\\]\\\\\" -anchor w",
      "    checkbutton $base.w_Odd-1 -text \"\" -anchor w",
      "    checkbutton $base.w_Odd-2 -text \"%s ! &amp;\" -anchor w",
      "    radiobutton $base.w_Direction-0 -text \"Up\" -anchor w",
      "    radiobutton $base.w_Direction-1 -text \"Down\" -anchor w",
      "    radiobutton $base.w_Direction-2 -text \"Direction\" -anchor w"}},
    {"Athena",
     WriteAthenaProgram,
     {"    XtSetArg(args[n], XtNlabel, \"Match case\"); n++;\n",
      "    XtSetArg(args[n], XtNlabel, \"Whole word\"); n++;\n",
      "    XtSetArg(args[n], XtNlabel, \"Wrap around\"); n++;\n",
      "    XtSetArg(args[n], XtNlabel, \"\\351{\\042q\\042}$x[y]\\134\"); n++;\n",
      "    XtSetArg(args[n], XtNlabel, \"\"); n++;\n",
      "    XtSetArg(args[n], XtNlabel, \"%s ! &amp;\"); n++;\n",
      "    XtSetArg(args[n], XtNlabel, \"Up\"); n++;\n",
      "    XtSetArg(args[n], XtNlabel, \"Down\"); n++;\n",
      "    XtSetArg(args[n], XtNlabel, \"Direction\"); n++;\n"}},
    {"UIL",
     WriteUilModule,
     {"object Options_0 : XmToggleButton {",
      "compound_string('Match case', character_set = iso_latin1);",
      "compound_string('Whole word', character_set = iso_latin1);",
      "compound_string('Wrap around', character_set = iso_latin1);",
      "compound_string('\\233\\{\"q\"}$x[y]\\\\', character_set = iso_latin1);",
      "compound_string('', character_set = iso_latin1);",
      "compound_string('%s ! &amp;', character_set = iso_latin1);",
      "compound_string('Up', character_set = iso_latin1);",
      "compound_string('Down', character_set = iso_latin1);",
      "compound_string('Direction', character_set = iso_latin1);"}},
    {"app-defaults",
     WriteAppDefaults,
     {"*Options_0.labelString: Match case\n", "*Options_1.labelString: Whole word\n",
      "*Options_2.labelString: Wrap around\n", "*Odd_0.labelString: \\351{\"q\"}$x[y]\\\\\n",
      "*Odd_1.labelString: \n", "*Odd_2.labelString: %s ! &amp;\n",
      "*Direction_0.labelString: Up\n", "*Direction_1.labelString: Down\n",
      "*Direction_2.labelString: Direction\n"}},
};

// Takes the list by value, so the clearing happens on the function's own list, which the return
// then moves out. Everything but the captions is left as it was.
WidgetList WithoutCaptions(WidgetList widgets) {
    for (std::size_t i = 0; i < widgets.Count(); ++i)
        widgets[i].Items.clear();
    return widgets;
}

} // namespace

TEST(ItemCaptions, ReachEveryOutputThatCaptionsItemsInItemOrder) {
    for (const OutputLines& output : Outputs) {
        const std::string text = Written(output.write, CaptionedLayout());
        ExpectLinesInOrder(output, text);
        // Without captions, item 0 would be called by the widget's text and its index, "Options0".
        // Widget names can't match by accident, since they put a separator or bracket before the
        // index.
        EXPECT_EQ(text.find("Options0"), std::string::npos) << output.name;
    }
}

TEST(ItemCaptions, LeaveTheMotifFileAsItIs) {
    const WidgetList captioned = CaptionedLayout();
    // Comparing two whole files catches a caption wherever it might leak, with no need to know the
    // Motif format here.
    EXPECT_EQ(Written(WriteMotifFile, captioned),
              Written(WriteMotifFile, WithoutCaptions(CaptionedLayout())));
}
