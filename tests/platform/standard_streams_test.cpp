// Standard input and output through the program's own buffers, on pipes: whether the next
// line is already there, lines of every length read whole, and output kept until flushed.
#include "platform/standard_streams.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <istream>
#include <ostream>
#include <string>

namespace kelmora {
namespace {

// Both ends of a pipe, closed at the end of the test.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int fds[2];
        if (::pipe(fds) == 0) {
            read = fds[0];
            write = fds[1];
            // Room for everything a test sends before it reads.
            ::fcntl(write, F_SETPIPE_SZ, 4 * OUTPUT_BUFFER_SIZE);
        }
    }
    ~Pipe() {
        if (read >= 0) ::close(read);
        closeWrite();
    }
    void put(const std::string& bytes) const {
        ASSERT_EQ(::write(write, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    void closeWrite() {
        if (write >= 0) ::close(write);
        write = -1;
    }
    // The bytes waiting in the pipe, taken out without waiting.
    std::string take() const {
        std::string bytes;
        char buffer[4096];
        pollfd p{read, POLLIN, 0};
        while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0) {
            const ssize_t n = ::read(read, buffer, sizeof buffer);
            if (n <= 0) break;
            bytes.append(buffer, size_t(n));
        }
        return bytes;
    }
};

TEST(InputBuffer, TellsWhetherTheNextLineIsThere) {
    struct Step {
        const char* sent;  // bytes the other end sends now
        bool ready;        // the next line can be read without waiting
        const char* line;  // the line then read, if ready
    };
    const Step steps[] = {
        {"", false, nullptr},    // nothing yet
        {"12", false, nullptr},  // half a line
        {"3\n", true, "123"},    // the rest of it
        {"4\n5\n6", true, "4"},  // two lines and a half in one piece
        {"", true, "5"},         // the second one is buffered already
        {"", false, nullptr},    // the half line still waits
        {"\n", true, "6"},
    };
    Pipe pipe;
    InputBuffer buffer(pipe.read);
    std::istream in(&buffer);
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "after sending [" << step.sent << "]");
        pipe.put(step.sent);
        ASSERT_EQ(buffer.lineReady(), step.ready);
        if (step.line != nullptr) {
            std::string line;
            ASSERT_TRUE(std::getline(in, line));
            EXPECT_EQ(line, step.line);
        }
    }
}

TEST(InputBuffer, BufferedLinesAreTakenWholeAndAHalfLineIsLeftToTheStream) {
    Pipe pipe;
    InputBuffer buffer(pipe.read);
    std::istream in(&buffer);
    std::string_view line;
    pipe.put("first\n\nthird\r\nhalf");
    EXPECT_FALSE(buffer.takeBufferedLine(line)) << "nothing has been read in yet";
    ASSERT_TRUE(buffer.lineReady());
    for (const char* expected : {"first", "", "third\r"}) {
        ASSERT_TRUE(buffer.takeBufferedLine(line));
        EXPECT_EQ(line, expected);
    }
    EXPECT_FALSE(buffer.takeBufferedLine(line)) << "the half line has no end yet";
    pipe.put(" line\nnext\n");
    std::string whole;
    ASSERT_TRUE(std::getline(in, whole));
    EXPECT_EQ(whole, "half line");
    ASSERT_TRUE(buffer.takeBufferedLine(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(buffer.takeBufferedLine(line));
}

TEST(InputBuffer, TheEndOfInputIsReadyAtOnce) {
    Pipe pipe;
    InputBuffer buffer(pipe.read);
    std::istream in(&buffer);
    pipe.put("last line without an end");
    EXPECT_FALSE(buffer.lineReady());
    pipe.closeWrite();
    EXPECT_TRUE(buffer.lineReady());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "last line without an end");
    EXPECT_TRUE(buffer.lineReady());
    EXPECT_FALSE(std::getline(in, line));
}

TEST(InputBuffer, LinesLongerThanTheBufferAndAcrossItsEdgeComeWhole) {
    const std::string longLine(INPUT_BUFFER_SIZE + 100, 'x');
    const std::string shortLine(INPUT_BUFFER_SIZE / 3, 'y');
    Pipe pipe;
    InputBuffer buffer(pipe.read);
    std::istream in(&buffer);
    // A line that fills the buffer without its end: the read may wait for the rest.
    pipe.put(longLine.substr(0, INPUT_BUFFER_SIZE));
    EXPECT_FALSE(buffer.lineReady());
    pipe.put(longLine.substr(INPUT_BUFFER_SIZE) + "\n");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, longLine);
    // Four lines of a third of the buffer each: the last crosses the buffer's edge.
    for (int i = 0; i < 4; ++i) pipe.put(shortLine + "\n");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(buffer.lineReady()) << "line " << i;
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(line, shortLine);
    }
    EXPECT_FALSE(buffer.lineReady());
}

TEST(OutputBuffer, KeepsBytesUntilFlushed) {
    Pipe pipe;
    {
        OutputBuffer buffer(pipe.write);
        std::ostream out(&buffer);
        out << "first line\r\n"
            << "second";
        EXPECT_EQ(pipe.take(), "");
        out.flush();
        EXPECT_EQ(pipe.take(), "first line\r\nsecond");
        // More than the buffer holds: everything arrives, in order.
        const std::string big(OUTPUT_BUFFER_SIZE + 10, 'z');
        out << "a";
        out.write(big.data(), std::streamsize(big.size()));
        out << "b";
        std::string arrived = pipe.take();
        out.flush();
        arrived += pipe.take();
        EXPECT_EQ(arrived, "a" + big + "b");
        out << "left at the end";
    }
    EXPECT_EQ(pipe.take(), "left at the end");  // the buffer's end flushes it
}

}  // namespace
}  // namespace kelmora
