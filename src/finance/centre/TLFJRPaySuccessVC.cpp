/*
 * Shows the result of a finance payment or booking as a table with a button view as its footer. On
 * load, a booking is built at once from modelBookSubmit, while a paid order is first asked for by
 * its number and built when that request ends, well or badly. Building sends the page-view record,
 * then makes the table, whose callbacks read enumVCType, modelSuccess and modelBookSubmit. Those
 * inputs must therefore be set before the view loads. Taps on the footer come back as action
 * numbers that lead on to other screens.
 */
#include "src/finance/centre/TLFJRPaySuccessVC.h"

#include "src/analytics/tables/TLMJinRongMaiMa.h"
#include "src/finance/bookings/TLCJRBookSuccessOrderCell.h"
#include "src/finance/bookings/TLMJRBookSubmit.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRPaySuccessOrderInfoCell.h"
#include "src/finance/centre/TLCJRPaySuccessPromptCell.h"
#include "src/finance/centre/TLMJRPaySuccessModel.h"
#include "src/finance/centre/TLRJRPaySuccessRequest.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

// pushFromNav has no parameter for modelBookSubmit, so whoever opens the page for a booking has to
// set that property itself, before the view loads.
TULO_REGISTER_CLASS(TLFJRPaySuccessVC, TULO_PROPERTY(prop27), TULO_PROPERTY(enumVCType), TULO_PROPERTY(strOrderNo),
    TULO_PROPERTY(strBankName), TULO_PROPERTY(strMoney), TULO_PROPERTY(modelBookSubmit))

namespace {

// Sections 1 and 2 of a booking share this identifier, so a reused cell may come from either of
// them.
constexpr const char* bookingCellIdentifier = "TLJRBookSuccessOrderCell";

// packageType is the key compared with the booking's own type, trackingWord goes into the
// page-view record and pageWord into pageName. For "020" these are "预约聚金盒理财" and "预约P2P".
struct PaySuccessFamily {
    const char* packageType;
    const char* trackingWord;
    const char* pageWord;
};

// The booking's product type words; any other type has no tracking word and the page word "预约理财".
constexpr PaySuccessFamily bookingFamilies[] { { "010", "预约票据理财", "预约票据" },
    { "020", "预约聚金盒理财", "预约P2P" }, { "030", "预约众筹", "预约众筹" }, { "040", "预约固收理财", "预约固收" },
    { "000", "预约不限产品", "不限产品" } };
// Indexed directly by enumVCType, so the order must follow the types and there must be bookingType
// entries: type 2 reads "固收理财".
constexpr const char* orderFamilyWords[] { "票据理财", "聚金盒理财", "固收理财", "千合理财" };

}

void TLFJRPaySuccessVC::pushFromNav(const Ref<UINavigationController>& nav, long long vcType,
    const std::string& orderNo, const std::string& bankName, const std::string& money, const std::string& pro27)
{
    if (!nav)
        return;
    auto success = std::make_shared<TLFJRPaySuccessVC>();
    // The fields are filled before the push because viewDidLoad reads enumVCType and then sends
    // strOrderNo.
    success->strOrderNo = orderNo;
    success->strBankName = bankName;
    success->strMoney = money;
    success->enumVCType = vcType;
    success->prop27 = pro27;
    nav->pushViewController(success, true);
}

void TLFJRPaySuccessVC::viewDidLoad()
{
    // Both flags are set ahead of the base class's viewDidLoad, so its set-up can already see
    // them.
    isPaymentResult = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // A blank model stands in until a reply brings one, so a page whose request failed still has
    // something to read.
    modelSuccess = std::make_shared<TLMJRPaySuccessModel>();
    createNavBarViewWithTitle("支付成功");
    createNavRightBtnWithItem(SBNavItem(std::string("关闭")),
        TLBControlAction { self<TLFJRPaySuccessVC>(), &TLFJRPaySuccessVC::closeClicked });
    if (enumVCType == bookingType)
        createPaySuccessView();
    else
        req_URL_PaySuccess();
}

