/*
 * Shows the result of a paid top-up: a success cell, three lines about the order, a footer with
 * two buttons and a banner strip below the table. enumFromPage steers which banners are requested,
 * which order detail opens and what the home message carries. The banner request starts once the
 * views exist, and its outcome either fills the strip or gives its space to the table. The
 * opener's order texts must be in place before the information rows are first built, because their
 * common width is measured then.
 */
#include "src/topup/common/TLFMobileChargePaySuccessVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/topup/common/TLCMCPaySuccessCells.h"
#include "src/topup/common/TLRMobileChargeAdRequest.h"
#include "src/topup/game/TLFMCGameOderDetailVC.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailVC.h"
#include "src/topup/phone/TLFMobileChargeVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFMobileChargePaySuccessVC, TULO_PROPERTY(strOrderId), TULO_PROPERTY(strPayType),
    TULO_PROPERTY(strPayTypeCode), TULO_PROPERTY(strPayPrice), TULO_PROPERTY(enumFromPage), TULO_PROPERTY(fltOrderWith),
    TULO_PROPERTY(prop27))

namespace {

// Keeps the strip at 114 high for 320 wide, so a screen 640 wide gets 228.
double paySuccessBannerHeight() { return ControlStyle::screenWidth() * 114 / 320; }

}

TLFMobileChargePaySuccessVC::TLFMobileChargePaySuccessVC() { isSupportShouShiBack = false; }

void TLFMobileChargePaySuccessVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isPaymentResult = true;
    auto self = this->self<TLFMobileChargePaySuccessVC>();
    createNavBarViewWithTitle("订单支付成功");
    createNavRightBtnWithItem(std::string("完成"), { self, &TLFMobileChargePaySuccessVC::btnClickFinish });
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    double banner = paySuccessBannerHeight();
    // The table stops where the strip begins: on a 320 by 568 screen it is 568 - 64 - 114 = 390
    // high.
    createTableViewWithFrame(CGRectMake(0, 64, width, height - 64 - banner), UITableViewStyle::Grouped);
    viewAd = std::make_shared<UIView>();
    viewAd->initWithFrame(CGRectMake(0, height - banner, width, banner));
    view()->addSubview(viewAd);
    viewLoopAD = std::make_shared<TLCLoopPageScrollView>();
    viewLoopAD->initWithFrame(CGRectMake(0, 0, width, banner));
    // The screen owns the loop view, which keeps this block; a strong capture would make the two
    // hold each other for good.
    auto weakSelf = this->weakSelf<TLFMobileChargePaySuccessVC>();
    viewLoopAD->viewClickBlock = [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loopScrollViewDidSelectIndex(index);
    };
    viewAd->addSubview(viewLoopAD);
    viewFooter = std::make_shared<TLCMCPaySuccessFootView>();
    viewFooter->initWithFrame(CGRectMake(0, 0, width, 90));
    viewFooter->initFooterView(
        { self, &TLFMobileChargePaySuccessVC::btnClickFinish }, { self, &TLFMobileChargePaySuccessVC::btnClickOrder });
    // Sent after the table, strip and loop view are built, since both outcomes touch them without
    // a null test.
    req_URL_CMSAd();
    // Game orders carry no pay way in their page state.
    TLFMCMaiMa::stateMobileChargePaySuccessWithProp27(prop27, strPayTypeCode, TLFMCMaiMa::currentChargeType());
}

void TLFMobileChargePaySuccessVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Repeated on each appearance, so it also applies on the way back from an order detail pushed
    // on top.
    TLBUITools::showBottomView(false);
}

