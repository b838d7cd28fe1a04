#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <string>

class UIColor;
class UIImageView;
class UILabel;
class UITextField;
class UIView;

// Small view builders the account screens share. Main thread.
class TLAccountViews {
public:
    // A toast on the view for the seconds given.
    static void toast(const Ref<UIView>& view, const std::string& text, float seconds);
    static Ref<UIColor> rgb(int red, int green, int blue);
    // A label in the system font of the size given, clear background.
    static Ref<UILabel> label(const CGRect& frame, const std::string& text, double fontSize, const Ref<UIColor>& color);
    // The stretchable input box, taking touches.
    static Ref<UIImageView> fieldBox(const CGRect& frame);
    // The field's text; empty for no field.
    static std::string textOf(const Ref<UITextField>& field);
    // The text without spaces and tabs at either end.
    static std::string trimmed(const std::string& text);
    // The text the edit leaves in the field.
    static std::string editedText(
        const UITextField& field, std::size_t location, std::size_t length, const std::string& replacement);
};
