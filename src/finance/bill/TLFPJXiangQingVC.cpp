/*
 * Runs the bill product detail screen: it loads the product, shows it in a grouped table between a
 * head view and a fixed footer, and handles investing, the calculator, sharing and promotions.
 * viewDidLoad sends the detail request; its success stores modelPJXQ, which the table, head and
 * share body read, and then builds the views. Investing passes through login if needed and a
 * verification request, whose answer either opens the order screen or refreshes head and footer.
 * The calculator is a panel over a backdrop with a request of its own. The request fields hold the
 * current requests, and the destructor cancels what they still hold.
 */
#include "src/finance/bill/TLFPJXiangQingVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFPJMaiMa.h"
#include "src/finance/bill/TLFPJXQCells.h"
#include "src/finance/bill/TLFPJXQFooterView.h"
#include "src/finance/bill/TLFPJXQHeadView.h"
#include "src/finance/bill/TLFPJXQInfoRequest.h"
#include "src/finance/bill/TLFPJXQJiSuanQiRequest.h"
#include "src/finance/bill/TLFPJXiangQingModel.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJROrderRecorderVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFPJXiangQingVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo),
    TULO_METHOD("schemeData:dataWithURL:",
        [](TLFPJXiangQingVC& screen, const Values& arguments) {
            // A missing or non-Json first argument becomes null Json, which schemeData ignores,
            // and a URL that is not text becomes "".
            auto* data = arguments.empty() ? nullptr : arguments[0].json();
            auto* URL = arguments.size() > 1 ? arguments[1].json() : nullptr;
            screen.schemeData(data ? *data : Json(), URL && URL->is_string() ? URL->get<std::string>() : "");
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFPJXiangQingVC& screen, const Values&) {
            screen.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFPJXiangQingVC& screen, const Values&) {
        screen.tldOp_noLoginAndCancel();
        return Value();
    }))

namespace {

constexpr float pjDetailToastSeconds = 1.5f;
constexpr float pjRefusalSeconds = 3;
// Height of a promotion row with nothing to show. Section 0 keeps its two rows, so row 1 stays the
// entries' row whether or not there are notices.
constexpr double pjEmptyRowHeight = 0.001;
constexpr double pjFooterHeight = 55;

// Read anew for each request, so a verification sent after a login carries the member's number
// although the detail was loaded without one.
std::string pjUserNo() { return financeUserLoggedIn() ? TLFUserInfo::shared()->profileID : std::string(); }

// Takes a cell from the table's reuse pool, or makes one when the pool has none or holds one of
// another type under that identifier.
template <class Cell> Ref<Cell> pjDetailCell(UITableView& tableView, const char* identifier)
{
    auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<Cell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    return cell;
}

// The trade record row and the agreement row. The cell and height callbacks both ask here, so a
// row's height belongs to the kind of cell it gets.
bool pjIsSpecialRow(long section, long row) { return section == 1 || (section == 5 && row == 1); }

Ref<UIView> pjClearView(double height)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRect { 0, 0, financeScreenWidth(), height });
    view->setBackgroundColor(UIColor::clearColor());
    return view;
}

}

TLFPJXiangQingVC::~TLFPJXiangQingVC()
{
    // The three fields have different types and are converted to their common base for one loop. A
    // field may be null, because the verification and calculation callbacks clear theirs when they
    // finish.
    for (auto request : { Ref<TLBaseDataRequest>(reqPJXQInfo), Ref<TLBaseDataRequest>(reqPJXQJiSuanQi),
             Ref<TLBaseDataRequest>(reqPJXQZhuanQian) })
        if (request)
            request->cancelRequest();
}

// Null data leaves the product number as it was; any other data without a text "strPackageNo"
// clears it. This has to happen before viewDidLoad, which sends the request with that number.
void TLFPJXiangQingVC::schemeData(const Json& data, const std::string&)
{
    if (data.is_null())
        return;
    auto value = data.is_object() ? data.value("strPackageNo", Json()) : Json();
    strPackageNo = value.is_string() ? value.get<std::string>() : std::string();
}

void TLFPJXiangQingVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Starting limits for the calculator's rate and amount fields. Each grows by one when its text
    // has a decimal point.
    intShouYiLvLenght = 4;
    intGouMaiJinE = 12;
    auto target = self<TLFPJXiangQingVC>();
    createNavBarViewWithTitle(modelPJXQ ? modelPJXQ->packageNm : std::string());
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLFPJXiangQingVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("nav_share_white")),
        TLBControlAction { target, &TLFPJXiangQingVC::btnRightShare });
    setSectondVcNavBar();
    // Comes after the right button is created, as there is nothing to hide before that. The button
    // stays hidden until the detail arrives, since the share text is taken from it.
    setShareHidden(true);
    req_PJXQ_Info_URL();
}

void TLFPJXiangQingVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFPJXiangQingVC::setShareHidden(bool hidden)
{
    if (superNavBarView)
        if (auto share = superNavBarView->btnRight())
            share->setHidden(hidden);
}

// Stops the screen's notifications before it is popped.
void TLFPJXiangQingVC::btnClickBack(UIControl&)
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

bool TLFPJXiangQingVC::hasNotices() const { return modelPJXQ && !modelPJXQ->packageActivityExplain.empty(); }

bool TLFPJXiangQingVC::hasEntries() const { return modelPJXQ && !modelPJXQ->activityPackageTitle.empty(); }

// MARK: - Detail

void TLFPJXiangQingVC::req_PJXQ_Info_URL()
{
    // A repeated load, such as a retry after a failure, replaces the request still held instead of
    // running beside it.
    if (reqPJXQInfo)
        reqPJXQInfo->cancelRequest();
    auto request = std::make_shared<TLFPJXQInfoRequest>();
    request->strPackageNo = strPackageNo;
    request->strUserNo = pjUserNo();
    reqPJXQInfo = request;
    auto current = financeWhileCurrent(self<TLFPJXiangQingVC>(), &TLFPJXiangQingVC::reqPJXQInfo, request);
    request->reqVirtualWithView(
        view(), 0,
        [current](TLBaseDataRequest&) {
            // Both callbacks reach the screen through current() and stop when it gives none, so
            // they must not touch the screen in any other way.
            auto screen = current();
            if (!screen || !screen->reqPJXQInfo->modelPJXQ)
                return;
            screen->hiddenWarningView();
            screen->setShareHidden(false);
            screen->modelPJXQ = screen->reqPJXQInfo->modelPJXQ;
            std::vector<std::string> texts;
            // A null notice still adds an empty text, which keeps the positions in line with
            // packageActivityExplain, the list that openNotice indexes.
            for (auto& notice : screen->modelPJXQ->packageActivityExplain)
                texts.push_back(notice ? notice->aeShortName : std::string());
            // Built before buildMainViews, because the table load it triggers passes these labels
            // to the notice cell.
            screen->maryLoopMessage = FinanceProductPage::noticeLabels(texts, 44);
            screen->createNavBarViewWithTitle(screen->modelPJXQ->packageNm);
            screen->buildMainViews();
            TLFPJMaiMa::stateBillDetailPageMaiMa(Json(screen->prop27), Json(screen->modelPJXQ->packageNm));
        },
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            screen->setShareHidden(true);
            // The request method is handed over so that the load can be started again from the
            // no-network view.
            financeShowNoNet(screen, &TLFPJXiangQingVC::req_PJXQ_Info_URL);
        });
}

