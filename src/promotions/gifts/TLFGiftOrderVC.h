#pragma once

#include "src/ui/base/SBViewController.h"

class TLCategaryScrollBar;

// The user's gifts: the received and the sent gift lists as two tabs. It loads nothing itself; each list loads when
// its page is first shown. Main thread.
class TLFGiftOrderVC : public SBViewController {
    TULO_OBJECT(TLFGiftOrderVC, SBViewController)
public:
    static constexpr const char* childProp27 = "我的途洛:首页:已登录";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    // The tab that opens first: 0 received, 1 sent; any other value selects nothing, so the first shows.
    unsigned long long giftType { 0 };
    Ref<TLCategaryScrollBar> scrollBar;

private:
    void initViews();
    void initNavView();
    void initMainViews();
};
