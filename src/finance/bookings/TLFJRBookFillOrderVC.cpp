/*
 * Runs the booking form from loading its data to submitting the order. One request fills both
 * table sections; the input cell then reports the amount by selector, and the amount together with
 * the agreement tick enables the booking button. A tap on it goes to the coordinator modBookDB for
 * a check, and the confirmed code leads to the submit, which takes the booking id from that same
 * coordinator. Success pushes the result screen. When isRefresh is set, the next appearance
 * discards this state and loads again.
 */
#include "src/finance/bookings/TLFJRBookFillOrderVC.h"

#include "src/analytics/tables/TLMJinRongMaiMa.h"
#include "src/finance/bookings/TLCJRBookAdView.h"
#include "src/finance/bookings/TLCJRBookTexfCell.h"
#include "src/finance/bookings/TLMJRBookInf.h"
#include "src/finance/bookings/TLMJRBookResultDB.h"
#include "src/finance/bookings/TLMJRBookSubmit.h"
#include "src/finance/bookings/TLRJRBookFillOrder.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRPickVCell.h"
#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/foundation/TelephoneURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// These properties and methods can be reached by name. TLCJRBookTexfCell relies on that for
// "texFieldInputEnd:" and "btnWQDChargeClick:", so a selector renamed here must be renamed there
// too.
TULO_REGISTER_CLASS(TLFJRBookFillOrderVC, TULO_PROPERTY(prop27), TULO_PROPERTY(isRefresh), TULO_PROPERTY(strBookId),
    TULO_METHOD("texFieldInputEnd:",
        [](TLFJRBookFillOrderVC& form, const Values& arguments) {
            // A missing argument or one that is not a string counts as an empty amount, which in
            // turn disables the booking button.
            auto text = arguments.empty() || !arguments[0].json() || !arguments[0].json()->is_string()
                ? std::string()
                : arguments[0].json()->get<std::string>();
            form.texFieldInputEnd(text);
            return Value();
        }),
    TULO_METHOD("btnCloseMessagesLoop:",
        [](TLFJRBookFillOrderVC& form, const Values& arguments) {
            // The handler takes a reference, so a call without a control as its argument is
            // dropped here.
            if (auto sender = arguments.empty() ? nullptr : arguments[0].objectAs<UIControl>())
                form.btnCloseMessagesLoop(*sender);
            return Value();
        }),
    TULO_METHOD("btnWQDChargeClick:", [](TLFJRBookFillOrderVC& form, const Values& arguments) {
        if (auto sender = arguments.empty() ? nullptr : arguments[0].objectAs<UIControl>())
            form.btnWQDChargeClick(*sender);
        return Value();
    }))

namespace {

constexpr double bottomBarHeight = 46;
constexpr long serviceCallAlertTag = 3;

}

TLFJRBookFillOrderVC::~TLFJRBookFillOrderVC()
{
    // Either request may never have been made, hence the null test; cancelling ends work whose
    // form is gone.
    for (auto request : { Ref<TLBaseDataRequest>(reqBookInf), Ref<TLBaseDataRequest>(reqBookSubmit) })
        if (request)
            request->cancelRequest();
}

void TLFJRBookFillOrderVC::initVariables()
{
    strPageName = pageName;
    // An existing coordinator is kept, so a caller that wants a fresh one must set modBookDB to
    // null first, as viewDidAppear does.
    if (!modBookDB) {
        modBookDB = std::make_shared<TLMJRBookResultDB>();
        modBookDB->initWithSuperVC(self<TLFJRBookFillOrderVC>());
        modBookDB->strPageName = strPageName;
    }
    strMoney.clear();
    strCheckCode.clear();
}

void TLFJRBookFillOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    initVariables();
    auto target = self<TLFJRBookFillOrderVC>();
    createNavBarViewWithTitle("预约理财");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { target, &TLFJRBookFillOrderVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("JRBook_Question_Btn")),
        TLBControlAction { target, &TLFJRBookFillOrderVC::btnToBookHelpClick });
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();

    viewBottom = std::make_shared<UIView>();
    // The bar's 46 points are the button's 37 with 4.5 above and below.
    viewBottom->initWithFrame(CGRect { 0, height - bottomBarHeight, width, bottomBarHeight });
    viewBottom->setBackgroundColor(ControlStyle::rgbColor(249, 249, 249));
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 0, 0, width, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    viewBottom->addSubview(line);
    btnBook = TLBButton::getTypeB20WithFrame(CGRect { 10, 4.5, width - 20, 37 },
        TLBControlAction { target, &TLFJRBookFillOrderVC::btnBookClick }, "立即预约");
    // There is no amount yet; updateBookButton enables it later.
    btnBook->setEnabled(false);
    viewBottom->addSubview(btnBook);
    view()->addSubview(viewBottom);

    // The table fills what the top 64 points and the bottom bar leave: on a height of 568 that is
    // 568 - 64 - 46 = 458.
    createTableViewWithFrame(
        CGRect { 0, 64, width, height - 64 - bottomBarHeight }, UITableViewStyle::Grouped, false, false, true);
    // Table and bar stay hidden until the data arrives, and reqSuccess_AllBookInf shows them. The
    // request goes out last, when the views its answer needs exist.
    showContent(false);
    TLMJinRongMaiMa::stateJinRongBookPageMaiMa(Json(prop27));
    req_JinRongBookInf();
}

void TLFJRBookFillOrderVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Hides the old content before the screen slides in, so the earlier booking is not seen while
    // viewDidAppear starts the reload.
    if (isRefresh && sbTableView && !sbTableView->isHidden())
        showContent(false);
}

void TLFJRBookFillOrderVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    if (!isRefresh)
        return;
    // Everything of an earlier booking goes: its pop-up, its check and its booking id went with the coordinator.
    if (modBookDB)
        modBookDB->hiddenWQDPopView();
    // Must be null before initVariables, which would otherwise keep the old coordinator and its
    // booking id. The pop-up is closed first, while the coordinator can still be reached.
    modBookDB = nullptr;
    initVariables();
    req_JinRongBookInf();
    // Clearing the cell also reports an empty amount through texFieldInputEnd, and that is what
    // disables the booking button; initVariables empties strMoney without touching the button.
    if (auto cell = cellInput())
        cell->clearAllContent();
}

void TLFJRBookFillOrderVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    // The flag covers a single appearance: leaving the screen resets it, so coming back reloads
    // only if it has been set again.
    isRefresh = false;
    view()->endEditing(true);
}

void TLFJRBookFillOrderVC::showContent(bool show)
{
    // Either view can still be missing when this is called, so each is tested by itself.
    if (sbTableView)
        sbTableView->setHidden(!show);
    if (viewBottom)
        viewBottom->setHidden(!show);
}

Ref<UIView> TLFJRBookFillOrderVC::emptyHeader()
{
    // A new view each time, because a view can have only one parent and this one serves as table
    // header and as header of both sections.
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, ControlStyle::screenWidth(), financeNoHeight });
    return header;
}

// MARK: - The form's data

void TLFJRBookFillOrderVC::req_JinRongBookInf()
{
    hiddenWarningView();
    // The request object is kept between loads, since its modJRBook is what the cells, links and
    // alerts read. A running load is cancelled before the next is sent, so two do not overlap.
    if (!reqBookInf) {
        reqBookInf = std::make_shared<TLRJRBookFillOrder>();
        reqBookInf->setReqMode(1);
        reqBookInf->setHttpReqType(0);
    }
    reqBookInf->cancelRequest();
    reqBookInf->setNetHUDShowView(view());
    reqBookInf->yuyueId = strBookId;
    // The form owns the request and the request holds these handlers, so a strong capture would
    // keep the form alive.
    WeakRef<TLFJRBookFillOrderVC> weakSelf = self<TLFJRBookFillOrderVC>();
    reqBookInf->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSuccess_AllBookInf();
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_AllBookInf();
        },
        nullptr);
}

