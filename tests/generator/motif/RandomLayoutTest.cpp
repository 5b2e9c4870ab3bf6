#include "fileio/PosixOutputFile.h"
#include "generator/motif/MotifFile.h"
#include "model/Catalogue.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include "support/TempDir.h"
#include <charconv>
#include <gtest/gtest.h>
#include <optional>
#include <random>

using namespace vorlentia;

namespace {

class RandomLayouts {
  public:
    explicit RandomLayouts(unsigned seed) : random_(seed) {}

    WidgetList Next() {
        WidgetList widgets;
        const int count = Pick(0, 30);
        for (int i = 0; i < count; ++i) {
            const std::string_view className = Catalogue[Pick(0, 7)].ClassName;
            AddWidget(widgets, className, Text(), Geometry(), Geometry(), Geometry(), Geometry());
        }
        return widgets;
    }
    Int16 TextHeight() { return Wrap16(Pick(-2, 40)); }
    ParentSize Parent() { return {Pick(-100000, 100000), Pick(-100000, 100000)}; }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Mostly small, sometimes at the ends of the range or wrapped past them.
    Int16 Geometry() {
        switch (Pick(0, 3)) {
        case 0:
            return Wrap16(Pick(-32768, 32767));
        case 1:
            return Add16(Wrap16(Pick(32700, 32767)), Wrap16(Pick(0, 200)));
        default:
            return Wrap16(Pick(-50, 900));
        }
    }
    // Any bytes but a CR LF pair, which the test would take for a line end:
    // its LF is drawn as a vertical tab.
    std::string Text() {
        std::string text(static_cast<std::size_t>(Pick(0, 300)), '\0');
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char>(Pick(0, 255));
            if (i > 0 && text[i - 1] == '\r' && text[i] == '\n')
                text[i] = '\v';
        }
        return text;
    }

    std::mt19937 random_;
};

// The number that follows `head` in `text` and ends before `tail`; nothing
// when `text` is not of that shape.
std::optional<int> NumberBetween(std::string_view text, std::string_view head,
                                 std::string_view tail) {
    if (!text.starts_with(head) || !text.ends_with(tail) || text.size() < head.size() + tail.size())
        return std::nullopt;
    const std::string_view digits =
        text.substr(head.size(), text.size() - head.size() - tail.size());
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::string First255(const std::string& piece) {
    return piece.substr(0, 255);
}

} // namespace

// Random layouts checked against what the file must say whatever the code's
// structure: each widget's geometry read back from its lines, each item loop's
// bound against its declaration, and the pieces made of long texts cut at 255.
TEST(RandomLayouts, GeometryItemCountsAndCutsReadBackFromTheFile) {
    RandomLayouts layouts(20261222);
    TempDir dir;
    int longTexts = 0;
    for (int round = 0; round < 200; ++round) {
        const WidgetList widgets = layouts.Next();
        const Int16 textHeight = layouts.TextHeight();
        const ParentSize parent = layouts.Parent();
        RecordingFile recorded;
        WriteMotifFile(recorded, widgets, textHeight, parent);
        const std::vector<std::string> lines = recorded.Texts();
        ASSERT_TRUE(recorded.Bytes.ends_with("\r\n")) << "round " << round;

        // Widget i is declared on the i-th line after the heading and its blank line.
        std::size_t declarations = 0;
        while (declarations < lines.size() && lines[declarations] != "/* Widgets */ ")
            ++declarations;
        declarations += 2;
        // Its creation group starts at the i-th "ac=0;" line.
        std::vector<std::size_t> groups;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == "ac=0;")
                groups.push_back(i);
        ASSERT_EQ(groups.size(), widgets.Count()) << "round " << round;
        groups.push_back(lines.size() - 1); // the closing "}"
        ASSERT_EQ(lines[groups.back()], "}") << "round " << round;

        for (std::size_t w = 0; w < widgets.Count(); ++w) {
            const Build& widget = widgets[w];
            const std::string& text = widget.Text;
            longTexts += text.size() > 250;
            const std::string where = "round " + std::to_string(round) + " widget " +
                                      std::to_string(w) + " " +
                                      std::string(ClassNameOf(widget.WidgetClass));
            const std::size_t group = groups[w];
            const std::string head = "XtSetArg(args[ac],";
            EXPECT_EQ(NumberBetween(lines[group + 1], head + "XmX,", ");ac++;"), widget.Left)
                << where;
            EXPECT_EQ(NumberBetween(lines[group + 2], head + "XmY,", ");ac++;"), widget.Top)
                << where;
            EXPECT_EQ(NumberBetween(lines[group + 3], head + "XmWidth,", ");ac++;"), widget.Width)
                << where;
            EXPECT_EQ(NumberBetween(lines[group + 4], head + "XmHeight,", ");ac++;"), widget.Height)
                << where;
            EXPECT_EQ(lines[groups[w + 1] - 1], First255("XtManagechild(w_" + text + ");"))
                << where;

            // The declaration: "Widget " before the first, a separator after each,
            // and the entries between, each cut on its own.
            const std::string keyword = w == 0 ? "Widget " : "";
            const std::string separator = w + 1 < widgets.Count() ? "," : ";";
            const std::string& declaration = lines[declarations + w];
            const bool items = widget.WidgetClass == ClassId::CheckBox ||
                               widget.WidgetClass == ClassId::RadioButton;
            if (!items) {
                EXPECT_EQ(declaration, keyword + First255("w_" + text) + separator) << where;
                continue;
            }
            std::optional<int> bound;
            for (std::size_t i = group; i < groups[w + 1] && !bound; ++i)
                bound = NumberBetween(lines[i], "for (i=0;i<", ";i++) {");
            ASSERT_TRUE(bound) << where;
            const std::string array = text + "[" + std::to_string(*bound) + "]";
            EXPECT_EQ(declaration,
                      keyword + First255("w_" + text + ",") + First255(array) + separator)
                << where;
        }

        // The file on disk holds exactly the bytes written, line ends included.
        const std::string path = dir / "random.c";
        auto file = PosixOutputFile::Create(path);
        ASSERT_TRUE(file);
        WriteMotifFile(*file, widgets, textHeight, parent);
        file->Close();
        ASSERT_EQ(ReadFile(path), recorded.Bytes) << "round " << round;
        EXPECT_TRUE(recorded.Bytes.ends_with("}\r\n"));
    }
    EXPECT_GT(longTexts, 100); // the cuts were reached
}
