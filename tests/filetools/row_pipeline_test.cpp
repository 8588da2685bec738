// Rows written on several threads come out as one thread would write them: every point once,
// in order, each with its own sweep's form (for an aperture, the points of its sweep on either
// side; for a corrected point, the point as measured beside it), whatever the batch size and
// the number of workers, and everything given is out after a flush.
#include "filetools/row_pipeline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelmora {
namespace {

// A row names the point, its sweep's reference and the sweep, "frequency@reference#sweep";
// with an aperture, the first and last point around it that its batch holds, up to `aperture`
// on either side, "<low..high"; for a corrected point the measured one beside it,
// "=frequency@reference".
RowPipeline::Format rows(size_t aperture) {
    return [aperture](const RowBatch& batch, std::string& text) {
        ASSERT_TRUE(batch.measured.empty() || batch.measured.size() == batch.points.size());
        for (size_t k = batch.begin; k < batch.end; ++k) {
            text += std::to_string(long(batch.points[k].frequencyHz)) + "@" +
                    std::to_string(long(batch.form.reference)) + "#" + std::to_string(batch.sweep);
            if (aperture > 0) {
                const size_t low = k >= aperture ? k - aperture : 0;
                const size_t high = std::min(batch.points.size() - 1, k + aperture);
                text += "<" + std::to_string(long(batch.points[low].frequencyHz)) + ".." +
                        std::to_string(long(batch.points[high].frequencyHz));
            }
            if (!batch.measured.empty()) {
                text += "=" + std::to_string(long(batch.measured[k].frequencyHz)) + "@" +
                        std::to_string(long(batch.measuredForm.reference));
            }
            text += "\n";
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
            rows(c.aperture), [&](std::string_view text) { out += text; }, c.workers, c.batchPoints,
            c.aperture);
        // Long sweeps and many short ones (as a run of many small files gives them), of
        // three references, neighbours sharing a reference or not, every third one corrected
        // (its measured points beside its points: the frequency negated, 100 ohms more).
        std::vector<int> lengths = {5000, 3, 7000};
        for (int k = 0; k < 60; ++k) lengths.push_back(1 + (k * 37) % 300);
        long frequency = 0;
        for (size_t sweep = 0; sweep < lengths.size(); ++sweep) {
            const long reference = 50 + long(sweep % 5 / 2);
            const SweepForm form{ValueForm::Reflection, double(reference)};
            const bool corrected = sweep % 3 == 1;
            const SweepForm measuredForm{ValueForm::Impedance, double(reference + 100)};
            const long first = frequency + 1;
            const long last = frequency + lengths[sweep];
            for (int i = 0; i < lengths[sweep]; ++i) {
                ++frequency;
                std::string row = std::to_string(frequency) + "@" + std::to_string(reference) +
                                  "#" + std::to_string(sweep);
                if (c.aperture > 0) {
                    // The sweep's own points around it, fewer at its ends.
                    row += "<" + std::to_string(std::max(first, frequency - long(c.aperture))) +
                           ".." + std::to_string(std::min(last, frequency + long(c.aperture)));
                }
                if (corrected) {
                    pipeline.add(sweep, form, {double(frequency), {0.0, 0.0}}, measuredForm,
                                 {double(-frequency), {0.0, 0.0}});
                    row += "=" + std::to_string(-frequency) + "@" + std::to_string(reference + 100);
                } else {
                    pipeline.add(sweep, form, {double(frequency), {0.0, 0.0}});
                }
                expected += row + "\n";
            }
        }
        pipeline.flush();
        EXPECT_EQ(out, expected) << "all out after the flush";
        // A flush is not the end: the rows that follow come out after it.
        pipeline.add(0, {ValueForm::Impedance, 50.0}, {double(++frequency), {1.0, 0.0}});
        pipeline.flush();
        expected += std::to_string(frequency) + "@50#0";
        if (c.aperture > 0) {
            expected += "<" + std::to_string(frequency) + ".." + std::to_string(frequency);
        }
        expected += "\n";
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
            rows(0), [&](std::string_view text) { out += text; }, 2, 10);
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
