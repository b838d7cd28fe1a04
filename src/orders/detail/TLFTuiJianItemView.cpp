#include "src/orders/detail/TLFTuiJianItemView.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFTuiJianItemView)

namespace {

// The recommendation model lives in the catalog, which builds on this library: it is known by name.
constexpr const char* recommendedProductClass = "TLMBigDataProductInfo";

std::string recommendedText(const NSObject& product, std::string_view key)
{
    auto value = product.valueForKey(key);
    auto* json = value.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

}

void TLFTuiJianItemView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    initView();
}

void TLFTuiJianItemView::initView()
{
    using namespace OrderDetailLayout;
    double width = bounds().size.width;
    double height = bounds().size.height;
    setBackgroundColor(rgb(242, 242, 242));
    userInteractionEnabled = true;

    viewBg = TLBView::getWithFrame(CGRectMake(6, 3, width - 9, height - 6));
    viewBg->setBackgroundColor(UIColor::whiteColor());
    viewBg->userInteractionEnabled = true;
    addSubview(viewBg);
    double cardWidth = viewBg->frame().size.width;

    double side = screenWidth() * 130 / 320;
    imgv = TLBImageView::getWithFrame(CGRectMake((cardWidth - side) / 2, 10, side, side));
    viewBg->addSubview(imgv);

    auto font = systemFont(13);
    double lineHeight = measureCeil("测试", font, (cardWidth - 10) / 2).height;
    labTitle = label(
        CGRectMake(10, CGRectGetMaxY(imgv->frame()) + 10, cardWidth - 20, 2 * lineHeight), {}, rgb(51, 51, 51), 13);
    labTitle->numberOfLines = 2;
    labTitle->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    viewBg->addSubview(labTitle);

    labPrice
        = label(CGRectMake(10, CGRectGetMaxY(labTitle->frame()) + 10, cardWidth - 20, 18), {}, rgb(239, 48, 48), 16);
    viewBg->addSubview(labPrice);

    btn = TLBButton::getWithFrame(
        viewBg->bounds(), TLBControlAction { self<TLFTuiJianItemView>(), &TLFTuiJianItemView::actionTap });
    btn->setBackgroundColor(UIColor::clearColor());
    viewBg->addSubview(btn);
}

void TLFTuiJianItemView::setupViewWithModel(const Ref<NSObject>& product)
{
    if (!product || !product->isKindOfClass(recommendedProductClass)) {
        auto subviews = this->subviews();
        for (auto& subview : subviews)
            subview->removeFromSuperview();
        return;
    }
    if (!viewBg)
        return;
    btn->tag = tag;
    auto card = viewBg->frame();
    card.origin.x = tag % 2 != 0 ? 3 : 6;
    viewBg->setFrame(card);
    imgv->setImageURL(recommendedText(*product, "iurl"));
    labTitle->setText(recommendedText(*product, "pn"));
    labPrice->setText("￥" + recommendedText(*product, "price"));
}

void TLFTuiJianItemView::actionTap(TLBButton& sender)
{
    auto protectedSelf = self<TLFTuiJianItemView>();
    if (block)
        block(Value(Json(sender.tag)));
}
