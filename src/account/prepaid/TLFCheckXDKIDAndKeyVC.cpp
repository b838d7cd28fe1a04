/*
 * Runs a two-step screen: a code is sent to the order's phone and typed in, then the order's cards
 * are listed page by page and may be bound. viewDidLoad starts req_progress, whose reply builds
 * the table and the bottom bar; the bar's button leads to req_list and, once isList is set, to
 * req_bind. The progress and list replies replace mDicInfo, which feeds the progress bar, while
 * mArrInfo gathers the cards and pageNo holds the page to ask for.
 */
#include "src/account/prepaid/TLFCheckXDKIDAndKeyVC.h"

#include "src/account/prepaid/PrepaidCardRequests.h"
#include "src/account/prepaid/PrepaidLayout.h"
#include "src/account/prepaid/TLFCheckXDKCell.h"
#include "src/account/prepaid/TLFPeiSongProgressView.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/network/LatestRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// The order details hand over the order info and their title by name.
TULO_REGISTER_CLASS(TLFCheckXDKIDAndKeyVC, TULO_PROPERTY(dicOrderInfo), TULO_PROPERTY(prop27),
    TULO_METHOD("setDicOrderInfo:", [](TLFCheckXDKIDAndKeyVC& self, const Values& arguments) {
        // A missing argument, or one that is not an object, becomes an empty object, so later
        // lookups by key still work.
        const auto* info = arguments.empty() ? nullptr : arguments[0].json();
        self.dicOrderInfo = info && info->is_object() ? *info : Json::object();
        return Value();
    }))

namespace {

constexpr const char* codeStepTitle = "获取手机验证码";
constexpr const char* cardsStepTitle = "获取卡号/卡密";

using PrepaidLayout::bottomBarHeight;
using PrepaidLayout::screenGrey;

// An index past the end counts as not reached, which lets progressItems ask about the node after
// the last one without a check of its own.
bool isReached(const Json& nodes, size_t index)
{
    return index < nodes.size() && nodes[index].is_object()
        && JsonDescription::boolValue(nodes[index].value("active", Json()));
}

}

TLFCheckXDKIDAndKeyVC::~TLFCheckXDKIDAndKeyVC()
{
    // The run loop holds on to a repeating timer, so dropping this reference alone would not end
    // the ticks.
    if (timerVeri)
        timerVeri->invalidate();
    for (Ref<SBRequest> request : std::initializer_list<Ref<SBRequest>> {
             XDKProgressRequest, XDKCaptchaRequest, XDKListRequest, XDKBingRequest }) {
        if (request)
            request->cancelRequest();
    }
}

void TLFCheckXDKIDAndKeyVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    mDicInfo = Json::object();
    createNavBarViewWithTitle(codeStepTitle);
    createNavLeftBtnWithItem(std::string(), { self<TLFCheckXDKIDAndKeyVC>(), &TLFCheckXDKIDAndKeyVC::btnBackClick });
    TLBUITools::showBottomView(false);
    view()->setBackgroundColor(screenGrey());
    req_progress();
}

Json TLFCheckXDKIDAndKeyVC::orderId() const
{
    // The value keeps its JSON type: a numeric id goes out as a number, not as text.
    return dicOrderInfo.is_object() ? dicOrderInfo.value("orderId", Json("")) : Json("");
}

Json TLFCheckXDKIDAndKeyVC::progressParams() const
{
    // Works on a copy, so the phone number stays in dicOrderInfo for phonePanel to show. Erasing
    // an absent key does nothing, but erase throws on a value that is not an object, hence the
    // fallback.
    Json params = dicOrderInfo.is_object() ? dicOrderInfo : Json::object();
    params.erase("tuloECardValidateMobileNumber");
    return params;
}

std::string TLFCheckXDKIDAndKeyVC::cardPasswordArrays() const
{
    std::string joined;
    // Covers only what mArrInfo holds now; cards on pages not yet loaded are left out.
    for (const auto& card : mArrInfo) {
        auto password = JsonField::textOrNumber(card, "cardPassword");
        if (password.empty())
            continue;
        // Testing the joined text instead of an index keeps a skipped card from leaving a stray
        // comma: "A", "" and "B" give "A,B".
        if (!joined.empty())
            joined += ",";
        joined += password;
    }
    return joined;
}

