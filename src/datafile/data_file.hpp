// The data file: one fixed-column text file per stored table, and the run's one connection.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "console/console.hpp"
#include "fields/number_format.hpp"
#include "fields/table_lines.hpp"
#include "platform/file_access.hpp"
#include "records/run_state.hpp"
#include "text/line_sink.hpp"
#include "text/line_source.hpp"
#include "text/read_status.hpp"

namespace kelmora {

// The header line, 26 characters, written and read by these fields (the point lines are table
// lines, whose fields table_lines.hpp gives).
inline constexpr std::string_view HEADER_MARK = "..";  // columns 1-2, passed over on reading
inline constexpr int HEADER_FORMAT_WIDTH = 2;          // each of the three notation codes
inline constexpr int HEADER_UNIT_WIDTH = 1;            // the unit letter
inline constexpr NumberField HEADER_FACTOR_FIELD = {5, 3};
inline constexpr int HEADER_COUNT_WIDTH = 3;                            // pointCount
inline constexpr int HEADER_FLAG_WIDTH = 3;                             // hasOtherReference
inline constexpr NumberField HEADER_REFERENCE_FIELD = REFERENCE_FIELD;  // as shown on its line

enum class FileAccess : uint8_t { Read, Store };

// What a connection reaches: a disk file or one of the device names.
enum class FileTarget : uint8_t { None, Disk, Console, ErrorOutput, Null };

// The run's one data-file connection.
struct DataFile {
    FileTarget target = FileTarget::None;  // what is connected, None when unconnected
    FileAccess access = FileAccess::Read;  // reading or storing
    int input = -1;                        // the disk file being read
    NewFile stored;                        // the disk file being stored, put in place when whole
    std::string name;                      // the trimmed file name as opened
    std::string content;                   // the bytes of a disk file being read
};

// Reads the whole of the disk file being read into file.content (a read error ends it
// early).
void loadDataFile(DataFile& file);

// Connects the data file `name` (trimmed, not blank: the dialogue chooses it). Closes any
// earlier connection first. Storing creates a new file only. Returns Accepted or the error;
// the caller decides whether a failure is fatal (reading) or reported and asked again
// (storing).
ReadStatus openDataFile(DataFile& file, std::string_view name, FileAccess access);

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

// Fills the run state and the points that the connected file's lines name: from the console
// device's answer lines, or from a disk file's bytes (loaded first unless file.content holds
// them; the devices NUL and error output have no lines). Returns Accepted or the error; the
// dialogue makes a failure the fatal report.
ReadStatus readDataFile(DataFile& file, Console& console, RunState& run, PointTable& table);

// Fills the run state and the points that the lines of a data file name. Returns Accepted or
// the error; the source's line number is then the line that failed.
ReadStatus readDataLines(LineSource& lines, RunState& run, PointTable& table);

// Closes the connection if there is one; what was written stays.
void closeDataFile(DataFile& file);

// Disconnects after a failed store: the file being stored is never put in place.
void discardDataFile(DataFile& file);

}  // namespace kelmora
