#include "generator/motifapart/MotifApart.h"
#include "callbacksfile/CallbacksText.h"
#include "callbacksfile/Markers.h"
#include "generator/motif/MotifFile.h"
#include "generator/motifapart/CallbackBlocks.h"
#include "generator/motifapart/CreationFile.h"
#include "support/ApartSteps.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include "support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/stat.h>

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

// The blocks of a callbacks file by name and class word.
std::map<std::string, CallbacksBlock> BlocksOf(const std::string& text) {
    std::map<std::string, CallbacksBlock> blocks;
    for (const CallbacksBlock& block : ReadCallbacksText(text, "callbacks").Blocks)
        blocks.emplace(block.Name + " " + block.ClassWord, block);
    return blocks;
}

std::string KeyOf(const Build& widget) {
    return "f_" + widget.Text + " " + std::string(ClassWord(widget.WidgetClass));
}

// vorlentia-gen's part of the table: each step regenerates through the entry
// point, and every body the user edited is then in the file byte for byte, in
// use when its widget is there and in the section no longer used when not.
TEST(MotifApart, EveryEditedBodySurvivesEveryStep) {
    TempDir dir;
    const std::string creation = dir / "dialog.c";
    const std::string callbacks = dir / "dialog_callbacks.c";
    WidgetList widgets = ApartLayout();
    std::map<std::string, std::string> edited; // block key -> its text once edited
    for (const ApartStep& step : ApartSteps()) {
        SCOPED_TRACE(step.Name);
        step.Apply(widgets);
        WriteMotifApart(creation, widgets, TestTextHeight, Area);
        EXPECT_EQ(ReadFile(creation), CreationText(widgets));
        std::string text = EditBodies(ReadFile(callbacks));
        if (std::string_view(step.Name) == "edit a body")
            text = EditOkAgain(text);
        WriteFile(callbacks, text);
        for (const auto& [key, block] : BlocksOf(text))
            if (!block.Unused)
                edited[key] = std::string(block.Text);

        WriteMotifApart(creation, widgets, TestTextHeight, Area);
        const std::string merged = ReadFile(callbacks);
        EXPECT_EQ(merged, text) << "a second regeneration changes nothing";
        const std::map<std::string, CallbacksBlock> blocks = BlocksOf(merged);
        std::set<std::string> wanted;
        for (const Build& widget : widgets.All()) {
            wanted.insert(KeyOf(widget));
            ASSERT_TRUE(blocks.contains(KeyOf(widget))) << KeyOf(widget);
            EXPECT_FALSE(blocks.at(KeyOf(widget)).Unused) << KeyOf(widget);
        }
        for (const auto& [key, body] : edited) {
            ASSERT_TRUE(blocks.contains(key)) << key;
            EXPECT_EQ(blocks.at(key).Text, body) << key;
            EXPECT_EQ(blocks.at(key).Unused, !wanted.contains(key)) << key;
        }
    }
    EXPECT_NE(edited.at("f_Ok PushButton").find("and more of mine"), std::string::npos);
    EXPECT_TRUE(edited.contains("f_Yes PushButton"));
    EXPECT_TRUE(edited.contains("f_Choice RadioBox"));
}

// A callbacks file that is refused leaves both files as they were.
TEST(MotifApart, RefusesABrokenCallbacksFileAndWritesNothing) {
    const std::string begin = "/* vorlentia: begin f_Ok (PushButton) */\n";
    const struct {
        const char* Kind;
        void (*Make)(const std::string& path, const std::string& begin);
        const char* Message; // after the file's path
    } cases[] = {
        {"no end", [](const std::string& p, const std::string& b) { WriteFile(p, "x\n" + b); },
         ":2: the block of f_Ok has no end marker"},
        {"edited",
         [](const std::string& p, const std::string& b) {
             WriteFile(p, b + "/* vorlentia: end Ok */\n");
         },
         ":2: a marker changed by hand: the line is none of the vorlentia markers"},
        {"repeated",
         [](const std::string& p, const std::string& b) {
             WriteFile(p, b + "/* vorlentia: end f_Ok */\n" + b + "/* vorlentia: end f_Ok */\n");
         },
         ":3: a second block of f_Ok (PushButton), the first begins at line 1"},
        {"NUL",
         [](const std::string& p, const std::string&) { WriteFile(p, std::string("a\n\0", 3)); },
         ":2: a NUL byte: this is no text file"},
        {"FIFO",
         [](const std::string& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         ": not a regular file"},
        {"200 MB",
         [](const std::string& p, const std::string&) {
             WriteFile(p, "");
             std::filesystem::resize_file(p, 200LL * 1024 * 1024);
         },
         ", more than a callbacks file may be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        TempDir dir;
        const std::string creation = dir / "dialog.c";
        const std::string callbacks = dir / "dialog_callbacks.c";
        WriteFile(creation, "the creation file as it was\n");
        c.Make(callbacks, begin);
        // The 200 MB file is compared by its size and time, not read whole.
        const bool regular = std::filesystem::is_regular_file(callbacks);
        const bool small = regular && std::filesystem::file_size(callbacks) < 1024;
        const auto size = regular ? std::filesystem::file_size(callbacks) : 0;
        const auto time = regular ? std::filesystem::last_write_time(callbacks)
                                  : std::filesystem::file_time_type();
        const std::string before = small ? ReadFile(callbacks) : "";
        try {
            WriteMotifApart(creation, ApartLayout(), TestTextHeight, Area);
            ADD_FAILURE() << "written";
        } catch (const CallbacksFileError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(callbacks)) << error.what();
            EXPECT_NE(std::string_view(error.what()).find(c.Message), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(ReadFile(creation), "the creation file as it was\n");
        if (regular) {
            EXPECT_EQ(std::filesystem::file_size(callbacks), size);
            EXPECT_EQ(std::filesystem::last_write_time(callbacks), time);
            EXPECT_EQ(small ? ReadFile(callbacks) : "", before);
        } else {
            EXPECT_TRUE(std::filesystem::is_fifo(callbacks));
        }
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
