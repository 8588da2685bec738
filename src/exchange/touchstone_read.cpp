// Touchstone files as instruments and simulators write them: comments from "!" to the end of
// a line, the option line "# [HZ|KHZ|MHZ|GHZ] [S|Y|Z] [DB|MA|RI] [R n]" (only the first one
// counts), the keywords of version 2.0, and records of numbers that may continue on the next
// line.
#include "exchange/touchstone_read.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "text/double_reading.hpp"
#include "text/frequency_text.hpp"
#include "text/powers_of_ten.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

// Some editors put the UTF-8 byte order mark before the first line.
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Cuts the next word (characters between blanks and tabs) off the front of `text`.
std::string_view nextWord(std::string_view& text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    size_t length = 0;
    while (length < text.size() && !isBlank(text[length])) ++length;
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

// The word without a leading "+" (a sign the number reader does not take).
std::string_view withoutPlus(std::string_view word) {
    if (word.size() > 1 && word[0] == '+' && word[1] != '-' && word[1] != '+') {
        word.remove_prefix(1);
    }
    return word;
}

// Reads a whole word as a finite number (a leading "+" allowed). Returns Accepted, or the
// error: a word that is no finite number, or a number beyond the double-precision range.
ReadStatus readNumber(std::string_view word, double& value) {
    word = withoutPlus(word);
    const char* end = word.data() + word.size();
    const auto result = readDouble(word.data(), end, value);
    if (result.ec == std::errc::result_out_of_range) return ReadStatus::TouchstoneDoubleRange;
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return ReadStatus::TouchstoneWord;
    }
    return ReadStatus::Accepted;
}

// The plain decimal of a word ("-7.05", "100.000002", no exponent) times 10^power, when its
// digits make a whole number below 2^53 and the power of ten left is at most 22 either way:
// both are then exact doubles and their one product or quotient is the correctly rounded
// value. Nothing for every other word.
std::optional<double> exactlyScaled(std::string_view word, int power) {
    size_t i = word.empty() || word[0] != '-' ? 0 : 1;
    uint64_t digits = 0;
    int decimals = 0;
    int count = 0;
    bool point = false;
    for (; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (++count > 15) return std::nullopt;  // below 10^15 < 2^53
            digits = digits * 10 + uint64_t(c - '0');
            decimals += point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const int exponent = power - decimals;
    if (exponent < -MAX_EXACT_POWER_OF_TEN || exponent > MAX_EXACT_POWER_OF_TEN) {
        return std::nullopt;
    }
    const double whole = double(digits);
    const double value = exponent >= 0 ? whole * EXACT_POWERS_OF_TEN[exponent]
                                       : whole / EXACT_POWERS_OF_TEN[-exponent];
    return word[0] == '-' ? -value : value;
}

// The number a word writes times 10^power, correctly rounded: the word's own exponent raised
// by `power` and the decimal read once, so that 100.000002 MHz is 100000002 Hz exactly.
// Called for a word readNumber has taken.
double scaledNumber(std::string_view word, int power) {
    word = withoutPlus(word);
    if (const std::optional<double> exact = exactlyScaled(word, power)) return *exact;
    size_t mark = word.find_first_of("eE");
    int exponent = 0;
    if (mark != std::string_view::npos) {
        std::string_view digits = word.substr(mark + 1);
        if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    } else {
        mark = word.size();
    }
    char text[96];
    double value = 0.0;
    if (mark + 16 > sizeof text) {  // a very long mantissa: one rounding more, still finite
        std::from_chars(word.data(), word.data() + word.size(), value);
        value *= std::pow(10.0, power);
        return value;
    }
    std::copy_n(word.data(), mark, text);
    text[mark] = 'e';
    const char* end = std::to_chars(text + mark + 1, text + sizeof text, exponent + power).ptr;
    const auto result = readDouble(text, end, value);
    // Beyond the double range once scaled: infinite (or, below it, zero) as its sign says.
    if (result.ec == std::errc::result_out_of_range) {
        const bool huge = exponent + power > 0;
        value = huge ? (word[0] == '-' ? -INFINITY : INFINITY) : 0.0;
    }
    return value;
}

int countWords(std::string_view text) {
    int count = 0;
    while (!nextWord(text).empty()) ++count;
    return count;
}

}  // namespace

TouchstoneReader::TouchstoneReader(LineSource& lines, std::string_view fileName)
    : lines_(lines), portsOfName_(portsOfName(fileName)) {
    header_.title.fill(' ');
}

ReadStatus TouchstoneReader::fail(ReadStatus status, int line) {
    status_ = status;
    failureLine_ = line;
    return status;
}

int TouchstoneReader::valuesPerRecord() const {
    if (header_.ports == 1) return 3;
    return header_.lowerOrUpperMatrix ? 7 : 9;
}

