#include "platform/png_image.hpp"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace kelmora {
namespace {

// Where libpng's error message is kept until the write is abandoned.
struct PngError {
    char message[128];
};

void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Encodes the screen into an open file; no C++ object lives across the error jump.
bool encode(const GraphicsScreen& screen, std::FILE* file, PngError& error) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    if (png == nullptr) {
        std::snprintf(error.message, sizeof error.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        if (info == nullptr) std::snprintf(error.message, sizeof error.message, "out of memory");
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, PNG_WIDTH, PNG_HEIGHT, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Screen storage runs from the top line down, eight pixels to a byte, bit 7 leftmost:
    // exactly the layout of a one-bit PNG row.
    for (int line = 0; line < GRAPHICS_HEIGHT; ++line) {
        png_const_bytep row = screen.lit.data() + size_t(line) * GRAPHICS_LINE_BYTES;
        png_write_row(png, row);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeScreenPng(const GraphicsScreen& screen, const char* path, std::string& reason) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    PngError error{};
    const bool encoded = encode(screen, file, error);
    const bool closed = std::fclose(file) == 0;
    if (!encoded) {
        reason = error.message;
        return false;
    }
    if (!closed) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

void plotImageName(std::string& name, std::string_view base, int number) {
    name.assign(base);
    if (number <= 1) return;
    const size_t slash = base.rfind('/');
    const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    size_t dot = base.rfind('.');
    // A dot that opens the last component (".png") starts a hidden name, not an extension.
    if (dot == std::string_view::npos || dot <= start) dot = base.size();
    char suffix[16];
    const int length = std::snprintf(suffix, sizeof suffix, "-%d", number);
    name.insert(dot, suffix, size_t(length));
}

}  // namespace kelmora
