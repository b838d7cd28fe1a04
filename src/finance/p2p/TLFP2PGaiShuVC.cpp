/*
 * Shows the overview page of one P2P package and leads on to its details, trade records and order
 * page. Loading the view sends the overview request, so strPackageNo has to be set before that.
 * The reply becomes modelGaiShu, from which the message labels, header, footer and table are
 * built, and the table callbacks read it directly. The invest button sends a separate check, whose
 * answer either opens the order page or refreshes the header and the button.
 */
#include "src/finance/p2p/TLFP2PGaiShuVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFP2PMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJROrderRecorderVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/p2p/TLFP2PFillOrderVC.h"
#include "src/finance/p2p/TLFP2PGaiShuRequest.h"
#include "src/finance/p2p/TLFP2PGaiShuViews.h"
#include "src/finance/p2p/TLFP2PXiangQingVC.h"
#include "src/finance/p2p/TLMP2PGaiShuActiveTitleModel.h"
#include "src/finance/p2p/TLMP2PGaiShuModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFP2PGaiShuVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo),
    TULO_METHOD("schemeData:dataWithURL:", [](TLFP2PGaiShuVC& screen, const Values& arguments) {
        // A call whose first argument is missing or not JSON is ignored and leaves the package
        // number as it was.
        if (!arguments.empty() && arguments[0].json())
            screen.schemeData(*arguments[0].json());
        return Value();
    }))

namespace {

// Points for a row whose list is empty. The row is flattened rather than left out, so the
// activities stay at row 1 of section 0, which the reload and the tap handling count on.
constexpr double overviewNoHeight = 0.001;
// Used for both the table's frame and the footer's, so the table ends where the footer begins: on
// a 667-point screen it gets 667 - 64 - 53 = 550 points.
constexpr double footerHeight = 53;

}

// Either request may never have been made, hence the null test. The cast to their common base lets
// one loop cancel both.
TLFP2PGaiShuVC::~TLFP2PGaiShuVC()
{
    for (auto request : { Ref<TLBaseDataRequest>(reqP2PGaiShu), Ref<TLBaseDataRequest>(reqP2PGSTouZi) })
        if (request)
            request->cancelRequest();
}

// The title is usually empty here and is filled in when the overview arrives. setShareShown looks
// the right button up in the bar, so it can hide it only after createNavRightBtnWithItem has run.
void TLFP2PGaiShuVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto target = self<TLFP2PGaiShuVC>();
    createNavBarViewWithTitle(modelGaiShu ? modelGaiShu->packageNm : std::string());
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLFP2PGaiShuVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(UIImage::imageNamed("nav_share_white")), TLBControlAction { target, &TLFP2PGaiShuVC::btnRightShare });
    setSectondVcNavBar();
    setShareShown(false);
    req_URL_P2PGaiShu();
}

void TLFP2PGaiShuVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// Anything but an object changes nothing, while an object without a string strPackageNo clears the
// number; a numeric value counts as missing too. No request is sent from here, so a number set
// after viewDidLoad does not reload the page by itself.
void TLFP2PGaiShuVC::schemeData(const Json& data)
{
    if (!data.is_object())
        return;
    auto value = data.value("strPackageNo", Json());
    strPackageNo = value.is_string() ? value.get<std::string>() : std::string();
}

void TLFP2PGaiShuVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFP2PGaiShuVC::setShareShown(bool shown)
{
    if (auto right = superNavBarView ? superNavBarView->btnRight() : nullptr)
        right->setHidden(!shown);
}

// Chooses the page's layout: the header's height, three sections or four, and the wording of the
// trade record row. It reads the overview's status only. verifyP2PState and investRefused do not
// assign modelGaiShu, so the table keeps its sections after a check.
bool TLFP2PGaiShuVC::isSelling() const
{
    return modelGaiShu && TLMP2PGaiShuModel::isSellingPhase(modelGaiShu->packageStat);
}

// MARK: - Loading

