// A data-file test bench: a console on string streams, the run's records, and a scratch
// folder that is the working folder while the test runs (file names are 20 characters).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/run_end.hpp"
#include "datafile/data_file.hpp"
#include "datafile/data_file_name.hpp"
#include "records/run_state.hpp"
#include "support/middle_dots.hpp"

namespace kelmora::testing_support {

inline std::string fixturePath(std::string_view name) {
    return std::string(KELMORA_TEST_DATA) + "/datafile/data/" + std::string(name);
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream stream(path, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
}

// The lines of a file, split at CR LF; the text after the last CR LF is not a line.
inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "bytes after the last line end";
    return lines;
}

// The fatal report's bytes on standard error.
inline std::string fatalReport(int number, std::string_view operation, std::string_view unit,
                               std::string_view description) {
    return "\r\nrun-time error E" + std::to_string(number) + ": " + std::string(operation) + "(" +
           std::string(unit) + ")\r\n- " + std::string(description) + "\r\n";
}

class DataFileTest : public ::testing::Test {
protected:
    DataFileTest() : console(in, out, err) {}

    void SetUp() override {
        char pattern[] = "/tmp/kelmora-data-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }

    void TearDown() override {
        closeDataFile(file);
        std::filesystem::current_path(previousFolder);
        std::filesystem::remove_all(folder);
    }

    // Sets the "Filename =" answer, blank padded to its 20 characters.
    void setFileName(std::string_view name) {
        run.fileName.fill(' ');
        for (size_t i = 0; i < name.size() && i < run.fileName.size(); ++i)
            run.fileName[i] = name[i];
    }

    // Sets the title, blank padded to its 80 characters.
    void setTitle(std::string_view title) {
        run.title.fill(' ');
        for (size_t i = 0; i < title.size() && i < run.title.size(); ++i) run.title[i] = title[i];
    }

    // Sets the "Filename =" answer and opens the file named, as chooseName gives the name.
    ReadStatus open(std::string_view name, FileAccess access) {
        setFileName(name);
        return openDataFile(file, chooseName(), access);
    }

    // The name an open uses: the answer as the file layer takes it, trimmed. Tests of the
    // dialogue's choice of names (blank answers) put theirs here.
    std::function<std::string_view()> chooseName = [this] {
        return trimFileName(std::string_view(run.fileName.data(), run.fileName.size()));
    };

    // Opens `name` to store and writes the table. Returns the first error, or Accepted.
    ReadStatus store(std::string_view name) {
        const ReadStatus status = open(name, FileAccess::Store);
        return status != ReadStatus::Accepted ? status : writeDataFile(file, console, run, table);
    }

    // Runs the read; a failure is reported as the dialogue reports it, the fatal report, and
    // gives its exit code 1; -1 when the read succeeded.
    int readExitCode() {
        const ReadStatus status = readDataFile(file, console, run, table);
        if (status == ReadStatus::Accepted) return -1;
        writeErrorReport(console, status, "READ", file.name);
        return 1;
    }

    // Opens `name` to read and reads it. Returns the exit code as readExitCode does.
    int read(std::string_view name) {
        const ReadStatus status = open(name, FileAccess::Read);
        EXPECT_EQ(status, ReadStatus::Accepted) << name;
        return status != ReadStatus::Accepted ? errorNumber(status) : readExitCode();
    }

    std::string titleText() const { return std::string(run.title.data(), run.title.size()); }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console;
    DataFile file;
    RunState run;
    PointTable table;
    std::filesystem::path folder;
    std::filesystem::path previousFolder;
};

}  // namespace kelmora::testing_support
