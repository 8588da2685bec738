// Storing the table into a data file and reading one back.
#include "dialogue/dialogue.hpp"
#include "textio/prompts.hpp"

namespace kelmora {
namespace {

// Reads the "Filename =" answer (guarded; only the end of input refuses it, and that
// stops the run in order).
void askFileName(Session& s) {
    askQuestion(s.console, Q_FILE_NAME);
    stopAtEndOfInput(s.console, readText(s.console, s.run.fileName.data(), FILE_NAME_LENGTH, true));
}

}  // namespace

DialogueState storeState(Session& s) {
    if (s.run.hasTitle != 1) askTitle(s);
    return DialogueState::StoreFileName;
}

// A store that fails is reported as the fatal report would be, any partial file this store
// created is removed, and the name is asked again: the table is never lost.
DialogueState storeFileNameState(Session& s) {
    askFileName(s);
    std::string_view operation = OPERATION_OPEN;
    ReadStatus status = openDataFile(s.file, s.console, s.run, FileAccess::Store);
    if (status == ReadStatus::Accepted) {
        operation = OPERATION_WRITE;
        status = writeDataFile(s.file, s.console, s.run, s.table);
    }
    if (status == ReadStatus::Accepted) return DialogueState::StoreMenu;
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
    askFileName(s);
    const ReadStatus status = openDataFile(s.file, s.console, s.run, FileAccess::Read);
    if (status != ReadStatus::Accepted) fatalError(s.console, status, OPERATION_OPEN, s.file.name);
    readDataFile(s.file, s.console, s.run, s.table);
    s.run.hasTitle = 1;
    showTable(s, false);
    return DialogueState::ResultMenu;
}

}  // namespace kelmora
