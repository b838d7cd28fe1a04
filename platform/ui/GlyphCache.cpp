/*
 * Opens one main font and a fallback when the cache is first used, then turns characters into grey
 * pictures on demand. The constructor fills Faces in order of preference; glyph looks a character
 * up in that order, scales, styles and renders it with FreeType and keeps the result in _glyphs.
 * With no font, the list of faces stays empty and glyph answers nullptr.
 */
#include "platform/ui/GlyphCache.h"

#include "platform/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// Debian's CJK fonts, the small one first.
constexpr const char* glyphCacheFontPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};
constexpr const char* glyphCacheFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Beyond this many glyphs the cache starts again, so a long run with many texts stays small.
constexpr size_t glyphCacheLimit = 20000;

bool isFile(const char* path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}

struct GlyphCache::Faces {
    FT_Library library { nullptr };
    std::vector<FT_Face> faces;

    // Faces go before the library, because FT_Done_FreeType also frees the faces it still owns.
    ~Faces()
    {
        for (auto face : faces)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

GlyphCache& GlyphCache::shared()
{
    static GlyphCache cache;
    return cache;
}

GlyphCache::GlyphCache()
    : _faces(std::make_unique<Faces>())
{
    if (FT_Init_FreeType(&_faces->library)) {
        _faces->library = nullptr;
        Log::warning("GlyphCache: FreeType did not start; texts are not drawn");
        return;
    }
    // The first candidate FreeType can open wins, so a TULO_FONT_FILE that does not open falls
    // through to the system fonts.
    std::vector<std::string> candidates;
    if (const char* chosen = std::getenv("TULO_FONT_FILE"); chosen && *chosen)
        candidates.emplace_back(chosen);
    for (const char* path : glyphCacheFontPaths) {
        if (isFile(path))
            candidates.emplace_back(path);
    }
    for (auto& path : candidates) {
        FT_Face face = nullptr;
        if (FT_New_Face(_faces->library, path.c_str(), 0, &face) == 0) {
            _faces->faces.push_back(face);
            _fontPath = path;
            break;
        }
    }
    if (_fontPath.empty())
        Log::warning("GlyphCache: no CJK font found (scripts/bootstrap installs one); texts are not drawn");
    FT_Face fallback = nullptr;
    if (!_fontPath.empty() && isFile(glyphCacheFallbackPath)
        && FT_New_Face(_faces->library, glyphCacheFallbackPath, 0, &fallback) == 0)
        _faces->faces.push_back(fallback);
}

GlyphCache::~GlyphCache() = default;

// The pointer lasts until a later call finds the cache full and clears it, so use it before asking
// for the next glyph.
const GlyphCache::Glyph* GlyphCache::glyph(char32_t character, double pixelSize, Style style)
{
    // Written as a negation so that NaN is refused too.
    if (_faces->faces.empty() || !(pixelSize > 0) || pixelSize > 2000)
        return nullptr;
    // At 72 dpi a point is a pixel, so 12.5 pixels become 800 units of 1/64.
    long size = std::lround(pixelSize * 64);
    auto key = std::make_tuple(character, size, style);
    if (auto found = _glyphs.find(key); found != _glyphs.end())
        return &found->second;
    if (_glyphs.size() >= glyphCacheLimit)
        _glyphs.clear();

    FT_Face face = _faces->faces.front();
    // Index 0 means the face lacks the character; if the fallback lacks it too, the first face's
    // missing-glyph picture is drawn.
    FT_UInt index = FT_Get_Char_Index(face, character);
    for (size_t i = 1; index == 0 && i < _faces->faces.size(); ++i) {
        if (FT_UInt other = FT_Get_Char_Index(_faces->faces[i], character)) {
            face = _faces->faces[i];
            index = other;
        }
    }
    Glyph glyph;
    if (FT_Set_Char_Size(face, 0, size, 72, 72) == 0
        && FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
        FT_GlyphSlot slot = face->glyph;
        // Bold thickens by size / 24, at least half a pixel: at 24 pixels, 1536 / 24 = 64 units,
        // one pixel.
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The font has one weight: bold and italic are made from its outlines.
            if (style == Style::Bold)
                FT_Outline_Embolden(&slot->outline, std::max(32L, size / 24));
            if (style == Style::Italic) {
                // In 16.16 fixed point 0x3800 is 0.21875, so a point 16 pixels above the baseline
                // moves 3.5 pixels to the right.
                FT_Matrix shear { 0x10000, 0x3800, 0, 0x10000 };
                FT_Outline_Transform(&slot->outline, &shear);
            }
        }
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
            auto& bitmap = slot->bitmap;
            glyph.left = slot->bitmap_left;
            glyph.top = slot->bitmap_top;
            glyph.width = static_cast<int>(bitmap.width);
            glyph.height = static_cast<int>(bitmap.rows);
            glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
            for (int row = 0; row < glyph.height; ++row) {
                const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
                std::copy(source, source + glyph.width, glyph.coverage.begin() + static_cast<long>(row) * glyph.width);
            }
        }
        glyph.advance = slot->advance.x / 64.0;
    }
    // A glyph that could not be loaded is stored empty as well, so it is not tried again until the
    // cache is cleared.
    return &_glyphs.emplace(key, std::move(glyph)).first->second;
}
