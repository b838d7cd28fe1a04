/*
 * Hosts two web pages side by side in one scroll view, the good shops on the left and the user's
 * favourites on the right, and switches between them with a segmented control in the navigation
 * bar. Choosing a segment moves the content offset; the favourites first require a login, whose
 * callbacks either show them or put the control back. Both pages report their loading to one
 * shared progress bar. Share, back and close act from the navigation bar.
 */
#include "src/shops/TLFMerchantListVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLFMerchantWebVC.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shops/ShopValues.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMerchantListVC, TULO_PROPERTY(strMerchantListURL), TULO_PROPERTY(prop27),
    TULO_METHOD("initWithMerchantListURL:", [](TLFMerchantListVC& self, const Values& arguments) {
        // The address has to be in place before the view loads, as initMainViews builds the first
        // page from it. The object itself is returned, so a caller working by name can go on with
        // it.
        self.initWithMerchantListURL(ShopValues::textArgument(arguments, 0));
        return Value(self.self<TLFMerchantListVC>());
    }))

std::string TLFMerchantListVC::shouCangURL() { return TLComUtilReqURL::wapDefaultUrl() + "/shop_collect.html"; }

void TLFMerchantListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initValues();
    initViews();
}

void TLFMerchantListVC::initViews()
{
    // The order matters: makePage copies the progress view, which initNavView creates.
    initNavView();
    initMainViews();
}

void TLFMerchantListVC::initNavView()
{
    createNavBarViewWithTitle(std::string());
    WeakRef<TLFMerchantListVC> weakSelf = self<TLFMerchantListVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    btnShare = superNavBarView->btnRight35_44();
    btnShare->setImage(UIImage::imageNamed("nav_btn_share"), UIControlState::Normal);
    btnShare->accessibilityLabel = "分享";
    btnShare->setTarget(TLBControlAction { self<TLFMerchantListVC>(), &TLFMerchantListVC::shareClick });
    btnClose = superNavBarView->btnRight35_44();
    btnClose->setImage(UIImage::imageNamed("nav_btn_close_wap"), UIControlState::Normal);
    btnClose->accessibilityLabel = "关闭";
    btnClose->setTarget(TLBControlAction { self<TLFMerchantListVC>(), &TLFMerchantListVC::closeClick });
    superNavBarView->setAryRightBtns({ btnShare, btnClose });

    segmentedControl = std::make_shared<TLCSegmentedControl>();
    segmentedControl->initWithFrame(CGRectMake(0, 0, 130, 25));
    CGRect bar = superNavBarView->frame();
    // Ten points below the middle: in a bar 64 high the centre lies at 42, the middle of what a
    // 20-point status bar leaves free.
    segmentedControl->setCenter(CGPoint { bar.size.width / 2, bar.size.height / 2 + 10 });
    segmentedControl->setAryTitle({ "好店", "收藏" });
    segmentedControl->setDelegate(std::static_pointer_cast<TLDSegmentedControl>(self<TLFMerchantListVC>()));
    segmentedControl->selectBtnAtIndex(0);
    superNavBarView->addSubview(segmentedControl);

    tlProgressView = std::make_shared<TLWebViewProgressView>();
    tlProgressView->init();
    superNavBarView->addSubview(tlProgressView);
}

Ref<TLFMerchantWebVC> TLFMerchantListVC::makePage(const std::string& URL)
{
    auto page = std::make_shared<TLFMerchantWebVC>();
    page->initWithURL(URL, std::string());
    // The callbacks capture the progress view and not the screen. The screen owns the pages, so
    // capturing it strongly would make a cycle.
    auto progress = tlProgressView;
    page->blockWebViewDidStartLoad = [progress] { progress->pWebViewDidStartLoad(); };
    page->blockWebViewdidFailLoad = [progress] { progress->pWebViewDidFailLoadWithError(); };
    page->blockWebViewDidFinishLoad = [progress] { progress->pWebViewDidFinishLoad(); };
    return page;
}

void TLFMerchantListVC::initMainViews()
{
    double width = ShopValues::screenWidth();
    if (!scrlvMain_) {
        scrlvMain_ = std::make_shared<UIScrollView>();
        scrlvMain_->initWithFrame(CGRectMake(0, 64, width, ShopValues::screenHeight() - 64));
        scrlvMain_->showsHorizontalScrollIndicator = false;
        scrlvMain_->showsVerticalScrollIndicator = false;
        scrlvMain_->bounces = false;
        scrlvMain_->pagingEnabled = true;
        // Swiping is off, so the pages change only through the segmented control and the login
        // check behind it.
        scrlvMain_->scrollEnabled = false;
        // Two pages wide; the height of 0 leaves nothing to scroll vertically.
        scrlvMain_->setContentSize(CGSize { width * 2, 0 });
        view()->addSubview(scrlvMain_);
    }
    CGSize page = scrlvMain_->frame().size;
    merchantListVC_ = makePage(strMerchantListURL);
    merchantListVC_->view()->setFrame(CGRectMake(0, 0, page.width, page.height));
    scrlvMain_->addSubview(merchantListVC_->view());
    addChildViewController(merchantListVC_);

    // Created but not yet asked for its view; showMerchantShouCangView does that when the
    // favourites are first shown.
    merchantShouCangVC_ = makePage(shouCangURL());
    addChildViewController(merchantShouCangVC_);
}

