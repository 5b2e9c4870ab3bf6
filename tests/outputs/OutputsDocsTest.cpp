#include "outputs/Outputs.h"
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace vorlentia;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

std::string Source(const std::string& name) {
    std::ifstream in(std::string(VORLENTIA_SOURCE_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Each line that is `start`, a word and `end`: the word and the line after it.
Entries Entered(const std::string& page, std::string_view start, std::string_view end) {
    const std::vector<std::string> lines = Lines(page);
    Entries found;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.size() > start.size() + end.size() && line.starts_with(start) &&
            line.ends_with(end))
            found.emplace_back(line.substr(start.size(), line.size() - start.size() - end.size()),
                               lines[i + 1]);
    }
    return found;
}

// An option as roff writes it: each hyphen escaped.
std::string Roff(std::string_view option) {
    std::string escaped;
    for (const char c : option)
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

// Every "File > <command> (`<option>`)" of a text, whose lines may break
// anywhere a space is.
Entries Commands(const std::string& text) {
    std::string flowed;
    for (const char c : text)
        if (!(c == ' ' || c == '\n') || (!flowed.empty() && flowed.back() != ' '))
            flowed += c == '\n' ? ' ' : c;
    Entries found;
    const std::string_view file = "File > ";
    for (std::size_t at = flowed.find(file); at != std::string::npos;
         at = flowed.find(file, at + 1)) {
        const std::size_t open = flowed.find(" (`--", at);
        const std::size_t close = flowed.find("`)", open);
        const std::string command = flowed.substr(at + file.size(), open - at - file.size());
        if (open != std::string::npos && close != std::string::npos &&
            command.find_first_of("()`>") == std::string::npos)
            found.emplace_back(command, flowed.substr(open + 3, close - open - 3));
    }
    return found;
}

} // namespace

// The manual page's synopsis and options are those of the table, in its order,
// each option said in its help's words, after its File menu command.
TEST(OutputsDocs, TheManualPageHasEveryOptionOfTheTable) {
    const std::string page = Source("data/man/vorlentia-gen.1");
    Entries options;
    Entries synopsis;
    for (const Output& output : Outputs) {
        options.emplace_back(Roff(output.Option), std::string(output.Summary) + ", as File > " +
                                                      std::string(output.Caption) + " does.");
        synopsis.emplace_back(Roff(output.Option), ".IR FILE ]");
    }
    EXPECT_EQ(Entered(page, ".BI ", " \" FILE\""), options) << "data/man/vorlentia-gen.1: OPTIONS";
    EXPECT_EQ(Entered(page, ".RB [ ", ""), synopsis) << "data/man/vorlentia-gen.1: SYNOPSIS";
}

// vorlentia-gen's section of the README names every output's command and
// option, in the table's order.
TEST(OutputsDocs, TheReadmeNamesEveryOutputAndItsOption) {
    const std::string readme = Source("README.md");
    const std::size_t start = readme.find("### Without the editor: vorlentia-gen\n");
    ASSERT_NE(start, std::string::npos) << "README.md: no section on vorlentia-gen";
    Entries expected;
    for (const Output& output : Outputs)
        expected.emplace_back(output.Caption, output.Option);
    EXPECT_EQ(Commands(readme.substr(start, readme.find("\n#", start) - start)), expected)
        << "README.md, Without the editor: File > <command> (`<option>`)";
}
