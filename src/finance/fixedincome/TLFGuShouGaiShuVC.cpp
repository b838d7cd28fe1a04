/*
 * Shows the overview of one fixed-income package as a seven-section table between a header view
 * and a bottom buy button. The package number has to be in place before viewDidLoad, which sends
 * the overview request; the reply fills modGaiShu, and the table, header, title and share body are
 * read from that model. Tapping buy first makes sure of a login, then sends a second request whose
 * answer either pushes the fill-order screen or refreshes the header and button with the newer
 * state. Both requests are held in fields, so that a repeat call or the destructor can cancel
 * them.
 */
#include "src/finance/fixedincome/TLFGuShouGaiShuVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLGSMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJROrderRecorderVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/finance/fixedincome/TLCGSGaiShuBottomView.h"
#include "src/finance/fixedincome/TLCGSGaiShuHeaderView.h"
#include "src/finance/fixedincome/TLCGSGaiShuInfoCell.h"
#include "src/finance/fixedincome/TLMGuShouGaiShuModel.h"
#include "src/finance/fixedincome/TLRGSGaiShuTouZiRequest.h"
#include "src/finance/fixedincome/TLRGuShouGaiShuRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// Makes the two properties and two methods reachable by string name, so renaming a member here
// also means changing whoever looks it up by that name.
TULO_REGISTER_CLASS(TLFGuShouGaiShuVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo),
    TULO_METHOD("schemeData:dataWithURL:",
        [](TLFGuShouGaiShuVC& screen, const Values& arguments) {
            // Missing or non-JSON arguments are tolerated: absent data becomes a null Json, which
            // schemeData ignores, and a URL that is not a string becomes an empty one.
            auto* data = arguments.empty() ? nullptr : arguments[0].json();
            auto* URL = arguments.size() > 1 ? arguments[1].json() : nullptr;
            screen.schemeData(data ? *data : Json(), URL && URL->is_string() ? URL->get<std::string>() : "");
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFGuShouGaiShuVC& screen, const Values&) {
        screen.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

namespace {

constexpr float gsOverviewToastSeconds = 1.5f;
// Height for a section 0 row that has nothing to show. The row stays in the table, so row 0 still
// means messages and row 1 activities whichever of them is present.
constexpr double gsEmptyRowHeight = 0.001;
constexpr double gsCollapsedSection = 0.00001;

bool gsOverviewLoggedIn()
{
    auto user = TLFBaseUserInfo::shared();
    return user && user->isLogined;
}

// Read afresh for each request: an overview loaded before login carries an empty user number,
// while the buy check sent after login carries the profile ID.
std::string gsUserNo() { return gsOverviewLoggedIn() ? TLFUserInfo::shared()->profileID : std::string(); }

// Takes a reusable cell or makes one. A cell of another class queued under the same identifier
// fails the cast and is replaced by a new one. A reused cell can still carry the content of its
// former row, so callers must set whatever can differ.
template <class Cell> Ref<Cell> gsCell(UITableView& tableView, const char* identifier)
{
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    return cell;
}

}

TLFGuShouGaiShuVC::~TLFGuShouGaiShuVC()
{
    // The casts to the common base let both request types share one list; either may be null if it
    // was never sent.
    for (auto request : { Ref<TLBaseDataRequest>(reqGSGaiShu), Ref<TLBaseDataRequest>(reqGaiShuTouZi) })
        if (request)
            request->cancelRequest();
}

void TLFGuShouGaiShuVC::schemeData(const Json& data, const std::string&)
{
    // Null data keeps the package number already set. Other data replaces it, and a missing or
    // non-string value clears it: {"strPackageNo": 123} gives an empty string, not "123".
    if (data.is_null())
        return;
    auto value = data.is_object() ? data.value("strPackageNo", Json()) : Json();
    strPackageNo = value.is_string() ? value.get<std::string>() : std::string();
}

void TLFGuShouGaiShuVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isActiveSelect = false;
    req_URL_GS_GaiShu();
    auto target = self<TLFGuShouGaiShuVC>();
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLFGuShouGaiShuVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("nav_share_white")),
        TLBControlAction { target, &TLFGuShouGaiShuVC::btnRightShare });
    setSectondVcNavBar();
    // Sharing stays hidden until the overview arrives, as shareBody has no product texts before
    // that. It comes after the right button is created because setShareHidden does nothing when
    // there is no button.
    setShareHidden(true);
}

void TLFGuShouGaiShuVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFGuShouGaiShuVC::setShareHidden(bool hidden)
{
    if (superNavBarView)
        if (auto share = superNavBarView->btnRight())
            share->setHidden(hidden);
}

void TLFGuShouGaiShuVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// False until the overview has loaded. The row count and the header of section 1 both depend on it
// and must agree.
bool TLFGuShouGaiShuVC::isSalePhase() const
{
    return modGaiShu && TLCGSGaiShuHeaderView::isSalePhase(modGaiShu->packageStat);
}

bool TLFGuShouGaiShuVC::hasMessages() const { return modGaiShu && !modGaiShu->packageActivityExplain.empty(); }

bool TLFGuShouGaiShuVC::hasActivities() const { return modGaiShu && !modGaiShu->activityPackageTitle.empty(); }

// MARK: - Overview

void TLFGuShouGaiShuVC::req_URL_GS_GaiShu()
{
    if (reqGSGaiShu)
        reqGSGaiShu->cancelRequest();
    auto request = std::make_shared<TLRGuShouGaiShuRequest>();
    request->strPackageNo = strPackageNo;
    request->strUserNo = gsUserNo();
    // Stored before sending, because the reply reads its model back through this field. The
    // callbacks reach the screen through current() and stop when that yields null.
    reqGSGaiShu = request;
    auto current = financeWhileCurrent(self<TLFGuShouGaiShuVC>(), &TLFGuShouGaiShuVC::reqGSGaiShu, request);
    request->reqVirtualWithView(
        view(), 0,
        [current](TLBaseDataRequest&) {
            // A success without a model changes nothing on the screen.
            auto screen = current();
            if (!screen || !screen->reqGSGaiShu->modelGSGaiShu)
                return;
            screen->hiddenWarningView();
            screen->setShareHidden(false);
            // The model goes first, since the next two calls dereference modGaiShu unchecked. The
            // message labels must be ready before initMainViews, whose reload hands them to the
            // loop cell.
            screen->modGaiShu = screen->reqGSGaiShu->modelGSGaiShu;
            screen->loopMessageDataCreat();
            screen->initMainViews();
        },
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // The warning view is given this same request method to run again; a later success
            // hides the warning and brings the share button back.
            screen->setShareHidden(true);
            financeShowNoNet(screen, &TLFGuShouGaiShuVC::req_URL_GS_GaiShu);
        });
}

void TLFGuShouGaiShuVC::loopMessageDataCreat()
{
    // A null message still adds an empty text, so label positions match packageActivityExplain,
    // which openMessage indexes with the tapped position.
    std::vector<std::string> texts;
    for (auto& message : modGaiShu->packageActivityExplain)
        texts.push_back(message ? message->aeShortName : std::string());
    maryLoopMessage = FinanceProductPage::noticeLabels(texts, modGaiShu->cellHeight(0, 0));
}

void TLFGuShouGaiShuVC::initMainViews()
{
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    createNavBarViewWithTitle(modGaiShu->packageNm);
    // The views are built once; a further reply renews the title and rows. The table fills the
    // space between the 64-point top and the 53-point button bar: on a 667-point screen it is 550
    // high and ends at 614, where the bar begins.
    if (!sbTableView) {
        createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - 53 }, UITableViewStyle::Grouped);
        viewHeader = std::make_shared<TLCGSGaiShuHeaderView>();
        viewHeader->initHeadViewWithModel(modGaiShu);
        sbTableView->setTableHeaderView(viewHeader);
        viewBottom = std::make_shared<TLCGSGaiShuBottomView>();
        viewBottom->initWithFrame(CGRect { 0, height - 53, width, 53 });
        viewBottom->initFooterViewWithTarget(
            TLBControlAction { self<TLFGuShouGaiShuVC>(), &TLFGuShouGaiShuVC::btnGSClickTouZi });
        viewBottom->setBtnState(
            modGaiShu->packageStat, modGaiShu->serverTime, "yyyyMMddHHmmss", modGaiShu->startOverTime);
        view()->addSubview(viewBottom);
    }
    sbTableView->reloadData();
    // Sent from here because the product name is not known before the reply.
    TLGSMaiMa::stateGuShouXiangQingWithProp27(Json(prop27), Json(modGaiShu->packageNm));
}

