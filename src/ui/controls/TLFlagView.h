#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIControl.h"

#include <cstdint>
#include <string>

// A small tag that sizes itself to its text: a bordered or filled promotion flag ("自营" in the goods lists),
// the filled "掌上专享" flag, or a flag on a stretchable picture. It takes no touches.
class TLFlagView : public UIControl {
    TULO_OBJECT(TLFlagView, UIControl)
public:
    void initWithFrame(const CGRect& frame, bool isFill);
    // A bordered flag.
    void initWithFrame(const CGRect& frame) override;

    // The label takes the text and the view resizes to it in the label's font.
    void setText(const std::string& text);
    // Filled, the view's background takes the colour; else the layer gets a 0.5-point border of it with corner
    // radius 2. Then text and font, and the view resizes to the text.
    void setText(
        const std::string& text, const Ref<UIColor>& textColor, const Ref<UIColor>& bgColor, const Ref<UIFont>& font);
    // The same colours, text and font on a picture stretched from a left cap of 11: (text width, at least 69,
    // + 16) × 24.
    void setText(const std::string& text, const Ref<UIColor>& textColor, const Ref<UIColor>& bgColor,
        const Ref<UIFont>& font, const Ref<UIImage>& image);

    // A bordered 54 × 15 flag in the colour of the promotion type (20 orange, 6 green, 1 red, any other clear),
    // without text yet.
    static Ref<TLFlagView> getPromFlagWithPoint(CGPoint point, std::int32_t promType);
    // The filled red "掌上专享" flag.
    static Ref<TLFlagView> getZhangshangFlagWithPoint(CGPoint point);

    bool isFill { false };
    Ref<UILabel> titleLabel;
    Ref<UIImageView> bgImgView;

private:
    void applyColors(const Ref<UIColor>& textColor, const Ref<UIColor>& bgColor);
    CGSize measure(const std::string& text) const;
    void resizeToText();
};
