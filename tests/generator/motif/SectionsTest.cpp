/*
 * Checks the three sections of the Motif output separately: the record with the widget
 * declarations, the callbacks, and the creation function. Each helper runs one section writer into
 * a RecordingFile and returns its lines, which the tests compare whole or pick out by index. A
 * parameterised suite covers the widget classes one at a time; the tests after it cover lists,
 * item counts, extreme geometry and repeated texts. The last group follows the limit of 255
 * characters, which applies to single pieces of text and not always to a whole line.
 */
#include "generator/LineWriter.h"
#include "generator/motif/CallbackSection.h"
#include "generator/motif/CreationSection.h"
#include "generator/motif/DialogSection.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

using Lines = std::vector<std::string>;

// The lines a section writes, each without its CR LF.
template <class Section> Lines Written(const Section& write) {
    RecordingFile file;
    LineWriter out(file);
    write(out);
    // The writer collects text in its own buffer, so the file may still be empty until this call.
    // Reading the lines before it would lose output.
    out.Flush();
    return file.Texts();
}

Lines DialogLines(const WidgetList& widgets) {
    return Written([&](LineWriter& out) { WriteDialogSection(out, widgets, TestTextHeight); });
}

Lines CallbackLines(const WidgetList& widgets) {
    return Written([&](LineWriter& out) { WriteCallbackSection(out, widgets); });
}

Lines CreationLines(const WidgetList& widgets, ParentSize parent = {420, 218}) {
    return Written(
        [&](LineWriter& out) { WriteCreationSection(out, widgets, TestTextHeight, parent); });
}

// The creation lines of the widget groups, without the function's frame.
Lines GroupLines(const WidgetList& widgets) {
    Lines lines = CreationLines(widgets);
    // Eight lines come before the first group: a blank one, the function head, the brace, two
    // declarations, two size arguments and XtSetValues. The last line is the closing brace. A line
    // added to the frame shifts the 8, and the EmptyLayout test shows the frame in full.
    return Lines(lines.begin() + 8, lines.end() - 1);
}

const Lines DialogHead = {"typedef struct dialog {"};
// One head line and these five put the first widget declaration at index 6 when no widget has a
// field, and one further down for each field. The indexes 6 and 7 used below come from this sum.
const Lines DialogMiddle = {"} DIALOG;", "DIALOG diag; ", " ", "/* Widgets */ ", " "};

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// One widget of each class, at (10, 20), 84 x 60: three items at text height 16.
struct ClassCase {
    std::string_view className;
    std::string_view text;
    // Empty for the classes that keep no value in the record: Button, Drawing Area and Label.
    Lines field;
    std::string declaration;
    Lines callback;
    // The lines between the five for the geometry and the closing XtManagechild. Label and
    // EditMultiLine have no XtAddCallback here, although their callback function is written.
    Lines classLines;
};

// Test names show the widget's text, not the bytes of the case.
void PrintTo(const ClassCase& c, std::ostream* out) {
    *out << c.text;
}

class EachClass : public testing::TestWithParam<ClassCase> {
  protected:
    void SetUp() override {
        AddWidget(widgets, GetParam().className, GetParam().text, 10, 20, 84, 60);
    }
    // Filled afresh before each test, because googletest builds a new fixture object for every
    // one.
    WidgetList widgets;
};

TEST_P(EachClass, DialogSection) {
    const ClassCase& c = GetParam();
    EXPECT_EQ(DialogLines(widgets),
              Concat({DialogHead, c.field, DialogMiddle, {c.declaration, " "}}));
}

TEST_P(EachClass, CallbackSection) {
    EXPECT_EQ(CallbackLines(widgets), Concat({{"/* Callback */"}, GetParam().callback}));
}

TEST_P(EachClass, CreationGroup) {
    const ClassCase& c = GetParam();
    const Lines place = {"ac=0;", "XtSetArg(args[ac],XmX,10);ac++;",
                         "XtSetArg(args[ac],XmY,20);ac++;", "XtSetArg(args[ac],XmWidth,84);ac++;",
                         "XtSetArg(args[ac],XmHeight,60);ac++;"};
    const Lines manage = {"XtManagechild(w_" + std::string(c.text) + ");"};
    EXPECT_EQ(GroupLines(widgets), Concat({place, c.classLines, manage}));
}

