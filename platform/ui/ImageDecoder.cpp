/*
 * Turns the bytes of a PNG, JPEG, GIF or BMP into an RGBA bitmap, a list of frame delays or just a
 * size. The leading bytes choose the format, with BMP tried last. Each format's reader checks the
 * size in the header before it allocates pixels, and a header-only call stops right there. The
 * libraries' errors and the checks here all end as an empty optional, never as an exception thrown
 * by this code. The functions share no state between calls: what a read needs travels in a job or
 * source struct on the caller's stack.
 */
#include "platform/ui/ImageDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include <gif_lib.h>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace {

using ImageDecoder::Size;

// Takes long long so that the product cannot overflow: the formats here give sides below 2^31, so
// it stays below 2^62. Zero and negative sides are refused, which later divisions and row sizes
// rely on.
bool sizeFits(long long width, long long height)
{
    return width > 0 && height > 0 && width * height <= ImageDecoder::maximumPixels;
}

// substr stops at the end of the data, so input shorter than the prefix compares unequal and is
// not read past its end.
bool hasPrefix(std::string_view data, std::string_view prefix) { return data.substr(0, prefix.size()) == prefix; }

bool isPNG(std::string_view data) { return hasPrefix(data, "\x89PNG\r\n\x1a\n"); }
bool isJPEG(std::string_view data) { return hasPrefix(data, "\xff\xd8"); }
bool isGIF(std::string_view data) { return hasPrefix(data, "GIF87a") || hasPrefix(data, "GIF89a"); }
bool isBMP(std::string_view data) { return hasPrefix(data, "BM"); }

// PNG. libpng reports errors by a jump back to the setjmp of the call that started the read; the jumping frames hold
// nothing to destroy, and what the caller keeps lives in its own frame.

struct PNGSource {
    std::string_view data;
    size_t offset { 0 };
};

void pngRead(png_structp png, png_bytep out, size_t count)
{
    auto* source = static_cast<PNGSource*>(png_get_io_ptr(png));
    // png_error does not return, so a read past the end never reaches the copy.
    if (count > source->data.size() - source->offset)
        png_error(png, "cut short");
    std::memcpy(out, source->data.data() + source->offset, count);
    source->offset += count;
}

// libpng requires that its error handler does not return; this one jumps to the setjmp in pngRun.
// The message is dropped.
[[noreturn]] void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarn(png_structp, png_const_charp) { }

// Input and result of one pngRun. Bitmap and row pointers are members here, and not locals of
// pngRun, because a jump out of libpng would skip the destructors of objects in the frames it
// leaves.
struct PNGJob {
    PNGSource source;
    bool headerOnly { false };
    Size size;
    std::optional<Bitmap> pixels;
    std::vector<png_bytep> rows;
};

bool pngRun(PNGJob& job)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngWarn);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Errors in the libpng calls below come back here as a second return with a nonzero value. png
    // and info are set before this point and not changed until they are destroyed, so they still
    // hold after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &job.source, pngRead);
    // Text and other side chunks of a hostile file stay small.
    png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
    // Set before png_read_info, so that the limits already apply while the header is read.
    png_set_user_limits(png, 1'000'000, 1'000'000);
    png_read_info(png, info);
    auto width = png_get_image_width(png, info);
    auto height = png_get_image_height(png, info);
    // The side limits above still allow a huge area, so the pixel count is checked as well, before
    // memory is taken for it.
    if (!sizeFits(width, height)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    job.size = { static_cast<int>(width), static_cast<int>(height) };
    if (job.headerOnly) {
        png_destroy_read_struct(&png, &info, nullptr);
        return true;
    }
    // Every kind of PNG becomes eight-bit RGBA: palettes and low grey depths expanded, the transparent colour made
    // alpha, sixteen bits cut to their high byte, grey spread to the three colours, opaque alpha added.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Brings info up to date with the conversions asked for above; without it the row size below
    // would still describe the file's own format.
    png_read_update_info(png, info);
    // libpng writes this many bytes through each row pointer, so anything but four per pixel must
    // stop here: a width of 100 has to give 400.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    job.pixels.emplace(job.size.width, job.size.height);
    job.rows.resize(height);
    // The rows point straight into the bitmap, so nothing is copied afterwards. The bitmap must
    // not be replaced or resized before png_read_image is done.
    for (png_uint_32 row = 0; row < height; ++row)
        job.rows[row] = job.pixels->data() + static_cast<size_t>(row) * job.pixels->stride();
    png_read_image(png, job.rows.data());
    // The end of the file is not read: pixels that are whole are the picture, whatever follows them.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// JPEG. The same jumps as for PNG, from libjpeg's error exit.

struct JPEGError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool isCutShort { false };
};

