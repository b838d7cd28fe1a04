/*
 * Loads the channel list and turns the answer into a category bar with one page for each title.
 * Loading the view starts reqDaoHang_URL, whose success callback passes the finished request to
 * buildTabs, while a failure shows a notice whose reload runs reqDaoHang_URL again. The reqDaoHang
 * field marks the request whose answer still counts, so it is set before the request is sent.
 */
#include "src/home/activities/TL_ZPH_ViewController.h"

#include "src/home/activities/TL_DaPaiDangVC.h"
#include "src/home/activities/TL_ZPH_DaoHangReq.h"
#include "src/home/activities/TL_ZPH_SuperVC.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TL_ZPH_ViewController, TULO_PROPERTY(prop27))

TL_ZPH_ViewController::~TL_ZPH_ViewController()
{
    if (reqDaoHang)
        reqDaoHang->cancelRequest();
}

void TL_ZPH_ViewController::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TL_ZPH_ViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TL_ZPH_ViewController::initVariable() { maryDaoHang.clear(); }

void TL_ZPH_ViewController::initViews()
{
    initNavView();
    initMainViews();
}

void TL_ZPH_ViewController::initNavView()
{
    createNavBarViewWithTitle(std::string("品牌精选"));
    createNavLeftBtnWithItem(std::string(), { self<TL_ZPH_ViewController>(), &TL_ZPH_ViewController::btnClickBack });
}

void TL_ZPH_ViewController::initMainViews() { reqDaoHang_URL(); }

void TL_ZPH_ViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TL_ZPH_ViewController::reqDaoHang_URL()
{
    // A reload replaces the request, so the earlier one is cancelled first.
    if (reqDaoHang)
        reqDaoHang->cancelRequest();
    auto request = std::make_shared<TL_ZPH_DaoHangReq>();
    reqDaoHang = request;
    // The callbacks are stored with the request, which this controller owns. Strong references
    // here would let the controller and request keep each other alive.
    WeakRef<TL_ZPH_ViewController> weakSelf = self<TL_ZPH_ViewController>();
    WeakRef<TL_ZPH_DaoHangReq> weakRequest = request;
    request->reqWithView(
        view(),
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakRequest.lock();
            // An answer builds tabs only while its request is still the current one; the answer of
            // a replaced request is dropped.
            if (strongSelf && sent && strongSelf->reqDaoHang == sent)
                strongSelf->buildTabs(*sent);
        },
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->showNoNetOnSelfWithReload(&TL_ZPH_ViewController::reqDaoHang_URL);
        });
}

void TL_ZPH_ViewController::buildTabs(const TL_ZPH_DaoHangReq& channels)
{
    maryDaoHang = channels.maryData;
    // Without channels the method stops before the bar is touched.
    if (maryDaoHang.empty())
        return;
    hiddenWarningView();
    if (categaryScrollBar)
        categaryScrollBar->removeFromSuperview();
    categaryScrollBar = TLCategaryScrollBar::categaryScrollBar();
    categaryScrollBar->categaryBarTitle(channels.maryTitle, true);
    view()->addSubview(categaryScrollBar);
    std::vector<Ref<UIViewController>> pages;
    for (size_t index = 0; index < channels.maryTitle.size(); ++index) {
        Ref<BrandSalePage> page;
        // The first title gets the activities list and no keyword. With three titles, index 0
        // becomes a TL_DaPaiDangVC, and 1 and 2 become TL_ZPH_SuperVC pages that share brandPath
        // and differ by keyword.
        if (index == 0) {
            auto first = std::make_shared<TL_DaPaiDangVC>();
            first->strURL = TLComUtilReqURL::getDefaultCMSUrl() + firstTabPath;
            page = first;
        } else {
            auto tab = std::make_shared<TL_ZPH_SuperVC>();
            tab->strURL = TLComUtilReqURL::getDefaultUrl() + brandPath;
            // Titles and channels are matched by index. A missing or null channel gives an empty
            // keyword instead of a read past the end.
            tab->strKeyword = index < maryDaoHang.size() && maryDaoHang[index] ? maryDaoHang[index]->keyword : "";
            tab->strTapName = channels.maryTitle[index];
            page = tab;
        }
        page->prop27 = prop27;
        // The height comes from the bar, so the bar must exist before the pages are set up.
        page->fltControllerH = categaryScrollBar->fltControllerH;
        addChildViewController(page);
        pages.push_back(page);
    }
    categaryScrollBar->setMaryVC(pages);
}
