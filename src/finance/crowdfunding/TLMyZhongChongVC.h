#pragma once

#include "src/ui/base/SBViewController.h"

class TLCategaryScrollBar;
class TLMZCNoticeVC;
class TLMZCSupportVC;

// "我的众筹": a title bar over two pages, the supported projects and the followed ones; it sends nothing itself.
// Main thread.
class TLMyZhongChongVC : public SBViewController {
    TULO_OBJECT(TLMyZhongChongVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initViews();
    void initNavView();
    void initMainViews();
    void createScrollView();
    void btnClickBack(UIControl&);

    Ref<TLCategaryScrollBar> scrollBar;
    Ref<TLMZCSupportVC> supportVC;
    Ref<TLMZCNoticeVC> noticeVC;
};
