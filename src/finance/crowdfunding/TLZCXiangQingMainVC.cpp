/*
 * Shows one project as a table: pictures in row 0, the description in row 1 and one reward tier in
 * each row after that. viewDidLoad asks for the detail, and the model that arrives is the shared
 * state behind the cells, sharing and tracking. Follow, like and a refused tier check write their
 * answers into that model and reload the table. Follow and support need a login; loginSuccessType
 * remembers which of them to resume when the login callback comes. Each kind of request has one
 * slot, and the handlers read their answer from it.
 */
#include "src/finance/crowdfunding/TLZCXiangQingMainVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLFZCCheckGradeRequest.h"
#include "src/finance/crowdfunding/TLZCHPPageListModel.h"
#include "src/finance/crowdfunding/TLZCXQAttentionRequest.h"
#include "src/finance/crowdfunding/TLZCXQInfoModel.h"
#include "src/finance/crowdfunding/TLZCXQInfoRequest.h"
#include "src/finance/crowdfunding/TLZCXQZanRequest.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// askToLogIn hands this screen over only as an NSObject, so the two login callbacks are registered
// by name. Renaming one means keeping its string in step with the caller.
TULO_REGISTER_CLASS(TLZCXiangQingMainVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLZCXiangQingMainVC& screen, const Values&) {
            screen.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLZCXiangQingMainVC& screen, const Values&) {
        screen.tldOp_noLoginAndCancel();
        return Value();
    }))

namespace {

// Fills the first two "%@" of a format in order. The second search starts behind the inserted
// text, so a "%@" inside the first value is not taken for the second place: "%@: %@" with "A" and
// "B" finds 0, searches again from 1 and gives "A: B". With a single "%@" the second value is
// dropped, and with none the format comes back unchanged.
std::string detailFormat(std::string format, const std::string& first, const std::string& second)
{
    auto at = format.find("%@");
    if (at != std::string::npos)
        format.replace(at, 2, first);
    at = format.find("%@", at == std::string::npos ? 0 : at + first.size());
    if (at != std::string::npos)
        format.replace(at, 2, second);
    return format;
}

}

TLZCXiangQingMainVC::~TLZCXiangQingMainVC()
{
    // The slots have different request types, so each is converted to the base reference to share
    // one list. A slot is null until its first sending. Cancelling stops requests still running
    // when the screen goes away.
    for (auto request : { Ref<TLBaseDataRequest>(requestZCXQInfo), Ref<TLBaseDataRequest>(requestAttention),
             Ref<TLBaseDataRequest>(requestZan), Ref<TLBaseDataRequest>(reqCheckGrade) })
        if (request)
            request->cancelRequest();
}

void TLZCXiangQingMainVC::viewDidLoad()
{
    // Set before the base class's viewDidLoad, so that the base already finds it false.
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    loginSuccessType = 0;
    initNavView();
    // No table exists yet; it is created when the first detail arrives, which is why other methods
    // test sbTableView before reloading.
    req_ZCXQInfo_URL();
}

void TLZCXiangQingMainVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLZCXiangQingMainVC::initNavView()
{
    createNavBarViewWithTitle("途洛众筹");
    auto target = self<TLZCXiangQingMainVC>();
    createNavLeftBtnWithItem(SBNavItem(std::string()), TLBControlAction { target, &TLZCXiangQingMainVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("nav_btn_share")),
        TLBControlAction { target, &TLZCXiangQingMainVC::shareBtnClick });
}

void TLZCXiangQingMainVC::initTableView()
{
    // The table starts 64 points down and is 64 shorter than the screen, so both bottoms meet: on
    // a 667-point screen it runs from 64 for 603 points.
    createTableViewWithFrame(
        CGRect { 0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64 }, UITableViewStyle::Plain);
}

void TLZCXiangQingMainVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

// Click types used here: 0 detail loaded, 1 share, 2 follow done, 3 like done. Before the detail
// has arrived the project name goes out empty.
void TLZCXiangQingMainVC::track(long clickType)
{
    TLZCMaiMa::ZCXiangQingMaiMa(
        Json(modelZCXQInfo ? modelZCXQInfo->packageSnm : std::string()), false, clickType, Json(prop27));
}

// MARK: - Loading

