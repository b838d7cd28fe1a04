/*
 * Holds the one shared user: the texts taken from server replies, the name to show and a
 * dictionary of the user for web pages. Replies, login and logout all pass through one helper that
 * applies them on the main thread, so they take effect one after another. A single table of keys
 * and members drives both the emptying at logout and the dictionary. The login flags themselves
 * live in the linked base info, and without it the user counts as logged out. The mutex guards
 * only the shared pointer, not the user's fields.
 */
#include "src/account/TLFUserInfo.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/PersonalNumberMask.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <utility>

namespace {

// Reply fields of the user, under the web dictionary's key, in the dictionary's order.
struct WebField {
    // The name in the web dictionary, which can differ from the member's: "profileId" stands for
    // profileID.
    const char* key;
    // A pointer to member rather than to a string, so that one table serves to read or clear the
    // field of whichever user is at hand.
    std::string TLFUserInfo::*field;
};
// The size is written out and must equal the number of rows. If it were larger, the spare entries
// would hold a null key and a null member pointer, which both loops over the table would use. A
// new row here is also emptied at logout unless it is listed in keptFields.
const std::array<WebField, 47> webFields { {
    { "profileId", &TLFUserInfo::profileID },
    { "loginName", &TLFUserInfo::loginName },
    { "points", &TLFUserInfo::points },
    { "shanxingAmount", &TLFUserInfo::shanxingAmount },
    { "shanxingActivity", &TLFUserInfo::shanxingActivity },
    { "xdkcounts", &TLFUserInfo::xdkcounts },
    { "nikeName", &TLFUserInfo::nikeName },
    { "storePoints", &TLFUserInfo::storePoints },
    { "balance", &TLFUserInfo::balance },
    { "balanceAuthorized", &TLFUserInfo::balanceAuthorized },
    { "mobile", &TLFUserInfo::mobile },
    { "email", &TLFUserInfo::email },
    { "gradeName", &TLFUserInfo::gradeName },
    { "upgradeAmount", &TLFUserInfo::upgradeAmount },
    { "nextGradeName", &TLFUserInfo::nextGradeName },
    { "memberIcon", &TLFUserInfo::memberIcon },
    { "isStoreMember", &TLFUserInfo::isStoreMember },
    { "memberType", &TLFUserInfo::memberType },
    { "busiUserStatus", &TLFUserInfo::busiUserStatus },
    { "virtualAccountStatus", &TLFUserInfo::virtualAccountStatus },
    { "virtualAccountStatusDesc", &TLFUserInfo::virtualAccountStatusDesc },
    { "totalPoint", &TLFUserInfo::totalPoint },
    { "profileCecurityLevel", &TLFUserInfo::profileCecurityLevel },
    { "passwordStrength", &TLFUserInfo::passwordStrength },
    { "url", &TLFUserInfo::url },
    { "content", &TLFUserInfo::content },
    { "activityImage", &TLFUserInfo::activityImage },
    { "isActivated", &TLFUserInfo::isActivated },
    { "gender", &TLFUserInfo::gender },
    { "birthday", &TLFUserInfo::birthday },
    { "userNikeName", &TLFUserInfo::userNikeName },
    { "isBirthdaySetupFinally", &TLFUserInfo::isBirthdaySetupFinally },
    { "consumeAmount", &TLFUserInfo::consumeAmount },
    { "yearShopingDays", &TLFUserInfo::yearShopingDays },
    { "upgradeShopingDays", &TLFUserInfo::upgradeShopingDays },
    { "gradeImgUrl", &TLFUserInfo::gradeImgUrl },
    { "waitPayOrderNum", &TLFUserInfo::waitPayOrderNum },
    { "readyConfirmOrderNum", &TLFUserInfo::readyConfirmOrderNum },
    { "arrGoodsNoticeNum", &TLFUserInfo::arrGoodsNoticeNum },
    { "reduPriceNoticeNum", &TLFUserInfo::reduPriceNoticeNum },
    { "waitEvaluateGoodsNum", &TLFUserInfo::waitEvaluateGoodsNum },
    { "expiringCouponNum", &TLFUserInfo::expiringCouponNum },
    { "waitReadMessageNum", &TLFUserInfo::waitReadMessageNum },
    { "couponNum", &TLFUserInfo::couponNum },
    { "pendingShipmentOrderNum", &TLFUserInfo::pendingShipmentOrderNum },
    { "favoritesGoodsNum", &TLFUserInfo::favoritesGoodsNum },
    { "favoritesShopsNum", &TLFUserInfo::favoritesShopsNum },
} };

// The reply fields that survive a logout; every other reply field is emptied.
constexpr std::array<std::string TLFUserInfo::*, 5> keptFields { &TLFUserInfo::isBirthdaySetupFinally,
    &TLFUserInfo::consumeAmount, &TLFUserInfo::yearShopingDays, &TLFUserInfo::upgradeShopingDays,
    &TLFUserInfo::gradeImgUrl };

// Runs a change of the login state on the main thread: at once there, else in order on the main queue.
void onMainThread(std::function<void()> change)
{
    // On the main thread the change is done when this returns. From another thread it is only
    // queued, so the caller must not expect to read the new state straight away.
    if (NSRunLoop::isMainThread())
        change();
    else
        DispatchQueue::main()->async(std::move(change));
}

struct SharedUser {
    std::mutex mutex;
    Ref<TLFUserInfo> instance; // Guarded by mutex.
};

// Never destroyed: screens that outlive main's return (a login sheet held by the tab bar's singleton) still reach
// the user while static objects are being torn down.
SharedUser& sharedUser()
{
    static auto* user = new SharedUser;
    return *user;
}

// Callers by name get an empty Value for an empty field, not an empty string.
Value textOrNothing(const std::string& text) { return text.empty() ? Value() : Value(text); }

}

