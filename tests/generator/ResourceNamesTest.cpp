#include "generator/ResourceNames.h"
#include "support/Layouts.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Names of one-widget-per-text layouts: buttons, and check boxes of two items.
std::vector<std::string> NamesOf(std::initializer_list<std::pair<const char*, const char*>> texts) {
    WidgetList widgets;
    for (const auto& [kind, text] : texts)
        AddWidget(widgets, kind, text, 0, 0, 97, 32);
    return ResourceNames(widgets, TestTextHeight);
}

TEST(ResourceNamesTest, TextsBecomeUniqueUilNames) {
    EXPECT_EQ(NamesOf({{"Button", "Ok"}, {"Button", "Drawing Area0"}, {"Button", ""},
                       {"Button", "1st"}, {"Button", "Ok"}}),
              (std::vector<std::string>{"Ok", "Drawing_Area0", "_", "_1st", "Ok_2"}));
    // uil's own words and the module's names are taken already.
    EXPECT_EQ(NamesOf({{"Button", "value"}, {"Button", "XmNONE"}, {"Button", "dialog"}}),
              (std::vector<std::string>{"value_2", "XmNONE_2", "dialog_2"}));
    // A name whose f_<name> or items another name holds moves on.
    EXPECT_EQ(NamesOf({{"Button", "f_Ok"}, {"Button", "Ok"}, {"CheckBox", "A"}, {"Button", "A_1"},
                       {"CheckBox", "B_1"}, {"CheckBox", "B"}}),
              (std::vector<std::string>{"f_Ok", "Ok_2", "A", "A_1_2", "B_1", "B_2"}));
    EXPECT_EQ(NamesOf({{"Button", std::string(40, 'x').c_str()}}),
              (std::vector<std::string>{std::string(29, 'x')}));
}

} // namespace
