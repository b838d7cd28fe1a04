/*
 * Runs a compose screen from loading to the posted result, leaving the service calls to the
 * subclass. placeHolder and thumbImgUrlSet are read while the view loads, so they have to be set
 * before that. Submitting checks the length and the network, shows an indicator and calls
 * postText; the subclass reports back through finishPost. The friend button takes a similar round
 * trip through requestFriends and showFriends to the picker, which returns a name to
 * addFriendListToShareText. Both indicators are fields because the answer arrives in a later call
 * than the one that showed them.
 */
#include "src/ShareModule/TLFWeiBoComposeVC.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/network/Reachability.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFWeiBoComposeVC)

void TLFWeiBoComposeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    std::string picture;
    // Only the first picture counts. An image object has no JSON string, so the address stays
    // empty and the footer's picture is left blank, while sharePictureURL falls back to the logo.
    if (!thumbImgUrlSet.empty()) {
        const auto* first = thumbImgUrlSet.front().json();
        if (first && first->is_string())
            picture = first->get<std::string>();
    }
    // Has to exist before the table is added, since the cell and the footer are both taken from
    // it.
    viewOfWeiBo = std::make_shared<TLFWeiBoView>();
    viewOfWeiBo->initWithContent(
        placeHolder, picture, std::static_pointer_cast<GetWeiBoFriendDelegete>(self<TLFWeiBoComposeVC>()));

    createNavBarViewWithTitle(composeTitle());
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { self<TLFWeiBoComposeVC>(), &TLFWeiBoComposeVC::btnClickBack });
    // The handler is kept by a button of this very screen; a strong capture could keep the screen
    // alive through its own button.
    const auto weakSelf = this->weakSelf<TLFWeiBoComposeVC>();
    createNavRightBtnWithItem(std::string("提交"), TLBControlAction([weakSelf](UIControl&) {
        if (const auto self = weakSelf.lock())
            self->commitBtnClicked();
    }));

    const auto screen = UIScreen::mainScreen()->bounds().size;
    auto table = TLBTableView::getWithFrame(
        CGRect { { 0, 64 }, { screen.width, screen.height - 64 } }, self<TLFWeiBoComposeVC>());
    table->setFuncIsKeyBoardResponse(true);
    // Nothing is cut off without scrolling: row and footer need 160 + (height - 239), which is 15
    // less than the table's height - 64. On a 568-point screen that is 489 of 504. The 239 recurs
    // in the footer height method and in the footer view's own frame, so the three change
    // together.
    table->scrollEnabled = false;
    table->setRowHeight(160);
    table->setSectionFooterHeight(screen.height - 239);
    view()->addSubview(table);
    sbTableView = table;
    friendsNameArray.clear();
    friendsHeadUrlArray.clear();
}

void TLFWeiBoComposeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Done on each appearance, so it also holds after the return from the picker.
    TLBUITools::showBottomView(false, true);
}

void TLFWeiBoComposeVC::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    SBViewController::touchesEnded(touches, event);
    view()->endEditing(true);
}

long TLFWeiBoComposeVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFWeiBoComposeVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath&)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier("Cell");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "Cell");
    }
    cell->setBackgroundColor(UIColor::whiteColor());
    // The text view is a single cached object. Adding it to another cell moves it there, with the
    // typed text intact.
    cell->contentView()->addSubview(viewOfWeiBo->buildContentTextView());
    return cell;
}

Ref<UIView> TLFWeiBoComposeVC::tableViewViewForFooterInSection(UITableView&, long)
{
    return viewOfWeiBo->buildFooterView();
}

std::optional<CGFloat> TLFWeiBoComposeVC::tableViewHeightForFooterInSection(UITableView&, long)
{
    return UIScreen::mainScreen()->bounds().size.height - 239;
}

std::string TLFWeiBoComposeVC::sharePictureURL() const
{
    if (!thumbImgUrlSet.empty()) {
        const auto* first = thumbImgUrlSet.front().json();
        if (first && first->is_string())
            return first->get<std::string>();
    }
    return TLAuthShareEngine::defaultShareLogoURL();
}

