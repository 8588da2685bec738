// New files that never replace an existing one, and inputs read whole.
#include "platform/file_access.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_runner.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TemporaryFolder;
using testing_support::writeFile;

// The names in a folder, temporary ones included.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(NewFile, AppearsUnderItsNameOnlyWhenCommitted) {
    TemporaryFolder folder;
    const std::string path = (folder / "out.csv").string();
    NewFile file;
    ASSERT_EQ(file.create(path), 0);
    const std::string big(200000, 'x');  // more than the buffer holds
    file.write("first\n");
    file.write(big);
    EXPECT_FALSE(fs::exists(path)) << "visible before it is complete";
    ASSERT_EQ(file.commit(), 0);
    EXPECT_EQ(readFile(path), "first\n" + big);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.csv"});
    // A new file gets the permissions of any new file: 0666 without the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST(NewFile, DiscardedOrFailedLeavesNothing) {
    TemporaryFolder folder;
    const std::string path = (folder / "out.csv").string();
    {
        NewFile file;
        ASSERT_EQ(file.create(path), 0);
        file.write("half");
    }  // dropped without a commit
    EXPECT_TRUE(namesIn(folder.path()).empty());
    NewFile file;
    ASSERT_EQ(file.create(path), 0);
    file.discard();
    EXPECT_NE(file.commit(), 0);
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(NewFile, NeverReplacesAnExistingFile) {
    TemporaryFolder folder;
    const std::string path = (folder / "kept.csv").string();
    writeFile(path, "keep me");
    NewFile early;
    EXPECT_EQ(early.create(path), EEXIST) << "refused before anything is written";

    // A file of the name that appears while the new one is written is kept too.
    const std::string late = (folder / "late.csv").string();
    NewFile file;
    ASSERT_EQ(file.create(late), 0);
    file.write("mine");
    writeFile(late, "theirs");
    EXPECT_EQ(file.commit(), EEXIST);
    EXPECT_EQ(readFile(late), "theirs");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"kept.csv", "late.csv"}));

    // A dangling symbolic link is a name in use.
    fs::create_symlink(folder / "nowhere", folder / "link.csv");
    EXPECT_EQ(early.create((folder / "link.csv").string()), EEXIST);
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

TEST(NewFile, FolderThatDoesNotExistIsRefused) {
    TemporaryFolder folder;
    NewFile file;
    EXPECT_EQ(file.create((folder / "missing/out.csv").string()), ENOENT);
}

TEST(InputFile, IsReadWholeAndAFolderIsNoInput) {
    TemporaryFolder folder;
    const std::string path = (folder / "in.s1p").string();
    const std::string content(150000, 'y');
    writeFile(path, content);
    int error = 0;
    const int fd = openInputFile(path, error);
    ASSERT_GE(fd, 0);
    std::string read = "before:";
    EXPECT_EQ(readAllOf(fd, read), 0);
    ::close(fd);
    EXPECT_EQ(read, "before:" + content);
    EXPECT_EQ(openInputFile(folder.path().string(), error), -1);
    EXPECT_EQ(error, EISDIR);
    EXPECT_EQ(openInputFile((folder / "absent").string(), error), -1);
    EXPECT_EQ(error, ENOENT);
}

}  // namespace
}  // namespace kelmora
