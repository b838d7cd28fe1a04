#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCSegmentedControl.h"

#include <string>

class TLBButton;
class TLFMerchantWebVC;
class TLShareHelper;
class TLWebViewProgressView;
class UIControl;
class UIScrollView;

// The good-shops channel: the channel's recommended shops ("好店") and the user's favourite shops ("收藏", which
// needs a login) as two web pages side by side, switched by a segmented control; share and close buttons; back
// steps back inside the page shown first. Main thread.
class TLFMerchantListVC final : public SBViewController, public TLDSegmentedControl {
    TULO_OBJECT(TLFMerchantListVC, SBViewController)
public:
    static constexpr const char* channelTitle = "途洛在线精品好店频道";

    void initWithMerchantListURL(const std::string& URL) { strMerchantListURL = URL; }
    void viewDidLoad() override;

    void initValues() { }
    void initViews();
    void initNavView();
    void initMainViews();
    void showMerchantShouCangView();
    void refreshMerchantList();
    void btnClickBack(UIControl& sender);
    void shareClick(UIControl& sender);
    void closeClick(UIControl& sender);
    void segmentedControlDidSelectBtnAtIndex(TLCSegmentedControl&, long index) override;
    // The share sheet's body.
    Json shareBody() const;
    // The favourite shops' address in the current environment.
    static std::string shouCangURL();

    std::string strMerchantListURL;
    Ref<UIScrollView> scrlvMain_;
    Ref<TLFMerchantWebVC> merchantListVC_;
    Ref<TLFMerchantWebVC> merchantShouCangVC_;
    Ref<TLCSegmentedControl> segmentedControl;
    Ref<TLWebViewProgressView> tlProgressView;
    Ref<TLShareHelper> shareHelper;
    Ref<TLBButton> btnShare;
    Ref<TLBButton> btnClose;

private:
    Ref<TLFMerchantWebVC> makePage(const std::string& URL);
};
