#include "src/product/GoodsSummarySupport.h"

#if __has_include("src/product/TLPTGoodsDetailSloganTextView.h")
#include "src/product/TLPTGoodsDetailSloganTextView.h"
#define TULO_HAS_SLOGAN_VIEW 1
#endif
#include "src/ui/controls/TLBImageView.h"

#include "platform/ui/UIImage.h"

#include <cmath>

namespace GoodsSummarySupport {

Ref<UIView> makePromotionView(
    const std::string& words, double screenWidth, std::function<void(const std::string&)> openLink)
{
    double w = screenWidth;
#ifndef TULO_HAS_SLOGAN_VIEW
    // FIXME: the slogan text view is not here yet; the words are not shown.
    (void)words;
    (void)openLink;
    auto slogan = std::make_shared<UIView>();
    slogan->initWithFrame(CGRectMake(10, 16, std::floor(w - 40), 0));
#else
    auto slogan = std::make_shared<TLPTGoodsDetailSloganTextView>();
    slogan->initWithFrame(CGRectMake(10, 16, std::floor(w - 40), 0), 0,
        [openLink = std::move(openLink)](const std::string& URL) {
            if (openLink)
                openLink(URL);
        });
    slogan->setHtmlStr(words);
#endif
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
