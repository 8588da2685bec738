// The manual page and the README hold every option of the file tools' table and every figure
// of the catalogue, so that a new row cannot be parsed yet undocumented; the usage is built
// from the same rows.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "filetools/tool_options.hpp"
#include "precise/figures.hpp"
#include "support/program_runner.hpp"

namespace kelmora {
namespace {

using testing_support::readFile;

// The manual page's text between two of its headings.
std::string manualBetween(const std::string& manual, const std::string& from,
                          const std::string& to) {
    const size_t start = manual.find(from);
    const size_t end = manual.find(to, start);
    EXPECT_NE(start, std::string::npos) << from;
    EXPECT_NE(end, std::string::npos) << to;
    return manual.substr(start, end - start);
}

// An option's name as roff writes it: every '-' escaped.
std::string roffName(std::string_view name) {
    std::string text;
    for (char c : name) text += c == '-' ? std::string("\\-") : std::string(1, c);
    return text;
}

TEST(Documentation, EveryOptionOfTheTableIsInTheManualTheReadmeAndTheUsage) {
    const std::string manual = readFile(KELMORA_TEST_DATA "/../kelmora.1");
    const std::string readme = readFile(KELMORA_TEST_DATA "/../README.md");
    const std::string options = manualBetween(manual, ".SH OPTIONS", ".SH SMITH CHART");
    const std::string usage = toolUsage();
    for (const ToolOptionRow& row : toolOptionTable()) {
        const std::string name(row.name);
        // In the OPTIONS list, as an item of its own.
        EXPECT_TRUE(std::regex_search(
            options,
            std::regex("\\.TP\\n\\.B[IR]? " +
                       std::regex_replace(roffName(name), std::regex(R"([\\.])"), R"(\$&)") +
                       "[ =|\\n]")))
            << name;
        EXPECT_NE(readme.find("`" + name), std::string::npos) << name;
        EXPECT_NE(usage.find("  " + name), std::string::npos) << name;
        EXPECT_FALSE(row.help.empty()) << name;
    }
}

TEST(Documentation, EveryNamedFigureIsInTheManualsTableAndTheReadme) {
    const std::string manual = readFile(KELMORA_TEST_DATA "/../kelmora.1");
    const std::string readme = readFile(KELMORA_TEST_DATA "/../README.md");
    const std::string figures = manualBetween(manual, ".SS Figures", ".SS Frequencies");
    for (const FigureRow& row : figureCatalogue()) {
        const std::string column = figureColumnName(row.figure, FigureReferences{75.0, 50.0});
        EXPECT_NE(figures.find(column), std::string::npos) << column;
        if (row.name.empty()) continue;
        const std::string name(row.name);
        // A cell of the table's first column: the name alone or with its partner ("r, x").
        EXPECT_TRUE(std::regex_search(figures, std::regex("\\n(\\w+, )?" + name + "(, \\w+)?;")))
            << name;
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace kelmora