// The text doubles as the test name, so it must be unique and made of letters and digits. The
// class name would not do, as "Drawing Area" contains a space. With a height of 60 and a text
// height of 16, the item classes get 60 / 16 = 3 items.
INSTANTIATE_TEST_SUITE_P(
    Generator, EachClass,
    testing::Values(
        ClassCase{"Button",
                  "Button1",
                  {},
                  "Widget w_Button1;",
                  {"void f_Button1(Widget w,XtPointer client,XtPointer appel)", "{", "}"},
                  {"w_Button1=XmCreatePushButton(father,\"Button1\",args,ac);",
                   "XtAddCallback(w_Button1,XmNActiveCallback,f_Button1,NULL);"}},
        ClassCase{"Edit",
                  "Edit1",
                  {"        char *Edit1;"},
                  "Widget w_Edit1;",
                  {"void f_Edit1(Widget w,XtPointer client,XtPointer appel)", "{", "}"},
                  {"w_Edit1=XmCreateEdit(father,\"Edit1\",args,ac);",
                   "XtAddCallback(w_Edit1,XmNActiveCallback,f_Edit1,NULL);"}},
        ClassCase{"Drawing Area",
                  "Area",
                  {},
                  "Widget w_Area;",
                  {"void f_Area(Widget w,XtPointer client,XtPointer appel)", "{", "}"},
                  {"w_Area=XmCreateDrawingArea(father,\"Area\",args,ac);",
                   "XtAddCallback(w_Area,XmNexposeCallback,f_Area,NULL);"}},
        ClassCase{"Label",
                  "Label1",
                  {},
                  "Widget w_Label1;",
                  {"void f_Label1(Widget w,XtPointer client,XtPointer appel)", "{", "}"},
                  {"w_Label1=XmCreateLabel(father,\"Label1\",args,ac);"}},
        ClassCase{"EditMultiLine",
                  "Memo",
                  {"        char *Memo;"},
                  "Widget w_Memo;",
                  {"void f_Memo(Widget w,XtPointer client,XtPointer appel)", "{", "}"},
                  {"w_Memo=XmCreateScrolledText(father,\"Memo\",args,ac);"}},
        ClassCase{"ListBox",
                  "ListBox1",
                  {"        int ListBox1;"},
                  "Widget w_ListBox1;",
                  {"void f_ListBox1(Widget w,Widget label,XmListCallbackStruct *evt)", "{",
                   "diag.ListBox1=evt->item_position-1;", "}"},
                  {"XtSetArg(args[ac],XmNitems,NULL);ac++;",
                   "XtSetArg(args[ac],XmNitemCount,0);ac++;",
                   "w_ListBox1=XmCreateListBox(father,\"ListBox1\",args,ac);",
                   "XtAddCallback(w_ListBox1,XmNbrowseSelectionCallback,f_ListBox1,NULL);"}},
        ClassCase{"CheckBox",
                  "Check",
                  {"        int t_Check[3];"},
                  "Widget w_Check,Check[3];",
                  {"void f_Check(Widget w,XtPointer client,XtPointer appel)", "{",
                   "diag.t_Check[(int) client]=diag.t_Check[(int) client]&1;", "}"},
                  {"w_Check=XmCreateRowColumn(father,\"Check\",args,ac);", "for (i=0;i<3;i++) {",
                   "Check[i]=XmCreateCheckBox(w_Check,\"make_tab\",NULL,0);",
                   "XtAddCallback(Check[i],XmNCallback,f_Check,i);", "XtManagechild(Check[i]);",
                   "}"}},
        ClassCase{"RadioButton",
                  "Radio",
                  {"        int t_Radio[3];"},
                  "Widget w_Radio,Radio[3];",
                  {"void f_Radio(Widget w,XtPointer client,XtPointer appel)", "{",
                   "diag.t_Radio[(int) client]=diag.t_Radio[(int) client]&1;", "}"},
                  {"XtSetArg(args[ac],XmNentryClass,XmToggleButtonWidgetClass);ac++;",
                   "w_Radio=XmCreateRadioBox(father,\"Radio\",args,ac);", "for (i=0;i<3;i++) {",
                   "Radio[i]=XmCreateToggleButton(w_Radio,\"make_tab\",NULL,0);",
                   "XtAddCallback(Radio[i],XmNCallback,f_Radio,i);", "XtManagechild(Radio[i]);",
                   "}"}}),
    [](const testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.text); });

TEST(DialogSection, FieldsFollowListOrderAndDeclarationsHoldEveryWidget) {
    WidgetList widgets;
    AddWidget(widgets, "CheckBox", "CheckBox1", 0, 0, 92, 48);
    AddWidget(widgets, "Label", "Label2", 0, 0, 68, 30);
    AddWidget(widgets, "Edit", "Edit1", 0, 0, 60, 30);
    // The label adds no field but still has its declaration, so the two lists differ in length:
    // two fields and three declarations. The check box counts 48 / 16 = 3 items.
    EXPECT_EQ(DialogLines(widgets),
              Concat({DialogHead,
                      {"        int t_CheckBox1[3];", "        char *Edit1;"},
                      DialogMiddle,
                      {"Widget w_CheckBox1,CheckBox1[3],", "w_Label2,", "w_Edit1;", " "}}));
}

