// Writes one of the sample layouts into a folder, through the program's own
// writers: dialog.uil (the UIL module), Dialog (its app-defaults file) and,
// for a layout the Motif file can build, dialog.c with the flags its build adds,
// captions: the bytes of each item caption of its own (see WriteCaptions),
// and controls: one line per labelled control (button, label, item) and edit
// field, "<kind> <name> <x> <y> <width> <height> <shown> <callback>": its place
// in the dialog, whether its centre shows ("covered" when a later widget lies
// over it) and what a click (and Return, for an edit field) there makes the
// program print, "-" for nothing; and labels: one line per label of the
// app-defaults file, "<name> <caption>", the caption's bytes in hex ("-" for
// none), as the preview captions the control.
// Usage: write_uil_sample <sample> <folder>
#include "fileio/PosixOutputFile.h"
#include "generator/appdefaults/AppDefaults.h"
#include "generator/motif/MotifFile.h"
#include "generator/uil/ResourceNames.h"
#include "generator/uil/UilModule.h"
#include "preview/ItemCaption.h"
#include "preview/ItemPlace.h"
#include "support/Layouts.h"
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

using namespace vorlentia;

namespace {

constexpr ParentSize Area{420, 218};

WidgetList ItemsLayout() {
    WidgetList widgets;
    AddProposedItemBoxes(widgets);
    return widgets;
}

// Texts of Latin-1 letters that are C identifiers too.
WidgetList Latin1Layout() {
    WidgetList widgets;
    AddWidget(widgets, "CheckBox", "Gr\366\337e", 10, 10, 90, 48);
    AddWidget(widgets, "RadioButton", "\311tat", 150, 10, 110, 32);
    AddWidget(widgets, "Button", "Fa\347ade", 10, 100, 80, 30);
    AddWidget(widgets, "Label", "\334ber", 150, 100, 80, 30);
    return widgets;
}

// Every printable Latin-1 character, quotes and backslashes among them, in
// captions long enough to be split, and control bytes.
WidgetList PrintableLayout() {
    WidgetList widgets;
    std::string ascii, latin1;
    for (int c = 0x20; c <= 0x7E; ++c)
        ascii += char(c);
    for (int c = 0xA0; c <= 0xFF; ++c)
        latin1 += char(c);
    AddWidget(widgets, "Button", ascii, 0, 0, 400, 30);
    AddWidget(widgets, "Label", latin1, 0, 40, 400, 30);
    AddWidget(widgets, "CheckBox", ascii + latin1, 0, 80, 97, 48);
    AddWidget(widgets, "RadioButton", std::string(255, '\\'), 200, 80, 113, 32);
    AddWidget(widgets, "Label", std::string(255, '\''), 0, 140, 100, 30);
    AddWidget(widgets, "Button", std::string("tab\there\nline\r\001\177"), 200, 140, 100, 30);
    return widgets;
}

// Texts that are no identifiers, uil's own words, repeats, and names as the
// suffixes and items of others would make them.
WidgetList NamesLayout() {
    WidgetList widgets;
    const char* texts[] = {"Drawing Area0",
                           "",
                           "",
                           "1st",
                           "value",
                           "end",
                           "XmNONE",
                           "iso_latin1",
                           "iso_latin",
                           "dialog",
                           "f_Ok",
                           "Ok",
                           "Ok",
                           "Ok_2",
                           "A",
                           "A_1",
                           "vorlentia_dialog",
                           "vorlentia_callbacks",
                           "caf\351 cr\350me",
                           "a_very_long_text_that_runs_past_the_thirty_one_characters",
                           "a_very_long_text_that_runs_past_the_thirty_one_characters"};
    Int16 top = 0;
    for (const char* text : texts) {
        AddWidget(widgets, "Button", text, 0, top, 80, 20);
        AddWidget(widgets, "CheckBox", text, 100, top, 97, 32);
        AddWidget(widgets, "Edit", text, 200, top, 80, 20);
        top += 10;
    }
    return widgets;
}

WidgetList EmptyLayout() {
    return {};
}

// Every class, unusual sizes among them.
WidgetList SizesLayout() {
    WidgetList widgets;
    AddWidget(widgets, "Button", "Zero", 10, 10, 0, 0);
    AddWidget(widgets, "Label", "Negative", -32768, -32768, -5, -7);
    AddWidget(widgets, "CheckBox", "Large", 32767, 32767, 32767, 3000);
    AddWidget(widgets, "EditMultiLine", "Memo", 10, 10, 1, 1);
    return widgets;
}

WidgetList ThousandLayout() {
    WidgetList widgets;
    const std::string_view classes[] = {"Button",        "CheckBox", "Drawing Area", "Edit",
                                        "EditMultiLine", "Label",    "ListBox",      "RadioButton"};
    for (int i = 0; i < 1000; ++i)
        AddWidget(widgets, std::string(classes[i % 8]), "Widget" + std::to_string(i % 300),
                  Int16(i % 400), Int16(i % 200), 80, 48);
    return widgets;
}

struct Sample {
    std::string_view Name;
    WidgetList (*Layout)();
    // The Motif file's build flags; none when its texts are no C identifiers.
    const char* MotifFlags;
};

const Sample Samples[] = {
    {"every", EveryClassLayout, ""},
    {"overlaps", OverlapsLayout, ""},
    {"items", ItemsLayout, ""},
    {"latin1", Latin1Layout, "-finput-charset=ISO-8859-1 -fexec-charset=ISO-8859-1"},
    {"printable", PrintableLayout, nullptr},
    {"names", NamesLayout, nullptr},
    {"empty", EmptyLayout, nullptr},
    {"sizes", SizesLayout, nullptr},
    {"thousand", ThousandLayout, nullptr},
    {"captions", CaptionedLayout, nullptr},
    {"keys", KeysLayout, nullptr},
};

struct Control {
    std::size_t Widget;
    std::string Kind, Name;
    int X, Y, Width, Height;
    std::string Callback;
    bool Covered = false;
};

bool Covers(const Build& widget, int x, int y) {
    return x >= widget.Left && x < widget.Left + widget.Width && y >= widget.Top &&
           y < widget.Top + widget.Height;
}

void WriteControls(std::ostream& out, const WidgetList& widgets) {
    const std::vector<std::string> names = ResourceNames(widgets, TestTextHeight);
    std::vector<Control> controls;
    for (std::size_t i = 0; i < widgets.Count(); ++i) {
        const Build& widget = widgets[i];
        const std::string call = "f_" + names[i] + " ";
        const auto kind = widget.WidgetClass;
        if (kind == ClassId::Button)
            controls.push_back({i, "label", names[i], widget.Left, widget.Top, widget.Width,
                                widget.Height, call + "0"});
        else if (kind == ClassId::Label)
            controls.push_back(
                {i, "label", names[i], widget.Left, widget.Top, widget.Width, widget.Height, "-"});
        else if (kind == ClassId::Edit)
            controls.push_back({i, "edit", names[i], widget.Left, widget.Top, widget.Width,
                                widget.Height, call + "0"});
        else if (IsItemList(widget))
            for (Int16 item = 0; item < ItemCount(widget, TestTextHeight); ++item) {
                const ItemPlace place = PlaceOfItem(widget, item, TestTextHeight);
                controls.push_back({i, "label", names[i] + "_" + std::to_string(item), place.Left,
                                    place.Top - TestTextHeight, place.Size.Width, place.Size.Height,
                                    call + std::to_string(item)});
            }
        // A control's centre is clickable unless a later widget covers it.
        for (Control& control : controls) {
            if (control.Widget != i &&
                Covers(widget, control.X + control.Width / 2, control.Y + control.Height / 2))
                control.Covered = true;
        }
    }
    for (const Control& control : controls)
        out << control.Kind << " " << control.Name << " " << control.X << " " << control.Y << " "
            << control.Width << " " << control.Height << " "
            << (control.Covered ? "covered" : "shown") << " " << control.Callback << "\n";
}

// "<name>_<item> <byte>..." for each item with a caption of its own: what the
// program must show, taken from the layout alone.
void WriteCaptions(std::ostream& out, const WidgetList& widgets) {
    const std::vector<std::string> names = ResourceNames(widgets, TestTextHeight);
    for (std::size_t i = 0; i < widgets.Count(); ++i) {
        const std::vector<std::string>& captions = widgets[i].Items;
        for (std::size_t item = 0; item < captions.size(); ++item) {
            if (item >= static_cast<std::size_t>(ItemCount(widgets[i], TestTextHeight)))
                break;
            out << names[i] << "_" << item;
            for (const char c : captions[item])
                out << " " << int(static_cast<unsigned char>(c));
            out << "\n";
        }
    }
}

std::string Hex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex = bytes.empty() ? "-" : "";
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        hex += Digits[code >> 4];
        hex += Digits[code & 15];
    }
    return hex;
}