void TLZCXiangQingMainVC::req_ZCXQInfo_URL()
{
    auto request = std::make_shared<TLZCXQInfoRequest>();
    request->strPackageNo = strPackageNo;
    if (financeUserLoggedIn())
        request->strUserNo = TLFUserInfo::shared()->profileID;
    financeSendLatest(
        self<TLZCXiangQingMainVC>(), &TLZCXiangQingMainVC::requestZCXQInfo, request, view(),
        [](const Ref<TLZCXiangQingMainVC>& screen) {
            // The model is replaced before the table is built or reloaded, because row count,
            // heights and cells are all read from it.
            screen->modelZCXQInfo = screen->requestZCXQInfo->modelZCXQInfo;
            screen->hiddenWarningView();
            if (screen->sbTableView)
                screen->sbTableView->reloadData();
            else
                screen->initTableView();
            screen->track(0);
        },
        [](const Ref<TLZCXiangQingMainVC>& screen) {
            financeShowNoNet(screen, &TLZCXiangQingMainVC::req_ZCXQInfo_URL);
        });
}

// MARK: - Follow, like and support

void TLZCXiangQingMainVC::askToLogIn(long resume)
{
    // Set before the login screen opens, so the callback finds the action to resume: 1 for follow,
    // 2 for support.
    loginSuccessType = resume;
    TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), [] {});
}

void TLZCXiangQingMainVC::showCountFailure(const Json& reply) { showToastWithMessage(financeFailureText(reply), 1.5f); }

// Common sending for follow and like. The slot is passed as a member pointer, so one body can
// cancel the earlier request, store the new one and tie both handlers to it. done takes no
// argument and reads the answer from the slot, so the slot has to be filled before sending.
template <class Request>
void TLZCXiangQingMainVC::sendCount(
    Ref<Request> TLZCXiangQingMainVC::*slot, const Ref<Request>& request, void (TLZCXiangQingMainVC::*done)())
{
    if (this->*slot)
        (this->*slot)->cancelRequest();
    // The request's own toast is turned off because the screen shows the message itself, in done
    // or in showCountFailure.
    request->setIsNotShowToastView(true);
    this->*slot = request;
    auto current = financeWhileCurrent(self<TLZCXiangQingMainVC>(), slot, request);
    request->reqVirtualWithView(
        view(), 0,
        [current, done](TLBaseDataRequest&) {
            if (auto screen = current())
                ((*screen).*done)();
        },
        [current](TLBaseDataRequest& sent) {
            if (auto screen = current())
                screen->showCountFailure(sent.idHandleredResult);
        });
}

void TLZCXiangQingMainVC::attentionBtnClick(UIControl&)
{
    // A visitor is sent to log in first; tldOp_loginSuccessAndWillDismiss then calls this method
    // again from the top, so the member's number is read after the login.
    if (!financeUserLoggedIn()) {
        askToLogIn(1);
        return;
    }
    auto request = std::make_shared<TLZCXQAttentionRequest>();
    request->strPackageNo = strPackageNo;
    request->strOperationType = "010";
    request->strUserNo = TLFUserInfo::shared()->profileID;
    sendCount(&TLZCXiangQingMainVC::requestAttention, request, &TLZCXiangQingMainVC::attentionDone);
}

void TLZCXiangQingMainVC::attentionDone()
{
    if (modelZCXQInfo)
        modelZCXQInfo->attentionCount = requestAttention->strAttentionCount.value_or("");
    // Posted only when the reply carries a count that isn't empty. packageNo tells a listener
    // which project the count belongs to.
    if (auto count = requestAttention->strAttentionCount; count && !count->empty())
        NSNotificationCenter::defaultCenter().postNotificationName(
            TLZCProjectFollowersChanged, nullptr, Json { { "packageNo", strPackageNo }, { "attentionCount", *count } });
    showToastWithMessage(requestAttention->strReqDesc.value_or(""), 1.5f);
    if (sbTableView)
        sbTableView->reloadData();
    track(2);
}

void TLZCXiangQingMainVC::zanBtnClick(UIControl&)
{
    auto request = std::make_shared<TLZCXQZanRequest>();
    request->strPackageNo = strPackageNo;
    request->strOperationType = "020";
    auto info = TLBAppInfo::shared();
    // Without app info, or without its base info, the like is still sent, with an empty number.
    request->strRecodeNo = info && info->baseInfo ? info->baseInfo->strUDID : std::string();
    sendCount(&TLZCXiangQingMainVC::requestZan, request, &TLZCXiangQingMainVC::zanDone);
}