[[noreturn]] void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JPEGError*>(info->err)->jump, 1); }

// libjpeg pads a file that ends before its last scan with grey and only warns: such a file is damaged, not a picture.
void jpegMessage(j_common_ptr info, int level)
{
    // Negative levels are warnings, the others trace messages. The warning is only noted here;
    // jpegRun looks at the flag after each row.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<JPEGError*>(info->err)->isCutShort = true;
}
void jpegOutput(j_common_ptr) { }

// A progressive file of thousands of tiny scans costs minutes to decode; real ones have about ten.
constexpr int jpegMostScans = 200;

// libjpeg calls this again and again while it works, which makes it a place to stop a decode that
// is still inside one library call. The 201st scan ends it through the same jump as an error.
void jpegProgress(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > jpegMostScans)
        jpegFail(info);
}

struct JPEGJob {
    std::string_view data;
    bool headerOnly { false };
    Size size;
    std::optional<Bitmap> pixels;
};

bool jpegRun(JPEGJob& job)
{
    jpeg_decompress_struct info {};
    JPEGError error {};
    jpeg_progress_mgr progress {};
    // Fills in the default handlers, so the replacements must come after it.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegFail;
    error.manager.emit_message = jpegMessage;
    error.manager.output_message = jpegOutput;
    // Set before the decompressor is created, since creating it can already fail through jpegFail.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Comes after jpeg_create_decompress, which clears the struct except for the error manager and
    // client data; set earlier, the monitor would be lost.
    progress.progress_monitor = jpegProgress;
    info.progress = &progress;
    info.mem->max_memory_to_use = 512L * 1024 * 1024;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(job.data.data()), static_cast<unsigned long>(job.data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !sizeFits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    job.size = { static_cast<int>(info.image_width), static_cast<int>(info.image_height) };
    if (job.headerOnly) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    // libjpeg does not convert CMYK to RGB, so these files are read as CMYK and converted by hand
    // below. Both choices give four bytes per pixel, so a row fits in place in the bitmap.
    bool isCMYK = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isCMYK ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // The rows are written straight into a bitmap made from the header's size, so the output must
    // match it exactly.
    if (static_cast<int>(info.output_width) != job.size.width || static_cast<int>(info.output_height) != job.size.height
        || info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    job.pixels.emplace(job.size.width, job.size.height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = job.pixels->data() + static_cast<size_t>(info.output_scanline) * job.pixels->stride();
        // For a file with several scans the flag may already be set by jpeg_start_decompress,
        // which reads them all first; the first row then fails.
        if (jpeg_read_scanlines(&info, &row, 1) != 1 || error.isCutShort) {
            jpeg_destroy_decompress(&info);
            return false;
        }
        if (isCMYK) {
            // Inverted, as the files that hold CMYK store it: each colour times the black.
            for (int x = 0; x < job.size.width; ++x) {
                JSAMPLE* pixel = row + x * 4;
                int black = pixel[3];
                // A stored 200 with a black of 128 gives 200 * 128 / 255 = 100. The black is read
                // beforehand because its byte becomes the alpha.
                pixel[0] = static_cast<JSAMPLE>(pixel[0] * black / 255);
                pixel[1] = static_cast<JSAMPLE>(pixel[1] * black / 255);
                pixel[2] = static_cast<JSAMPLE>(pixel[2] * black / 255);
                pixel[3] = 255;
            }
        }
    }
    jpeg_destroy_decompress(&info);
    return true;
}

// GIF: frames drawn one over another on the picture's canvas, each cleared or put back as its disposal says before
// the next.

struct GIFSource {
    std::string_view data;
    size_t offset { 0 };
};

int gifRead(GifFileType* file, GifByteType* out, int count)
{
    auto* source = static_cast<GIFSource*>(file->UserData);
    size_t wanted = static_cast<size_t>(std::max(count, 0));
    // Returns fewer bytes than asked at the end of the data; giflib takes the short count as a
    // failed read, and the loop in gifRun ends there.
    size_t given = std::min(wanted, source->data.size() - source->offset);
    std::memcpy(out, source->data.data() + source->offset, given);
    source->offset += given;
    return static_cast<int>(given);
}

// Closes the file on every way out of gifRun. This works here because giflib reports errors by
// return values, not by jumps.
struct GIFFile {
    GifFileType* file { nullptr };
    ~GIFFile()
    {
        if (file)
            DGifCloseFile(file, nullptr);
    }
};

// Longer pictures keep their first 5000 frames and are not refused.
constexpr int gifMostFrames = 5000;

// Decodes the frames up to `wantedFrame` (all with -1), keeping that frame's pixels in `pixels`.
std::optional<ImageDecoder::Frames> gifRun(std::string_view data, bool headerOnly, int wantedFrame, Bitmap* pixels)
{
    // Must outlive the GIFFile, which holds a pointer to it; being declared first, it is destroyed
    // last.
    GIFSource source { data };
    GIFFile gif;
    int error = 0;
    gif.file = DGifOpen(&source, gifRead, &error);
    if (!gif.file || !sizeFits(gif.file->SWidth, gif.file->SHeight))
        return std::nullopt;
    ImageDecoder::Frames frames;
    frames.size = { gif.file->SWidth, gif.file->SHeight };
    // The delays stay empty here, so only the size means anything to the caller.
    if (headerOnly)
        return frames;
    Bitmap canvas(frames.size.width, frames.size.height);
    std::vector<RGBA> saved;
    std::vector<GifPixelType> line;
    // Holds for the next image only: an extension fills it, and it is reset once that image is
    // drawn.
    GraphicsControlBlock control { DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR };
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.file, &record) == GIF_ERROR)
            break;
        if (record == TERMINATE_RECORD_TYPE)
            break;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* extension = nullptr;
            if (DGifGetExtension(gif.file, &code, &extension) == GIF_ERROR)
                break;
            // The first byte of the block is its length, and a graphics control needs four bytes
            // after it.
            if (code == GRAPHICS_EXT_FUNC_CODE && extension && extension[0] >= 4)
                DGifExtensionToGCB(extension[0], extension + 1, &control);
            bool failed = false;
            // The remaining blocks have to be read to the end, even of an extension that is
            // ignored, or the next record would start in the middle of one.
            while (extension) {
                if (DGifGetExtensionNext(gif.file, &extension) == GIF_ERROR) {
                    failed = true;
                    break;
                }
            }
            if (failed)
                break;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif.file) == GIF_ERROR)
            break;
        const GifImageDesc& image = gif.file->Image;
        // A frame's own colour table goes before the one shared by the file.
        const ColorMapObject* colours = image.ColorMap ? image.ColorMap : gif.file->SColorMap;
        if (!colours || image.Width <= 0 || image.Height <= 0 || !sizeFits(image.Width, image.Height))
            break;
        // The part of the frame that lies on the canvas. On a canvas 100 wide, a frame at 90 with
        // a width of 30 gives left 90 and right 100, so ten columns are drawn. A frame wholly
        // outside gives an empty range but still counts as a frame.
        int left = std::clamp(image.Left, 0, frames.size.width);
        int top = std::clamp(image.Top, 0, frames.size.height);
        int right = std::clamp(image.Left + image.Width, 0, frames.size.width);
        int bottom = std::clamp(image.Top + image.Height, 0, frames.size.height);
        // Taken before drawing, row by row; the loop that puts the pixels back must walk in the
        // same order.
        if (control.DisposalMode == DISPOSE_PREVIOUS) {
            saved.clear();
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    saved.push_back(canvas.pixel(x, y));
        }
        // The full width of the frame, not the clipped one, because giflib writes whole rows.
        line.resize(static_cast<size_t>(image.Width));
        bool whole = true;
        auto drawLine = [&](int row) {
            int y = image.Top + row;
            // Rows off the canvas are decoded all the same, since the compressed data can only be
            // read in order; just the drawing is skipped.
            if (y < top || y >= bottom)
                return;
            for (int x = left; x < right; ++x) {
                int index = line[static_cast<size_t>(x - image.Left)];
                // A skipped pixel lets the earlier frames show through. NO_TRANSPARENT_COLOR is
                // negative and equals no index.
                if (index == control.TransparentColor || index >= colours->ColorCount)
                    continue;
                const GifColorType& colour = colours->Colors[index];
                canvas.setPixel(x, y, { colour.Red, colour.Green, colour.Blue, 255 });
            }
        };
        if (image.Interlace) {
            // Interlaced rows come in four passes: for a height of 8 these are row 0, then 4, then
            // 2 and 6, then 1, 3, 5 and 7.
            constexpr int starts[] = { 0, 4, 2, 1 };
            constexpr int steps[] = { 8, 8, 4, 2 };
            for (int pass = 0; pass < 4 && whole; ++pass)
                for (int row = starts[pass]; row < image.Height && whole; row += steps[pass]) {
                    whole = DGifGetLine(gif.file, line.data(), image.Width) != GIF_ERROR;
                    if (whole)
                        drawLine(row);
                }
        } else {
            for (int row = 0; row < image.Height && whole; ++row) {
                whole = DGifGetLine(gif.file, line.data(), image.Width) != GIF_ERROR;
                if (whole)
                    drawLine(row);
            }
        }
        // Leaves before the delay is added, so a frame cut in the middle is not counted.
        if (!whole)
            break;
        // The file counts in hundredths of a second; 7 becomes 70 milliseconds. The number of
        // delays is also the number of whole frames so far, which the checks below use.
        frames.delays.push_back(control.DelayTime * 10);
        // Only the frame asked for is copied out: a copy of the canvas for every frame before it made drawing a late
        // frame of a long picture cost seconds.
        if (static_cast<int>(frames.delays.size()) > wantedFrame && wantedFrame >= 0) {
            // The canvas is moved from and not used again, as the function returns at once. The
            // frame is taken before its own disposal, as it is meant to be seen.
            if (pixels)
                *pixels = std::move(canvas);
            return frames;
        }
        if (frames.delays.size() >= gifMostFrames)
            break;
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    canvas.setPixel(x, y, {});
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            size_t next = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    canvas.setPixel(x, y, saved[next++]);
        }
        // Without the reset, a frame with no control block of its own would inherit the delay,
        // transparency and disposal of the one before.
        control = { DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR };
    }
    // A file cut short keeps the frames that came whole before the cut.
    if (frames.delays.empty())
        return std::nullopt;
    return frames;
}

