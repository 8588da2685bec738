// The match as text and as JSON.
#include "analysis/matching_output.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelmora {
namespace {

// A match made by hand: one network of a shunt capacitor then a series inductor.
MatchResult handMadeMatch() {
    // One load and one solution, with each field typed in instead of worked out by the matcher, so
    // the tests below check only how a match is written. The parts setting and the practical flag
    // stay at their defaults, which the tests then read as nearest parts and practical.
    MatchResult match;
    match.status = MatchStatus::Solved;
    match.load = Complex(100.0, 50.0);
    match.frequencyHz = 7.1e6;
    match.zo = 50.0;
    match.series = ESeries::E12;
    MatchSolution solution;
    // Each element gives its position, its kind, the exact value and the nearest part of the
    // series, in farads or henries. The order is from the load towards the source, and the writers
    // keep it.
    solution.elements = {
        {ElementPosition::Shunt, ElementKind::Capacitor, 309.29765842745544e-12, 330e-12},
        {ElementPosition::Series, ElementKind::Inductor, 1.3727056359747818e-6, 1.2e-6}};
    // Both figures are typed in and do not follow from the parts, so finding 1.0823456 in the
    // output shows that the writer copies the field and does not work it out again.
    solution.vswrNearest = 1.0823456;
    solution.vswr = 1.0823456;
    match.solutions = {solution};
    return match;
}

TEST(MatchJson, TheKeysAndTheElementsFromTheLoad) {
    // One entry for each solution, in the same order. The two false flags say that neither edge of
    // the band is an end of the sweep.
    const std::optional<VswrBand> bands[] = {VswrBand{2.0, 6.5e6, 7.75e6, false, false}};
    const nlohmann::ordered_json json = matchJson("load.s1p", handMadeMatch(), bands);
    std::vector<std::string> keys;
    // The key order is read from the ordered JSON itself, because the plain json type used for
    // parsing below sorts its keys by name.
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"file", "freq_Hz", "load_R_ohm", "load_X_ohm",
                                              "zo_ohm", "load_vswr", "parts", "solutions"}));
    // The values are checked after being written and parsed again, so the exact comparisons also
    // show that no digit of a double is lost on the way.
    const nlohmann::json read = nlohmann::json::parse(json.dump());
    EXPECT_EQ(read["file"], "load.s1p");
    EXPECT_EQ(read["freq_Hz"].get<double>(), 7.1e6);
    EXPECT_EQ(read["load_R_ohm"].get<double>(), 100.0);
    EXPECT_EQ(read["load_X_ohm"].get<double>(), 50.0);
    EXPECT_EQ(read["zo_ohm"].get<double>(), 50.0);
    // 100 + j50 against 50: |G| = |50 + j50| / |150 + j50| = sqrt(0.2).
    EXPECT_NEAR(read["load_vswr"].get<double>(), (1.0 + std::sqrt(0.2)) / (1.0 - std::sqrt(0.2)),
                1e-12);
    EXPECT_EQ(read["parts"], "nearest");
    ASSERT_EQ(read["solutions"].size(), 1u);
    const nlohmann::json& solution = read["solutions"][0];
    // This must stop the test on a wrong size: solution is const, and indexing a const JSON array
    // past its end is undefined.
    ASSERT_EQ(solution["elements"].size(), 2u);
    EXPECT_EQ(solution["elements"][0]["position"], "shunt");
    EXPECT_EQ(solution["elements"][0]["kind"], "C");
    EXPECT_EQ(solution["elements"][0]["value"].get<double>(), 309.29765842745544e-12);
    EXPECT_EQ(solution["elements"][0]["nearest"].get<double>(), 330e-12);
    EXPECT_EQ(solution["elements"][1]["position"], "series");
    EXPECT_EQ(solution["elements"][1]["kind"], "L");
    EXPECT_EQ(solution["vswr_nearest"].get<double>(), 1.0823456);
    EXPECT_EQ(solution["vswr"].get<double>(), 1.0823456);
    EXPECT_EQ(solution["practical"], true);
    EXPECT_EQ(solution["band_low_Hz"].get<double>(), 6.5e6);
    EXPECT_EQ(solution["band_high_Hz"].get<double>(), 7.75e6);
    // As with the outer keys, the order comes from the ordered JSON and not from the parsed copy.
    std::vector<std::string> solutionKeys;
    for (const auto& item : json["solutions"][0].items()) solutionKeys.push_back(item.key());
    EXPECT_EQ(solutionKeys, (std::vector<std::string>{"elements", "vswr_nearest", "vswr",
                                                      "practical", "band_low_Hz", "band_high_Hz"}));
}

