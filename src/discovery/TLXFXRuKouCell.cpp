/*
 * Lays the entries out as icons in a paging strip and opens the tapped one. Each icon's tag is its
 * list position plus one; ctrlClicked turns it back into an index, and quickMenuJumpWithArray
 * reports the tap and then branches on the entry's numeric type. Store points take a longer path
 * when the user is logged out: the cell hands itself to the login screen, and the registered login
 * callback later opens the page.
 */
#include "src/discovery/TLXFXRuKouCell.h"

#include "src/account/TLDLoginViewDelegate.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/analytics/tables/TLXFXBCL.h"
#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLXFXCtrol.h"
#include "src/discovery/TLXFXRequest.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/lottery/TLCaipiaoVC.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPageControl.h"

#include <nlohmann/json.hpp>

#include <cmath>

// Registers the login callback under the delegate's own method name, which ties that name to
// tldOp_loginSuccessAndWillDismiss. The arguments are ignored and an empty value is returned.
TULO_REGISTER_CLASS(TLXFXRuKouCell,
    TULO_METHOD(TLDLoginViewDelegate::loginSuccessAndWillDismiss.data(), [](TLXFXRuKouCell& self, const Values&) {
        self.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

using namespace DiscoverySupport;

namespace {

// The gap formula in setModel has the same four written out as a number, so the two must change
// together.
constexpr long entriesPerPage = 4;
// The account pages the entries open by page code.
constexpr long long allOrdersPage = 205;
constexpr long long favouriteGoodsPage = 106;
constexpr long long historyPage = 105;
constexpr long long storePointsPage = 306;

// Icons scale with the screen: 50 points at a width of 320, about 58.6 at 375. The strip's height
// and the icons' places both come from this value.
double iconSide() { return ControlStyle::screenWidth() * 50 / 320; }

void openAccountPage(long long pageCode, const Ref<UINavigationController>& navigation)
{
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->jumpToMyTuloVCType = pageCode;
    parameter->nav = navigation;
    TLFJumpToMyTulo::pushToMyTulosVC(parameter);
}

// A screen of another feature, made by its class name with its plain initialiser; nothing when the app lacks it.
Ref<UIViewController> namedScreen(const char* className)
{
    return std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
}

// Screens derived from SBViewController have the field and get it directly. Others, known here
// just by class name, get it through the setter registered for the key.
void setReferrer(UIViewController& screen, const std::string& referrer)
{
    if (auto* base = dynamic_cast<SBViewController*>(&screen))
        base->prop27 = referrer;
    else
        NamedSetters::setKey(screen, "prop27", Value(referrer));
}

}

void TLXFXRuKouCell::initWithStyleReuseIdentifierRootVC(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC)
{
    TLXFXBaseCell::initWithStyleReuseIdentifierRootVC(style, reuseIdentifier, rootVC);
    double width = ControlStyle::screenWidth();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    scrV = std::make_shared<UIScrollView>();
    // The 25 points below the icon are the caption's room and must match the height given to the
    // controls in setModel. At a width of 320 the strip is 75 high, and the page dots start at y =
    // 83, right at its lower edge.
    scrV->initWithFrame(CGRectMake(0, 8, width, iconSide() + 25));
    scrV->pagingEnabled = true;
    scrV->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLXFXRuKouCell>()));
    scrV->setBackgroundColor(UIColor::whiteColor());
    scrV->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(scrV);
    pageCtrl = std::make_shared<UIPageControl>();
    pageCtrl->initWithFrame(CGRectMake(0, scrV->frame().size.height + 8, frame().size.width, 20));
    pageCtrl->pageIndicatorTintColor = ControlStyle::rgbColor(230, 230, 230);
    pageCtrl->currentPageIndicatorTintColor = ControlStyle::rgbColor(239, 48, 48);
    pageCtrl->userInteractionEnabled = false;
    contentView()->addSubview(pageCtrl);
}

void TLXFXRuKouCell::setModel(const Ref<SBModel>& newModel)
{
    auto record = std::dynamic_pointer_cast<TLXFXRuKouModel>(newModel);
    if (!record || record == modelRuKou)
        return;
    modelRuKou = record;
    model = record;
    // A reused cell may have been left on a later page, so the strip goes back to its start before
    // it is filled.
    scrV->setContentOffset(CGPointMake(0, 0));
    for (auto& subview : std::vector(scrV->subviews())) {
        // Removal goes by class because a scroll view can hold views of its own, such as scroll
        // indicators, which must stay. The loop runs over a copy because removing a view changes
        // the list.
        if (subview->isKindOfClass("TLXFXCtrol"))
            subview->removeFromSuperview();
    }
    double width = ControlStyle::screenWidth();
    auto& entries = record->fastIns;
    long count = entries.is_array() ? static_cast<long>(entries.size()) : 0;
    if (count > entriesPerPage) {
        // Both branches give the number of pages rounded up: 5 entries give 5 / 4 + 1 = 2, and 8
        // give exactly 2. The page dots reach the same figure with (5 + 3) / 4 = 2. A content
        // height of 0 leaves nothing to scroll vertically.
        double pages
            = count % entriesPerPage ? count / entriesPerPage + 1 : static_cast<double>(count) / entriesPerPage;
        scrV->setContentSize(CGSizeMake(width * pages, 0));
        pageCtrl->setNumberOfPages((count + entriesPerPage - 1) / entriesPerPage);
    } else {
        scrV->setContentSize(CGSizeMake(width, 0));
        pageCtrl->setNumberOfPages(0);
    }
    pageCtrl->setCurrentPage(0);
    if (count == 0)
        return;
    double side = iconSide();
    // Four icons have five gaps around them and three have four. At a width of 320 with 50-point
    // icons that is 120 / 5 = 24 for four or more entries and 170 / 4 = 42.5 for fewer. One or two
    // entries are spaced as if there were three, so they stand at the left.
    double gap = count >= entriesPerPage ? (width - 4 * side) / 5 : (width - 3 * side) / 4;
    long page = 0;
    for (long index = 0; index < count; ++index) {
        auto& entry = entries[index];
        if (!entry.is_object())
            continue;
        if (index > 0 && index % entriesPerPage == 0)
            ++page;
        auto control = std::make_shared<TLXFXCtrol>();
        // Adding page to the gap count gives each new page its own left margin. With a gap of 24
        // and icons of 50, entry 3 starts at 24 * 4 + 150 = 246 and ends at 296, one gap before
        // the page edge; entry 4 on page 1 starts at 24 * 6 + 200 = 344, which is 24 into the
        // second page.
        control->initImageViewAndtitleWithFrame(
            CGRectMake(gap * (index + 1 + page) + side * index, 0, side, side + 25), JsonField::text(entry, "name"));
        control->tag = index + 1;
        control->addTarget(self<TLXFXBaseCell>(), &TLXFXBaseCell::ctrlClicked, UIControlEvents::TouchUpInside);
        control->imageV->setImageURL(JsonField::text(entry, "imgUrl"));
        scrV->addSubview(control);
    }
}

void TLXFXRuKouCell::scrollViewDidScroll(UIScrollView& scrollView)
{
    double width = ControlStyle::screenWidth();
    // The division is cut to a whole number, so the dot moves on when the next page is fully
    // reached: at a width of 320, an offset of 319 is still page 0 and 320 is page 1. The check
    // avoids dividing by zero.
    if (width > 0)
        pageCtrl->setCurrentPage(static_cast<long>(scrollView.contentOffset().x / width));
}

void TLXFXRuKouCell::ctrlClicked(UIControl& sender)
{
    if (!modelRuKou || !modelRuKou->fastIns.is_array())
        return;
    long index = static_cast<long>(sender.tag) - 1;
    if (index < 0 || index >= static_cast<long>(modelRuKou->fastIns.size()))
        return;
    quickMenuJumpWithArray(modelRuKou->fastIns, index, vcRoot(), nullptr);
}

void TLXFXRuKouCell::quickMenuJumpWithArray(
    const Json& entries, long index, const Ref<SBViewController>& root, const Json&)
{
    // The range is checked again here because this method is public and can be given a list other
    // than the cell's own.
    if (!entries.is_array() || index < 0 || index >= static_cast<long>(entries.size()))
        return;
    auto& entry = entries[index];
    auto type = TLXFXRequest::entryType(entry);
    // The tap is reported before the check for a screen, so it counts even when nothing can be
    // opened.
    TLXFXBCL::xinFaXianActionBCL(trackingBlock, JsonField::text(entry, "name"));
    if (!root)
        return;
    auto navigation = root->navigationController();
    // Ignores a null screen as well as a missing navigation controller. These helpers capture
    // local variables by reference and must not outlive this call.
    auto push = [&](const Ref<UIViewController>& screen) {
        if (screen && navigation)
            navigation->pushViewController(screen, true);
    };
    // The two bus helpers differ in their first argument, the navigation controller here and the
    // screen in the next one. The method's name does not tell which is wanted:
    // "podPushJRHomeVCFromNav:Pro27:" is sent the screen. Manager and method names are plain text
    // the compiler cannot check, so their spelling, including pro27, prop27 and Pro27, has to stay
    // as it is.
    auto busFromNavigation = [&](const char* manager, const char* method) {
        TLBCommonTool::sendMessageToPodManager(manager, method, { Value(navigation), Value(referrer) });
    };
    auto busFromScreen = [&](const char* manager, const char* method) {
        TLBCommonTool::sendMessageToPodManager(manager, method, { Value(root), Value(referrer) });
    };
    auto accountPage = [&](long long pageCode, bool needsLogin) {
        if (needsLogin && !isLoggedIn()) {
            // The user taps the entry again after logging in: nothing is resumed.
            TLFLoginTool::toLoginVCWithCurrentVC(root, root, nullptr, [] {});
            return;
        }
        openAccountPage(pageCode, navigation);
    };
    // The cases match openableTypes in TLXFXRequest.cpp one for one. A type added there but not
    // here would show an icon that does nothing when tapped.
    switch (type) {
    case 5:
        busFromNavigation("TLMMCManager", "pushMobileChargeVCFromNav:pro27:");
        break;
    case 6: {
        auto lottery = std::make_shared<TLCaipiaoVC>();
        lottery->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/index.php?ctl=lottery&act=index", "彩票大厅");
        lottery->prop27 = referrer;
        push(lottery);
        break;
    }
    case 8:
        busFromNavigation("TLMMovieManager", "pushMovieTabBarVCFromNav:pro27:");
        break;
    // The link comes from the entry itself, and an empty one opens nothing. The menu name serves
    // both as the page's title and in its analytics parameters.
    case 10: {
        auto url = JsonField::text(entry, "menuLink");
        if (url.empty())
            break;
        auto title = JsonField::text(entry, "menuName");
        auto link = std::make_shared<TLFSchemeModel>();
        link->strURL = url;
        link->strTitle = title;
        link->dicWebBCL = TLWebBCLParams1503::getCuXiaoListBCL(title, nullptr, referrer);
        std::make_shared<TLFSchemeVC>()->initSchemeVC(root, link, nullptr);
        break;
    }
    case 13:
        busFromScreen("TLFJRPodManager", "pushToMyTulosWenQianDai:prop27:");
        break;
    case 14:
        if (auto shake = namedScreen("TLYaoYaoXingVC1406")) {
            setReferrer(*shake, referrer);
            push(shake);
        }
        break;
    case 15:
        accountPage(allOrdersPage, true);
        break;
    case 16:
        accountPage(favouriteGoodsPage, true);
        break;
    // The history page is the one account page here that opens without a login.
    case 17:
        accountPage(historyPage, false);
        break;
    case 19:
        busFromNavigation("TLMAirTicketManager", "pushJPHomeVCFromNav:pro27:");
        break;
    case 21:
        busFromScreen("TLFJRPodManager", "podPushZhongChouHomeVCFormNav:Pro27:");
        break;
    case 30:
        // Unlike accountPage, this passes the cell itself as the login delegate, so a successful
        // login goes on to the store points and the user need not tap again.
        if (!isLoggedIn()) {
            TLFLoginTool::toLoginVCWithCurrentVC(root, self<TLXFXRuKouCell>(), nullptr, [] {});
            break;
        }
        openAccountPage(storePointsPage, navigation);
        break;
    case 31:
        if (auto coupons = namedScreen("TLLingQuYouHuiQuanVC")) {
            // The screen is known here by class name alone, so its activity is set by key, from
            // the entry's "ext".
            NamedSetters::setKey(*coupons, "activityId", Value(JsonField::text(entry, "ext")));
            push(coupons);
        }
        break;
    case 33:
        busFromScreen("TLFJRPodManager", "podPushJRHomeVCFromNav:Pro27:");
        break;
    case 999:
        if (auto services = namedScreen("TLGengDuoFuWuVC")) {
            setReferrer(*services, referrer);
            push(services);
        }
        break;
    default:
        break;
    }
}

// The callback is not told which entry started the login and opens the store points regardless.
// For that reason just the store-points case may pass this cell as the login delegate.
void TLXFXRuKouCell::tldOp_loginSuccessAndWillDismiss()
{
    auto root = vcRoot();
    openAccountPage(storePointsPage, root ? root->navigationController() : nullptr);
}