void TLFMobileChargePaySuccessVC::btnClickFinish(UIControl&)
{
    auto navigation = navigationController();
    if (navigation) {
        // The search runs from the bottom of the stack, so the lowest top-up screen wins and
        // everything above it is popped. With no such screen, the pod manager is asked to open the
        // top-up home instead.
        for (const auto& screen : navigation->viewControllers()) {
            if (std::dynamic_pointer_cast<TLFMobileChargeVC>(screen)) {
                navigation->popToViewController(screen, true);
                return;
            }
        }
    }
    Values arguments;
    // Page 1 sends "1" and two empty values; a page outside 0 to 2 sends no arguments at all.
    if (enumFromPage >= 0 && enumFromPage <= 2)
        arguments = { Value(std::to_string(enumFromPage)), Value(), Value() };
    TLBCommonTool::sendMessageToPodManager("TLMMCManager", "toHomePhoneChargWitType:data:tempData:", arguments);
}

// Tries three routes in turn: the detail of the paid order, an order list already on the stack,
// then a message that opens the list. The first needs strPaidOrderId, which is separate from the
// strOrderId shown in the rows.
void TLFMobileChargePaySuccessVC::btnClickOrder(UIControl&)
{
    // The order just paid opens in its own kind's detail, rather than in the goods orders.
    if (auto navigation = navigationController(); navigation && !strPaidOrderId.empty()) {
        if (enumFromPage == 2) {
            auto detail = std::make_shared<TLFMCGameOderDetailVC>();
            detail->strOrderID = strPaidOrderId;
            detail->strOrderTimeStamp = strPaidOrderTime;
            detail->prop27 = "我的途洛:游戏订单";
            navigation->pushViewController(detail, true);
            return;
        }
        // Page 1 opens the data detail, and any page other than 1 and 2 falls to the phone-credit
        // one. Both fit one pointer type, so the fields below are filled once for either.
        auto detail = enumFromPage == 1 ? std::make_shared<TLFMCLiuLiangOrderDetailVC>()
                                        : std::make_shared<TLFMCHuaFeiOrderDetailVC>();
        detail->strOid = strPaidOrderId;
        detail->strOts = strPaidOrderTime;
        detail->prop27 = "我的途洛:手机订单";
        navigation->pushViewController(detail, true);
        return;
    }
    if (auto navigation = navigationController()) {
        for (const auto& screen : navigation->viewControllers()) {
            // The list's class is not known here, so the manager is asked about each screen until
            // one answers yes.
            auto answer = TLBCommonTool::sendMessageToPodManagerCanBack(
                "TLMMCManager", "isTLAllOrderIndexVC:", { Value(std::static_pointer_cast<NSObject>(screen)) });
            if (answer.isYes()) {
                navigation->popToViewController(screen, true);
                return;
            }
        }
    }
    TLBCommonTool::sendMessageToPodManager("TLMMCManager", "goToMyTuloQuanBuDingDan", {});
}

void TLFMobileChargePaySuccessVC::req_URL_CMSAd()
{
    // The request is made and configured once, then reused by later calls.
    if (!reqCMSAd) {
        reqCMSAd = std::make_shared<TLRMobileChargeAdRequest>();
        reqCMSAd->setIsNotShowToastView(true);
        reqCMSAd->setHttpReqType(0);
        reqCMSAd->setReqMode(0);
    }
    // Pages 0, 1 and 2 become advert types 3, 4 and 5; any other page leaves the request's own
    // type as it is.
    if (enumFromPage >= 0 && enumFromPage <= 2)
        reqCMSAd->enumCMSAdType = enumFromPage + 3;
    // A reply that comes after the screen has gone finds the weak pointer empty and is dropped.
    auto weakSelf = this->weakSelf<TLFMobileChargePaySuccessVC>();
    reqCMSAd->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_CMSAd(static_cast<TLRMobileChargeAdRequest&>(request).aryCMSAd);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_CMSAd();
        },
        [](TLBaseDataRequest&) {});
}

void TLFMobileChargePaySuccessVC::reqSucc_URL_CMSAd(const std::vector<Ref<TLMMCAdModel>>& banners)
{
    // A reply without banners is handled as a failure, so no blank strip stays on screen.
    if (banners.empty()) {
        reqFail_URL_CMSAd();
        return;
    }
    aryCMSAd = banners;
    std::vector<Value> pictures;
    // A null banner still gets an entry, which keeps picture positions equal to positions in
    // aryCMSAd; the tap handler relies on that.
    for (const auto& banner : aryCMSAd)
        pictures.emplace_back(banner ? banner->imageUrl : std::string());
    viewLoopAD->setMaryData(pictures);
}

