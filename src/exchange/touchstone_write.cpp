/*
 * Writes a table as one-port Touchstone text: a title comment, the option line, then one line per
 * point with frequency and S11. The header has to go out first, since the point lines carry no
 * unit of their own.
 */
#include "exchange/touchstone_write.hpp"

#include <algorithm>

#include "exchange/exchange_number.hpp"
#include "text/prompts.hpp"
#include "text/text_words.hpp"

namespace kelmora {

void putTouchstoneHeader(LineSink& sink, std::string_view title, char unitLetter) {
    title = withoutTrailingBlanks(title);
    char comment[2 + TITLE_LENGTH] = {'!', ' '};
    const size_t length = std::min(title.size(), size_t(TITLE_LENGTH));
    std::copy_n(title.data(), length, comment + 2);
    // An empty title leaves a lone "!" without a trailing blank; a title beyond TITLE_LENGTH is
    // cut.
    sink.put(std::string_view(comment, length == 0 ? 1 : 2 + length));
    // Any letter other than 'G' selects the megahertz line.
    sink.put(unitLetter == 'G' ? TOUCHSTONE_OPTION_GHZ : TOUCHSTONE_OPTION_MHZ);
}

void putTouchstonePoint(LineSink& sink, float frequency, InternalPair z,
                        const ConversionSettings& settings) {
    const ValuePair s11 = convertOutput(frequency, z.r, z.x, Notation::S11Magnitude, settings);
    const ExchangeNumber numbers[3] = {ExchangeNumber(frequency), ExchangeNumber(s11.value1),
                                       ExchangeNumber(s11.value2)};
    // Three numbers and the two blanks between them; the view carries the length, so no terminator
    // is needed.
    char line[3 * EXCHANGE_NUMBER_CAPACITY + 2];
    size_t length = 0;
    for (const ExchangeNumber& number : numbers) {
        if (length > 0) line[length++] = ' ';
        const std::string_view text = number.view();
        std::copy(text.begin(), text.end(), line + length);
        length += text.size();
    }
    sink.put(std::string_view(line, length));
}

void writeTouchstoneTable(LineSink& sink, const RunState& run, const PointTable& table) {
    putTouchstoneHeader(sink, std::string_view(run.title.data(), run.title.size()), run.unitLetter);
    const int count = run.pointCount;
    // Points count from 1, and a count of 0 writes the header alone.
    for (int i = 1; i <= count; ++i) {
        putTouchstonePoint(sink, table.point[size_t(i)].frequency, pointImpedance(run, table, i),
                           run.settings);
    }
}

}  // namespace kelmora
