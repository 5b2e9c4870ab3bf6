#include "SavedWidgets.h"
#include "model/Catalogue.h"
#include "model/Text.h"
#include <memory>
#include <utility>
#include <vector>

namespace vorlentia {

namespace {

// How a saved file's widget list begins and ends; the widgets between have one
// line each, separated by ",\n".
constexpr std::string_view ListStart = "\n  \"widgets\": [\n";
constexpr std::string_view ListEnd = "\n  ]\n}\n";

// What the editor writes before the list takes about 150 bytes, and a widget
// line at most about 400; a text that is longer is not in the saved form.
constexpr std::size_t MostHeadBytes = 4096;
constexpr std::size_t MostLineBytes = 4096;
// A line with item captions, each of a text's length, may take far more.
constexpr std::size_t MostItemsLineBytes = MostLineBytes + MaxItemCaptions * (MaxTextLength + 4);
// A scan that stops this close to the end of the bytes looked at may have been
// cut short by it: no text it expects is longer.
constexpr std::size_t CutShortBytes = 32;

// Reads the expected bytes of the text in turn; after the first mismatch it
// reads nothing more and every value is a dummy, so a widget is checked once at
// its end.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool Ok() const { return ok_; }
    std::string_view Rest() const { return rest_; }

    void Expect(std::string_view bytes) {
        ok_ = ok_ && rest_.starts_with(bytes);
        if (ok_)
            rest_.remove_prefix(bytes.size());
    }

    // Takes the bytes when they come next; otherwise reads nothing, and fails nothing.
    bool Accept(std::string_view bytes) {
        const bool next = ok_ && rest_.starts_with(bytes);
        if (next)
            rest_.remove_prefix(bytes.size());
        return next;
    }

    // A string after its opening quote, up to and with its closing quote: one
    // that JSON would spell the same unescaped, every byte its own character.
    std::string_view PlainString() {
        std::size_t length = 0;
        while (ok_ && length < rest_.size() && IsPlain(rest_[length]))
            ++length;
        const std::string_view bytes = rest_.substr(0, length);
        rest_.remove_prefix(length);
        Expect("\"");
        return bytes;
    }

    // A whole number as JSON writes it, within 16 bits; none has more than five
    // digits. "-0" and anything longer is left to the JSON reader.
    Int16 Number() {
        const bool negative = ok_ && rest_.starts_with('-');
        if (negative)
            rest_.remove_prefix(1);
        int value = 0;
        std::size_t digits = 0;
        while (ok_ && digits < rest_.size() && IsDigit(rest_[digits]) && digits <= 5)
            value = value * 10 + (rest_[digits++] - '0');
        const bool leadingZero = digits > 0 && rest_[0] == '0' && (digits > 1 || negative);
        ok_ = ok_ && digits > 0 && digits <= 5 && !leadingZero;
        if (negative)
            value = -value;
        ok_ = ok_ && value >= -32768 && value <= 32767;
        rest_.remove_prefix(ok_ ? digits : 0);
        return ok_ ? Int16(value) : Int16(0);
    }

  private:
    static bool IsPlain(char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view rest_;
    bool ok_ = true;
};

// The anchors as the editor writes them, when they are not left and top: the
// sides in their order, each once.
Anchors ScanAnchors(Scanner& in) {
    if (!in.Accept(", \"anchors\": ["))
        return DefaultAnchors;
    // Each side's name first in the list, and after another.
    struct Side {
        std::string_view First;
        std::string_view Later;
        bool Anchors::*Member;
    };
    constexpr Side Sides[] = {{"\"left\"", ", \"left\"", &Anchors::Left},
                              {"\"top\"", ", \"top\"", &Anchors::Top},
                              {"\"right\"", ", \"right\"", &Anchors::Right},
                              {"\"bottom\"", ", \"bottom\"", &Anchors::Bottom}};
    Anchors anchors{false, false, false, false};
    bool first = true;
    for (const Side& side : Sides) {
        if (in.Accept(first ? side.First : side.Later)) {
            anchors.*side.Member = true;
            first = false;
        }
    }
    in.Expect("]");
    return anchors;
}

// One widget's line as the editor writes it, or nullptr.
std::unique_ptr<Build> ScanWidget(Scanner& in, std::vector<std::string_view>& captions) {
    auto widget = std::make_unique<Build>();
    in.Expect("    {\"class\": \"");
    const std::optional<ClassId> known = ClassNamed(in.PlainString());
    in.Expect(", \"text\": \"");
    widget->Text = Cut255(in.PlainString());
    in.Expect(", \"left\": ");
    widget->Left = in.Number();
    in.Expect(", \"top\": ");
    widget->Top = in.Number();
    in.Expect(", \"width\": ");
    widget->Width = in.Number();
    in.Expect(", \"height\": ");
    widget->Height = in.Number();
    if (in.Accept(", \"items\": [\"")) {
        // Gathered first, so that the captions are allocated once.
        captions.clear();
        do
            captions.push_back(in.PlainString().substr(0, MaxTextLength));
        while (in.Ok() && captions.size() <= MaxItemCaptions && in.Accept(", \""));
        in.Expect("]");
        widget->Items.assign(captions.begin(), captions.end());
    }
    widget->Anchored = ScanAnchors(in);
    in.Expect("}");
    if (!in.Ok() || !known || !(widget->Items.empty() || IsItemClass(*known)) ||
        widget->Items.size() > MaxItemCaptions)
        return nullptr;
    widget->WidgetClass = *known;
    return widget;
}

} // namespace

std::optional<std::string> SavedHeadOf(LayoutText& text) {
    const std::string_view start = text.Upto(MostHeadBytes);
    const std::size_t list = start.find(ListStart);
    if (list == std::string_view::npos)
        return std::nullopt;
    // Up to and with the list's opening bracket, then closed empty.
    return std::string(start.substr(0, list + ListStart.size() - 1)) + "]\n}";
}

std::optional<WidgetList> ScanSavedWidgets(LayoutText& text) {
    std::size_t at = text.Upto(MostHeadBytes).find(ListStart);
    if (at == std::string_view::npos)
        return std::nullopt;
    at += ListStart.size();
    WidgetList widgets;
    std::vector<std::string_view> captions;
    for (;;) {
        // A line of many captions may go on past the bytes looked at: when its
        // scan stops at their end, twice as many are looked at.
        std::size_t window = MostLineBytes;
        std::string_view rest = text.Upto(at + window).substr(at);
        Scanner in(rest);
        std::unique_ptr<Build> widget = ScanWidget(in, captions);
        while (!widget && rest.size() >= window && in.Rest().size() < CutShortBytes &&
               window < MostItemsLineBytes) {
            window *= 2;
            rest = text.Upto(at + window).substr(at);
            in = Scanner(rest);
            widget = ScanWidget(in, captions);
        }
        if (!widget)
            return std::nullopt;
        widgets.Append(std::move(widget));
        at += rest.size() - in.Rest().size();
        if (in.Rest().starts_with(",\n")) {
            at += 2;
            continue;
        }
        // One byte more than the end is asked for: the text must end with it.
        const std::string_view end = text.Upto(at + ListEnd.size() + 1).substr(at);
        if (end == ListEnd)
            return text.Nul() ? std::nullopt : std::optional(std::move(widgets));
        if (!end.starts_with(",\n"))
            return std::nullopt;
        at += 2;
    }
}

} // namespace vorlentia
