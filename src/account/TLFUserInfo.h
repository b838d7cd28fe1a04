#pragma once

#include "src/account/Forward.h"
#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <optional>
#include <set>
#include <string>

// The one logged-in user of the app: the profile and counters that the login, automatic-login and profile
// replies deliver, merged in as they come, and the login flags of baseInfo. Every merge is announced with
// "BaoCunYongHuXinXi" (the user as object). Nothing here is stored on disk.
//
// Read on the main thread. It is written there too: a merge, a login or a logout asked for on another thread
// (a request's reply hook) is handed to the main queue, in the order asked, so no read sees half a merge.
class TLFUserInfo : public SBModel {
    TULO_OBJECT(TLFUserInfo, SBModel)
public:
    static constexpr const char* savedNotification = "BaoCunYongHuXinXi";

    // Made on first use, its flags the shared TLFBaseUserInfo; any thread.
    static Ref<TLFUserInfo> shared();
    // Replaces the shared user with an empty one and clears the shared flags.
    static void resetForTesting();

    // Points baseInfo at the shared flags and clears isNeedCaptchaAfter3rdLoginFaild.
    void initInfo();
    // Merges a reply: each field whose key the reply holds with a value other than null takes it (numbers as
    // their decimal text); missing and null keys and keys of no field change nothing, nor does a reply that is
    // no dictionary. Then posts "BaoCunYongHuXinXi", also after a merge that changed nothing.
    void SetUserValue(const Json& reply);
    // Logged in, no automatic login under way; isQuickLogin stays as the login path set it.
    void setUserStatusWhenLoginSuccess();
    void setUserStatusWhenLogOut();
    void setUserStatusWhenLoginSessionTimeOut();
    // Empties the profile and counters (not the fields kept across logins) and clears the three flags.
    void loginOut();

    // The name shown for the user: the chosen nickname, else the reply's nickname, else the login name; an
    // outside account's "provider-name" shortened to "provider***" and the name's last 3 characters; a
    // logged-in store member's 11-digit mobile with its middle four digits masked.
    std::string strShowName() const;
    // A login name, profile id or points balance is set.
    bool isHaveValue() const;
    // Logged in now (the shared flags say so).
    bool isLoggedIn() const;
    // What hybrid web pages get: the three flags as booleans, then every reply text of the user under its
    // key ("profileId" for profileID), the empty text where unset.
    Json getUserInfoDict() const;

    // A missing or null reply key leaves its field alone.
    std::optional<bool> ignoreKeysNotContainInDict() const override { return true; }
    // No reply writes the flags or the fields the app sets itself.
    std::optional<std::set<std::string>> ignoreProperties() const override;

    Ref<TLFBaseUserInfo> baseInfo;

    // Reply fields, each filled from the key of its own name.
    std::string profileID;
    std::string loginName;
    std::string points;
    std::string shanxingAmount;
    std::string shanxingActivity;
    std::string xdkcounts;
    std::string nikeName;
    std::string storePoints;
    std::string balance;
    std::string balanceAuthorized;
    std::string mobile;
    std::string email;
    std::string gradeName;
    std::string upgradeAmount;
    std::string nextGradeName;
    std::string memberIcon;
    std::string isStoreMember; // "Y" for a member of a physical store.
    std::string memberType;
    std::string busiUserStatus;
    // "1" pay password set, "0" active without one, "-1" frozen, "-2" not activated.
    std::string virtualAccountStatus;
    std::string virtualAccountStatusDesc;
    std::string totalPoint;
    std::string profileCecurityLevel;
    std::string passwordStrength;
    std::string url;
    std::string content;
    std::string activityImage;
    std::string isActivated; // "N" until the mobile number is verified.
    std::string isNewProfile; // "Y" for a user whose profile is new; decides the home floors for new users.
    std::string gender;
    std::string birthday;
    std::string userNikeName;
    // Kept across a logout.
    std::string isBirthdaySetupFinally;
    std::string consumeAmount;
    std::string yearShopingDays;
    std::string upgradeShopingDays;
    std::string gradeImgUrl;
    // Counters.
    std::string waitPayOrderNum;
    std::string waitConfirmOrderNum;
    std::string readyConfirmOrderNum;
    std::string arrGoodsNoticeNum;
    std::string reduPriceNoticeNum;
    std::string waitEvaluateGoodsNum;
    std::string expiringCouponNum;
    std::string waitReadMessageNum;
    std::string couponNum;
    std::string pendingShipmentOrderNum;
    std::string favoritesGoodsNum;
    std::string favoritesShopsNum;

    // Set by the app only; all kept across a logout.
    // The next password login must carry a picture captcha.
    bool isNeedCaptchaAfter3rdLoginFaild { false };
    // The account name that last needed a captcha.
    std::string strLastErrorName;
    // A login was started with another account than the last one remembered.
    bool isChangeAccountWhenLoginTimeOut { false };
    // The account tab's mark that the login sheet was offered.
    bool isAppearLoginView { false };
    // -1 undetermined (at launch and after each password or store-card login), 1 after a phone verification.
    long isYanZhengShouJi { -1 };
    bool isNeedRefreshSendGiftList { false };

private:
    void mergeOnMainThread(const Json& reply);
};
