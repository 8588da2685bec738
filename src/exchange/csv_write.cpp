/*
 * Turns rows into comma-separated lines and hands each to a LineSink in one call, without a line
 * end. The table writer fills one array of eight text views, first with headings and then anew for
 * each point, and passes it to the general row writer, which quotes where needed. A separate path
 * joins numbers that are already formatted, with no check for quoting.
 */
#include "exchange/csv_write.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "convert/notations.hpp"
#include "exchange/exchange_number.hpp"
#include "text/prompts.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

inline constexpr int CSV_LINE_CAPACITY = 512;

}  // namespace

void putCsvRow(LineSink& sink, const std::string_view* fields, int count) {
    char line[CSV_LINE_CAPACITY];
    size_t length = 0;
    // Characters past the 512-byte buffer are dropped, so an overlong row is cut short.
    const auto append = [&](char c) {
        if (length < sizeof line) line[length++] = c;
    };
    for (int i = 0; i < count; ++i) {
        if (i > 0) append(',');
        const std::string_view field = fields[i];
        bool quoted = false;
        for (char c : field) quoted = quoted || c == ',' || c == '"' || c == '\r' || c == '\n';
        if (!quoted) {
            const size_t taken = std::min(field.size(), sizeof line - length);
            std::memcpy(line + length, field.data(), taken);
            length += taken;
            continue;
        }
        // A field holding a"b goes out as "a""b", each inner quote doubled.
        append('"');
        for (char c : field) {
            if (c == '"') append('"');
            append(c);
        }
        append('"');
    }
    sink.put(std::string_view(line, length));
}

void putCsvNumbers(LineSink& sink, const ExchangeNumber* numbers, int count) {
    // A number takes at most 24 characters plus a comma, so eight fit in 200 bytes and the copies
    // need no bounds check.
    char line[CSV_MAX_FIELDS * (EXCHANGE_NUMBER_CAPACITY + 1)];
    size_t length = 0;
    for (int i = 0; i < count && i < CSV_MAX_FIELDS; ++i) {
        if (i > 0) line[length++] = ',';
        const std::string_view text = numbers[i].view();
        std::memcpy(line + length, text.data(), text.size());
        length += text.size();
    }
    sink.put(std::string_view(line, length));
}

std::string_view frequencyHeading(char unitLetter) {
    return unitLetter == 'G' ? CSV_FREQUENCY_GHZ : CSV_FREQUENCY_MHZ;
}

void writeCsvTable(LineSink& sink, const RunState& run, const PointTable& table) {
    const int16_t codes[3] = {run.inputFormat, run.outputFormat1, run.outputFormat2};
    std::string_view fields[CSV_MAX_FIELDS] = {CSV_POINT_HEADING, frequencyHeading(run.unitLetter)};
    for (int i = 0; i < 3; ++i) {
        // The pair for i lands in neighbouring slots: i = 0 fills 2 and 3, i = 2 fills 6 and 7.
        fields[2 + 2 * i] = withoutBlanks(formatHeading(codes[i], 1));
        fields[3 + 2 * i] = withoutBlanks(formatHeading(codes[i], 2));
    }
    putCsvRow(sink, fields, CSV_MAX_FIELDS);

    const int count = run.pointCount;
    for (int i = 1; i <= count; ++i) {
        const TablePoint& point = table.point[size_t(i)];
        char number[8];
        const auto end = std::to_chars(number, number + sizeof number, i).ptr;
        const ExchangeNumber values[7] = {
            ExchangeNumber(point.frequency), ExchangeNumber(point.value[1]),
            ExchangeNumber(point.value[2]),  ExchangeNumber(point.value[3]),
            ExchangeNumber(point.value[4]),  ExchangeNumber(point.value[5]),
            ExchangeNumber(point.value[6])};
        // These views point into number and values, which last for one pass, so the row must be
        // put before the pass ends.
        fields[0] = std::string_view(number, size_t(end - number));
        for (int k = 0; k < 7; ++k) fields[1 + k] = values[k].view();
        putCsvRow(sink, fields, CSV_MAX_FIELDS);
    }
}

}  // namespace kelmora
