/*
 * Cuts a callbacks text into consecutive pieces in one pass over its lines. Read refuses NUL bytes
 * first, then hands each line to ReadLine, which passes marker lines to the begin and end handlers
 * and leaves other lines to be swept up later as part of a range. Between lines the reader
 * remembers the open block, where the text not yet in a piece starts, and how far the unused
 * section has come. The first breach of the rules throws, so no partial result gets out.
 */
#include "CallbacksText.h"
#include "Markers.h"
#include <algorithm>
#include <optional>
#include <unordered_map>

namespace vorlentia {

namespace {

// Serves one text: Read moves the result out, so a second call would not start afresh. The views
// in the result point into the text, whose buffer must outlive them.
class Reader {
  public:
    Reader(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {}

    CallbacksText Read() {
        RefuseNul();
        std::size_t line = 0;
        for (std::size_t start = 0; start < text_.size(); ++line) {
            const std::size_t newline = text_.find('\n', start);
            // The range takes in the LF, so the next line starts at its end; a last line without
            // LF ends with the text. For "a\nb" the ranges are 0 to 2 and 2 to 3.
            const std::size_t end = newline == std::string_view::npos ? text_.size() : newline + 1;
            ReadLine(start, end, line + 1);
            start = end;
        }
        // A missing end shows only after the last line, so the message names the line of the begin
        // marker instead.
        if (open_)
            Fail(open_->Line, "the block of " + open_->Name + " has no end marker");
        if (unusedLine_ && !unusedClosed_)
            Fail(unusedLine_, "the section no longer used has no end marker");
        if (outsideStart_ < text_.size())
            AddPiece(CallbacksText::Kind::Outside, outsideStart_, text_.size());
        return std::move(result_);
    }

  private:
    [[noreturn]] void Fail(std::size_t line, const std::string& what) const {
        throw CallbacksFileError(fileName_ + ":" + std::to_string(line) + ": " + what);
    }

    void RefuseNul() const {
        const std::size_t nul = text_.find('\0');
        // The line number is the count of LFs before the NUL, plus one.
        if (nul != std::string_view::npos)
            Fail(static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + nul, '\n')) + 1,
                 "a NUL byte: this is no text file");
    }

    void AddPiece(CallbacksText::Kind what, std::size_t start, std::size_t end,
                  std::size_t block = 0) {
        result_.Pieces.push_back({what, text_.substr(start, end - start), block});
    }

    // A marker line ends the text outside before it.
    void EndOutside(std::size_t start) {
        if (outsideStart_ < start)
            AddPiece(CallbacksText::Kind::Outside, outsideStart_, start);
    }

    void ReadLine(std::size_t start, std::size_t end, std::size_t line) {
        std::string_view content = text_.substr(start, end - start);
        // The LF goes before the CR, so that a marker matches with LF and with CR LF. Only the
        // copy is trimmed: start and end still cover the line end, which goes into the piece.
        if (content.ends_with('\n'))
            content.remove_suffix(1);
        if (content.ends_with('\r'))
            content.remove_suffix(1);
        // An ordinary line needs no action: the range from blockStart_ or outsideStart_ takes it
        // in when the next marker, or the end of the text, closes that range.
        if (content.find(MarkerTag) == std::string_view::npos)
            return;
        std::string name;
        std::string word;
        if (ReadBeginMarker(content, name, word))
            Begin(std::move(name), std::move(word), start, line);
        else if (ReadEndMarker(content, name))
            End(name, end, line);
        else if (content == UnusedBegin)
            BeginUnused(start, end, line);
        else if (content == UnusedEnd)
            EndUnused(start, end, line);
        else
            Fail(line, "a marker changed by hand: the line is none of the vorlentia markers");
    }

    void RefuseInsideBlock(std::size_t line, const std::string& what) const {
        if (open_)
            Fail(line, what + " inside the block of " + open_->Name + " begun at line " +
                           std::to_string(open_->Line));
    }

    void Begin(std::string name, std::string word, std::size_t start, std::size_t line) {
        RefuseInsideBlock(line, "the begin of " + name);
        if (unusedClosed_)
            Fail(line, "the block of " + name + " stands after the section no longer used");
        const bool unused = unusedLine_ != 0;
        // RefuseNul has ruled NUL out of the text, so joining with it cannot make two different
        // pairs of name and class give the same key.
        const auto [first, fresh] = keys_.try_emplace(name + '\0' + word, line);
        if (!fresh)
            Fail(line, "a second block of " + name + " (" + word + "), the first begins at line " +
                           std::to_string(first->second));
        // Names must differ only among blocks in use: f_Ok (Label) may lie in the unused section
        // while f_Ok (PushButton) is in use.
        if (!unused) {
            const auto [inUse, freshName] = namesInUse_.try_emplace(name, line);
            if (!freshName)
                Fail(line, "a second block in use of " + name + ", the first begins at line " +
                               std::to_string(inUse->second));
        }
        EndOutside(start);
        open_ = CallbacksBlock{std::move(name), std::move(word), {}, line, unused};
        blockStart_ = start;
    }

    void End(const std::string& name, std::size_t end, std::size_t line) {
        if (!open_)
            Fail(line, "the end of " + name + " without its begin");
        if (open_->Name != name)
            Fail(line, "the end of " + name + " in the block of " + open_->Name +
                           " begun at line " + std::to_string(open_->Line));
        open_->Text = text_.substr(blockStart_, end - blockStart_);
        // The piece is added before the block, while the size of Blocks is still the index that
        // the block is about to get.
        AddPiece(CallbacksText::Kind::Block, blockStart_, end, result_.Blocks.size());
        result_.Blocks.push_back(std::move(*open_));
        // A moved-from optional still holds a value, so without the reset the next begin marker
        // would be refused as nested.
        open_.reset();
        outsideStart_ = end;
    }

    void BeginUnused(std::size_t start, std::size_t end, std::size_t line) {
        RefuseInsideBlock(line, "the section no longer used");
        if (unusedLine_)
            Fail(line, "a second section no longer used, the first begins at line " +
                           std::to_string(unusedLine_));
        unusedLine_ = line;
        // The outside text must be added before the marker's own piece, or Pieces would not be in
        // file order.
        EndOutside(start);
        AddPiece(CallbacksText::Kind::UnusedBegin, start, end);
        outsideStart_ = end;
    }

    void EndUnused(std::size_t start, std::size_t end, std::size_t line) {
        RefuseInsideBlock(line, "the end of the section no longer used");
        if (!unusedLine_ || unusedClosed_)
            Fail(line, "the end of the section no longer used without its begin");
        unusedClosed_ = true;
        EndOutside(start);
        AddPiece(CallbacksText::Kind::UnusedEnd, start, end);
        outsideStart_ = end;
    }

    std::string_view text_;
    // Held by reference, so the name must outlive the reader.
    const std::string& fileName_;
    CallbacksText result_;
    std::optional<CallbacksBlock> open_;
    std::size_t blockStart_ = 0;
    // Start of the text not yet in a piece. It goes stale while a block is open, until End moves
    // it past the block.
    std::size_t outsideStart_ = 0;
    // Line of the section's begin marker; 0 means none yet, since lines count from 1.
    std::size_t unusedLine_ = 0;
    bool unusedClosed_ = false;
    std::unordered_map<std::string, std::size_t> keys_;
    std::unordered_map<std::string, std::size_t> namesInUse_;
};

} // namespace

CallbacksText ReadCallbacksText(std::string_view text, const std::string& fileName) {
    return Reader(text, fileName).Read();
}

} // namespace vorlentia
