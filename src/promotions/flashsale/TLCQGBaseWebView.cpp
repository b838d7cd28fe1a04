#include "src/promotions/flashsale/TLCQGBaseWebView.h"

#include "src/promotions/flashsale/TLCQGAttachInfoView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <cmath>

TULO_REGISTER_CLASS(TLCQGBaseWebView)

Ref<TLCQGBaseWebView> TLCQGBaseWebView::qgBaseWebViewTarget(const Ref<TLCQGAttachInfoView>& target, const CGRect& frame)
{
    auto page = std::make_shared<TLCQGBaseWebView>();
    page->initWithFrame(frame);
    page->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(target));
    page->scrollView()->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(target));
    page->setupWebView();
    return page;
}

void TLCQGBaseWebView::setupWebView()
{
    double width = ControlStyle::screenWidth();
    view2Top = std::make_shared<UIView>();
    view2Top->initWithFrame(CGRectMake(0, -50, width, 50));
    auto hint = TLBLabel::getWithFrame(CGRectMake(0, 0, 150, 50), "下拉返回商品详情",
        ControlStyle::rgbColor(132, 137, 139), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    hint->setCenter(CGPointMake(width / 2 + 15, 25));
    view2Top->addSubview(hint);
    auto arrow
        = TLBImageView::getWithFrame(CGRectMake(width / 2 - 50, 18, 12, 12), UIImage::imageNamed("Details_Btn_Up"));
    arrow->setTransform(CGAffineTransformMakeRotation(M_PI));
    view2Top->addSubview(arrow);
    scrollView()->addSubview(view2Top);
}
