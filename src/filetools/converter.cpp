// The converter reads its input whole (the file's own buffer is the only memory that grows
// with it), converts one point after the other and writes each as soon as it is converted.
#include "filetools/converter.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "convert/conversion.hpp"
#include "convert/notations.hpp"
#include "datafile/data_file.hpp"
#include "exchange/csv_write.hpp"
#include "exchange/exchange_number.hpp"
#include "exchange/file_kinds.hpp"
#include "exchange/touchstone_points.hpp"
#include "exchange/touchstone_read.hpp"
#include "exchange/touchstone_write.hpp"
#include "records/run_state.hpp"
#include "text/line_source.hpp"
#include "text/prompts.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";

// Lines to standard output, each ended by CR LF.
class StreamSink final : public LineSink {
public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void put(std::string_view line) override {
        out_.write(line.data(), std::streamsize(line.size()));
        out_.write(LINE_END.data(), std::streamsize(LINE_END.size()));
    }
    bool failed() const { return !out_; }

private:
    std::ostream& out_;
};

// Lines to a new disk file, each ended by CR LF; the first failure is kept.
class FileSink final : public LineSink {
public:
    explicit FileSink(std::FILE* file) : file_(file) {}
    void put(std::string_view line) override {
        if (error_ != 0) return;
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
            std::fwrite(LINE_END.data(), 1, LINE_END.size(), file_) != LINE_END.size()) {
            error_ = errno != 0 ? errno : EIO;
        }
    }
    // Flushes and syncs the file. Returns 0 or the system's error code.
    int finish() {
        if (error_ == 0 && std::fflush(file_) != 0) error_ = errno;
        if (error_ == 0 && ::fsync(fileno(file_)) != 0 && errno != EINVAL) error_ = errno;
        return error_;
    }

private:
    std::FILE* file_;
    int error_ = 0;
};

// Where the converted points go: CSV rows or Touchstone lines.
class PointWriter {
public:
    PointWriter(LineSink& sink, bool touchstone) : sink_(sink), touchstone_(touchstone) {}

    // The header row (CSV) or the comment and option line (Touchstone), once.
    void begin(const RunState& run, std::string_view title) {
        if (touchstone_) {
            putTouchstoneHeader(sink_, title, run.unitLetter);
            return;
        }
        const int16_t codes[3] = {run.inputFormat, run.outputFormat1, run.outputFormat2};
        std::string_view fields[7] = {frequencyHeading(run.unitLetter)};
        for (int i = 0; i < 3; ++i) {
            fields[1 + 2 * i] = withoutBlanks(formatHeading(codes[i], 1));
            fields[2 + 2 * i] = withoutBlanks(formatHeading(codes[i], 2));
        }
        putCsvRow(sink_, fields, 7);
    }

    // One point: its frequency and input pair converted with `input` settings into the two
    // output notations with `output` settings.
    void point(const RunState& run, float frequency, float value1, float value2,
               const ConversionSettings& input, const ConversionSettings& output) {
        if (touchstone_) {
            const InternalPair z =
                convertInput(frequency, value1, value2, notationOf(run.inputFormat), input);
            putTouchstonePoint(sink_, frequency, z, output);
            return;
        }
        TablePoint point;
        point.frequency = frequency;
        point.value[1] = value1;
        point.value[2] = value2;
        convertTablePoint(point, run, input, output);
        const ExchangeNumber numbers[7] = {
            ExchangeNumber(point.frequency), ExchangeNumber(point.value[1]),
            ExchangeNumber(point.value[2]),  ExchangeNumber(point.value[3]),
            ExchangeNumber(point.value[4]),  ExchangeNumber(point.value[5]),
            ExchangeNumber(point.value[6])};
        putCsvNumbers(sink_, numbers, 7);
    }

private:
    LineSink& sink_;
    bool touchstone_;
};

// The one-line message of an input that cannot be read: "kelmora: FILE:LINE: problem (E6702)".
void reportInput(std::ostream& err, std::string_view name, int line, ReadStatus status) {
    err << CONVERT_MESSAGE_LEAD << name;
    if (line > 0) err << ':' << line;
    err << ": " << errorDescription(status) << CONVERT_ERROR_LEAD << errorNumber(status)
        << CONVERT_ERROR_TAIL << '\n';
}

// Reads the whole file `name` into `content`. Returns 0 or the system's error code.
int loadInput(const std::string& name, std::string& content) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    if (S_ISREG(status.st_mode)) content.reserve(size_t(status.st_size));
    char block[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (count == 0) break;
        content.append(block, size_t(count));
    }
    ::close(fd);
    return 0;
}

