/*
 * Plans first and writes second. The wanted blocks are matched against the file's blocks to settle
 * which stay, which return from the unused section and which are fresh, and what each incoming one
 * follows; then the blocks to retire are gathered. Last, the file's pieces are walked once and
 * copied, skipped or added to. The plan holds views into both arguments, and the text behind the
 * pieces must still be alive.
 */
#include "MergeCallbacks.h"
#include "Markers.h"
#include <optional>
#include <unordered_map>

namespace vorlentia {

namespace {

using Kind = CallbacksText::Kind;

std::string Key(const std::string& name, const std::string& word) {
    return name + '\0' + word;
}

// The new file as it is put together.
class Merged {
  public:
    explicit Merged(std::size_t size) { text_.reserve(size); }

    void Keep(std::string_view bytes) { text_ += bytes; }
    // A block or section line added: on a line of its own, ending its line.
    void AddLine(std::string_view bytes) {
        // Ends a line left open by the text before; the second call does nothing when the bytes
        // bring their own line end.
        EndLine();
        text_ += bytes;
        EndLine();
    }
    void AddBlank() { text_ += "\r\n"; }
    std::string Take() { return std::move(text_); }

  private:
    // A last line read without its LF may still have its CR.
    void EndLine() {
        if (!text_.empty() && text_.back() != '\n')
            text_ += text_.back() == '\r' ? "\n" : "\r\n";
    }
    std::string text_;
};

} // namespace

std::string MergeCallbacks(const CallbacksText& file, const std::vector<WantedBlock>& wanted) {
    std::unordered_map<std::string, std::size_t> blockOf;
    std::size_t size = 0;
    for (const CallbacksText::Piece& piece : file.Pieces)
        size += piece.Bytes.size();
    for (std::size_t i = 0; i < file.Blocks.size(); ++i)
        blockOf.emplace(Key(file.Blocks[i].Name, file.Blocks[i].ClassWord), i);

    // Where each wanted block comes from, and where the ones coming in go.
    std::vector<bool> used(file.Blocks.size(), false);
    std::vector<bool> kept(file.Blocks.size(), false);
    std::vector<std::vector<std::string_view>> after(file.Blocks.size());
    std::vector<std::string_view> leading;
    std::optional<std::size_t> anchor;
    for (const WantedBlock& block : wanted) {
        // The 2 is for the CR LF of the blank line that goes with an incoming block.
        size += block.FreshText.size() + 2;
        std::string_view text = block.FreshText;
        if (const auto found = blockOf.find(Key(block.Name, block.ClassWord));
            found != blockOf.end()) {
            used[found->second] = true;
            if (!file.Blocks[found->second].Unused) {
                kept[found->second] = true;
                // Only a block that stays in place becomes the anchor. With A and D in use and A,
                // B, C, D wanted, B and C both queue after A, in that order.
                anchor = found->second;
                continue;
            }
            // The user's code comes back instead of the fresh text; the used flag later keeps the
            // old copy out of the unused section.
            text = file.Blocks[found->second].Text;
        }
        (anchor ? after[*anchor] : leading).push_back(text);
    }
    std::optional<std::size_t> firstKept;
    std::vector<std::string_view> goneOut;
    for (std::size_t i = 0; i < file.Blocks.size(); ++i) {
        // First in file order, which may differ from the order of the wanted list.
        if (kept[i] && !firstKept)
            firstKept = i;
        if (!file.Blocks[i].Unused && !used[i])
            goneOut.push_back(file.Blocks[i].Text);
    }

    Merged out(size);
    const auto addBlocks = [&](const std::vector<std::string_view>& blocks) {
        for (const std::string_view block : blocks) {
            out.AddLine(block);
            out.AddBlank();
        }
    };
    bool leadingPlaced = false;
    // Called from three places, of which the first one reached counts: before the first kept
    // block, before the unused section, or at the end of the file.
    const auto placeLeading = [&] {
        if (!leadingPlaced)
            addBlocks(leading);
        leadingPlaced = true;
    };
    bool hasUnused = false;
    for (const CallbacksText::Piece& piece : file.Pieces) {
        if (piece.What == Kind::Outside) {
            out.Keep(piece.Bytes);
        } else if (piece.What == Kind::UnusedBegin) {
            hasUnused = true;
            placeLeading();
            out.AddLine(piece.Bytes);
        } else if (piece.What == Kind::UnusedEnd) {
            // Newly retired blocks go behind those already in the section.
            addBlocks(goneOut);
            out.AddLine(piece.Bytes);
        } else if (file.Blocks[piece.Block].Unused) {
            // A block in use that is not wanted matches no branch here; its text is already in
            // goneOut.
            if (!used[piece.Block])
                out.Keep(piece.Bytes);
        } else if (kept[piece.Block]) {
            if (piece.Block == *firstKept)
                placeLeading();
            out.Keep(piece.Bytes);
            for (const std::string_view block : after[piece.Block]) {
                // Adds no text but ends the last line if the kept block closed the file without a
                // line end, so that the next CR LF makes a blank line.
                out.AddLine("");
                out.AddBlank();
                out.AddLine(block);
            }
        }
    }
    placeLeading();
    if (!hasUnused && !goneOut.empty()) {
        out.AddLine(UnusedBegin);
        out.AddBlank();
        addBlocks(goneOut);
        out.AddLine(UnusedEnd);
    }
    return out.Take();
}

} // namespace vorlentia
