// When the console sends its shown lines: before an answer only when the read would wait
// for the other end. A script that sent its answers ahead gets the output in one piece; a
// program that answers each prompt only once it sees it gets every prompt first.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <istream>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/console.hpp"
#include "console/run_end.hpp"
#include "platform/standard_streams.hpp"

namespace kelmora {
namespace {

// Standard output as the other end sees it: the bytes that reached it, flush by flush.
// When it has replies, it sends the next one into the answers' pipe each time bytes reach
// it, as a program that answers each prompt once it sees it.
class OtherEnd : public std::streambuf {
public:
    std::string pending;                // written, not yet sent
    std::vector<std::string> received;  // what each flush sent
    std::vector<std::string> replies;   // the answers, one per flush
    int answerPipe = -1;

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pending += char(c);
        return 0;
    }
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        pending.append(bytes, size_t(count));
        return count;
    }
    int sync() override {
        if (pending.empty()) return 0;
        received.push_back(pending);
        pending.clear();
        if (received.size() <= replies.size()) {
            const std::string& reply = replies[received.size() - 1];
            if (::write(answerPipe, reply.data(), reply.size()) != ssize_t(reply.size())) return -1;
        }
        return 0;
    }
};

// A console whose answers come through a pipe. Should the console ever wait without
// having sent its prompt, a watchdog closes the pipe after a few seconds, so that the read
// ends (and the test fails) instead of hanging.
class ConsoleFlushTest : public ::testing::Test {
protected:
    ConsoleFlushTest() {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        readEnd = fds[0];
        writeEnd = fds[1];
        end.answerPipe = writeEnd;
        watchdog = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!finished.wait_for(lock, std::chrono::seconds(5), [this] { return done; })) {
                closeWriteEnd();
            }
        });
    }
    ~ConsoleFlushTest() override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_one();
        watchdog.join();
        closeWriteEnd();
        ::close(readEnd);
    }
    void closeWriteEnd() {
        std::lock_guard<std::mutex> lock(pipeMutex);
        if (writeEnd >= 0) ::close(writeEnd);
        writeEnd = -1;
    }
    void send(const std::string& bytes) {
        ASSERT_EQ(::write(writeEnd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    int readEnd = -1;
    int writeEnd = -1;
    OtherEnd end;
    std::istream in{nullptr};
    std::ostream out{&end};
    std::ostringstream err;

    std::mutex mutex;
    std::mutex pipeMutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog;
};

// Answers from a stream that cannot tell whether the next line is there (not the program's
// own input buffer) may always wait: every prompt is sent before its answer is read.
TEST_F(ConsoleFlushTest, AnswersFromAStreamThatCannotTellGetEachPromptFirst) {
    std::istringstream script("1\n2\n3\n");
    Console scripted(script, out, err);
    for (const char* question : {"First ?", "Second ?", "Third ?"}) {
        askQuestion(scripted, question);
        int16_t values[3] = {0, 0, 0};
        ASSERT_EQ(readIntegers(scripted, values, true), ReadStatus::Accepted);
    }
    ASSERT_EQ(end.received.size(), 3u);
    EXPECT_NE(end.received[2].find("Third ?"), std::string::npos);
}

TEST_F(ConsoleFlushTest, AnswersSentAheadGetTheOutputInOnePiece) {
    InputBuffer buffer(readEnd);
    in.rdbuf(&buffer);
    Console piped(in, out, err, &buffer);
    send("1\n2\n3\n");
    for (const char* question : {"First ?", "Second ?", "Third ?"}) {
        askQuestion(piped, question);
        int16_t values[3] = {0, 0, 0};
        ASSERT_EQ(readIntegers(piped, values, true), ReadStatus::Accepted);
    }
    EXPECT_TRUE(end.received.empty()) << "sent before the end: " << end.received.front();
    EXPECT_THROW(stopProgram(piped), ProgramExit);
    ASSERT_EQ(end.received.size(), 1u);
    EXPECT_NE(end.received[0].find("Third ?"), std::string::npos);
}

TEST_F(ConsoleFlushTest, EachPromptArrivesBeforeTheReadWaits) {
    InputBuffer buffer(readEnd);
    in.rdbuf(&buffer);
    Console piped(in, out, err, &buffer);
    end.replies = {"7\n", "8\n", "9\n"};
    int16_t read[3] = {0, 0, 0};
    int i = 0;
    for (const char* question : {"First ?", "Second ?", "Third ?"}) {
        askQuestion(piped, question);
        int16_t values[3] = {0, 0, 0};
        ASSERT_EQ(readIntegers(piped, values, true), ReadStatus::Accepted) << question;
        read[i++] = values[0];
        // The prompt reached the other end, and it was the last thing sent.
        ASSERT_EQ(end.received.size(), size_t(i));
        const std::string& sent = end.received.back();
        EXPECT_EQ(sent.substr(sent.size() - std::string(question).size() - 1),
                  std::string(question) + " ");
    }
    EXPECT_EQ(read[0], 7);
    EXPECT_EQ(read[1], 8);
    EXPECT_EQ(read[2], 9);
}

TEST_F(ConsoleFlushTest, AHalfSentLineCountsAsWaiting) {
    InputBuffer buffer(readEnd);
    in.rdbuf(&buffer);
    Console piped(in, out, err, &buffer);
    send("4\n1");
    end.replies = {"2\n"};
    askQuestion(piped, "First ?");
    int16_t values[3] = {0, 0, 0};
    ASSERT_EQ(readIntegers(piped, values, true), ReadStatus::Accepted);
    EXPECT_EQ(values[0], 4);
    EXPECT_TRUE(end.received.empty());
    askQuestion(piped, "Second ?");
    ASSERT_EQ(readIntegers(piped, values, true), ReadStatus::Accepted);
    EXPECT_EQ(values[0], 12);
    ASSERT_EQ(end.received.size(), 1u);
}

}  // namespace
}  // namespace kelmora
