// Table lines on the console: the first character of each is its control character, so a
// line that starts with the digit 1 begins a new page on the screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/console.hpp"
#include "fields/table_lines.hpp"

namespace kelmora {
namespace {

std::string text(const LineText& line) { return std::string(line.view()); }

TablePoint pointWith(float frequency, float v1, float v2, float v3, float v4, float v5, float v6) {
    TablePoint point;
    point.frequency = frequency;
    point.value = {0.0f, v1, v2, v3, v4, v5, v6};
    return point;
}

TEST(ShownTableLines, OnTheScreenPointHundredLosesItsFirstDigitToANewPage) {
    LineText line;
    buildTableLine(line, 100, pointWith(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f));
    ASSERT_EQ(text(line).substr(0, 3), "100");
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console(in, out, err);
    console.state.lineOpen = true;
    showLine(console, line.view());
    EXPECT_EQ(out.str(), "\r\n\f\b \r" + text(line).substr(1));
}

TEST(ShownTableLines, OnTheScreenAFullSingleEntryFrequencyLosesItsFirstCharacter) {
    struct Case {
        float frequency;
        const char* start;  // the bytes before the rest of the line
    };
    const Case cases[] = {{9999999.0f, "\r\n"}, {1234567.0f, "\r\n\f\b \r"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        LineText line;
        buildSingleEntryLine(line, pointWith(c.frequency, 0, 0, 0, 0, 0, 0));
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        Console console(in, out, err);
        console.state.lineOpen = true;
        showLine(console, line.view());
        EXPECT_EQ(out.str(), c.start + text(line).substr(1));
    }
}

}  // namespace
}  // namespace kelmora