void TLFP2PGaiShuVC::req_URL_P2PGaiShu()
{
    auto request = std::make_shared<TLFP2PGaiShuRequest>();
    request->strPackageNo = strPackageNo;
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    financeSendLatest(
        self<TLFP2PGaiShuVC>(), &TLFP2PGaiShuVC::reqP2PGaiShu, request, view(),
        [](const Ref<TLFP2PGaiShuVC>& screen) {
            screen->hiddenWarningView();
            screen->modelGaiShu = screen->reqP2PGaiShu->modelP2PGaiShu;
            // The order matters from here on. The message cell takes its labels when it is
            // created, so they must exist before the table asks for cells, and
            // initTableviweHeadView has to create the table before updateDefaultTableView runs.
            screen->loopMessageDataCreat();
            screen->setShareShown(true);
            screen->initTableviweHeadView();
            screen->initFootView();
            if (screen->superNavBarView)
                screen->superNavBarView->setIdNavTitle(screen->modelGaiShu->packageNm);
            screen->updateDefaultTableView();
            TLFP2PMaiMa::stateP2PGaiShuProp27(Json(screen->prop27), Json(screen->modelGaiShu->packageNm));
        },
        [](const Ref<TLFP2PGaiShuVC>& screen) {
            screen->setShareShown(false);
            financeShowNoNet(screen, &TLFP2PGaiShuVC::req_URL_P2PGaiShu);
        });
}

// A null message still gets a label, with empty text, so labels and messages keep the same indexes
// and openMessage can look a message up by the tapped label's index.
void TLFP2PGaiShuVC::loopMessageDataCreat()
{
    maryLoopMessage.clear();
    if (!modelGaiShu)
        return;
    for (const auto& message : modelGaiShu->packageActivityExplain) {
        auto label = TLBLabel::getWithFrame(CGRect { 0, 0, financeScreenWidth() - 50, 44 },
            message ? message->aeShortName : std::string(), ControlStyle::rgbColor(255, 162, 0),
            UIFont::fontWithName("Arial", 13));
        label->setBackgroundColor(UIColor::whiteColor());
        maryLoopMessage.push_back(label);
    }
}

// The table is created once, but the header is new on each reply, because its height depends on
// the status: 211 points while selling, with 45 for the extra part, otherwise 166. The frame is
// set before the table receives the header, since a table takes the header's height from it.
void TLFP2PGaiShuVC::initTableviweHeadView()
{
    auto width = ControlStyle::screenWidth();
    if (!sbTableView)
        createTableViewWithFrame(
            CGRect { 0, 64, width, ControlStyle::screenHeight() - 64 - footerHeight }, UITableViewStyle::Grouped);
    viewGaiShuHead = std::make_shared<TLFP2PGaiShuHeadView>();
    viewGaiShuHead->initWithFrame(CGRect { 0, 0, width, isSelling() ? 211.0 : 166.0 });
    viewGaiShuHead->initHeadView();
    if (isSelling())
        viewGaiShuHead->initHeadViewWithFooter();
    sbTableView->setTableHeaderView(viewGaiShuHead);
    viewGaiShuHead->setViewContent(modelGaiShu);
}

// Takes the previous footer off first, or a reload would stack a second one over it. modelGaiShu
// is read without a test, so this may run only after a reply has set it. The button's state comes
// from the service's time, not the device's clock.
void TLFP2PGaiShuVC::initFootView()
{
    if (viewGaiShuFooter)
        viewGaiShuFooter->removeFromSuperview();
    viewGaiShuFooter = std::make_shared<TLFP2PGaiShuFooterView>();
    viewGaiShuFooter->initWithFrame(
        CGRect { 0, ControlStyle::screenHeight() - footerHeight, ControlStyle::screenWidth(), footerHeight });
    viewGaiShuFooter->initFooterViewWithTarget(
        TLBControlAction { self<TLFP2PGaiShuVC>(), &TLFP2PGaiShuVC::btnClickTouZi });
    viewGaiShuFooter->setBtnState(
        modelGaiShu->packageStat, modelGaiShu->serverTime, "yyyyMMddHHmmss", modelGaiShu->startOverTime);
    view()->addSubview(viewGaiShuFooter);
}

// MARK: - Investing

void TLFP2PGaiShuVC::btnClickTouZi(UIControl&)
{
    if (!financeUserLoggedIn()) {
        // The member presses again once logged in.
        TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
        return;
    }
    req_URL_P2PGSTouZi();
}

// A new tap cancels the check still under way, so one answer counts. The handlers act only if
// current() gives them a screen, and then read the reply through reqP2PGSTouZi without a null
// test, so that field must stay set until the answer is in.
void TLFP2PGaiShuVC::req_URL_P2PGSTouZi()
{
    if (reqP2PGSTouZi)
        reqP2PGSTouZi->cancelRequest();
    auto request = std::make_shared<TLFP2PGSTouZiRequest>();
    request->strPackageNo = strPackageNo;
    request->strUserNo = TLFUserInfo::shared()->profileID;
    // investRefused shows the failure text itself, so the request's own toast is turned off.
    request->setIsNotShowToastView(true);
    reqP2PGSTouZi = request;
    auto current = financeWhileCurrent(self<TLFP2PGaiShuVC>(), &TLFP2PGaiShuVC::reqP2PGSTouZi, request);
    request->reqVirtualWithView(
        view(), 0,
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            screen->modelP2PGSTouZi = screen->reqP2PGSTouZi->modelP2PTouZi;
            screen->verifyP2PState(screen->modelP2PGSTouZi);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->investRefused();
        });
}

