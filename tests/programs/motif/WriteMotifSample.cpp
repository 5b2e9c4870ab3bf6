// Writes a layout with every widget class as Motif C source, through the
// program's own generator, and beside it the geometry each widget must get.
// Usage: write_motif_sample <dialog.c> <expected.h>
#include "fileio/PosixOutputFile.h"
#include "generator/motif/MotifFile.h"
#include "support/Layouts.h"
#include <cstdio>
#include <fstream>

using namespace vorlentia;

namespace {

// One row per widget: {widget, x, y, width, height, items}; items is -1 for a
// widget without items, whose container does not size itself.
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
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s dialog.c expected.h\n", argv[0]);
        return 2;
    }
    const WidgetList widgets = EveryClassLayout();
    auto file = PosixOutputFile::Create(argv[1]);
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    WriteMotifFile(*file, widgets, TestTextHeight, {420, 218});
    file->Close();
    std::ofstream expected(argv[2]);
    WriteExpected(expected, widgets);
    return expected ? 0 : 1;
}