void TLFMobileChargePaySuccessVC::reqFail_URL_CMSAd()
{
    auto frame = sbTableView->frame();
    // Stretches the table over the strip's space: starting at 64 on a screen 568 high, it becomes
    // 504 high.
    frame.size.height = ControlStyle::screenHeight() - frame.origin.y;
    sbTableView->setFrame(frame);
    viewAd->setHidden(true);
}

void TLFMobileChargePaySuccessVC::loopScrollViewDidSelectIndex(long index)
{
    // Covers taps before any banner has loaded, when the array is empty, as well as null entries.
    if (index < 0 || static_cast<size_t>(index) >= aryCMSAd.size() || !aryCMSAd[static_cast<size_t>(index)])
        return;
    // Tracking counts banners from 1, so the first one, index 0, is reported as 1.
    TLFMCMaiMa::trackMobileChargeMainWithType(TLFMCMaiMa::currentChargeType(), index + 1, 2);
    aryCMSAd[static_cast<size_t>(index)]->openFromNav(navigationController());
}

std::optional<long> TLFMobileChargePaySuccessVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLFMobileChargePaySuccessVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? 1 : 3;
}

Ref<UITableViewCell> TLFMobileChargePaySuccessVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        auto cell = reusableCell<TLCMCPaySuccessCell>(table, "strPaySuccessIdentifier");
        cell->setBackgroundColor(table.backgroundColor());
        cell->setIsDivider(false);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        return cell;
    }
    auto cell = reusableCell<TLCMCPaySuccessInfoCell>(table, "strPaySuccessInfoIdentifier");
    cell->setBackgroundColor(table.backgroundColor());
    cell->setIsDivider(false);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    // The three lines start at one edge, as wide as the widest of them (a pay app's name can pass the order number).
    if (fltOrderWith <= 0) {
        // Measured for the first information row and then kept in fltOrderWith. If one of the
        // three texts changes later, the field must go back to 0 for a new measurement.
        auto font = UIFont::systemFontOfSize(14);
        for (const auto& line : { "订单编号 " + strOrderId, "支付方式 " + strPayType, "实付金额 ¥" + strPayPrice })
            fltOrderWith = std::max<double>(fltOrderWith, TextMetrics::sizeWithFont(line, font).width);
        // Caps the width at 20 less than the screen, so a very long text gets 300 on a screen 320
        // wide.
        fltOrderWith = std::min<double>(fltOrderWith, ControlStyle::screenWidth() - 20);
    }
    double width = fltOrderWith;
    switch (indexPath.row()) {
    case 0:
        cell->setContentCell("订单编号", strOrderId, false, width);
        break;
    case 1:
        cell->setContentCell("支付方式", strPayType, false, width);
        break;
    default:
        cell->setContentCell("实付金额", "¥" + strPayPrice, true, width);
        break;
    }
    return cell;
}

std::optional<CGFloat> TLFMobileChargePaySuccessVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // With three rows of 24 and the footer of 90, the content comes to 147.5 + 72 + 90 = 309.5,
    // leaving out the tiny headers.
    return indexPath.section() == 0 ? 147.5 : 24;
}

std::optional<CGFloat> TLFMobileChargePaySuccessVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    // A grouped UIKit table may take a height of 0 as a wish for its default header gap, so a tiny
    // positive value closes the gap.
    return 0.0001;
}

std::optional<CGFloat> TLFMobileChargePaySuccessVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // The 90 equals the height viewFooter is given in viewDidLoad; change both together.
    return section == 1 ? 90 : 0;
}

Ref<UIView> TLFMobileChargePaySuccessVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    // Only the section with the order lines has the button footer, matching the heights above.
    return section == 1 ? std::static_pointer_cast<UIView>(viewFooter) : nullptr;
}
