// What a read, an open or a write of the console or a data file came to: accepted, the end of
// input, or the error number that the fatal report shows.
#pragma once

#include <cstdint>

namespace kelmora {

// The outcome of every read of an answer or a data-file field, and of every open and write of
// a data file. A guarded read hands it back; an unguarded one ends the run with the fatal
// report of its number (EndOfInput is reported as InputEnded).
enum class ReadStatus : int16_t {
    Accepted = 0,             // the answer or field was read; the file was opened or written
    EndOfInput = -1,          // the console input ended (a guarded read)
    IntegerRange = 6100,      // an integer outside -32768..32767
    IntegerCharacter = 6101,  // a character that does not belong in an integer
    SecondPoint = 6102,       // a real with a second decimal point before any digit
    RealCharacter = 6103,     // a character that does not belong in a real
    RealRange = 6104,         // a real beyond the single-precision range
    RadixTwice = 6302,        // radix notation with the base given twice
    RadixBase = 6303,         // a radix base outside 2..36
    AccessDenied = 6414,      // opening refused
    FileExists = 6415,        // a file to be stored exists already
    FileNotFound = 6416,      // a file to be read does not exist
    TooManyFiles = 6417,      // no file handle left
    WriteRefused = 6421,      // writing refused by the system
    DiskFull = 6422,          // the disk is full while writing
    InputEnded = 6501,        // the console input or the data file ended
    OutsideTable = 6601,      // a data file names values outside the table
    NameTooLong = 6602,       // a "Filename =" answer longer than the 20 characters it is held in
    // A Touchstone file that cannot be read; the report names its line.
    TouchstoneNoData = 6701,          // no network data at all
    TouchstoneWord = 6702,            // a word where a number belongs
    TouchstoneMissingValue = 6703,    // a record (or the option R) without its last value
    TouchstoneOption = 6704,          // an unknown option word
    TouchstoneReference = 6705,       // a reference impedance of 0 or below
    TouchstoneFrequency = 6706,       // frequencies that do not increase in the network data
    TouchstonePorts = 6707,           // three or more ports
    TouchstoneRange = 6708,           // a number the table's single precision cannot hold
    TouchstoneKeyword = 6709,         // a keyword or its value not understood
    TouchstoneExtraValues = 6710,     // more values on a line than its record holds
    TouchstoneFrequencyCount = 6711,  // [Number of Frequencies] differs from the records held
    TouchstoneDoubleRange = 6712,     // a number beyond the double-precision range
    NoSecondPort = 6713,              // port 2 asked of a file with one port
    TouchstoneNoOptionLine = 6714,    // a file named as Touchstone, its data before any option line
};

// The error number of the fatal report (0 for Accepted, -1 for EndOfInput).
constexpr int errorNumber(ReadStatus status) { return int(status); }

}  // namespace kelmora
