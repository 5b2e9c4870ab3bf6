#include "generator/uil/ResourceNames.h"
#include "generator/uil/UilReservedNames.h"
#include "support/Layouts.h"
#include <gtest/gtest.h>
#include <random>
#include <set>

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
    EXPECT_EQ(NamesOf({{"Button", "Ok"},
                       {"Button", "Drawing Area0"},
                       {"Button", ""},
                       {"Button", "1st"},
                       {"Button", "Ok"}}),
              (std::vector<std::string>{"Ok", "Drawing_Area0", "_", "_1st", "Ok_2"}));
    // uil's own words and the module's names are taken already.
    EXPECT_EQ(NamesOf({{"Button", "value"}, {"Button", "XmNONE"}, {"Button", "dialog"}}),
              (std::vector<std::string>{"value_2", "XmNONE_2", "dialog_2"}));
    // A name whose f_<name> or items another name holds moves on.
    EXPECT_EQ(NamesOf({{"Button", "f_Ok"},
                       {"Button", "Ok"},
                       {"CheckBox", "A"},
                       {"Button", "A_1"},
                       {"CheckBox", "B_1"},
                       {"CheckBox", "B"}}),
              (std::vector<std::string>{"f_Ok", "Ok_2", "A", "A_1_2", "B_1", "B_2"}));
    EXPECT_EQ(NamesOf({{"Button", std::string(40, 'x').c_str()}}),
              (std::vector<std::string>{std::string(29, 'x')}));
}

// The rule spelt out plainly: every name the module holds kept as a string.
std::vector<std::string> PlainNames(const WidgetList& widgets) {
    std::set<std::string> taken(UilReservedNames().begin(), UilReservedNames().end());
    taken.insert({"vorlentia_dialog", "dialog", "vorlentia_callbacks"});
    std::vector<std::string> names;
    for (const Build& widget : widgets.All()) {
        const int items =
            IsItemList(widget) ? std::max(0, int(ItemCount(widget, TestTextHeight))) : 0;
        const auto itemName = [](const std::string& name, int item) {
            return name + "_" + std::to_string(item);
        };
        const auto isFree = [&](const std::string& name) {
            bool free = !taken.contains(name) && !taken.contains("f_" + name);
            for (int item = 0; item < items; ++item)
                free = free && !taken.contains(itemName(name, item));
            return free;
        };
        std::string body;
        for (const char c : widget.Text)
            body += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
        if (body.empty() || std::isdigit(static_cast<unsigned char>(body[0])))
            body.insert(0, "_");
        const std::size_t room =
            std::min<std::size_t>(29, 31 - (items > 0 ? 1 + std::to_string(items - 1).size() : 0));
        body.resize(std::min(body.size(), room));
        std::string name = body;
        for (int suffix = 2; !isFree(name); ++suffix) {
            const std::string tail = "_" + std::to_string(suffix);
            name = body.substr(0, room - tail.size()) + tail;
        }
        taken.insert({name, "f_" + name});
        for (int item = 0; item < items; ++item)
            taken.insert(itemName(name, item));
        names.push_back(name);
    }
    return names;
}

TEST(ResourceNamesTest, RandomLayoutsAreNamedByThePlainRule) {
    const char* texts[] = {"a",          "a_1",   "a_0", "a_2", "f_a", "f_a_1", "f_a_2",
                           "f_f_a",      "a_2_0", "1",   "_1",  "",    "value", "iso_ir",
                           "iso_ir_111", "x_01",  "x_1", "x",   "a b", "f_x_2"};
    std::mt19937 random(7);
    for (int round = 0; round < 1000; ++round) {
        WidgetList widgets;
        for (int i = 0; i < 12; ++i) {
            const bool box = random() % 2;
            AddWidget(widgets, box ? "CheckBox" : "Button", texts[random() % std::size(texts)], 0,
                      0, 97,
                      Int16(box ? 16 * (random() % 4) + 16 * 112 * (random() % 10 == 0) : 30));
        }
        ASSERT_EQ(ResourceNames(widgets, TestTextHeight), PlainNames(widgets)) << round;
    }
}

} // namespace