void TLFJRBookFillOrderVC::reqSuccess_AllBookInf()
{
    if (!sbTableView)
        return;
    sbTableView->reloadData();
    showContent(true);
    std::vector<std::string> messages;
    auto model = reqBookInf ? reqBookInf->modJRBook : nullptr;
    if (model && model->dealList.is_array()) {
        // Entries that are not strings, or are empty, are skipped: ["a", "", 5] leaves one
        // message. A list that is not an array counts as having none.
        for (const auto& entry : model->dealList)
            if (entry.is_string() && !entry.get_ref<const std::string&>().empty())
                messages.push_back(entry.get<std::string>());
    }
    if (messages.empty()) {
        // Replaces the header even when there is nothing to show, which removes a message bar left
        // by an earlier load.
        viewAD = nullptr;
        sbTableView->setTableHeaderView(emptyHeader());
        return;
    }
    viewAD = std::make_shared<TLCJRBookAdView>();
    viewAD->initWithFrame(CGRect { 0, 0, ControlStyle::screenWidth(), 36 }, self<TLFJRBookFillOrderVC>());
    viewAD->setAryMessages(messages);
    sbTableView->setTableHeaderView(viewAD);
}

void TLFJRBookFillOrderVC::reqFail_AllBookInf()
{
    // The load method goes along as the action to call back, so it must be able to run repeatedly;
    // it reuses its request for that.
    financeShowNoNet(self<TLFJRBookFillOrderVC>(), &TLFJRBookFillOrderVC::req_JinRongBookInf);
}

// MARK: - The table

std::optional<long> TLFJRBookFillOrderVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLFJRBookFillOrderVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<TLCJRPickVCell> TLFJRBookFillOrderVC::cellPick()
{
    // The table returns a cell only for a row that is on screen. For a row scrolled away the
    // weakly held last cell stands in, and the result is null once that is gone too.
    auto shown = sbTableView
        ? std::dynamic_pointer_cast<TLCJRPickVCell>(sbTableView->cellForRowAtIndexPath(NSIndexPath(0, 0)))
        : nullptr;
    return shown ? shown : _pickCell.lock();
}

Ref<TLCJRBookTexfCell> TLFJRBookFillOrderVC::cellInput()
{
    // Found in the same way as the pick cell, but in section 1; viewDidAppear uses it to clear the
    // amount.
    auto shown = sbTableView
        ? std::dynamic_pointer_cast<TLCJRBookTexfCell>(sbTableView->cellForRowAtIndexPath(NSIndexPath(1, 0)))
        : nullptr;
    return shown ? shown : _inputCell.lock();
}

Ref<UITableViewCell> TLFJRBookFillOrderVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // Null until a load has delivered, and the cells are then given that null.
    auto model = reqBookInf ? reqBookInf->modJRBook : nullptr;
    if (indexPath.section() == 0) {
        auto cell = std::dynamic_pointer_cast<TLCJRPickVCell>(tableView.dequeueReusableCellWithIdentifier("pickIden"));
        if (!cell) {
            cell = std::make_shared<TLCJRPickVCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "pickIden");
            cell->setFltDividerX(0.001);
        }
        cell->setModBookInf(model);
        _pickCell = cell;
        return cell;
    }
    auto cell
        = std::dynamic_pointer_cast<TLCJRBookTexfCell>(tableView.dequeueReusableCellWithIdentifier("JRBookInputIden"));
    if (!cell) {
        cell = std::make_shared<TLCJRBookTexfCell>();
        // The input cell needs the form at creation, because it reports the amount and the wallet
        // button's taps to it.
        cell->initWithStyle(UITableViewCellStyle::Default, "JRBookInputIden", self<TLFJRBookFillOrderVC>());
        cell->setFltDividerX(0.001);
    }
    cell->setModBook(model);
    _inputCell = cell;
    return cell;
}

