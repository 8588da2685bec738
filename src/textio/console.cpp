#include "textio/console.hpp"

#include <array>
#include <cassert>

#include "platform/screen.hpp"
#include "platform/standard_streams.hpp"
#include "textio/answer_fields.hpp"
#include "textio/data_file.hpp"
#include "textio/prompts.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";
inline constexpr int ANSWER_LINE_CAPACITY = 256;

// "kelmora: cannot write the plot image NAME: REASON" on standard error; the run goes on.
void reportImageFailure(Console& console) {
    const Screen& screen = *console.screen;
    console.out.flush();
    console.err << PLOT_IMAGE_FAILED << screen.imageName << ": " << screen.imageProblem << LINE_END;
    console.err.flush();
}

void closeFiles(Console& console) {
    if (console.dataFile != nullptr) closeDataFile(*console.dataFile);
}

// Whether reading the next answer may have to wait for the other end. Shown lines are sent
// before such a read only: a script that gave its answers ahead gets the session's output in
// one piece, while a person or a program that waits for each prompt sees it before the read
// waits. Answers from a stream that cannot tell are taken as ones that may wait.
bool answerMayWait(const Console& console) {
    return console.answers == nullptr || !console.answers->lineReady();
}

}  // namespace

Console::Console(std::istream& input, std::ostream& output, std::ostream& error)
    : in(input), out(output), err(error), answers(dynamic_cast<InputBuffer*>(input.rdbuf())) {
    line.reserve(ANSWER_LINE_CAPACITY);
}

void writeConsole(Console& console, std::string_view bytes) {
    if (console.screen == nullptr || screenConsoleOutput(*console.screen, bytes)) {
        // Straight into the stream's buffer: a shown line is written in two or three pieces,
        // and the stream's own checks around each piece cost more than the piece.
        console.out.rdbuf()->sputn(bytes.data(), std::streamsize(bytes.size()));
    }
}

std::string_view lineAdvance(char control, bool lineOpen) {
    switch (control) {
        case '0':
            return lineOpen ? "\r\n\r\n" : "\r\n";
        case '1':
            return "\r\n\f\b \r";
        case '+':
            return "\r";
        default:  // blank, and every other character, which is not shown
            return lineOpen ? LINE_END : "";
    }
}

void showLine(Console& console, std::string_view line, bool noLineEnd) {
    ConsoleState& state = console.state;
    if (state.keepLine) {
        // The line continues the current screen line; its first character is shown.
        writeConsole(console, line);
    } else {
        const char control = line.empty() ? ' ' : line[0];
        const std::string_view text = line.empty() ? line : line.substr(1);
        writeConsole(console, lineAdvance(control, state.lineOpen));
        writeConsole(console, text);
    }
    state.lineOpen = true;
    state.keepLine = noLineEnd;
}

void askQuestion(Console& console, std::string_view text) {
    std::array<char, 128> line{};
    assert(text.size() + 2 <= line.size() && "a question text is longer than any the system asks");
    size_t length = 0;
    line[length++] = ' ';
    text.copy(line.data() + length, text.size());
    length += text.size();
    line[length++] = ' ';
    showLine(console, std::string_view(line.data(), length), true);
}

bool readConsoleLine(Console& console) {
    // A line already whole in the program's own input buffer is copied from there at once;
    // any other line is read through the stream.
    std::string_view buffered;
    if (console.answers != nullptr && console.answers->takeBufferedLine(buffered)) {
        console.line.assign(buffered);
    } else {
        console.line.clear();
        if (!std::getline(console.in, console.line) && console.line.empty()) {
            console.in.clear(console.in.rdstate() & ~std::ios::failbit);
            return false;
        }
    }
    if (!console.line.empty() && console.line.back() == '\r') console.line.pop_back();
    if (!console.line.empty() && console.line.back() == '\x1a') return false;
    return true;
}

