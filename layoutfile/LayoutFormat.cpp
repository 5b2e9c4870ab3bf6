#include "LayoutFormat.h"
#include "LayoutJson.h"
#include "Place.h"
#include "SavedWidgets.h"
#include "StreamedWidgets.h"
#include "model/Catalogue.h"
#include "model/Text.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace vorlentia {

using nlohmann::json;

namespace {

// Latin-1 bytes to UTF-8: every byte is the code point of the same value.
std::string ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

void AppendNumber(std::string& out, int number) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

// Printable ASCII without quotes or backslashes stands in JSON as it is.
bool NeedsNoEscapes(std::string_view bytes) {
    return std::ranges::all_of(
        bytes, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

// Most texts, and every class name, need no escapes; the rest go through the library.
void AppendString(std::string& out, std::string_view bytes) {
    if (NeedsNoEscapes(bytes)) {
        out += '"';
        out += bytes;
        out += '"';
    } else {
        out += json(ToUtf8(bytes)).dump();
    }
}

void AppendWidget(std::string& out, const Build& widget) {
    out += "    {\"class\": ";
    AppendString(out, ClassNameOf(widget.WidgetClass));
    out += ", \"text\": ";
    AppendString(out, widget.Text);
    out += ", \"left\": ";
    AppendNumber(out, widget.Left);
    out += ", \"top\": ";
    AppendNumber(out, widget.Top);
    out += ", \"width\": ";
    AppendNumber(out, widget.Width);
    out += ", \"height\": ";
    AppendNumber(out, widget.Height);
    if (!widget.Items.empty()) {
        const char* separator = ", \"items\": [";
        for (const std::string& caption : widget.Items) {
            out += separator;
            AppendString(out, caption);
            separator = ", ";
        }
        out += "]";
    }
    if (!widget.Sensitive)
        out += ", \"sensitive\": false";
    if (widget.Mnemonic != 0) {
        out += ", \"mnemonic\": \"";
        out += widget.Mnemonic;
        out += '"';
    }
    if (widget.Role != ButtonRole::None)
        out += widget.Role == ButtonRole::Default ? ", \"role\": \"default\""
                                                  : ", \"role\": \"cancel\"";
    out += "}";
}

bool UsesVersion2(const Build& widget) {
    return !widget.Items.empty() || !widget.Sensitive || widget.Mnemonic != 0 ||
           widget.Role != ButtonRole::None;
}

// The oldest version that holds everything the widgets use.
int VersionFor(const WidgetList& widgets) {
    return std::ranges::any_of(widgets.All(), UsesVersion2) ? KeysFormatVersion : 1;
}

// A bad value as the file spells it, cut short.
std::string Quoted(const json& value) {
    return Quote(value.dump());
}

const json& Member(const json& object, std::string_view key, const Place& place) {
    const auto found = object.find(key);
    if (found == object.end())
        place.Fail(key, "missing");
    return *found;
}

const json& ObjectMember(const json& object, std::string_view key, const Place& place) {
    const json& value = Member(object, key, place);
    if (!value.is_object())
        place.Fail(key, "should be an object");
    return value;
}

// Whole numbers within low..high; the value is quoted short, as the file spells it.
Int16 NumberMember(const json& object, std::string_view key, const Place& place, int low,
                   int high) {
    const json& value = Member(object, key, place);
    if (!value.is_number_integer())
        place.Fail(key, "should be a whole number, not " + Quoted(value));
    // An unsigned number may be too large for a signed one.
    const bool inRange = !(value.is_number_unsigned() &&
                           value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) &&
                         value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
    if (!inRange)
        place.Fail(key, Quoted(value) + " is outside " + Decimal(low) + ".." + Decimal(high));
    return Wrap16(value.get<int>());
}

Int16 Int16Member(const json& object, std::string_view key, const Place& place) {
    return NumberMember(object, key, place, -32768, 32767);
}

// A side of the dialog area: the main window must be able to hold it, and a side
// of 0 would leave no window to see.
Int16 AreaSideMember(const json& object, std::string_view key, const Place& place) {
    return NumberMember(object, key, place, 1, MaxDialogSide);
}

// UTF-8, checked by the parser already, back to Latin-1 bytes; `which` names a
// value inside the key's, for the message.
std::string Latin1Value(const json& value, std::string_view key, const Place& place,
                        const std::string& which = {}) {
    if (!value.is_string())
        place.Fail(key, which + "should be a string, not " + Quoted(value));
    const auto& text = value.get_ref<const std::string&>();
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0)
            place.Fail(key, which + "character U+0000 is not allowed in a text");
        if (lead < 0x80) {
            bytes += text[i];
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        std::uint32_t codePoint = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (codePoint > 0xFF) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
            place.Fail(key, which + "character " + std::string(name) + " is not in Latin-1");
        }
        bytes += static_cast<char>(codePoint);
        i += static_cast<std::size_t>(length - 1);
    }
    if (bytes.size() > MaxTextLength)
        bytes.resize(MaxTextLength);
    return bytes;
}

std::string Latin1Member(const json& object, std::string_view key, const Place& place) {
    return Latin1Value(Member(object, key, place), key, place);
}

// An item list's own captions, one a line in the Properties window: none holds
// a line break.
std::vector<std::string> ItemsMember(const json& object, ClassId kind, const Place& place) {
    const auto found = object.find("items");
    if (found == object.end())
        return {};
    const json& list = *found;
    if (!IsItemClass(kind))
        place.Fail("items", "only a CheckBox or RadioButton has item captions");
    if (!list.is_array())
        place.Fail("items", "should be a list of captions, not " + Quoted(list));
    if (list.size() > MaxItemCaptions)
        place.Fail("items", "more than " + Decimal(static_cast<int>(MaxItemCaptions)) +
                                " captions, the most items a height gives");
    std::vector<std::string> captions;
    captions.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string which = "caption " + Decimal(static_cast<int>(i + 1)) + ": ";
        std::string caption = Latin1Value(list[i], "items", place, which);
        if (caption.find_first_of("\r\n") != std::string::npos)
            place.Fail("items", which + "a caption holds no line break");
        captions.push_back(std::move(caption));
    }
    return captions;
}

