// The device names a data file's name can reach: the console, the error output, the null
// device, and the printer and serial port this platform lacks.
#include <filesystem>
#include <string>
#include <vector>

#include "data_file_fixture.hpp"
#include "datafile/data_file_name.hpp"

namespace kelmora {
namespace {

using testing_support::crlfLines;
using testing_support::DataFileTest;
using testing_support::fatalReport;
using testing_support::fixturePath;
using testing_support::readBytes;
using testing_support::writeBytes;

class DeviceTest : public DataFileTest {
protected:
    void SetUp() override {
        DataFileTest::SetUp();
        storedTable = readBytes(fixturePath("two_points_crlf.dat"));
    }

    // The table of the fixture two_points_crlf.dat, by reading it.
    void loadTwoPointTable() {
        writeBytes("source.dat", storedTable);
        ASSERT_EQ(read("source.dat"), -1) << err.str();
        setTitle("Antenna feed, port 1");
    }

    std::string storedTable;
};

TEST_F(DeviceTest, DeviceNamesInAnyCase) {
    struct Case {
        std::string_view name;
        NamedDevice device;
    };
    const Case cases[] = {
        {"CON", NamedDevice::Console},
        {"con", NamedDevice::Console},
        {"Con.dat", NamedDevice::Console},
        {"user", NamedDevice::Console},
        {"ERR", NamedDevice::ErrorOutput},
        {"err.txt", NamedDevice::ErrorOutput},
        {"nul", NamedDevice::Null},
        {"NuL.x", NamedDevice::Null},
        {"prn", NamedDevice::Unavailable},
        {"LPT1", NamedDevice::Unavailable},
        {"com1.dat", NamedDevice::Unavailable},
        {"Line", NamedDevice::Unavailable},
        {"aux", NamedDevice::None},
        {"con.dat.txt", NamedDevice::None},
        {"console", NamedDevice::None},
        {"lpt2", NamedDevice::None},
        {"dir/con", NamedDevice::None},
        {".con", NamedDevice::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deviceOfName(c.name), c.device) << c.name;
    }
}

TEST_F(DeviceTest, PrinterAndSerialPortAreRefused) {
    for (std::string_view name : {"prn", "LPT1.dat", "com1", "LINE"}) {
        for (FileAccess access : {FileAccess::Read, FileAccess::Store}) {
            EXPECT_EQ(open(name, access), ReadStatus::AccessDenied) << name;
            EXPECT_EQ(file.name, name);
            EXPECT_EQ(file.target, FileTarget::None);
        }
        EXPECT_FALSE(std::filesystem::exists(name));
    }
}

TEST_F(DeviceTest, AuxIsAnOrdinaryFile) {
    loadTwoPointTable();
    ASSERT_EQ(store("aux"), ReadStatus::Accepted);
    EXPECT_EQ(readBytes("aux"), storedTable);
    EXPECT_EQ(store("AUX"), ReadStatus::Accepted)
        << "file names other than devices keep their case";
}

// Lines stored on the console are console lines: the first character of each is its control
// character, and the line break is written when the next line begins.
TEST_F(DeviceTest, StoringOnTheConsoleShowsTheLines) {
    loadTwoPointTable();
    ASSERT_EQ(store("Con.dat"), ReadStatus::Accepted);
    std::string expected;
    for (const std::string& line : crlfLines(storedTable)) {
        if (!expected.empty()) expected += "\r\n";
        expected += line.substr(1);
    }
    EXPECT_EQ(out.str(), expected);
    EXPECT_TRUE(console.state.lineOpen);
    EXPECT_FALSE(std::filesystem::exists("Con.dat"));
}

TEST_F(DeviceTest, ReadingFromTheConsole) {
    in.str(storedTable);
    run = RunState{};
    ASSERT_EQ(read("con"), -1) << err.str();
    EXPECT_EQ(run.inputFormat, 1);
    EXPECT_EQ(run.pointCount, 2);
    EXPECT_EQ(table.point[2].value[3], 1.0e10f);
    EXPECT_EQ(out.str(), "");

    // Input that ends before the point lines: the report names the device as opened.
    in.clear();
    in.str(storedTable.substr(0, storedTable.size() - 82));
    EXPECT_EQ(read("USER"), 1);
    EXPECT_EQ(err.str(), fatalReport(6501, "READ", "USER", "end of file encountered"));
}

TEST_F(DeviceTest, NullDeviceReadsNothingAndKeepsNothing) {
    loadTwoPointTable();
    ASSERT_EQ(store("nul"), ReadStatus::Accepted);
    EXPECT_EQ(file.target, FileTarget::Null);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(std::filesystem::exists("nul"));
    EXPECT_EQ(read("NUL.dat"), 1);
    EXPECT_EQ(err.str(), fatalReport(6501, "READ", "NUL.dat", "end of file encountered"));
}

TEST_F(DeviceTest, ErrorOutputTakesStoredLinesButCannotBeRead) {
    loadTwoPointTable();
    run.pointCount = 0;
    ASSERT_EQ(store("err"), ReadStatus::Accepted);
    // Header (with the count 0), title, other reference, heading and dashes, each without
    // its control character; then the empty line that stands for the point lines.
    const std::vector<std::string> lines = crlfLines(storedTable);
    std::string expected = lines[0].substr(1, 13) + "  0" + lines[0].substr(17);
    for (int i = 1; i < 5; ++i) expected += "\r\n" + lines[i].substr(1);
    EXPECT_EQ(err.str(), expected + "\r\n\r\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(open("err", FileAccess::Read), ReadStatus::AccessDenied);
}

}  // namespace
}  // namespace kelmora
