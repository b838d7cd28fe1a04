#pragma once

#include "platform/web/UIWebView.h"

class TLCQGAttachInfoView;

// The page of one tab of the graphic details, with the hint "下拉返回商品详情" above its content.
class TLCQGBaseWebView : public UIWebView {
    TULO_OBJECT(TLCQGBaseWebView, UIWebView)
public:
    // The target hears the page's loads and its scrolling.
    static Ref<TLCQGBaseWebView> qgBaseWebViewTarget(const Ref<TLCQGAttachInfoView>& target, const CGRect& frame);
    void setupWebView();

    Ref<UIView> view2Top;
};