// Needs modelPJXQ to be set. The views are built once; when the table already exists, the call
// does no more than reload it.
void TLFPJXiangQingVC::buildMainViews()
{
    if (sbTableView) {
        sbTableView->reloadData();
        return;
    }
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    auto target = self<TLFPJXiangQingVC>();
    viewPJXQFooter = std::make_shared<TLFPJXQFooterView>();
    // On a screen 667 high the footer starts at 667 - 55 = 612, and the table below runs from 64
    // for 667 - 64 - 55 = 548 points, ending exactly there.
    viewPJXQFooter->initWithFrame(CGRect { 0, height - pjFooterHeight, width, pjFooterHeight });
    viewPJXQFooter->initFooterViewWithTarget(TLBControlAction { target, &TLFPJXiangQingVC::btnJiSuanQi },
        TLBControlAction { target, &TLFPJXiangQingVC::btnZhuanQian });
    view()->addSubview(viewPJXQFooter);
    // Follows initFooterViewWithTarget, which creates the button this changes. Server time and
    // start time go in together, so a coming sale is measured against the service's clock.
    viewPJXQFooter->setBtnState(
        modelPJXQ->packageStat, modelPJXQ->serverTime, "yyyyMMddHHmmss", modelPJXQ->startOverTime);
    createTableViewWithFrame(CGRect { 0, 64, width, height - 64 - pjFooterHeight }, UITableViewStyle::Grouped);
    // The order matters: initHeadView creates the labels, and setViewContent does nothing without
    // them. The table has to exist before it can take the head.
    viewPJXQHead = std::make_shared<TLFPJXQHeadView>();
    viewPJXQHead->initWithFrame(CGRect { 0, 0, width, TLFPJXQHeadView::getHeadViewH() });
    viewPJXQHead->initHeadView();
    viewPJXQHead->setViewContent(modelPJXQ);
    sbTableView->setTableHeaderView(viewPJXQHead);
    sbTableView->reloadData();
}

// MARK: - Investing

void TLFPJXiangQingVC::btnZhuanQian(UIControl&)
{
    if (financeUserLoggedIn()) {
        req_PJXQ_ZhuanQian_URL();
        return;
    }
    // Marks that the login was opened by an invest tap. It is set before the login screen opens,
    // so that even an immediate report finds it.
    _isWaitingForLogin = true;
    TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), nullptr);
}

void TLFPJXiangQingVC::tldOp_loginSuccessAndWillDismiss()
{
    // The sheet may report one login twice; the tap that opened it verifies once.
    if (!_isWaitingForLogin)
        return;
    _isWaitingForLogin = false;
    req_PJXQ_ZhuanQian_URL();
}

// Forgets the tap, so a login reported later does not start a verification.
void TLFPJXiangQingVC::tldOp_noLoginAndCancel() { _isWaitingForLogin = false; }

// Asks the service again at each tap, because the state and stock in the loaded detail may have
// changed since.
void TLFPJXiangQingVC::req_PJXQ_ZhuanQian_URL()
{
    auto request = std::make_shared<TLFPJXQZhuanQianRequest>();
    request->strPackageNo = strPackageNo;
    request->strUserNo = pjUserNo();
    financeSendLatest(
        self<TLFPJXiangQingVC>(), &TLFPJXiangQingVC::reqPJXQZhuanQian, request, view(),
        [](const Ref<TLFPJXiangQingVC>& screen) {
            // The answer is taken out before the field is cleared, as clearing it may release the
            // request that holds it. The failure callback does the same with its reply.
            auto answer = screen->reqPJXQZhuanQian->modelPJXQYanZheng;
            screen->reqPJXQZhuanQian = nullptr;
            screen->verifyPJState(answer);
        },
        [](const Ref<TLFPJXiangQingVC>& screen) {
            auto reply = screen->reqPJXQZhuanQian->idHandleredResult;
            screen->reqPJXQZhuanQian = nullptr;
            TLBUITools::showToastWithView(screen->view(), financeFailureText(reply), pjDetailToastSeconds);
        });
}

// A state that allows buying opens the order screen and leaves this one as it is. Any other state
// updates the amount, the share sold and the button, and shows the service's reason for 3 seconds.
void TLFPJXiangQingVC::verifyPJState(const Ref<TLFPJXQYanZhengModel>& answer)
{
    if (!answer || !viewPJXQFooter)
        return;
    if (TLFPJXQFooterView::isShowFillOrderPage(answer->packageStat)) {
        auto fillOrder = financeScreen("TLFPJFillOrderVC",
            { { "strPackageNo", Value(strPackageNo) },
                { "prop27", Value("票据理财产品:" + (modelPJXQ ? modelPJXQ->packageNm : std::string())) } });
        // Pushed when there is both a navigation controller and a screen, since financeScreen
        // looks the class up by name and its result is checked.
        if (auto nav = navigationController(); nav && fillOrder)
            nav->pushViewController(fillOrder, true);
        return;
    }
    if (viewPJXQHead)
        viewPJXQHead->setPartContentValue(answer);
    // The verification's answer has no times, so the state goes in alone.
    viewPJXQFooter->setBtnState(answer->packageStat);
    TLBUITools::showToastWithView(view(), answer->resDesc, pjRefusalSeconds);
}