// Keeps the first comment with any text as the title, and notes the first comment that gives
// per-frequency port impedances (which field solvers write as comments); leaves the text
// before the "!".
void TouchstoneReader::takeComment(std::string_view& text) {
    const size_t mark = text.find('!');
    if (mark == std::string_view::npos) return;
    const std::string_view comment = trimmed(text.substr(mark + 1));
    static constexpr std::string_view PORT_IMPEDANCE = "Port Impedance";
    if (header_.portImpedanceLine == 0 && comment.size() >= PORT_IMPEDANCE.size() &&
        equalsIgnoringCase(comment.substr(0, PORT_IMPEDANCE.size()), PORT_IMPEDANCE)) {
        header_.portImpedanceLine = lines_.lineNumber();
    }
    if (header_.titleLength == 0 && !comment.empty()) {
        header_.titleLength = int(std::min(comment.size(), header_.title.size()));
        std::copy_n(comment.data(), header_.titleLength, header_.title.data());
    }
    text = text.substr(0, mark);
}

ReadStatus TouchstoneReader::readOptionLine(std::string_view text) {
    const int line = lines_.lineNumber();
    optionLineSeen_ = true;
    text.remove_prefix(1);  // the "#"
    for (std::string_view word = nextWord(text); !word.empty(); word = nextWord(text)) {
        if (const std::optional<FrequencyUnit> unit = frequencyUnitNamed(word)) {
            header_.unitExponent = unit->exponent;
            continue;
        }
        if (equalsIgnoringCase(word, "S")) {
            header_.parameter = TouchstoneParameter::S;
        } else if (equalsIgnoringCase(word, "Y")) {
            header_.parameter = TouchstoneParameter::Y;
        } else if (equalsIgnoringCase(word, "Z")) {
            header_.parameter = TouchstoneParameter::Z;
        } else if (equalsIgnoringCase(word, "DB")) {
            header_.format = TouchstoneFormat::DecibelAngle;
        } else if (equalsIgnoringCase(word, "MA")) {
            header_.format = TouchstoneFormat::MagnitudeAngle;
        } else if (equalsIgnoringCase(word, "RI")) {
            header_.format = TouchstoneFormat::RealImaginary;
        } else if (equalsIgnoringCase(word, "R")) {
            const std::string_view number = nextWord(text);
            if (number.empty()) return fail(ReadStatus::TouchstoneMissingValue, line);
            double reference = 0.0;
            if (const ReadStatus status = readNumber(number, reference);
                status != ReadStatus::Accepted) {
                return fail(status, line);
            }
            if (reference <= 0.0) return fail(ReadStatus::TouchstoneReference, line);
            header_.reference = {reference, reference};
        } else {
            return fail(ReadStatus::TouchstoneOption, line);
        }
    }
    return ReadStatus::Accepted;
}

// Takes reference values for the ports still without one from `values`.
ReadStatus TouchstoneReader::readReference(std::string_view values) {
    const int line = lines_.lineNumber();
    const int ports = header_.ports > 0 ? header_.ports : 1;
    for (std::string_view word = nextWord(values); !word.empty(); word = nextWord(values)) {
        if (referencesWanted_ == 0) return fail(ReadStatus::TouchstoneExtraValues, line);
        double reference = 0.0;
        if (const ReadStatus status = readNumber(word, reference); status != ReadStatus::Accepted) {
            return fail(status, line);
        }
        if (reference <= 0.0) return fail(ReadStatus::TouchstoneReference, line);
        // The number of ports cannot change while references are wanted (the keyword is
        // refused then), so this is port 1 or 2.
        const int port = ports - referencesWanted_;
        assert(port >= 0 && port <= 1 && "a reference for a port the file does not have");
        header_.reference[size_t(port)] = reference;
        if (port == 0) header_.reference[1] = reference;
        --referencesWanted_;
    }
    return ReadStatus::Accepted;
}