void TLFJRPaySuccessVC::viewWillAppear(bool animated)
{
    // Runs at each appearance, not only on load, so the bottom view is hidden again after a return
    // from a screen pushed on top.
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJRPaySuccessVC::req_URL_PaySuccess()
{
    // A repeated call drops the earlier request, so that one reply builds the page.
    if (reqJRSuccess)
        reqJRSuccess->cancelRequest();
    reqJRSuccess = std::make_shared<TLRJRPaySuccessRequest>();
    reqJRSuccess->strOrderNo = strOrderNo;
    reqJRSuccess->enmuType = enumVCType;
    reqJRSuccess->setIsNotShowToastView(true);
    // Made after reqJRSuccess is assigned, since it ties the reply to that field and this request.
    // When it yields null the reply is dropped before it can touch the page.
    auto isCurrent = financeWhileCurrent(self<TLFJRPaySuccessVC>(), &TLFJRPaySuccessVC::reqJRSuccess, reqJRSuccess);
    // Either way the payment stands: the page shows whatever summary the reply carried.
    auto build = [isCurrent](TLBaseDataRequest& done) {
        auto strongSelf = isCurrent();
        if (!strongSelf)
            return;
        // A reply without a summary leaves the blank model in place.
        if (auto summary = static_cast<TLRJRPaySuccessRequest&>(done).modelJROrder)
            strongSelf->modelSuccess = summary;
        strongSelf->createPaySuccessView();
    };
    reqJRSuccess->reqVirtualWithView(view(), 0, build, build);
}

// Type 1 gives "聚金盒理财" and a booking of "030" gives "预约众筹". A negative type, a type above 4 or a
// booking type not in the table gives "", which the page-view record sends as null.
std::string TLFJRPaySuccessVC::trackingFamilyWord() const
{
    if (enumVCType >= 0 && enumVCType < bookingType)
        return orderFamilyWords[enumVCType];
    if (enumVCType != bookingType)
        return {};
    auto type = modelBookSubmit ? modelBookSubmit->packageType : std::string();
    for (const auto& family : bookingFamilies) {
        if (type == family.packageType)
            return family.trackingWord;
    }
    return {};
}

// Differs from the tracking word for bookings only. A booking without a model has an empty type,
// matches no row and falls to the last line.
std::string TLFJRPaySuccessVC::pageFamilyWord() const
{
    if (enumVCType != bookingType)
        return trackingFamilyWord();
    auto type = modelBookSubmit ? modelBookSubmit->packageType : std::string();
    for (const auto& family : bookingFamilies) {
        if (type == family.packageType)
            return family.pageWord;
    }
    return "预约理财";
}

// Type 0 gives "支付流程:票据理财:支付成功页".
std::string TLFJRPaySuccessVC::pageName() const { return "支付流程:" + pageFamilyWord() + ":支付成功页"; }

bool TLFJRPaySuccessVC::hasOrderInfo() const
{
    // Either value is enough to show the summary; with both empty the table has no summary
    // section.
    return modelSuccess && (!modelSuccess->orderNo.empty() || !modelSuccess->packageNm.empty());
}

// Call it once the summary is settled: the record and the footer's height are both worked out here
// from the models.
void TLFJRPaySuccessVC::createPaySuccessView()
{
    auto isBooking = enumVCType == bookingType;
    auto family = trackingFamilyWord();
    auto orderID = isBooking ? (modelBookSubmit ? modelBookSubmit->yuyueId : std::string())
                             : (modelSuccess ? modelSuccess->orderNo : std::string());
    // A booking is recorded under yuyueId and the fixed word "预约金融"; a paid order uses its order
    // number and repeats the family word.
    TLMJinRongMaiMa::stateJinRongOrderSuccessPageMaiMa(Json(prop27), family.empty() ? Json() : Json(family), Json(),
        Json(strMoney), Json(orderID), isBooking ? Json("预约金融") : (family.empty() ? Json() : Json(family)));

    auto screen = UIScreen::mainScreen()->bounds().size;
    createTableViewWithFrame(
        CGRect { 0, 64, screen.width, screen.height - 64 }, UITableViewStyle::Plain, false, false, false);

    viewBtn = std::make_shared<TLCJRPaySuccessJumpBtnView>();
    // 95 is the default notice height of 35 plus 60; the frame is set again below when the note
    // has been measured.
    viewBtn->initWithFrame(CGRect { 0, 0, screen.width, 95 });
    viewBtn->setEnum_JRType(enumVCType);
    viewBtn->deleget = std::static_pointer_cast<TLD_JR_PaySuccess_Deleget>(self<TLFJRPaySuccessVC>());
    double noticeHeight = 35;
    if (modelSuccess && modelSuccess->hasNote()) {
        viewBtn->labPrompt->setText(modelSuccess->note);
        // Measured at the width the label gets below, screen width less 70; change both together
        // or the text is cut. A note 45 high makes the view 105 high, and the label runs from 50
        // to 105, exactly to its bottom edge.
        noticeHeight
            = TLBExtension::tlHeightWithFont(modelSuccess->note, UIFont::fontWithName("Arial", 12), screen.width - 70);
    }
    viewBtn->setFrame(CGRect { 0, 0, screen.width, noticeHeight + 60 });
    viewBtn->labPrompt->setFrame(CGRect { 35, 50, screen.width - 70, noticeHeight + 10 });
    // The footer is handed over only after its final frame is set, so the table receives it at
    // full height.
    if (sbTableView) {
        sbTableView->setTableFooterView(viewBtn);
        sbTableView->reloadData();
    }
}

void TLFJRPaySuccessVC::closeClicked(UIControl&)
{
    // Going to the root drops the order screens together with this page.
    if (auto nav = navigationController())
        nav->popToRootViewControllerAnimated(true);
}

void TLFJRPaySuccessVC::paySuccessBtnClickActionWith(long long action)
{
    // Popping can release the last other reference to this screen, so this one keeps it alive
    // until the method ends.
    auto protectedSelf = self<TLFJRPaySuccessVC>();
    auto nav = navigationController();
    // A copy: popping changes the stack.
    auto stack = nav ? nav->viewControllers() : std::vector<Ref<UIViewController>> {};
    switch (action) {
    case 0:
        // The first argument, the screen, is left empty, so TLFJRPodManager makes this jump
        // without a navigation controller.
        TLBCommonTool::sendMessageToPodManager(
            "TLFJRPodManager", "pushToMyTulosJingRong:prop27:", { Value(), Value(pageName()) });
        return;
    case 1:
        // Goes back to the page already in the stack if there is one; otherwise the manager is
        // asked for home page type 1.
        for (const auto& screen : stack) {
            if (screen && screen->isMemberOfClass("TLFJRJingXuanVC")) {
                nav->popToViewController(screen, true);
                return;
            }
        }
        TLBCommonTool::sendMessageToPodManager(
            "TLFJRPodManager", "pushMyTuloHomeToZhongChouVCWithEnum:", { Value(Json(1)) });
        return;
    case 2:
        for (const auto& screen : stack) {
            if (!screen || !screen->isKindOfClass("TLFJRBookFillOrderVC"))
                continue;
            // The form's properties are set by name before the pop, so they are in place when it
            // shows again. strBookId is left as it was when the booking has no number.
            NamedSetters::setKey(*screen, "isRefresh", Value(Json(true)));
            NamedSetters::setKey(*screen, "prop27", Value(pageName()));
            if (modelBookSubmit && !modelBookSubmit->yuyueId.empty())
                NamedSetters::setKey(*screen, "strBookId", Value(modelBookSubmit->yuyueId));
            nav->popToViewController(screen, true);
        }
        return;
    case 3:
        if (auto list = financeScreen("TLFJRBookOrderListVC", { { "prop27", Value(pageName()) } }); list && nav)
            nav->pushViewController(list, true);
        return;
    default:
        return;
    }
}

// MARK: - The table

std::string TLFJRPaySuccessVC::bookingPrompt() const { return modelBookSubmit ? modelBookSubmit->promptDesc : ""; }

std::string TLFJRPaySuccessVC::bookingLine(long row) const
{
    // The conditional makes a temporary, a copy of orderInfo or null, and the reference extends
    // its life to the end of the method.
    const auto& lines = modelBookSubmit ? modelBookSubmit->orderInfo : Json();
    if (!lines.is_array() || row < 0 || row >= static_cast<long>(lines.size()))
        return {};
    // A line that is not text is shown as an empty row, which keeps later rows at their own index.
    const auto& line = lines[static_cast<size_t>(row)];
    return line.is_string() ? line.get<std::string>() : std::string();
}

// A booking has the success prompt, its own prompt and its lines; a paid order has the success
// prompt and, if there is one, the summary.
std::optional<long> TLFJRPaySuccessVC::numberOfSectionsInTableView(UITableView&)
{
    if (enumVCType == bookingType)
        return 3;
    return hasOrderInfo() ? 2 : 1;
}

long TLFJRPaySuccessVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (enumVCType == bookingType && section == 2) {
        const auto& lines = modelBookSubmit ? modelBookSubmit->orderInfo : Json();
        return lines.is_array() ? static_cast<long>(lines.size()) : 0;
    }
    // A booking's prompt keeps its row even when empty; the row is then given height 0.
    return 1;
}

