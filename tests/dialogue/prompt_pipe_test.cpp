// The real program, as it is linked, driven through pipes: by a program that answers each
// prompt only once it has seen it (every prompt must arrive before the program waits for its
// answer), and with the locale chosen by its environment (the C library, shared, still
// reads the locale for the terminal picture's characters).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace kelmora {
namespace {

// The program on two pipes; reads wait at most a few seconds.
class PipedProgram {
public:
    // The program with `arguments` and, when `locale` is given, LANG set to it (and LC_ALL
    // and LC_CTYPE unset).
    explicit PipedProgram(std::vector<std::string> arguments = {}, const char* locale = nullptr) {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>(KELMORA_BINARY)};
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string text = *variable;
            const bool localeVariable = text.starts_with("LANG=") || text.starts_with("LC_ALL=") ||
                                        text.starts_with("LC_CTYPE=");
            if (locale == nullptr || !localeVariable) variables.push_back(text);
        }
        if (locale != nullptr) variables.push_back(std::string("LANG=") + locale);
        std::vector<char*> envp;
        for (std::string& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, KELMORA_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        answers_ = in[1];
        output_ = out[0];
    }
    ~PipedProgram() {
        closeAnswers();
        if (output_ >= 0) ::close(output_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    bool started() const { return pid_ > 0; }

    // Reads until what has arrived ends with `prompt` (and nothing follows it, since the
    // program now waits), or until the output stays silent for five seconds.
    bool waitFor(const std::string& prompt) {
        for (;;) {
            if (shown.size() >= prompt.size() &&
                shown.compare(shown.size() - prompt.size(), prompt.size(), prompt) == 0) {
                return true;
            }
            if (!readSome()) return false;
        }
    }
    void answer(const std::string& line) {
        const std::string bytes = line + "\n";
        ASSERT_EQ(::write(answers_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // Reads to the end of the output; returns the exit code.
    int finish() {
        closeAnswers();
        while (readSome()) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string shown;  // everything that has arrived on standard output

private:
    bool readSome() {
        pollfd p{output_, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n <= 0) return false;
        shown.append(buffer, size_t(n));
        return true;
    }
    void closeAnswers() {
        if (answers_ >= 0) ::close(answers_);
        answers_ = -1;
    }

    pid_t pid_ = -1;
    int answers_ = -1;
    int output_ = -1;
};

TEST(PromptsThroughPipes, EachPromptArrivesBeforeItsAnswerIsNeeded) {
    struct Exchange {
        const char* prompt;
        const char* answer;
    };
    const Exchange exchanges[] = {
        {"Enter new data (1) or read file (2) ? ", "1"},
        {"Formats of input (one), output (one or two) = ", "5,3"},
        {"Frequency in MHz (M) or GHz (G) ? ", "M"},
        {"Compute single entry (RET) or produce table (1) ? ", "1"},
        {"\r\n      1  ", "100,50,0"},
        {"      2  ", "999"},
        {"start fresh (4) or quit (5) ? ", "5"},
    };
    PipedProgram program;
    ASSERT_TRUE(program.started());
    for (const Exchange& exchange : exchanges) {
        ASSERT_TRUE(program.waitFor(exchange.prompt))
            << "never shown before the wait: [" << exchange.prompt << "]; shown so far:\n"
            << program.shown;
        program.answer(exchange.answer);
    }
    EXPECT_EQ(program.finish(), 0);
    EXPECT_NE(program.shown.find(" 1  100.000   50.00       .0000       50.0       .000"),
              std::string::npos)
        << program.shown;
    EXPECT_NE(program.shown.find("Stop - Program terminated."), std::string::npos);
}

TEST(LinkedProgram, TheLocaleStillChoosesTheTerminalPictureCharacters) {
    struct Case {
        const char* locale;
        bool braille;  // the picture uses braille cells (UTF-8), else ASCII only
    };
    const Case cases[] = {{"C.UTF-8", true}, {"C", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        PipedProgram program({"--display=terminal"}, c.locale);
        ASSERT_TRUE(program.started());
        // A two-point table plotted, then quit from the question after the plot.
        program.answer("1\n5,3\nM\n1\n100,10,1\n200,20,2\n999\n1\n3\n\n5");
        EXPECT_EQ(program.finish(), 0);
        const bool braille = program.shown.find("\xE2\xA0") != std::string::npos;
        const bool ascii = std::all_of(program.shown.begin(), program.shown.end(),
                                       [](char byte) { return (byte & 0x80) == 0; });
        EXPECT_EQ(braille, c.braille);
        EXPECT_EQ(ascii, !c.braille);
    }
}

}  // namespace
}  // namespace kelmora
