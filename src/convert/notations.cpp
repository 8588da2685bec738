/*
 * Turns a notation code into its column heading; any `which` but 1 picks the second.
 */
#include "convert/notations.hpp"

namespace kelmora {

std::string_view formatHeading(int16_t code, int which) {
    if (!isKnownFormat(code)) return "        ";
    const ImpedanceFormat& format = FORMAT_CATALOGUE[code - 1];
    return which == 1 ? format.firstHeading : format.secondHeading;
}

}  // namespace kelmora