// A solution whose part cannot be built is marked so, with the part and its reactance; the
// VSWR line names the parts it was worked out with.
TEST(MatchText, ImpracticalSolutionsAndTheParts) {
    MatchResult match = handMadeMatch();
    match.frequencyHz = 12.55e9;
    // At 12.55 GHz, 39 mH is about 3.08e9 ohm, far above the limit of 1000 x 50 = 50000 ohm. Both
    // elements are now out of range, and the text is expected to name the one nearer the load.
    match.solutions[0].elements[1].value = 39e-3;
    // Changing the values does not update this flag, so it is set by hand along with them.
    match.solutions[0].practical = false;
    // Only the exact values were changed and the nearest ones still hold the old parts, so the
    // figures in the message have to come from the exact values.
    match.parts = MatchParts::Ideal;
    const std::string text = matchText("short.s1p", match);
    // The first part that cannot be built: 1 / (2 pi 12.55e9 x 309.3e-12) = 0.041 ohm.
    EXPECT_NE(text.find("  solution 1  impractical: shunt C 309.3 pF is 0.041002 ohm at "
                        "12.55 GHz, below 1/1000 of 50 ohm\n"),
              std::string::npos)
        << text;
    match.solutions[0].elements[0].value = 0.5e-12;  // 25 ohm: the inductor is the one now
    // Inductors are written in nH with five significant digits, so 39 mH becomes 3.9e+07 nH while
    // 1.37 uH, in the full text test, stays 1372.7 nH.
    EXPECT_NE(matchText("short.s1p", match)
                  .find("impractical: series L 3.9e+07 nH is 3.0753e+09 ohm at 12.55 GHz, above "
                        "1000 times 50 ohm\n"),
              std::string::npos)
        << matchText("short.s1p", match);
    // This looks at the text made before the capacitor was changed; the parts setting is the same
    // for both.
    EXPECT_NE(text.find("with the exact parts"), std::string::npos) << text;
    const nlohmann::json read = nlohmann::json::parse(matchJson("short.s1p", match).dump());
    EXPECT_EQ(read["parts"], "ideal");
    EXPECT_EQ(read["solutions"][0]["practical"], false);
}

TEST(MatchJson, WithoutASweepOrASolution) {
    // Without bands the two edge keys are still written, as null. The JSON is const so that
    // looking up a key cannot add it as null and make the checks below pass by themselves.
    const nlohmann::ordered_json single = matchJson("--z=100+50j", handMadeMatch());
    EXPECT_TRUE(single["solutions"][0]["band_low_Hz"].is_null());
    EXPECT_TRUE(single["solutions"][0]["band_high_Hz"].is_null());
    MatchResult matched = handMadeMatch();
    matched.status = MatchStatus::AlreadyMatched;
    // The hand-made solution has to be removed, since setting the status leaves the list as it
    // was. The JSON then holds an empty array, not null, so a reader can loop over it in either
    // case.
    matched.solutions.clear();
    const nlohmann::ordered_json none = matchJson("--z=50", matched);
    EXPECT_TRUE(none["solutions"].is_array() && none["solutions"].empty());
}

