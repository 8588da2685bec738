// Writing sweeps for other tools: CSV with LF line ends whose first row names the columns
// (letters, digits and "_" only, saying quantity, unit and reference), and Touchstone 1.1
// one-port files. The file tools and the dialogue's stored .csv and .s1p files both write
// through here.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "precise/figures.hpp"
#include "precise/one_port.hpp"
#include "text/line_sink.hpp"

namespace kelmora {

// The most columns of figures one CSV row holds.
inline constexpr size_t MAX_SWEEP_COLUMNS = 64;

// One column of figures: what it holds, against which references, and its name.
struct SweepColumn {
    Figure figure;
    FigureReferences references;
    std::string name;
    // Taken from the point as measured (the input's own pair), where a row is given the point
    // corrected beside the point measured.
    bool measured = false;
};

// The layout of a CSV of sweeps.
struct CsvLayout {
    bool fileColumn = false;    // a first column "file" naming each row's input
    int frequencyExponent = 6;  // the frequency column's unit: 0 Hz, 3 kHz, 6 MHz, 9 GHz
    std::vector<SweepColumn> columns;
    int digits = 10;  // significant digits of every column but the frequency
};

// Adds a column for each figure to `columns`, named as figureColumnName says with `prefix`
// before it, taken from the point as measured when `measured`; a column whose name is already
// taken is left out (the earlier one stays).
void addSweepColumns(std::vector<SweepColumn>& columns, const std::vector<Figure>& figures,
                     const FigureReferences& references, std::string_view prefix = "",
                     bool measured = false);

// The points on each side of a row's point that its columns take: the widest aperture of its
// whole-sweep figures, 0 when every column is of one point.
size_t csvAperture(const CsvLayout& layout);

// The name of the frequency column for a unit exponent: freq_Hz, freq_kHz, freq_MHz, freq_GHz.
std::string frequencyColumnName(int exponent);

// The first row: "file" when asked, the frequency column and the figures' names.
void putCsvHeader(LineSink& sink, const CsvLayout& layout);

// One row: the input's name (quoted when it needs it), the frequency as the shortest text
// that reads back as the same double in the column's unit, and each figure of the point with
// layout.digits significant digits ("inf", "-inf", "nan" as such). The whole-sweep columns
// take their values from `sweepValues`, one for each of them in the order of the columns (or
// NaN, the point being alone, when it is empty).
void putCsvRow(LineSink& sink, const CsvLayout& layout, std::string_view file,
               const SweepForm& form, const SweepPoint& point,
               std::span<const double> sweepValues = {});

// The same for a corrected point: the columns marked measured from `measured` (of
// `measuredForm`), the others from `point`.
void putCsvRow(LineSink& sink, const CsvLayout& layout, std::string_view file,
               const SweepForm& form, const SweepPoint& point, const SweepForm& measuredForm,
               const SweepPoint& measured, std::span<const double> sweepValues = {});

// The rows of points[begin, end) of one sweep, their whole-sweep columns taken from the points
// around them that `points` holds (one-sided where it ends); when `measured` is not empty, the
// points as measured beside them, one for one, of `measuredForm`.
void putCsvRows(LineSink& sink, const CsvLayout& layout, std::string_view file,
                const SweepForm& form, std::span<const SweepPoint> points, size_t begin, size_t end,
                const SweepForm& measuredForm = {}, std::span<const SweepPoint> measured = {});

// One row of plain values, each with `digits` significant digits, after the name of `file`
// (quoted when it needs it) when `fileColumn` is set.
void putCsvValues(LineSink& sink, bool fileColumn, std::string_view file,
                  std::span<const double> values, int digits);

// The same for a corrected point: the columns marked measured from `measured` (of
// `measuredForm`), the others from `point`.
void putCsvRow(LineSink& sink, const CsvLayout& layout, std::string_view file,
               const SweepForm& form, const SweepPoint& point, const SweepForm& measuredForm,
               const SweepPoint& measured);

// A field as RFC 4180 wants it: quoted, its quotes doubled, when it holds a comma, a quote,
// CR or LF.
void appendCsvField(std::string& line, std::string_view field);

// The first lines of a Touchstone 1.1 one-port file: the title as a comment (when there is
// one), a second comment `note` (when there is one) and the option line "# <unit> S MA R 50".
void putTouchstoneHeader(LineSink& sink, std::string_view title, int frequencyExponent,
                         std::string_view note = "");

// One Touchstone line: the frequency in the file's unit (shortest text) and the magnitude and
// angle in degrees of S11 against 50 ohms with `digits` significant digits.
void putTouchstonePoint(LineSink& sink, int frequencyExponent, int digits, const SweepForm& form,
                        const SweepPoint& point);

}  // namespace kelmora
