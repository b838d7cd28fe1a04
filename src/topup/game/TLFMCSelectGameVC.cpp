/*
 * Shows pick lists for a game, its platform or account choices, its area and its server. Each
 * screen is a plain table made by the shared base, finds its entries through pickedEntry and hands
 * the picked one on before it closes. Games, platforms and account choices go out through
 * callbacks, area and server through a weak delegate that the area screen passes to the server
 * screen. Only the game list loads its own data; the other screens show arrays that have to be
 * filled in before they appear.
 */
#include "src/topup/game/TLFMCSelectGameVC.h"

#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLFMCGamePickerVC)
TULO_REGISTER_CLASS(TLFMCSelectGameVC)
TULO_REGISTER_CLASS(TLFMCSelectGameContentVC, TULO_PROPERTY(enumContentType))
TULO_REGISTER_CLASS(TLFMCGameAreaVC)
TULO_REGISTER_CLASS(TLFMCGameServerVC)

namespace {

// Null stands for a row outside the list; negative rows are caught too, because they turn into
// very large size_t values. The cell methods show null as blank text.
template <class Element> Ref<Element> pickedEntry(const std::vector<Ref<Element>>& entries, const NSIndexPath& path)
{
    auto row = static_cast<size_t>(path.row());
    return row < entries.size() ? entries[row] : nullptr;
}

}

void TLFMCGamePickerVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFMCGamePickerVC::btnClickBack(UIControl&) { popPicker(); }

// Removes the top screen only. That suits a picker one step from its opener; the server list, one
// step further on, finds its own way back.
void TLFMCGamePickerVC::popPicker()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Kept apart from the list because the game screen gets its bar at once but its table only after
// the first successful reply.
void TLFMCGamePickerVC::createPickerBar(const std::string& title)
{
    createNavBarViewWithTitle(title);
    createNavLeftBtnWithItem(std::string(), { self<TLFMCGamePickerVC>(), &TLFMCGamePickerVC::btnClickBack });
}

void TLFMCGamePickerVC::createPickerList()
{
    createTableViewWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64),
        UITableViewStyle::Plain, false, false, false);
    sbTableView->setRowHeight(44);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::SingleLine;
    sbTableView->separatorColor = UIColor::colorWithWhite(230.0 / 255.0, 1);
}

Ref<UITableViewCell> TLFMCGamePickerVC::pickerCell(UITableView& table, const char* identifier, const std::string& text)
{
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    // Set on recycled cells too, even when empty, as such a cell may still carry the text of its
    // former row.
    cell->textLabel()->setText(text);
    return cell;
}

void TLFMCSelectGameVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createPickerBar("选择游戏");
    req_URL_GameList();
}

void TLFMCSelectGameVC::req_URL_GameList()
{
    if (!reqGmaeList) {
        reqGmaeList = std::make_shared<TLRMCGameListRequest>();
        reqGmaeList->setReqMode(1);
        reqGmaeList->setHttpReqType(1);
        reqGmaeList->setIsNotShowToastView(true);
        reqGmaeList->setNetHUDShowView(view());
    }
    auto weakSelf = this->weakSelf<TLFMCSelectGameVC>();
    reqGmaeList->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& list = static_cast<TLRMCGameListRequest&>(request);
            if (!strongSelf->sbTableView)
                strongSelf->createPickerList();
            // Both arrays are emptied and filled in step, with null groups left out of both, so
            // one index names the same group in each. From groups A, null, C come the titles A and
            // C, and C is section 1.
            strongSelf->aryAllGame.clear();
            strongSelf->arySectionTitles.clear();
            if (list.modelGmaeList) {
                for (const auto& group : list.modelGmaeList->body) {
                    if (!group)
                        continue;
                    strongSelf->aryAllGame.push_back(group);
                    strongSelf->arySectionTitles.push_back(group->key);
                }
            }
            strongSelf->sbTableView->reloadData();
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->showNoNetOnSelfWithReload(&TLFMCSelectGameVC::req_URL_GameList);
            auto self = std::static_pointer_cast<NSObject>(strongSelf);
            auto message = TLMMCGameErrorInf::getErrorMessageWithReq(
                1, static_cast<TLRMCGameListRequest&>(request).intResPonseCOde, self, self);
            if (!message.empty())
                strongSelf->showToastWithMessage(message, 1.5f);
        },
        [](TLBaseDataRequest&) {});
}

std::optional<long> TLFMCSelectGameVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(aryAllGame.size());
}

long TLFMCSelectGameVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto index = static_cast<size_t>(section);
    return index < aryAllGame.size() ? static_cast<long>(aryAllGame[index]->games.size()) : 0;
}

Ref<UITableViewCell> TLFMCSelectGameVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    auto game = pickedEntry(aryAllGame.at(static_cast<size_t>(path.section()))->games, path);
    return pickerCell(table, "GameIdentifier", game ? game->bdzn : std::string());
}

std::optional<std::string> TLFMCSelectGameVC::tableViewTitleForHeaderInSection(UITableView&, long section)
{
    auto index = static_cast<size_t>(section);
    return index < aryAllGame.size() ? std::optional(aryAllGame[index]->key) : std::nullopt;
}