// MARK: - Share

Json TLFPJXiangQingVC::shareBody() const
{
    // Without a detail the texts stay empty, and the share body still carries the download page.
    auto download = TLComUtilReqURL::wapDefaultUrl() + "/m";
    if (!modelPJXQ)
        return FinanceProductPage::shareBody("", "", "", "", download);
    return FinanceProductPage::shareBody(
        modelPJXQ->packageNm, modelPJXQ->shareDesc, modelPJXQ->shareDetailHref, modelPJXQ->packageNo, download);
}

void TLFPJXiangQingVC::btnRightShare(UIControl&)
{
    // The helper is made at the first tap and then reused, so its content is that of the detail
    // loaded at that moment.
    if (!shareDB) {
        shareDB = std::make_shared<TLShareHelper>();
        shareDB->initWithRootVC(self<UIViewController>(), shareBody());
    }
    shareDB->show();
}

// MARK: - Promotions

void TLFPJXiangQingVC::toSeeActiveListDelegeteWithBtn()
{
    // The flag is flipped before the reload, because both the row's height and its cell read it.
    // indexPathForRow takes the row first: this is row 1 of section 0.
    isActiveSelect = !isActiveSelect;
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(1, 0) }, UITableViewRowAnimation::None);
}

// Draws the entries with the same flag that activityRowHeight gets, so the lines and the row's
// height agree. The entries are copied into a list of the base type that addActiveLines takes.
void TLFPJXiangQingVC::toCreatActiveListWithFromView(const Ref<UIView>& contentView, const Ref<TLBButton>& button)
{
    if (!modelPJXQ)
        return;
    std::vector<Ref<NSObject>> entries(modelPJXQ->activityPackageTitle.begin(), modelPJXQ->activityPackageTitle.end());
    TLCJRActiveListCell::addActiveLines(contentView, button, entries, isActiveSelect);
}

void TLFPJXiangQingVC::openNotice(long index)
{
    // The index comes from the loop view. Comparing it as a signed number makes the negative test
    // work and keeps the size from turning the comparison unsigned. An index out of range, or a
    // notice without a link, does nothing.
    if (!modelPJXQ || index < 0 || index >= static_cast<long>(modelPJXQ->packageActivityExplain.size()))
        return;
    auto notice = modelPJXQ->packageActivityExplain[index];
    if (!notice || notice->linkSite.empty())
        return;
    TLMJinRongFManager::pushWebViewInteractionJS(self<UIViewController>(), Json(notice->linkSite), "");
}

// MARK: - Calculator

void TLFPJXiangQingVC::btnJiSuanQi(UIControl&)
{
    auto target = self<TLFPJXiangQingVC>();
    // The backdrop is added before the panel, so the panel lies on top of it. A tap beside the
    // panel then reaches the backdrop and closes both.
    viewBg = std::make_shared<TLFPJBgView>();
    viewBg->initWithFrame(view()->frame());
    viewBg->addTarget(target, &TLFPJXiangQingVC::btnCloseBg, UIControlEvents::TouchUpInside);
    view()->addSubview(viewBg);
    viewJiSuanQi = std::make_shared<TLFPJJiSuanQiView>();
    viewJiSuanQi->initWithFrame(CGRect { 15, 100, ControlStyle::screenWidth() - 30, 250 });
    // Centring replaces the origin given above, so of that frame the size is what remains: 250
    // high and 15 points clear of each side.
    viewJiSuanQi->setCenter(view()->center());
    viewJiSuanQi->initJiSuanQiView(modelPJXQ, std::static_pointer_cast<UITextFieldDelegate>(target),
        TLBControlAction { target, &TLFPJXiangQingVC::btnClickJiSuan },
        TLBControlAction { target, &TLFPJXiangQingVC::textfShouYiLvChangeValue },
        TLBControlAction { target, &TLFPJXiangQingVC::textfJinEChangeValue },
        TLBControlAction { target, &TLFPJXiangQingVC::btnCloseBg });
    viewJiSuanQi->delegateJiSuanQi = std::static_pointer_cast<TLDJiSuanQiDelegate>(target);
    viewJiSuanQi->layer()->cornerRadius = 5;
    viewJiSuanQi->setClipsToBounds(true);
    view()->addSubview(viewJiSuanQi);
}

