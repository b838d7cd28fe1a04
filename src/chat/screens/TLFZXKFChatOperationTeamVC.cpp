/*
 * Shows the service teams a user can choose from and opens or resumes the call centre chat with
 * the chosen one. requestTeams fills aryOperationTeams from the server or, on failure, from the
 * lists kept by TLFZXKFEMRegistUtil, and the table reads only that array. A tap first writes the
 * team's id into the conversation's extension data and then navigates, so the id is in place
 * before the chat appears. enumFromVC decides whether a new chat is opened or the one below this
 * screen is reused.
 */
#include "src/chat/screens/TLFZXKFChatOperationTeamVC.h"

#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetOperationRequest.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/kits/EMConversation.h"
#include "platform/kits/EaseMob.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace {

// Used twice: as this screen's own page name and as the prop27 handed to a chat opened from here.
constexpr const char* operationTeamPageName = "商品详情页:咨询类型";

double operationTeamScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UILabel> operationTeamLabel(double y, double white)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(15, y, operationTeamScreenWidth() - 30, 15));
    label->setFont(UIFont::systemFontOfSize(12));
    label->setTextColor(UIColor::colorWithWhite(white, 1));
    return label;
}

}

TULO_REGISTER_CLASS(TLDChatOperationTeamCell)

void TLDChatOperationTeamCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    labTitle = operationTeamLabel(13.5, 0.2);
    // The second line begins at 13.5 + 15 + 7 = 35.5 and ends at 50.5, which leaves 13.5 points
    // below it in a row of 64, the same as above the title.
    labBiref = operationTeamLabel(13.5 + 15 + 7, 0.6);
    contentView()->addSubview(labTitle);
    contentView()->addSubview(labBiref);
}

void TLDChatOperationTeamCell::setContentModel(const Json& team)
{
    labTitle->setText(JsonField::textOrNumberAsJson(team, "skillName"));
    labBiref->setText(JsonField::textOrNumberAsJson(team, "skillDesc"));
    strOperationId = JsonField::textOrNumberAsJson(team, "skillId");
}

// These properties are registered by name. strPart has to be set before the view loads, because
// requestTeams copies it into the request only when it creates it.
TULO_REGISTER_CLASS(TLFZXKFChatOperationTeamVC, TULO_PROPERTY(strPart), TULO_PROPERTY(enumFromVC),
    TULO_PROPERTY(dicGoodsInfo), TULO_PROPERTY(prop27))

TLFZXKFChatOperationTeamVC::~TLFZXKFChatOperationTeamVC()
{
    // Null if the view never loaded, since the request is first made from viewDidLoad.
    if (_reqOperation)
        _reqOperation->cancelRequest();
}

void TLFZXKFChatOperationTeamVC::viewDidLoad()
{
    TLFZXKFBaseVC::viewDidLoad();
    strPageName = operationTeamPageName;
    TLFZXKFMaiMa::trackStateZiXunType("普通商品", prop27);
    createNavBarViewWithTitle("咨询类型");
    WeakRef<TLFZXKFChatOperationTeamVC> weakSelf = self<TLFZXKFChatOperationTeamVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    createTableViewWithFrame(
        CGRectMake(0, 64, operationTeamScreenWidth(), UIScreen::mainScreen()->bounds().size.height - 64),
        UITableViewStyle::Plain, false, false, false);
    sbTableView->setBackgroundColor(UIColor::whiteColor());
    // Comes last, so the table and the view that the request is given already exist.
    requestTeams();
}

void TLFZXKFChatOperationTeamVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFZXKFChatOperationTeamVC::requestTeams()
{
    // Created once; a reload sends the same object again with the same company and type.
    if (!_reqOperation) {
        _reqOperation = std::make_shared<TLFZXKFGetOperationRequest>();
        _reqOperation->strCompanyID = "3";
        _reqOperation->strType = strPart;
    }
    // Takes away the notice of an earlier failure before asking again.
    hiddenWarningView();
    WeakRef<TLFZXKFChatOperationTeamVC> weakSelf = self<TLFZXKFChatOperationTeamVC>();
    _reqOperation->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->aryOperationTeams = strongSelf->_reqOperation->aryOperations;
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest& failed) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The fallback matches what was asked for: part "1" reads the full list, any other
            // value the partial one.
            auto cached = strongSelf->strPart == "1" ? TLFZXKFEMRegistUtil::getAllOperationAry()
                                                     : TLFZXKFEMRegistUtil::getPartOperationAry();
            // An empty fallback does not replace teams that an earlier answer brought; they stay
            // on screen.
            if (cached.is_array() && !cached.empty())
                strongSelf->aryOperationTeams = cached;
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
            // No teams kept from before either: an empty list would read as no service at all. The failure's view,
            // whose 重新加载 asks again.
            bool hasTeams = strongSelf->aryOperationTeams.is_array() && !strongSelf->aryOperationTeams.empty();
            if (!hasTeams)
                strongSelf->showRequestFailureOnSelf(
                    failed.failure(), reloadWhileAlive(strongSelf, &TLFZXKFChatOperationTeamVC::requestTeams));
        });
}

long TLFZXKFChatOperationTeamVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // Before the first answer, or if the value is not an array, the table has no rows.
    return aryOperationTeams.is_array() ? static_cast<long>(aryOperationTeams.size()) : 0;
}

std::optional<CGFloat> TLFZXKFChatOperationTeamVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 64.0;
}

Ref<UITableViewCell> TLFZXKFChatOperationTeamVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLDChatOperationTeamCell>(tableView.dequeueReusableCellWithIdentifier("cellId"));
    if (!cell) {
        cell = std::make_shared<TLDChatOperationTeamCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellId");
    }
    cell->tableViewCell(tableView, indexPath, false);
    auto row = static_cast<size_t>(indexPath.row());
    // The row is checked against the array as it is now; a row past its end gives a cell without
    // new contents.
    if (aryOperationTeams.is_array() && row < aryOperationTeams.size())
        cell->setContentModel(aryOperationTeams[row]);
    return cell;
}

void TLFZXKFChatOperationTeamVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Navigation below can drop the last other reference to this screen while the method still
    // runs.
    auto protectedSelf = self<TLFZXKFChatOperationTeamVC>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    if (!aryOperationTeams.is_array() || row >= aryOperationTeams.size())
        return;
    auto skillId = JsonField::textOrNumberAsJson(aryOperationTeams[row], "skillId");
    auto conversation = EaseMob::sharedInstance()->conversationForChatter(TLFZXKFEMRegistUtil::callCentreChatter, true);
    {
        // Reading, changing and writing back the extension data is one step under the lock;
        // otherwise a change made in between by another holder of the lock would be overwritten.
        // The block ends before navigation, so the lock is not held while screens change.
        std::lock_guard lock(TLFZXKFEMRegistUtil::conversationExtLock());
        Json ext = conversation->ext();
        // A conversation without extension data gets the call centre's basic fields; existing data
        // keeps its other keys, and only skillID changes.
        if (!ext.is_object()) {
            ext = Json { { "companyID", "3" }, { "companyName", TLFZXKFEMRegistUtil::callCentreName },
                { "operatorType", "1" } };
        }
        // A team without an id removes the key, so the id of a team chosen earlier does not stay
        // in force.
        if (skillId.empty())
            ext.erase("skillID");
        else
            ext["skillID"] = skillId;
        conversation->setExt(ext);
    }

    auto navigation = navigationController();
    if (!navigation)
        return;
    if (enumFromVC == 1) {
        // The chat is created by its registered name. A name that is not registered, or an object
        // that is not a view controller, ends the tap here with the team already stored.
        auto chat = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFZXKFKeFuChatVC"));
        if (!chat)
            return;
        // The initialiser runs before the named values are set, so it cannot overwrite them.
        chat->performSelector(
            "initWithChatter:isGroup:", { Value(std::string(TLFZXKFEMRegistUtil::callCentreChatter)), Value(false) });
        NamedSetters::setKey(*chat, "enumKufuStype", Value(0LL));
        NamedSetters::setKey(*chat, "isOnline", Value(true));
        NamedSetters::setKey(*chat, "enumFromVc", Value(7LL));
        NamedSetters::setKey(*chat, "dicGoodsData", Value(dicGoodsInfo));
        NamedSetters::setKey(*chat, "prop27", Value(std::string(operationTeamPageName)));
        TLFZXKFEMRegistUtil::gotoChatVC(chat, navigation);
        return;
    }
    // This screen is on top, so the one below is at size - 2: in a stack of three that is index 1.
    // With fewer than two there is nothing to go back to.
    auto stack = navigation->viewControllers();
    if (stack.size() < 2)
        return;
    auto below = stack[stack.size() - 2];
    if (below && std::string(below->className()) == "TLFZXKFKeFuChatVC") {
        // The values are set before reInputCurrentVC, so the chat already has them when it starts
        // over with the call centre.
        NamedSetters::setKey(*below, "enumKufuStype", Value(0LL));
        NamedSetters::setKey(*below, "enumFromVc", Value(7LL));
        NamedSetters::setKey(*below, "isOnline", Value(true));
        below->performSelector(
            "reInputCurrentVC:isGroup:", { Value(std::string(TLFZXKFEMRegistUtil::callCentreChatter)), Value(false) });
    }
    // Also reached when the screen below is not the chat: the user goes back, and the chosen team
    // stays stored in the conversation.
    navigation->popViewControllerAnimated(true);
}
