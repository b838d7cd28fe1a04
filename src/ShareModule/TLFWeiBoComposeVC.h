#pragma once

#include "src/ShareModule/TLFWeiBoView.h"
#include "src/ShareModule/TLFriendListViewController.h"
#include "src/ShareModule/TLShareHelperDelegate.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MBProgressHUD;

// What the Sina and Tencent Weibo compose screens share: the compose view in the only table row, "提交" with its
// checks, the "@" button's friend picker and the mention it brings back, and the outcome told to the share
// sheet's delegate. A subclass posts, follows and fetches friends on its own service. Main thread only.
class TLFWeiBoComposeVC : public SBViewController, public AddFriendToShareText, public GetWeiBoFriendDelegete {
    TULO_OBJECT(TLFWeiBoComposeVC, SBViewController)
public:
    static constexpr int maximumWords = TLFWeiBoView::maximumWords;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    void commitBtnClicked();
    void btnClickBack(UIControl&);
    void getWeiBoFriend() override;
    void addFriendListToShareText(const std::optional<std::string>& name) override;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;

    // The first picture when it is an address; the default share logo's address otherwise.
    std::string sharePictureURL() const;

    std::weak_ptr<NSObject> shareDelegate;
    std::string placeHolder;
    std::vector<Value> thumbImgUrlSet; // Addresses (JSON texts) or image objects.
    std::vector<std::string> friendsNameArray;
    std::vector<std::string> friendsHeadUrlArray;
    Ref<MBProgressHUD> submitIndicator;
    Ref<MBProgressHUD> friendsIndicator;
    Ref<TLFWeiBoView> viewOfWeiBo;

protected:
    virtual std::string composeTitle() const = 0;
    virtual TLShareAppType appType() const = 0;
    // The picker's type: 0 Sina Weibo, 2 Tencent Weibo.
    virtual int friendListType() const = 0;
    // Sends the text with the picture at the address.
    virtual void postText(const std::string& text, const std::string& pictureURL) = 0;
    virtual void followOfficialAccount() = 0;
    virtual void requestFriends() = 0;

    // The submit indicator goes; a success is toasted, told and pops the screen; a failure is toasted and told.
    void finishPost(bool isSuccess, const std::string& message);
    // Opens the picker with the friends, in the service's order.
    void showFriends(const std::vector<std::pair<std::string, std::string>>& friends);
    void friendsFailed();
    void hideSubmitIndicator();
    void hideFriendsIndicator();
};