TEST(DialogSection, SeparatorsAndWidgetKeywordArePiecesOfTheirOwn) {
    WidgetList widgets;
    AddWidget(widgets, "RadioButton", "R", 0, 0, 10, 32);
    AddWidget(widgets, "Button", "B", 0, 0, 10, 30);
    const Lines lines = DialogLines(widgets);
    // The literals are split where the writer's pieces are split, and the compiler joins them into
    // one string. The borders matter once texts grow long, because each piece is cut separately.
    // The radio button has one field, hence index 7.
    EXPECT_EQ(lines[7], "Widget "
                        "w_R,"
                        "R[2]"
                        ",");
    EXPECT_EQ(lines[8], "w_B"
                        ";");
}

TEST(DialogSection, EmptyLayoutDeclaresNoWidget) {
    // The keyword "Widget " belongs to the first entry, so without widgets neither it nor a
    // semicolon appears, only the blank line that ends the section.
    EXPECT_EQ(DialogLines(WidgetList{}), Concat({DialogHead, DialogMiddle, {" "}}));
}

TEST(Sections, EmptyLayout) {
    EXPECT_EQ(CallbackLines(WidgetList{}), Lines{"/* Callback */"});
    EXPECT_EQ(
        CreationLines(WidgetList{}, {633, 401}),
        (Lines{"  ", "void Creation_Widget(Widget father)", "{", "Arg args[10];", "int i,ac=0;",
               "XtSetArg(args[ac],XmWidth,633);ac++;", "XtSetArg(args[ac],XmHeight,401);ac++;",
               "XtSetValues(father,args,ac);", "}"}));
}

TEST(Sections, ItemCountOfZeroOrLessIsWrittenAsIs) {
    // Division rounds towards zero, so 15 / 16 is 0 and -20 / 16 is -1, not -2. Unlike the Athena
    // program, which drops such widgets, this output keeps them with the count as computed.
    for (auto [height, count] : {std::pair<Int16, std::string>{15, "0"}, {-20, "-1"}}) {
        WidgetList widgets;
        AddWidget(widgets, "CheckBox", "C", 0, 0, 10, height);
        const Lines dialog = DialogLines(widgets);
        EXPECT_EQ(dialog[1], "        int t_C[" + count + "];");
        EXPECT_EQ(dialog[7], "Widget w_C,C[" + count + "];");
        const Lines group = GroupLines(widgets);
        EXPECT_EQ(group[6], "for (i=0;i<" + count + ";i++) {");
        // The loop body is written all the same.
        EXPECT_EQ(group[7], "C[i]=XmCreateCheckBox(w_C,\"make_tab\",NULL,0);");
        // Five geometry lines, the creation call, the loop head, three lines of body, the closing
        // brace and XtManagechild make 12, the same as for a positive count.
        EXPECT_EQ(group.size(), 12u);
    }
}

TEST(CreationSection, NegativeAndExtremeGeometryIsWrittenInDecimal) {
    WidgetList widgets;
    // -32768 and 32767 are the ends of the Int16 range, and the sign must survive for the lowest
    // value too.
    AddWidget(widgets, "Label", "L", -5, -32768, 32767, 0);
    EXPECT_EQ(
        GroupLines(widgets),
        (Lines{"ac=0;", "XtSetArg(args[ac],XmX,-5);ac++;", "XtSetArg(args[ac],XmY,-32768);ac++;",
               "XtSetArg(args[ac],XmWidth,32767);ac++;", "XtSetArg(args[ac],XmHeight,0);ac++;",
               "w_L=XmCreateLabel(father,\"L\",args,ac);", "XtManagechild(w_L);"}));
}

TEST(CreationSection, ParentTakesTheGivenSize) {
    const Lines lines = CreationLines(WidgetList{}, {-3, 1000});
    // The parent's size goes out unchanged even when negative, whereas the Athena program raises
    // it to at least 1. Index 5 follows the five lines that open the function.
    EXPECT_EQ(lines[5], "XtSetArg(args[ac],XmWidth,-3);ac++;");
    EXPECT_EQ(lines[6], "XtSetArg(args[ac],XmHeight,1000);ac++;");
}

TEST(Sections, DuplicateTextsGiveTheSameNamesTwice) {
    WidgetList widgets;
    AddWidget(widgets, "ListBox", "Same", 0, 0, 10, 10);
    AddWidget(widgets, "ListBox", "Same", 5, 5, 10, 10);
    EXPECT_EQ(DialogLines(widgets), Concat({DialogHead,
                                            {"        int Same;", "        int Same;"},
                                            DialogMiddle,
                                            {"Widget w_Same,", "w_Same;", " "}}));
    const Lines callbacks = CallbackLines(widgets);
    // Each list box callback takes four lines after the heading, so the function heads stand at 1
    // and 5, and the total is 1 + 2 x 4 = 9. Names are not numbered here as WidgetIdentifiers
    // would do.
    EXPECT_EQ(callbacks[1], callbacks[5]);
    EXPECT_EQ(callbacks.size(), 9u);
}

