// Writes the large layout of COUNT widgets (bench/LargeLayout.h) into DIR as
// COUNT.vlt, and the same design for the peers the benchmarks measure beside the
// editor: COUNT.fl for FLUID and COUNT.ui for Qt Designer's uic, each widget as
// the nearest class of theirs, at the same place and size, with the same text.
// Usage: large_layout_files COUNT DIR
#include "LargeLayout.h"
#include "layoutfile/LayoutFileIo.h"
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

using namespace vorlentia;

namespace {

// Keys must be the strings ClassNameOf returns. Both writers look them up with at(), which throws
// std::out_of_range for a class without a row, so a new widget class needs its peers here too.
const std::map<std::string_view, std::pair<const char*, const char*>> PeerClasses = {
    // FLUID's class, Qt's class
    {"Button", {"Fl_Button", "QPushButton"}},
    {"CheckBox", {"Fl_Check_Button", "QCheckBox"}},
    {"Drawing Area", {"Fl_Box", "QFrame"}},
    {"Edit", {"Fl_Input", "QLineEdit"}},
    {"EditMultiLine", {"Fl_Input", "QPlainTextEdit"}}, // of type Multiline
    {"Label", {"Fl_Box", "QLabel"}},
    {"ListBox", {"Fl_Browser", "QListWidget"}},
    {"RadioButton", {"Fl_Round_Button", "QRadioButton"}},
};

// Texts go between braces unescaped, so the widgets passed in must have texts without braces, as
// FLUID's format is nested by them.
void WriteFluid(const std::string& path, const WidgetList& widgets) {
    std::ofstream out(path);
    out << "# data file for the Fltk User Interface Designer (fluid)\nversion 1.0308\n"
           "header_name {.h}\ncode_name {.cxx}\nFunction {make_window()} {open\n} {\n"
           "  Fl_Window {} {open\n    xywh {0 0 420 218} type Double visible\n  } {\n";
    for (const Build& widget : widgets.All()) {
        out << "    " << PeerClasses.at(ClassNameOf(widget.WidgetClass)).first
            << " {} {\n      label {" << widget.Text << "}\n      xywh {" << widget.Left << ' '
            << widget.Top << ' ' << widget.Width << ' ' << widget.Height << "}\n";
        // Edit and EditMultiLine both become Fl_Input; this line alone tells them apart in the
        // output.
        if (widget.WidgetClass == ClassId::EditMultiLine)
            out << "      type Multiline\n";
        out << "    }\n";
    }
    // Closes the child lists of the window and then of the function, both opened by the header
    // above.
    out << "  }\n}\n";
}

void WriteUi(const std::string& path, const WidgetList& widgets) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n"
           " <class>Dialog</class>\n <widget class=\"QDialog\" name=\"Dialog\">\n"
           "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>420</width>"
           "<height>218</height></rect></property>\n";
    // uic makes variables of the object names, so the widgets are numbered w0, w1, w2 and on,
    // which stay distinct and valid whatever their texts hold.
    std::size_t number = 0;
    for (const Build& widget : widgets.All()) {
        const std::string_view qtClass = PeerClasses.at(ClassNameOf(widget.WidgetClass)).second;
        out << "  <widget class=\"" << qtClass << "\" name=\"w" << number++ << "\">\n"
            << "   <property name=\"geometry\"><rect><x>" << widget.Left << "</x><y>" << widget.Top
            << "</y><width>" << widget.Width << "</width><height>" << widget.Height
            << "</height></rect></property>\n";
        // The text goes into the property that the Qt class keeps it in. QListWidget and QFrame
        // have no such property, so null here leaves their text out.
        const char* property = qtClass == "QPlainTextEdit"                       ? "plainText"
                               : qtClass == "QListWidget" || qtClass == "QFrame" ? nullptr
                                                                                 : "text";
        if (property)
            out << "   <property name=\"" << property << "\"><string>" << widget.Text
                << "</string></property>\n";
        out << "  </widget>\n";
    }
    out << " </widget>\n <resources/>\n <connections/>\n</ui>\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: large_layout_files COUNT DIR\n");
        return 2;
    }
    // Kept as a string to name the files: with 1000 and out, the base is out/1000. The folder must
    // exist already, as an ofstream creates files but no folders.
    const std::string count = argv[1];
    const std::string base = std::string(argv[2]) + "/" + count;
    // One list feeds all three writers, so the peers get the same design. std::stoll throws if
    // COUNT does not begin with a number, before any file is written.
    const WidgetList widgets = bench::LargeLayout(std::stoll(count));
    // The 420 by 218 here is written out again in the headers of WriteFluid and WriteUi; change
    // the three together, or the designs differ in window size.
    SaveLayoutFile(base + ".vlt", {420, 218, 16, 0}, widgets);
    WriteFluid(base + ".fl", widgets);
    WriteUi(base + ".ui", widgets);
    return 0;
}