// Decides by the status in the check, not the one in the overview, which may have changed since
// the page was loaded. A status that allows ordering opens the order page and leaves this one as
// it is; with any other the member stays here and sees the new figures and button state.
void TLFP2PGaiShuVC::verifyP2PState(const Ref<TLMP2PGSTouZiModel>& check)
{
    if (!check || !viewGaiShuFooter)
        return;
    if (TLFP2PGaiShuFooterView::isShowFillOrderPage(check->packageStat)) {
        auto fillOrder = std::make_shared<TLFP2PFillOrderVC>();
        fillOrder->strPackageNo = strPackageNo;
        fillOrder->prop27 = "P2P理财:" + (modelGaiShu ? modelGaiShu->packageNm : std::string());
        if (auto nav = navigationController())
            nav->pushViewController(fillOrder, true);
        return;
    }
    if (viewGaiShuHead)
        viewGaiShuHead->setPartContentValue(check);
    viewGaiShuFooter->setBtnState(check->packageStat);
}

// The service's words are shown in any case. Header and button change only if the refusal carried
// the package's figures; otherwise the model is null, which also drops the result of an earlier
// check. No status opens the order page from here.
void TLFP2PGaiShuVC::investRefused()
{
    modelP2PGSTouZi = reqP2PGSTouZi->modelP2PTouZi;
    const auto& reply = reqP2PGSTouZi->idHandleredResult;
    TLBUITools::showToastWithView(view(), financeFailureText(reply), 1.5f);
    if (!modelP2PGSTouZi)
        return;
    if (viewGaiShuHead)
        viewGaiShuHead->setPartContentValue(modelP2PGSTouZi);
    if (viewGaiShuFooter)
        viewGaiShuFooter->setBtnState(modelP2PGSTouZi->packageStat);
}

// MARK: - Share

Json TLFP2PGaiShuVC::shareBody() const
{
    // The link goes out twice, at the end of the message and as shareUrl, and the package name
    // serves as both title and goodName. Without a model the fixed wording remains and the other
    // parts are empty.
    auto name = modelGaiShu ? modelGaiShu->packageNm : std::string();
    auto href = modelGaiShu ? modelGaiShu->shareDetailHref : std::string();
    auto message = TLShareHelper::addDownLoad(std::string("我在 @途洛在线 发现这个东东不错~，快来看看吧！【")
        + (modelGaiShu ? modelGaiShu->shareDesc : std::string()) + "】" + href);
    return Json { { "title", name }, { "placeHolder", message }, { "shareUrl", href }, { "goodName", name },
        { "productId", modelGaiShu ? modelGaiShu->packageNo : std::string() } };
}

void TLFP2PGaiShuVC::btnRightShare(UIControl&)
{
    // The share content is put together on the first tap and reused after that. The button stays
    // hidden until the overview has arrived, so modelGaiShu is there by then.
    if (!shareDB) {
        shareDB = std::make_shared<TLShareHelper>();
        shareDB->initWithRootVC(self<UIViewController>(), shareBody());
    }
    shareDB->show();
}

// MARK: - Activities

void TLFP2PGaiShuVC::toSeeActiveListDelegeteWithBtn()
{
    // Flipped before the reload, because both the row's height and its lines are worked out from
    // isActiveSelect while the table reloads the row.
    isActiveSelect = !isActiveSelect;
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(1, 0) }, UITableViewRowAnimation::Fade);
}

// Passes on the full list whether folded or not; the fold goes along separately as isActiveSelect.
void TLFP2PGaiShuVC::toCreatActiveListWithFromView(const Ref<UIView>& contentView, const Ref<TLBButton>& button)
{
    std::vector<Ref<NSObject>> activities;
    if (modelGaiShu)
        for (const auto& activity : modelGaiShu->activityPackageTitle)
            activities.push_back(activity);
    TLCJRActiveListCell::addActiveLines(contentView, button, activities, isActiveSelect);
}

