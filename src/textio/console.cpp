#include "textio/console.hpp"

#include <array>

#include "platform/screen.hpp"
#include "textio/answer_fields.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";
inline constexpr int ANSWER_LINE_CAPACITY = 4096;

void closeFiles(Console& console) {
    if (console.closeFiles != nullptr) console.closeFiles(console.closeFilesContext);
}

}  // namespace

Console::Console(std::istream& input, std::ostream& output, std::ostream& error)
    : in(input), out(output), err(error) {
    line.reserve(ANSWER_LINE_CAPACITY);
}

void writeConsole(Console& console, std::string_view bytes) {
    if (console.screen == nullptr || screenConsoleOutput(*console.screen, bytes)) {
        console.out.write(bytes.data(), std::streamsize(bytes.size()));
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
    size_t length = 0;
    line[length++] = ' ';
    for (char c : text) {
        if (length + 1 < line.size()) line[length++] = c;
    }
    line[length++] = ' ';
    showLine(console, std::string_view(line.data(), length), true);
}

bool readConsoleLine(Console& console) {
    console.line.clear();
    if (!std::getline(console.in, console.line)) {
        if (console.line.empty()) {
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
    console.out.flush();
    if (console.screen != nullptr) screenBeforeAnswer(*console.screen);

    int status = READ_ACCEPTED;
    if (!readConsoleLine(console)) {
        status = READ_END_OF_INPUT;
    } else {
        FieldCursor cursor(console.line);
        for (int i = 0; i < count && status == READ_ACCEPTED; ++i) {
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
    if (status == READ_ACCEPTED) {
        state.lineOpen = false;
        return status;
    }
    if (guarded) return status;
    fatalError(console, status == READ_END_OF_INPUT ? ERROR_END_OF_INPUT : status, "READ", "CON");
}

ReadStatus stopAtEndOfInput(Console& console, ReadStatus status) {
    if (status == READ_END_OF_INPUT) stopProgram(console);
    return status;
}

ReadStatus readIntegers(Console& console, int16_t (&values)[3], bool guarded) {
    int16_t read[3] = {0, 0, 0};
    const AnswerField fields[3] = {{FieldKind::Integer, INTEGER_FIELD_WIDTH, &read[0]},
                                   {FieldKind::Integer, INTEGER_FIELD_WIDTH, &read[1]},
                                   {FieldKind::Integer, INTEGER_FIELD_WIDTH, &read[2]}};
    const ReadStatus status = readAnswer(console, fields, 3, guarded);
    if (status == READ_ACCEPTED) {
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
    if (status == READ_ACCEPTED) {
        for (int i = 0; i < 3; ++i) values[i] = read[i];
    }
    return status;
}

ReadStatus readText(Console& console, char* text, int length, bool guarded) {
    const AnswerField field{FieldKind::Text, length, nullptr, nullptr, text};
    return readAnswer(console, &field, 1, guarded);
}

std::string_view errorDescription(int number) {
    struct Description {
        int number;
        std::string_view text;
    };
    static constexpr Description DESCRIPTIONS[] = {
        {6100, "integer value out of range"},
        {6101, "invalid character in integer"},
        {6102, "invalid real: second decimal point"},
        {6103, "invalid character in real"},
        {6104, "real value out of range"},
        {6302, "radix base given twice"},
        {6303, "radix base outside 2 to 36"},
        {6414, "access denied"},
        {6415, "file already exists"},
        {6416, "file not found"},
        {6417, "too many open files"},
        {6421, "write refused: access denied"},
        {6422, "disk full"},
        {6501, "end of file encountered"},
        {6601, "data file holds values outside the table"},
    };
    for (const Description& d : DESCRIPTIONS) {
        if (d.number == number) return d.text;
    }
    return "input/output error";
}

void writeErrorReport(Console& console, int number, std::string_view operation,
                      std::string_view unit) {
    const char code[5] = {'E', char('0' + number / 1000 % 10), char('0' + number / 100 % 10),
                          char('0' + number / 10 % 10), char('0' + number % 10)};
    console.out.flush();
    std::ostream& err = console.err;
    err << "\r\nrun-time error " << std::string_view(code, 5) << ": " << operation << '(' << unit
        << ")\r\n- " << errorDescription(number) << "\r\n";
    err.flush();
}

void fatalError(Console& console, int number, std::string_view operation, std::string_view unit) {
    writeErrorReport(console, number, operation, unit);
    closeFiles(console);
    throw ProgramExit{1};
}

void stopProgram(Console& console) {
    if (console.state.lineOpen) writeConsole(console, LINE_END);
    writeConsole(console, "Stop - Program terminated.\r\n");
    console.out.flush();
    closeFiles(console);
    throw ProgramExit{0};
}

}  // namespace kelmora
