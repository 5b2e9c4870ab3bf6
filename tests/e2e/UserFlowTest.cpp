#include "MainWindow.h"
#include "Session.h"
#include "support/MotifFiles.h"
#include <gtest/gtest.h>

using namespace e2e;
using vorlentia::EmptyLayoutFile;
using vorlentia::ReadFile;

namespace {

// The layout that the flow below composes, in list order (the deleted Button "Gone" is
// missing). Heights of item lists are chosen so that their item count does not depend on
// the canvas font: 40 holds two lines of any text height from 14 to 20 pixels, and 25
// holds one line of any from 13 to 25.
const std::string ComposedFile =
    "typedef struct dialog {\r\n"
    "        int t_Opt[2];\r\n"
    "        char *Edit2;\r\n"
    "        int t_Pick[1];\r\n"
    "        int ListBox6;\r\n"
    "        char *EditMultiLine8;\r\n"
    "} DIALOG;\r\n"
    "DIALOG diag; \r\n"
    " \r\n"
    "/* Widgets */ \r\n"
    " \r\n"
    "Widget w_Ok,\r\n"
    "w_Opt,Opt[2],\r\n"
    "w_Edit2,\r\n"
    "w_Title,\r\n"
    "w_Pick,Pick[1],\r\n"
    "w_ListBox6,\r\n"
    "w_Paint,\r\n"
    "w_EditMultiLine8;\r\n"
    " \r\n"
    "/* Callback */\r\n"
    "void f_Ok(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "}\r\n"
    "void f_Opt(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "diag.t_Opt[(int) client]=diag.t_Opt[(int) client]&1;\r\n"
    "}\r\n"
    "void f_Edit2(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "}\r\n"
    "void f_Title(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "}\r\n"
    "void f_Pick(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "diag.t_Pick[(int) client]=diag.t_Pick[(int) client]&1;\r\n"
    "}\r\n"
    "void f_ListBox6(Widget w,Widget label,XmListCallbackStruct *evt)\r\n"
    "{\r\n"
    "diag.ListBox6=evt->item_position-1;\r\n"
    "}\r\n"
    "void f_Paint(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "}\r\n"
    "void f_EditMultiLine8(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "}\r\n" +
    vorlentia::MotifCreation420x218 +
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,20);ac++;\r\n"
    "XtSetArg(args[ac],XmY,20);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,36);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,30);ac++;\r\n"
    "w_Ok=XmCreatePushButton(father,\"Ok\",args,ac);\r\n"
    "XtAddCallback(w_Ok,XmNActiveCallback,f_Ok,NULL);\r\n"
    "XtManagechild(w_Ok);\r\n"
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,100);ac++;\r\n"
    "XtSetArg(args[ac],XmY,20);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,64);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,40);ac++;\r\n"
    "w_Opt=XmCreateRowColumn(father,\"Opt\",args,ac);\r\n"
    "for (i=0;i<2;i++) {\r\n"
    "Opt[i]=XmCreateCheckBox(w_Opt,\"make_tab\",NULL,0);\r\n"
    "XtAddCallback(Opt[i],XmNCallback,f_Opt,i);\r\n"
    "XtManagechild(Opt[i]);\r\n"
    "}\r\n"
    "XtManagechild(w_Opt);\r\n"
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,200);ac++;\r\n"
    "XtSetArg(args[ac],XmY,120);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,60);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,30);ac++;\r\n"
    "w_Edit2=XmCreateEdit(father,\"Edit2\",args,ac);\r\n"
    "XtAddCallback(w_Edit2,XmNActiveCallback,f_Edit2,NULL);\r\n"
    "XtManagechild(w_Edit2);\r\n"
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,300);ac++;\r\n"
    "XtSetArg(args[ac],XmY,20);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,68);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,30);ac++;\r\n"
    "w_Title=XmCreateLabel(father,\"Title\",args,ac);\r\n"
    "XtManagechild(w_Title);\r\n"
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,300);ac++;\r\n"
    "XtSetArg(args[ac],XmY,100);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,52);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,25);ac++;\r\n"
    "XtSetArg(args[ac],XmNentryClass,XmToggleButtonWidgetClass);ac++;\r\n"
    "w_Pick=XmCreateRadioBox(father,\"Pick\",args,ac);\r\n"
    "for (i=0;i<1;i++) {\r\n"
    "Pick[i]=XmCreateToggleButton(w_Pick,\"make_tab\",NULL,0);\r\n"
    "XtAddCallback(Pick[i],XmNCallback,f_Pick,i);\r\n"
    "XtManagechild(Pick[i]);\r\n"
    "}\r\n"
    "XtManagechild(w_Pick);\r\n"
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,100);ac++;\r\n"
    "XtSetArg(args[ac],XmY,160);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,84);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,30);ac++;\r\n"
    "XtSetArg(args[ac],XmNitems,NULL);ac++;\r\n"
    "XtSetArg(args[ac],XmNitemCount,0);ac++;\r\n"
    "w_ListBox6=XmCreateListBox(father,\"ListBox6\",args,ac);\r\n"
    "XtAddCallback(w_ListBox6,XmNbrowseSelectionCallback,f_ListBox6,NULL);\r\n"
    "XtManagechild(w_ListBox6);\r\n"
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,200);ac++;\r\n"
    "XtSetArg(args[ac],XmY,170);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,60);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,30);ac++;\r\n"
    "w_Paint=XmCreateDrawingArea(father,\"Paint\",args,ac);\r\n"
    "XtAddCallback(w_Paint,XmNexposeCallback,f_Paint,NULL);\r\n"
    "XtManagechild(w_Paint);\r\n"
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,300);ac++;\r\n"
    "XtSetArg(args[ac],XmY,150);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,132);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,30);ac++;\r\n"
    "w_EditMultiLine8=XmCreateScrolledText(father,\"EditMultiLine8\",args,ac);\r\n"
    "XtManagechild(w_EditMultiLine8);\r\n"
    "}\r\n";

