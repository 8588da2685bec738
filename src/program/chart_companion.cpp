/*
 * Replaces the running process with a companion program from the same folder, which is found
 * through the /proc/self/exe link. A successful execv never returns, so everything after it
 * handles failure.
 */
#include "program/chart_companion.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// The folder of the running program, with its separator; empty when it cannot be told.
std::string programFolder() {
    char path[4096];
    // readlink adds no terminating NUL, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    const std::string self(path, size_t(length));
    const size_t slash = self.rfind('/');
    return slash == std::string::npos ? "" : self.substr(0, slash + 1);
}

}  // namespace

int runChartCompanion(int argc, const char* const* argv, std::ostream& err) {
    const std::string companion = programFolder() + std::string(COMPANION_NAME);
    std::vector<char*> arguments;
    arguments.push_back(const_cast<char*>(companion.c_str()));
    for (int i = 1; i < argc; ++i) arguments.push_back(const_cast<char*>(argv[i]));
    arguments.push_back(nullptr);
    // Text still buffered in this process would be lost once execv replaces it.
    err.flush();
    ::execv(companion.c_str(), arguments.data());
    // Saved at once, since writing to the stream may change errno.
    const int error = errno;
    err << TOOL_LEAD << TOOL_CHARTS_NEED_COMPANION << " (" << companion << ": "
        << std::strerror(error) << ")\n";
    return 1;
}

}  // namespace kelmora
