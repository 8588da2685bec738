#include "text/readout_text.hpp"

namespace kelmora {

std::string readoutNumber(double value, int digits) {
    return significantText(value, digits, SignificantForm::Readout);
}

std::string compactText(double value) { return significantText(value, COMPACT_DIGITS); }

}  // namespace kelmora