// The layout of the flow's tail: one Button "Ok".
const std::string OneButtonFile = "typedef struct dialog {\r\n"
                                  "} DIALOG;\r\n"
                                  "DIALOG diag; \r\n"
                                  " \r\n"
                                  "/* Widgets */ \r\n"
                                  " \r\n"
                                  "Widget w_Ok;\r\n"
                                  " \r\n"
                                  "/* Callback */\r\n"
                                  "void f_Ok(Widget w,XtPointer client,XtPointer appel)\r\n"
                                  "{\r\n"
                                  "}\r\n" +
                                  vorlentia::MotifCreation420x218 +
                                  "ac=0;\r\n"
                                  "XtSetArg(args[ac],XmX,20);ac++;\r\n"
                                  "XtSetArg(args[ac],XmY,20);ac++;\r\n"
                                  "XtSetArg(args[ac],XmWidth,36);ac++;\r\n"
                                  "XtSetArg(args[ac],XmHeight,30);ac++;\r\n"
                                  "w_Ok=XmCreatePushButton(father,\"Ok\",args,ac);\r\n"
                                  "XtAddCallback(w_Ok,XmNActiveCallback,f_Ok,NULL);\r\n"
                                  "XtManagechild(w_Ok);\r\n"
                                  "}\r\n";

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;

class UserFlow : public testing::Test {
  protected:
    // A click on free canvas space makes a widget of the picked class with the given text.
    void Create(const std::string& className, const std::string& text, int x, int y) {
        main.PickClass(className);
        if (!text.empty())
            main.SetTextProp(text);
        session.input.Click(main.OnCanvas(x, y));
    }

    std::uint32_t CanvasPixel(int x, int y) {
        const Point at = main.OnCanvas(x, y);
        return session.screen.Pixels({at.x, at.y, 1, 1}).front();
    }

    Session session;
    MainWindow main{session};
    const std::filesystem::path dialogFile = session.directory.Path() / "dialog.c";
};

} // namespace