void TLZCXiangQingMainVC::zanDone()
{
    if (modelZCXQInfo)
        modelZCXQInfo->clickCount = requestZan->strClickCount.value_or("");
    showToastWithMessage(requestZan->strReqDesc.value_or(""), 1.5f);
    if (sbTableView)
        sbTableView->reloadData();
    track(3);
}

void TLZCXiangQingMainVC::zhichiBtnClick(UIControl& sender)
{
    // The tier's number and row are copied from the button into members because a login may come
    // in between, and the check then runs without the button. A sender of another type leaves the
    // earlier values in place.
    if (auto* button = dynamic_cast<TLBButton*>(&sender)) {
        const auto& parameters = button->mdicParam();
        strCurrentGradeNo
            = parameters.is_object() && parameters.contains("gradeNo") && parameters["gradeNo"].is_string()
            ? parameters["gradeNo"].get<std::string>()
            : std::string();
        auto row = parameters.is_object() ? parameters.value("indexpath", Json()) : Json();
        // A row that is missing, not an integer or negative becomes nullopt, and gradeRefused then
        // leaves the model unchanged.
        indexPath = row.is_number_integer() && JsonNumber::integerOr(row, -1L) >= 0 ? JsonNumber::integer<long>(row)
                                                                                    : std::nullopt;
    }
    if (!financeUserLoggedIn()) {
        askToLogIn(2);
        return;
    }
    req_checkGradeWithGradebtnBuy();
}

// Asks the service whether the chosen tier can still be supported before the order screen opens.
// It relies on strCurrentGradeNo being set already, both for a direct tap and after a login.
void TLZCXiangQingMainVC::req_checkGradeWithGradebtnBuy()
{
    if (reqCheckGrade)
        reqCheckGrade->cancelRequest();
    auto request = std::make_shared<TLFZCCheckGradeRequest>();
    request->setIsNotShowToastView(true);
    request->strGradeNo = strCurrentGradeNo;
    request->strPackageNo = strPackageNo;
    reqCheckGrade = request;
    auto current = financeWhileCurrent(self<TLZCXiangQingMainVC>(), &TLZCXiangQingMainVC::reqCheckGrade, request);
    request->reqVirtualWithView(
        view(), 0,
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // The order screen is created by its class name and gets its values as named
            // properties. It is pushed only if it could be created and there is a navigation
            // controller.
            auto fillOrder = financeScreen("TLZCFillOrderVC",
                { { "strPackageNo", Value(screen->strPackageNo) }, { "strGradeNo", Value(screen->strCurrentGradeNo) },
                    { "prop27",
                        Value("途洛众筹:项目详情:"
                            + (screen->modelZCXQInfo ? screen->modelZCXQInfo->packageSnm : std::string())) } });
            if (auto nav = screen->navigationController(); nav && fillOrder)
                nav->pushViewController(fillOrder, true);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->gradeRefused();
        });
}

// Handles a refused check on two levels: the outer result carries the message, and refusedReply()
// the project's current figures. The figures go into the model first, so the table already shows
// the new state when the message appears.
void TLZCXiangQingMainVC::gradeRefused()
{
    const auto& outer = reqCheckGrade->idHandleredResult;
    // Without an object there is no resDesc to show and no figures to take over, so only the
    // general failure text appears.
    if (!outer.is_object()) {
        showToastWithMessage(financeFailureText(outer), 1.5f);
        return;
    }
    auto refused = reqCheckGrade->refusedReply();
    if (refused.is_object() && indexPath && modelZCXQInfo) {
        auto text = [&](const char* key) {
            return refused.contains(key) && refused[key].is_string() ? refused[key].get<std::string>() : std::string();
        };
        // packageStat is handed to each tier cell, so this change reaches all tiers on reload,
        // while the quota below concerns just the tapped one. A text missing from the reply is
        // stored as empty.
        modelZCXQInfo->packageStat = text("packageStat");
        modelZCXQInfo->supportCount = text("supportCount");
        // Two rows come before the tiers, so row 4 is gradeInfo[2]. The range is checked because
        // rows 0 and 1 would give a negative index and the list may have been replaced since the
        // tap.
        auto tier = *indexPath - 2;
        if (tier >= 0 && tier < static_cast<long>(modelZCXQInfo->gradeInfo.size()) && modelZCXQInfo->gradeInfo[tier]) {
            modelZCXQInfo->gradeInfo[tier]->limitCount = text("limitCount");
            modelZCXQInfo->gradeInfo[tier]->supportLeftCount = text("supportLeftCount");
        }
        // The row is used for one refusal only; the next tap on a support button sets it again.
        indexPath.reset();
        if (sbTableView)
            sbTableView->reloadData();
    }
    showToastWithMessage(
        outer.contains("resDesc") && outer["resDesc"].is_string() ? outer["resDesc"].get<std::string>() : std::string(),
        1.5f);
}

