/*
 * Cuts a run of sweep points into batches, has them turned into text on several threads and puts
 * the texts out in the order the points came. The slots form a ring: head_ is the oldest batch in
 * flight, and the slot after the last in flight is being filled. The thread that calls add and
 * flush also submits, drains and puts out; workers just format. mutex_ guards the batch states and
 * the ring's position. flush must be called before destruction, or rows still held are lost.
 */
#include "filetools/row_pipeline.hpp"

#include <algorithm>
#include <utility>

namespace kelmora {

RowPipeline::RowPipeline(Format format, Put put, unsigned workers, size_t batchPoints,
                         size_t aperture)
    : format_(std::move(format)),
      put_(std::move(put)),
      workerCount_(workers),
      batchPoints_(std::max<size_t>(batchPoints, 1)),
      aperture_(aperture),
      // Two batches a thread keep every thread busy while this one puts texts out; one more
      // is being filled.
      slots_(workers == 0 ? 1 : 2 * (size_t(workers) + 1) + 1) {
    slots_.front().points.reserve(batchPoints_ + 2 * aperture_);
}

RowPipeline::~RowPipeline() {
    {
        // The flag changes under the lock, so a worker between its test and its wait cannot miss
        // the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    waiting_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

namespace {

bool sameForm(const SweepForm& a, const SweepForm& b) {
    return a.form == b.form && a.reference == b.reference;
}

}  // namespace

RowPipeline::Batch& RowPipeline::fillingFor(size_t sweep, const SweepForm& form,
                                            const SweepForm* measuredForm) {
    Batch* filling = &slot(inFlight_);
    const bool corrected = measuredForm != nullptr;
    if (!filling->points.empty() &&
        (filling->sweep != sweep || !sameForm(filling->form, form) ||
         filling->corrected != corrected ||
         (corrected && !sameForm(filling->measuredForm, *measuredForm)))) {
        // A batch holds one sweep in one form. Ending it here makes its last points its own and
        // carries none over, so no row is worked out with neighbours from another sweep.
        submit(true);
        filling = &slot(inFlight_);
    }
    if (filling->points.empty()) {
        filling->sweep = sweep;
        filling->form = form;
        filling->begin = 0;
        filling->corrected = corrected;
        filling->points.reserve(batchPoints_ + 2 * aperture_);
        if (corrected) {
            filling->measuredForm = *measuredForm;
            filling->measured.reserve(batchPoints_ + 2 * aperture_);
        }
    }
    return *filling;
}

void RowPipeline::added(Batch& filling) {
    ++pointsGiven_;
    // A batch waits for aperture_ points beyond its own. With batchPoints_ 100 and aperture_ 2 the
    // first batch closes at 102 points and owns 0 to 99; points 98 to 101 are carried over, and
    // the next begins at index 2, point 100.
    if (filling.points.size() >= filling.begin + batchPoints_ + aperture_) submit(false);
}

void RowPipeline::add(size_t sweep, const SweepForm& form, const SweepPoint& point) {
    Batch& filling = fillingFor(sweep, form, nullptr);
    filling.points.push_back(point);
    added(filling);
}

void RowPipeline::add(size_t sweep, const SweepForm& form, const SweepPoint& point,
                      const SweepForm& measuredForm, const SweepPoint& measured) {
    Batch& filling = fillingFor(sweep, form, &measuredForm);
    filling.points.push_back(point);
    filling.measured.push_back(measured);
    added(filling);
}

void RowPipeline::flush() {
    submit(true);
    drain(true);
}

void RowPipeline::submit(bool ended) {
    Batch& filling = slot(inFlight_);
    if (filling.points.size() <= filling.begin) {
        filling.points.clear();  // nothing of its own
        filling.measured.clear();
        return;
    }
    filling.end = ended ? filling.points.size() : filling.points.size() - aperture_;
    carry_.clear();
    carryMeasured_.clear();
    if (!ended && aperture_ > 0) {
        // The aperture before the next batch's first point, and the points after it so far.
        const size_t keep = std::min(filling.points.size(), 2 * aperture_);
        // Copied before the batch is handed over, since its points are cleared once its text is
        // out, and without workers the next batch uses this very slot.
        carry_.assign(filling.points.end() - ptrdiff_t(keep), filling.points.end());
        if (filling.corrected) {
            carryMeasured_.assign(filling.measured.end() - ptrdiff_t(keep), filling.measured.end());
        }
    }
    const size_t sweep = filling.sweep;
    const SweepForm form = filling.form;
    const bool corrected = filling.corrected;
    const SweepForm measuredForm = filling.measuredForm;
    // While fewer points than one batch have come in all, the text is made here, so a small input
    // starts no threads. Once threads exist this way is closed, as it would put text ahead of
    // batches in flight.
    if (workers_.empty() && (workerCount_ == 0 || pointsGiven_ < batchPoints_)) {
        // Everything before it is out already: no worker has had a batch.
        formatBatch(filling);
        put_(filling.text);
        filling.points.clear();
        filling.measured.clear();
    } else {
        startWorkers();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            filling.state = State::Waiting;
            ++inFlight_;
        }
        waiting_.notify_one();
        // This leaves a slot free to fill: with 3 workers there are 9 slots, and drain(false)
        // returns once at most 7 are in flight.
        drain(false);
    }
    if (carry_.empty()) return;
    Batch& next = slot(inFlight_);
    next.sweep = sweep;
    next.form = form;
    next.corrected = corrected;
    next.measuredForm = measuredForm;
    next.points.assign(carry_.begin(), carry_.end());
    next.measured.assign(carryMeasured_.begin(), carryMeasured_.end());
    next.begin = carry_.size() - aperture_;
}

void RowPipeline::startWorkers() {
    if (!workers_.empty()) return;
    for (unsigned i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { work(); });
}

// The caller holds mutex_. Looking from the oldest batch on gets the text due out first made
// first; Taken then keeps other threads off the batch while it is formatted unlocked.
RowPipeline::Batch* RowPipeline::takeWaiting() {
    for (size_t k = 0; k < inFlight_; ++k) {
        Batch& batch = slot(k);
        if (batch.state == State::Waiting) {
            batch.state = State::Taken;
            return &batch;
        }
    }
    return nullptr;
}

void RowPipeline::formatBatch(Batch& batch) const {
    batch.text.clear();
    format_({batch.sweep, batch.form, batch.points, batch.begin, batch.end, batch.measuredForm,
             batch.measured},
            batch.text);
}

void RowPipeline::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        Batch* batch = nullptr;
        while (!stopping_ && (batch = takeWaiting()) == nullptr) waiting_.wait(lock);
        if (batch == nullptr) return;
        lock.unlock();
        formatBatch(*batch);
        lock.lock();
        batch->state = State::Done;
        finished_.notify_one();
    }
}

void RowPipeline::drain(bool all) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Only this thread moves a finished batch out, so it may put it out unlocked.
        while (inFlight_ > 0 && slot(0).state == State::Done) {
            Batch& done = slot(0);
            lock.unlock();
            put_(done.text);
            done.points.clear();
            done.measured.clear();
            lock.lock();
            done.state = State::Filling;
            head_ = (head_ + 1) % slots_.size();
            --inFlight_;
        }
        const bool full = all ? inFlight_ > 0 : inFlight_ + 1 >= slots_.size();
        if (!full) return;
        if (Batch* batch = takeWaiting()) {
            lock.unlock();
            formatBatch(*batch);
            lock.lock();
            batch->state = State::Done;
            continue;
        }
        // Nothing is waiting to be formatted and the oldest batch is not done, so a worker has it
        // and will signal.
        finished_.wait(lock);
    }
}

}  // namespace kelmora