TEST_F(UserFlow, ComposesALayoutAndWritesItsMotifSource) {
    // File > New answered No still blanks the canvas: white inside a black frame, which
    // shows where the canvas lies on the screen.
    main.ChooseNew();
    EXPECT_TRUE(main.BoxLooksLike("Warning", {"confirm", "Are you sure"}));
    main.Answer("Warning", "alt+n");
    WaitUntil([&] { return CanvasPixel(0, 0) == Black; }, "the canvas's frame");
    EXPECT_EQ(CanvasPixel(1, 1), White);
    EXPECT_EQ(CanvasPixel(200, 100), White);

    Create("Button", "Ok", 20, 20);
    EXPECT_EQ(main.TextProp(), "Button1");
    Create("CheckBox", "Opt", 100, 20);
    // A right drag from inside grows it by the pointer's travel: 44 x 30 becomes 64 x 40.
    session.input.Drag(main.OnCanvas(110, 30), main.OnCanvas(130, 40), 3);
    Create("Edit", "", 20, 100);
    // A left drag puts its corner where the button is released.
    session.input.Drag(main.OnCanvas(30, 110), main.OnCanvas(200, 120), 1);
    Create("Button", "Gone", 20, 160);
    Create("Label", "", 300, 20);
    main.SetTextProp("Title");
    main.PressChangeName();
    Create("RadioButton", "Pick", 300, 100);
    // Shrinking by a right drag upwards: 52 x 30 becomes 52 x 25.
    session.input.Drag(main.OnCanvas(310, 120), main.OnCanvas(310, 115), 3);
    Create("ListBox", "", 100, 160);
    Create("Drawing Area", "Paint", 200, 170);
    Create("EditMultiLine", "", 300, 150);
    EXPECT_EQ(main.TextProp(), "EditMultiLine9");
    // A click on "Gone" selects it and puts its corner at the click; "&Delete" removes
    // it and blanks its place.
    session.input.Click(main.OnCanvas(30, 170));
    WaitUntil([&] { return CanvasPixel(34, 174) != White; }, "the moved widget's picture");
    main.PressDelete();
    WaitUntil([&] { return CanvasPixel(34, 174) == White; }, "the deleted widget's place");

    // The preview is a window of the layout area's size; it changes nothing.
    main.ChooseTest();
    const TopLevel preview = session.screen.WaitForNewWindow({main.Window().id});
    EXPECT_EQ(preview.geometry.width, 420);
    EXPECT_EQ(preview.geometry.height, 218);
    // The preview has taken the focus; the user clicks back into the main window.
    main.Focus();

    main.OutputMotif(dialogFile.string());
    EXPECT_EQ(ReadFile(dialogFile), ComposedFile);
}

TEST_F(UserFlow, NewRefreshAndExitKeepOrEmptyTheLayoutAsAnswered) {
    Create("Button", "Ok", 20, 20);
    main.OutputMotif(dialogFile.string());
    EXPECT_EQ(ReadFile(dialogFile), OneButtonFile);

    // New answered No blanks the canvas but keeps the widget: Refresh paints it again,
    // and the dialog, offering the same name again, writes the same file.
    main.ChooseNew();
    main.Answer("Warning", "alt+n");
    WaitUntil([&] { return CanvasPixel(24, 24) == White; }, "the blank canvas");
    main.ChooseRefresh();
    WaitUntil([&] { return CanvasPixel(24, 24) != White; }, "the repainted widget");
    std::filesystem::remove(dialogFile);
    main.OutputMotif();
    EXPECT_EQ(ReadFile(dialogFile), OneButtonFile);

    // New answered Yes empties the layout; the counter goes on.
    main.ChooseNew();
    main.Answer("Warning", "alt+y");
    const std::filesystem::path emptyFile = session.directory.Path() / "empty.c";
    main.OutputMotif(emptyFile.string());
    EXPECT_EQ(ReadFile(emptyFile), EmptyLayoutFile);
    main.PickClass("Button");
    EXPECT_EQ(main.TextProp(), "Button1");

    main.ChooseExit();
    main.Answer("Warning", "alt+n");
    EXPECT_TRUE(session.program->Running());
    // Closing the main window ends the program, with a preview still open.
    main.ChooseTest();
    session.screen.WaitForNewWindow({main.Window().id});
    session.screen.RequestClose(main.Window().id);
    EXPECT_EQ(session.program->Wait(Seconds(20)), 0);
}

TEST_F(UserFlow, CommandsWithoutASelectionWarnAndACancelledSaveWritesNothing) {
    main.PressDelete();
    EXPECT_TRUE(main.BoxLooksLike("Warning", {"warning", "nothing selected"}));
    main.Answer("Warning", "Return");
    main.PressChangeName();
    EXPECT_TRUE(main.BoxLooksLike("Warning", {"warning", "nothing selected"}));
    main.Answer("Warning", "Return");

    // Delete twice: the first removes the new widget, the second finds nothing selected.
    Create("Button", "Once", 40, 40);
    main.PressDelete();
    main.PressDelete();
    main.Answer("Warning", "Return");

    main.ChooseOutputMotif();
    const TopLevel dialog = session.screen.WaitForWindow("Output MOTIF", {main.Window().id});
    session.input.Focus(dialog.id);
    session.input.Type("cancelled.c");
    session.input.Keys({"Escape"});
    session.screen.WaitUntilGone(dialog.id);
    EXPECT_EQ(main.TextProp(), "Button1");
    EXPECT_FALSE(std::filesystem::exists(session.directory.Path() / "cancelled.c"));

    // Nothing was left behind: the layout is empty again.
    main.OutputMotif(dialogFile.string());
    EXPECT_EQ(ReadFile(dialogFile), EmptyLayoutFile);
}
