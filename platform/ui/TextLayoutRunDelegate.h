#pragma once

// A character that stands in for a picture (a run delegate) in a text the typesetter lays out: the attribute's value
// is a Json object {"ascent", "descent", "width"} in points that replaces the character's own metrics on its line.
inline constexpr const char* TextLayoutRunDelegateAttributeName = "TLRunDelegate";