// Fonts and widths here must match what the cells draw. For a booking, a prompt measured at 16
// gives a row of 56 and a line measured at 16 gives 36.
std::optional<CGFloat> TLFJRPaySuccessVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto width = financeScreenWidth();
    if (indexPath.section() == 0)
        return 140;
    if (enumVCType != bookingType)
        return modelSuccess ? TLCJRPaySuccessOrderInfoCell::heightFor(*modelSuccess) : 0;
    if (indexPath.section() == 1) {
        auto prompt = bookingPrompt();
        return prompt.empty()
            ? 0
            : TLBExtension::tlHeightWithFont(prompt, UIFont::fontWithName("Arial", 13), width - 30) + 40;
    }
    return TLBExtension::tlHeightWithFont(bookingLine(indexPath.row()), UIFont::fontWithName("Arial", 12), width - 30)
        + 20;
}

// 0.001 is a positive height that leaves no visible gap.
std::optional<CGFloat> TLFJRPaySuccessVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.001; }

std::optional<CGFloat> TLFJRPaySuccessVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    if (section == 0)
        return 0.001;
    // The wide gap comes after the lines of a booking, or after the summary of a paid order.
    if (enumVCType == bookingType)
        return section == 2 ? 30 : 0.001;
    return 30;
}

Ref<UIView> TLFJRPaySuccessVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 60 });
    // Clear, so the page's background shows through the gaps.
    footer->setBackgroundColor(UIColor::clearColor());
    return footer;
}

