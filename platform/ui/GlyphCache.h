#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// Pictures of glyphs for drawing text: made by FreeType from a CJK font of the system (a character it lacks comes
// from a Latin fallback font) on first use, and kept by character, size and style. Main thread only.
class GlyphCache {
public:
    enum class Style { Regular, Bold, Italic };

    struct Glyph {
        // Pixels from the pen to the picture's left edge, and from the baseline up to its top edge.
        int left { 0 };
        int top { 0 };
        int width { 0 };
        int height { 0 };
        // One byte a pixel, rows of `width`.
        std::vector<uint8_t> coverage;
        // The pixels the font's own design advances.
        double advance { 0 };
    };

    static GlyphCache& shared();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The font file drawn with: TULO_FONT_FILE when set, else the first of the Debian CJK fonts installed. Empty
    // when there is none: texts then draw nothing.
    const std::string& fontPath() const { return _fontPath; }
    // nullptr without a font.
    const Glyph* glyph(char32_t character, double pixelSize, Style style);

private:
    GlyphCache();

    struct Faces;
    std::unique_ptr<Faces> _faces;
    std::string _fontPath;
    // Character, size in 64ths of a pixel, style.
    std::map<std::tuple<char32_t, long, Style>, Glyph> _glyphs;
};
