/*
 * Builds a bubble around promotion HTML whose height follows the text, and passes the links the
 * text reports to the caller's callback, if there is one.
 */
#include "src/product/GoodsSummarySupport.h"

#include "src/product/TLPTGoodsDetailSloganTextView.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/ui/UIImage.h"

#include <cmath>

namespace GoodsSummarySupport {

Ref<UIView> makePromotionView(
    const std::string& words, double screenWidth, std::function<void(const std::string&)> openLink)
{
    double w = screenWidth;
    auto slogan = std::make_shared<TLPTGoodsDetailSloganTextView>();
    slogan->initWithFrame(
        CGRectMake(10, 16, std::floor(w - 40), 0), 0, [openLink = std::move(openLink)](const std::string& URL) {
            if (openLink)
                openLink(URL);
        });
    slogan->setHtmlStr(words);
    // The slogan starts at height 0, so its frame is read only after the HTML is set. A height of
    // 40 gives a background of 64: 16 above the text and 8 below.
    double s = slogan->frame().size.height;
    auto tip = UIImage::imageNamed("bj_tishi3");
    if (tip)
        tip = tip->stretchableImageWithLeftCapWidth(static_cast<long>(w * 40 / 320), 15);
    auto background = TLBImageView::getWithFrame(CGRectMake(10, 0, w - 20, s + 24), tip);
    background->userInteractionEnabled = true;
    background->addSubview(slogan);
    return background;
}

}