Ref<UITableViewCell> TLFJRPaySuccessVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        // The cast gives null for an empty queue and for a cell of another class alike; a new cell
        // is made in both cases.
        auto cell = std::dynamic_pointer_cast<TLCJRPaySuccessPromptCell>(
            tableView.dequeueReusableCellWithIdentifier(TLCJRPaySuccessPromptCell::reuseIdentifier));
        if (!cell) {
            cell = std::make_shared<TLCJRPaySuccessPromptCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, TLCJRPaySuccessPromptCell::reuseIdentifier);
        }
        return cell;
    }
    if (enumVCType != bookingType) {
        auto cell = std::dynamic_pointer_cast<TLCJRPaySuccessOrderInfoCell>(
            tableView.dequeueReusableCellWithIdentifier(TLCJRPaySuccessOrderInfoCell::reuseIdentifier));
        if (!cell) {
            cell = std::make_shared<TLCJRPaySuccessOrderInfoCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, TLCJRPaySuccessOrderInfoCell::reuseIdentifier);
        }
        // Filled on each pass, because a reused cell still holds what it showed before.
        cell->updatePaySuccessOrderInfoContentViewWithModel(modelSuccess);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLCJRBookSuccessOrderCell>(
        tableView.dequeueReusableCellWithIdentifier(bookingCellIdentifier));
    if (!cell) {
        cell = std::make_shared<TLCJRBookSuccessOrderCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, bookingCellIdentifier);
    }
    // Text, font and colour are all set each time, since the two sections exchange cells.
    if (indexPath.section() == 1)
        cell->setLabelTextWith(bookingPrompt(), UIFont::fontWithName("Arial", 13), UIColor::colorWithWhite(0.4, 1));
    else
        cell->setLabelTextWith(
            bookingLine(indexPath.row()), UIFont::fontWithName("Arial", 12), UIColor::colorWithWhite(0.6, 1));
    return cell;
}
