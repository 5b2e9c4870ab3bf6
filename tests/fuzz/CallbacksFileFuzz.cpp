// Any bytes as a callbacks file. The reader cuts it into pieces that hold
// every byte, or refuses it with a CallbacksFileError that names the file and
// a line; nothing else gets out. A file it reads is merged with a dialog that
// keeps some of its blocks and adds one: the merged file reads back, every
// block of the input is in it byte for byte (in use exactly when wanted), and
// merging it again changes nothing.
#include "Check.h"
#include "callbacksfile/Markers.h"
#include "callbacksfile/MergeCallbacks.h"
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

using namespace vorlentia;

namespace {

const std::string FileName = "fuzzed_callbacks.c";

bool NamesFileAndLine(std::string_view message) {
    const std::string head = FileName + ":";
    if (!message.starts_with(head))
        return false;
    std::size_t digits = head.size();
    while (digits < message.size() && std::isdigit(static_cast<unsigned char>(message[digits])))
        ++digits;
    return digits > head.size() && message.substr(digits).starts_with(": ");
}

std::string Key(const CallbacksBlock& block) {
    return block.Name + '\0' + block.ClassWord;
}

WantedBlock Fresh(const std::string& name, const std::string& word) {
    return {name, word, BeginMarker(name, word) + "\r\n{\r\n}\r\n" + EndMarker(name) + "\r\n"};
}

void MergeAndReadBack(const CallbacksText& file, bool keepEven) {
    std::vector<WantedBlock> wanted;
    std::set<std::string> names;
    std::set<std::string> wantedKeys;
    for (std::size_t i = 0; i < file.Blocks.size(); ++i) {
        const CallbacksBlock& block = file.Blocks[i];
        if ((i % 2 == 0) == keepEven && names.insert(block.Name).second) {
            wanted.push_back(Fresh(block.Name, block.ClassWord));
            wantedKeys.insert(Key(block));
        }
    }
    if (names.insert("f_fuzz_new").second) {
        wanted.push_back(Fresh("f_fuzz_new", "PushButton"));
        wantedKeys.insert("f_fuzz_new" + std::string(1, '\0') + "PushButton");
    }
    const std::string merged = MergeCallbacks(file, wanted);
    CallbacksText back;
    try {
        back = ReadCallbacksText(merged, FileName);
    } catch (const CallbacksFileError&) {
        Check(false, "a merged file reads back");
    }
    std::map<std::string, const CallbacksBlock*> blocks;
    for (const CallbacksBlock& block : back.Blocks)
        blocks.emplace(Key(block), &block);
    for (const CallbacksBlock& block : file.Blocks) {
        const auto found = blocks.find(Key(block));
        Check(found != blocks.end(), "every block of the file is in the merged file");
        // A last line without its line end gets one once something follows it.
        const std::string_view moved = found->second->Text;
        Check(moved == block.Text ||
                  (!block.Text.ends_with('\n') &&
                   moved == std::string(block.Text) + (block.Text.ends_with('\r') ? "\n" : "\r\n")),
              "a block stays byte for byte");
        Check(found->second->Unused == !wantedKeys.contains(Key(block)),
              "a block is in use exactly when wanted");
    }
    std::set<std::string> fileKeys;
    for (const CallbacksBlock& block : file.Blocks)
        fileKeys.insert(Key(block));
    std::size_t added = 0;
    for (const WantedBlock& block : wanted)
        added += !fileKeys.contains(block.Name + '\0' + block.ClassWord);
    Check(back.Blocks.size() == file.Blocks.size() + added, "the merge adds only the new blocks");
    Check(MergeCallbacks(back, wanted) == merged, "merging again changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CallbacksText file;
    try {
        file = ReadCallbacksText(text, FileName);
    } catch (const CallbacksFileError& error) {
        Check(NamesFileAndLine(error.what()), "a refusal names the file and the line");
        return 0;
    }
    std::string joined;
    for (const CallbacksText::Piece& piece : file.Pieces)
        joined += piece.Bytes;
    Check(joined == text, "the pieces hold every byte in order");
    MergeAndReadBack(file, true);
    MergeAndReadBack(file, false);
    return 0;
}
