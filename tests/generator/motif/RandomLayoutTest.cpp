#include "generator/Layouts.h"
#include "generator/PosixOutputFile.h"
#include "generator/RecordingFile.h"
#include "generator/motif/CallbackSection.h"
#include "generator/motif/CreationSection.h"
#include "generator/motif/DialogSection.h"
#include "model/Catalogue.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace vorlentia;

namespace {

// Lines each class adds to the three sections, beyond the fixed frame.
struct ClassLines {
    int field;
    int callback;
    int creation;
};

const std::map<std::string_view, ClassLines> LinesOfClass = {
    {ClassName::Button, {0, 3, 8}},        {ClassName::Edit, {1, 3, 8}},
    {ClassName::DrawingArea, {0, 3, 8}},   {ClassName::Label, {0, 3, 7}},
    {ClassName::EditMultiLine, {1, 3, 7}}, {ClassName::ListBox, {1, 4, 10}},
    {ClassName::CheckBox, {1, 4, 12}},     {ClassName::RadioButton, {1, 4, 13}},
};

void WriteAll(OutputFile& file, const WidgetList& widgets, Int16 textHeight, ParentSize parent) {
    WriteDialogSection(file, widgets, textHeight);
    WriteCallbackSection(file, widgets);
    WriteCreationSection(file, widgets, textHeight, parent);
}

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
    std::string Text() {
        std::string text(static_cast<std::size_t>(Pick(0, 300)), '\0');
        for (char& c : text)
            c = static_cast<char>(Pick(0, 255));
        return text;
    }

    std::mt19937 random_;
};

} // namespace

TEST(RandomLayouts, LinesPiecesAndFileAgree) {
    RandomLayouts layouts(20261222);
    TempDir dir;
    for (int round = 0; round < 200; ++round) {
        const WidgetList widgets = layouts.Next();
        const Int16 textHeight = layouts.TextHeight();
        const ParentSize parent = layouts.Parent();
        RecordingFile recorded;
        WriteAll(recorded, widgets, textHeight, parent);

        std::size_t lines = 1 + 5 + 1 + 1 + 8 + 1 + widgets.Count();
        std::size_t pieces = lines + (widgets.Count() > 0 ? 1 : 0);
        for (const Build& widget : widgets.All()) {
            const ClassLines& of = LinesOfClass.at(widget.WidgetClass);
            lines += static_cast<std::size_t>(of.field + of.callback + of.creation);
            pieces += static_cast<std::size_t>(of.field + of.callback + of.creation) +
                      (IsItemList(widget) ? 2 : 1);
        }
        ASSERT_EQ(recorded.Lines.size(), lines + 1) << "round " << round;
        EXPECT_TRUE(recorded.Lines.back().empty()) << "round " << round;
        std::size_t seen = 0;
        for (const auto& line : recorded.Lines)
            for (const std::string& piece : line) {
                ++seen;
                EXPECT_LE(piece.size(), 255u) << "round " << round;
            }
        EXPECT_EQ(seen, pieces) << "round " << round;

        // The file on disk holds exactly the bytes written, line ends included.
        const std::string path = dir / "random.c";
        auto file = PosixOutputFile::Create(path);
        ASSERT_TRUE(file);
        WriteAll(*file, widgets, textHeight, parent);
        file->Close();
        ASSERT_EQ(ReadFile(path), recorded.Bytes) << "round " << round;
        EXPECT_TRUE(recorded.Bytes.ends_with("}\r\n"));
    }
}
