// A line sink that keeps the lines it is given, for the tests of the writers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/line_sink.hpp"

namespace kelmora::testing_support {

class MemorySink final : public LineSink {
public:
    void put(std::string_view line) override { lines.emplace_back(line); }
    // The lines, each ended by LF.
    std::string joined() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
    std::vector<std::string> lines;
};

}  // namespace kelmora::testing_support