void TLFMerchantListVC::segmentedControlDidSelectBtnAtIndex(TLCSegmentedControl&, long index)
{
    if (index == 0) {
        scrlvMain_->setContentOffset(CGPoint {}, false);
        // Sharing belongs to the good shops, whose address the share body carries, so the button
        // returns with them.
        btnShare->setHidden(false);
        return;
    }
    if (index != 1)
        return;
    if (TLFBaseUserInfo::shared()->isLogined) {
        showMerchantShouCangView();
        return;
    }
    // Without a sheet there is nothing to attach the callbacks to, and the good shops stay in
    // place.
    auto sheet = TLFLoginTool::toLoginVCWithCurrentVC(self<TLFMerchantListVC>(), nullptr, Json(), {});
    if (!sheet)
        return;
    // The sheet keeps the callbacks, so they hold the screen weakly and do nothing once it is
    // gone.
    WeakRef<TLFMerchantListVC> weakSelf = self<TLFMerchantListVC>();
    Value::Callback success = [weakSelf](const Values&) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->showMerchantShouCangView();
            // The good shops page was loaded before the login, so it is loaded again for the user
            // now logged in.
            strongSelf->refreshMerchantList();
        }
        return Value();
    };
    Value::Callback failure = [weakSelf](const Values&) {
        if (auto strongSelf = weakSelf.lock()) {
            // The control already stands on the favourites although the scroll view has not moved;
            // this brings the two back together.
            strongSelf->segmentedControl->selectBtnAtIndex(0);
            // The control records a tap's index itself: a tap of its first segment puts it back.
            if (strongSelf->segmentedControl->currentSelectIndex() != 0)
                if (auto first = std::dynamic_pointer_cast<UIControl>(
                        strongSelf->segmentedControl->viewWithTag(TLCSegmentedControl::segmentTagBase)))
                    strongSelf->segmentedControl->btnClicked(*first);
        }
        return Value();
    };
    // The sheet is reached by selector name, so these strings have to match its methods exactly.
    sheet->performSelector("setLoginSuccessBlock:", { Value(success) });
    sheet->performSelector("setLoginFailedBlock:", { Value(failure) });
}

void TLFMerchantListVC::showMerchantShouCangView()
{
    CGSize page = scrlvMain_->frame().size;
    auto shouCangView = merchantShouCangVC_->view();
    // The first showing attaches the view one page to the right, at x 320 for a page 320 wide.
    // Later showings reload it only when coming from offset 0, so choosing the favourites again
    // while they are on screen keeps the page as it is. The offset has to be read before it is
    // changed below.
    if (shouCangView->superview() != scrlvMain_) {
        shouCangView->setFrame(CGRectMake(page.width, 0, page.width, page.height));
        scrlvMain_->addSubview(shouCangView);
    } else if (scrlvMain_->contentOffset().x == 0) {
        // Every return from the good shops shows fresh favourites.
        merchantShouCangVC_->reloadWebViewForURLReq(shouCangURL());
    }
    scrlvMain_->setContentOffset(CGPoint { page.width, 0 }, false);
    btnShare->setHidden(true);
}

void TLFMerchantListVC::refreshMerchantList() { merchantListVC_->reloadWebViewForURLReq(strMerchantListURL); }

void TLFMerchantListVC::btnClickBack(UIControl&)
{
    // Back first walks through the history of the page on show and leaves the screen only when
    // that page has none left.
    auto page = segmentedControl->currentSelectIndex() == 0 ? merchantListVC_ : merchantShouCangVC_;
    if (page && page->webView && page->webView->canGoBack()) {
        page->webView->goBack();
        return;
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFMerchantListVC::closeClick(UIControl&)
{
    // Leaves at once, however much web history there is.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Json TLFMerchantListVC::shareBody() const
{
    // The address appears twice, inside the suggested text and as the link to share.
    return Json { { "title", channelTitle }, { "goodName", channelTitle },
        { "placeHolder", "我在 @途洛在线 发现精品好店，速来围观！" + strMerchantListURL },
        { "shareUrl", strMerchantListURL } };
}

void TLFMerchantListVC::shareClick(UIControl&)
{
    // A fresh helper for each share, kept in a member so that it outlives this method.
    shareHelper = std::make_shared<TLShareHelper>();
    shareHelper->initWithRootVC(self<TLFMerchantListVC>(), shareBody());
    shareHelper->setIsCMS(true);
    shareHelper->show();
}