bool SensitiveMember(const json& object, const Place& place) {
    const auto found = object.find("sensitive");
    if (found == object.end())
        return true;
    if (!found->is_boolean())
        place.Fail("sensitive", "should be true or false, not " + Quoted(*found));
    return found->get<bool>();
}

// A key only a button may have, or nullptr when it is not there.
const json* ButtonMember(const json& object, std::string_view key, ClassId kind,
                         const Place& place) {
    const auto found = object.find(key);
    if (found == object.end())
        return nullptr;
    if (kind != ClassId::Button)
        place.Fail(key, "only a Button has one");
    return &*found;
}

char MnemonicMember(const json& object, ClassId kind, const Place& place) {
    const json* value = ButtonMember(object, "mnemonic", kind, place);
    if (!value)
        return 0;
    if (!value->is_string() || value->get_ref<const std::string&>().size() != 1 ||
        !IsMnemonicCharacter(value->get_ref<const std::string&>()[0]))
        place.Fail("mnemonic", "should be one letter or digit, not " + Quoted(*value));
    return value->get_ref<const std::string&>()[0];
}

ButtonRole RoleMember(const json& object, ClassId kind, const Place& place) {
    const json* value = ButtonMember(object, "role", kind, place);
    if (!value)
        return ButtonRole::None;
    if (*value == "default")
        return ButtonRole::Default;
    if (*value == "cancel")
        return ButtonRole::Cancel;
    place.Fail("role", "should be \"default\" or \"cancel\", not " + Quoted(*value));
}

std::unique_ptr<Build> ParseWidget(const json& entry, const Place& place) {
    if (!entry.is_object())
        place.Fail({}, "should be an object, not " + Quoted(entry));
    auto widget = std::make_unique<Build>();
    const std::optional<ClassId> known = ClassNamed(Latin1Member(entry, "class", place));
    if (!known)
        place.Fail("class", "unknown class " + Quoted(Member(entry, "class", place)));
    widget->WidgetClass = *known;
    widget->Text = Latin1Member(entry, "text", place);
    widget->Left = Int16Member(entry, "left", place);
    widget->Top = Int16Member(entry, "top", place);
    widget->Width = Int16Member(entry, "width", place);
    widget->Height = Int16Member(entry, "height", place);
    widget->Items = ItemsMember(entry, widget->WidgetClass, place);
    widget->Sensitive = SensitiveMember(entry, place);
    widget->Mnemonic = MnemonicMember(entry, widget->WidgetClass, place);
    widget->Role = RoleMember(entry, widget->WidgetClass, place);
    return widget;
}

} // namespace