TEST(MatchText, ElementsFromTheLoadWithTheirNearestParts) {
    const std::optional<VswrBand> bands[] = {VswrBand{2.0, 6.5e6, 7.75e6, false, false}};
    // The whole text is compared, so column widths, line order and the final newline all count. A
    // part is rounded to five significant digits: 309.29765... pF reads 309.3 because the trailing
    // zero is dropped.
    EXPECT_EQ(matchText("load.s1p", handMadeMatch(), bands),
              "load.s1p: load 100 + j50 ohm at 7.1 MHz to 50 ohm, E12 parts\n"
              "  elements from the load towards the source\n"
              "  solution 1\n"
              "    shunt C    309.3 pF      nearest 330 pF\n"
              "    series L   1372.7 nH     nearest 1200 nH\n"
              "    VSWR       1.0823 at 7.1 MHz with the nearest parts\n"
              "    VSWR <= 2  6.5 MHz to 7.75 MHz\n");
}

// A reactance that rounds to zero beside the resistance reads as zero in the text, while the
// JSON keeps it as it is.
TEST(MatchText, ANegligibleReactanceReadsZero) {
    struct Case {
        Complex load;
        const char* heading;
    };
    // The larger part of the load sets the last digit that counts, and the rule works both ways:
    // beside 40 ohm of reactance it is the resistance of 3e-15 that reads zero.
    const Case cases[] = {
        {{71.0, 3.76456}, "load 71 + j3.7646 ohm"}, {{71.0, 2e-14}, "load 71 + j0 ohm"},
        {{71.0, -0.0004}, "load 71 + j0 ohm"},  // below 0.0005, half the last digit of 71.000
        {{71.0, -0.0006}, "load 71 - j0.0006 ohm"}, {{3e-15, -40.0}, "load 0 - j40 ohm"},
    };
    for (const Case& c : cases) {
        MatchResult match = handMadeMatch();
        match.load = c.load;
        EXPECT_NE(matchText("in", match).find(c.heading), std::string::npos)
            << matchText("in", match);
    }
    MatchResult match = handMadeMatch();
    match.load = {71.0, 2e-14};
    // The load is passive; the status is forced only because its message quotes the load, which
    // must be rounded there as it is in the heading.
    match.status = MatchStatus::LoadNotPassive;
    EXPECT_NE(matchStatusMessage(match).find("the load 71 + j0 ohm"), std::string::npos);
    const nlohmann::json read = nlohmann::json::parse(matchJson("in", match).dump());
    EXPECT_EQ(read["load_X_ohm"].get<double>(), 2e-14);
}

TEST(MatchText, WhyThereIsNoNetwork) {
    struct Case {
        MatchStatus status;
        const char* says;
    };
    // The load stays 100 + j50 in each case, so the message for a matched load quotes the VSWR of
    // that load: |G| = 0.4472 gives 1.4472 / 0.5528 = 2.618.
    const Case cases[] = {
        {MatchStatus::AlreadyMatched,
         "is matched to 50 ohm already (VSWR 2.618): no network is needed"},
        {MatchStatus::LoadNotPassive, "cannot be matched by a lossless network"},
        {MatchStatus::NoResistance, "it has no resistance to match (R at most 1e-9 of |Z|)"},
        {MatchStatus::FrequencyNotPositive, "is not positive"},
        {MatchStatus::ReferenceNotPositive, "is not positive"},
        {MatchStatus::FrequencyOutsideSweep, "7.1 MHz is outside the sweep"},
    };
    for (const Case& c : cases) {
        MatchResult match = handMadeMatch();
        match.status = c.status;
        match.solutions.clear();
        const std::string text = matchText("in", match);
        // The reason must appear both in the full text and in the status message alone.
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_NE(matchStatusMessage(match).find(c.says), std::string::npos);
    }
    // A solved match has no reason to give, so its message is empty.
    EXPECT_EQ(matchStatusMessage(handMadeMatch()), "");
    MatchResult negative = handMadeMatch();
    negative.status = MatchStatus::LoadNotPassive;
    // A negative reactance is written as a minus sign before the j, while a negative resistance
    // keeps its own sign.
    negative.load = Complex(-5.0, -3.0);
    EXPECT_NE(matchStatusMessage(negative).find("-5 - j3 ohm"), std::string::npos);
}

}  // namespace
}  // namespace kelmora
