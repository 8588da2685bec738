// The report as aligned text and as JSON.
#include "analysis/report_output.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace kelmora {
namespace {

// JSON has no notation for NaN or infinity, so the tests use these two to check that null is
// written in their place.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// A report made by hand, so that every field has a known value.
SweepReport handMadeReport() {
    SweepReport report;
    report.points = 201;
    report.referenceOhms = 75.0;
    report.lowestHz = 1e6;
    report.highestHz = 30e6;
    // In order: frequency, VSWR, |G|, R and X. |G| follows from the VSWR as (s - 1) / (s + 1),
    // here about 0.0116, but R and X are chosen freely, so the output has to show each field as it
    // is stored.
    report.minimumVswr =
        MinimumVswr{7.05123456789e6, 1.0234567891, 0.0234567891 / 2.0234567891, 48.9, -0.53};
    report.resonances = {{7.05123456789e6, ResonanceKind::Series, 48.9},
                         {14.2e6, ResonanceKind::Parallel, 2100.0}};
    report.reactanceTolerance = 0.75;
    // The omitted counts run parallel to the limits, one for each. The bands are one flat list in
    // which each band carries its own limit; 1.1 has none, which the text must report as none.
    report.limits = {2.0, 1.5, 1.1};
    report.bandsOmitted = {0, 0, 0};
    // The first band starts at the lowest frequency of the sweep and is flagged open below, so its
    // true lower edge may lie further down.
    report.bands = {{2.0, 1e6, 7.2e6, true, false},
                    {2.0, 13.9e6, 14.6e6, false, false},
                    {1.5, 6.9e6, 7.123456789e6, false, false}};
    return report;
}

// The lines of a text.
std::vector<std::string> linesOf(const std::string& text) {
    // A newline at the end of the text adds no empty last line, so tests that compare lines cannot
    // tell whether it is there.
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(ReportJson, TheKeysInOrderAndTheValuesInFull) {
    const SweepReport report = handMadeReport();
    const nlohmann::ordered_json json = reportJson("antenna.s1p", report);
    std::vector<std::string> keys;
    // The order is taken from the ordered JSON, since the parsed copy below sorts its keys.
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"file", "points", "reference_ohm", "freq_min_Hz",
                                        "freq_max_Hz", "min_vswr", "x_tolerance_ohm", "resonances",
                                        "resonances_omitted", "bands", "bands_omitted"}));
    // Through the written text and back, every number is the double it was.
    const nlohmann::json read = nlohmann::json::parse(json.dump());
    EXPECT_EQ(read["file"], "antenna.s1p");
    EXPECT_EQ(read["points"], 201);
    EXPECT_EQ(read["reference_ohm"].get<double>(), 75.0);
    EXPECT_EQ(read["freq_min_Hz"].get<double>(), 1e6);
    EXPECT_EQ(read["freq_max_Hz"].get<double>(), 30e6);
    EXPECT_EQ(read["min_vswr"]["freq_Hz"].get<double>(), 7.05123456789e6);
    EXPECT_EQ(read["min_vswr"]["vswr"].get<double>(), 1.0234567891);
    EXPECT_EQ(read["min_vswr"]["R_ohm"].get<double>(), 48.9);
    EXPECT_EQ(read["min_vswr"]["X_ohm"].get<double>(), -0.53);
    EXPECT_EQ(read["x_tolerance_ohm"].get<double>(), 0.75);
    EXPECT_EQ(read["resonances_omitted"], 0);
    // The report keeps one count for each limit, but the JSON gives a single number.
    EXPECT_EQ(read["bands_omitted"], 0);
    ASSERT_EQ(read["resonances"].size(), 2u);
    EXPECT_EQ(read["resonances"][1]["freq_Hz"].get<double>(), 14.2e6);
    EXPECT_EQ(read["resonances"][1]["kind"], "parallel");
    EXPECT_EQ(read["resonances"][1]["R_ohm"].get<double>(), 2100.0);
    // The test must stop here on a wrong size, because the next line takes the third band.
    ASSERT_EQ(read["bands"].size(), 3u);
    const nlohmann::json& band = read["bands"][2];
    EXPECT_EQ(band["vswr_limit"].get<double>(), 1.5);
    EXPECT_EQ(band["low_Hz"].get<double>(), 6.9e6);
    EXPECT_EQ(band["high_Hz"].get<double>(), 7.123456789e6);
    EXPECT_EQ(band["width_Hz"].get<double>(), 7.123456789e6 - 6.9e6);
    // The width is relative to the centre of the band: 100 x 223456.789 / 7011728.3945 is about
    // 3.187 %. The comparison is exact, so the same sum done in another order in the writer could
    // differ in the last bit and fail.
    EXPECT_EQ(band["width_percent"].get<double>(),
              100.0 * (7.123456789e6 - 6.9e6) / ((7.123456789e6 + 6.9e6) / 2.0));
    EXPECT_EQ(read["bands"][0]["low_open"], true);
    EXPECT_EQ(read["bands"][0]["high_open"], false);
    std::vector<std::string> bandKeys;
    for (const auto& item : json["bands"][0].items()) bandKeys.push_back(item.key());
    EXPECT_EQ(bandKeys, (std::vector<std::string>{"vswr_limit", "low_Hz", "high_Hz", "width_Hz",
                                                  "width_percent", "low_open", "high_open"}));
}