// Adds up heights the request has already worked out, so no text is measured while the table lays
// out. For lines of 23, 23 and 38 points, a count of 2 gives 46 and a count of 3 gives 84. A null
// entry uses up its place but adds nothing, and a count beyond the list stops at its end.
double TLFP2PGaiShuVC::backCellHeightWithCount(size_t count) const
{
    double sum = 0;
    if (!modelGaiShu)
        return sum;
    for (size_t index = 0; index < count && index < modelGaiShu->activityPackageTitle.size(); ++index)
        if (auto& activity = modelGaiShu->activityPackageTitle[index])
            sum += activity->fltHeight;
    return sum;
}

void TLFP2PGaiShuVC::openMessage(long index)
{
    // The index comes from the loop view, so it is checked against the current list. A message
    // without a link does nothing when tapped.
    if (!modelGaiShu || index < 0 || index >= static_cast<long>(modelGaiShu->packageActivityExplain.size()))
        return;
    auto message = modelGaiShu->packageActivityExplain[static_cast<size_t>(index)];
    if (message && !message->linkSite.empty())
        TLMJinRongFManager::pushWebViewInteractionJS(self<UIViewController>(), Json(message->linkSite), "");
}

// MARK: - Table

long TLFP2PGaiShuVC::backCellIndexNum() const
{
    // Four facts are always shown, and agency and security mode add one row each if they have
    // text: with an agency but no security mode there are 5. The number has to agree with the list
    // from TLFP2PGaiShuCell::facts, which supplies the heights of the same rows.
    if (!modelGaiShu)
        return 0;
    bool agency = !modelGaiShu->agencyName.empty();
    bool security = !modelGaiShu->securityMode.empty();
    return agency && security ? 6 : !agency && !security ? 4 : 5;
}

std::optional<long> TLFP2PGaiShuVC::numberOfSectionsInTableView(UITableView&)
{
    // No sections without a model, which keeps the table from asking for cells that read
    // modelGaiShu untested. Section 0 holds messages and activities, section 1 the two links. The
    // facts come last, at 2 while selling; otherwise they move to 3 and section 2 holds two
    // after-sale rows.
    if (!modelGaiShu)
        return 0;
    return isSelling() ? 3 : 4;
}

long TLFP2PGaiShuVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == (isSelling() ? 2 : 3) ? backCellIndexNum() : 2;
}

Ref<UITableViewCell> TLFP2PGaiShuVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    if (section == 0) {
        bool hasList
            = row == 0 ? !modelGaiShu->packageActivityExplain.empty() : !modelGaiShu->activityPackageTitle.empty();
        // Stands in for a row with an empty list. The height method tests the same lists and
        // flattens this row, so the two conditions must change together.
        if (!hasList) {
            auto cell = tableView.dequeueReusableCellWithIdentifier("TLFP2PGaiShuEmptyCell");
            if (!cell) {
                cell = std::make_shared<UITableViewCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "TLFP2PGaiShuEmptyCell");
            }
            return cell;
        }
        if (row == 0) {
            auto cell = std::dynamic_pointer_cast<TLCJRMessageLoopCell>(
                tableView.dequeueReusableCellWithIdentifier("TLCJRMessageLoopCell"));
            if (!cell) {
                cell = std::make_shared<TLCJRMessageLoopCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "TLCJRMessageLoopCell");
                std::vector<Value> labels(maryLoopMessage.begin(), maryLoopMessage.end());
                cell->viewLoop->setMaryData(labels);
            }
            // The screen owns the table, the table its cells, and the cell this block. A strong
            // reference would close the ring, and the destructor that cancels the requests would
            // never run.
            WeakRef<TLFP2PGaiShuVC> weakSelf = self<TLFP2PGaiShuVC>();
            cell->viewLoop->viewClickBlock = [weakSelf](long index) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->openMessage(index);
            };
            return cell;
        }
        auto cell = std::dynamic_pointer_cast<TLCJRActiveListCell>(
            tableView.dequeueReusableCellWithIdentifier("TLCJRActiveCell"));
        if (!cell) {
            cell = std::make_shared<TLCJRActiveListCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLCJRActiveCell");
        }
        cell->setDeleget(std::static_pointer_cast<TLPJRActiveProtocol>(self<TLFP2PGaiShuVC>()));
        cell->updateActiveListFormContentviewWithSelect(isActiveSelect);
        return cell;
    }
    if (section == 1) {
        auto cell = std::dynamic_pointer_cast<TLFP2PGaiShuTeShuCell>(
            tableView.dequeueReusableCellWithIdentifier(TLFP2PGaiShuTeShuCell::reuseIdentifier));
        if (!cell) {
            cell = std::make_shared<TLFP2PGaiShuTeShuCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, TLFP2PGaiShuTeShuCell::reuseIdentifier);
            cell->initCellContent();
        }
        cell->setIndexPath(indexPath);
        cell->setIsShowDivider(false);
        // While selling, the count is followed by the service's unit, otherwise by a fixed "人": a
        // count of "12" with the unit "笔" reads "已有12笔购买" in the first case and "已有12人购买" in the
        // second.
        if (row == 0)
            cell->setCellContent("产品详情", "");
        else
            cell->setCellContent("交易记录",
                isSelling() ? "已有" + modelGaiShu->buyCount + modelGaiShu->buyCountUnit + "购买"
                            : "已有" + modelGaiShu->buyCount + "人购买");
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFP2PGaiShuCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFP2PGaiShuCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFP2PGaiShuCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFP2PGaiShuCell::reuseIdentifier);
        cell->initCellContent();
    }
    // Must come before setCellContent: each row is handed the same model, and only the index path
    // tells the cell which row it stands for. It is set on reused cells too, as they may come from
    // another row.
    cell->setIndexPath(indexPath);
    cell->setIsShowDivider(false);
    cell->setCellContent(modelGaiShu);
    return cell;
}

