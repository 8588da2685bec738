/*
 * Turns sweep points into lines of text for a LineSink: CSV headers and rows, and one-port
 * Touchstone files. Each numeric row is built in a RowText, a fixed buffer on the stack, and
 * handed to the sink as one line. A CSV layout is filled by addSweepColumns, whose column limit is
 * what lets the row writers use fixed arrays. putCsvRows computes the whole-sweep columns for its
 * range of rows first, then passes each row its share through putCsvRow. The header calls go to
 * the sink before the rows or points they describe.
 */
#include "exchange/sweep_writers.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "text/frequency_text.hpp"
#include "text/number_text.hpp"
#include "text/powers_of_ten.hpp"

namespace kelmora {
namespace {

// The frequency in the unit of 10^exponent hertz, correctly rounded.
double frequencyInUnit(double hertz, int exponent) {
    // Dividing by an exact power of ten rounds once; multiplying by 1e-6, itself inexact, would
    // round twice. The exponent indexes the table, so it must not be negative. 14200000 Hz with
    // exponent 6 gives 14.2.
    return exponent == 0 ? hertz : hertz / EXACT_POWERS_OF_TEN[exponent];
}

// A row of numbers built in place: NUMBER_TEXT_CAPACITY and a separator for each. A value
// already written in the row with the same digits (R and Rs, the input's pair and the same
// figure asked again) is copied from there rather than written anew.
class RowText {
public:
    void separator(char c) { *end_++ = c; }
    void shortest(double value) { end_ = writeShortest(end_, value); }
    // Earlier values are matched by bit pattern alone, not by `digits`, so one row must keep to
    // one digit count. Comparing bits keeps 0.0 and -0.0 apart and lets a NaN match an identical
    // NaN, which == would not.
    void significant(double value, int digits) {
        const uint64_t bits = std::bit_cast<uint64_t>(value);
        for (size_t i = 0; i < count_; ++i) {
            if (written_[i].bits == bits) {
                std::memcpy(end_, text_ + written_[i].start, written_[i].length);
                end_ += written_[i].length;
                return;
            }
        }
        char* start = end_;
        end_ = writeSignificant(end_, value, digits);
        // Once the table is full, later values are still written but no longer remembered, so a
        // repeat of one of them is simply formatted again.
        if (count_ < written_.size()) {
            written_[count_++] = {bits, uint16_t(start - text_), uint16_t(end_ - start)};
        }
    }
    // The view points into this object's buffer and is valid only while the row lives and is not
    // added to.
    std::string_view view() const { return {text_, size_t(end_ - text_)}; }

private:
    struct Written {
        uint64_t bits;
        uint16_t start;
        uint16_t length;
    };
    char text_[(MAX_SWEEP_COLUMNS + 2) * (NUMBER_TEXT_CAPACITY + 1)];
    // Points into this object's own buffer, so a member-wise copy of a row would go on writing
    // into the original; rows are passed by reference.
    char* end_ = text_;
    std::array<Written, 8> written_;  // the first values of the row: enough for the usual rows
    size_t count_ = 0;
};

}  // namespace

void addSweepColumns(std::vector<SweepColumn>& columns, const std::vector<Figure>& figures,
                     const FigureReferences& references, std::string_view prefix, bool measured) {
    for (Figure figure : figures) {
        std::string name = std::string(prefix) + figureColumnName(figure, references);
        bool taken = false;
        // The scan covers columns added earlier in this same call too, so a figure listed twice
        // yields one column. Past MAX_SWEEP_COLUMNS, further figures are dropped without notice.
        for (const SweepColumn& column : columns) taken = taken || column.name == name;
        if (!taken && columns.size() < MAX_SWEEP_COLUMNS) {
            columns.push_back({figure, references, std::move(name), measured});
        }
    }
}

std::string frequencyColumnName(int exponent) {
    return "freq_" + std::string(frequencyUnitOfExponent(exponent).name);
}

void appendCsvField(std::string& line, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line.append(field);
        return;
    }
    line.push_back('"');
    for (char c : field) {
        // An inner quote is written twice: a"b,c becomes "a""b,c".
        if (c == '"') line.push_back('"');
        line.push_back(c);
    }
    line.push_back('"');
}

void putCsvHeader(LineSink& sink, const CsvLayout& layout) {
    std::string line;
    if (layout.fileColumn) line.append("file,");
    line.append(frequencyColumnName(layout.frequencyExponent));
    for (const SweepColumn& column : layout.columns) {
        line.push_back(',');
        line.append(column.name);
    }
    sink.put(line);
}

size_t csvAperture(const CsvLayout& layout) {
    size_t aperture = 0;
    for (const SweepColumn& column : layout.columns) {
        aperture = std::max(aperture, figureAperture(column.figure, column.references));
    }
    return aperture;
}

namespace {

// Puts `row`, after the file's name when the layout has a file column.
void putRow(LineSink& sink, bool fileColumn, std::string_view file, const RowText& row) {
    if (!fileColumn) {
        sink.put(row.view());
        return;
    }
    std::string line;
    appendCsvField(line, file);
    line.push_back(',');
    line.append(row.view());
    sink.put(line);
}

}  // namespace

void putCsvRow(LineSink& sink, const CsvLayout& layout, std::string_view file,
               const SweepForm& form, const SweepPoint& point,
               std::span<const double> sweepValues) {
    putCsvRow(sink, layout, file, form, point, form, point, sweepValues);
}

