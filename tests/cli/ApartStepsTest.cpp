/*
 * Takes one dialog through a series of layout changes and checks that the user's callback code
 * outlives all of them. The same test runs once for each of the two ways to generate. The widgets,
 * the files and the record of edited bodies carry over from step to step, so a later step also
 * tests what earlier ones left behind.
 */
#include "support/ApartSteps.h"
#include "callbacksfile/CallbacksText.h"
#include "generator/motifapart/CallbackBlocks.h"
#include "generator/motifapart/CreationFile.h"
#include "support/ApartColumns.h"
#include "support/RecordingFile.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace vorlentia;

namespace {

std::string CreationText(const WidgetList& widgets) {
    RecordingFile file;
    WriteCreationFile(file, widgets, ApartTextHeight, ApartArea);
    return file.Bytes;
}

// The blocks of a callbacks file by name and class word.
std::map<std::string, CallbacksBlock> BlocksOf(const std::string& text) {
    // The key has the class word too, so a widget whose class changed counts as another block than
    // before.
    std::map<std::string, CallbacksBlock> blocks;
    for (const CallbacksBlock& block : ReadCallbacksText(text, "callbacks").Blocks)
        blocks.emplace(block.Name + " " + block.ClassWord, block);
    return blocks;
}

// Must build the same key as BlocksOf, such as "f_Ok PushButton" for a push button with the text
// Ok.
std::string KeyOf(const Build& widget) {
    return "f_" + widget.Text + " " + std::string(ClassWord(widget.WidgetClass));
}

class ApartSteps : public testing::TestWithParam<ApartColumn> {};

INSTANTIATE_TEST_SUITE_P(Columns, ApartSteps,
                         testing::Values(ApartColumn::Editor, ApartColumn::VorlentiaGen),
                         [](const auto& info) {
                             return info.param == ApartColumn::Editor ? "Editor" : "VorlentiaGen";
                         });

// Each step regenerates, the user edits the bodies, and it regenerates again:
// every body the user edited is then in the file byte for byte, in use when
// its widget is there and in the section no longer used when not.
TEST_P(ApartSteps, EveryEditedBodySurvivesEveryStep) {
    TempDir dir;
    const std::string creation = dir / "dialog.c";
    const std::string callbacks = dir / "dialog_callbacks.c";
    WidgetList widgets = ApartLayout();
    std::map<std::string, std::string> edited; // block key -> its text once edited
    // Qualified because the test class of the same name hides the function here.
    for (const ApartStep& step : vorlentia::ApartSteps()) {
        SCOPED_TRACE(step.Name);
        step.Apply(widgets);
        Regenerate(GetParam(), creation, widgets, VORLENTIA_GEN);
        // The expected text comes straight from the writer, so both ways to generate are held to
        // the same bytes.
        EXPECT_EQ(ReadFile(creation), CreationText(widgets));
        std::string text = EditBodies(ReadFile(callbacks));
        if (std::string_view(step.Name) == "edit a body")
            text = EditOkAgain(text);
        WriteFile(callbacks, text);
        // Only blocks in use are recorded. One in the unused section keeps the text it had when
        // last in use, and that is what it is compared with below.
        for (const auto& [key, block] : BlocksOf(text))
            if (!block.Unused)
                edited[key] = std::string(block.Text);

        Regenerate(GetParam(), creation, widgets, VORLENTIA_GEN);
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
            // Unused exactly when no widget has this key any more.
            EXPECT_EQ(blocks.at(key).Unused, !wanted.contains(key)) << key;
        }
    }
    // These blocks must have turned up along the way, or the loops above could pass without having
    // tested them.
    EXPECT_NE(edited.at("f_Ok PushButton").find("and more of mine"), std::string::npos);
    EXPECT_TRUE(edited.contains("f_Yes PushButton"));
    EXPECT_TRUE(edited.contains("f_Choice RadioBox"));
}

} // namespace
