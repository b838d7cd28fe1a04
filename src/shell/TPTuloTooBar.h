#pragma once

#include "src/shell/TPFootBar.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// The app's bottom bar: five image buttons (tags 100 to 104) over a translucent background that leaves the
// top 10 points clear, and the cart-count label over the cart tab. Its frame follows the screen: the full
// width, 59 points high at the bottom. Main thread only.
class TPTuloTooBar : public TPFootBar {
    TULO_OBJECT(TPTuloTooBar, TPFootBar)
public:
    // Points.
    static constexpr double barHeight = 59;
    static constexpr double buttonWidth = 55;
    // The tag of the blur view behind the buttons.
    static constexpr long long blurViewTag = 201604211840;
    static constexpr long lastTabTag = 104;
    // Skin images are drawn at this scale.
    static constexpr double skinImageScale = 3;

    // Frame (0, screen height − 59, screen width, 59), clear, taking touches; a button is a fifth of the width.
    void init();
    // The background, its hairline, the default background, the five buttons (without images) and the cart
    // label showing "0" (hidden).
    void drawNecessaryView() override;
    // A tag outside 100 to 104 selects the first tab.
    void setBottomBtnClicked(long tag) override;

    // Paints the buttons in order while both arrays have an image for them, each image sitting on the
    // button's bottom edge.
    void changBottomImageWithMaryUpBtnImage(
        const std::vector<Ref<UIImage>>& normalImages, const std::vector<Ref<UIImage>>& selectedImages);
    // The second skin form: at least five dictionaries whose "nomal" and "click" hold image bytes (made at
    // scale 3), the middle button's from the sixth when there is one; the first's "color", a hexadecimal
    // colour text, colours the bar.
    void changBottomImageWithBtnImages(const Json& images);
    // No background image; the blur behind the buttons (light grey at 90 % before system 7).
    void setDefaultBg();
    // Takes the blur away and leaves the background clear.
    void clearDefaultBg();

    // The cart count as text: anything that is not a text counts as "0". A count above 0 shows on the label
    // (18 points wide, or as wide as the text plus 10 for a text wider than 10 points); any other hides it.
    void setGoodsNumStr(const Json& value);
    const std::string& goodsNumStr() const { return _goodsNumStr; }

    Ref<UILabel> goodsNumLabel;
    // A fifth of the screen width, points.
    double btnWidth { 0 };
    // The five buttons, in position order.
    std::vector<Ref<UIButton>> buttons;

private:
    std::string _goodsNumStr;
};