// MARK: - Buying

void TLFGuShouGaiShuVC::btnGSClickTouZi(UIControl&)
{
    if (gsOverviewLoggedIn()) {
        req_URL_GuShouGaiShuTouZi();
        return;
    }
    // Set before the login screen opens, since tldOp_loginSuccessAndWillDismiss ignores a login
    // that no buy tap is waiting for.
    _isWaitingForLogin = true;
    TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
}

void TLFGuShouGaiShuVC::tldOp_loginSuccessAndWillDismiss()
{
    // The sheet may report one login twice; the tap that opened it buys once.
    if (!_isWaitingForLogin)
        return;
    _isWaitingForLogin = false;
    req_URL_GuShouGaiShuTouZi();
}

void TLFGuShouGaiShuVC::req_URL_GuShouGaiShuTouZi()
{
    if (reqGaiShuTouZi)
        reqGaiShuTouZi->cancelRequest();
    auto request = std::make_shared<TLRGSGaiShuTouZiRequest>();
    request->strPackageNo = strPackageNo;
    request->strUserNo = gsUserNo();
    // buyCheckAnswered shows the failure text itself, so the request is told not to show a toast
    // as well.
    request->setIsNotShowToastView(true);
    reqGaiShuTouZi = request;
    auto current = financeWhileCurrent(self<TLFGuShouGaiShuVC>(), &TLFGuShouGaiShuVC::reqGaiShuTouZi, request);
    request->reqVirtualWithView(
        view(), 0,
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->buyCheckAnswered(true);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->buyCheckAnswered(false);
        });
}

// Ends in one of three ways: a failure shows its text and refreshes; a success whose status allows
// ordering pushes the fill-order screen; any other success just refreshes. The model is taken over
// even on failure and may be null, which refreshFromBuyCheck accepts.
void TLFGuShouGaiShuVC::buyCheckAnswered(bool succeeded)
{
    modGSTouZi = reqGaiShuTouZi->modelGSTouZi;
    if (!succeeded) {
        TLBUITools::showToastWithView(
            view(), financeFailureText(reqGaiShuTouZi->idHandleredResult), gsOverviewToastSeconds);
        refreshFromBuyCheck();
        return;
    }
    if (modGSTouZi && TLCGSGaiShuBottomView::isShowFillOrderPage(modGSTouZi->packageStat)) {
        // Properties are passed by name to a class that is also looked up by name, so the compiler
        // does not notice a renamed field in the fill order.
        std::vector<std::pair<const char*, Value>> keys { { "strPackageNo", Value(strPackageNo) },
            { "prop27", Value("途洛金融:固收理财:" + (modGaiShu ? modGaiShu->packageNm : std::string())) } };
        // Without a login the key is left out and strJYRUserNo keeps the fill order's empty
        // default.
        if (gsOverviewLoggedIn())
            keys.emplace_back("strJYRUserNo", Value(TLFUserInfo::shared()->profileID));
        auto fillOrder = financeScreen("TLFGSFillOrderVC", std::move(keys));
        if (auto nav = navigationController(); nav && fillOrder)
            nav->pushViewController(fillOrder, true);
        return;
    }
    refreshFromBuyCheck();
}

// Applies the buy check's newer values to the header and button without reloading the table. An
// empty status leaves the button in its present state.
void TLFGuShouGaiShuVC::refreshFromBuyCheck()
{
    if (!modGSTouZi)
        return;
    if (viewHeader)
        viewHeader->setPartContentValue(modGSTouZi);
    if (viewBottom && !modGSTouZi->packageStat.empty())
        viewBottom->setBtnState(modGSTouZi->packageStat);
}