ReadStatus TouchstoneReader::readKeyword(std::string_view text) {
    const int line = lines_.lineNumber();
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return fail(ReadStatus::TouchstoneKeyword, line);
    const std::string_view name = trimmed(text.substr(1, close - 1));
    const std::string_view value = trimmed(text.substr(close + 1));
    if (inInformation_) {
        inInformation_ = !equalsIgnoringCase(name, "End Information");
        return ReadStatus::Accepted;
    }
    // The shape of a record cannot change once the network data has begun.
    // Nor can the number of ports while the references of the ports are still being read.
    const bool dataBegun = recordCount_ > 0 || valuesTaken_ > 0;
    if (equalsIgnoringCase(name, "Number of Ports") && referencesWanted_ > 0) {
        return fail(ReadStatus::TouchstoneKeyword, line);
    }
    if ((equalsIgnoringCase(name, "Number of Ports") ||
         equalsIgnoringCase(name, "Matrix Format")) &&
        dataBegun) {
        return fail(ReadStatus::TouchstoneKeyword, line);
    }
    if (equalsIgnoringCase(name, "Version")) {
        if (!value.starts_with("2.")) return fail(ReadStatus::TouchstoneKeyword, line);
        header_.version = 2;
    } else if (equalsIgnoringCase(name, "Number of Ports")) {
        int ports = 0;
        const auto result = std::from_chars(value.data(), value.data() + value.size(), ports);
        if (result.ec != std::errc() || result.ptr != value.data() + value.size() || ports < 1) {
            return fail(ReadStatus::TouchstoneKeyword, line);
        }
        if (ports > 2) return fail(ReadStatus::TouchstonePorts, line);
        header_.ports = ports;
    } else if (equalsIgnoringCase(name, "Two-Port Data Order")) {
        // Only the product of the two transfer values is used, so either order gives it.
        if (value != "12_21" && value != "21_12") return fail(ReadStatus::TouchstoneKeyword, line);
    } else if (equalsIgnoringCase(name, "Matrix Format")) {
        if (equalsIgnoringCase(value, "Full")) {
            header_.lowerOrUpperMatrix = false;
        } else if (equalsIgnoringCase(value, "Lower") || equalsIgnoringCase(value, "Upper")) {
            header_.lowerOrUpperMatrix = true;
        } else {
            return fail(ReadStatus::TouchstoneKeyword, line);
        }
    } else if (equalsIgnoringCase(name, "Reference")) {
        referencesWanted_ = header_.ports > 0 ? header_.ports : 1;
        return readReference(value);
    } else if (equalsIgnoringCase(name, "Number of Frequencies")) {
        long count = 0;
        const auto result = std::from_chars(value.data(), value.data() + value.size(), count);
        if (result.ec != std::errc() || result.ptr != value.data() + value.size() || count < 1 ||
            dataBegun) {
            return fail(ReadStatus::TouchstoneKeyword, line);
        }
        header_.declaredFrequencies = count;
        header_.declaredFrequenciesLine = line;
    } else if (equalsIgnoringCase(name, "Begin Information")) {
        inInformation_ = true;
    } else if (equalsIgnoringCase(name, "Noise Data") || equalsIgnoringCase(name, "End")) {
        ended_ = true;
    }
    // [Network Data] and every other keyword are passed over.
    return ReadStatus::Accepted;
}

// The ports of a file whose first record begins on the line `text`, when neither a keyword
// nor the file name gave them: nine numbers on the line make a two-port record.
ReadStatus TouchstoneReader::portsOfFirstRecord(std::string_view text) {
    int ports = portsOfName_;
    if (ports == 0) {
        const int words = countWords(text);
        ports = words == 9 ? 2 : words == 7 ? 3 : 1;
    }
    if (ports > 2) return fail(ReadStatus::TouchstonePorts, lines_.lineNumber());
    header_.ports = ports;
    return ReadStatus::Accepted;
}

// Fills `record` from the gathered values.
void TouchstoneReader::finishRecord(TouchstoneRecord& record) {
    record.frequency = values_[0];
    record.frequencyHz = frequencyHz_;
    record.line = recordLine_;
    if (header_.ports == 1) {
        record.pair[0] = {values_[1], values_[2]};
        record.pair[1] = record.pair[2] = record.pair[3] = {0.0, 0.0};
    } else if (header_.lowerOrUpperMatrix) {
        record.pair[0] = {values_[1], values_[2]};
        record.pair[1] = record.pair[2] = {values_[3], values_[4]};
        record.pair[3] = {values_[5], values_[6]};
    } else {
        for (size_t i = 0; i < 4; ++i) record.pair[i] = {values_[1 + 2 * i], values_[2 + 2 * i]};
    }
    lastFrequencyHz_ = frequencyHz_;
    valuesTaken_ = 0;
}

