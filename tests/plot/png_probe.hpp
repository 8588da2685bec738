// Test helpers for the real program's plot images: the program run in a folder of its own, a
// PNG read back as screen pixels and the glyphs it shows.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/font8x8.hpp"
#include "support/program_runner.hpp"

namespace kelmora::testing {

namespace fs = std::filesystem;

// A 640 by 400 image as read back: one byte per pixel, 1 lit.
struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;

    // The screen pixel (x, y), y from the bottom, in both of its image rows.
    bool lit(int x, int y) const {
        const size_t row = size_t(2 * (199 - y));
        const bool upper = pixels[row * width + size_t(x)] != 0;
        const bool lower = pixels[(row + 1) * width + size_t(x)] != 0;
        EXPECT_EQ(upper, lower) << "screen line " << y << " is not doubled at x " << x;
        return upper;
    }
    bool cellShows(int x, int y, char c) const {
        const GlyphRows rows = glyphRows(c);
        for (int r = 0; r < GLYPH_SIZE; ++r) {
            for (int k = 0; k < GLYPH_SIZE; ++k) {
                const bool expected = (rows[size_t(r)] >> (7 - k)) & 1;
                if (lit(x + k, y + GLYPH_SIZE - 1 - r) != expected) return false;
            }
        }
        return true;
    }
    // Whether the text row starting at the cell (x, y) shows `text`.
    bool rowShows(int x, int y, std::string_view text) const {
        for (size_t k = 0; k < text.size(); ++k) {
            if (!cellShows(x + GLYPH_SIZE * int(k), y, text[k])) return false;
        }
        return true;
    }
};

// A fresh, empty folder for one test's files (`name` keeps tests apart).
inline fs::path freshFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("kelmora_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs the program in `folder` with `options` (separated by blanks), its standard input from
// the file `input`, its output and errors into FOLDER/out and FOLDER/err. Returns the exit
// code, or -1 when it did not exit.
inline int runKelmora(const fs::path& folder, const std::string& options, const fs::path& input) {
    std::vector<std::string> arguments;
    for (size_t start = 0; start < options.size();) {
        const size_t blank = std::min(options.find(' ', start), options.size());
        if (blank > start) arguments.push_back(options.substr(start, blank - start));
        start = blank + 1;
    }
    const testing_support::ProgramResult result =
        testing_support::runBinary(folder, arguments, input);
    testing_support::writeFile(folder / "out", result.out);
    testing_support::writeFile(folder / "err", result.err);
    return result.code;
}

inline Image readImage(const fs::path& path) {
    Image image;
    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&decoded, path.c_str()) == 0) return image;
    decoded.format = PNG_FORMAT_GRAY;
    image.pixels.resize(PNG_IMAGE_SIZE(decoded));
    if (png_image_finish_read(&decoded, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        return Image{};
    }
    for (uint8_t& p : image.pixels) p = p > 127 ? 1 : 0;
    image.width = decoded.width;
    image.height = decoded.height;
    return image;
}

using testing_support::readFile;

}  // namespace kelmora::testing
