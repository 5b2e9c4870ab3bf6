#include "LayoutFormat.h"
#include "LayoutJson.h"
#include "Place.h"
#include "SavedWidgets.h"
#include "model/Catalogue.h"
#include "model/Text.h"
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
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

// The sides a widget is anchored to, as a file names them, in this order.
struct SideName {
    std::string_view Name;
    bool Anchors::*Side;
};
constexpr SideName SideNames[] = {{"left", &Anchors::Left},
                                  {"top", &Anchors::Top},
                                  {"right", &Anchors::Right},
                                  {"bottom", &Anchors::Bottom}};

void AppendAnchors(std::string& out, const Anchors& anchors) {
    out += ", \"anchors\": [";
    const char* separator = "";
    for (const SideName& side : SideNames) {
        if (!(anchors.*side.Side))
            continue;
        out += separator;
        AppendString(out, side.Name);
        separator = ", ";
    }
    out += "]";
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
    if (widget.Anchored != DefaultAnchors)
        AppendAnchors(out, widget.Anchored);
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
    return widget.Anchored != DefaultAnchors || !widget.Items.empty() || !widget.Sensitive ||
           widget.Mnemonic != 0 || widget.Role != ButtonRole::None;
}

// The oldest version that holds everything the widgets use.
int VersionFor(const WidgetList& widgets) {
    return std::ranges::any_of(widgets.All(), UsesVersion2) ? LayoutFormatVersion : 1;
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

// A whole number within low..high; the value is quoted short, as the file spells it.
Int16 Number(const json& value, std::string_view key, const Place& place, int low, int high) {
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
    return Number(Member(object, key, place), key, place, -32768, 32767);
}

// A side of the dialog area: the main window must be able to hold it, and a side
// of 0 would leave no window to see.
Int16 AreaSideMember(const json& object, std::string_view key, const Place& place) {
    return Number(Member(object, key, place), key, place, 1, MaxDialogSide);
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

// A list of distinct side names; a widget without the key is anchored left and top.
Anchors AnchorsMember(const json& object, const Place& place) {
    constexpr std::string_view key = "anchors";
    const auto found = object.find(key);
    if (found == object.end())
        return DefaultAnchors;
    if (!found->is_array())
        place.Fail(key, "should be a list of sides, not " + Quoted(*found));
    Anchors anchors{false, false, false, false};
    for (const json& value : *found) {
        const auto side = std::ranges::find_if(
            SideNames, [&](const SideName& known) { return value == known.Name; });
        if (side == std::end(SideNames))
            place.Fail(key, Quoted(value) + " is not a side: left, top, right or bottom");
        if (anchors.*side->Side)
            place.Fail(key, Quoted(value) + " is given twice");
        anchors.*side->Side = true;
    }
    return anchors;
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
    widget->Anchored = AnchorsMember(entry, place);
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

constexpr std::string_view NotALayout = "not a Vorlentia layout file";

// Checks a file's values as the reader completes them, and builds the layout.
// A fault is told at once when the file is known to be a layout of a version
// this reader reads. Until then the first is kept and nothing more is built: a
// file whose format or version comes late may be no such layout at all, and
// that is what to say of it.
class FileChecks final : public LayoutEvents {
  public:
    explicit FileChecks(std::string_view fileName) : fileName_(fileName), place_(fileName) {}

    void Begin(bool isObject) override {
        if (!isObject)
            place_.Fail({}, std::string(NotALayout));
    }

    void Member(const std::string& key, const json& value) override {
        seen_.insert(key);
        if (key == "format")
            ReadFormat(value);
        else if (key == "version")
            ReadVersion(value);
        else if (key == "dialog")
            Check([&] { ReadDialog(value); });
        else if (key == "textHeight")
            Check([&] {
                file_.Header.TextHeight = Number(value, key, place_, MinTextHeight, MaxTextHeight);
            });
        else if (key == "widgetCounter")
            Check([&] { file_.Header.WidgetCounter = Number(value, key, place_, -32768, 32767); });
        else if (key == "widgets")
            ReadWidgetList(value);
    }

    void Widget(const json& entry, std::size_t index) override {
        if (index == 0) {
            file_.Widgets = WidgetList();
            roleHolders_ = {};
        }
        inList_ = true;
        Check([&] {
            std::unique_ptr<Build> widget = ParseWidget(entry, Place(fileName_, index + 1));
            CheckRole(widget->Role, index + 1);
            file_.Widgets.Append(std::move(widget));
        });
    }

    // At the document's end: what is missing, in the order the members are saved.
    LayoutFile Finish() {
        if (!format_)
            place_.Fail({}, std::string(NotALayout));
        for (const std::string_view key :
             {"version", "dialog", "textHeight", "widgetCounter", "widgets"})
            if (!seen_.contains(key))
                place_.Fail(key, "missing");
        return std::move(file_);
    }

  private:
    bool Known() const { return format_ && version_; }

    // A fault of `read` thrown when the file is known, else kept if the first.
    template <class Read> void Check(Read read) {
        if (Known())
            read();
        else if (!fault_ && !versionFault_)
            Keep(fault_, read);
    }

    template <class Read> static void Keep(std::optional<LayoutFileError>& slot, Read read) {
        try {
            read();
        } catch (const LayoutFileError& error) {
            slot = error;
        }
    }

    // What was kept, now that it is known to be told.
    void Release() {
        if (format_ && versionFault_)
            throw *versionFault_;
        if (Known() && fault_)
            throw *fault_;
    }

    void ReadFormat(const json& value) {
        if (value != LayoutFormatName)
            place_.Fail({}, std::string(NotALayout));
        format_ = true;
        Release();
    }

    // A version told once the format is known, for only then is it this reader's.
    void ReadVersion(const json& value) {
        if (format_)
            CheckVersion(value);
        else if (!versionFault_)
            Keep(versionFault_, [&] { CheckVersion(value); });
    }

    void CheckVersion(const json& value) {
        if (!value.is_number_integer() || value.get<std::int64_t>() < 1)
            place_.Fail("version", "should be a version number, not " + Quoted(value));
        if (value.get<std::int64_t>() > LayoutFormatVersion)
            place_.Fail({}, "made by a newer Vorlentia (format version " + Quoted(value) +
                                "); this one reads version " + Decimal(LayoutFormatVersion));
        version_ = true;
        Release();
    }

    // A list's widgets came before it; a list given again holds only its own.
    void ReadWidgetList(const json& value) {
        if (!value.is_array())
            Check([&] { place_.Fail("widgets", "should be a list, not " + Quoted(value)); });
        else if (!inList_)
            file_.Widgets = WidgetList();
        inList_ = false;
    }

    // A dialog has one default button and one cancel button at most.
    void CheckRole(ButtonRole role, std::size_t widget) {
        if (role == ButtonRole::None)
            return;
        std::size_t& first = roleHolders_[static_cast<int>(role)];
        if (first != 0)
            Place(fileName_, widget)
                .Fail("role", std::string("a second ") +
                                  (role == ButtonRole::Default ? "default" : "cancel") +
                                  " button, after widget " + Decimal(static_cast<int>(first)));
        first = widget;
    }

    void ReadDialog(const json& dialog) {
        if (!dialog.is_object())
            place_.Fail("dialog", "should be an object");
        const Place inDialog(fileName_, 0, "dialog");
        file_.Header.DialogWidth = AreaSideMember(dialog, "width", inDialog);
        file_.Header.DialogHeight = AreaSideMember(dialog, "height", inDialog);
    }

    std::string_view fileName_;
    Place place_;
    LayoutFile file_;
    std::set<std::string, std::less<>> seen_;
    bool format_ = false;
    bool version_ = false;
    // A widget of the list being read has come.
    bool inList_ = false;
    // The widget, counted from 1, that holds each role in the list being read.
    std::array<std::size_t, 3> roleHolders_{};
    std::optional<LayoutFileError> versionFault_;
    std::optional<LayoutFileError> fault_;
};

// In one pass, each value checked as soon as it is read: the first fault in the
// text is the one reported, once the file is known to be a layout this reader
// reads, and the time and memory of a refusal are those of reading up to it.
LayoutFile ReadFile(LayoutText& text, std::string_view fileName) {
    FileChecks checks(fileName);
    ReadLayoutJson(text, fileName, checks);
    return checks.Finish();
}

// A file as the editor saved it: what comes before its widgets read as JSON,
// then its widgets scanned line by line, far faster than any JSON parser reads
// them. A fault, or a text of another shape, is left to the JSON reading, which
// finds the same layout or the same first fault.
std::optional<LayoutFile> ReadSavedForm(LayoutText& text, std::string_view fileName) {
    const std::optional<std::string> head = SavedHeadOf(text);
    if (!head)
        return std::nullopt;
    LayoutFile file;
    try {
        LayoutText headText(*head);
        file = ReadFile(headText, fileName);
    } catch (const LayoutFileError&) {
        return std::nullopt;
    }
    std::optional<WidgetList> widgets = ScanSavedWidgets(text);
    if (!widgets)
        return std::nullopt;
    file.Widgets = std::move(*widgets);
    return file;
}

} // namespace

LayoutFile ParseLayout(LayoutText& text, std::string_view fileName) {
    if (std::optional<LayoutFile> file = ReadSavedForm(text, fileName))
        return std::move(*file);
    return ReadFile(text, fileName);
}

LayoutFile ParseLayout(std::string_view text, std::string_view fileName) {
    LayoutText whole(text);
    return ParseLayout(whole, fileName);
}

std::string DumpFragment(const Build& widget) {
    std::string out;
    AppendWidget(out, widget);
    return out.substr(out.find('{')) + "\n";
}

std::string DumpFragment(std::span<const Build> widgets) {
    if (widgets.size() == 1)
        return DumpFragment(widgets.front());
    std::string out = "[";
    const char* separator = "\n";
    for (const Build& widget : widgets) {
        out += separator;
        separator = ",\n";
        out += DumpFragment(widget);
        out.pop_back();
    }
    return out + "\n]\n";
}

std::vector<Build> ParseFragment(std::string_view text, std::string_view source) {
    const json fragment = ReadLayoutJson(text, source);
    if (!fragment.is_array())
        return {*ParseWidget(fragment, Place(source))};
    if (fragment.empty())
        Place(source).Fail({}, "no widget in the list");
    std::vector<Build> widgets;
    widgets.reserve(fragment.size());
    for (std::size_t i = 0; i < fragment.size(); ++i)
        widgets.push_back(*ParseWidget(fragment[i], Place(source, i + 1)));
    return widgets;
}

} // namespace vorlentia
