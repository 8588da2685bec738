// Storing the table into a data file and reading one back.
#include "console/run_end.hpp"
#include "datafile/data_file_name.hpp"
#include "dialogue/dialogue.hpp"
#include "dialogue/stored_file.hpp"
#include "exchange/touchstone_read.hpp"
#include "text/prompts.hpp"
#include "text/text_words.hpp"

namespace kelmora {
namespace {

// Reads the "Filename =" answer (guarded; only the end of input refuses it, and that stops
// the run in order) into fileName, which holds 20 characters. A name longer than that is not
// cut into another path: nothing is opened, the name is reported in the fatal report's form
// and false returned, so that the question comes again. A name that fits but was typed after
// so many blanks that it reaches beyond the 20 characters is taken whole.
bool askFileName(Session& s) {
    askQuestion(s.console, Q_FILE_NAME);
    answerText(s, s.run.fileName.data(), FILE_NAME_LENGTH, AtEndOfInput::StopsRun);
    const std::string_view answer = withoutTrailingBlanks(s.console.line);
    if (answer.size() <= size_t(FILE_NAME_LENGTH)) return true;
    const std::string_view name = trimFileName(answer);
    if (name.size() > size_t(FILE_NAME_LENGTH)) {
        writeErrorReport(s.console, ReadStatus::NameTooLong, OPERATION_OPEN, name);
        return false;
    }
    s.run.fileName.fill(' ');
    name.copy(s.run.fileName.data(), name.size());
    return true;
}

}  // namespace

DialogueState storeState(Session& s) {
    if (!s.run.hasTitle) askTitle(s);
    return DialogueState::StoreFileName;
}

// A store that fails is reported as the fatal report would be, any partial file this store
// created is removed, and the name is asked again: the table is never lost.
DialogueState storeFileNameState(Session& s) {
    if (!askFileName(s)) return DialogueState::StoreFileName;
    std::string_view operation = OPERATION_OPEN;
    ReadStatus status =
        openDataFile(s.file, chooseFileName(s.names, s.console, s.run), FileAccess::Store);
    if (status == ReadStatus::Accepted) {
        operation = OPERATION_WRITE;
        status = writeStoredFile(s.file, s.console, s.run, s.table);
    }
    if (status == ReadStatus::Accepted) {
        // A field too wide for the file is written as asterisks, as the layout has it, and
        // the reader refuses it later: say so now, while the table is still here. Touchstone
        // and CSV files write every value whole.
        if (s.file.target == FileTarget::Disk &&
            storedKindOfName(s.file.name) == StoredKind::DataFile) {
            s.console.out.flush();
            writeOverflowReport(s.console.err, s.file.name, s.run, s.table);
        }
        return DialogueState::StoreMenu;
    }
    writeErrorReport(s.console, status, operation, s.file.name);
    discardDataFile(s.file);
    return DialogueState::StoreFileName;
}

DialogueState storeMenuState(Session& s) {
    using D = DialogueState;
    // clang-format off
    static constexpr MenuRoutes ROUTES = {
        // RET (0)     1        2             3             4                  5
        {D::ChangeMenu, D::Plot, D::StoreMenu, D::StoreMenu, D::SourceQuestion, D::Quit},
        D::Plot,           // below 0 or above 5
        D::StoreFileName,  // refused
    };
    // clang-format on
    return askMenu(s, Q_STORE_MENU, ROUTES);
}

// The table is shown as read, not converted, and its lines as one run: with no points one
// empty line follows the heading.
DialogueState readFileState(Session& s) {
    while (!askFileName(s)) {
    }
    const ReadStatus status =
        openDataFile(s.file, chooseFileName(s.names, s.console, s.run), FileAccess::Read);
    if (status != ReadStatus::Accepted) fatalError(s.console, status, OPERATION_OPEN, s.file.name);
    // A disk file whose first character that is not a blank, tab or line end is "!", "#" or
    // "[" is a Touchstone file, whatever its name; every other one is a data file.
    if (s.file.target == FileTarget::Disk) {
        loadDataFile(s.file);
        if (startsTouchstone(s.file.content)) return readTouchstoneState(s);
    }
    const ReadStatus read = readDataFile(s.file, s.console, s.run, s.table);
    if (read != ReadStatus::Accepted) fatalError(s.console, read, OPERATION_READ, s.file.name);
    s.run.hasTitle = true;
    showTable(s, false);
    return DialogueState::ResultMenu;
}

}  // namespace kelmora