void TLZCXiangQingMainVC::tldOp_loginSuccessAndWillDismiss()
{
    // Support goes straight to the check, since zhichiBtnClick stored the tier before asking for
    // the login.
    if (loginSuccessType == 2)
        req_checkGradeWithGradebtnBuy();
    else if (loginSuccessType == 1) {
        // attentionBtnClick ignores its sender, so a blank control is enough.
        UIControl sender;
        attentionBtnClick(sender);
    }
    loginSuccessType = 0;
}

// Forgets the waiting action, so a later login doesn't trigger it.
void TLZCXiangQingMainVC::tldOp_noLoginAndCancel() { loginSuccessType = 0; }

// MARK: - Share, description and pictures

Json TLZCXiangQingMainVC::shareBodyFor(const std::string& name, const std::string& address)
{
    // The address is passed both to the text, as detailFormat's second value, and on its own as
    // shareUrl.
    return Json { { "title", "众筹产品" }, { "placeHolder", detailFormat(shareText, name, address) },
        { "shareUrl", address }, { "goodName", name } };
}

Json TLZCXiangQingMainVC::shareBody() const
{
    return shareBodyFor(modelZCXQInfo ? modelZCXQInfo->packageSnm : std::string(),
        modelZCXQInfo ? modelZCXQInfo->packageWapUrl : std::string());
}

void TLZCXiangQingMainVC::shareBtnClick(UIControl&)
{
    // Kept in a member so that the helper outlives this method while its sheet is up.
    shareHelper = std::make_shared<TLShareHelper>();
    shareHelper->initWithRootVC(self<UIViewController>(), shareBody());
    shareHelper->show();
    track(1);
}

// The index is ignored: whichever picture is tapped, the same description page opens.
void TLZCXiangQingMainVC::loopScrollViewDidSelectIndex(long) { openDescription(); }

void TLZCXiangQingMainVC::openDescription()
{
    auto description = financeScreen("TLFZCXMXiangQingMainVC",
        { { "strPackageNo", Value(strPackageNo) },
            { "prop27", Value("途洛众筹:项目详情:" + (modelZCXQInfo ? modelZCXQInfo->packageSnm : std::string())) } });
    if (auto nav = navigationController(); nav && description)
        nav->pushViewController(description, true);
}

// Lays a dimmed control over the whole view with the picture as a 270-point square in the middle.
// The tap target is the cover itself; the cross is only an image.
void TLZCXiangQingMainVC::tldReZCGradeReturnImgClick(const Ref<UIImage>& image)
{
    auto bounds = view()->bounds();
    auto cover = std::make_shared<UIControl>();
    cover->initWithFrame(bounds);
    cover->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    cover->addTarget(self<TLZCXiangQingMainVC>(), &TLZCXiangQingMainVC::closeShowImg, UIControlEvents::TouchUpInside);
    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(CGRect { (bounds.size.width - 270) / 2, (bounds.size.height - 270) / 2, 270, 270 });
    picture->setImage(image);
    cover->addSubview(picture);
    auto close = std::make_shared<UIImageView>();
    auto closeImage = UIImage::imageNamed("ZXKF_guanbi_zuijinliulan");
    auto closeSize = closeImage ? closeImage->size() : CGSize { 20, 20 };
    // The cross sits 15 points inside the picture's top right corner. In a view 375 wide the
    // picture runs from 52.5 to 322.5, so a cross 20 wide starts at 287.5. If the image can't be
    // loaded, 20 by 20 stands in for its size.
    close->initWithFrame(CGRect { CGRectGetMaxX(picture->frame()) - 15 - closeSize.width,
        picture->frame().origin.y + 15, closeSize.width, closeSize.height });
    close->setImage(closeImage);
    cover->addSubview(close);
    view()->addSubview(cover);
    // closeShowImg needs this reference to take the cover down again.
    viewShowImg = cover;
}