void TLFWeiBoComposeVC::commitBtnClicked()
{
    // Keeps the screen alive to the end of the method, whatever the calls below let go of.
    const auto protectedSelf = self<TLFWeiBoComposeVC>();
    auto textView = viewOfWeiBo->buildContentTextView();
    textView->resignFirstResponder();
    // Exactly 140 words pass, 141 do not. This check and the network check come before the
    // indicator is shown, so their early returns leave nothing to take down.
    if (viewOfWeiBo->intContentCount() > maximumWords) {
        showAlertWithTitle("提示", "字符个数不能大于" + std::to_string(maximumWords) + "个字符");
        return;
    }
    const auto pictureURL = sharePictureURL();
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        showAlertWithMessage(RequestFailure::networkMessage);
        return;
    }
    // Without a navigation controller the post still goes out, just with no indicator;
    // hideSubmitIndicator accepts that.
    if (auto navigation = navigationController()) {
        submitIndicator = TLBUITools::showHud(navigation->view(), "提交中...");
        // Laid over the navigation's view, it would outlive the screen left while it posts (back), whose answer then
        // reaches nobody to take it away, and take every touch of the tab: it goes with the screen.
        ScreenCover::removesWith(self(), submitIndicator);
    }
    postText(textView->text(), pictureURL);
    // Follows without waiting for the post's answer, so the two outcomes do not depend on each
    // other. The flag mirrors the footer's tick box.
    if (viewOfWeiBo->isIntersetTulo)
        followOfficialAccount();
}

void TLFWeiBoComposeVC::hideSubmitIndicator()
{
    // May be called with no indicator up, or twice: the reset turns a repeat into a no-op.
    if (submitIndicator)
        submitIndicator->removeFromSuperview();
    submitIndicator.reset();
}

void TLFWeiBoComposeVC::hideFriendsIndicator()
{
    if (friendsIndicator)
        friendsIndicator->removeFromSuperview();
    friendsIndicator.reset();
}

void TLFWeiBoComposeVC::finishPost(bool isSuccess, const std::string& message)
{
    // The delegate's reaction or the pop may drop the last other reference to this screen.
    const auto protectedSelf = self<TLFWeiBoComposeVC>();
    hideSubmitIndicator();
    auto result = std::make_shared<TLFAuthShareResult>();
    // The code is 0 for a success and TLFAuthShareFailUnknown for any failure. The message goes to
    // the toast only; the result's own text stays empty.
    result->initWithIsSuccessed(isSuccess, isSuccess ? 0LL : static_cast<long long>(TLFAuthShareFailUnknown), "");
    TLBUITools::showToastWithMessage(message);
    TLShareHelperDelegate::report(shareDelegate.lock(), result, appType());
    // After a failure the screen stays open with its text, so the user can submit again.
    if (!isSuccess)
        return;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFWeiBoComposeVC::getWeiBoFriend()
{
    // Set before the request, so that an answer arriving at once finds an indicator to remove.
    friendsIndicator = TLBUITools::showHud(view(), "");
    requestFriends();
}

void TLFWeiBoComposeVC::showFriends(const std::vector<std::pair<std::string, std::string>>& friends)
{
    hideFriendsIndicator();
    friendsNameArray.clear();
    friendsHeadUrlArray.clear();
    Json everyone = Json::object();
    Json records = Json::array();
    // Friends A with head x and B with head y give the names [A, B], the heads [x, y] and two
    // records, each {"A":"x","B":"y"}. Two friends of the same name keep both places in the
    // arrays, but the dictionary holds only the later head.
    for (const auto& [name, head] : friends) {
        friendsNameArray.push_back(name);
        friendsHeadUrlArray.push_back(head);
        everyone[name] = head;
    }
    // Every entry is the dictionary of all friends, as the picker has always been given it.
    for (size_t index = 0; index < friends.size(); ++index)
        records.push_back(everyone);
    auto picker = std::make_shared<TLFriendListViewController>();
    // The picker builds its sections when its view loads, so its fields are filled before the
    // push.
    picker->friendsNameArray = friendsNameArray;
    picker->friendsHeadUrlArray = friendsHeadUrlArray;
    picker->friendsInfoDictArr = records;
    picker->type = friendListType();
    picker->friendDelegate = std::static_pointer_cast<AddFriendToShareText>(self<TLFWeiBoComposeVC>());
    if (auto navigation = navigationController())
        navigation->pushViewController(picker, true);
}

void TLFWeiBoComposeVC::friendsFailed()
{
    hideFriendsIndicator();
    TLBUITools::showToastWithMessage(std::string("获取好友失败"));
}

void TLFWeiBoComposeVC::addFriendListToShareText(const std::optional<std::string>& name)
{
    if (!name || name->empty())
        return;
    auto textView = viewOfWeiBo->buildContentTextView();
    // "hi" and the name Ann give "hi @Ann ". A text view does not report text set by code to its
    // delegate, hence the explicit recount.
    textView->setText(textView->text() + " @" + *name + " ");
    viewOfWeiBo->updateContentCount();
}

void TLFWeiBoComposeVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