void TLFCheckXDKIDAndKeyVC::showContent(bool show)
{
    // Table and bar are null until the first progress reply has built them, and req_progress calls
    // this before that.
    if (sbTableView)
        sbTableView->setHidden(!show);
    if (bottomBar)
        bottomBar->setHidden(!show);
}

void TLFCheckXDKIDAndKeyVC::sendPageState(
    const std::string& name, const std::string& prop6, const std::string& prop27) const
{
    std::make_shared<TLSC_MaiMa>()->sendState(
        Json { { "pageName", name }, { "channel", "我的途洛" }, { "prop1", name }, { "prop2", name }, { "prop3", name },
            { "prop4", "会员功能页面" }, { "prop6", prop6 }, { "prop27", prop27 } },
        2);
}

// The progress.

void TLFCheckXDKIDAndKeyVC::req_progress()
{
    // Without a network nothing is sent. The notice gets this same method as its reload action, so
    // a retry passes the check again.
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        showContent(false);
        showNoNetOnSelfWithReload(&TLFCheckXDKIDAndKeyVC::req_progress);
        return;
    }
    showContent(true);
    hiddenWarningView();
    auto request = std::make_shared<TLFXDKProgressRequest>();
    auto current
        = keepAsLatestRequest(self<TLFCheckXDKIDAndKeyVC>(), &TLFCheckXDKIDAndKeyVC::XDKProgressRequest, request);
    request->reqWithViewParamsUrl(
        view(), progressParams(), "",
        [current](TLBaseDataRequest& finished) {
            if (auto screen = current())
                screen->progressArrived(finished.idHandleredResult);
        },
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            screen->showLoadDataFailedOnSelfAndReload(reloadWhileAlive(screen, &TLFCheckXDKIDAndKeyVC::req_progress));
        });
}

void TLFCheckXDKIDAndKeyVC::progressArrived(const Json& reply)
{
    // progressStateView calls value() on mDicInfo, which throws on anything but an object, so
    // other replies become an empty one. This has to precede buildTableAndBar, whose reload draws
    // from it.
    mDicInfo = reply.is_object() ? reply : Json::object();
    hiddenWarningView();
    sendPageState("我的途洛:电子卡:获取手机验证码", "获取手机验证码", prop27);
    buildTableAndBar();
}

void TLFCheckXDKIDAndKeyVC::buildTableAndBar()
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // Bar and table are made once; a later progress reply finds them in place and only reloads the
    // rows.
    if (!bottomBar) {
        bottomBar = PrepaidLayout::bottomBar();
        btnBottom = TLBButton::getTypeB20WithFrame(CGRectMake(10, 5, width - 20, 36),
            { self<TLFCheckXDKIDAndKeyVC>(), &TLFCheckXDKIDAndKeyVC::bottomBtnClick }, "下一步");
        if (auto title = btnBottom->titleLabel())
            title->setFont(UIFont::systemFontOfSize(16));
        btnBottom->exclusiveTouch = true;
        bottomBar->addSubview(btnBottom);
        view()->addSubview(bottomBar);
    }
    if (!sbTableView) {
        createTableViewWithFrame(
            CGRectMake(0, 64, width, height - 64 - bottomBarHeight), UITableViewStyle::Plain, false, false, true);
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        sbTableView->setBackgroundColor(screenGrey());
    }
    sbTableView->reloadData();
}

