// Writes one of the sample layouts as Motif C source, through the program's own
// generator, and beside it what each widget and item must show: the geometry of
// the layout and the preview's captions and item sizes.
// Usage: write_motif_sample <layout> <dialog.c> <expected.h>
#include "fileio/PosixOutputFile.h"
#include "generator/motif/MotifFile.h"
#include "preview/TestFormControls.h"
#include "support/Layouts.h"
#include <cstdio>
#include <fstream>
#include <string_view>

using namespace vorlentia;

namespace {

// Later widgets overlap earlier ones, every class among them.
WidgetList OverlapsLayout() {
    WidgetList widgets;
    AddWidget(widgets, "ListBox", "List0", 10, 50, 100, 80);
    AddWidget(widgets, "Button", "Button1", 20, 20, 80, 40);
    AddWidget(widgets, "Button", "Button2", 40, 30, 80, 40);
    AddWidget(widgets, "CheckBox", "Check3", 100, 40, 90, 48);
    AddWidget(widgets, "Edit", "Edit4", 120, 60, 100, 30);
    AddWidget(widgets, "EditMultiLine", "Memo5", 200, 70, 100, 60);
    AddWidget(widgets, "Drawing Area", "Area6", 280, 100, 60, 60);
    AddWidget(widgets, "RadioButton", "Radio7", 300, 120, 110, 48);
    AddWidget(widgets, "Label", "Label8", 320, 150, 68, 30);
    return widgets;
}

WidgetList ItemsLayout() {
    WidgetList widgets;
    AddProposedItemBoxes(widgets);
    return widgets;
}

// Texts of Latin-1 letters (the file is compiled as Latin-1).
WidgetList Latin1Layout() {
    WidgetList widgets;
    AddWidget(widgets, "CheckBox", "Gr\xf6\xdf" "e", 10, 10, 90, 48);
    AddWidget(widgets, "RadioButton", "\xc9tat", 150, 10, 110, 32);
    AddWidget(widgets, "Button", "Fa\xe7" "ade", 10, 100, 80, 30);
    return widgets;
}

bool LayoutNamed(std::string_view name, WidgetList& widgets) {
    if (name == "every")
        widgets = EveryClassLayout();
    else if (name == "overlaps")
        widgets = OverlapsLayout();
    else if (name == "items")
        widgets = ItemsLayout();
    else if (name == "latin1")
        widgets = Latin1Layout();
    else
        return false;
    return true;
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
void WriteExpected(std::ostream& out, const WidgetList& widgets) {
    out << "#define SAMPLE_PARENT_WIDTH 420\n#define SAMPLE_PARENT_HEIGHT 218\n";
    out << "static struct Expected expected[] = {\n";
    for (const Build& widget : widgets.All()) {
        const int items = IsItemList(widget) ? ItemCount(widget, TestTextHeight) : -1;
        out << "    {\"" << ClassNameOf(widget.WidgetClass) << "\", &w_" << widget.Text << ", "
            << widget.Left << ", " << widget.Top << ", " << widget.Width << ", " << widget.Height
            << ", " << items << "},\n";
    }
    out << "};\n";
    const std::vector<PlannedControl> controls = TestFormControls(widgets, TestTextHeight);
    auto control = controls.begin();
    out << "static struct ExpectedItem expectedItems[] = {\n";
    for (const Build& widget : widgets.All()) {
        if (!IsItemList(widget)) {
            ++control;
            continue;
        }
        for (int item = 0; item < ItemCount(widget, TestTextHeight); ++item, ++control)
            out << "    {&" << widget.Text << "[" << item << "], " << Literal(control->Text)
                << ", " << control->Left - widget.Left << ", "
                << control->Top - widget.Top - TestTextHeight << ", " << control->Width << ", "
                << control->Height << "},\n";
    }
    out << "    {NULL, NULL, 0, 0, 0, 0}\n};\n";
}

} // namespace

int main(int argc, char** argv) {
    WidgetList widgets;
    if (argc != 4 || !LayoutNamed(argv[1], widgets)) {
        std::fprintf(stderr, "usage: %s every|overlaps|items|latin1 dialog.c expected.h\n",
                     argv[0]);
        return 2;
    }
    auto file = PosixOutputFile::Create(argv[2]);
    if (!file) {
        std::perror(argv[2]);
        return 1;
    }
    WriteMotifFile(*file, widgets, TestTextHeight, {420, 218});
    file->Close();
    std::ofstream expected(argv[3]);
    // Its callbacks are driven through the widgets it names.
    if (std::string_view(argv[1]) == "every")
        expected << "#define SAMPLE_EVERY_CLASS\n";
    WriteExpected(expected, widgets);
    return expected ? 0 : 1;
}