// BMP, the uncompressed kinds: 8 bits through a palette, 24 bits and 32 bits (with masks or without).

std::uint32_t littleEndian(std::string_view data, size_t offset, int bytes)
{
    // Starts at the last byte, which is the highest: the bytes 36 00 in hex give 0x0036, or 54. It
    // checks no bounds, so callers must know that offset + bytes lies inside the data.
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[offset + static_cast<size_t>(i)]);
    return value;
}

struct BMPHeader {
    Size size;
    bool topDown { false };
    int bits { 0 };
    std::uint32_t compression { 0 };
    size_t pixelsAt { 0 };
    size_t infoSize { 0 };
};

std::optional<BMPHeader> bmpHeader(std::string_view data)
{
    // 54 is the file header of 14 bytes and the smallest info header accepted here, 40, so the
    // fixed offsets read below all lie inside the data.
    if (data.size() < 54 || !isBMP(data))
        return std::nullopt;
    BMPHeader header;
    header.pixelsAt = littleEndian(data, 10, 4);
    header.infoSize = littleEndian(data, 14, 4);
    auto width = static_cast<std::int32_t>(littleEndian(data, 18, 4));
    auto height = static_cast<std::int32_t>(littleEndian(data, 22, 4));
    header.bits = static_cast<int>(littleEndian(data, 28, 2));
    header.compression = littleEndian(data, 30, 4);
    // The smallest 32-bit number has no positive counterpart, so negating it below would overflow.
    if (header.infoSize < 40 || height == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    // A negative height marks rows stored from the top: -200 is a picture 200 high with topDown
    // set.
    header.topDown = height < 0;
    if (!sizeFits(width, header.topDown ? -static_cast<long long>(height) : height))
        return std::nullopt;
    header.size = { width, header.topDown ? -height : height };
    bool plain = header.compression == 0 && (header.bits == 8 || header.bits == 24 || header.bits == 32);
    bool masked = header.compression == 3 && header.bits == 32;
    if (!plain && !masked)
        return std::nullopt;
    return header;
}

// A channel's value from its mask, stretched to eight bits.
std::uint8_t bmpChannel(std::uint32_t pixel, std::uint32_t mask)
{
    // A channel without a mask counts as full, which makes a picture without an alpha mask opaque.
    if (!mask)
        return 255;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    // The mask moved down to bit 0 is also the channel's greatest value. With mask 0xf800 the
    // shift is 11 and the top 31, so a stored 16 becomes 16 * 255 / 31 = 131.
    std::uint32_t top = mask >> shift;
    std::uint32_t value = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>(value * 255 / top);
}

std::optional<Bitmap> bmpDecode(std::string_view data)
{
    auto header = bmpHeader(data);
    if (!header)
        return std::nullopt;
    auto [width, height] = header->size;
    // Rows are padded to a multiple of four bytes: five pixels of 24 bits take 15 bytes and are
    // stored in 16.
    size_t rowBytes = (static_cast<size_t>(width) * static_cast<size_t>(header->bits) / 8 + 3) & ~size_t(3);
    // The first test keeps the subtraction from wrapping, and dividing avoids a product that could
    // overflow. After this, each pixel read below lies inside the data.
    if (header->pixelsAt > data.size() || (data.size() - header->pixelsAt) / rowBytes < static_cast<size_t>(height))
        return std::nullopt;
    size_t paletteAt = 14 + header->infoSize;
    size_t paletteCount = 0;
    if (header->bits == 8) {
        if (paletteAt > header->pixelsAt)
            return std::nullopt;
        // The palette is whatever fits between the headers and the pixels, in entries of four
        // bytes: with pixels at 1078 and an info header of 40 it is (1078 - 54) / 4 = 256.
        paletteCount = std::min<size_t>(256, (header->pixelsAt - paletteAt) / 4);
    }
    std::uint32_t masks[4] = { 0xff0000, 0xff00, 0xff, 0 };
    if (header->compression == 3) {
        if (data.size() < 14 + 40 + 12)
            return std::nullopt;
        // Right after the first 40 bytes of the info header, whether the masks belong to a longer
        // header or follow a short one.
        for (int i = 0; i < 3; ++i)
            masks[i] = littleEndian(data, 54 + static_cast<size_t>(i) * 4, 4);
        // Only an info header of at least 56 bytes has room for an alpha mask; in a shorter one
        // these bytes are something else. The mask otherwise stays 0, which reads as opaque.
        if (header->infoSize >= 56 && data.size() >= 70)
            masks[3] = littleEndian(data, 66, 4);
    }
    Bitmap pixels(width, height);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows normally run from the bottom up: with a height of 3, y 0 is read from stored row 2.
        size_t rowAt = header->pixelsAt + static_cast<size_t>(header->topDown ? y : height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            RGBA colour { 0, 0, 0, 255 };
            if (header->bits == 8) {
                size_t index = static_cast<unsigned char>(data[rowAt + static_cast<size_t>(x)]);
                // An index past the palette leaves the pixel opaque black and does not fail the
                // picture.
                if (index < paletteCount) {
                    size_t at = paletteAt + index * 4;
                    // The file stores blue, green, red, so the bytes are taken in reverse.
                    colour = { static_cast<std::uint8_t>(data[at + 2]), static_cast<std::uint8_t>(data[at + 1]),
                        static_cast<std::uint8_t>(data[at]), 255 };
                }
            } else if (header->bits == 24) {
                size_t at = rowAt + static_cast<size_t>(x) * 3;
                colour = { static_cast<std::uint8_t>(data[at + 2]), static_cast<std::uint8_t>(data[at + 1]),
                    static_cast<std::uint8_t>(data[at]), 255 };
            } else {
                std::uint32_t value = littleEndian(data, rowAt + static_cast<size_t>(x) * 4, 4);
                if (header->compression == 0) {
                    colour = { static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 24) };
                } else {
                    colour = { bmpChannel(value, masks[0]), bmpChannel(value, masks[1]), bmpChannel(value, masks[2]),
                        bmpChannel(value, masks[3]) };
                }
                // Tracked over the whole picture, because only after the last pixel is it known
                // whether the alpha byte was used at all.
                anyAlpha = anyAlpha || colour.alpha != 0;
            }
            pixels.setPixel(x, y, colour);
        }
    }
    // Thirty-two bits with no alpha written anywhere is an opaque picture, as writers of the kind mean it.
    if (header->bits == 32 && !anyAlpha) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                auto colour = pixels.pixel(x, y);
                colour.alpha = 255;
                pixels.setPixel(x, y, colour);
            }
    }
    return pixels;
}

}