std::optional<CGFloat> TLFP2PGaiShuVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (!modelGaiShu)
        return 44;
    auto section = indexPath.section();
    auto row = indexPath.row();
    if (section == 0 && row == 0)
        return modelGaiShu->packageActivityExplain.empty() ? overviewNoHeight : 44;
    if (section == 0) {
        auto count = modelGaiShu->activityPackageTitle.size();
        if (count == 0)
            return overviewNoHeight;
        // One or two activities are shown in full, longer lists only when unfolded. Five lines of
        // 23 points give 19 + 46 = 65 folded and 19 + 115 = 134 unfolded.
        return 19 + backCellHeightWithCount(isActiveSelect || count < 3 ? count : 2);
    }
    if (section == 1)
        return 44;
    // After-sale rows are measured by the text they show: the count with its unit in row 0, the
    // second after-sale value in row 1.
    if (!isSelling() && section == 2)
        return TLFP2PGaiShuCell::getCellHeight(row == 0 ? modelGaiShu->buyCount + modelGaiShu->buyCountUnit
                                                        : TLFP2PGaiShuCell::afterSaleRow(*modelGaiShu, 1).second);
    // A row past the end of the facts gets the plain 44 points instead of reading outside the
    // list.
    auto facts = TLFP2PGaiShuCell::facts(*modelGaiShu);
    return row < static_cast<long>(facts.size())
        ? TLFP2PGaiShuCell::getCellHeight(facts[static_cast<size_t>(row)].second)
        : 44;
}

std::optional<CGFloat> TLFP2PGaiShuVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (section > 0)
        return 10;
    // The gap above the first section appears only if messages and activities are both present;
    // with one of them or neither, the height is next to nothing.
    bool both
        = modelGaiShu && !modelGaiShu->packageActivityExplain.empty() && !modelGaiShu->activityPackageTitle.empty();
    return both ? 10 : 0.00001;
}

Ref<UIView> TLFP2PGaiShuVC::tableViewViewForHeaderInSection(UITableView& tableView, long section)
{
    // Asks the height method rather than repeating its rule, so view and height cannot drift
    // apart. A header under one point gets no view.
    auto height = tableViewHeightForHeaderInSection(tableView, section).value_or(0);
    if (height < 1)
        return nullptr;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, ControlStyle::screenWidth(), height });
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

void TLFP2PGaiShuVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Only a list of more than two can fold, so a tap on a shorter one changes nothing. This and
    // the jump below never both act, as they answer to different sections.
    if (indexPath.section() == 0 && indexPath.row() == 1 && modelGaiShu && modelGaiShu->activityPackageTitle.size() > 2)
        toSeeActiveListDelegeteWithBtn();
    jumpToPageWithIndex(indexPath, 1);
}

void TLFP2PGaiShuVC::jumpToPageWithIndex(const NSIndexPath& indexPath, long section)
{
    // Taps in other sections end here. In the link section, row 0 opens the details and the other
    // row the trade records, in step with the texts set for those cells.
    if (indexPath.section() != section)
        return;
    auto nav = navigationController();
    if (!nav)
        return;
    if (indexPath.row() == 0) {
        auto details = std::make_shared<TLFP2PXiangQingVC>();
        details->strPackageNo = strPackageNo;
        nav->pushViewController(details, true);
        return;
    }
    auto records = std::make_shared<TLFJROrderRecorderVC>();
    records->strPackageNo = strPackageNo;
    records->enum_Recorder = 1;
    nav->pushViewController(records, true);
}
