// The data file: one fixed-column text file per stored table, and the run's one connection.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogue/run_state.hpp"
#include "textio/console.hpp"

namespace kelmora {

inline constexpr int ERROR_ACCESS_DENIED = 6414;   // opening refused
inline constexpr int ERROR_FILE_EXISTS = 6415;     // a file to be stored exists already
inline constexpr int ERROR_FILE_NOT_FOUND = 6416;  // a file to be read does not exist
inline constexpr int ERROR_TOO_MANY_FILES = 6417;  // no file handle left
inline constexpr int ERROR_WRITE_REFUSED = 6421;   // writing refused by the system
inline constexpr int ERROR_DISK_FULL = 6422;       // the disk is full while writing
inline constexpr int ERROR_OUTSIDE_TABLE = 6601;   // a data file names values outside the table

enum class FileAccess : uint8_t { Read, Store };

// What a connection reaches: a disk file or one of the device names.
enum class FileTarget : uint8_t { None, Disk, Console, ErrorOutput, Null };

// The run's one data-file connection, and the command-line arguments that stand in for
// blank file names.
struct DataFile {
    FileTarget target = FileTarget::None;  // what is connected, None when unconnected
    FileAccess access = FileAccess::Read;  // reading or storing
    std::FILE* file = nullptr;             // the open disk file
    std::string name;                      // the trimmed file name as opened
    bool created = false;                  // this connection created the disk file
    std::vector<std::string> arguments;    // command-line file names, in order
    size_t nextArgument = 0;               // the first argument no open has taken yet
};

// Connects the data file named by run.fileName (trimmed; a blank name takes the next
// command-line argument or asks for one). Closes any earlier connection first. Storing
// creates a new file only. Returns 0 or the error number; the caller decides whether a
// failure is fatal (reading) or reported and asked again (storing).
int openDataFile(DataFile& file, Console& console, RunState& run, FileAccess access);

// Writes the header, title, other-reference line, heading, dashes and one line per point,
// each ending in CR LF, and makes sure they reach the disk. Returns 0 or the error number.
int writeDataFile(DataFile& file, Console& console, const RunState& run, const PointTable& table);

// Fills the run state and the points that the file's lines name. Any failure is the fatal
// report (operation "READ", the file name).
void readDataFile(DataFile& file, Console& console, RunState& run, PointTable& table);

// Closes the connection if there is one; what was written stays.
void closeDataFile(DataFile& file);

// Removes the file that this connection created (after a failed store) and disconnects.
void discardDataFile(DataFile& file);

}  // namespace kelmora