void TLFPJXiangQingVC::btnCloseBg(UIControl&)
{
    // A calculation still running finishes: its success finds no panel, its failure still says why.
    if (viewJiSuanQi)
        viewJiSuanQi->removeFromSuperview();
    if (viewBg)
        viewBg->removeFromSuperview();
    // An empty viewJiSuanQi is how the other calculator methods know the panel is closed; the
    // input, keyboard and calculate handlers return on it.
    viewJiSuanQi = nullptr;
    viewBg = nullptr;
}

// An edit is judged by where it starts. With the rate's limit of 4, positions 0 to 3 are accepted,
// so typing at the end stops after four characters. The days field takes five in the same way, and
// fields with other tags are not limited.
std::optional<bool> TLFPJXiangQingVC::textField(UITextField& field, NSRange range, const std::string&)
{
    auto location = static_cast<long long>(range.location);
    switch (field.tag) {
    case TLFPJJiSuanQiView::amountTag:
        return location < intGouMaiJinE;
    case TLFPJJiSuanQiView::rateTag:
        return location < intShouYiLvLenght;
    case TLFPJJiSuanQiView::daysTag:
        return location < 5;
    default:
        return true;
    }
}

// Makes room for the decimal point: an amount of 12 characters may become 13 once it has one.
void TLFPJXiangQingVC::textfJinEChangeValue(UIControl&)
{
    if (viewJiSuanQi && viewJiSuanQi->getJinEValue().find('.') != std::string::npos)
        intGouMaiJinE = 13;
}

void TLFPJXiangQingVC::textfShouYiLvChangeValue(UIControl&)
{
    if (!viewJiSuanQi)
        return;
    auto rate = viewJiSuanQi->getShouYiLvValue();
    // With a decimal point the rate may have five characters, so "12.34" can be typed in full.
    if (rate.find('.') != std::string::npos)
        intShouYiLvLenght = 5;
    // Caps the rate at 100: "100.5" or "250" is replaced by "100", while "100" itself stays. Empty
    // text reads as 0 and is left alone.
    if (std::strtod(rate.c_str(), nullptr) > 100)
        viewJiSuanQi->textfShouYiLv->setText("100");
}

// Gives the message for the first rule broken, or nothing when the inputs may be sent. Empty
// fields are tested first, since the patterns would refuse them too, with a less fitting message.
std::optional<std::string> TLFPJXiangQingVC::calculatorRefusal(
    const std::string& amount, const std::string& rate, const std::string& days)
{
    // The whole text has to match: "12", "12.3" and "12.34" pass, while "12.", ".5" and "1.234" do
    // not. For the days, "30" passes, and "0" and "030" are refused because the first digit must
    // be 1 to 9.
    static const Regex twoDecimals(R"([0-9]+(\.[0-9]{1,2})?)");
    static const Regex wholeDays(R"([1-9][0-9]*)");
    if (amount.empty())
        return "投资金额不能为空";
    if (rate.empty())
        return "年化收益率不能为空";
    if (days.empty())
        return "理财期限不能为空";
    if (!twoDecimals.matchesWhole(amount))
        return "投资金额只能是包含两位小数的正数";
    if (!twoDecimals.matchesWhole(rate))
        return "年化收益率只能是包含两位小数的正数";
    if (!wholeDays.matchesWhole(days))
        return "理财期限只能是不大于5位正整数";
    return std::nullopt;
}

void TLFPJXiangQingVC::btnClickJiSuan(UIControl&)
{
    if (!viewJiSuanQi)
        return;
    auto refusal = calculatorRefusal(
        viewJiSuanQi->getJinEValue(), viewJiSuanQi->getShouYiLvValue(), viewJiSuanQi->getDaysNumValue());
    if (refusal) {
        TLBUITools::showToastWithView(view(), *refusal, pjDetailToastSeconds);
        return;
    }
    // Reached with a panel open and its inputs accepted; the request reads them from the panel
    // again.
    req_PJXQ_JiSuanQi_URL();
}

