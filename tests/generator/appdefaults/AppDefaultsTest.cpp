/*
 * Writes layouts as X resource lines into memory and compares the whole text, then checks the
 * spelling of single values on their own.
 */
#include "generator/appdefaults/AppDefaults.h"
#include "generator/appdefaults/ResourceValue.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

std::string AppDefaults(const WidgetList& widgets) {
    RecordingFile text;
    WriteAppDefaults(text, widgets, TestTextHeight, {420, 218});
    return std::move(text.Bytes);
}

// Drawing areas, text fields and lists get no line. The name turns a space into an underscore
// while the label keeps it, and the second Button0 is named Button0_2 with its label unchanged.
TEST(AppDefaultsTest, LabelsOfButtonsLabelsAndItemsByTheirResourceNames) {
    WidgetList widgets = EveryClassLayout();
    AddWidget(widgets, "Button", "Drawing Area0", 0, 0, 10, 10);
    AddWidget(widgets, "Label", "Button0", 0, 0, 10, 10);
    EXPECT_EQ(AppDefaults(widgets),
              "! The labels of a dialog written by Vorlentia, for its UIL module.\n"
              "*Button0.labelString: Button0\n"
              "*CheckBox1_0.labelString: CheckBox10\n"
              "*CheckBox1_1.labelString: CheckBox11\n"
              "*CheckBox1_2.labelString: CheckBox1\n"
              "*Label5.labelString: Label5\n"
              "*Radio7_0.labelString: Radio70\n"
              "*Radio7_1.labelString: Radio7\n"
              "*Drawing_Area0.labelString: Drawing Area0\n"
              "*Button0_2.labelString: Button0\n");
}

TEST(AppDefaultsTest, ValuesReadBackAsTheirBytes) {
    // A leading blank needs \040, since a resource reader skips blanks after the colon.
    // "Gr\xf6\xdf" is split before "e", which the hex escape would otherwise swallow.
    const struct {
        std::string text, value;
    } cases[] = {
        {"Ok", "Ok"},
        {" lead and trail ", "\\040lead and trail "},
        {"back\\slash", "back\\\\slash"},
        {"Gr\xf6\xdf"
         "e",
         "Gr\\366\\337e"},
        {"line\nend\t", "line\\012end\\011"},
        {"", ""},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ResourceValue(text), value) << text;
}

} // namespace
