// Writes one of the sample layouts as Motif C source, through the program's own
// generator, and beside it what each widget and item must show (the geometry of
// the layout and the preview's captions and item sizes) and the flags its build
// adds. Usage: write_motif_sample <sample> <dialog.c> <expected.h> <flags>
#include "fileio/PosixOutputFile.h"
#include "generator/motif/MotifFile.h"
#include "preview/TestFormControls.h"
#include "support/Layouts.h"
#include <cstdio>
#include <fstream>
#include <string_view>

using namespace vorlentia;

namespace {

// Check boxes and radio buttons of up to twelve items.
WidgetList ItemsLayout() {
    WidgetList widgets;
    AddProposedItemBoxes(widgets);
    return widgets;
}

// Texts of Latin-1 letters (the file is compiled as Latin-1).
WidgetList Latin1Layout() {
    WidgetList widgets;
    AddWidget(widgets, "CheckBox", "Gr\366\337e", 10, 10, 90, 48);
    AddWidget(widgets, "RadioButton", "\311tat", 150, 10, 110, 32);
    AddWidget(widgets, "Button", "Fa\347ade", 10, 100, 80, 30);
    return widgets;
}

// A sample: its layout, the canvas text height it is written with, and what it
// adds to the companion header's compiler command.
struct Sample {
    std::string_view Name;
    WidgetList (*Layout)();
    Int16 TextHeight;
    std::string_view Flags;
};

const Sample Samples[] = {
    {"every", EveryClassLayout, TestTextHeight, "-DSAMPLE_EVERY_CLASS"},
    {"overlaps", OverlapsLayout, TestTextHeight, ""},
    {"items", ItemsLayout, TestTextHeight, ""},
    {"latin1", Latin1Layout, TestTextHeight,
     "-finput-charset=ISO-8859-1 -fexec-charset=ISO-8859-1"},
    {"textheight20", ItemsLayout, 20, "-DVORLENTIA_TEXT_HEIGHT=20"},
};

const Sample* SampleNamed(std::string_view name) {
    for (const Sample& sample : Samples)
        if (sample.Name == name)
            return &sample;
    return nullptr;
}

// A C string literal of any bytes.
std::string Literal(std::string_view text) {
    std::string literal = "\"";
    char escape[8];
    for (const unsigned char c : text) {
        std::snprintf(escape, sizeof escape, "\\%03o", c);
        literal += escape;
    }
    return literal + "\"";
}

// One row per widget, {class, widget, x, y, width, height, items}, items -1
// for a widget without items; then one row per item in the preview's order,
// {item, caption, x, y, width, height}, in its box, whose top it stands below
// one line less than in the preview (see the companion header).
void WriteExpected(std::ostream& out, const WidgetList& widgets, Int16 textHeight) {
    out << "#define SAMPLE_PARENT_WIDTH 420\n#define SAMPLE_PARENT_HEIGHT 218\n";
    out << "static struct Expected expected[] = {\n";
    for (const Build& widget : widgets.All()) {
        const int items = IsItemList(widget) ? ItemCount(widget, textHeight) : -1;
        out << "    {\"" << ClassNameOf(widget.WidgetClass) << "\", &w_" << widget.Text << ", "
            << widget.Left << ", " << widget.Top << ", " << widget.Width << ", " << widget.Height
            << ", " << items << "},\n";
    }
    out << "};\n";
    const std::vector<PlannedControl> controls = TestFormControls(widgets, textHeight);
    auto control = controls.begin();
    out << "static struct ExpectedItem expectedItems[] = {\n";
    for (const Build& widget : widgets.All()) {
        if (!IsItemList(widget)) {
            ++control;
            continue;
        }
        for (int item = 0; item < ItemCount(widget, textHeight); ++item, ++control)
            out << "    {&" << widget.Text << "[" << item << "], " << Literal(control->Text) << ", "
                << control->Left - widget.Left << ", " << control->Top - widget.Top - textHeight
                << ", " << control->Width << ", " << control->Height << "},\n";
    }
    out << "    {NULL, NULL, 0, 0, 0, 0}\n};\n";
}

} // namespace

int main(int argc, char** argv) {
    const Sample* sample = argc == 5 ? SampleNamed(argv[1]) : nullptr;
    if (!sample) {
        std::fprintf(stderr, "usage: %s <sample> dialog.c expected.h flags\n", argv[0]);
        return 2;
    }
    const WidgetList widgets = sample->Layout();
    auto file = PosixOutputFile::Create(argv[2]);
    if (!file) {
        std::perror(argv[2]);
        return 1;
    }
    WriteMotifFile(*file, widgets, sample->TextHeight, {420, 218});
    file->Close();
    std::ofstream expected(argv[3]);
    WriteExpected(expected, widgets, sample->TextHeight);
    std::ofstream flags(argv[4]);
    flags << sample->Flags << "\n";
    return expected && flags ? 0 : 1;
}
