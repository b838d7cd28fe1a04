#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBScrollView.h"

#include "platform/web/UIWebView.h"

#include <string>

class MBProgressHUD;
class TLBButton;
class TLBImageView;
class TLBLabel;
class TLBWebView;
class TLShareHelper;
class TLZCXMXQInfoModel;
class TLZCXMXQInfoRequest;

class TLDZCXMXiangQingTopViewDelegete {
public:
    virtual ~TLDZCXMXiangQingTopViewDelegete() = default;
    virtual void tldReClickFaQiBtn(UIControl& sender) = 0;
};

class TLDZCXMXiangQingViewDelegete {
public:
    virtual ~TLDZCXMXiangQingViewDelegete() = default;
    virtual void tldReGoSponsorVC(UIControl& sender) = 0;
};

// The description page's header: the project's name and period, then the sponsor block (avatar, name, counts),
// whose tap opens the sponsor.
class TLCZCXMXiangQingTopView : public UIView {
    TULO_OBJECT(TLCZCXMXiangQingTopView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setZCXMXiangQingTopViewContent(const Ref<TLZCXMXQInfoModel>& model);
    double getViewHight() const;
    double getTitleHight() const;
    void btnFaQiClick(UIControl& sender);

    WeakRef<TLDZCXMXiangQingTopViewDelegete> delegate;
    Ref<TLBLabel> labXQName;
    Ref<TLBLabel> labXQDesc;
    Ref<TLBImageView> imgvLine;
    Ref<TLBImageView> imgvUserHeader;
    Ref<TLBLabel> labUserName;
    Ref<TLBLabel> labFaQi;
    Ref<TLBLabel> labZhiChi;
    Ref<TLBLabel> labGuanZhu;
    Ref<TLBButton> btnFaQi;
};

// The description page's content: the header above the description web page, in one scroll view whose scrolling
// passes to the web page once the header's title has slid away, and back when the page is pulled past its top.
class TLCZCXMXiangQingView : public UIView,
                             public TLDZCXMXiangQingTopViewDelegete,
                             public UIScrollViewDelegate,
                             public UIWebViewDelegate {
    TULO_OBJECT(TLCZCXMXiangQingView, UIView)
public:
    static constexpr double handOffSeconds = 0.5;

    void initWithFrame(const CGRect& frame) override;
    void setZCXMXiangQingContent(const Ref<TLZCXMXQInfoModel>& model);
    // Loads the page; only http(s) addresses load.
    void wapLoadViewWithUrlString(const std::string& address);
    void showHUD(bool show, bool isNotMask, const std::string& labelText);
    void hiddenHDU();

    void tldReClickFaQiBtn(UIControl& sender) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void webViewDidStartLoad(UIWebView& webView) override;
    void webViewDidFinishLoad(UIWebView& webView) override;
    void webViewDidFailLoadWithError(UIWebView& webView, const UIWebViewError& error) override;

    WeakRef<TLDZCXMXiangQingViewDelegete> delegate;
    Ref<TLBScrollView> scrvXiangQing;
    Ref<TLCZCXMXiangQingTopView> viewTop;
    Ref<TLBWebView> webvDetail;
    CGRect rectOriginalWeb {};
    Ref<MBProgressHUD> HUD;
    bool isAnimation { false };
};

// "项目详情": a crowdfunding project's name, period and sponsor above its description web page; shares the project
// and opens its sponsor. Main thread.
class TLFZCXMXiangQingMainVC : public SBViewController, public TLDZCXMXiangQingViewDelegete {
    TULO_OBJECT(TLFZCXMXiangQingMainVC, SBViewController)
public:
    ~TLFZCXMXiangQingMainVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void req_ZCxmxqInfo_URL();
    void btnShareClick(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void tldReGoSponsorVC(UIControl& sender) override;
    Json shareBody() const;

    std::string strPackageNo;
    Ref<TLZCXMXQInfoRequest> reqZCXMXQInfo;
    Ref<TLZCXMXQInfoModel> modelZCXMXQInfo;
    Ref<TLShareHelper> shareHelper;
    Ref<TLCZCXMXiangQingView> viewXiangQing;
};
