// Where the writers of whole files put their lines: a disk file, the console, standard
// output, memory. The sink ends each line.
#pragma once

#include <string_view>

namespace kelmora {

class LineSink {
public:
    // Puts one line; `line` holds no line end.
    virtual void put(std::string_view line) = 0;

protected:
    ~LineSink() = default;
};

}  // namespace kelmora
