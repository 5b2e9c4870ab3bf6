#include "generator/uil/UilModule.h"
#include "generator/uil/UilString.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include <gtest/gtest.h>
#include <sstream>

using namespace vorlentia;

namespace {

std::string UilModule(const WidgetList& widgets) {
    RecordingFile text;
    WriteUilModule(text, widgets, TestTextHeight, {420, 218});
    return std::move(text.Bytes);
}

TEST(UilModuleTest, WorkedExampleAsItStands) {
    EXPECT_EQ(
        UilModule(WorkedExampleLayout()),
        "! A dialog written by Vorlentia: compile it with uil -o dialog.uid dialog.uil\n"
        "! and fetch \"dialog\" with Mrm; the labels may come from X resources instead.\n"
        "module vorlentia_dialog\n"
        "    names = case_sensitive\n"
        "    character_set = iso_latin1\n"
        "\n"
        "procedure\n"
        "    f_Button0(integer);\n"
        "    f_CheckBox1(integer);\n"
        "\n"
        "value\n"
        "    vorlentia_callbacks : exported asciz_table(\n"
        "        'f_Button0',\n"
        "        'f_CheckBox1');\n"
        "\n"
        "object dialog : exported XmBulletinBoard {\n"
        "    arguments {\n"
        "        XmNwidth = 420;\n"
        "        XmNheight = 218;\n"
        "        XmNmarginWidth = 0;\n"
        "        XmNmarginHeight = 0;\n"
        "        XmNshadowThickness = 1;\n"
        "    };\n"
        "    controls {\n"
        "        XmPushButton Button0;\n"
        "        XmRowColumn CheckBox1;\n"
        "    };\n"
        "};\n"
        "\n"
        "object Button0 : XmPushButton {\n"
        "    arguments {\n"
        "        XmNx = 40;\n"
        "        XmNy = 30;\n"
        "        XmNwidth = 76;\n"
        "        XmNheight = 30;\n"
        "        XmNlabelString = compound_string('Button0', character_set = iso_latin1);\n"
        "    };\n"
        "    callbacks {\n"
        "        XmNactivateCallback = procedure f_Button0(0);\n"
        "    };\n"
        "};\n"
        "\n"
        "object CheckBox1 : XmRowColumn {\n"
        "    arguments {\n"
        "        XmNx = 40;\n"
        "        XmNy = 80;\n"
        "        XmNwidth = 92;\n"
        "        XmNheight = 32;\n"
        "        XmNpacking = XmPACK_NONE;\n"
        "        XmNresizeWidth = false;\n"
        "        XmNresizeHeight = false;\n"
        "    };\n"
        "    controls {\n"
        "        XmToggleButton CheckBox1_0;\n"
        "        XmToggleButton CheckBox1_1;\n"
        "    };\n"
        "};\n"
        "\n"
        "object CheckBox1_0 : XmToggleButton {\n"
        "    arguments {\n"
        "        XmNx = 0;\n"
        "        XmNy = 0;\n"
        "        XmNwidth = 97;\n"
        "        XmNheight = 17;\n"
        "        XmNrecomputeSize = false;\n"
        "        XmNlabelString = compound_string('CheckBox10', character_set = iso_latin1);\n"
        "    };\n"
        "    callbacks {\n"
        "        XmNvalueChangedCallback = procedure f_CheckBox1(0);\n"
        "    };\n"
        "};\n"
        "\n"
        "object CheckBox1_1 : XmToggleButton {\n"
        "    arguments {\n"
        "        XmNx = 0;\n"
        "        XmNy = 16;\n"
        "        XmNwidth = 97;\n"
        "        XmNheight = 17;\n"
        "        XmNrecomputeSize = false;\n"
        "        XmNlabelString = compound_string('CheckBox1', character_set = iso_latin1);\n"
        "    };\n"
        "    callbacks {\n"
        "        XmNvalueChangedCallback = procedure f_CheckBox1(1);\n"
        "    };\n"
        "};\n"
        "\n"
        "end module;\n");
}

// The text back from a literal, read as uil reads one.
std::string Unquoted(std::string_view literal) {
    std::string text;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal.substr(i, UilPieceJoin.size()) == UilPieceJoin) {
            i += UilPieceJoin.size() - 1;
            continue;
        }
        if (literal[i] != '\\') {
            text += literal[i];
            continue;
        }
        if (literal[i + 1] == '\\' || literal[i + 1] == '\'') {
            text += literal[++i];
            continue;
        }
        const std::size_t end = literal.find('\\', i + 1);
        text += char(std::stoi(std::string(literal.substr(i + 1, end - i - 1))));
        i = end;
    }
    return text;
}

