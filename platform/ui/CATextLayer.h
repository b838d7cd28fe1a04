#pragma once

#include "platform/ui/CALayer.h"

#include <string>

inline constexpr const char* kCAAlignmentNatural = "natural";
inline constexpr const char* kCAAlignmentLeft = "left";
inline constexpr const char* kCAAlignmentRight = "right";
inline constexpr const char* kCAAlignmentCenter = "center";
inline constexpr const char* kCAAlignmentJustified = "justified";

// A layer that shows one text in its bounds. The text and its look are kept as set (the platform's defaults:
// 36 points, white, natural alignment, contents scale 1); nothing is drawn headless.
class CATextLayer final : public CALayer {
    TULO_OBJECT(CATextLayer, CALayer)
public:
    static Ref<CATextLayer> layer();

    std::string string;
    // Points.
    double fontSize { 36 };
    // White when not set: read through effectiveForegroundColor().
    Ref<UIColor> foregroundColor;
    // A kCAAlignment name.
    std::string alignmentMode { kCAAlignmentNatural };
    // Pixels per point of the text's backing image.
    double contentsScale { 1 };

    Ref<UIColor> effectiveForegroundColor() const;
};