// Makes the user reachable by name. For loginName and profileID the registered methods answer with
// nothing when the field is empty.
TULO_REGISTER_CLASS(TLFUserInfo, TULO_SHARED(&TLFUserInfo::shared),
    TULO_CLASS_METHOD("resetForTesting", [](const Values&) { TLFUserInfo::resetForTesting(); return Value(); }),
    TULO_PROPERTY(baseInfo), TULO_PROPERTY(profileID),
    TULO_PROPERTY(loginName), TULO_PROPERTY(points), TULO_PROPERTY(shanxingAmount), TULO_PROPERTY(shanxingActivity),
    TULO_PROPERTY(xdkcounts), TULO_PROPERTY(nikeName), TULO_PROPERTY(storePoints), TULO_PROPERTY(balance),
    TULO_PROPERTY(balanceAuthorized), TULO_PROPERTY(mobile), TULO_PROPERTY(email), TULO_PROPERTY(gradeName),
    TULO_PROPERTY(upgradeAmount), TULO_PROPERTY(nextGradeName), TULO_PROPERTY(memberIcon), TULO_PROPERTY(isStoreMember),
    TULO_PROPERTY(memberType), TULO_PROPERTY(busiUserStatus), TULO_PROPERTY(virtualAccountStatus),
    TULO_PROPERTY(virtualAccountStatusDesc), TULO_PROPERTY(totalPoint), TULO_PROPERTY(profileCecurityLevel),
    TULO_PROPERTY(passwordStrength), TULO_PROPERTY(url), TULO_PROPERTY(content), TULO_PROPERTY(activityImage),
    TULO_PROPERTY(isActivated), TULO_PROPERTY(isNewProfile), TULO_PROPERTY(gender), TULO_PROPERTY(birthday),
    TULO_PROPERTY(userNikeName), TULO_PROPERTY(isBirthdaySetupFinally), TULO_PROPERTY(consumeAmount),
    TULO_PROPERTY(yearShopingDays), TULO_PROPERTY(upgradeShopingDays), TULO_PROPERTY(gradeImgUrl),
    TULO_PROPERTY(waitPayOrderNum), TULO_PROPERTY(waitConfirmOrderNum), TULO_PROPERTY(readyConfirmOrderNum),
    TULO_PROPERTY(arrGoodsNoticeNum), TULO_PROPERTY(reduPriceNoticeNum), TULO_PROPERTY(waitEvaluateGoodsNum),
    TULO_PROPERTY(expiringCouponNum), TULO_PROPERTY(waitReadMessageNum), TULO_PROPERTY(couponNum),
    TULO_PROPERTY(pendingShipmentOrderNum), TULO_PROPERTY(favoritesGoodsNum), TULO_PROPERTY(favoritesShopsNum),
    TULO_PROPERTY(isNeedCaptchaAfter3rdLoginFaild), TULO_PROPERTY(strLastErrorName),
    TULO_PROPERTY(isChangeAccountWhenLoginTimeOut), TULO_PROPERTY(isAppearLoginView), TULO_PROPERTY(isYanZhengShouJi),
    TULO_PROPERTY(isNeedRefreshSendGiftList),
    // The calls that layers below the account reach by name.
    TULO_METHOD("baseInfo", [](TLFUserInfo& self, const Values&) { return Value(self.baseInfo); }),
    TULO_METHOD("loginName", [](TLFUserInfo& self, const Values&) { return textOrNothing(self.loginName); }),
    TULO_METHOD("profileID", [](TLFUserInfo& self, const Values&) { return textOrNothing(self.profileID); }),
    TULO_METHOD("strShowName", [](TLFUserInfo& self, const Values&) { return Value(self.strShowName()); }),
    TULO_METHOD("isLogined", [](TLFUserInfo& self, const Values&) { return Value(self.isLoggedIn()); }),
    TULO_METHOD("isHaveValue", [](TLFUserInfo& self, const Values&) { return Value(self.isHaveValue()); }),
    TULO_METHOD("getUserInfoDict", [](TLFUserInfo& self, const Values&) { return Value(self.getUserInfoDict()); }),
    TULO_METHOD("SetUserValue:",
        [](TLFUserInfo& self, const Values& arguments) {
            // A call without an argument passes a null reply on.
            self.SetUserValue(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("setUserStatusWhenLoginSessionTimeOut", [](TLFUserInfo& self, const Values&) {
        self.setUserStatusWhenLoginSessionTimeOut();
        return Value();
    }))

Ref<TLFUserInfo> TLFUserInfo::shared()
{
    auto& user = sharedUser();
    // Held while the user is made and linked, so two threads cannot each create one. The mutex is
    // not recursive: nothing called in here, the base info's shared() included, may call back into
    // this function.
    std::lock_guard lock(user.mutex);
    if (!user.instance) {
        user.instance = std::make_shared<TLFUserInfo>();
        user.instance->baseInfo = TLFBaseUserInfo::shared();
    }
    // Returns a counted reference, so a caller keeps its user even if the shared one is reset
    // meanwhile.
    return user.instance;
}

void TLFUserInfo::resetForTesting()
{
    // The base info goes first, so that the user made by the next shared() links to the new one. A
    // user still held from before keeps its old base info.
    TLFBaseUserInfo::resetForTesting();
    auto& user = sharedUser();
    std::lock_guard lock(user.mutex);
    user.instance.reset();
}

// These properties carry the app's own state rather than reply data, and none of them has a row in
// webFields. They are given as strings, so renaming a property means changing its name here too.
std::optional<std::set<std::string>> TLFUserInfo::ignoreProperties() const
{
    return std::set<std::string> { "baseInfo", "isNeedCaptchaAfter3rdLoginFaild", "strLastErrorName",
        "isChangeAccountWhenLoginTimeOut", "isAppearLoginView", "isYanZhengShouJi", "isNeedRefreshSendGiftList" };
}

// Links the current base info again and drops the captcha demand; the reply fields stay as they
// are.
void TLFUserInfo::initInfo()
{
    baseInfo = TLFBaseUserInfo::shared();
    isNeedCaptchaAfter3rdLoginFaild = false;
}

void TLFUserInfo::SetUserValue(const Json& reply)
{
    // Captures a strong reference and a copy of the reply, since off the main thread the merge
    // runs after the caller has gone on.
    onMainThread([protectedSelf = self<TLFUserInfo>(), reply] { protectedSelf->mergeOnMainThread(reply); });
}

void TLFUserInfo::mergeOnMainThread(const Json& reply)
{
    // Merging comes first, so that observers of the notification read the new values.
    toSelf(reply);
    NSNotificationCenter::defaultCenter().postNotificationName(savedNotification, self());
}

// Sets only the flags in the base info; the profile texts come separately through SetUserValue.
// With no base info there is nowhere to note the login, and nothing happens.
void TLFUserInfo::setUserStatusWhenLoginSuccess()
{
    onMainThread([protectedSelf = self<TLFUserInfo>()] {
        if (!protectedSelf->baseInfo)
            return;
        protectedSelf->baseInfo->isLogined = true;
        // A login that ends here was made by hand or through a provider exchange, not restored, so
        // the flag is taken back.
        protectedSelf->baseInfo->isAutoLogin = false;
    });
}

// Logging out and a session time-out leave the user in the same state, as both use loginOut.
void TLFUserInfo::setUserStatusWhenLogOut() { loginOut(); }

void TLFUserInfo::setUserStatusWhenLoginSessionTimeOut() { loginOut(); }

// Empties 42 of the 47 table fields and the two below, then lets the base info do its part. It
// posts no notification of its own.
void TLFUserInfo::loginOut()
{
    onMainThread([protectedSelf = self<TLFUserInfo>()] {
        auto& user = *protectedSelf;
        for (auto& entry : webFields) {
            // Compares member pointers, so a field is kept by identity and not by its current
            // text.
            if (std::find(keptFields.begin(), keptFields.end(), entry.field) == keptFields.end())
                (user.*entry.field).clear();
        }
        // These two have no row in webFields, so the loop does not reach them.
        user.waitConfirmOrderNum.clear();
        user.isNewProfile.clear();
        if (user.baseInfo)
            user.baseInfo->baseLoginOut();
    });
}

std::string TLFUserInfo::strShowName() const
{
    // The first non-empty of the three names wins; if all are empty, so is the result.
    std::string name = !userNikeName.empty() ? userNikeName : !nikeName.empty() ? nikeName : loginName;
    // A quick-login name of exactly two parts is shortened to the last three characters of its
    // second part: "abc-1234567" becomes "abc***567", and "abc-12" becomes "abc***12". A name with
    // no dash or with several stays whole.
    if (baseInfo && baseInfo->isQuickLogin) {
        auto parts = Text::componentsSeparatedByString(name, "-");
        if (parts.size() == 2) {
            auto& last = parts[1];
            auto length = Text::utf16Length(last);
            name = parts[0] + "***" + (length < 3 ? last : Text::substringFromIndex(last, length - 3));
        }
    }
    // Comes last and replaces whatever name was chosen above: a logged-in store member with an
    // 11-character mobile is shown by the masked number.
    if (isLoggedIn() && isStoreMember == "Y" && !mobile.empty() && Text::utf16Length(mobile) == 11)
        name = PersonalNumberMask::phone(mobile);
    return name;
}

// Tells whether profile data is present, which is separate from being logged in. A logout empties
// all three fields, so it is false until the next reply is merged.
bool TLFUserInfo::isHaveValue() const { return !loginName.empty() || !profileID.empty() || !points.empty(); }

// A missing base info counts as not logged in.
bool TLFUserInfo::isLoggedIn() const { return baseInfo && baseInfo->isLogined; }

// A snapshot of 50 entries: three flags as booleans and the 47 table fields as strings, empty ones
// included, so a reader finds every key even after a logout.
Json TLFUserInfo::getUserInfoDict() const
{
    Json dictionary = Json::object();
    dictionary["isLogined"] = isLoggedIn();
    dictionary["isAutoLogin"] = baseInfo && baseInfo->isAutoLogin;
    dictionary["isQuickLogin"] = baseInfo && baseInfo->isQuickLogin;
    for (auto& entry : webFields)
        dictionary[entry.key] = this->*entry.field;
    return dictionary;
}