void putCsvRow(LineSink& sink, const CsvLayout& layout, std::string_view file,
               const SweepForm& form, const SweepPoint& point, const SweepForm& measuredForm,
               const SweepPoint& measured, std::span<const double> sweepValues) {
    RowText row;
    row.shortest(frequencyInUnit(point.frequencyHz, layout.frequencyExponent));
    // Every value first, then every text: the writing of one value does not wait on the
    // computing of the next.
    PointFigures figures(form, point);
    PointFigures measuredFigures(measuredForm, measured);
    // Compared by address: the overload without a measured point passes the same object twice, and
    // columns marked measured are then taken from `figures` like the rest.
    const bool apart = &measured != &point;
    // Holds MAX_SWEEP_COLUMNS values and is filled without a bounds check, so a layout must not
    // carry more columns than addSweepColumns allows.
    std::array<double, MAX_SWEEP_COLUMNS> values;
    const size_t count = layout.columns.size();
    size_t sweepColumn = 0;
    for (size_t i = 0; i < count; ++i) {
        const SweepColumn& column = layout.columns[i];
        if (!sweepValues.empty() && isWholeSweep(column.figure)) {
            // The counter moves only on whole-sweep columns, so `sweepValues` must follow their
            // order in the layout. With columns A, W1, B, W2, where only the W ones are
            // whole-sweep, W2 takes sweepValues[1].
            values[i] = sweepValues[sweepColumn++];
        } else {
            PointFigures& of = apart && column.measured ? measuredFigures : figures;
            values[i] = of.value(column.figure, column.references);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        row.separator(',');
        row.significant(values[i], layout.digits);
    }
    putRow(sink, layout.fileColumn, file, row);
}

void putCsvRows(LineSink& sink, const CsvLayout& layout, std::string_view file,
                const SweepForm& form, std::span<const SweepPoint> points, size_t begin, size_t end,
                const SweepForm& measuredForm, std::span<const SweepPoint> measured) {
    const auto putOne = [&](size_t k, std::span<const double> sweepValues) {
        if (measured.empty()) {
            putCsvRow(sink, layout, file, form, points[k], sweepValues);
        } else {
            putCsvRow(sink, layout, file, form, points[k], measuredForm, measured[k], sweepValues);
        }
    };
    // The whole-sweep columns' values of the rows, column after column.
    std::vector<double> sweepValues;
    size_t sweepColumns = 0;
    const size_t rows = end - begin;
    for (const SweepColumn& column : layout.columns) {
        if (!isWholeSweep(column.figure)) continue;
        sweepValues.resize((sweepColumns + 1) * rows);
        // The formula receives all of `points`, not just the rows written, so it can reach
        // neighbours outside [begin, end). The span is made after the resize, which may move the
        // storage.
        figureRow(column.figure)
            .sweepFormula(form, points, begin, end, column.references,
                          std::span<double>(sweepValues).subspan(sweepColumns * rows, rows));
        ++sweepColumns;
    }
    if (sweepColumns == 0) {
        for (size_t k = begin; k < end; ++k) putOne(k, {});
        return;
    }
    std::array<double, MAX_SWEEP_COLUMNS> rowValues;
    for (size_t k = begin; k < end; ++k) {
        // Gathers one row from column-after-column storage. For begin 10 and end 13, rows is 3,
        // and row 11 of the second column is at 1 * 3 + 11 - 10 = 4.
        for (size_t c = 0; c < sweepColumns; ++c) rowValues[c] = sweepValues[c * rows + k - begin];
        putOne(k, {rowValues.data(), sweepColumns});
    }
}

void putCsvValues(LineSink& sink, bool fileColumn, std::string_view file,
                  std::span<const double> values, int digits) {
    RowText row;
    // The bound matches the MAX_SWEEP_COLUMNS + 2 cells RowText has room for; values beyond it are
    // left out.
    for (size_t i = 0; i < values.size() && i < MAX_SWEEP_COLUMNS + 2; ++i) {
        if (i > 0) row.separator(',');
        row.significant(values[i], digits);
    }
    putRow(sink, fileColumn, file, row);
}

void putTouchstoneHeader(LineSink& sink, std::string_view title, int frequencyExponent,
                         std::string_view note) {
    if (!title.empty()) sink.put("! " + std::string(title));
    if (!note.empty()) sink.put("! " + std::string(note));
    // The unit's name in capitals, as Touchstone 1.1 files write it: "# MHZ S MA R 50".
    std::string unit(frequencyUnitOfExponent(frequencyExponent).name);
    for (char& c : unit) c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    sink.put("# " + unit + " S MA R 50");
}

void putTouchstonePoint(LineSink& sink, int frequencyExponent, int digits, const SweepForm& form,
                        const SweepPoint& point) {
    // The default references have to agree with the fixed "R 50" of the option line, and magnitude
    // followed by angle with its "MA".
    const FigureReferences references;
    RowText row;
    row.shortest(frequencyInUnit(point.frequencyHz, frequencyExponent));
    row.separator(' ');
    row.significant(figureValue(Figure::S11Magnitude, form, point, references), digits);
    row.separator(' ');
    row.significant(figureValue(Figure::S11Angle, form, point, references), digits);
    sink.put(row.view());
}

}  // namespace kelmora