std::optional<CGFloat> TLFJRBookFillOrderVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The input row's 135 points cover its lowest label, which runs from 98 to 128.
    return indexPath.section() == 0 ? 184 : 135;
}

std::optional<CGFloat> TLFJRBookFillOrderVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return financeNoHeight;
}

std::optional<CGFloat> TLFJRBookFillOrderVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // These heights must match the frames built in tableViewViewForFooterInSection: 10 for the
    // gap, 50 for the agreement line.
    return section == 0 ? 10 : 50;
}

Ref<UIView> TLFJRBookFillOrderVC::tableViewViewForHeaderInSection(UITableView&, long) { return emptyHeader(); }

Ref<UIView> TLFJRBookFillOrderVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    auto width = ControlStyle::screenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, width, section == 0 ? 10.0 : 50.0 });
    if (section == 0)
        return footer;
    auto target = self<TLFJRBookFillOrderVC>();
    // updateBookButton reads this member, so the booking button cannot be enabled before this
    // footer has been built.
    btnSelected = TLBButton::getWithFrame(
        CGRect { 15, 15, 19, 19 }, TLBControlAction { target, &TLFJRBookFillOrderVC::btnSelecteProtocol });
    btnSelected->setImage(UIImage::imageNamed("WQD_Choose_BaiKuang"), UIControlState::Normal);
    btnSelected->setImage(UIImage::imageNamed("WQD_Choose_Press_RedDuiGou"), UIControlState::Selected);
    btnSelected->setSelected(true);
    footer->addSubview(btnSelected);
    auto agree = TLBLabel::getWithFrame(CGRect { 45, 15, 0, 19 }, "我已阅读并同意",
        ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(13));
    agree->sizeToFit();
    agree->setFrame(CGRect { 45, 15, agree->frame().size.width, 19 });
    footer->addSubview(agree);
    // Starts 5 points after the measured text, so the link follows the label whatever width its
    // font gives.
    btnProtocol = TLBButton::getWithFrame(CGRect { CGRectGetMaxX(agree->frame()) + 5, 15, 112, 19 },
        TLBControlAction { target, &TLFJRBookFillOrderVC::btnLookProtocol });
    btnProtocol->setTitle("《预约理财协议》", UIControlState::Normal);
    btnProtocol->setTitleColor(ControlStyle::rgbColor(24, 128, 233), UIControlState::Normal);
    btnProtocol->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    footer->addSubview(btnProtocol);
    return footer;
}

// MARK: - Inputs and buttons

void TLFJRBookFillOrderVC::updateBookButton()
{
    // Both conditions are needed, an amount and the tick, so each handler that changes one of them
    // calls this method afterwards.
    if (btnBook)
        btnBook->setEnabled(!strMoney.empty() && btnSelected && btnSelected->isSelected());
}

void TLFJRBookFillOrderVC::texFieldInputEnd(const std::string& text)
{
    // The amount is kept as text and passed on that way to the check and the submit.
    strMoney = text;
    updateBookButton();
}

void TLFJRBookFillOrderVC::btnSelecteProtocol(UIControl&)
{
    if (btnSelected)
        btnSelected->setSelected(!btnSelected->isSelected());
    updateBookButton();
}

void TLFJRBookFillOrderVC::btnLookProtocol(UIControl&)
{
    auto model = reqBookInf ? reqBookInf->modJRBook : nullptr;
    // Without an address the link does nothing, unlike the help button, which answers with a
    // message.
    if (!model || model->protocolUrl.empty())
        return;
    TLMJinRongFManager::pushCommonWebView(
        self<TLFJRBookFillOrderVC>(), Json(model->protocolUrl), Json("预约理财协议"), strPageName);
}