namespace ImageDecoder {

// Reads no pixels, so a size is no proof that decode will succeed on the same data.
std::optional<Size> headerSize(std::string_view data)
{
    if (isPNG(data)) {
        PNGJob job { .source = { data }, .headerOnly = true };
        return pngRun(job) ? std::optional(job.size) : std::nullopt;
    }
    if (isJPEG(data)) {
        JPEGJob job { .data = data, .headerOnly = true };
        return jpegRun(job) ? std::optional(job.size) : std::nullopt;
    }
    if (isGIF(data)) {
        auto frames = gifRun(data, true, -1, nullptr);
        return frames ? std::optional(frames->size) : std::nullopt;
    }
    if (auto header = bmpHeader(data))
        return header->size;
    return std::nullopt;
}

// The frame number matters for GIF alone; a negative one counts as 0, and the other formats ignore
// it.
std::optional<Bitmap> decode(std::string_view data, int frame)
{
    if (isPNG(data)) {
        PNGJob job { .source = { data } };
        // The pixels are taken only after a successful run, since a failed one can leave a
        // half-filled bitmap in the job.
        return pngRun(job) ? std::move(job.pixels) : std::nullopt;
    }
    if (isJPEG(data)) {
        JPEGJob job { .data = data };
        return jpegRun(job) ? std::move(job.pixels) : std::nullopt;
    }
    if (isGIF(data)) {
        Bitmap pixels;
        auto frames = gifRun(data, false, std::max(frame, 0), &pixels);
        if (!frames)
            return std::nullopt;
        // A picture with fewer frames shows its last whole one, read again up to it.
        if (static_cast<int>(frames->delays.size()) <= std::max(frame, 0)
            && !gifRun(data, false, static_cast<int>(frames->delays.size()) - 1, &pixels))
            return std::nullopt;
        return pixels;
    }
    return bmpDecode(data);
}

std::optional<Frames> decodeFrames(std::string_view data)
{
    // No frame number is ever reached with -1, so the run goes through the whole file and collects
    // only delays.
    if (isGIF(data))
        return gifRun(data, false, -1, nullptr);
    auto pixels = decode(data);
    if (!pixels)
        return std::nullopt;
    // A still picture counts as one frame with a delay of 0, so callers find at least one entry in
    // any result.
    return Frames { { pixels->width(), pixels->height() }, { 0 } };
}

// Costs a full decode, as the pixels have to be read to know; for a GIF one whole frame is enough
// to succeed.
bool decodes(std::string_view data) { return decodeFrames(data).has_value(); }

}
