// The console layer: every shown line and every answer pass through here.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "textio/read_status.hpp"

namespace kelmora {

struct Screen;
struct DataFile;
class InputBuffer;

struct ConsoleState {
    bool lineOpen = false;  // a line has been written and its line break is still owed
    bool keepLine = false;  // the last line ended without a line end: the cursor stays behind it
};

// Thrown to end the run: the stop (exit code 0) or the fatal report (exit code 1). Caught
// once, where the program or a test runs the dialogue.
struct ProgramExit {
    int exitCode;
};

// The console of the run: its state and the three standard handles.
struct Console {
    Console(std::istream& input, std::ostream& output, std::ostream& error);

    ConsoleState state;
    std::istream& in;                     // answer lines
    std::ostream& out;                    // shown lines, the stop message
    std::ostream& err;                    // the fatal report
    Screen* screen = nullptr;      // the screen that follows console output, if any
    DataFile* dataFile = nullptr;  // the run's data file, closed at every program end
    std::string line;              // the last answer line read (capacity kept from start-up)
    InputBuffer* answers = nullptr;  // the answers' buffer when it can tell whether one waits
};

// The three kinds of answer field.
enum class FieldKind : uint8_t { Integer, Real, Text };

// One field of an answer and where its value goes.
struct AnswerField {
    FieldKind kind;
    int width;  // 4 for integers, 10 for reals, the text length for text
    int16_t* integer = nullptr;
    float* real = nullptr;
    char* text = nullptr;
};

// Writes bytes to standard output (and to the screen that follows the console).
void writeConsole(Console& console, std::string_view bytes);

// The bytes written before an output line's text for its control character: blank (and any
// character other than "0", "1", "+") a line break when a line is open, "0" one empty line
// first, "1" a new page, "+" a carriage return (overprint).
std::string_view lineAdvance(char control, bool lineOpen);

// Writes one output line; its first character is the control character (blank: new line,
// "0": one empty line first, "1": new page, "+": overprint). With `noLineEnd` the cursor
// stays behind the text.
void showLine(Console& console, std::string_view line, bool noLineEnd = false);

// Writes the question as " text " and leaves the cursor behind it.
void askQuestion(Console& console, std::string_view text);

// Reads one answer line into `fields`. Guarded: returns the status. Unguarded: any failure
// is the fatal report, success returns 0.
ReadStatus readAnswer(Console& console, const AnswerField* fields, int count, bool guarded);

// The orderly end of a guarded read: the end of input stops the run (stop message, exit
// code 0); any other status is returned as it is.
ReadStatus stopAtEndOfInput(Console& console, ReadStatus status);

// A guarded read whose end of input is still the fatal report (E6501 READ(CON)), as for an
// unguarded one; any other status is returned as it is.
ReadStatus fatalAtEndOfInput(Console& console, ReadStatus status);

// Three integer fields of 4 characters; the caller uses the first one, two or three.
ReadStatus readIntegers(Console& console, int16_t (&values)[3], bool guarded);
// Three real fields of 10 characters; the caller uses the first one or three.
ReadStatus readReals(Console& console, float (&values)[3], bool guarded);
// One text field of `length` characters, blank padded.
ReadStatus readText(Console& console, char* text, int length, bool guarded);

// Reads one raw line (its line end removed) into console.line. Returns false at the end of
// input: the end of the stream, or a line whose last character is control-Z.
bool readConsoleLine(Console& console);

// Writes the fatal report to standard error, closes the files and ends the run with exit
// code 1. `operation` is "READ", "WRITE" or "OPEN"; `unit` is "CON" or the file name.
// A `fileLine` above 0 names the line of a Touchstone file after the description.
[[noreturn]] void fatalError(Console& console, ReadStatus number, std::string_view operation,
                             std::string_view unit, int fileLine = 0);

// Writes the fatal report's bytes to standard error without ending the run (used where a
// failed store is reported and the name asked again).
void writeErrorReport(Console& console, ReadStatus number, std::string_view operation,
                      std::string_view unit, int fileLine = 0);

// The normal end: "Stop - Program terminated." on a fresh line, output flushed, files
// closed. The caller then ends the run with exit code 0.
void endRun(Console& console);

// The normal end from anywhere in the dialogue (the end of input at a question): endRun,
// then the ProgramExit with exit code 0.
[[noreturn]] void stopProgram(Console& console);

}  // namespace kelmora