// Takes the numbers of one data line; `completed` tells whether they completed a record.
// Returns Accepted, EndOfInput when noise data begins, or the error.
ReadStatus TouchstoneReader::takeNumbers(std::string_view text, TouchstoneRecord& record,
                                         bool& completed) {
    const int line = lines_.lineNumber();
    const std::string_view lineText = text;
    if (header_.ports == 0) {
        const ReadStatus status = portsOfFirstRecord(text);
        if (status != ReadStatus::Accepted) return status;
    }
    for (std::string_view word = nextWord(text); !word.empty(); word = nextWord(text)) {
        if (completed) return fail(ReadStatus::TouchstoneExtraValues, line);
        double value = 0.0;
        if (const ReadStatus status = readNumber(word, value); status != ReadStatus::Accepted) {
            return fail(status, line);
        }
        if (valuesTaken_ == 0) {
            recordLine_ = line;
            frequencyHz_ =
                header_.unitExponent == 0 ? value : scaledNumber(word, header_.unitExponent);
            if (!std::isfinite(frequencyHz_)) {
                return fail(ReadStatus::TouchstoneDoubleRange, line);
            }
            if (recordCount_ > 0 && frequencyHz_ <= lastFrequencyHz_) {
                // Two-port noise data of a version 1 file follows the network data with a
                // frequency lower than the last one, or the same one on a line of the five
                // numbers of a noise record.
                if (header_.ports == 2 && header_.version == 1 &&
                    (frequencyHz_ < lastFrequencyHz_ || countWords(lineText) == 5)) {
                    ended_ = true;
                    return ReadStatus::EndOfInput;
                }
                // Neighbouring records at one frequency are the joints of segmented sweeps.
                if (frequencyHz_ < lastFrequencyHz_) {
                    return fail(ReadStatus::TouchstoneFrequency, line);
                }
            }
            if (header_.declaredFrequencies > 0 && recordCount_ >= header_.declaredFrequencies) {
                return fail(ReadStatus::TouchstoneFrequencyCount, line);
            }
        }
        values_[valuesTaken_++] = value;
        if (valuesTaken_ >= valuesPerRecord()) {
            finishRecord(record);
            completed = true;
        }
    }
    return ReadStatus::Accepted;
}

ReadStatus TouchstoneReader::next(TouchstoneRecord& record) {
    if (status_ != ReadStatus::Accepted) return status_;
    std::string_view text;
    while (!ended_ && lines_.next(text)) {
        if (lines_.lineNumber() == 1 && text.starts_with(BYTE_ORDER_MARK)) {
            text.remove_prefix(BYTE_ORDER_MARK.size());
        }
        takeComment(text);
        text = trimmed(text);
        if (text.empty()) continue;
        ReadStatus status = ReadStatus::Accepted;
        if (text[0] == '[') {
            status = readKeyword(text);
        } else if (inInformation_) {
            continue;
        } else if (text[0] == '#') {
            if (!optionLineSeen_) status = readOptionLine(text);
        } else if (referencesWanted_ > 0) {
            status = readReference(text);
        } else {
            bool completed = false;
            status = takeNumbers(text, record, completed);
            if (status == ReadStatus::Accepted && completed) {
                ++recordCount_;
                return ReadStatus::Accepted;
            }
            if (status == ReadStatus::EndOfInput) break;
        }
        if (status != ReadStatus::Accepted) return status;
    }
    if (valuesTaken_ > 0) return fail(ReadStatus::TouchstoneMissingValue, recordLine_);
    if (recordCount_ == 0) return fail(ReadStatus::TouchstoneNoData, lines_.lineNumber());
    // A version 2 file that says how many frequencies it holds holds them all.
    if (header_.declaredFrequencies > 0 && recordCount_ != header_.declaredFrequencies) {
        return fail(ReadStatus::TouchstoneFrequencyCount, header_.declaredFrequenciesLine);
    }
    status_ = ReadStatus::EndOfInput;
    return status_;
}

int portsOfName(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return 0;
    const std::string_view ending = name.substr(dot + 1);
    if (ending.size() < 3 || (ending.back() != 'p' && ending.back() != 'P')) return 0;
    const char letter = ending[0];
    if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return 0;
    const std::string_view digits = ending.substr(1, ending.size() - 2);
    int ports = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), ports);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || ports < 1) {
        return 0;
    }
    return ports;
}

bool startsTouchstone(std::string_view bytes) {
    if (bytes.starts_with(BYTE_ORDER_MARK)) bytes.remove_prefix(BYTE_ORDER_MARK.size());
    const char first = firstSignificantCharacter(bytes);
    return first == '!' || first == '#' || first == '[';
}

TouchstoneCheck checkTouchstone(std::string_view content, std::string_view fileName) {
    MemoryLines lines(content);
    TouchstoneReader reader(lines, fileName);
    TouchstoneRecord record;
    ReadStatus status = ReadStatus::Accepted;
    double highest = 0.0;
    while ((status = reader.next(record)) == ReadStatus::Accepted) highest = record.frequencyHz;
    return {status, reader.failureLine(), reader.recordCount(), reader.header(), highest};
}

std::string_view touchstoneTitle(const TouchstoneHeader& header, std::string_view fileName) {
    const std::string_view title(header.title.data(), size_t(header.titleLength));
    return title.empty() ? fileName : title;
}

}  // namespace kelmora
