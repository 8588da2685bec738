// Rows written on several threads come out as one thread would write them: every point once,
// in order, each with its own sweep's form (and, for an aperture, the points of its sweep on
// either side), whatever the batch size and the number of workers, and everything given is
// out after a flush.
#include "filetools/row_pipeline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelmora {
namespace {

// A row names the point, its sweep's reference and the sweep: "frequency@reference#sweep".
void formatRows(size_t sweep, const SweepForm& form, std::span<const SweepPoint> points,
                size_t begin, size_t end, std::string& text) {
    for (size_t k = begin; k < end; ++k) {
        text += std::to_string(long(points[k].frequencyHz)) + "@" +
                std::to_string(long(form.reference)) + "#" + std::to_string(sweep) + "\n";
    }
}

std::string rowText(long frequency, long reference, size_t sweep) {
    return std::to_string(frequency) + "@" + std::to_string(reference) + "#" +
           std::to_string(sweep) + "\n";
}

// With an aperture a row also names the first and last point around it that its batch holds,
// up to `aperture` on either side: "frequency@reference#sweep<low..high".
RowPipeline::Format rowsWithContext(size_t aperture) {
    return [aperture](size_t sweep, const SweepForm& form, std::span<const SweepPoint> points,
                      size_t begin, size_t end, std::string& text) {
        for (size_t k = begin; k < end; ++k) {
            const size_t low = k >= aperture ? k - aperture : 0;
            const size_t high = std::min(points.size() - 1, k + aperture);
            text += std::to_string(long(points[k].frequencyHz)) + "@" +
                    std::to_string(long(form.reference)) + "#" + std::to_string(sweep) + "<" +
                    std::to_string(long(points[low].frequencyHz)) + ".." +
                    std::to_string(long(points[high].frequencyHz)) + "\n";
        }
    };
}

struct PipelineCase {
    unsigned workers;
    size_t batchPoints;
    size_t aperture = 0;
};

class RowPipelineOrder : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(RowPipelineOrder, EveryRowOnceInOrder) {
    const PipelineCase c = GetParam();
    std::string out;
    std::string expected;
    {
        RowPipeline pipeline(
            c.aperture == 0 ? RowPipeline::Format(formatRows) : rowsWithContext(c.aperture),
            [&](std::string_view text) { out += text; }, c.workers, c.batchPoints, c.aperture);
        // Long sweeps and many short ones (as a run of many small files gives them), of
        // three references, neighbours sharing a reference or not.
        std::vector<int> lengths = {5000, 3, 7000};
        for (int k = 0; k < 60; ++k) lengths.push_back(1 + (k * 37) % 300);
        long frequency = 0;
        for (size_t sweep = 0; sweep < lengths.size(); ++sweep) {
            const long reference = 50 + long(sweep % 5 / 2);
            const SweepForm form{ValueForm::Reflection, double(reference)};
            const long first = frequency + 1;
            const long last = frequency + lengths[sweep];
            for (int i = 0; i < lengths[sweep]; ++i) {
                ++frequency;
                pipeline.add(sweep, form, {double(frequency), {0.0, 0.0}});
                expected += rowText(frequency, reference, sweep);
                if (c.aperture > 0) {
                    // The sweep's own points around it, fewer at its ends.
                    expected.insert(
                        expected.size() - 1,
                        "<" + std::to_string(std::max(first, frequency - long(c.aperture))) + ".." +
                            std::to_string(std::min(last, frequency + long(c.aperture))));
                }
            }
        }
        pipeline.flush();
        EXPECT_EQ(out, expected) << "all out after the flush";
        // A flush is not the end: the rows that follow come out after it.
        pipeline.add(0, {ValueForm::Impedance, 50.0}, {double(++frequency), {1.0, 0.0}});
        pipeline.flush();
        expected += rowText(frequency, 50, 0);
        if (c.aperture > 0) {
            expected.insert(expected.size() - 1,
                            "<" + std::to_string(frequency) + ".." + std::to_string(frequency));
        }
    }
    EXPECT_EQ(out, expected);
}

INSTANTIATE_TEST_SUITE_P(WorkersAndBatches, RowPipelineOrder,
                         ::testing::Values(PipelineCase{0, 64}, PipelineCase{1, 1},
                                           PipelineCase{1, 7}, PipelineCase{3, 5},
                                           PipelineCase{3, 4096}, PipelineCase{7, 100},
                                           PipelineCase{0, 64, 1}, PipelineCase{1, 1, 1},
                                           PipelineCase{1, 7, 3}, PipelineCase{3, 5, 12},
                                           PipelineCase{3, 4096, 2}, PipelineCase{7, 100, 40}),
                         [](const auto& info) {
                             return std::to_string(info.param.workers) + "Workers" +
                                    std::to_string(info.param.batchPoints) + "Points" +
                                    std::to_string(info.param.aperture) + "Aperture";
                         });

// Until a batch is full nothing goes out; a pipeline dropped without a flush stops its
// workers and puts nothing more out.
TEST(RowPipeline, PartialBatchWaitsForTheFlush) {
    std::string out;
    {
        RowPipeline pipeline(
            formatRows, [&](std::string_view text) { out += text; }, 2, 10);
        for (int i = 1; i <= 25; ++i) pipeline.add(0, {}, {double(i), {0.0, 0.0}});
        pipeline.flush();
        EXPECT_EQ(out.substr(0, 8), "1@50#0\n2");
        const size_t before = out.size();
        for (int i = 26; i <= 28; ++i) pipeline.add(0, {}, {double(i), {0.0, 0.0}});
        EXPECT_EQ(out.size(), before);
    }
    EXPECT_EQ(out.find("26@"), std::string::npos);
}

}  // namespace
}  // namespace kelmora