void TLFJRBookFillOrderVC::btnToBookHelpClick(UIControl&)
{
    auto model = reqBookInf ? reqBookInf->modJRBook : nullptr;
    if (!model || model->descUrl.empty()) {
        showToastWithMessage(std::string("未找到相关说明"));
        return;
    }
    TLMJinRongFManager::pushCommonWebView(
        self<TLFJRBookFillOrderVC>(), Json(model->descUrl), Json("预约理财说明"), strPageName);
}

void TLFJRBookFillOrderVC::btnCloseMessagesLoop(UIControl&)
{
    // Only the view is dropped; the messages stay in the model, so a new load brings the bar back
    // if it still delivers some.
    viewAD = nullptr;
    if (sbTableView)
        sbTableView->setTableHeaderView(emptyHeader());
}

void TLFJRBookFillOrderVC::btnWQDChargeClick(UIControl&)
{
    auto model = reqBookInf ? reqBookInf->modJRBook : nullptr;
    auto wallet = model && model->wqdInfo ? model->wqdInfo : std::make_shared<TLMBookWQDInf>();
    // State "3" has no screen to open, so the service number is offered for a call. The other
    // states go to buttonWQDStateClick, which pushes a screen for "1" and "2" only.
    if (wallet->accountStat == "3") {
        showAlertWithMessage(wallet->serviceTel,
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLFJRBookFillOrderVC>()), serviceCallAlertTag,
            std::string("取消"), std::string("呼叫"));
        return;
    }
    TLCJRBookTexfCell::buttonWQDStateClick(wallet->accountStat, self<TLFJRBookFillOrderVC>(), strPageName);
}

void TLFJRBookFillOrderVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // The tag singles out the alert raised by btnWQDChargeClick, and index 1 is its "呼叫" button,
    // after "取消" at 0.
    if (alert.tag != serviceCallAlertTag || buttonIndex != 1)
        return;
    auto model = reqBookInf ? reqBookInf->modJRBook : nullptr;
    // The number comes from the service: only what a dialler takes goes into the URL.
    auto url = TelephoneURL::urlKeepingDialable("telprompt", model && model->wqdInfo ? model->wqdInfo->serviceTel : "");
    auto application = UIApplication::sharedApplication();
    // A number that gives no URL and a device that cannot open it both end in the same message.
    if (url && application->canOpenURL(*url))
        application->openURL(*url);
    else
        showToastWithMessage(std::string("此设备不支持拨打电话"));
}

void TLFJRBookFillOrderVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// MARK: - Check and submit

void TLFJRBookFillOrderVC::btnBookClick(UIControl&)
{
    // This must come before strMoney is read: closing the keyboard ends the edit, and the cell
    // then hands over the amount just typed.
    view()->endEditing(true);
    if (modBookDB && !strMoney.empty())
        modBookDB->req_JinRongBook_Check(strMoney, false);
}

void TLFJRBookFillOrderVC::btnSendWQDPayCodeClick(UIControl&)
{
    // Checks the same amount again, with true where the first check from btnBookClick passes
    // false.
    if (modBookDB)
        modBookDB->req_JinRongBook_Check(strMoney, true);
}

void TLFJRBookFillOrderVC::btnWQDPaySureClick(UIControl&)
{
    view()->endEditing(true);
    // The code is read from the coordinator's pop-up at the moment of the tap. An empty one stops
    // here, so req_Book_Submit is reached from this handler only with a code.
    strCheckCode = modBookDB ? modBookDB->strCode() : std::string();
    if (strCheckCode.empty()) {
        showToastWithMessage(std::string("请输入验证码"));
        return;
    }
    req_Book_Submit();
}

void TLFJRBookFillOrderVC::btnForgetPassWordClick(UIControl&) { }

