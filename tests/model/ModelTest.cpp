#include "model/Build.h"
#include "model/Layout.h"
#include <gtest/gtest.h>

using namespace vorlentia;

TEST(Int16Arithmetic, WrapsAndTruncatesTowardZero) {
    EXPECT_EQ(Add16(32767, 1), -32768);
    EXPECT_EQ(Sub16(-32768, 1), 32767);
    EXPECT_EQ(Div16(75, 2), 37);
    EXPECT_EQ(Div16(-5, 2), -2);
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

// The height Properties offers gives one item per caption.
TEST(HeightForItems, GivesOneItemPerCaption) {
    Build widget;
    widget.WidgetClass = ClassId::CheckBox;
    for (const std::size_t captions : {0u, 1u, 3u, 40u}) {
        widget.Items.assign(captions, "x");
        for (const Int16 textHeight : {13, 16, 20}) {
            widget.Height = HeightForItems(widget, textHeight);
            EXPECT_EQ(ItemCount(widget, textHeight), static_cast<Int16>(captions))
                << captions << " " << textHeight;
            EXPECT_EQ(HasOwnCaption(widget, Wrap16(int(captions) - 1)), captions > 0);
            EXPECT_FALSE(HasOwnCaption(widget, Wrap16(int(captions))));
        }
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
    Build& twin = list.Append(NewBuild(0, 0, "Same", ClassId::Button));
    Build& third = list.Append(NewBuild(5, 5, "Other", ClassId::Edit));
    EXPECT_EQ(list.IndexOf(&twin), 1);
    list.RemoveAt(static_cast<std::size_t>(list.IndexOf(&twin)));
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(&list[0], &first);
    EXPECT_EQ(&list[1], &third);
    Build stranger;
    EXPECT_EQ(list.IndexOf(&stranger), -1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}