// Each node becomes a step with its title below the circle and a line style: 2 draws the half line
// to the right, 1 the half to the left, and 0 none, as the circles are centred. With two nodes,
// the first step gets 2 and the second gets 1, so the halves meet between the circles.
Json TLFCheckXDKIDAndKeyVC::progressItems(const Json& nodes)
{
    Json items = Json::array();
    if (!nodes.is_array())
        return items;
    for (size_t index = 0; index < nodes.size(); ++index) {
        bool isLast = index + 1 == nodes.size();
        long lineStyle = index % 2 == 0 ? 2 : (isLast ? 1 : 0);
        // The first step looks at node 1 so that both halves of the line between nodes 0 and 1
        // share a colour. With node 0 active and node 1 not, both halves stay grey while the first
        // title is green.
        bool lineSelected = index == 0 ? isReached(nodes, 1) : isReached(nodes, index);
        // A step also counts as reached when the node after it is active, even if its own flag is
        // off.
        items.push_back({ { "titleName", JsonField::textOrNumber(nodes[index], "name") }, { "styleTitle", 1 },
            { "styleLine", lineStyle }, { "titleSelect", isReached(nodes, index) || isReached(nodes, index + 1) },
            { "lineSelect", lineSelected } });
    }
    return items;
}

// Built anew whenever the row is asked for, from the latest mDicInfo. The white area is 61 high in
// a grey view of 71, which leaves a grey strip of 10 beneath; without nodes the white area stays
// empty.
Ref<UIView> TLFCheckXDKIDAndKeyVC::progressStateView() const
{
    double width = ControlStyle::screenWidth();
    auto state = TLBView::getWithFrame(CGRectMake(0, 0, width, 71));
    state->setBackgroundColor(screenGrey());
    auto white = TLBView::getWithFrame(CGRectMake(0, 0, width, 61));
    white->setBackgroundColor(UIColor::whiteColor());
    state->addSubview(white);
    auto nodes = mDicInfo.value("progressNodeList", Json());
    if (nodes.is_array() && !nodes.empty()) {
        auto bar = std::make_shared<TLFPeiSongProgressView>();
        // The frame has to be set before the list, because setArrInfoList divides the view's width
        // among the steps.
        bar->initWithFrame(white->bounds());
        bar->setArrInfoList(progressItems(nodes));
        white->addSubview(bar);
    }
    return state;
}

// The code step.

Ref<UIView> TLFCheckXDKIDAndKeyVC::phonePanel()
{
    // The panel is kept once built: reloads take it out of its cell and put it back, and a fresh
    // one would lose the typed code and the button the countdown writes to.
    if (_phonePanel)
        return _phonePanel;
    double width = ControlStyle::screenWidth();
    auto font = UIFont::systemFontOfSize(14);
    auto textColour = UIColor::colorWithWhite(0.2, 1);
    _phonePanel = TLBView::getWithFrame(CGRectMake(0, 0, width, 100));
    _phonePanel->setBackgroundColor(screenGrey());
    auto white = TLBView::getWithFrame(CGRectMake(0, 0, width, 90));
    white->setBackgroundColor(UIColor::whiteColor());
    _phonePanel->addSubview(white);
    white->addSubview(TLBLabel::getWithFrame(CGRectMake(15, 15, 70, 15), "手机号码: ", textColour, font));
    lblPhone = TLBLabel::getWithFrame(CGRectMake(15 + 70 + 5, 15, 154, 15),
        JsonField::textOrNumber(dicOrderInfo, "tuloECardValidateMobileNumber"), textColour, font);
    white->addSubview(lblPhone);
    // The button keeps 15 points to the right edge and the field fills the rest up to a gap of 10.
    // At a width of 320 the button starts at 192.5 and the field runs from 15 to 182.5.
    double buttonWidth = 112.5;
    double buttonX = width - 15 - buttonWidth;
    double rowY = 15 + 15 + 14;
    btnVeri = TLBButton::getTypeB20WithFrame(CGRectMake(buttonX, rowY, buttonWidth, 33),
        { self<TLFCheckXDKIDAndKeyVC>(), &TLFCheckXDKIDAndKeyVC::req_getVeri }, "获取验证码");
    white->addSubview(btnVeri);
    tfVeri = TLBTextField::getWithFrame(CGRectMake(15, rowY, buttonX - 10 - 15, 33), WeakRef<UITextFieldDelegate>());
    tfVeri->layer()->borderWidth = 1;
    tfVeri->layer()->borderColor = UIColor::colorWithWhite(0.8235, 1);
    tfVeri->layer()->cornerRadius = 2;
    tfVeri->setClipsToBounds(true);
    // An empty view on the left moves the text 5 points in from the border.
    auto inset = std::make_shared<UIView>();
    inset->initWithFrame(CGRectMake(0, 0, 5, 33));
    tfVeri->setLeftView(inset);
    tfVeri->setLeftViewMode(UITextFieldViewMode::Always);
    white->addSubview(tfVeri);
    return _phonePanel;
}