void TLFJRBookFillOrderVC::req_Book_Submit()
{
    // The running submit may already have booked: a second one is never sent beside it.
    if (_isSubmitting)
        return;
    // The chosen package, period and yield live in the pick cell, which cellPick can find even
    // when its row is off screen.
    auto picker = cellPick();
    reqBookSubmit = std::make_shared<TLRJRBookSubmit>();
    reqBookSubmit->setReqMode(1);
    reqBookSubmit->setHttpReqType(0);
    reqBookSubmit->setNetHUDShowView(view());
    reqBookSubmit->setIsNotShowToastView(true);
    reqBookSubmit->yuyueAmount = strMoney;
    if (picker) {
        // A choice not made is sent as an empty text.
        reqBookSubmit->packageType = picker->strPackage().value_or("");
        reqBookSubmit->period = picker->strTime().value_or("");
        reqBookSubmit->userYield = picker->strSYL().value_or("");
    }
    // The id comes from the coordinator that ran the check, so the submit belongs to that check.
    reqBookSubmit->yuyueId = modBookDB ? modBookDB->strYuYueId() : std::string();
    reqBookSubmit->messageNum = strCheckCode;
    // Raised before the request is sent; if an answer came back at once, its handler would still
    // be the last to write the flag.
    _isSubmitting = true;
    // The handlers ask this for the form and stop on null, so an answer that no longer belongs to
    // the form's present submit changes nothing in it.
    auto isCurrent
        = financeWhileCurrent(self<TLFJRBookFillOrderVC>(), &TLFJRBookFillOrderVC::reqBookSubmit, reqBookSubmit);
    WeakRef<TLFJRBookFillOrderVC> weakSelf = self<TLFJRBookFillOrderVC>();
    // However the submission ends, an expired session included, the next tap may submit again.
    reqBookSubmit->addBlockRequestEnded([isCurrent] {
        if (auto strongSelf = isCurrent())
            strongSelf->_isSubmitting = false;
    });
    reqBookSubmit->reqSuccess(
        [isCurrent](TLBaseDataRequest& done, long long) {
            auto strongSelf = isCurrent();
            if (!strongSelf)
                return;
            strongSelf->_isSubmitting = false;
            auto& submit = static_cast<TLRJRBookSubmit&>(done);
            // The code pop-up is closed before the result screen is pushed, so it does not stay in
            // front of it.
            if (strongSelf->modBookDB)
                strongSelf->modBookDB->hiddenWQDPopView();
            auto success = std::make_shared<TLFJRPaySuccessVC>();
            success->prop27 = strongSelf->strPageName;
            // Taken from the finished request and not from strMoney, which a later edit may have
            // changed: the result shows the amount that was sent.
            success->strMoney = submit.yuyueAmount;
            success->modelBookSubmit = submit.modSubmit;
            success->enumVCType = TLFJRPaySuccessVC::bookingType;
            if (auto nav = strongSelf->navigationController())
                nav->pushViewController(success, true);
        },
        [isCurrent](TLBaseDataRequest& done, long long) {
            auto strongSelf = isCurrent();
            if (!strongSelf)
                return;
            strongSelf->_isSubmitting = false;
            auto& submit = static_cast<TLRJRBookSubmit&>(done);
            // An answer without a result model is treated as a failure with an empty type.
            auto failType = submit.modSubmit ? submit.modSubmit->failType : std::string();
            // The coordinator looks at the failure type first. The service's message is shown when
            // it returns true or when there is no coordinator; when it returns false, only the
            // pop-up is closed.
            if (!strongSelf->modBookDB || strongSelf->modBookDB->alertWQDStateWithErrorCode(failType))
                strongSelf->showToastWithMessage(financeResDesc(done.idHandleredResult));
            else
                strongSelf->modBookDB->hiddenWQDPopView();
        },
        [weakSelf](TLBaseDataRequest&) {
            // This handler asks only whether the form is still alive, not whether the request is
            // the present one, so the flag cannot stay raised and block later submits.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->_isSubmitting = false;
        });
}
