// Rows written on several threads come out as one thread would write them: every point once,
// in order, each with its own sweep's form, whatever the batch size and the number of
// workers, and everything given is out after a flush.
#include "filetools/row_pipeline.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmora {
namespace {

// A row names the point, its sweep's reference and the sweep, "frequency@reference#sweep",
// and for a corrected point the measured one beside it: "...=frequency@reference".
void formatRows(const RowBatch& batch, std::string& text) {
    ASSERT_TRUE(batch.measured.empty() || batch.measured.size() == batch.points.size());
    for (size_t i = 0; i < batch.points.size(); ++i) {
        text += std::to_string(long(batch.points[i].frequencyHz)) + "@" +
                std::to_string(long(batch.form.reference)) + "#" + std::to_string(batch.sweep);
        if (!batch.measured.empty()) {
            text += "=" + std::to_string(long(batch.measured[i].frequencyHz)) + "@" +
                    std::to_string(long(batch.measuredForm.reference));
        }
        text += "\n";
    }
}

std::string rowText(long frequency, long reference, size_t sweep) {
    return std::to_string(frequency) + "@" + std::to_string(reference) + "#" +
           std::to_string(sweep) + "\n";
}

// A corrected row: the measured point's frequency negated, its reference 100 ohms more.
std::string correctedRowText(long frequency, long reference, size_t sweep) {
    std::string text = rowText(frequency, reference, sweep);
    text.pop_back();
    return text + "=" + std::to_string(-frequency) + "@" + std::to_string(reference + 100) + "\n";
}

struct PipelineCase {
    unsigned workers;
    size_t batchPoints;
};

class RowPipelineOrder : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(RowPipelineOrder, EveryRowOnceInOrder) {
    const PipelineCase c = GetParam();
    std::string out;
    std::string expected;
    {
        RowPipeline pipeline(
            formatRows, [&](std::string_view text) { out += text; }, c.workers, c.batchPoints);
        // Long sweeps and many short ones (as a run of many small files gives them), of
        // three references, neighbours sharing a reference or not, every third one corrected
        // (its measured points beside its points).
        std::vector<int> lengths = {5000, 3, 7000};
        for (int k = 0; k < 60; ++k) lengths.push_back(1 + (k * 37) % 300);
        long frequency = 0;
        for (size_t sweep = 0; sweep < lengths.size(); ++sweep) {
            const long reference = 50 + long(sweep % 5 / 2);
            const SweepForm form{ValueForm::Reflection, double(reference)};
            const bool corrected = sweep % 3 == 1;
            const SweepForm measuredForm{ValueForm::Impedance, double(reference + 100)};
            for (int i = 0; i < lengths[sweep]; ++i) {
                ++frequency;
                if (corrected) {
                    pipeline.add(sweep, form, {double(frequency), {0.0, 0.0}}, measuredForm,
                                 {double(-frequency), {0.0, 0.0}});
                    expected += correctedRowText(frequency, reference, sweep);
                } else {
                    pipeline.add(sweep, form, {double(frequency), {0.0, 0.0}});
                    expected += rowText(frequency, reference, sweep);
                }
            }
        }
        pipeline.flush();
        EXPECT_EQ(out, expected) << "all out after the flush";
        // A flush is not the end: the rows that follow come out after it.
        pipeline.add(0, {ValueForm::Impedance, 50.0}, {double(++frequency), {1.0, 0.0}});
        pipeline.flush();
        expected += rowText(frequency, 50, 0);
    }
    EXPECT_EQ(out, expected);
}

INSTANTIATE_TEST_SUITE_P(WorkersAndBatches, RowPipelineOrder,
                         ::testing::Values(PipelineCase{0, 64}, PipelineCase{1, 1},
                                           PipelineCase{1, 7}, PipelineCase{3, 5},
                                           PipelineCase{3, 4096}, PipelineCase{7, 100}),
                         [](const auto& info) {
                             return std::to_string(info.param.workers) + "Workers" +
                                    std::to_string(info.param.batchPoints) + "Points";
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
