/*
 * Sorts a file name into device or ordinary file by comparing its stem with a fixed table.
 */
#include "datafile/data_file_name.hpp"

#include "text/text_words.hpp"

namespace kelmora {

std::string_view trimFileName(std::string_view name) { return withoutBlanks(name); }

NamedDevice deviceOfName(std::string_view name) {
    const size_t dot = name.rfind('.');
    // Only the last dot cuts: "con.txt" gives "con", the console, while "nul.a.b" gives "nul.a",
    // an ordinary file.
    const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    struct Device {
        std::string_view name;
        NamedDevice device;
    };
    static constexpr Device DEVICES[] = {
        {"CON", NamedDevice::Console},      {"USER", NamedDevice::Console},
        {"ERR", NamedDevice::ErrorOutput},  {"NUL", NamedDevice::Null},
        {"PRN", NamedDevice::Unavailable},  {"LPT1", NamedDevice::Unavailable},
        {"COM1", NamedDevice::Unavailable}, {"LINE", NamedDevice::Unavailable},
    };
    for (const Device& d : DEVICES) {
        // The stem keeps any folder part, so "data/CON" matches no device.
        if (equalsIgnoringCase(stem, d.name)) return d.device;
    }
    return NamedDevice::None;
}

}  // namespace kelmora
