// Reads arbitrary bytes as a data file, once from a disk file and once from the console
// device. Each read either fills the run state and the table or ends with the fatal report;
// it never writes outside the table (the table has exactly its own size on the heap, and the
// standard containers check their indexes). A table that was read is stored again, and the
// stored file reads back, or fails only on a value that overflowed its field.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "convert/formats.hpp"
#include "records/run_state.hpp"
#include "textio/console.hpp"
#include "textio/data_file.hpp"

namespace {

using namespace kelmora;

std::string folder;      // scratch folder of this fuzzing process
std::string inputPath;   // the bytes under test as a disk file
std::string storedPath;  // the table stored again

void require(bool condition) {
    if (!condition) __builtin_trap();
}

void removeScratch() {
    ::unlink(inputPath.c_str());
    ::unlink(storedPath.c_str());
    ::rmdir(folder.c_str());
}

// The console on string streams, the run's records, and the connection.
struct Bench {
    explicit Bench(std::string input) : in(std::move(input)), console(in, out, err) {
        console.dataFile = &file;
    }
    ~Bench() { closeDataFile(file); }

    // Sets "Filename =" to `name` (blank: the next command-line argument is taken).
    void setFileName(std::string_view name) {
        run.fileName.fill(' ');
        name.copy(run.fileName.data(), std::min(name.size(), run.fileName.size()));
    }

    // Opens and reads; returns whether the read filled the table.
    bool read() {
        if (openDataFile(file, console, run, FileAccess::Read) != ReadStatus::Accepted)
            return false;
        try {
            readDataFile(file, console, run, *table);
        } catch (const ProgramExit& exit) {
            require(exit.exitCode == 1);
            require(err.str().rfind("\r\nrun-time error E6", 0) == 0);
            return false;
        }
        return true;
    }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console;
    DataFile file;
    RunState run;
    std::unique_ptr<PointTable> table = std::make_unique<PointTable>();
};

// What a successful read leaves behind fits the table.
void checkTable(const RunState& run) {
    require(run.pointCount >= 0 && run.pointCount <= MAX_POINTS);
    require(isKnownFormat(run.inputFormat));
    require(isKnownFormat(run.outputFormat1));
    require(isKnownFormat(run.outputFormat2));
}

// Stores the table that was read and reads the stored file back.
void storeAndReadBack(Bench& source) {
    ::unlink(storedPath.c_str());
    Bench bench("");
    bench.file.arguments = {storedPath};
    bench.setFileName("");
    bench.run = source.run;
    *bench.table = *source.table;
    require(openDataFile(bench.file, bench.console, bench.run, FileAccess::Store) ==
            ReadStatus::Accepted);
    require(writeDataFile(bench.file, bench.console, bench.run, *bench.table) ==
            ReadStatus::Accepted);

    Bench again("");
    again.file.arguments = {storedPath};
    again.setFileName("");
    if (again.read()) {
        checkTable(again.run);
        require(again.run.inputFormat == source.run.inputFormat);
        require(again.run.outputFormat1 == source.run.outputFormat1);
        require(again.run.outputFormat2 == source.run.outputFormat2);
        require(again.run.pointCount == source.run.pointCount);
        require(again.run.hasOtherReference == source.run.hasOtherReference);
        require(again.run.title == source.run.title);
    } else {
        // Only a value too wide for its field (written as asterisks) stops the read.
        require(again.err.str().find("E6103") != std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kelmora-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    inputPath = folder + "/in.dat";
    storedPath = folder + "/stored.dat";
    require(storedPath.size() <= 79);  // a command-line file name keeps 79 characters
    std::atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::FILE* out = std::fopen(inputPath.c_str(), "wb");
        require(out != nullptr);
        require(std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size());
        std::fclose(out);
    }
    Bench disk("");
    disk.file.arguments = {inputPath};
    disk.setFileName("");
    if (disk.read()) {
        checkTable(disk.run);
        // A flag other than 0 and 1 passes over three lines on reading, but the writer puts
        // the other-reference line there only for 1: such a table does not read back.
        if (disk.run.hasOtherReference == 0 || disk.run.hasOtherReference == 1) {
            storeAndReadBack(disk);
        }
    }

    Bench device{std::string(bytes)};
    device.setFileName("CON");
    if (device.read()) checkTable(device.run);
    return 0;
}