void TLFPJXiangQingVC::req_PJXQ_JiSuanQi_URL()
{
    auto request = std::make_shared<TLFPJXQJiSuanQiRequest>();
    // The failure callback below shows its own toast for this request.
    request->setIsNotShowToastView(true);
    if (viewJiSuanQi) {
        // The inputs go out exactly as typed. The product number is not set here, so the request
        // leaves "packageNo" out.
        request->strOrderAmount = viewJiSuanQi->getJinEValue();
        request->strPackageRate = viewJiSuanQi->getShouYiLvValue();
        request->strInvestPeriod = viewJiSuanQi->getDaysNumValue();
    }
    financeSendLatest(
        self<TLFPJXiangQingVC>(), &TLFPJXiangQingVC::reqPJXQJiSuanQi, request, view(),
        [](const Ref<TLFPJXiangQingVC>& screen) {
            // Copied before the field is cleared, because the text belongs to the request.
            auto profit = screen->reqPJXQJiSuanQi->strUserProfit;
            screen->reqPJXQJiSuanQi = nullptr;
            // A reply without a profit says so rather than showing an empty amount.
            if (screen->viewJiSuanQi)
                screen->viewJiSuanQi->setYuQiShouYiValue(profit.empty() ? std::string("--") : profit);
        },
        [](const Ref<TLFPJXiangQingVC>& screen) {
            auto reply = screen->reqPJXQJiSuanQi->idHandleredResult;
            screen->reqPJXQJiSuanQi = nullptr;
            TLBUITools::showToastWithView(screen->view(), financeFailureText(reply), pjDetailToastSeconds);
        });
}

// Moves the open panel so that its bottom edge is 5 points above the keyboard. On a 667-point
// screen with a 216-point keyboard, the 250-point panel goes to 667 - 466 - 5 = 196 and ends at
// 446, with the keyboard starting at 451.
void TLFPJXiangQingVC::tldReMovedViewDelegate(const CGRect& keyboardFrame, double durationSeconds)
{
    if (!viewJiSuanQi)
        return;
    // Held weakly, so the animation does not keep a closed panel alive.
    WeakRef<TLFPJJiSuanQiView> weakPanel = viewJiSuanQi;
    auto screenHeight = ControlStyle::screenHeight();
    UIView::animateWithDuration(durationSeconds, [weakPanel, keyboardFrame, screenHeight] {
        if (auto panel = weakPanel.lock()) {
            auto frame = panel->frame();
            panel->setFrame(CGRect { frame.origin.x, screenHeight - (keyboardFrame.size.height + frame.size.height) - 5,
                frame.size.width, frame.size.height });
        }
    });
}

// MARK: - Table

long TLFPJXiangQingVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // Row counts of the six sections. Without a detail the answer is 0, which is why the cell
    // callback can use modelPJXQ without testing it.
    static const long rows[] = { 2, 1, 4, 2, 4, 3 };
    return modelPJXQ && section >= 0 && section < 6 ? rows[section] : 0;
}

