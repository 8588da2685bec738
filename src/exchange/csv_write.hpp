// Writing CSV after RFC 4180 (the sink ends each row with CR LF): a header row of column
// headings, then one row of numbers per point.
#pragma once

#include <string_view>

#include "exchange/exchange_number.hpp"
#include "records/run_state.hpp"
#include "text/line_sink.hpp"

namespace kelmora {

inline constexpr int CSV_MAX_FIELDS = 8;

// One row of up to CSV_MAX_FIELDS fields; a field holding a comma, a double quote, CR or LF
// is quoted, its double quotes doubled.
void putCsvRow(LineSink& sink, const std::string_view* fields, int count);

// One row of numbers, which never need quoting.
void putCsvNumbers(LineSink& sink, const ExchangeNumber* numbers, int count);

// The frequency column's heading for the unit letter: "Freq/GHz" for G, else "Freq/MHz".
std::string_view frequencyHeading(char unitLetter);

// "Point", the frequency heading ("Freq/MHz" or "Freq/GHz") and the six column headings,
// then per point its number, the frequency and the six values as held.
void writeCsvTable(LineSink& sink, const RunState& run, const PointTable& table);

}  // namespace kelmora
