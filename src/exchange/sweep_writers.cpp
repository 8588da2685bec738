#include "exchange/sweep_writers.hpp"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "text/number_text.hpp"
#include "text/powers_of_ten.hpp"

namespace kelmora {
namespace {

// The frequency in the unit of 10^exponent hertz, correctly rounded.
double frequencyInUnit(double hertz, int exponent) {
    return exponent == 0 ? hertz : hertz / EXACT_POWERS_OF_TEN[exponent];
}

// A row of numbers built in place: NUMBER_TEXT_CAPACITY and a separator for each. A value
// already written in the row with the same digits (R and Rs, the input's pair and the same
// figure asked again) is copied from there rather than written anew.
class RowText {
public:
    void separator(char c) { *end_++ = c; }
    void shortest(double value) { end_ = writeShortest(end_, value); }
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
        if (count_ < written_.size()) {
            written_[count_++] = {bits, uint16_t(start - text_), uint16_t(end_ - start)};
        }
    }
    std::string_view view() const { return {text_, size_t(end_ - text_)}; }

private:
    struct Written {
        uint64_t bits;
        uint16_t start;
        uint16_t length;
    };
    char text_[(MAX_SWEEP_COLUMNS + 2) * (NUMBER_TEXT_CAPACITY + 1)];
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
        for (const SweepColumn& column : columns) taken = taken || column.name == name;
        if (!taken && columns.size() < MAX_SWEEP_COLUMNS) {
            columns.push_back({figure, references, std::move(name), measured});
        }
    }
}

std::string_view frequencyColumnName(int exponent) {
    switch (exponent) {
        case 0:
            return "freq_Hz";
        case 3:
            return "freq_kHz";
        case 6:
            return "freq_MHz";
        default:
            return "freq_GHz";
    }
}

void appendCsvField(std::string& line, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line.append(field);
        return;
    }
    line.push_back('"');
    for (char c : field) {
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

void putCsvRow(LineSink& sink, const CsvLayout& layout, std::string_view file,
               const SweepForm& form, const SweepPoint& point) {
    putCsvRow(sink, layout, file, form, point, form, point);
}

void putCsvRow(LineSink& sink, const CsvLayout& layout, std::string_view file,
               const SweepForm& form, const SweepPoint& point, const SweepForm& measuredForm,
               const SweepPoint& measured) {
    RowText row;
    row.shortest(frequencyInUnit(point.frequencyHz, layout.frequencyExponent));
    // Every value first, then every text: the writing of one value does not wait on the
    // computing of the next.
    PointFigures figures(form, point);
    PointFigures measuredFigures(measuredForm, measured);
    const bool apart = &measured != &point;
    std::array<double, MAX_SWEEP_COLUMNS> values;
    const size_t count = layout.columns.size();
    for (size_t i = 0; i < count; ++i) {
        const SweepColumn& column = layout.columns[i];
        PointFigures& of = apart && column.measured ? measuredFigures : figures;
        values[i] = of.value(column.figure, column.references);
    }
    for (size_t i = 0; i < count; ++i) {
        row.separator(',');
        row.significant(values[i], layout.digits);
    }
    if (!layout.fileColumn) {
        sink.put(row.view());
        return;
    }
    std::string line;
    appendCsvField(line, file);
    line.push_back(',');
    line.append(row.view());
    sink.put(line);
}

void putTouchstoneHeader(LineSink& sink, std::string_view title, int frequencyExponent,
                         std::string_view note) {
    if (!title.empty()) sink.put("! " + std::string(title));
    if (!note.empty()) sink.put("! " + std::string(note));
    static constexpr std::string_view OPTIONS[] = {"# HZ S MA R 50", "# KHZ S MA R 50",
                                                   "# MHZ S MA R 50", "# GHZ S MA R 50"};
    sink.put(OPTIONS[frequencyExponent / 3]);
}

void putTouchstonePoint(LineSink& sink, int frequencyExponent, int digits, const SweepForm& form,
                        const SweepPoint& point) {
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