TEST(UilModuleTest, LiteralsKeepEveryByteInShortLines) {
    std::string every;
    for (int c = 0; c < 256; ++c)
        every += char(c);
    for (const std::string& text : {std::string("it's \\ 'quoted'"), every,
                                    std::string(255, '\xff'), std::string(255, 'a')}) {
        const std::string literal = UilString(text);
        EXPECT_EQ(Unquoted(literal), text);
        EXPECT_LE(literal.size(), UilStringCapacity(text.size()));
        std::istringstream lines(literal);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), UilPieceLength + 16) << line;
            EXPECT_TRUE(std::ranges::all_of(line, [](char c) { return c >= 0x20 && c <= 0x7E; }));
        }
    }
    EXPECT_EQ(UilString("Caf\xe9 'x'\n"), "'Caf\\233\\ \\'x\\'\\10\\'");
}

TEST(UilModuleTest, EmptyLayoutHasOnlyTheDialog) {
    const std::string module = UilModule({});
    EXPECT_EQ(module.find("procedure"), std::string::npos);
    EXPECT_EQ(module.find("value"), std::string::npos);
    EXPECT_EQ(module.find("controls"), std::string::npos);
    EXPECT_NE(module.find("object dialog : exported XmBulletinBoard {"), std::string::npos);
}

// With some widget anchored otherwise the dialog is a form, and each widget is
// attached: at its distances to the sides it keeps, or, centred, at its
// centre's position in tenths of a pixel of the area (lcm(420, 218) = 45780: a
// tenth across is 109 positions, down 210), a tenth further for an even
// length, a fifth nearer for an odd one, less half its length.
TEST(UilModuleTest, AnchoredWidgetsAreAttachedToTheForm) {
    WidgetList widgets;
    AddWidget(widgets, "Label", "kept", 10, 20, 50, 30);
    AddWidget(widgets, "Edit", "stretched", 10, 60, 300, 24).Anchored = {true, true, true, true};
    AddWidget(widgets, "Button", "corner", 330, 180, 80, 30).Anchored = {false, false, true, true};
    AddWidget(widgets, "Button", "centred", 171, 93, 77, 30).Anchored = {false, false, false,
                                                                         false};
    const std::string module = UilModule(widgets);
    for (const std::string_view part :
         {"object dialog : exported XmForm {\n"
          "    arguments {\n"
          "        XmNwidth = 420;\n"
          "        XmNheight = 218;\n"
          "        XmNfractionBase = 457800;\n"
          "        XmNmarginWidth = 0;\n",
          "        XmNheight = 30;\n"
          "        XmNleftAttachment = XmATTACH_FORM;\n"
          "        XmNleftOffset = 10;\n"
          "        XmNtopAttachment = XmATTACH_FORM;\n"
          "        XmNtopOffset = 20;\n"
          "        XmNlabelString = compound_string('kept', ",
          "        XmNheight = 24;\n"
          "        XmNleftAttachment = XmATTACH_FORM;\n"
          "        XmNleftOffset = 10;\n"
          "        XmNrightAttachment = XmATTACH_FORM;\n"
          "        XmNrightOffset = 110;\n"
          "        XmNtopAttachment = XmATTACH_FORM;\n"
          "        XmNtopOffset = 60;\n"
          "        XmNbottomAttachment = XmATTACH_FORM;\n"
          "        XmNbottomOffset = 134;\n"
          "    };\n",
          "        XmNheight = 30;\n"
          "        XmNrightAttachment = XmATTACH_FORM;\n"
          "        XmNrightOffset = 10;\n"
          "        XmNbottomAttachment = XmATTACH_FORM;\n"
          "        XmNbottomOffset = 8;\n"
          "        XmNlabelString = compound_string('corner', ",
          // (5 (2 171 + 77) - 2) 109 across, (5 (2 93 + 30) + 1) 210 down.
          "        XmNheight = 30;\n"
          "        XmNleftAttachment = XmATTACH_POSITION;\n"
          "        XmNleftPosition = 228137;\n"
          "        XmNleftOffset = -38;\n"
          "        XmNtopAttachment = XmATTACH_POSITION;\n"
          "        XmNtopPosition = 227010;\n"
          "        XmNtopOffset = -15;\n"
          "        XmNlabelString = compound_string('centred', "})
        EXPECT_NE(module.find(part), std::string::npos) << part;
    EXPECT_EQ(UilModule(EveryClassLayout()).find("Attachment"), std::string::npos);
}

} // namespace