TEST(ReportJson, NumbersJsonCannotHoldAreNull) {
    // A default report has no lowest VSWR, so the whole min_vswr entry becomes null, while the
    // empty lists stay arrays.
    SweepReport empty;
    empty.lowestHz = NaN;
    empty.highestHz = NaN;
    // The checks run on the JSON in memory, without writing it out. A NaN stored as a number would
    // become null only when written, so reportJson has to put the null there itself.
    const nlohmann::ordered_json json = reportJson("empty.s1p", empty);
    EXPECT_TRUE(json["freq_min_Hz"].is_null());
    EXPECT_TRUE(json["freq_max_Hz"].is_null());
    EXPECT_TRUE(json["min_vswr"].is_null());
    EXPECT_TRUE(json["resonances"].is_array() && json["resonances"].empty());
    EXPECT_TRUE(json["bands"].is_array() && json["bands"].empty());

    SweepReport reflecting = handMadeReport();
    // Only the infinite number turns into null; the rest of the entry is kept.
    reflecting.minimumVswr->vswr = INF;
    const nlohmann::ordered_json infinite = reportJson("short.s1p", reflecting);
    EXPECT_TRUE(infinite["min_vswr"]["vswr"].is_null());
    EXPECT_EQ(infinite["min_vswr"]["R_ohm"], 48.9);
}

// Of a long list the text shows the first twenty and says how many more there are; the JSON
// says how many it left out beyond its own thousand.
TEST(ReportText, LongListsAreCutWithTheCountOfTheRest) {
    SweepReport report = handMadeReport();
    // The list is filled to its limit of 1000, with 234 more counted as left out. The text shows
    // 20, so the rest is 1000 - 20 + 234 = 1214.
    report.resonances.assign(REPORT_KEPT, Resonance{1e6, ResonanceKind::Series, 50.0});
    report.resonancesOmitted = 234;
    // All 25 bands belong to the limit 2, of which 20 are shown and 5 counted. Each runs from 1 to
    // 2 MHz, so the lines can be found by their width of 1 MHz.
    report.bands.assign(25, VswrBand{2.0, 1e6, 2e6, false, false});
    report.bandsOmitted = {0, 0, 0};
    const std::vector<std::string> lines = linesOf(reportText("noise.s1p", report));
    // Counts the lines that contain the text, not how often it occurs.
    const auto count = [&](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(count("series"), 20);
    EXPECT_EQ(count("and 1214 more (--json lists up to 1000)"), 1);
    EXPECT_EQ(count("width 1 MHz"), 20);
    EXPECT_EQ(count("and 5 more (--json lists up to 1000)"), 1);

    // Set only after the text was made, so the 5 above comes from the list alone and the 7 is seen
    // by the JSON alone.
    report.bandsOmitted = {7, 0, 0};
    const nlohmann::ordered_json json = reportJson("noise.s1p", report);
    EXPECT_EQ(json["resonances"].size(), REPORT_KEPT);
    EXPECT_EQ(json["resonances_omitted"], 234);
    EXPECT_EQ(json["bands_omitted"], 7);
}

TEST(ReportText, NoVswrWhenEveryPointReflectsAll) {
    SweepReport report = handMadeReport();
    // With |G| exactly 1 the VSWR is infinite. The entry is present, unlike in an empty report, so
    // the text can still give the least |G| and its frequency.
    report.minimumVswr = MinimumVswr{1e6, INFINITY, 1.0, 0.0, -50.0};
    const std::vector<std::string> lines = linesOf(reportText("short.s1p", report));
    // Keeps the next line from reading past the end when the text is shorter than expected.
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[2], "  lowest VSWR  none: no point has |G| below 1 (the least, 1, at 1 MHz)");
}