struct Conversion {
    const ConverterOptions& options;
    std::string_view content;
    PointWriter& writer;
    std::ostream& err;
};

// The settings of the outputs: the unit's frequency factor, --zo.
ConversionSettings outputSettings(const RunState& run, const ConverterOptions& options) {
    ConversionSettings settings = run.settings;
    settings.otherReference = options.otherReference;
    return settings;
}

void chooseOutputs(RunState& run, const ConverterOptions& options) {
    run.outputFormat1 = options.output1;
    run.outputFormat2 = options.output2;
    defaultSecondOutput(run);
}

// The whole file is checked before the first line is written: an input that cannot be read
// gives its message and no output.
int convertTouchstone(const Conversion& c) {
    const TouchstoneCheck check = checkTouchstone(c.content, c.options.input);
    if (check.status != ReadStatus::EndOfInput) {
        reportInput(c.err, c.options.input, check.failureLine, check.status);
        return INPUT_REFUSED;
    }
    RunState run;
    const TouchstoneNotation notation = touchstoneNotation(check.header);
    run.inputFormat = codeOf(notation.notation);
    chooseUnit(run, notation.unitLetter);
    chooseOutputs(run, c.options);
    const ConversionSettings settings = outputSettings(run, c.options);
    if (check.records > 0) c.writer.begin(run, touchstoneTitle(check.header, c.options.input));
    MemoryLines lines(c.content);
    TouchstoneReader reader(lines, c.options.input);
    TouchstoneRecord record;
    while (reader.next(record) == ReadStatus::Accepted) {
        const TouchstonePoint point = touchstonePoint(reader.header(), record);
        c.writer.point(run, point.frequency, point.value1, point.value2, settings, settings);
    }
    return CONVERTED;
}

int convertDataFile(const Conversion& c) {
    MemoryLines lines(c.content);
    RunState run;
    auto table = std::make_unique<PointTable>();
    if (const ReadStatus status = readDataLines(lines, run, *table);
        status != ReadStatus::Accepted) {
        reportInput(c.err, c.options.input, lines.lineNumber(), status);
        return INPUT_REFUSED;
    }
    // The input pair is read against the file's own other reference.
    ConversionSettings input = run.settings;
    chooseOutputs(run, c.options);
    const ConversionSettings output = outputSettings(run, c.options);
    c.writer.begin(run, std::string_view(run.title.data(), run.title.size()));
    for (int i = 1; i <= run.pointCount; ++i) {
        const TablePoint& p = table->point[size_t(i)];
        c.writer.point(run, p.frequency, p.value[1], p.value[2], input, output);
    }
    return CONVERTED;
}

int convertInto(const ConverterOptions& options, std::string_view content, LineSink& sink,
                std::ostream& err) {
    PointWriter writer(sink, storedKindOfName(options.output) == StoredKind::Touchstone);
    const Conversion conversion{options, content, writer, err};
    if (startsTouchstone(content)) return convertTouchstone(conversion);
    return convertDataFile(conversion);
}

}  // namespace

int runConverter(const ConverterOptions& options, std::ostream& out, std::ostream& err) {
    std::string content;
    if (const int error = loadInput(options.input, content)) {
        err << CONVERT_MESSAGE_LEAD << options.input << ": " << std::strerror(error) << '\n';
        return INPUT_REFUSED;
    }
    if (options.output.empty()) {
        StreamSink sink(out);
        const int status = convertInto(options, content, sink, err);
        out.flush();
        if (status == CONVERTED && sink.failed()) {
            err << CONVERT_STDOUT_FAILED << '\n';
            return INPUT_REFUSED;
        }
        return status;
    }
    // The output is a new file: an existing one is never overwritten, and a conversion that
    // fails leaves no file behind.
    const int fd = ::open(options.output.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(options.output.c_str());
        }
        err << CONVERT_MESSAGE_LEAD << options.output << ": " << std::strerror(error) << '\n';
        return INPUT_REFUSED;
    }
    FileSink sink(file);
    int status = convertInto(options, content, sink, err);
    const int error = sink.finish();
    std::fclose(file);
    if (status == CONVERTED && error != 0) {
        err << CONVERT_MESSAGE_LEAD << options.output << ": " << std::strerror(error) << '\n';
        status = INPUT_REFUSED;
    }
    if (status != CONVERTED) ::unlink(options.output.c_str());
    return status;
}

}  // namespace kelmora
