/*
 * Hosts the usable and the spent card lists as two tabs of a category bar and keeps the card
 * counts in the tab titles. The counts have a request of their own, sent on load and again when a
 * list reports a total that differs from the number held here. useNum and nouseNum hold the last
 * counts taken from a reply, and the lists report back through callbacks that hold this screen
 * weakly.
 */
#include "src/account/prepaid/TLFXingDianKaVC.h"

#include "src/account/prepaid/PrepaidCardRequests.h"
#include "src/account/prepaid/TLFXDKAvaliableVC.h"
#include "src/account/prepaid/TLFXDKExpiredVC.h"
#include "src/account/prepaid/TLFXDKHelperVC.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFXingDianKaVC, TULO_PROPERTY(xdkType))

namespace {

constexpr const char* countsPath = "/profile/memberNewRequire/getPrepaidCardNum.jsp";

// The count as the reply gives it: text, or a number written out.
std::string countText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    // Any other type, such as the null that stands for a missing key, gives no text, which
    // countsArrived treats as no usable count.
    return value.is_number() ? JsonDescription::describe(value) : std::string();
}

}

TLFXingDianKaVC::~TLFXingDianKaVC()
{
    // A counts request still under way ends with the screen that would show its result.
    if (reqXDKCounts)
        reqXDKCounts->cancelRequest();
}

std::vector<std::string>& TLFXingDianKaVC::aryTitle()
{
    // Filled on first use, so both tabs have a title before any reply. The array holds copies of
    // the two strings, which is why countsArrived hands each new title to the bar itself.
    if (_aryTitle.empty()) {
        avaliableCountTitle = std::string("可用") + "星点卡" + "(0)";
        disableCountTitle = "已用光/已过期(0)";
        _aryTitle = { avaliableCountTitle, disableCountTitle };
    }
    return _aryTitle;
}

void TLFXingDianKaVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto self = this->self<TLFXingDianKaVC>();
    createNavBarViewWithTitle("星点卡");
    createNavLeftBtnWithItem(std::string(), { self, &TLFXingDianKaVC::btnClickBack });
    createNavRightBtnWithItem(std::string("使用帮助"), { self, &TLFXingDianKaVC::btnClickHelper });

    scrollBar = TLCategaryScrollBar::categaryScrollBar();
    scrollBar->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    view()->addSubview(scrollBar);
    scrollBar->categaryBarTitle(aryTitle(), false);

    req_URL_XDKCounts();

    // This screen owns the lists and the lists own these callbacks, so a strong reference here
    // would form a cycle and keep the screen alive.
    WeakRef<TLFXingDianKaVC> weakSelf = self;
    auto backToUsable = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->scrollBar->automaticScroll(0);
    };
    avaliableList = std::make_shared<TLFXDKAvaliableVC>();
    avaliableList->blockXDKAvaliableCount = [weakSelf](long long count) {
        auto strongSelf = weakSelf.lock();
        // A reported total of 5 while useNum is 4 means the title is out of date, so the counts
        // are fetched again. An equal total sends nothing.
        if (strongSelf && count != strongSelf->useNum)
            strongSelf->req_URL_XDKCounts();
    };
    avaliableList->blockRefreshAvaliable = backToUsable;
    addChildViewController(avaliableList);

    expiredList = std::make_shared<TLFXDKExpiredVC>();
    expiredList->blockXDKExpiredCount = [weakSelf](long long count) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && count != strongSelf->nouseNum)
            strongSelf->req_URL_XDKCounts();
    };
    expiredList->blockRefreshExpired = backToUsable;
    addChildViewController(expiredList);

    // The order must match aryTitle: index 0 is the usable list and 1 the spent one. backToUsable,
    // xdkType and the title updates all rely on it.
    scrollBar->setMaryVC({ avaliableList, expiredList });
    // Done after the bar has its pages. Any other xdkType leaves the bar on the tab it shows.
    if (xdkType == 0 || xdkType == 1)
        scrollBar->automaticScroll(static_cast<long>(xdkType));
}

void TLFXingDianKaVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLMyTuloBCL::sendXingDianKaTrackStateBCL();
    TLBUITools::showBottomView(false);
}

void TLFXingDianKaVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFXingDianKaVC::btnClickHelper(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<TLFXDKHelperVC>(), true);
}

void TLFXingDianKaVC::req_URL_XDKCounts()
{
    auto request = std::make_shared<SBRequest>();
    // Keeps the request in reqXDKCounts, the slot the destructor cancels.
    auto current = keepAsLatestRequest(self<TLFXingDianKaVC>(), &TLFXingDianKaVC::reqXDKCounts, request);
    request->setReqUrl(PrepaidCardRequests::mobileURL(countsPath));
    // Only a success passes its result on; after a failure the titles and counts stay as they
    // were.
    request->reqSuccess(
        [current](TLBaseDataRequest& finished, long long) {
            if (auto screen = current())
                screen->countsArrived(finished.idHandleredResult);
        },
        [current](TLBaseDataRequest&, long long) { current(); }, [](TLBaseDataRequest&) {});
}

void TLFXingDianKaVC::countsArrived(const Json& reply)
{
    // The JSON library's value() throws on anything but an object, so such a reply is dropped and
    // the old titles stay.
    if (!reply.is_object())
        return;
    // Puts the default titles in place first. If the array were first filled after this point, it
    // would overwrite the new titles with zero counts.
    aryTitle();
    auto usable = reply.value("prepaidCardUseNumber", Json());
    auto usableCount = JsonDescription::intValue(usable);
    // A count of 3 gives the title 可用星点卡(3) and sets useNum to 3. A negative or missing count
    // falls back to 0 in both.
    if (usableCount < 0 || countText(usable).empty()) {
        avaliableCountTitle = std::string("可用") + "星点卡" + "(0)";
        useNum = 0;
    } else {
        avaliableCountTitle = std::string("可用") + "星点卡" + "(" + countText(usable) + ")";
        useNum = usableCount;
    }
    scrollBar->setCategaryTitle(avaliableCountTitle, 0);
    auto spent = reply.value("prepaidCardNoUseNumber", Json());
    auto spentCount = JsonDescription::intValue(spent);
    // The spent title is replaced only for a count above zero: 2 gives 已用光/已过期(2), while 0 on the
    // first reply leaves the default title standing.
    if (spentCount > 0) {
        disableCountTitle = "已用光/已过期(" + countText(spent) + ")";
        nouseNum = spentCount;
        scrollBar->setCategaryTitle(disableCountTitle, 1);
    }
}