TEST(ReportText, AlignedLinesWithUnitsAndRoundedValues) {
    const std::vector<std::string> lines = linesOf(reportText("antenna.s1p", handMadeReport()));
    // Frequencies are rounded to six significant digits, the VSWR to five and percentages to four.
    // The columns are padded to the longest entry, and the limit and heading stand only on the
    // first line of their group.
    const std::vector<std::string> expected = {
        "antenna.s1p",
        "  points       201, 1 MHz to 30 MHz, reference 75 ohm",
        "  lowest VSWR  1.0235 at 7.05123 MHz: R 48.9 ohm, X -0.53 ohm",
        "  resonances   7.05123 MHz  series    R 48.9 ohm",
        "               14.2 MHz     parallel  R 2100 ohm",
        // Widths relative to the centre: 6.2/4.1, 0.7/14.25, 0.223456789/7.0117283945.
        "  VSWR <= 2    1 MHz to 7.2 MHz        width 6.2 MHz (151.2 %)  open below (starts at "
        "the sweep's first point)",
        "               13.9 MHz to 14.6 MHz    width 700 kHz (4.912 %)",
        "  VSWR <= 1.5  6.9 MHz to 7.12346 MHz  width 223.457 kHz (3.187 %)",
        "  VSWR <= 1.1  none",
    };
    EXPECT_EQ(lines, expected);
}

// R and X of the lowest VSWR are the parts of one impedance: a part that rounds to zero beside
// the other reads as zero; the JSON keeps it as it is.
TEST(ReportText, ANegligiblePartOfTheImpedanceReadsZero) {
    struct Case {
        double r;
        double x;
        const char* text;
    };
    // Five significant digits of 50 end at 0.001, so a part below half of that, 0.0005, reads
    // zero: -0.0004 loses even its sign, while -0.0006 is shown. The last case has the resistance
    // as the negligible part.
    const Case cases[] = {
        {48.9, -0.53, "R 48.9 ohm, X -0.53 ohm"}, {50.0, 6.123e-15, "R 50 ohm, X 0 ohm"},
        {50.0, -0.0004, "R 50 ohm, X 0 ohm"},     {50.0, -0.0006, "R 50 ohm, X -0.0006 ohm"},
        {1e-14, 35.0, "R 0 ohm, X 35 ohm"},
    };
    for (const Case& c : cases) {
        SweepReport report = handMadeReport();
        report.minimumVswr->resistance = c.r;
        report.minimumVswr->reactance = c.x;
        const std::string text = reportText("antenna.s1p", report);
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        const nlohmann::json read = nlohmann::json::parse(reportJson("a", report).dump());
        // The JSON must hold the reactance exactly as stored, even where the text shows 0.
        EXPECT_EQ(read["min_vswr"]["X_ohm"].get<double>(), c.x);
    }
}

TEST(ReportText, ASweepWithoutPointsSaysOnlyThat) {
    // The default report has no points and a reference of 50 ohm. The whole string is compared, so
    // this also checks the final newline and that no VSWR, resonance or band lines follow.
    SweepReport empty;
    EXPECT_EQ(reportText("empty.s1p", empty), "empty.s1p\n  points  0, reference 50 ohm\n");
}

}  // namespace
}  // namespace kelmora
