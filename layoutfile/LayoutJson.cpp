#include "LayoutJson.h"
#include "LayoutFormat.h"
#include "Place.h"
#include <algorithm>
#include <iterator>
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

// The bytes of a layout text for the parser, read on as it comes to them; the
// default one stands for the end.
class TextIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TextIterator() = default;
    explicit TextIterator(LayoutText& text) : text_(&text), bytes_(text.Upto(Chunk)) {}

    reference operator*() const { return bytes_[at_]; }
    TextIterator& operator++() {
        if (++at_ == bytes_.size())
            bytes_ = text_->Upto(at_ + Chunk);
        return *this;
    }
    TextIterator operator++(int) {
        TextIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TextIterator& other) const { return AtEnd() == other.AtEnd(); }

  private:
    static constexpr std::size_t Chunk = 64 * 1024;

    bool AtEnd() const { return text_ == nullptr || at_ == bytes_.size(); }

    LayoutText* text_ = nullptr;
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Builds the document from the parser's events as the library's own builder does,
// and knows where in the layout it is, for messages. Given events, it tells them
// each member of the document and each widget as soon as it is complete, and
// keeps no widget.
class Builder final : public json::json_sax_t {
  public:
    Builder(LayoutText& text, std::string_view fileName, LayoutEvents* events)
        : text_(text), fileName_(fileName), events_(events) {}

    json TakeDocument() { return std::move(document_); }

    [[noreturn]] void FailAtNul() const {
        const std::size_t nul = *text_.Nul();
        Place(fileName_).Fail({}, LineAndColumn(text_.Upto(nul), nul) + ": a NUL byte");
    }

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

    bool parse_error(std::size_t position, const std::string& lastRead,
                     const json::exception& error) override {
        // The parser counts the end of the text as a byte.
        if (text_.Nul() && position > *text_.Nul())
            FailAtNul();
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

    // Reading the elements of the document's "widgets" list.
    bool InWidgetList() const {
        return open_.size() == 2 && open_[0].value->is_object() && open_[0].key == "widgets" &&
               open_[1].value->is_array();
    }

    // Reading a member of the document itself.
    bool InDocument() const { return open_.size() == 1 && open_[0].value->is_object(); }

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
        if (events_ && open_.empty())
            events_->Begin(false);
        if (InWidgetList() && events_)
            events_->Widget(value, widgets_);
        else if (events_ && InDocument())
            events_->Member(open_[0].key, Insert(std::move(value), true));
        else
            Insert(std::move(value), false);
        if (InWidgetList())
            ++widgets_;
        return true;
    }

    bool Open(json container) {
        if (open_.size() == MaxLayoutNesting)
            Fail("lists and objects nested more than " + std::to_string(MaxLayoutNesting) +
                 " deep");
        if (events_ && open_.empty())
            events_->Begin(container.is_object());
        if (InWidgetList() && events_) {
            // A widget is built apart, handed on when complete and dropped.
            widget_ = std::move(container);
            open_.push_back({&widget_, {}});
            return true;
        }
        const bool widgetList = InDocument() && open_[0].key == "widgets" && container.is_array();
        open_.push_back({&Insert(std::move(container), true), {}});
        if (widgetList)
            widgets_ = 0;
        return true;
    }

    bool Close() {
        const json& closed = *open_.back().value;
        open_.pop_back();
        if (InWidgetList()) {
            if (events_)
                events_->Widget(widget_, widgets_);
            ++widgets_;
        } else if (events_ && InDocument()) {
            events_->Member(open_[0].key, closed);
        }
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
            // A widget not yet complete when it is the value being read.
            const std::size_t widget = widgets_ + 1;
            const bool inWidget = open_.size() > 2 && open_[2].value->is_object();
            Place(fileName_, widget).Fail(inWidget ? open_[2].key : std::string(), what);
        }
        if (inner.is_object())
            Place(fileName_, 0, top).Fail(open_[1].key, what);
        Place(fileName_).Fail(top, what);
    }

    LayoutText& text_;
    std::string_view fileName_;
    LayoutEvents* events_;
    json document_;
    json widget_;
    std::vector<Unfinished> open_;
    // Elements of the widget list being read completed so far.
    std::size_t widgets_ = 0;
};

json Read(LayoutText& text, std::string_view fileName, LayoutEvents* events) {
    Builder builder(text, fileName, events);
    json::sax_parse(TextIterator(text), TextIterator(), &builder);
    // A NUL byte right after the document ended the text there.
    if (text.Nul())
        builder.FailAtNul();
    return builder.TakeDocument();
}

} // namespace

json ReadLayoutJson(std::string_view text, std::string_view fileName) {
    LayoutText whole(text);
    return Read(whole, fileName, nullptr);
}

json ReadLayoutJson(LayoutText& text, std::string_view fileName, LayoutEvents& events) {
    return Read(text, fileName, &events);
}

} // namespace vorlentia
