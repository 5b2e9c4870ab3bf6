#include "generator/LineWriter.h"
#include "generator/CString.h"
#include "model/Int16.h"
#include "support/RecordingFile.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace vorlentia;

namespace {

// A part whose text is as long as the test asks, however large.
struct Filler {
    std::size_t Size;
    char Fill;

    std::size_t Capacity() const { return Size; }
    char* WriteAt(char* out) const { return std::fill_n(out, Size, Fill); }
};

} // namespace

// Whatever the sizes of the parts against the buffer, the file gets every byte
// in order: chunks are handed over between parts (of one line, too, when its
// parts together outgrow the buffer), and a part larger than the buffer goes to
// the file whole.
TEST(LineWriter, KeepsEveryByteInOrderWhateverThePartSizes) {
    const struct {
        const char* name;
        std::size_t lines;
        std::size_t partSize;
    } cases[] = {
        {"many short lines", 100000, 10},
        {"lines near the slack", 50, 8 * 1024 - 1},
        {"parts that fit the buffer alone but not together", 3, 100 * 1024},
        {"parts larger than the buffer", 3, 300 * 1024},
    };
    for (const auto& c : cases) {
        RecordingFile file;
        std::string expected;
        {
            LineWriter out(file);
            for (std::size_t i = 0; i < c.lines; ++i) {
                const std::string text(c.partSize, static_cast<char>('a' + i % 26));
                const char fill = static_cast<char>('A' + i % 26);
                out.Line("<", text, ">", static_cast<int>(i), Filler{c.partSize, fill},
                         CString{"q?"});
                expected += "<" + text + ">" + std::to_string(i) + std::string(c.partSize, fill) +
                            "\"q\\077\"\n";
            }
            out.Flush();
        }
        EXPECT_EQ(file.Bytes.size(), expected.size()) << c.name;
        EXPECT_TRUE(file.Bytes == expected) << c.name;
    }
}

TEST(LineWriter, NumbersAreDecimalWithTheirSign) {
    RecordingFile file;
    LineWriter out(file);
    out.Add(0, " ", -2147483647 - 1, " ", 2147483647, " ", Int16{-32768});
    out.Flush();
    EXPECT_EQ(file.Bytes, "0 -2147483648 2147483647 -32768");
}
