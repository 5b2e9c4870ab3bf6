#pragma once
#include "LayoutText.h"
#include "model/DialogArea.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "model/TextHeight.h"
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

inline constexpr std::string_view LayoutFormatName = "Vorlentia layout";
// The newest version this reader reads. A file is written as version 1, byte
// for byte as before and read by every reader, unless a widget has anchors other
// than left and top, item captions or keys of the dialog: those came with 2.
inline constexpr int LayoutFormatVersion = 2;

// Bounds of what a layout file may hold, all far beyond any real dialog (the
// dialog area's are in model/DialogArea.h).
// A file is refused from its size, before it is read: a million widgets take
// about 100 MB.
inline constexpr long long MaxLayoutFileBytes = 128LL * 1024 * 1024;
// A layout's own values nest 4 deep (the file, its widget list, a widget, its
// item captions);
// skipped keys may nest up to this depth in all.
inline constexpr std::size_t MaxLayoutNesting = 8;

// What a layout file holds besides the widgets: the size of the dialog area and
// the canvas text height when it was saved, so that code generated from the file
// alone matches what the editor wrote, and the naming counter.
struct LayoutHeader {
    Int16 DialogWidth = 0;
    Int16 DialogHeight = 0;
    Int16 TextHeight = 0;
    Int16 WidgetCounter = 0;
};

struct LayoutFile {
    LayoutHeader Header;
    WidgetList Widgets;
};

// A layout file that cannot be read; the message names the file and the place.
class LayoutFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file's text: UTF-8 JSON, keys in a fixed order, one widget a line. Each
// byte of a text is written as the character of the same code point.
std::string DumpLayout(const LayoutHeader& header, const WidgetList& widgets);

// Reads a whole file's text, or throws LayoutFileError naming `fileName` and the
// place of the first fault in the text, found as soon as it is read; texts longer
// than 255 characters keep their first 255; unknown keys are skipped; of a key
// given twice the last counts, but every value given is checked.
LayoutFile ParseLayout(std::string_view text, std::string_view fileName);
// The same of a text read only as far as it must be.
LayoutFile ParseLayout(LayoutText& text, std::string_view fileName);

// One widget as the file writes it among its widgets: a layout fragment, as the
// clipboard carries it. Several are a JSON array of those objects, one a line.
std::string DumpFragment(const Build& widget);
std::string DumpFragment(std::span<const Build> widgets);
// The widgets of either form, at least one; throws LayoutFileError naming `source`.
std::vector<Build> ParseFragment(std::string_view text, std::string_view source);

} // namespace vorlentia