ReadStatus readAnswer(Console& console, const AnswerField* fields, int count, bool guarded) {
    ConsoleState& state = console.state;
    if (state.lineOpen && !state.keepLine) writeConsole(console, LINE_END);
    state.keepLine = false;
    if (answerMayWait(console)) console.out.flush();
    if (console.screen != nullptr && !screenBeforeAnswer(*console.screen)) {
        reportImageFailure(console);
    }

    ReadStatus status = ReadStatus::Accepted;
    if (!readConsoleLine(console)) {
        status = ReadStatus::EndOfInput;
    } else {
        FieldCursor cursor(console.line);
        for (int i = 0; i < count && status == ReadStatus::Accepted; ++i) {
            const AnswerField& field = fields[i];
            switch (field.kind) {
                case FieldKind::Integer:
                    status = cursor.integer(field.width, *field.integer);
                    break;
                case FieldKind::Real:
                    status = cursor.real(field.width, 0, *field.real);
                    break;
                case FieldKind::Text:
                    cursor.text(field.text, field.width);
                    break;
            }
        }
    }
    if (status == ReadStatus::Accepted) {
        state.lineOpen = false;
        return status;
    }
    if (guarded) return status;
    fatalError(console, status == ReadStatus::EndOfInput ? ReadStatus::InputEnded : status,
               OPERATION_READ, CONSOLE_UNIT);
}

ReadStatus fatalAtEndOfInput(Console& console, ReadStatus status) {
    if (status == ReadStatus::EndOfInput) {
        fatalError(console, ReadStatus::InputEnded, OPERATION_READ, CONSOLE_UNIT);
    }
    return status;
}

ReadStatus stopAtEndOfInput(Console& console, ReadStatus status) {
    if (status == ReadStatus::EndOfInput) stopProgram(console);
    return status;
}

ReadStatus readIntegers(Console& console, int16_t (&values)[3], bool guarded) {
    int16_t read[3] = {0, 0, 0};
    const AnswerField fields[3] = {{FieldKind::Integer, INTEGER_FIELD_WIDTH, &read[0]},
                                   {FieldKind::Integer, INTEGER_FIELD_WIDTH, &read[1]},
                                   {FieldKind::Integer, INTEGER_FIELD_WIDTH, &read[2]}};
    const ReadStatus status = readAnswer(console, fields, 3, guarded);
    if (status == ReadStatus::Accepted) {
        for (int i = 0; i < 3; ++i) values[i] = read[i];
    }
    return status;
}

ReadStatus readReals(Console& console, float (&values)[3], bool guarded) {
    float read[3] = {0.0f, 0.0f, 0.0f};
    const AnswerField fields[3] = {{FieldKind::Real, REAL_FIELD_WIDTH, nullptr, &read[0]},
                                   {FieldKind::Real, REAL_FIELD_WIDTH, nullptr, &read[1]},
                                   {FieldKind::Real, REAL_FIELD_WIDTH, nullptr, &read[2]}};
    const ReadStatus status = readAnswer(console, fields, 3, guarded);
    if (status == ReadStatus::Accepted) {
        for (int i = 0; i < 3; ++i) values[i] = read[i];
    }
    return status;
}

ReadStatus readText(Console& console, char* text, int length, bool guarded) {
    const AnswerField field{FieldKind::Text, length, nullptr, nullptr, text};
    return readAnswer(console, &field, 1, guarded);
}

void writeErrorReport(Console& console, ReadStatus status, std::string_view operation,
                      std::string_view unit, int fileLine) {
    const int number = errorNumber(status);
    assert(number >= 6000 && number <= 6999 && "the fatal report shows an error number E6nnn");
    const char code[5] = {'E', char('0' + number / 1000 % 10), char('0' + number / 100 % 10),
                          char('0' + number / 10 % 10), char('0' + number % 10)};
    console.out.flush();
    std::ostream& err = console.err;
    err << LINE_END << REPORT_LEAD << std::string_view(code, 5) << ": " << operation << '(' << unit
        << ")\r\n- " << errorDescription(status);
    if (fileLine > 0) err << FILE_LINE_LEAD << fileLine << FILE_LINE_TAIL;
    err << LINE_END;
    err.flush();
}

void fatalError(Console& console, ReadStatus number, std::string_view operation,
                std::string_view unit, int fileLine) {
    writeErrorReport(console, number, operation, unit, fileLine);
    closeFiles(console);
    throw ProgramExit{1};
}

void endRun(Console& console) {
    if (console.state.lineOpen) writeConsole(console, LINE_END);
    writeConsole(console, STOP_MESSAGE);
    writeConsole(console, LINE_END);
    console.out.flush();
    closeFiles(console);
}

void stopProgram(Console& console) {
    endRun(console);
    throw ProgramExit{0};
}

}  // namespace kelmora