Ref<UITableViewCell> TLFPJXiangQingVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& path)
{
    auto section = path.section();
    auto row = path.row();
    if (section == 0) {
        if (row == 0 && hasNotices()) {
            auto cell = pjDetailCell<TLCJRMessageLoopCell>(tableView, "TLCJRMessageLoopCell");
            if (cell->viewLoop) {
                cell->viewLoop->setMaryData(std::vector<Value>(maryLoopMessage.begin(), maryLoopMessage.end()));
                // A weak reference, since the screen holds the table, the table its cells, and the
                // cell this block; a strong one would close the circle and keep the screen from
                // being released.
                WeakRef<TLFPJXiangQingVC> weakScreen = self<TLFPJXiangQingVC>();
                cell->viewLoop->viewClickBlock = [weakScreen](long index) {
                    if (auto screen = weakScreen.lock())
                        screen->openNotice(index);
                };
            }
            return cell;
        }
        if (row == 1 && hasEntries()) {
            auto cell = pjDetailCell<TLCJRActiveListCell>(tableView, "TLCJRActiveCell");
            cell->setDeleget(std::static_pointer_cast<TLPJRActiveProtocol>(self<TLFPJXiangQingVC>()));
            cell->updateActiveListFormContentviewWithSelect(isActiveSelect);
            return cell;
        }
        // Stands in for a promotion row without content; the height callback gives that row almost
        // no height under the same conditions.
        return pjDetailCell<UITableViewCell>(tableView, "TLFPJXQEmptyCell");
    }
    if (pjIsSpecialRow(section, row)) {
        auto cell = pjDetailCell<TLFPJXQTeShuCell>(tableView, "TLFPJXQTeShuCellIdentifier");
        cell->setIndexPath(path);
        cell->setIsDivider(true);
        // With a count of "12" and a unit of "人" the text reads "已有12人购买". The other special row
        // is the agreement, in blue.
        if (section == 1)
            cell->setCellContent("交易记录", "已有" + modelPJXQ->buyCount + modelPJXQ->buyCountUnit + "购买",
                ControlStyle::rgbColor(51, 51, 51));
        else
            cell->setCellContent("用户协议", "查看用户协议", ControlStyle::rgbColor(25, 127, 231));
        return cell;
    }
    auto cell = pjDetailCell<TLFPJXQPuTongCell>(tableView, "TLFPJXQPuTongCellIdentifier");
    cell->setIndexPath(path);
    // The line is left out on a section's first row and set explicitly each time, as a reused cell
    // may come from another row.
    cell->setIsDivider(row != 0);
    cell->setCellContent(modelPJXQ, path);
    return cell;
}

// Has to follow the same cases as the cell callback, or a cell would get the height of another
// kind.
std::optional<CGFloat> TLFPJXiangQingVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& path)
{
    if (!modelPJXQ)
        return 0;
    auto section = path.section();
    auto row = path.row();
    if (section == 0) {
        if (row == 0)
            return hasNotices() ? 44 : pjEmptyRowHeight;
        return hasEntries() ? modelPJXQ->activityRowHeight(isActiveSelect) : pjEmptyRowHeight;
    }
    if (pjIsSpecialRow(section, row))
        return TLFPJXQTeShuCell::getCellHeight();
    // The height depends on the row's text, the second part of what contentFor gives, so long
    // texts get the room they need.
    return TLFPJXQPuTongCell::getCellHeight(TLFPJXQPuTongCell::contentFor(*modelPJXQ, section, row).second);
}

std::optional<CGFloat> TLFPJXiangQingVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The 10-point gap above the promotions appears when both notices and entries exist. The view
    // callback tests the same condition, so height and view have to be changed together.
    if (section == 0)
        return hasNotices() && hasEntries() ? 10 : financeNoHeight;
    return 10;
}

Ref<UIView> TLFPJXiangQingVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section == 0 && !(hasNotices() && hasEntries()))
        return nullptr;
    return pjClearView(10);
}

std::optional<CGFloat> TLFPJXiangQingVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // Leaves 30 points of clear space under the last section; the others have no footer.
    return section == 5 ? 30 : 0;
}

Ref<UIView> TLFPJXiangQingVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    return section == 5 ? pjClearView(30) : nullptr;
}

void TLFPJXiangQingVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& path)
{
    tableView.deselectRowAtIndexPath(path, true);
    auto section = path.section();
    // Two entries or fewer are already shown in full, so toggling makes sense from three on, the
    // same limit activityRowHeight uses. Taps on the notice row are handled by its loop view's
    // block.
    if (section == 0 && path.row() == 1 && modelPJXQ && modelPJXQ->activityPackageTitle.size() > 2) {
        toSeeActiveListDelegeteWithBtn();
        return;
    }
    if (section == 1) {
        auto records = std::make_shared<TLFJROrderRecorderVC>();
        records->strPackageNo = strPackageNo;
        records->enum_Recorder = 0;
        if (auto nav = navigationController())
            nav->pushViewController(records, true);
        return;
    }
    // The agreement row. Rows not handled above or here are just deselected.
    if (section == 5 && path.row() == 1)
        FinanceProductPage::openAgreement(self<NSObject>(), "/bill_user_agreement.html");
}