void WriteLabels(std::ostream& out, const WidgetList& widgets) {
    const std::vector<std::string> names = ResourceNames(widgets, TestTextHeight);
    for (std::size_t i = 0; i < widgets.Count(); ++i) {
        const Build& widget = widgets[i];
        if (widget.WidgetClass == ClassId::Button || widget.WidgetClass == ClassId::Label)
            out << names[i] << " " << Hex(widget.Text) << "\n";
        const Int16 items = IsItemList(widget) ? ItemCount(widget, TestTextHeight) : 0;
        for (Int16 item = 0; item < items; ++item)
            out << names[i] << "_" << item << " "
                << Hex(ItemCaption(widget, item, item + 1 == items).Text()) << "\n";
    }
}

bool Write(const std::string& path,
           void (*writer)(OutputFile&, const WidgetList&, Int16, ParentSize),
           const WidgetList& widgets) {
    auto file = PosixOutputFile::Create(path);
    if (!file) {
        std::perror(path.c_str());
        return false;
    }
    writer(*file, widgets, TestTextHeight, Area);
    file->Close();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const Sample* sample = nullptr;
    for (const Sample& candidate : Samples)
        if (argc == 3 && candidate.Name == argv[1])
            sample = &candidate;
    if (!sample) {
        std::fprintf(stderr, "usage: %s <sample> <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[2];
    const WidgetList widgets = sample->Layout();
    if (!Write(folder + "/dialog.uil", WriteUilModule, widgets) ||
        !Write(folder + "/Dialog", WriteAppDefaults, widgets))
        return 1;
    {
        std::ofstream controls(folder + "/controls");
        WriteControls(controls, widgets);
        std::ofstream captions(folder + "/captions");
        WriteCaptions(captions, widgets);
        std::ofstream labels(folder + "/labels");
        WriteLabels(labels, widgets);
    }
    if (!sample->MotifFlags)
        return 0;
    std::ofstream(folder + "/flags") << sample->MotifFlags << "\n";
    return Write(folder + "/dialog.c", WriteMotifFile, widgets) ? 0 : 1;
}
