// The console's answer lines as a line source: a data file read from the console device.
#pragma once

#include "console/console.hpp"
#include "text/line_source.hpp"

namespace kelmora {

// The answer lines of the console, until the end of input (the end of the stream, or a line
// whose last character is control-Z).
class ConsoleLines final : public LineSource {
public:
    explicit ConsoleLines(Console& console) : console_(console) {}
    bool next(std::string_view& line) override;

private:
    Console& console_;
};

}  // namespace kelmora