// MARK: - Share

Json TLFGuShouGaiShuVC::shareBody() const
{
    // Before the overview is loaded the body has empty texts and just the default address.
    if (!modGaiShu)
        return FinanceProductPage::shareBody("", "", "", "", TLComUtilReqURL::wapDefaultUrl());
    return FinanceProductPage::shareBody(modGaiShu->packageNm, modGaiShu->shareDesc, modGaiShu->shareDetailHref,
        modGaiShu->packageNo, TLComUtilReqURL::wapDefaultUrl());
}

void TLFGuShouGaiShuVC::btnRightShare(UIControl&)
{
    // The helper is made on the first tap and reused, so the body built then serves later taps
    // too.
    if (!shareDB) {
        shareDB = std::make_shared<TLShareHelper>();
        shareDB->initWithRootVC(self<UIViewController>(), shareBody());
    }
    shareDB->show();
}

// MARK: - Activities

void TLFGuShouGaiShuVC::toSeeActiveListDelegeteWithBtn()
{
    // The flag must flip before the reload, because the row's height and content are both worked
    // out from it.
    isActiveSelect = !isActiveSelect;
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(1, 0) }, UITableViewRowAnimation::Fade);
}

void TLFGuShouGaiShuVC::toCreatActiveListWithFromView(const Ref<UIView>& contentView, const Ref<TLBButton>& button)
{
    if (!modGaiShu)
        return;
    // Copied into a list of base references, as a vector of the model type does not convert to one
    // by itself.
    std::vector<Ref<NSObject>> activities(
        modGaiShu->activityPackageTitle.begin(), modGaiShu->activityPackageTitle.end());
    TLCJRActiveListCell::addActiveLines(contentView, button, activities, isActiveSelect);
}

void TLFGuShouGaiShuVC::openMessage(long index)
{
    // With three messages, indexes 0 to 2 pass. A null message or one without a link ignores the
    // tap.
    if (!modGaiShu || index < 0 || index >= static_cast<long>(modGaiShu->packageActivityExplain.size()))
        return;
    auto message = modGaiShu->packageActivityExplain[index];
    if (!message || message->linkSite.empty())
        return;
    TLMJinRongFManager::pushWebViewInteractionJS(self<UIViewController>(), Json(message->linkSite), "");
}

// MARK: - Table

long TLFGuShouGaiShuVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // Rows for sections 0 to 6, 19 in all; in the sale phase section 1 drops to none, leaving 17.
    // Without a model there are no rows, which is why the cell method can use modGaiShu unchecked.
    static const long rows[] = { 2, 2, 1, 5, 2, 4, 3 };
    if (!modGaiShu || section < 0 || section > 6)
        return 0;
    if (section == 1 && isSalePhase())
        return 0;
    return rows[section];
}

