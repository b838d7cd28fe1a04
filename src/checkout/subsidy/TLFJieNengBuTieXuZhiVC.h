#pragma once

#include "src/ui/base/SBViewController.h"

class UIWebView;

// The rules of the energy-saving subsidy ("节能补贴须知"), a page of the store's mobile web site for the
// environment, loaded once. Both bar buttons pop it. Main thread.
class TLFJieNengBuTieXuZhiVC : public SBViewController {
    TULO_OBJECT(TLFJieNengBuTieXuZhiVC, SBViewController)
public:
    TLFJieNengBuTieXuZhiVC();
    ~TLFJieNengBuTieXuZhiVC() override;

    // The page's address: the environment's mobile web site and "/allowance_notice.html".
    static std::string noticeURL();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    Ref<UIWebView> webvXuZhi_;
};
