// The rows of a long sweep written on every core while the input is still being read: this
// thread reads the points and gathers them in batches; each batch is turned into text by
// whichever thread is free (a worker, or this one when every batch is in flight); the texts
// go out in the order of the points. The batches are few and reused, so the memory stays the
// same however long the sweep. For the whole-sweep figures the batches of a sweep overlap by
// an aperture: each carries the aperture's points before and after its own (fewer at the
// sweep's ends), and writes the rows of its own points only. Corrected points travel with the
// points as measured beside them, one for one.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "precise/one_port.hpp"

namespace kelmora {

// The points of one batch: all of the sweep numbered `sweep`, of `form`, its own rows those
// of points[begin, end) (`points` holds the aperture's points on either side of them that the
// sweep has); and when the points are corrected, the points as measured beside them, one for
// one, of `measuredForm` (empty when the points are the measured ones).
struct RowBatch {
    size_t sweep = 0;
    SweepForm form;
    std::span<const SweepPoint> points;
    size_t begin = 0;
    size_t end = 0;
    SweepForm measuredForm;
    std::span<const SweepPoint> measured;
};

class RowPipeline {
public:
    // Writes the rows of a batch's own points into `text`, each ended by LF. Called on several
    // threads at once: it must only read what it shares.
    using Format = std::function<void(const RowBatch& batch, std::string& text)>;
    // Takes the text of the batches, in order, on the thread that gives the points.
    using Put = std::function<void(std::string_view text)>;

    // `workers` threads besides this one (started once a batch's worth of points has come, so
    // that a short run starts none; none writes every batch on this thread); `batchPoints`
    // points a batch; `aperture` points of a sweep on either side of a batch's own.
    RowPipeline(Format format, Put put, unsigned workers, size_t batchPoints, size_t aperture = 0);
    RowPipeline(const RowPipeline&) = delete;
    RowPipeline& operator=(const RowPipeline&) = delete;
    ~RowPipeline();

    // One point of the sweep numbered `sweep`, of `form`. A point of another sweep or form
    // than the batch's starts a new batch: the sweep before has ended.
    void add(size_t sweep, const SweepForm& form, const SweepPoint& point);
    // One corrected point, and the point as measured, of `measuredForm`.
    void add(size_t sweep, const SweepForm& form, const SweepPoint& point,
             const SweepForm& measuredForm, const SweepPoint& measured);
    // Puts out the rows of every point given so far; the sweep of the last of them has ended.
    void flush();

private:
    enum class State { Filling, Waiting, Taken, Done };
    struct Batch {
        size_t sweep = 0;
        SweepForm form;
        std::vector<SweepPoint> points;
        size_t begin = 0;  // the batch's own points, [begin, end) of `points`
        size_t end = 0;
        bool corrected = false;  // the measured points are kept beside the points
        SweepForm measuredForm;
        std::vector<SweepPoint> measured;
        std::string text;
        State state = State::Filling;
    };

    Batch& slot(size_t k) { return slots_[(head_ + k) % slots_.size()]; }
    // The batch that takes a point of these, a new one when the one being filled is of
    // another sweep or form (the sweep before has then ended).
    Batch& fillingFor(size_t sweep, const SweepForm& form, const SweepForm* measuredForm);
    // After a point is added: the batch given out when it holds its own points and the
    // aperture after them.
    void added(Batch& filling);
    // Gives the batch being filled to the threads; while the points given are fewer than a
    // batch's, it is written at once on this thread. Unless its sweep has `ended`, its last
    // points wait for the aperture after them: they begin the next batch.
    void submit(bool ended);
    void startWorkers();
    void work();
    // Under the lock: takes the oldest waiting batch, or returns nullptr.
    Batch* takeWaiting();
    void formatBatch(Batch& batch) const;
    // Puts out the finished batches at the head. Until a slot is free to fill (or, for `all`,
    // until every batch is out) it writes a waiting batch here, or waits for one to finish.
    void drain(bool all);

    Format format_;
    Put put_;
    unsigned workerCount_;
    size_t batchPoints_;
    size_t aperture_;
    size_t pointsGiven_ = 0;
    std::vector<SweepPoint> carry_;          // the points the next batch of a sweep begins with
    std::vector<SweepPoint> carryMeasured_;  // and those as measured, when corrected
    std::vector<Batch> slots_;
    size_t head_ = 0;      // the oldest batch in flight
    size_t inFlight_ = 0;  // batches given out and not yet put out
    std::mutex mutex_;
    std::condition_variable waiting_;   // a batch waits for a worker, or the run ends
    std::condition_variable finished_;  // a batch is done
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace kelmora
