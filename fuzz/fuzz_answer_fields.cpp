// Cuts arbitrary lines into answer fields: integer, real and text fields of the widths that
// console answers and data-file lines use, with and without implied decimals. Every field
// either converts or gives one of its error numbers; a converted real is finite, and a plain
// decimal number converts to the correctly rounded single-precision value.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fields/answer_fields.hpp"
#include "fuzz_support.hpp"

namespace {

using namespace kelmora;
using kelmora::fuzzing::require;

constexpr int WIDTHS[] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 20, 80};
constexpr int WIDTH_COUNT = int(sizeof WIDTHS / sizeof WIDTHS[0]);

bool isIntegerError(ReadStatus status) {
    return status == ReadStatus::Accepted || status == ReadStatus::IntegerRange ||
           status == ReadStatus::IntegerCharacter || status == ReadStatus::RadixTwice ||
           status == ReadStatus::RadixBase;
}

bool isRealError(ReadStatus status) {
    return status == ReadStatus::Accepted || status == ReadStatus::SecondPoint ||
           status == ReadStatus::RealCharacter || status == ReadStatus::RealRange;
}

// A sign, digits and at most one point, with at least one digit: the C library must agree.
bool isPlainDecimal(std::string_view text) {
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

void checkRealAgainstLibrary(std::string_view text) {
    if (!isPlainDecimal(text) || text.size() > 60) return;
    float value = 0.0f;
    const ReadStatus status = convertRealText(text, 0, value);
    const std::string copy(text);
    errno = 0;
    const float expected = std::strtof(copy.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(expected)) {
        require(status == ReadStatus::RealRange);
    } else if (std::fabs(expected) >= FLT_MIN || expected == 0.0f) {
        require(status == ReadStatus::Accepted);
        require(value == expected);
    }
}

void checkIntegerAgainstLibrary(std::string_view text) {
    size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i == text.size() || text.size() > 30) return;
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return;
    }
    int16_t value = 0;
    const ReadStatus status = convertIntegerText(text, value);
    const std::string copy(text);
    errno = 0;
    const long long expected = std::strtoll(copy.c_str(), nullptr, 10);
    if (errno == 0 && expected >= -32768 && expected <= 32767) {
        require(status == ReadStatus::Accepted && value == expected);
    } else {
        require(status == ReadStatus::IntegerRange);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the fields; the rest is one line without its line end.
    uint32_t layout = uint32_t(data[0]) | uint32_t(data[1]) << 8;
    const std::string_view line(reinterpret_cast<const char*>(data + 2), size - 2);

    checkIntegerAgainstLibrary(line);
    checkRealAgainstLibrary(line);

    FieldCursor cursor(line);
    char text[80];
    for (int field = 0; field < 10; ++field) {
        const int kind = int(layout % 3);
        const int width = WIDTHS[(layout / 3 + uint32_t(field)) % WIDTH_COUNT];
        const int implied = int(layout / 7 % 5);
        layout = layout * 2654435761u + 1;
        if (kind == 0) {
            int16_t value = 0;
            require(isIntegerError(cursor.integer(width, value)));
        } else if (kind == 1) {
            float value = 0.0f;
            const ReadStatus status = cursor.real(width, implied, value);
            require(isRealError(status));
            if (status == ReadStatus::Accepted) require(std::isfinite(value));
        } else {
            cursor.text(text, width);
        }
    }
    return 0;
}
