#include "outputs/Outputs.h"
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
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

// The two groups of every match, in order.
Entries Matches(const std::string& text, const std::regex& pattern) {
    Entries found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.emplace_back((*match)[1], (*match)[2]);
    return found;
}

// An option as roff writes it: each hyphen escaped.
std::string Roff(std::string_view option) {
    return std::regex_replace(std::string(option), std::regex("-"), "\\-");
}

} // namespace

// The manual page's synopsis and options are those of the table, in its order,
// each option said in its help's words, after its File menu command.
TEST(OutputsDocs, TheManualPageHasEveryOptionOfTheTable) {
    const std::string page = Source("data/man/vorlentia-gen.1");
    Entries expected;
    Entries synopsis;
    for (const Output& output : Outputs) {
        expected.emplace_back(Roff(output.Option), std::string(output.Summary) + ", as File > " +
                                                       std::string(output.Caption) + " does.");
        synopsis.emplace_back(Roff(output.Option), "FILE ]");
    }
    EXPECT_EQ(Matches(page, std::regex(R"(\n\.BI (\S+) " FILE"\n(.*))")), expected)
        << "data/man/vorlentia-gen.1: OPTIONS";
    EXPECT_EQ(Matches(page, std::regex(R"(\n\.RB \[ (\S+)\n\.IR (.*))")), synopsis)
        << "data/man/vorlentia-gen.1: SYNOPSIS";
}

// vorlentia-gen's section of the README names every output's command and
// option, in the table's order.
TEST(OutputsDocs, TheReadmeNamesEveryOutputAndItsOption) {
    const std::string readme = Source("README.md");
    const std::size_t start = readme.find("### Without the editor: vorlentia-gen\n");
    ASSERT_NE(start, std::string::npos) << "README.md: no section on vorlentia-gen";
    const std::string section = readme.substr(start, readme.find("\n#", start) - start);
    const std::string flowed = std::regex_replace(section, std::regex(R"(\s+)"), " ");
    Entries expected;
    for (const Output& output : Outputs)
        expected.emplace_back(output.Caption, output.Option);
    EXPECT_EQ(Matches(flowed, std::regex(R"(File > ([^()`]+?) \(`(--[a-z0-9-]+)`\))")), expected)
        << "README.md, Without the editor: File > <command> (`<option>`)";
}
