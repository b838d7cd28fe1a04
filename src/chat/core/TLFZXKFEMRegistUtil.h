#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLFZXKFRegesterKeFuRequest;

// The IM hub: registers the store user's chat account once per device, logs it in and off through the kit and
// tells everyone the outcome of each login attempt with "TLM_ZXKFUTIL_Key_KeFuLoginFinish" (user info
// {"isSuccess": Boolean}) and, on success, "TLM_ZXKFUTIL_TLN_KeFuLoginFinishChangeUnread". One attempt runs at a
// time; calls during it wait for its notification. Main thread.
class TLFZXKFEMRegistUtil final : public NSObject {
    TULO_OBJECT(TLFZXKFEMRegistUtil, NSObject)
public:
    static constexpr const char* loginFinishNotification = "TLM_ZXKFUTIL_Key_KeFuLoginFinish";
    static constexpr const char* unreadChangeNotification = "TLM_ZXKFUTIL_TLN_KeFuLoginFinishChangeUnread";

    TLFZXKFEMRegistUtil();
    ~TLFZXKFEMRegistUtil() override;

    static Ref<TLFZXKFEMRegistUtil> shareTLFZXKFEMRegistUtil();
    static void resetForTesting();

    // The store user's chat account: the profile id followed by "u"; "" when the profile id cannot be one
    // segment of an address (empty, or holding anything but letters, digits, "-" and "_").
    static std::string currentUserName();
    // The one password of every chat account (a setting).
    static std::string chatPassword();

    void registerEmAccountwithName(const std::string& name, const std::string& password);
    void loginEmAccountwithName(const std::string& name, const std::string& password);
    void loginOffEmAccount();
    bool isLogin() const;
    void setIsLogin(bool isLogin) { _isLoginMark = isLogin; }
    bool getIsLoginIngIn() const { return _isLoginIng; }

    void saveRegestUserID();
    bool judgeIsRegestUserID() const;
    Json getUserRegestFromDB() const;
    void saveRegestUserToDB();
    // The record file; nothing when the caches folder cannot be made.
    static std::optional<std::string> regestFilePath();

    // The parameters plus "sign": the lower-case MD5 of the pairs and the signing word under "key", in
    // case-insensitive key order ("A=1&b=2&key=<word>"); "key" itself is not returned.
    static Json getSortDicMd5(const Json& params);
    static std::string getpinjieString(const Json& params);

    // The hosts of the addresses in the text, in order: an "http:" or "https:" address gives its host ("" when it
    // has none), any other match its whole text.
    static std::vector<std::string> getUrlHostFromString(const std::string& text);
    // The hosts links may point to (a setting).
    static std::vector<std::string> baiMingDanArray();
    // Whether the text may be sent: every host it names is an allow-listed host or lies below one.
    static bool canSendString(const std::string& text);

    // What a goods page address names: the page kind (0 goods, 1 flash sale, 2 group buy, 3 no goods page), the
    // address without its query, the goods id and the SKU id (nothing when absent). The block runs once, before
    // the method returns.
    using GoodsAddressBlock = std::function<void(long long kind, const std::string& address,
        const std::optional<std::string>& goodsId, const std::optional<std::string>& skuId)>;
    static void getGoodsIdFromUrl(const std::string& url, const GoodsAddressBlock& complete);
    // The store's web domain (a setting).
    static std::string getYuMingCurrent();
    // The page name's parts: the address less the prefix's length, after its last "/", less ".html", split at "-".
    static std::vector<std::string> getSubStr(const std::string& prefix, const std::string& url);

    // True when the notification is the chat's and has been handled.
    bool chatNotifationShow(const Ref<UILocalNotification>& notification);

private:
    void setLoginSuccessBlockState(bool isSuccess);
    void loginOffWithTable(bool clearsTable);

    bool _isLoginIng { false };
    bool _isLoginMark { false };
    Ref<TLFZXKFRegesterKeFuRequest> _regestRequest;
    Json _registeredUsers;
};
