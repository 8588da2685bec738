// The converter against the dialogue: the same file, read by both, gives the same points. Each
// CSV row, put back into a table point, builds exactly the table line the dialogue shows.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fields/table_lines.hpp"
#include "support/in_process.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;

using testing_support::ProgramResult;
using testing_support::runInProcess;
using testing_support::TemporaryFolder;

ProgramResult runKelmora(const std::vector<std::string>& args, const std::string& answers) {
    return runInProcess(args, answers);
}

std::vector<std::string> splitLines(const std::string& text, std::string_view end) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
        lines.push_back(text.substr(start, at - start));
    }
    return lines;
}

// The table lines the dialogue showed: the lines after the dashes, up to the empty one.
std::vector<std::string> dialogueTableLines(const std::string& out) {
    std::vector<std::string> table;
    bool inTable = false;
    for (const std::string& line : splitLines(out, "\r\n")) {
        if (line == std::string(79, '-')) {
            inTable = true;
            table.clear();
        } else if (inTable && line.find_first_not_of(' ') == std::string::npos) {
            inTable = false;
        } else if (inTable) {
            table.push_back(line);
        }
    }
    return table;
}

// The table line of one CSV row: frequency, input pair and the two output pairs.
std::string tableLineOfRow(int number, const std::string& row) {
    TablePoint point;
    float values[7] = {};
    size_t start = 0;
    for (int i = 0; i < 7; ++i) {
        const size_t comma = row.find(',', start);
        const std::string field = row.substr(start, comma - start);
        const auto result = std::from_chars(field.data(), field.data() + field.size(), values[i]);
        EXPECT_EQ(result.ptr, field.data() + field.size()) << row;
        start = comma + 1;
    }
    point.frequency = values[0];
    for (int column = 1; column <= 6; ++column) point.value[size_t(column)] = values[column];
    LineText line;
    buildTableLine(line, number, point);
    return std::string(line.view().substr(1));  // without the control character
}

TEST(Converter, GivesTheDialoguesTableLinesForTheSamePoints) {
    struct Case {
        const char* name;
        const char* text;
        const char* codes;      // --to, and the answer to "Formats of output (one or two) ="
        const char* reference;  // --zo and the other reference answer, or nullptr
    };
    const Case cases[] = {
        {"ri.s1p", "! RI in MHz\n# MHZ S RI\n100 0.5 0\n200 0 0.5\n300 -0.2 -0.1\n", "3,8",
         nullptr},
        {"db.s1p", "# GHZ S DB R 50\n1 -3 -45\n2 -6.5 -120\n2.5 -0.1 170\n", "9,7", nullptr},
        {"z75.s1p", "# KHZ S MA R 75\n500 0.2 0\n900 0.5 90\n1500 0.9 -170\n", "10,6", "75"},
        {"y.ts",
         "[Version] 2.0\n# MHZ Y RI\n[Number of Ports] 1\n[Network Data]\n10 0.02 -0.01\n"
         "20 0.001 0.03\n[End]\n",
         "4,1", nullptr},
        {"amp.s2p", "# GHZ S MA R 50\n1 0.62 -45.2 8.1 140.5 0.02 60.1 0.45 -30\n", "2,5", nullptr},
    };
    TemporaryFolder temporary;
    ASSERT_FALSE(temporary.path().empty());
    const fs::path& folder = temporary.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder / c.name).string();
        std::ofstream(path, std::ios::binary) << c.text;

        std::string answers = std::string("2\n\n") + c.codes + "\n";
        std::vector<std::string> convertArgs = {std::string("--to=") + c.codes};
        if (c.reference != nullptr) {
            answers += std::string(c.reference) + "\n";
            convertArgs.push_back(std::string("--zo=") + c.reference);
        }
        answers += "5\n";
        convertArgs.push_back(path);
        const ProgramResult dialogue = runKelmora({path}, answers);
        ASSERT_EQ(dialogue.code, 0) << dialogue.err;
        const ProgramResult converter = runKelmora(convertArgs, "");
        ASSERT_EQ(converter.code, 0) << converter.err;

        const std::vector<std::string> shown = dialogueTableLines(dialogue.out);
        const std::vector<std::string> rows = splitLines(converter.out, "\r\n");
        ASSERT_EQ(rows.size(), shown.size() + 1);  // the header row first
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(tableLineOfRow(int(i + 1), rows[i + 1]), shown[i]) << rows[i + 1];
        }
    }
}

// The converter has no 100-point limit: every record of the file is a row.
TEST(Converter, TakesEveryPointOfALongFile) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string input = (folder / "sweep.s1p").string();
    {
        std::ofstream file(input, std::ios::binary);
        file << "# MHZ S MA R 50\n";
        for (int i = 1; i <= 250; ++i) file << i << " 0.5 " << (i % 180) << "\n";
    }
    const ProgramResult converter = runKelmora({"--to=3", input}, "");
    ASSERT_EQ(converter.code, 0) << converter.err;
    const std::vector<std::string> rows = splitLines(converter.out, "\r\n");
    ASSERT_EQ(rows.size(), 251u);  // the header row and 250 points
    EXPECT_EQ(rows[1].rfind("1,", 0), 0u) << rows[1];
    EXPECT_EQ(rows[250].rfind("250,", 0), 0u) << rows[250];
}

// The whole input is checked before anything is written: a file refused at its last record
// leaves no output file behind, and standard error names the line.
TEST(Converter, ARefusedInputLeavesNoOutputFile) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string input = (folder / "broken.s1p").string();
    const fs::path output = folder / "out.csv";
    std::ofstream(input, std::ios::binary) << "# MHZ S MA R 50\n100 0.5 10\n200 0.4 twenty\n";
    const ProgramResult converter =
        runKelmora({"--to=3", "--output=" + output.string(), input}, "");
    EXPECT_EQ(converter.code, 1);
    EXPECT_NE(converter.err.find(":3: "), std::string::npos) << converter.err;
    EXPECT_FALSE(fs::exists(output));
    EXPECT_EQ(converter.out, "");
}

}  // namespace
}  // namespace kelmora
