// Test helpers for chart files: a drawing rendered to bytes, a PNG read back into pixels,
// colours compared within a tolerance, and traces of known impedances.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "chart/cairo_render.hpp"
#include "chart/palette.hpp"

namespace kelmora::testing {

// A picture read back: width by height pixels, 0xRRGGBB each.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Rgb at(int x, int y) const {
        const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
};

// The bytes of `drawing` rendered as `format`; fails the test when rendering fails.
inline std::string renderedBytes(const Drawing& drawing, ChartFileFormat format) {
    std::string bytes;
    const auto error = renderChart(drawing, format, [&bytes](std::string_view chunk) {
        bytes.append(chunk);
        return true;
    });
    EXPECT_FALSE(error.has_value()) << *error;
    return bytes;
}

// The pixels of PNG `bytes`, read back through Cairo.
inline Picture readPng(const std::string& bytes) {
    struct Reader {
        const std::string* bytes;
        size_t at = 0;
    } reader{&bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            Reader& r = *static_cast<Reader*>(closure);
            if (r.at + length > r.bytes->size()) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, r.bytes->data() + r.at, length);
            r.at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    Picture picture;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        ADD_FAILURE() << "not a PNG";
        cairo_surface_destroy(surface);
        return picture;
    }
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            uint32_t p;
            std::memcpy(&p, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
            picture.pixels.push_back(p & 0xFFFFFF);
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}

// The picture `drawing` gives as a PNG.
inline Picture renderedPicture(const Drawing& drawing) {
    return readPng(renderedBytes(drawing, ChartFileFormat::Png));
}

// The largest difference of the colour parts.
inline int colourDistance(Rgb a, Rgb b) {
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Whether a pixel within `reach` of (x, y) is within `tolerance` of `colour`.
inline bool colourNear(const Picture& picture, double x, double y, int reach, Rgb colour,
                       int tolerance) {
    const int cx = int(std::floor(x));
    const int cy = int(std::floor(y));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int px = cx + dx;
            const int py = cy + dy;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            if (colourDistance(picture.at(px, py), colour) <= tolerance) return true;
        }
    }
    return false;
}

// `count` points of a sweep from f0 to f1 whose impedance is `impedance(t)` for t from 0 to 1.
template <typename Impedance>
std::vector<SweepPoint> impedanceSweep(size_t count, double f0, double f1, Impedance impedance) {
    std::vector<SweepPoint> points;
    for (size_t i = 0; i < count; ++i) {
        const double t = count > 1 ? double(i) / double(count - 1) : 0.0;
        points.push_back({f0 + (f1 - f0) * t, impedance(t)});
    }
    return points;
}

}  // namespace kelmora::testing
