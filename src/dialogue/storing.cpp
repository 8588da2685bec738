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
    std::string_view operation = "OPEN";
    int status = openDataFile(s.file, s.console, s.run, FileAccess::Store);
    if (status == 0) {
        operation = "WRITE";
        status = writeDataFile(s.file, s.console, s.run, s.table);
    }
    if (status == 0) return DialogueState::StoreMenu;
    writeErrorReport(s.console, status, operation, s.file.name);
    discardDataFile(s.file);
    return DialogueState::StoreFileName;
}

DialogueState storeMenuState(Session& s) {
    using D = DialogueState;
    static constexpr MenuRoutes ROUTES = {
        {D::ChangeMenu, D::Plot, D::StoreMenu, D::StoreMenu, D::SourceQuestion, D::Quit},
        D::Plot,
        D::StoreFileName};
    return askMenu(s, Q_STORE_MENU, ROUTES);
}

// The table is shown as read, not converted, and its lines as one run: with no points one
// empty line follows the heading.
DialogueState readFileState(Session& s) {
    askFileName(s);
    const int status = openDataFile(s.file, s.console, s.run, FileAccess::Read);
    if (status != 0) fatalError(s.console, status, "OPEN", s.file.name);
    readDataFile(s.file, s.console, s.run, s.table);
    s.run.hasTitle = 1;
    showTable(s, false);
    return DialogueState::ResultMenu;
}

}  // namespace kelmora