std::optional<std::vector<std::string>> TLFMCSelectGameVC::sectionIndexTitlesForTableView(UITableView&)
{
    return arySectionTitles;
}

std::optional<long> TLFMCSelectGameVC::tableViewSectionForSectionIndexTitle(
    UITableView&, const std::string&, long index)
{
    // The index shows arySectionTitles, which match the sections one for one, so a position in the
    // index is already the section number.
    return index;
}

void TLFMCSelectGameVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    table.deselectRowAtIndexPath(path, true);
    auto section = static_cast<size_t>(path.section());
    auto game = section < aryAllGame.size() ? pickedEntry(aryAllGame[section]->games, path) : nullptr;
    // The callback runs before the pop and only with a real game; the screen closes even when
    // there is none to hand over.
    if (game && blockSelectGame)
        blockSelectGame(game);
    popPicker();
}

void TLFMCSelectGameContentVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    static const char* const titles[] { "选择平台", "选择账号类型", "选择账号归属" };
    // The range check keeps an unknown type from reading outside the three titles; it gets an
    // empty title instead. enumContentType has to be set before the view loads.
    createPickerBar(enumContentType >= 0 && enumContentType <= 2 ? titles[enumContentType] : "");
    createPickerList();
}

Ref<UITableViewCell> TLFMCSelectGameContentVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& path)
{
    auto entry = pickedEntry(aryContent, path);
    std::string text;
    // aryContent holds its entries by a common base, and enumContentType says which class to
    // expect. Both the type and the cast have to fit: with type 1, an entry that is only a
    // platform matches no branch and its row stays blank.
    if (auto platform = std::dynamic_pointer_cast<TLFPhoneGamePlatformItemModel>(entry);
        enumContentType == 0 && platform)
        text = platform->gpzn;
    else if (auto type = std::dynamic_pointer_cast<TLFPhoneGameChargeYunYingLeiXingModel>(entry);
             enumContentType == 1 && type)
        text = type->acfn;
    else if (auto owner = std::dynamic_pointer_cast<TLFPhoneGameChargeYunYingGuiShuModel>(entry);
             enumContentType == 2 && owner)
        text = owner->aofn;
    return pickerCell(table, "GameContentIde", text);
}

void TLFMCSelectGameContentVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    table.deselectRowAtIndexPath(path, true);
    auto entry = pickedEntry(aryContent, path);
    // Unlike the game list, these callbacks can be given null, when the row is outside the list or
    // the entry is of another class, so a receiver has to allow for it.
    if (enumContentType == 0 && blockSelectPlatform)
        blockSelectPlatform(std::dynamic_pointer_cast<TLFPhoneGamePlatformItemModel>(entry));
    else if (enumContentType == 1 && blockSelectAccountType)
        blockSelectAccountType(std::dynamic_pointer_cast<TLFPhoneGameChargeYunYingLeiXingModel>(entry));
    else if (enumContentType == 2 && blockSelectAccountOwner)
        blockSelectAccountOwner(std::dynamic_pointer_cast<TLFPhoneGameChargeYunYingGuiShuModel>(entry));
    popPicker();
}

void TLFMCGameAreaVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createPickerBar("选择游戏区服");
    createPickerList();
}

Ref<UITableViewCell> TLFMCGameAreaVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    auto area = pickedEntry(aryGameArea, path);
    return pickerCell(table, "GameAreaIdentifier", area ? area->gafn : std::string());
}

void TLFMCGameAreaVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    table.deselectRowAtIndexPath(path, true);
    auto area = pickedEntry(aryGameArea, path);
    if (!area)
        return;
    // An area with servers is not yet a finished choice: the server list reports it later,
    // together with the server. An area without servers is reported from here with a null server,
    // and this screen closes.
    if (!area->gsit.empty()) {
        auto servers = std::make_shared<TLFMCGameServerVC>();
        // All three are set before the push: the new screen builds its rows from aryGameServer,
        // reports modelArea as the area picked and calls the listener itself.
        servers->delegate = delegate;
        servers->aryGameServer = area->gsit;
        servers->modelArea = area;
        if (auto navigation = navigationController())
            navigation->pushViewController(servers, true);
        return;
    }
    if (auto listener = delegate.lock())
        listener->tldRSelectGameArea(area, nullptr);
    popPicker();
}

void TLFMCGameServerVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createPickerBar("选择游戏区服");
    createPickerList();
}

Ref<UITableViewCell> TLFMCGameServerVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    auto server = pickedEntry(aryGameServer, path);
    return pickerCell(table, "GameServerIdentifier", server ? server->gsfn : std::string());
}

void TLFMCGameServerVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path)
{
    table.deselectRowAtIndexPath(path, true);
    auto listener = delegate.lock();
    if (!listener)
        return;
    listener->tldRSelectGameArea(modelArea, pickedEntry(aryGameServer, path));
    auto navigation = navigationController();
    if (!navigation)
        return;
    // popPicker would stop at the area list, so the stack is searched for the charge screen and
    // everything above it goes at once. The match is by class name, so a rename of that class has
    // to be followed here; without a match nothing is popped.
    for (const auto& screen : navigation->viewControllers()) {
        if (screen && std::string_view(screen->className()) == "TLFMobileChargeVC") {
            navigation->popToViewController(screen, true);
            return;
        }
    }
}
