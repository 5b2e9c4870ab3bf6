/*
 * Checks the data model with no file or dialog involved: 16-bit arithmetic, proposed names, new
 * widgets and their item counts, class look-up, the widget list and the selection. Rules with
 * numbers are given as tables of cases, each with its expected result. The list and selection
 * tests compare addresses as well as contents, because a widget is known by its identity: two may
 * have the same text and place.
 */
#include "model/Build.h"
#include "model/Layout.h"
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vorlentia;

TEST(Int16Arithmetic, WrapsAndTruncatesTowardZero) {
    EXPECT_EQ(Add16(32767, 1), -32768);
    EXPECT_EQ(Sub16(-32768, 1), 32767);
    EXPECT_EQ(Div16(75, 2), 37);
    // -2.5 becomes -2, not -3 as rounding down would give.
    EXPECT_EQ(Div16(-5, 2), -2);
    // The true quotient, 32768, does not fit in 16 bits and wraps to the lowest value.
    EXPECT_EQ(Div16(-32768, -1), -32768);
}

TEST(NameProposal, IsClassNameFollowedByCounter) {
    struct Case {
        std::string_view className;
        Int16 counter;
        std::string expected;
    };
    const Case cases[] = {
        {"Button", 0, "Button0"},
        {"ListBox", 0, "ListBox0"},
        {"Edit", 2, "Edit2"},
        {"Drawing Area", 12, "Drawing Area12"},
        {"CheckBox", -32768, "CheckBox-32768"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameProposal(c.className, c.counter), c.expected) << c.className;
}

TEST(WidgetCounter, WrapsFrom32767ToMinus32768) {
    Layout layout;
    layout.WidgetCounter = 32767;
    layout.CountCreation();
    EXPECT_EQ(layout.WidgetCounter, -32768);
    EXPECT_EQ(NameProposal("Button", layout.WidgetCounter), "Button-32768");
}

TEST(NewBuild, TakesTextClassAndDefaultSize) {
    struct Case {
        std::string text;
        std::size_t textLength;
        Int16 width;
    };
    // The width is 8 for each character plus 20, so 6 characters give 68. It follows the text
    // after cutting: 300 characters give the same 2060 as 255.
    const Case cases[] = {
        {"", 0, 20},
        {"Label0", 6, 68},
        {"B1", 2, 36},
        {std::string(255, 'x'), 255, 2060},
        {std::string(300, 'y'), 255, 2060},
    };
    for (const Case& c : cases) {
        auto widget = NewBuild(40, -7, c.text, ClassId::Label);
        EXPECT_EQ(widget->Left, 40);
        EXPECT_EQ(widget->Top, -7);
        EXPECT_EQ(widget->Text, c.text.substr(0, 255));
        EXPECT_EQ(widget->Text.size(), c.textLength);
        EXPECT_EQ(widget->Width, c.width);
        EXPECT_EQ(widget->Height, 30);
        EXPECT_EQ(widget->WidgetClass, ClassId::Label);
    }
}

TEST(ItemCount, DividesHeightByTextHeight) {
    struct Case {
        Int16 height;
        Int16 textHeight;
        Int16 items;
    };
    // The fraction is dropped towards zero, so part of a line adds no item: 45 / 16 gives 2. A
    // negative height can give a negative count, as -20 / 16 gives -1, and callers have to expect
    // that.
    const Case cases[] = {
        {30, 16, 1},
        {32, 16, 2},
        {15, 16, 0},
        {-20, 16, -1},
        {45, 16, 2},
        {30, 13, 2},
        // No usable font: no items instead of a division by zero.
        {30, 0, 0},
        {30, -3, 0},
    };
    for (const Case& c : cases) {
        Build widget;
        widget.WidgetClass = ClassId::CheckBox;
        widget.Height = c.height;
        EXPECT_EQ(ItemCount(widget, c.textHeight), c.items) << c.height << "/" << c.textHeight;
    }
}

TEST(IsItemList, OnlyCheckBoxAndRadioButton) {
    for (const CatalogueEntry& entry : Catalogue) {
        Build widget;
        widget.WidgetClass = entry.Class;
        EXPECT_EQ(IsItemList(widget),
                  entry.ClassName == "CheckBox" || entry.ClassName == "RadioButton")
            << entry.ClassName;
    }
}

// A class is known by its exact name only, as the class list shows it.
TEST(ClassNamed, OnlyExactCatalogueNames) {
    for (const CatalogueEntry& entry : Catalogue) {
        EXPECT_EQ(ClassNamed(entry.ClassName), entry.Class) << entry.ClassName;
        EXPECT_EQ(ClassNameOf(entry.Class), entry.ClassName);
    }
    for (std::string_view name : {"checkbox", "CheckBox ", "ListBox ", "Drawing area", ""})
        EXPECT_EQ(ClassNamed(name), std::nullopt) << name;
}

TEST(WidgetList, KeepsOrderAndRemovesByIdentity) {
    WidgetList list;
    Build& first = list.Append(NewBuild(0, 0, "Same", ClassId::Button));
    // Has the same text, place and class as the first, so its address alone tells them apart.
    Build& twin = list.Append(NewBuild(0, 0, "Same", ClassId::Button));
    Build& third = list.Append(NewBuild(5, 5, "Other", ClassId::Edit));
    EXPECT_EQ(list.IndexOf(&twin), 1);
    // The index is known to be 1 here; the -1 for a widget not in the list would become a huge
    // position in this cast.
    list.EraseAt(std::array{static_cast<std::size_t>(list.IndexOf(&twin))});
    ASSERT_EQ(list.Count(), 2u);
    // Neither appending nor erasing has moved the widgets that stay, so references to them remain
    // valid.
    EXPECT_EQ(&list[0], &first);
    EXPECT_EQ(&list[1], &third);
    Build stranger;
    EXPECT_EQ(list.IndexOf(&stranger), -1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

namespace {

std::string Texts(const WidgetList& list) {
    std::string texts;
    for (const Build& widget : list.All())
        texts += widget.Text;
    return texts;
}

} // namespace

// Scattered positions in one pass each way; the records that stay keep their identity.
TEST(WidgetList, ErasesAndInsertsAtScatteredPositions) {
    WidgetList list;
    for (const char* text : {"a", "b", "c", "d", "e"})
        list.Append(NewBuild(0, 0, text, ClassId::Button));
    Build* kept = &list[2];
    // Positions count in the list before anything is erased: 0, 3 and 4 of abcde are a, d and e.
    list.EraseAt(std::array<std::size_t, 3>{0, 3, 4});
    EXPECT_EQ(Texts(list), "bc");
    EXPECT_EQ(&list[1], kept);
    const std::vector<Build> back{{0, 0, 0, 0, "A"}, {0, 0, 0, 0, "D"}, {0, 0, 0, 0, "E"}};
    // Here positions count in the finished list, so the three numbers that erased widgets put new
    // ones in the same places: A at 0, D at 3 and E at 4.
    list.InsertAt(std::array<std::size_t, 3>{0, 3, 4}, back);
    EXPECT_EQ(Texts(list), "AbcDE");
    EXPECT_EQ(&list[2], kept);
}

// The first selected stays first until it goes; the rest keep the order they came in.
TEST(LayoutSelection, KeepsTheFirstAndTheOrderOfTheRest) {
    Layout layout;
    Build& a = layout.Widgets.Append(NewBuild(0, 0, "a", ClassId::Button));
    Build& b = layout.Widgets.Append(NewBuild(0, 0, "b", ClassId::Button));
    Build& c = layout.Widgets.Append(NewBuild(0, 0, "c", ClassId::Button));
    layout.AddToSelection(c);
    layout.AddToSelection(a);
    // Already selected, so this changes nothing: c stays first and is not listed twice.
    layout.AddToSelection(c);
    layout.AddToSelection(b);
    EXPECT_EQ(layout.Selection(), (std::vector<Build*>{&c, &a, &b}));
    layout.RemoveFromSelection(a);
    EXPECT_EQ(layout.Selection(), (std::vector<Build*>{&c, &b}));
    // The first widget goes, and the next in order, b, takes its place as SelectedWidget.
    layout.RemoveFromSelection(c);
    EXPECT_EQ(layout.SelectedWidget, &b);
    EXPECT_EQ(layout.SelectionCount(), 1u);
    layout.RemoveFromSelection(b);
    EXPECT_FALSE(layout.HasSelection());
    layout.AddToSelection(a);
    layout.AddToSelection(b);
    // Replaces the whole selection, where AddToSelection would extend it.
    layout.Select(c);
    EXPECT_EQ(layout.Selection(), std::vector<Build*>{&c});
}
