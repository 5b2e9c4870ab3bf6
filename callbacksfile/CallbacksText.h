#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// A callbacks file that is refused; the message names the file and the line.
class CallbacksFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One block: its begin line, the user's code and its end line with its line end.
struct CallbacksBlock {
    std::string Name; // as the markers write it
    std::string ClassWord;
    std::string_view Text;
    std::size_t Line; // of the begin marker
    bool Unused;      // in the section no longer used
};

// A callbacks file cut into what it is made of, in file order: the text
// outside the blocks, the blocks, and the two lines of the section no longer
// used. Every byte of the file is in exactly one piece.
struct CallbacksText {
    enum class Kind { Outside, Block, UnusedBegin, UnusedEnd };
    struct Piece {
        Kind What;
        std::string_view Bytes;
        std::size_t Block = 0; // for a block: its index in Blocks
    };
    std::vector<Piece> Pieces;
    std::vector<CallbacksBlock> Blocks;
};

// Reads a callbacks file's text, refusing with CallbacksFileError naming
// `fileName` and the line: a NUL byte, a line that holds the marker tag but is
// none of the markers, a begin inside a block, an end without its begin or of
// another block, a block without its end, a second block of the same callback
// and class, two blocks in use of one callback, and a section no longer used
// that is repeated, not closed, or followed by a block. The pieces view `text`.
CallbacksText ReadCallbacksText(std::string_view text, const std::string& fileName);

} // namespace vorlentia