std::string DumpLayout(const LayoutHeader& header, const WidgetList& widgets) {
    std::string out = "{\n  \"format\": ";
    AppendString(out, LayoutFormatName);
    out += ",\n  \"version\": ";
    AppendNumber(out, VersionFor(widgets));
    out += ",\n  \"dialog\": {\"width\": ";
    AppendNumber(out, header.DialogWidth);
    out += ", \"height\": ";
    AppendNumber(out, header.DialogHeight);
    out += "},\n  \"textHeight\": ";
    AppendNumber(out, header.TextHeight);
    out += ",\n  \"widgetCounter\": ";
    AppendNumber(out, header.WidgetCounter);
    out += ",\n  \"widgets\": [";
    const char* separator = "\n";
    for (const Build& widget : widgets.All()) {
        out += separator;
        AppendWidget(out, widget);
        separator = ",\n";
    }
    out += widgets.Count() == 0 ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

namespace {

// Everything but the widgets, checked in the order the strict reading checks.
LayoutHeader ReadHeader(const json& document, std::string_view fileName) {
    const Place place(fileName);
    if (!document.is_object() || !document.contains("format") ||
        document.at("format") != LayoutFormatName)
        place.Fail({}, "not a Vorlentia layout file");
    const json& version = Member(document, "version", place);
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1)
        place.Fail("version", "should be a version number, not " + Quoted(version));
    if (version.get<std::int64_t>() > LayoutFormatVersion)
        place.Fail({}, "made by a newer Vorlentia (format version " + Quoted(version) +
                           "); this one reads version " + Decimal(LayoutFormatVersion));

    LayoutHeader header;
    const json& dialog = ObjectMember(document, "dialog", place);
    const Place inDialog(fileName, 0, "dialog");
    header.DialogWidth = AreaSideMember(dialog, "width", inDialog);
    header.DialogHeight = AreaSideMember(dialog, "height", inDialog);
    header.TextHeight = Int16Member(document, "textHeight", place);
    header.WidgetCounter = Int16Member(document, "widgetCounter", place);
    const json& widgets = Member(document, "widgets", place);
    if (!widgets.is_array())
        place.Fail("widgets", "should be a list, not " + Quoted(widgets));
    return header;
}

// The whole document first, then the header, then each widget in turn: the
// first fault in that order is the one reported.
LayoutFile ReadStrictly(std::string_view text, std::string_view fileName) {
    const json document = ReadLayoutJson(text, fileName);
    LayoutFile file;
    file.Header = ReadHeader(document, fileName);
    const json& widgets = document.at("widgets");
    for (std::size_t i = 0; i < widgets.size(); ++i)
        file.Widgets.Append(ParseWidget(widgets[i], Place(fileName, i + 1)));
    return file;
}

// Each widget made as soon as it is read, so that the JSON of no more than one
// widget is held at a time. A fault, or a text of another shape, is left to the
// strict reading, which finds the same layout or the first fault in its order.
std::optional<LayoutFile> ReadInOnePass(std::string_view text, std::string_view fileName) {
    LayoutFile file;
    try {
        const std::optional<json> document =
            StreamedWidgets(text, [&](const json& entry, std::size_t index) {
                file.Widgets.Append(ParseWidget(entry, Place(fileName, index + 1)));
            });
        if (!document)
            return std::nullopt;
        file.Header = ReadHeader(*document, fileName);
    } catch (const LayoutFileError&) {
        return std::nullopt;
    }
    return file;
}

// A file as the editor saved it: its widgets scanned line by line, far faster
// than any JSON parser reads them, and what comes before them read as JSON.
std::optional<LayoutFile> ReadSavedForm(std::string_view text, std::string_view fileName) {
    std::optional<SavedWidgets> saved = ScanSavedWidgets(text);
    if (!saved)
        return std::nullopt;
    try {
        return LayoutFile{ReadHeader(ReadLayoutJson(saved->Head, fileName), fileName),
                          std::move(saved->Widgets)};
    } catch (const LayoutFileError&) {
        return std::nullopt;
    }
}

} // namespace

namespace {

// A dialog has one default button and one cancel button at most.
LayoutFile WithOneButtonOfEachRole(LayoutFile file, std::string_view fileName) {
    std::size_t holder[3] = {0, 0, 0};
    for (std::size_t i = 0; i < file.Widgets.Count(); ++i) {
        const ButtonRole role = file.Widgets[i].Role;
        if (role == ButtonRole::None)
            continue;
        std::size_t& first = holder[static_cast<int>(role)];
        if (first != 0)
            Place(fileName, i + 1)
                .Fail("role", std::string("a second ") +
                                  (role == ButtonRole::Default ? "default" : "cancel") +
                                  " button, after widget " + Decimal(static_cast<int>(first)));
        first = i + 1;
    }
    return file;
}

LayoutFile ReadAnyForm(std::string_view text, std::string_view fileName) {
    if (std::optional<LayoutFile> file = ReadSavedForm(text, fileName))
        return std::move(*file);
    if (std::optional<LayoutFile> file = ReadInOnePass(text, fileName))
        return std::move(*file);
    return ReadStrictly(text, fileName);
}

} // namespace

LayoutFile ParseLayout(std::string_view text, std::string_view fileName) {
    return WithOneButtonOfEachRole(ReadAnyForm(text, fileName), fileName);
}

std::string DumpFragment(const Build& widget) {
    std::string out;
    AppendWidget(out, widget);
    return out.substr(out.find('{')) + "\n";
}

Build ParseFragment(std::string_view text, std::string_view source) {
    return *ParseWidget(ReadLayoutJson(text, source), Place(source));
}

} // namespace vorlentia