// Texts long enough to push a piece past 255 characters.
TEST(Cuts, FieldLineOfALongCheckBoxEndsInsideTheText) {
    WidgetList widgets;
    AddWidget(widgets, "CheckBox", std::string(250, 'c'), 0, 0, 10, 32);
    const Lines dialog = DialogLines(widgets);
    // The indent, "int " and "t_" take 14 characters, which leaves 255 - 14 = 241 of the 250
    // letters. The item count and the semicolon are lost with the rest.
    EXPECT_EQ(dialog[1], "        int t_" + std::string(241, 'c'));
    // Both entry pieces fit, and the line holds them with "Widget " and ";".
    EXPECT_EQ(dialog[7],
              "Widget w_" + std::string(250, 'c') + "," + std::string(250, 'c') + "[2];");
}

TEST(Cuts, DeclarationLineOutgrows255BecauseSeparatorsAreNotCut) {
    WidgetList widgets;
    AddWidget(widgets, "Button", std::string(253, 'b'), 0, 0, 10, 30);
    AddWidget(widgets, "Button", std::string(260, 'd'), 0, 0, 10, 30);
    const Lines dialog = DialogLines(widgets);
    // "w_" and 253 letters make exactly 255, so nothing is cut. The keyword adds 7 and the comma
    // 1, which gives the 263 checked next. In the second entry the 260 letters are cut to 253, yet
    // its semicolon survives because it is written apart.
    EXPECT_EQ(dialog[6], "Widget w_" + std::string(253, 'b') + ",");
    EXPECT_EQ(dialog[6].size(), 263u);
    EXPECT_EQ(dialog[7], "w_" + std::string(253, 'd') + ";");
}

TEST(Cuts, ItemEntryPiecesAreCutEachOnItsOwn) {
    WidgetList widgets;
    // Both pieces would hold 257 characters. The first loses its comma and one letter, the second
    // its "2]", and the separator still follows.
    AddWidget(widgets, "RadioButton", std::string(254, 'r'), 0, 0, 10, 32);
    EXPECT_EQ(DialogLines(widgets)[7],
              "Widget " + ("w_" + std::string(253, 'r')) + (std::string(254, 'r') + "[") + ";");
}

TEST(Cuts, CallbackLines) {
    struct Case {
        std::string_view className;
        std::size_t length;
        // An index into the callback lines: 0 is the heading, 1 the function head and 3 the
        // statement in the body.
        std::size_t line;
        std::size_t size;
        std::string expectedTail;
    };
    // The lengths sit on both sides of the limit. With 104 letters the array line has 46 + 208 =
    // 254 characters; with 105 it would have 256 and loses its semicolon. A list box head has 56
    // fixed characters, so 199 letters fill it exactly. The other heads have 50, so 205 do, and
    // one letter more costs the closing parenthesis.
    const Case cases[] = {
        // The array body line holds 46 + 2 x length characters.
        {"CheckBox", 104, 3, 254, "[(int) client]&1;"},
        {"CheckBox", 105, 3, 255, "[(int) client]&1"},
        {"RadioButton", 105, 3, 255, "[(int) client]&1"},
        {"ListBox", 199, 1, 255, "*evt)"},
        {"ListBox", 200, 1, 255, "*evt"},
        {"Button", 205, 1, 255, "appel)"},
        {"Button", 206, 1, 255, "appel"},
        {"Label", 255, 1, 255, "void f_" + std::string(248, 'x')},
    };
    for (const Case& c : cases) {
        WidgetList widgets;
        AddWidget(widgets, c.className, std::string(c.length, 'x'), 0, 0, 10, 32);
        const std::string line = CallbackLines(widgets)[c.line];
        EXPECT_EQ(line.size(), c.size) << c.className << " " << c.length;
        EXPECT_TRUE(line.ends_with(c.expectedTail))
            << c.className << " " << c.length << ": " << line;
    }
}

TEST(Cuts, CreationLinesAreCutAfter255) {
    const std::string text(120, 'e');
    WidgetList widgets;
    AddWidget(widgets, "Edit", text, 0, 0, 10, 30);
    const Lines group = GroupLines(widgets);
    EXPECT_EQ(group[5], "w_" + text + "=XmCreateEdit(father,\"" + std::string(111, 'e'));
    EXPECT_EQ(group[6], "XtAddCallback(w_" + text + ",XmNActiveCallback,f_" + std::string(98, 'e'));
    // With one copy of the text the line has 138 characters and stays whole, so a cut line does
    // not affect the next.
    EXPECT_EQ(group[7], "XtManagechild(w_" + text + ");");
}