Ref<UITableViewCell> TLFGuShouGaiShuVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& path)
{
    auto section = path.section();
    auto row = path.row();
    if (section == 0) {
        if (row == 0 && hasMessages()) {
            auto cell = gsCell<TLCJRMessageLoopCell>(tableView, "TLCJRMessageLoopCell");
            if (cell->viewLoop) {
                std::vector<Value> labels(maryLoopMessage.begin(), maryLoopMessage.end());
                cell->viewLoop->setMaryData(labels);
                // The screen holds the table and the table its cells, so a strong reference in
                // this block would form a cycle and keep the destructor from running.
                WeakRef<TLFGuShouGaiShuVC> weakScreen = self<TLFGuShouGaiShuVC>();
                cell->viewLoop->viewClickBlock = [weakScreen](long index) {
                    if (auto screen = weakScreen.lock())
                        screen->openMessage(index);
                };
            }
            return cell;
        }
        if (row == 1 && hasActivities()) {
            auto cell = gsCell<TLCJRActiveListCell>(tableView, "TLCJRActiveCell");
            cell->setDeleget(std::static_pointer_cast<TLPJRActiveProtocol>(self<TLFGuShouGaiShuVC>()));
            cell->updateActiveListFormContentviewWithSelect(isActiveSelect);
            return cell;
        }
        // Section 0 has two rows even when one is empty; this blank cell fills the gap at nearly
        // no height.
        return gsCell<UITableViewCell>(tableView, "TLFGSEmptyCell");
    }
    // The height method repeats this condition and the selection method handles the same rows, so
    // a moved or added arrow row needs changing in all three.
    bool arrow = section == 2 || (section == 6 && row == 1);
    if (arrow) {
        auto cell = gsCell<TLCGSGaiShuHasArrowCell>(tableView, "HasArrowCell");
        cell->setIndexPath(path);
        if (section == 2) {
            // A count of "12" with the unit "人" reads "已有12人购买".
            cell->setGuShouHasArrowCellContent(
                "交易记录", "已有" + modGaiShu->buyCount + modGaiShu->buyCountUnit + "购买");
            // Both branches set the colour because the two arrow rows share one reuse identifier;
            // otherwise the agreement's blue could show up on the records row.
            cell->labCellValue->setTextColor(UIColor::blackColor());
        } else {
            cell->setGuShouHasArrowCellContent("用户协议", "查看用户协议");
            cell->labCellValue->setTextColor(ControlStyle::rgbColor(25, 127, 231));
        }
        return cell;
    }
    auto cell = gsCell<TLCGSGaiShuInfoCell>(tableView, "CommonCell");
    cell->setIndexPath(path);
    cell->updateContentDataWithModel(modGaiShu);
    return cell;
}

std::optional<CGFloat> TLFGuShouGaiShuVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& path)
{
    if (!modGaiShu)
        return 0;
    auto section = path.section();
    auto row = path.row();
    if (section == 0) {
        if (row == 0)
            return hasMessages() ? modGaiShu->cellHeight(0, 0) : gsEmptyRowHeight;
        // The second argument here selects a form, not a row: 0 is the message line, 1 the folded
        // activity list and 2 the unfolded one.
        return hasActivities() ? modGaiShu->cellHeight(0, isActiveSelect ? 2 : 1) : gsEmptyRowHeight;
    }
    if (section == 2 || (section == 6 && row == 1))
        return TLCGSGaiShuHasArrowCell::getCellHeight();
    return modGaiShu->cellHeight(section, row);
}

std::optional<CGFloat> TLFGuShouGaiShuVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The gap appears when messages and activities are both present; with one or neither, the
    // section gets no header space.
    if (section == 0)
        return hasMessages() && hasActivities() ? 10 : financeNoHeight;
    if (section == 1 && isSalePhase())
        return gsCollapsedSection;
    return 10;
}

Ref<UIView> TLFGuShouGaiShuVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    // Mirrors the cases in which the height method collapses the header, so no view is made for
    // them.
    if ((section == 0 && !(hasMessages() && hasActivities())) || (section == 1 && isSalePhase()))
        return nullptr;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 10 });
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

void TLFGuShouGaiShuVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& path)
{
    tableView.deselectRowAtIndexPath(path, true);
    auto section = path.section();
    // Folding needs more than two activities: a tap with two does nothing, with three it toggles
    // the list.
    if (section == 0 && path.row() == 1 && modGaiShu && modGaiShu->activityPackageTitle.size() > 2) {
        toSeeActiveListDelegeteWithBtn();
        return;
    }
    if (section == 2) {
        auto records = std::make_shared<TLFJROrderRecorderVC>();
        records->strPackageNo = strPackageNo;
        records->enum_Recorder = 3;
        if (auto nav = navigationController())
            nav->pushViewController(records, true);
        return;
    }
    // The same page as agreementPage() in TLFGSFillOrderVC, so a changed path has to be updated in
    // both places.
    if (section == 6 && path.row() == 1)
        FinanceProductPage::openAgreement(self<NSObject>(), "/fixedgain_user_agreement.html");
}
