#include "LayoutJson.h"
#include "LayoutFormat.h"
#include "Place.h"
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vorlentia {

using nlohmann::json;

namespace {

// "line 3, column 7" of the byte at `offset`, counted as the parser counts.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const auto lineStart = before.find_last_of('\n');
    const std::size_t column =
        lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(1 + std::ranges::count(before, '\n')) + ", column " +
           std::to_string(column);
}

// The parser's own account from "line ..., column ...: " on, with what it last read
// cut short.
std::string SyntaxError(const json::exception& error, const std::string& lastRead) {
    std::string what = error.what();
    const auto read = what.find("last read: '" + lastRead + "'");
    if (read != std::string::npos)
        what.replace(read + 12, lastRead.size(), Quote(lastRead));
    const auto at = what.find("line ");
    return at == std::string::npos ? what : what.substr(at);
}

// Builds the document from the parser's events as the library's own builder does,
// and knows where in the layout it is, for messages.
class Builder final : public json::json_sax_t {
  public:
    explicit Builder(std::string_view fileName) : fileName_(fileName) {}

    json TakeDocument() { return std::move(document_); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& key) override {
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string& lastRead,
                     const json::exception& error) override {
        if (dynamic_cast<const json::parse_error*>(&error) != nullptr)
            Place(fileName_).Fail({}, SyntaxError(error, lastRead));
        // The one other error of a text: a number beyond what a double holds.
        Fail(Quote(lastRead) + " is too large a number");
    }

  private:
    // An object or a list still being read, and the key last read in an object.
    struct Unfinished {
        json* value;
        std::string key;
    };

    // Where the value goes: the document, the end of a list or the key last read. A
    // plain value's key is needed no more and is moved into the object, which saves
    // a copy; an object's or a list's stays, for the place of what fails inside it.
    json& Insert(json value, bool keepKey) {
        if (open_.empty())
            return document_ = std::move(value);
        Unfinished& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return parent.value->back();
        }
        if (keepKey)
            return (*parent.value)[parent.key] = std::move(value);
        json& slot = (*parent.value)[std::move(parent.key)];
        parent.key.clear();
        return slot = std::move(value);
    }

    bool Add(json value) {
        Insert(std::move(value), false);
        return true;
    }

    bool Open(json container) {
        if (open_.size() == MaxLayoutNesting)
            Fail("lists and objects nested more than " + std::to_string(MaxLayoutNesting) +
                 " deep");
        open_.push_back({&Insert(std::move(container), true), {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    // The widget and key, or the object and key, of the value being read.
    [[noreturn]] void Fail(const std::string& what) const {
        if (open_.empty() || !open_[0].value->is_object())
            Place(fileName_).Fail({}, what);
        const std::string& top = open_[0].key;
        if (open_.size() == 1)
            Place(fileName_).Fail(top, what);
        const json& inner = *open_[1].value;
        if (top == "widgets" && inner.is_array()) {
            // A widget not yet added when it is the value being read.
            const std::size_t widget = inner.size() + (open_.size() == 2 ? 1 : 0);
            const bool inWidget = open_.size() > 2 && open_[2].value->is_object();
            Place(fileName_, widget).Fail(inWidget ? open_[2].key : std::string(), what);
        }
        if (inner.is_object())
            Place(fileName_, 0, top).Fail(open_[1].key, what);
        Place(fileName_).Fail(top, what);
    }

    std::string_view fileName_;
    json document_;
    std::vector<Unfinished> open_;
};

} // namespace

json ReadLayoutJson(std::string_view text, std::string_view fileName) {
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos)
        Place(fileName).Fail({}, LineAndColumn(text, nul) + ": a NUL byte");
    Builder builder(fileName);
    json::sax_parse(text, &builder);
    return builder.TakeDocument();
}

} // namespace vorlentia
