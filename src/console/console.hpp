// The console layer: every shown line and every answer pass through here. Each job has one
// home: lines shown (console_output.cpp), answers read (console_input.cpp), the screen that
// follows the console (console_screen.cpp) and the ends of the run (run_end.hpp).
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "text/read_status.hpp"

namespace kelmora {

struct Screen;
class InputBuffer;

struct ConsoleState {
    bool lineOpen = false;  // a line has been written and its line break is still owed
    bool keepLine = false;  // the last line ended without a line end: the cursor stays behind it
};

// The console of the run: its state and the three standard handles.
struct Console {
    // `answerBuffer` is the program's own buffer behind `input` when it has one: it tells
    // whether the next answer is already there, so that shown lines are sent only before a
    // read that may wait. Without it every read may wait.
    Console(std::istream& input, std::ostream& output, std::ostream& error,
            InputBuffer* answerBuffer = nullptr);

    ConsoleState state;
    std::istream& in;          // answer lines
    std::ostream& out;         // shown lines, the stop message
    std::ostream& err;         // the fatal report
    Screen* screen = nullptr;  // the screen that follows console output, if any
    std::string line;          // the last answer line read (capacity kept from start-up)
    InputBuffer* answers;      // the answers' buffer when it can tell whether one waits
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

// Lines shown.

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

// Answers read.

// Reads one answer line into `fields`. Guarded: returns the status, EndOfInput at the end of
// input. Unguarded: any failure, the end of input included, is the fatal report (E6501 at
// the end of input); success returns Accepted.
ReadStatus readAnswer(Console& console, const AnswerField* fields, int count, bool guarded);

// Three integer fields of 4 characters; the caller uses the first one, two or three.
ReadStatus readIntegers(Console& console, int16_t (&values)[3], bool guarded);
// Three real fields of 10 characters; the caller uses the first one or three.
ReadStatus readReals(Console& console, float (&values)[3], bool guarded);
// One text field of `length` characters, blank padded.
ReadStatus readText(Console& console, char* text, int length, bool guarded);

// Reads one raw line (its line end removed) into console.line. Returns false at the end of
// input: the end of the stream, or a line whose last character is control-Z.
bool readConsoleLine(Console& console);

// The screen that follows the console.

// Called before every answer is read: on the graphics screen the picture is shown (and its
// image written); a picture that could not be written is reported on standard error.
void showScreenBeforeAnswer(Console& console);

}  // namespace kelmora
