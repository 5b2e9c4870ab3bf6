#include "StreamedWidgets.h"
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vorlentia {

using nlohmann::json;

namespace {

// A file's objects and lists nest four deep: the document, its widget list,
// a widget and its item captions (or the document and its dialog object).
constexpr std::size_t MaxDepth = 4;

// Builds the document as the library's own reader does, but hands the widgets
// on. A false return ends the parse, and the text is read the strict way.
class Reader {
  public:
    explicit Reader(const TakeWidget& take) : take_(take) {}

    json TakeDocument() { return std::move(document_); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Add(value); }
    bool string(json::string_t& value) { return Add(std::move(value)); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool key(json::string_t& key) {
        Unfinished& object = open_.back();
        if (object.value->contains(key))
            return false; // the strict reader keeps the last; rare enough to leave to it
        object.key = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

  private:
    struct Unfinished {
        json* value;
        std::string key;
    };

    // The list of widgets of the document, whose elements are handed on.
    bool InWidgetList() const {
        return open_.size() == 2 && open_[0].key == "widgets" && open_[1].value->is_array();
    }

    json& Insert(json value) {
        if (open_.empty())
            return document_ = std::move(value);
        json& parent = *open_.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        return parent[open_.back().key] = std::move(value);
    }

    bool Add(json value) {
        if (InWidgetList()) {
            take_(value, taken_++);
            return true;
        }
        Insert(std::move(value));
        return true;
    }

    bool Open(json container) {
        if (open_.size() == MaxDepth)
            return false;
        // A widget is built apart and handed on when complete.
        json& opened =
            InWidgetList() ? (widget_ = std::move(container)) : Insert(std::move(container));
        open_.push_back({&opened, {}});
        return true;
    }

    // A widget just completed is handed on.
    bool Close() {
        open_.pop_back();
        if (InWidgetList()) {
            take_(widget_, taken_++);
            widget_ = json();
        }
        return true;
    }

    const TakeWidget& take_;
    json document_;
    json widget_;
    std::vector<Unfinished> open_;
    std::size_t taken_ = 0;
};

} // namespace

std::optional<json> StreamedWidgets(std::string_view text, const TakeWidget& take) {
    if (std::ranges::find(text, '\0') != text.end())
        return std::nullopt;
    Reader reader(take);
    if (!json::sax_parse(text, &reader))
        return std::nullopt;
    return reader.TakeDocument();
}

} // namespace vorlentia
