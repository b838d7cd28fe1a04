/*
 * Shows the usable coupons page by page and hands the user's pick to a block. viewDidLoad asks for
 * page 1; pageArrived takes a successful reply, appends to maryCoupons and marySelected, two lists
 * matched by row, and moves intPage on to the page to ask for next. The table reads its rows from
 * those lists, and a tap either hands a coupon over and closes or clears the tick. modelCouponBack
 * has to be set before the first page arrives, as it decides which row comes in ticked.
 */
#include "src/topup/common/TLFMobileChargeUseCouponVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/common/TLRMobileUseCouponList.h"
#include "src/topup/phone/TLCMobileHeightTool.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCMobileChargeUseCouponCell)
TULO_REGISTER_CLASS(TLFMobileChargeUseCouponVC, TULO_PROPERTY(intBrandID), TULO_PROPERTY(intCategoryID),
    TULO_PROPERTY(strCouponType), TULO_PROPERTY(intPage), TULO_PROPERTY(isNodata),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFMobileChargeUseCouponVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

void TLCMobileChargeUseCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    setFltCommonDividerX(15);
    double width = ControlStyle::screenWidth();
    imgvUseConponSelect = std::make_shared<UIImageView>();
    imgvUseConponSelect->initWithFrame(CGRectMake(0, 15, 51, 51));
    // The tick keeps its own size in the middle of the row's left column, as the other coupon pickers draw it.
    imgvUseConponSelect->contentMode = UIViewContentMode::Center;
    contentView()->addSubview(imgvUseConponSelect);
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRectMake(51, 15, 70, 51));
    box->setBackgroundColor(ControlStyle::rgbColor(253, 229, 229));
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = ControlStyle::rgbColor(241, 79, 81);
    contentView()->addSubview(box);
    labCouponPrice = TLBLabel::getWithFrame(CGRectMake(0, 0, 70, 51), "", ControlStyle::rgbColor(241, 79, 81),
        UIFont::systemFontOfSize(16), NSTextAlignment::Center);
    // A long amount shrinks to stay inside the 70-point box instead of being cut off.
    labCouponPrice->adjustsFontSizeToFitWidth = true;
    box->addSubview(labCouponPrice);
    // The 145 is the 130 to the left of the text plus a right margin of 15: a 375-point screen
    // leaves 230.
    labCouponDiscription = TLBLabel::getWithFrame(
        CGRectMake(130, 13, width - 145, 34), "", UIColor::colorWithWhite(0.2, 1), UIFont::systemFontOfSize(14));
    labCouponDiscription->numberOfLines = 2;
    contentView()->addSubview(labCouponDiscription);
    labCouponUseDate = TLBLabel::getWithFrame(
        CGRectMake(130, 56, width - 145, 10), "", UIColor::colorWithWhite(0.6, 1), UIFont::systemFontOfSize(10));
    contentView()->addSubview(labCouponUseDate);
}

// Sets the image and the three labels on every call, so a reused cell keeps nothing of the row it
// showed before. cpnamt is in fen: 1050 shows as ￥10.50.
void TLCMobileChargeUseCouponCell::setCoupon(const TLMMobileUseCouponInfoModel& coupon, bool isSelected)
{
    imgvUseConponSelect->setImage(UIImage::imageNamed(isSelected ? "icon_duigou0102" : "icon_duigou0101"));
    labCouponPrice->setText("￥" + TLMCService::yuanOfFen(coupon.cpnamt));
    labCouponDiscription->setText(coupon.cpnnum);
    labCouponUseDate->setText("有效期至" + TLCMobileHeightTool::ConversionTimeFormatWithInt(coupon.ets));
}

void TLFMobileChargeUseCouponVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto self = this->self<TLFMobileChargeUseCouponVC>();
    // Without an earlier choice a fresh model stands in, so that btnBack has an object rather than
    // null to hand over.
    if (!modelCouponBack)
        modelCouponBack = std::make_shared<TLMMobileUseCouponInfoModel>();
    createNavBarViewWithTitle("选择优惠券");
    createNavLeftBtnWithItem(std::string(), { self, &TLFMobileChargeUseCouponVC::btnBack });
    createTableViewWithFrame(
        CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), UITableViewStyle::Plain);
    createTableViewWithIsPullDownValid(true, true, false);
    intPage = 1;
    req_URL_UseCouponList();
}

void TLFMobileChargeUseCouponVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFMobileChargeUseCouponVC::req_URL_UseCouponList()
{
    // pageArrived judges a reply by the present intPage, not by the page the request asked for, so
    // two pages under way at once would be miscounted.
    if (reqUseCouponList)
        reqUseCouponList->cancelRequest();
    auto request = std::make_shared<TLRMobileUseCouponList>();
    request->setIsNotShowToastView(true);
    request->emunMCType = TLFMCMaiMa::currentChargeType();
    request->intBrandID = intBrandID;
    request->intCategoryID = intCategoryID;
    request->intPageSize = 10;
    request->intCurpg = intPage;
    TLMCService::configure(*request, false);
    request->setNetHUDShowView(view());
    reqUseCouponList = request;
    request->holdUntilEnded(_pageGuard);
    // The screen holds the request and the request is given these callbacks; a strong capture
    // could close a cycle and keep a closed screen alive.
    auto weakSelf = this->weakSelf<TLFMobileChargeUseCouponVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& reply, long long) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->didLoadFinishTableView();
                strongSelf->pageArrived(static_cast<TLRMobileUseCouponList&>(reply));
            }
        },
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->didLoadFinishTableView();
            auto code = reply.idHandleredResult.is_object()
                ? JsonDescription::intValue(reply.idHandleredResult.value("rpco", Json()))
                : 0;
            // Kind 8 selects the coupon list texts. The screen is passed both as the one to log in
            // from and as the delegate; after a 401 the text comes back empty and no toast is
            // shown.
            auto message = TLMMCErrorInf::getErrorMessageWithReq(8, code, strongSelf, strongSelf);
            if (!message.empty())
                strongSelf->showToastWithMessage(message);
        },
        [](TLBaseDataRequest&) {});
}

void TLFMobileChargeUseCouponVC::pageArrived(TLRMobileUseCouponList& request)
{
    // intPage still names the page that has just arrived. With three pages in total, page 1 sets
    // it to 2, page 2 sets it to 3, and page 3 leaves it there and sets isNodata. A failed page
    // does not get here, so the next pull-up asks for the same page again.
    if (intPage == 1) {
        // The old rows go only now that page 1 is here, so a failed refresh leaves the former list
        // in place.
        maryCoupons.clear();
        marySelected.clear();
        if (request.intTpage <= 1)
            isNodata = true;
        else
            intPage = 2;
    } else if (intPage < request.intTpage) {
        ++intPage;
    } else {
        isNodata = true;
    }
    auto chosen = modelCouponBack ? modelCouponBack->cpnid : std::string();
    // Null coupons are skipped for both lists at once; a push to one alone would shift the ticks
    // against the rows. An empty chosen id ticks nothing, not even a coupon whose own id is empty.
    for (const auto& coupon : request.maryUseCoupon) {
        if (!coupon)
            continue;
        maryCoupons.push_back(coupon);
        marySelected.push_back(!chosen.empty() && coupon->cpnid == chosen);
    }
    updateDefaultTableView();
}

void TLFMobileChargeUseCouponVC::didBeginLoadData(PullRefreshView& pull)
{
    // Type 0 starts over from page 1 and does not look at the page guard, as req_URL_UseCouponList
    // replaces the request under way.
    if (pull.pullType() == 0) {
        intPage = 1;
        isNodata = false;
        // An earlier last page may have told the pull-up view that there is no more; the reload
        // has to undo that.
        if (sbTableView && sbTableView->pullUpView)
            sbTableView->pullUpView->setHasMore(true);
        req_URL_UseCouponList();
        return;
    }
    if (isNodata) {
        pull.setHasMore(false);
        pull.didLoadFinish();
        return;
    }
    if (pull.finishIfHeld(_pageGuard))
        return;
    req_URL_UseCouponList();
}

void TLFMobileChargeUseCouponVC::tldOp_loginSuccessAndWillDismiss()
{
    intPage = 1;
    req_URL_UseCouponList();
}

long TLFMobileChargeUseCouponVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryCoupons.size());
}

Ref<UITableViewCell> TLFMobileChargeUseCouponVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLCMobileChargeUseCouponCell>(table, "UseCouponCell");
    auto row = static_cast<size_t>(indexPath.row());
    if (row < maryCoupons.size() && maryCoupons[row])
        cell->setCoupon(*maryCoupons[row], row < marySelected.size() && marySelected[row]);
    return cell;
}

std::optional<CGFloat> TLFMobileChargeUseCouponVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // The 51-point amount box with 15 above and 15 below it.
    return 81;
}

void TLFMobileChargeUseCouponVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, false);
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= marySelected.size() || row >= maryCoupons.size())
        return;
    // The block or the pop may drop the last outside reference to this screen, and the table is
    // still updated after them.
    auto protectedSelf = self<TLFMobileChargeUseCouponVC>();
    // Tapping the ticked coupon keeps the screen open and does not call the block; the fresh model
    // reaches it through btnBack, and later pages no longer tick the old id.
    if (marySelected[row]) {
        marySelected[row] = false;
        modelCouponBack = std::make_shared<TLMMobileUseCouponInfoModel>();
        updateDefaultTableView();
        return;
    }
    std::fill(marySelected.begin(), marySelected.end(), false);
    marySelected[row] = true;
    if (blockClickCouponCell)
        blockClickCouponCell(maryCoupons[row]);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    updateDefaultTableView();
}

void TLFMobileChargeUseCouponVC::btnBack(UIControl&)
{
    auto protectedSelf = self<TLFMobileChargeUseCouponVC>();
    // Passes the coupon chosen before when nothing was changed, or the fresh model once the tick
    // was cleared.
    if (blockClickCouponCell)
        blockClickCouponCell(modelCouponBack);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