void TLFCheckXDKIDAndKeyVC::req_getVeri(UIControl& sender)
{
    if (&sender != btnVeri.get())
        return;
    // The countdown starts with the tap, not with the reply, so a slow answer does not hold it
    // back. The first tick, a second later, disables the button.
    startTimer();
    auto request = std::make_shared<TLFXDKPhoneCaptchaRequest>();
    auto current
        = keepAsLatestRequest(self<TLFCheckXDKIDAndKeyVC>(), &TLFCheckXDKIDAndKeyVC::XDKCaptchaRequest, request);
    request->reqWithViewParamsUrl(
        view(), progressParams(), "",
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            std::string action = "我的途洛:电子卡:获取手机验证码:获取验证码";
            TLAppCount::sendAction(action, Json { { "prop22", action } });
            screen->showToastWithMessage("发送成功");
        },
        // The countdown keeps running: the member may still have received an earlier code.
        [current](TLBaseDataRequest&) { current(); });
}

void TLFCheckXDKIDAndKeyVC::startTimer()
{
    // Stopping first leaves one timer at most and a full countdown. The new timer holds the screen
    // weakly, so a running countdown does not keep a closed screen alive, and a tick that finds it
    // gone ends the timer.
    stopTimer();
    auto weakSelf = this->weakSelf<TLFCheckXDKIDAndKeyVC>();
    timerVeri = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer& timer) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->timerAction(timer);
        else
            timer.invalidate();
    });
    // A timer made this way runs only once it is added to a run loop; the common modes keep it
    // ticking while the table is scrolled.
    NSRunLoop::mainRunLoop().addTimer(timerVeri, RunLoopMode::Common);
}

void TLFCheckXDKIDAndKeyVC::stopTimer()
{
    // Without a timer there is nothing to undo: countdown goes down only in timerAction and is
    // made full again below whenever a timer is dropped.
    if (!timerVeri)
        return;
    timerVeri->invalidate();
    countdown = countdownSeconds;
    if (btnVeri) {
        btnVeri->setEnabled(true);
        btnVeri->setTitle("获取验证码", UIControlState::Normal);
    }
    timerVeri = nullptr;
}

// Shows the current number, then lowers it. The first tick shows 120, the 120th shows 1 and leaves
// 0, and the 121st stops the timer, which enables the button again.
void TLFCheckXDKIDAndKeyVC::timerAction(NSTimer&)
{
    if (countdown < 1) {
        stopTimer();
        return;
    }
    if (!btnVeri)
        return;
    if (btnVeri->isEnabled())
        btnVeri->setEnabled(false);
    auto number = std::to_string(countdown);
    auto title = number + "秒后重新获取";
    auto text = NSMutableAttributedString::create(title,
        { { NSFontAttributeName, Value(UIFont::systemFontOfSize(12)) },
            { NSForegroundColorAttributeName, Value(UIColor::colorWithWhite(0.6, 1)) } });
    // Only the digits turn red; the range counts UTF-16 units from the start, so it is 3 long for
    // "120" and 1 for "9".
    text->addAttribute(NSForegroundColorAttributeName, Value(ControlStyle::rgbColor(239, 48, 48)),
        NSMakeRange(0, Text::utf16Length(number)));
    btnVeri->setTitle(title, UIControlState::Disabled);
    btnVeri->setAttributedTitle(text, UIControlState::Disabled);
    --countdown;
}

