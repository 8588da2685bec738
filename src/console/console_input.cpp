// Answers read: one answer line cut into its fields, and what a read that fails does.
#include "console/console.hpp"
#include "console/run_end.hpp"
#include "fields/answer_fields.hpp"
#include "platform/standard_streams.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view LINE_END = "\r\n";
inline constexpr int ANSWER_LINE_CAPACITY = 256;

// Whether reading the next answer may have to wait for the other end. Shown lines are sent
// before such a read only: a script that gave its answers ahead gets the session's output in
// one piece, while a person or a program that waits for each prompt sees it before the read
// waits. Answers from a stream that cannot tell are taken as ones that may wait.
bool answerMayWait(const Console& console) {
    return console.answers == nullptr || !console.answers->lineReady();
}

// Fills the fields from the answer line, left to right. Returns Accepted or the error of the
// first field that cannot be read.
ReadStatus fillFields(std::string_view line, const AnswerField* fields, int count) {
    FieldCursor cursor(line);
    ReadStatus status = ReadStatus::Accepted;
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
    return status;
}

}  // namespace

Console::Console(std::istream& input, std::ostream& output, std::ostream& error,
                 InputBuffer* answerBuffer)
    : in(input), out(output), err(error), answers(answerBuffer) {
    line.reserve(ANSWER_LINE_CAPACITY);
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
    showScreenBeforeAnswer(console);

    const ReadStatus status =
        readConsoleLine(console) ? fillFields(console.line, fields, count) : ReadStatus::EndOfInput;
    if (status == ReadStatus::Accepted) {
        state.lineOpen = false;
        return status;
    }
    if (guarded) return status;
    fatalError(console, status == ReadStatus::EndOfInput ? ReadStatus::InputEnded : status,
               OPERATION_READ, CONSOLE_UNIT);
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

}  // namespace kelmora