void TLZCXiangQingMainVC::closeShowImg(UIControl&)
{
    if (viewShowImg)
        viewShowImg->removeFromSuperview();
    viewShowImg = nullptr;
}

// MARK: - Table

long TLZCXiangQingMainVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // Three tiers give five rows. Without a model only the two fixed rows remain.
    return 2 + (modelZCXQInfo ? static_cast<long>(modelZCXQInfo->gradeInfo.size()) : 0);
}

// Picks the cell type by row. initView runs only when a cell is created, since it attaches the
// handlers, while the content is set on each pass because a reused cell still shows its former
// row.
Ref<UITableViewCell> TLZCXiangQingMainVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& path)
{
    auto target = self<TLZCXiangQingMainVC>();
    auto row = path.row();
    if (row == 0) {
        auto cell = std::dynamic_pointer_cast<TLZCXQJiaoDianTuCell>(
            tableView.dequeueReusableCellWithIdentifier("TLZCXQJiaoDianTuCell"));
        if (!cell) {
            cell = std::make_shared<TLZCXQJiaoDianTuCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLZCXQJiaoDianTuCell");
            // The screen holds the table and the table its cells, so a strong reference in this
            // closure would keep the screen alive through its own cell.
            WeakRef<TLZCXiangQingMainVC> weakScreen = target;
            cell->initView([weakScreen](long index) {
                if (auto screen = weakScreen.lock())
                    screen->loopScrollViewDidSelectIndex(index);
            });
        }
        if (modelZCXQInfo && modelZCXQInfo->imgPaths.is_array() && !modelZCXQInfo->imgPaths.empty())
            cell->refresh(modelZCXQInfo->imgPaths);
        cell->setCellContent(modelZCXQInfo);
        return cell;
    }
    if (row == 1) {
        auto cell = std::dynamic_pointer_cast<TLZCXQMiaoShuCell>(
            tableView.dequeueReusableCellWithIdentifier("TLZCXQMiaoShuCell"));
        if (!cell) {
            cell = std::make_shared<TLZCXQMiaoShuCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLZCXQMiaoShuCell");
            cell->initView(TLBControlAction { target, &TLZCXiangQingMainVC::attentionBtnClick },
                TLBControlAction { target, &TLZCXiangQingMainVC::zanBtnClick });
        }
        cell->setCellContent(modelZCXQInfo);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLZCXQDangWeiCell>(
        tableView.dequeueReusableCellWithIdentifier("TLZCXQDangWeiCell"));
    if (!cell) {
        cell = std::make_shared<TLZCXQDangWeiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLZCXQDangWeiCell");
        cell->initView(TLBControlAction { target, &TLZCXiangQingMainVC::zhichiBtnClick });
        // The screen is the delegate for taps on a tier's pictures; the cell keeps it as a weak
        // reference.
        cell->setDelegate(std::static_pointer_cast<TLDGradeImgClickDelegate>(target));
    }
    // A reused cell still carries its former path, so this is set every time, ahead of the
    // content.
    cell->setIndexPath(path);
    auto tier = row - 2;
    // A row beyond the tiers gets no content; tableViewHeightForRowAtIndexPath gives such a row
    // height 0.
    if (modelZCXQInfo && tier < static_cast<long>(modelZCXQInfo->gradeInfo.size()))
        cell->setCellContent(modelZCXQInfo->gradeInfo[tier], modelZCXQInfo->packageStat);
    return cell;
}

// The split into rows 0, 1 and tiers from 2 has to match tableViewCellForRowAtIndexPath, or a cell
// would get another type's height.
std::optional<CGFloat> TLZCXiangQingMainVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& path)
{
    auto row = path.row();
    if (row == 0)
        return TLZCXQJiaoDianTuCell::getCellHeight();
    if (row == 1)
        return TLZCXQMiaoShuCell::getCellHeight(modelZCXQInfo);
    auto tier = row - 2;
    if (!modelZCXQInfo || tier >= static_cast<long>(modelZCXQInfo->gradeInfo.size()))
        return 0;
    return TLZCXQDangWeiCell::getCellHeight(modelZCXQInfo->gradeInfo[tier]);
}

void TLZCXiangQingMainVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& path)
{
    tableView.deselectRowAtIndexPath(path, true);
    // Pictures and description both lead to the description page. A tier row only loses its
    // highlight, as support starts from the button in its cell.
    if (path.row() < 2)
        openDescription();
}