void TLFCheckXDKIDAndKeyVC::btnBackClick(UIControl&)
{
    stopTimer();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// The cards.

void TLFCheckXDKIDAndKeyVC::bottomBtnClick(UIControl&)
{
    // One button serves both steps: the first accepted list reply sets isList, and from then on a
    // tap binds.
    if (isList) {
        req_bind();
        return;
    }
    if (!tfVeri || tfVeri->text().empty()) {
        showToastWithMessage("请输入验证码");
        return;
    }
    // Reset together, so that a newly entered code starts at page 1 with no cards carried over.
    pageNo = 1;
    mArrInfo = Json::array();
    req_list();
}

void TLFCheckXDKIDAndKeyVC::req_list()
{
    auto request = std::make_shared<TLFXDKAndPassRequest>();
    auto current = keepAsLatestRequest(self<TLFCheckXDKIDAndKeyVC>(), &TLFCheckXDKIDAndKeyVC::XDKListRequest, request);
    // Success and failure share one handler, because the table's loading state has to end either
    // way; listReplied sorts out the replies that cannot be used.
    auto replied = [current](TLBaseDataRequest& finished) {
        if (auto screen = current())
            screen->listReplied(finished.idHandleredResult);
    };
    // The typed code goes along with every page; tfVeri still holds it after the panel has left
    // the table.
    request->reqWithViewParamsUrl(view(),
        Json { { "orderId", orderId() }, { "currentPage", pageNo },
            { "validateCode", tfVeri ? tfVeri->text() : std::string() } },
        "", replied, replied);
}

void TLFCheckXDKIDAndKeyVC::listReplied(const Json& reply)
{
    if (sbTableView)
        sbTableView->didLoadFinish();
    // A refused reply changes no cards and no step, and pageNo still names the page that was asked
    // for. Only the text "Y" counts as success.
    if (!reply.is_object() || reply.empty() || reply.value("isSuccess", Json()) != Json("Y"))
        return;
    mDicInfo = reply;
    sendPageState("我的途洛:电子卡:获取卡号/卡密", "获取卡号/卡密", "获取手机验证码");
    // Page 1 replaces the cards and later pages add to them, so a refresh does not list cards
    // twice.
    if (pageNo == 1)
        mArrInfo = Json::array();
    auto cards = reply.value("ecardBasicInfoList", Json());
    if (cards.is_array())
        mArrInfo.insert(mArrInfo.end(), cards.begin(), cards.end());
    if (reply.contains("pageInfo") && sbTableView) {
        auto pageInfo = reply["pageInfo"];
        auto totalValue = pageInfo.is_object() ? pageInfo.value("totalRecords", Json()) : Json();
        bool hasTotal = !totalValue.is_null();
        // A negative total is raised to 0 first; cast directly to size_t it would become a huge
        // count.
        auto total = static_cast<size_t>(std::max(0, JsonDescription::intValue(totalValue)));
        auto count = mArrInfo.size();
        // Set up on the first list only, which is why isList must not change before this point.
        // With 10 of 25 cards loaded the second flag is true; with all loaded, or no total given,
        // it is false.
        if (pageNo == 1 && !isList)
            sbTableView->setFuncIsPullDownValid(true, hasTotal && count < total);
        bool isEmptyFurtherPage = pageNo >= 2 && (!cards.is_array() || cards.empty());
        if (isEmptyFurtherPage) {
            // A further page with no cards ends the list, whatever the count says.
            if (sbTableView->pullUpView)
                sbTableView->pullUpView->setHasMore(false);
        } else if (!hasTotal || count < total) {
            // Without a total, more pages are assumed until an empty one arrives. With a total of
            // 25 and pages of 10, pages 1 and 2 come here, while page 3 brings the count to 25 and
            // takes the branch below.
            if (sbTableView->pullUpView)
                sbTableView->pullUpView->setHasMore(true);
        } else if (pageNo >= 2 && sbTableView->pullUpView) {
            sbTableView->pullUpView->setHasMore(false);
        }
    }
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // Decided anew by each accepted reply. When binding is not offered, the bar is hidden and the
    // table takes over its height.
    bool canBind = reply.value("isShowEcardBindButton", Json()) == Json("Y");
    if (canBind && btnBottom)
        btnBottom->setTitle("一键绑卡", UIControlState::Normal);
    if (bottomBar)
        bottomBar->setHidden(!canBind);
    if (sbTableView)
        sbTableView->setFrame(CGRectMake(0, 64, width, height - 64 - (canBind ? bottomBarHeight : 0)));
    if (superNavBarView && superNavBarView->labelTitle && superNavBarView->labelTitle->text() != cardsStepTitle)
        superNavBarView->setIdNavTitle(std::string(cardsStepTitle));
    // Both change only after the tests above have used the old values. isList sets the row
    // heights, so it has to be true before the reload, and pageNo moves on to the next page.
    isList = true;
    ++pageNo;
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFCheckXDKIDAndKeyVC::didBeginLoadData(PullRefreshView& pull)
{
    // A pull down starts over at page 1 even with a request under way; a pull up goes on with
    // pageNo, which listReplied has already advanced.
    if (pull.pullType() == PullRefreshView::pullDown) {
        pageNo = 1;
    } else if (XDKListRequest) {
        // A page is on its way: asking now would call it off only to ask for it again.
        pull.didLoadFinish();
        return;
    }
    req_list();
}

void TLFCheckXDKIDAndKeyVC::req_bind()
{
    // A second tap while the cards are being bound would bind them again.
    if (XDKBingRequest)
        return;
    auto request = std::make_shared<TLFXDKBindRequest>();
    auto current = keepAsLatestRequest(self<TLFCheckXDKIDAndKeyVC>(), &TLFCheckXDKIDAndKeyVC::XDKBingRequest, request);
    request->reqWithViewParamsUrl(
        view(), Json { { "orderId", orderId() }, { "cardPasswordArrays", cardPasswordArrays() } }, "",
        [current](TLBaseDataRequest&) {
            // The screen is the alert's delegate, so answering the alert leads to
            // alertViewClickedButtonAtIndex, which leaves the screen.
            if (auto screen = current())
                screen->showAlertWithTitle("提示", "绑定成功", std::static_pointer_cast<UIAlertViewDelegate>(screen));
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFCheckXDKIDAndKeyVC::alertViewClickedButtonAtIndex(UIAlertView&, long)
{
    // Popping may release the last other reference to the screen; this one keeps it alive until
    // the method returns.
    auto protectedSelf = self<TLFCheckXDKIDAndKeyVC>();
    stopTimer();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// The table.

std::optional<long> TLFCheckXDKIDAndKeyVC::numberOfSectionsInTableView(UITableView&) { return 3; }

long TLFCheckXDKIDAndKeyVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The progress and code sections keep their single row throughout; the code row is put away by
    // a height of 0, not by removing it.
    return section == 2 ? static_cast<long>(mArrInfo.size()) : 1;
}

Ref<UITableViewCell> TLFCheckXDKIDAndKeyVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    const auto& identifier = arrIdentifiers[std::min(section, arrIdentifiers.size() - 1)];
    if (section == 2) {
        auto cell = reusableCell<TLFCheckXDKCell>(tableView, identifier);
        auto row = static_cast<size_t>(indexPath.row());
        if (row < mArrInfo.size())
            cell->setupWithDic(mArrInfo[row]);
        return cell;
    }
    auto cell = reusableCell<UITableViewCell>(tableView, identifier);
    cell->setBackgroundColor(screenGrey());
    cell->contentView()->setBackgroundColor(screenGrey());
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    // Reused cells still carry the views of their last use. The loop walks a copy, because
    // removing a view changes the list it came from.
    for (auto& subview : std::vector(cell->contentView()->subviews()))
        subview->removeFromSuperview();
    if (section == 0)
        cell->contentView()->addSubview(progressStateView());
    else if (mArrInfo.empty())
        cell->contentView()->addSubview(phonePanel());
    return cell;
}

std::optional<CGFloat> TLFCheckXDKIDAndKeyVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Row 0 is the 71 points of progressStateView plus 10 of the cell's own grey, and 100 is the
    // height of phonePanel. isList swaps the code row for the card rows.
    switch (indexPath.section()) {
    case 0:
        return 81;
    case 1:
        return isList ? 0 : 100;
    default:
        return isList ? TLFCheckXDKCell::rowHeight : 0;
    }
}

void TLFCheckXDKIDAndKeyVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}
