#include "generator/motifapart/MotifApart.h"
#include "callbacksfile/CallbacksText.h"
#include "callbacksfile/Markers.h"
#include "generator/motif/MotifFile.h"
#include "generator/motifapart/CallbackBlocks.h"
#include "generator/motifapart/CreationFile.h"
#include "support/ApartSteps.h"
#include "support/BrokenCallbacks.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include "support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

const ParentSize Area = {420, 218};

std::string CreationText(const WidgetList& widgets) {
    RecordingFile file;
    WriteCreationFile(file, widgets, TestTextHeight, Area);
    return file.Bytes;
}

TEST(MotifApart, TheCreationFileIsTheMotifFileWithTheCallbacksOnlyDeclared) {
    WidgetList widgets = WorkedExampleLayout();
    AddWidget(widgets, "ListBox", "List2", 10, 10, 100, 80);
    RecordingFile motif;
    WriteMotifFile(motif, widgets, TestTextHeight, Area);
    const std::string bodies =
        "/* Callback */\r\n"
        "void f_Button0(Widget w,XtPointer client,XtPointer appel)\r\n{\r\n}\r\n"
        "void f_CheckBox1(Widget w,XtPointer client,XtPointer appel)\r\n{\r\n"
        "diag.t_CheckBox1[(int) client]=diag.t_CheckBox1[(int) client]&1;\r\n}\r\n"
        "void f_List2(Widget w,Widget label,XmListCallbackStruct *evt)\r\n{\r\n"
        "diag.List2=evt->item_position-1;\r\n}\r\n";
    const std::string declarations =
        "/* Callback */\r\n"
        "void f_Button0(Widget w,XtPointer client,XtPointer appel);\r\n"
        "void f_CheckBox1(Widget w,XtPointer client,XtPointer appel);\r\n"
        "void f_List2(Widget w,Widget label,XmListCallbackStruct *evt);\r\n";
    std::string expected = motif.Bytes;
    ASSERT_NE(expected.find(bodies), std::string::npos);
    expected.replace(expected.find(bodies), bodies.size(), declarations);
    EXPECT_EQ(CreationText(widgets), expected);
}

TEST(MotifApart, NamesTheCallbacksFileAfterTheCreationFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"dialog.c", "dialog_callbacks.c"},
        {"out/ui", "out/ui_callbacks.c"},
        {"a.c.d/x.C", "a.c.d/x.C_callbacks.c"},
        {"dir.c/.c", "dir.c/.c_callbacks.c"},
    };
    for (const auto& [creation, callbacks] : cases)
        EXPECT_EQ(CallbacksPathFor(creation), callbacks);
}

TEST(MotifApart, WidgetsOfOneTextShareOneBlockAndTextsAreEscapedInMarkers) {
    WidgetList widgets;
    AddWidget(widgets, "Button", "Go", 0, 0, 10, 10);
    AddWidget(widgets, "ListBox", "Go", 0, 0, 10, 10);
    AddWidget(widgets, "Label", "a\\b\nc", 0, 0, 10, 10);
    const std::vector<WantedBlock> blocks = WantedBlocks(widgets);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].FreshText,
              "/* vorlentia: begin f_Go (PushButton) */\r\n"
              "void f_Go(Widget w,XtPointer client,XtPointer appel)\r\n{\r\n}\r\n"
              "/* vorlentia: end f_Go */\r\n");
    EXPECT_EQ(blocks[1].Name, "f_a\\134b\\012c");
    // What the markers write reads back as the same block.
    const CallbacksText read = ReadCallbacksText(blocks[1].FreshText, "f.c");
    ASSERT_EQ(read.Blocks.size(), 1u);
    EXPECT_EQ(read.Blocks[0].Name, blocks[1].Name);
    EXPECT_EQ(read.Blocks[0].ClassWord, "Label");
}

// A callbacks file that is refused leaves both files as they were.
TEST(MotifApart, RefusesABrokenCallbacksFileAndWritesNothing) {
    for (const BrokenCallbacks& broken : BrokenCallbacksFiles()) {
        SCOPED_TRACE(broken.Kind);
        TempDir dir;
        const std::string creation = dir / "dialog.c";
        const std::string callbacks = dir / "dialog_callbacks.c";
        WriteFile(creation, "the creation file as it was\n");
        broken.Make(callbacks);
        const FileState before = StateOf(callbacks);
        try {
            WriteMotifApart(creation, ApartLayout(), TestTextHeight, Area);
            ADD_FAILURE() << "written";
        } catch (const CallbacksFileError& error) {
            EXPECT_EQ(error.what(), callbacks + broken.Message);
        }
        EXPECT_EQ(ReadFile(creation), "the creation file as it was\n");
        EXPECT_TRUE(StateOf(callbacks) == before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
    }
}

// The creation file cannot be replaced (it is a folder): the callbacks file is
// put back as it was, and a new one is not left behind.
TEST(MotifApart, ACreationFileThatCannotBeWrittenLeavesTheCallbacksFileAsItWas) {
    TempDir dir;
    const std::string creation = dir / "dialog.c";
    const std::string callbacks = dir / "dialog_callbacks.c";
    std::filesystem::create_directory(creation);
    EXPECT_THROW(WriteMotifApart(creation, ApartLayout(), TestTextHeight, Area),
                 std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(callbacks));

    const std::string before = "/* mine */\n";
    WriteFile(callbacks, before);
    EXPECT_THROW(WriteMotifApart(creation, ApartLayout(), TestTextHeight, Area),
                 std::runtime_error);
    EXPECT_EQ(ReadFile(callbacks), before);
}

} // namespace
