// The data file: one fixed-column text file per stored table, and the run's one connection.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "records/run_state.hpp"
#include "textio/console.hpp"
#include "textio/line_sink.hpp"
#include "textio/line_source.hpp"
#include "textio/number_format.hpp"
#include "textio/read_status.hpp"
#include "textio/table_lines.hpp"

namespace kelmora {

// The header line, 26 characters, written and read by these fields (the point lines are table
// lines, whose fields table_lines.hpp gives).
inline constexpr std::string_view HEADER_MARK = "..";  // columns 1-2, passed over on reading
inline constexpr int HEADER_FORMAT_WIDTH = 2;          // each of the three notation codes
inline constexpr int HEADER_UNIT_WIDTH = 1;            // the unit letter
inline constexpr NumberField HEADER_FACTOR_FIELD = {5, 3};
inline constexpr int HEADER_COUNT_WIDTH = 3;  // pointCount
inline constexpr int HEADER_FLAG_WIDTH = 3;   // hasOtherReference
inline constexpr NumberField HEADER_REFERENCE_FIELD = REFERENCE_FIELD;  // as shown on its line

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
    std::string content;                   // the bytes of a disk file being read
};

// Reads the whole of the open disk file into file.content (a read error ends it early).
void loadDataFile(DataFile& file);

// Connects the data file named by run.fileName (trimmed; a blank name takes the next
// command-line argument or asks for one). Closes any earlier connection first. Storing
// creates a new file only. Returns Accepted or the error; the caller decides whether a
// failure is fatal (reading) or reported and asked again (storing).
ReadStatus openDataFile(DataFile& file, Console& console, const RunState& run, FileAccess access);

// Writes the header, title, other-reference line, heading, dashes and one line per point,
// each ending in CR LF, and makes sure they reach the disk. Returns Accepted or the error.
ReadStatus writeDataFile(DataFile& file, Console& console, const RunState& run,
                         const PointTable& table);
// The same lines, without their line ends, put to any sink.
void putDataFileLines(LineSink& sink, const RunState& run, const PointTable& table);

// Writes one line to `report` naming every field of the data file of this table that is too
// wide for its field and so is written as asterisks, which the reader refuses (a point's
// frequency, the frequency factor, the other-reference flag, the other reference impedance;
// the value fields always fit); writes nothing when every field fits. Returns how many it
// named.
int writeOverflowReport(std::ostream& report, std::string_view name, const RunState& run,
                        const PointTable& table);

// Fills the run state and the points that the file's lines name. Any failure is the fatal
// report (operation "READ", the file name). A disk file is read from file.content, which is
// loaded first unless it holds the file already.
void readDataFile(DataFile& file, Console& console, RunState& run, PointTable& table);

// Fills the run state and the points that the lines of a data file name. Returns Accepted or
// the error; the source's line number is then the line that failed.
ReadStatus readDataLines(LineSource& lines, RunState& run, PointTable& table);

// Closes the connection if there is one; what was written stays.
void closeDataFile(DataFile& file);

// Removes the file that this connection created (after a failed store) and disconnects.
void discardDataFile(DataFile& file);

}  // namespace kelmora
