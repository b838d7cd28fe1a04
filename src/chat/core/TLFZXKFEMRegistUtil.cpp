/*
 * Takes the store user's chat account from registration to login and logoff, and holds helpers for
 * request signing, link checks and goods-page addresses. registerEmAccountwithName reuses a
 * matching kit session, or else registers the account if the device's record lacks it, and goes on
 * to loginEmAccountwithName. Finished attempts report through setLoginSuccessBlockState, which
 * clears _isLoginIng and posts the outcome. _attempt ties each asynchronous completion to the
 * attempt that started it, so raising the number is enough to make older completions stale.
 */
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFRegesterKeFuRequest.h"
#include "src/foundation/SignedPairs.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/kits/EaseMob.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIAlertView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

Ref<TLFZXKFEMRegistUtil> hubInstance;

std::string hubSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(std::string("TLFZXKFEMRegistUtil.") + name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

bool isOneSegment(const std::string& text)
{
    // The parameter is unsigned because std::isalnum is undefined for negative values, which the
    // bytes of UTF-8 text can be where char is signed.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}

TULO_REGISTER_CLASS(TLFZXKFEMRegistUtil, TULO_SHARED(&TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil),
    TULO_CLASS_METHOD(
        "setupUnreadMessageCount", [](const Values&) { return Value(TLFZXKFEMRegistUtil::setupUnreadMessageCount()); }),
    TULO_CLASS_METHOD("transformModelWithMessageModel:",
        [](const Values& arguments) {
            auto model = arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>();
            return Value(TLFZXKFEMRegistUtil::transformModelWithMessageModel(model));
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLFZXKFEMRegistUtil& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLFZXKFEMRegistUtil& self, const Values&) {
        self.tldOp_noLoginAndCancel();
        return Value();
    }))

TLFZXKFEMRegistUtil::TLFZXKFEMRegistUtil()
    : _registeredUsers(getUserRegestFromDB())
{
}

// The blocks registered under _callObserver hold the hub weakly, so the hub can reach this point
// while they are still registered.
TLFZXKFEMRegistUtil::~TLFZXKFEMRegistUtil()
{
    unregisterKeFuLoginNotifications();
    if (_callObserver)
        NSNotificationCenter::defaultCenter().removeObserver(_callObserver.get());
}

Ref<TLFZXKFEMRegistUtil> TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()
{
    // The delegate and the observers are added on creation only, so repeated calls do not register
    // them twice.
    if (!hubInstance) {
        auto hub = std::make_shared<TLFZXKFEMRegistUtil>();
        // Stored before the set-up below, so a call arriving here during the set-up gets this hub
        // and does not build a second one.
        hubInstance = hub;
        EaseMob::sharedInstance()->addDelegate(hub);
        hub->_callObserver = std::make_shared<NSObject>();
        // A strong reference in the blocks would let the registrations keep the hub alive, and the
        // destructor that removes them would not run.
        WeakRef<TLFZXKFEMRegistUtil> weakHub = hub;
        auto& centre = NSNotificationCenter::defaultCenter();
        centre.addObserver(hub->_callObserver, "callControllerClose", nullptr, [weakHub](const NSNotification&) {
            if (auto strongHub = weakHub.lock())
                strongHub->_callScreen.reset();
        });
        centre.addObserver(
            hub->_callObserver, "callOutWithChatter", nullptr, [weakHub](const NSNotification& notification) {
                auto strongHub = weakHub.lock();
                if (!strongHub || !notification.object)
                    return;
                // Calls are never placed: the chat says why instead.
                auto root = std::dynamic_pointer_cast<SBViewController>(
                    ClassRegistry::shared().perform("TPTabBarManager", "pushRootVC", {}).objectAs<UIViewController>());
                if (strongHub->_callScreen.lock()) {
                    if (root)
                        root->showToastWithMessage(std::string("正在通话中"));
                    return;
                }
                auto alert = std::make_shared<UIAlertView>();
                alert->initWithTitle("错误", "", {}, std::string("确定"), {});
                alert->show();
            });
    }
    return hubInstance;
}

void TLFZXKFEMRegistUtil::resetForTesting()
{
    // The kit is told first, while hubInstance still gives the pointer to remove.
    if (hubInstance)
        EaseMob::sharedInstance()->removeDelegate(hubInstance.get());
    hubInstance.reset();
}

std::string TLFZXKFEMRegistUtil::currentUserName()
{
    auto profileID = TLFUserInfo::shared()->profileID;
    if (!isOneSegment(profileID))
        return {};
    return profileID + "u";
}

std::string TLFZXKFEMRegistUtil::chatPassword() { return hubSetting("chatPassword"); }

void TLFZXKFEMRegistUtil::registerEmAccountwithName(const std::string& name, const std::string& password)
{
    if (_isLoginIng)
        return;
    _isLoginIng = true;
    // The completions below carry this number and compare it with _attempt before they touch any
    // state.
    auto attempt = ++_attempt;
    auto kit = EaseMob::sharedInstance();
    if (kit->isLoggedIn()) {
        auto info = kit->loginInfo();
        if (info.is_object() && info.value("username", "") == name && !name.empty()) {
            // The outcome is posted from inside this call, so a listener has to be registered
            // before calling.
            setLoginSuccessBlockState(true);
            return;
        }
        // Another user's account is still logged in: it must not stand in for this user's.
        kit->asyncLogoffWithUnbindDeviceToken(false, nullptr);
    }
    // Checked after the logoff above, so a user without a usable account name does not keep the
    // previous user's session.
    if (name.empty()) {
        setLoginSuccessBlockState(false);
        return;
    }
    if (judgeIsRegestUserID()) {
        // loginEmAccountwithName returns at once while the flag is set, so it is cleared here and
        // set again there.
        _isLoginIng = false;
        loginEmAccountwithName(name, password);
        return;
    }
    // Kept in a member and reused, so that endAttempt can cancel the request while it is on its
    // way.
    if (!_regestRequest)
        _regestRequest = std::make_shared<TLFZXKFRegesterKeFuRequest>();
    // Drops the "u" that currentUserName appends: "12345u" registers profile "12345". The name is
    // not empty here, so the subtraction cannot wrap.
    _regestRequest->strProfileID = name.substr(0, name.size() - 1);
    WeakRef<TLFZXKFEMRegistUtil> weakSelf = self<TLFZXKFEMRegistUtil>();
    _regestRequest->reqVirtualWithView(
        nullptr, 1,
        [weakSelf, name, password, attempt](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->_attempt != attempt)
                return;
            // The record names the account this attempt registered, whoever is logged in to the store by now.
            strongSelf->saveRegestUserID(name);
            strongSelf->_isLoginIng = false;
            strongSelf->loginEmAccountwithName(name, password);
        },
        [weakSelf, attempt](TLBaseDataRequest&) {
            // A failure of an ended attempt is dropped here, because endAttempt has already posted
            // its outcome.
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->_attempt == attempt)
                strongSelf->setLoginSuccessBlockState(false);
        });
}

void TLFZXKFEMRegistUtil::loginEmAccountwithName(const std::string& name, const std::string& password)
{
    if (_isLoginIng)
        return;
    _isLoginIng = true;
    // A login that follows a registration takes a number of its own, which makes the
    // registration's blocks stale from here on.
    auto attempt = ++_attempt;
    WeakRef<TLFZXKFEMRegistUtil> weakSelf = self<TLFZXKFEMRegistUtil>();
    EaseMob::sharedInstance()->asyncLoginWithUsername(
        name, password, [weakSelf, name, attempt](const Json& loginInfo, const std::optional<EMError>& error) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (strongSelf->_attempt != attempt) {
                // The store's user logged out while this login was on its way: the account it opened is not
                // the store's user's any more.
                auto kit = EaseMob::sharedInstance();
                // The name is compared so that a session opened since then for another user is
                // left alone.
                if (!error && kit->isLoggedIn() && kit->loginInfo().value("username", "") == name)
                    kit->asyncLogoffWithUnbindDeviceToken(false, nullptr);
                return;
            }
            // A reply without a login info object is a failure even when the kit reports no error.
            if (error || !loginInfo.is_object()) {
                strongSelf->setLoginSuccessBlockState(false);
                return;
            }
            strongSelf->_isLoginMark = true;
            // Loading and deleting come before the outcome is posted, so listeners that count
            // unread messages do so after the clean-up.
            EaseMob::sharedInstance()->loadAllConversationsFromDatabase();
            deleteCmdMessages();
            strongSelf->setLoginSuccessBlockState(true);
        });
}

void TLFZXKFEMRegistUtil::loginOffEmAccount()
{
    _isLoginMark = false;
    // Ends the attempt before the kit logs off, so a completion arriving during the logoff is
    // already stale.
    endAttempt();
    loginOffWithTable(true);
}

void TLFZXKFEMRegistUtil::endAttempt()
{
    // A registration or login still on its way belongs to the user who is leaving: its completion finds the
    // attempt ended and changes nothing, and the next user's attempt may start at once.
    ++_attempt;
    // The number was raised first: should the cancel run the failure block at once, that block is
    // stale and the failure is not posted twice.
    if (_regestRequest)
        _regestRequest->cancelRequest();
    // Screens waiting for this attempt still need an outcome, as its completions now stay silent.
    // The flag is cleared before posting, so a listener may start the next attempt from its block.
    if (_isLoginIng) {
        _isLoginIng = false;
        NSNotificationCenter::defaultCenter().postNotificationName(
            loginFinishNotification, nullptr, Json { { "isSuccess", false } });
    }
}

// Unlike loginOffEmAccount, this keeps the table of connected services and does not end a running
// attempt.
void TLFZXKFEMRegistUtil::didLoginFromOtherDevice()
{
    _isLoginMark = false;
    loginOffWithTable(false);
}

void TLFZXKFEMRegistUtil::loginOffWithTable(bool clearsTable)
{
    if (clearsTable)
        clearAllConnect();
    // FIXME: logoff errors change nothing the app could act on, so the completion only lets the kit finish.
    EaseMob::sharedInstance()->asyncLogoffWithUnbindDeviceToken(false, nullptr);
}

// Asks the kit for its session; _isLoginMark plays no part in the answer.
bool TLFZXKFEMRegistUtil::isLogin() const { return EaseMob::sharedInstance()->isLoggedIn(); }

void TLFZXKFEMRegistUtil::saveRegestUserID() { saveRegestUserID(currentUserName()); }

void TLFZXKFEMRegistUtil::saveRegestUserID(const std::string& name)
{
    if (name.empty())
        return;
    // Indexing a JSON string or array by name would throw, so anything but an object is replaced
    // by an empty one.
    if (!_registeredUsers.is_object())
        _registeredUsers = Json::object();
    _registeredUsers[name] = "1";
    saveRegestUserToDB();
}

bool TLFZXKFEMRegistUtil::judgeIsRegestUserID() const
{
    auto name = currentUserName();
    if (name.empty() || !_registeredUsers.is_object())
        return false;
    auto found = _registeredUsers.find(name);
    if (found == _registeredUsers.end())
        return false;
    // saveRegestUserID writes "1"; "YES", true and non-zero numbers in the record file count as
    // registered too. Other strings, such as "true", do not.
    if (found->is_string())
        return found->get<std::string>() == "1" || found->get<std::string>() == "YES";
    if (found->is_boolean())
        return found->get<bool>();
    return found->is_number() && found->get<double>() != 0;
}

std::optional<std::string> TLFZXKFEMRegistUtil::regestFilePath()
{
    auto folder = TLBTool::getFilePathWithNoDelCaches("TuloChat");
    if (!folder)
        return std::nullopt;
    auto directory = *folder + "/userRegest";
    // Made on each call, so the folder is there before saveRegestUserToDB writes the file.
    NSFileManager::defaultManager()->createDirectoryAtPath(directory);
    // The app key is part of the name, so a changed key starts a new record and accounts noted
    // under the old one are registered again.
    return directory + "/userRegest_" + TLFZXKFDefaultUrl::productionRegestSDK() + ".plist";
}

Json TLFZXKFEMRegistUtil::getUserRegestFromDB() const
{
    auto path = regestFilePath();
    auto record = path ? PropertyList::readFile(*path) : std::nullopt;
    // A missing or unreadable file, or one that holds no dictionary, reads as an empty record; the
    // user's next login then goes through registration again.
    return record && record->is_object() ? *record : Json::object();
}

void TLFZXKFEMRegistUtil::saveRegestUserToDB()
{
    auto path = regestFilePath();
    // An empty record is not written, so a file already on the device stays as it is.
    if (!path || !_registeredUsers.is_object() || _registeredUsers.empty())
        return;
    // After a failed write the account still counts as registered in this run, because the copy in
    // memory holds it.
    if (!PropertyList::writeFile(*path, _registeredUsers))
        Log::warning("Chat: the registered-account record cannot be written");
}

std::string TLFZXKFEMRegistUtil::getpinjieString(const Json& params) { return SignedPairs::join(params); }

Json TLFZXKFEMRegistUtil::getSortDicMd5(const Json& params)
{
    // Two copies are needed because the signing word goes into the MD5 but must not be returned. A
    // "key" passed in by the caller is overwritten in the first copy and erased from the second.
    Json signing = params.is_object() ? params : Json::object();
    signing["key"] = hubSetting("signWord");
    auto signature = TLBCommonCrypto::md5EncryptLower32(getpinjieString(signing));
    Json signedParams = params.is_object() ? params : Json::object();
    signedParams.erase("key");
    // Replaces a "sign" passed in by the caller, although that entry took part in the MD5.
    signedParams["sign"] = signature;
    return signedParams;
}

std::vector<std::string> TLFZXKFEMRegistUtil::getUrlHostFromString(const std::string& text)
{
    static const Regex address(TLBExtension::urlPattern);
    std::vector<std::string> hosts;
    for (auto& match : address.allMatches(text)) {
        auto& found = match.text();
        // The comparison is case-sensitive, so a match beginning "HTTP:" goes to the other branch
        // and is returned whole.
        if (found.rfind("http:", 0) == 0 || found.rfind("https:", 0) == 0) {
            auto parsed = ParsedURL::parse(found);
            // An address that cannot be parsed still adds an entry, an empty one, which
            // canSendString refuses because it equals no allowed host.
            hosts.push_back(parsed ? parsed->host : std::string());
        } else {
            hosts.push_back(found);
        }
    }
    return hosts;
}

std::vector<std::string> TLFZXKFEMRegistUtil::baiMingDanArray()
{
    std::vector<std::string> hosts;
    auto setting = NSBundle::mainBundle()->setting("TLFZXKFEMRegistUtil.linkHosts");
    // With no list configured, canSendString refuses each text in which an address is found and
    // still passes text without one.
    if (!setting.is_array())
        return hosts;
    for (auto& host : setting) {
        if (host.is_string())
            hosts.push_back(host.get<std::string>());
    }
    return hosts;
}

bool TLFZXKFEMRegistUtil::canSendString(const std::string& text)
{
    auto allowed = baiMingDanArray();
    for (auto& host : getUrlHostFromString(text)) {
        // A host must be an allowed one or lie below it: "tulo.example.evil.test" holds an allowed name but is not
        // the store's.
        auto name = lowered(host.substr(0, host.find_first_of(":/")));
        // With "tulo.example" (12 characters) allowed, "m.tulo.example" (14) ends in it and has
        // "." at index 14 - 12 - 1 = 1, so it passes. "xtulo.example" (13) has "x" at index 0 and
        // is refused.
        bool isAllowed = std::any_of(allowed.begin(), allowed.end(), [&name](const std::string& entry) {
            auto suffix = lowered(entry);
            // An empty entry is skipped, since it would equal the empty host of an address that
            // could not be parsed.
            return !suffix.empty()
                && (name == suffix
                    || (name.size() > suffix.size()
                        && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0
                        && name[name.size() - suffix.size() - 1] == '.'));
        });
        if (!isAllowed)
            return false;
    }
    return true;
}

std::string TLFZXKFEMRegistUtil::getYuMingCurrent() { return hubSetting("storeDomain"); }

std::vector<std::string> TLFZXKFEMRegistUtil::getSubStr(const std::string& prefix, const std::string& url)
{
    // Only the prefix's length counts here; its text is not compared with the address.
    auto rest = url.size() > prefix.size() ? url.substr(prefix.size()) : std::string();
    auto slash = rest.rfind('/');
    if (slash != std::string::npos)
        rest = rest.substr(slash + 1);
    // Cuts five characters for ".html" without checking them: "12-34.html" becomes "12-34", and
    // anything shorter than five becomes empty.
    rest = rest.size() >= 5 ? rest.substr(0, rest.size() - 5) : std::string();
    std::vector<std::string> parts;
    size_t from = 0;
    for (auto dash = rest.find('-'); dash != std::string::npos; dash = rest.find('-', from)) {
        parts.push_back(rest.substr(from, dash - from));
        from = dash + 1;
    }
    // Adds the piece after the last dash, even an empty one: "12-34" gives "12" and "34", "12"
    // gives "12". The result therefore has at least one part, and callers may read parts[0]
    // unchecked.
    parts.push_back(rest.substr(from));
    return parts;
}

void TLFZXKFEMRegistUtil::getGoodsIdFromUrl(const std::string& url, const GoodsAddressBlock& complete)
{
    auto address = url.substr(0, url.find('?'));
    // An address without this ending skips the search below and is reported as kind 3; getSubStr
    // also counts on these five characters being there.
    auto isPage = address.size() >= 5 && address.compare(address.size() - 5, 5, ".html") == 0;
    auto product = hubSetting("productHost");
    auto mobile = hubSetting("mobileHost");
    // The position in this list is the case number in the switch below: 0 to 2 are goods, 3 and 4
    // flash sales, 5 and 6 group buys. Moving or inserting an entry means changing the cases as
    // well.
    const std::string pages[] = { product + "/", mobile + "/product/", mobile + "/product-",
        hubSetting("flashSaleHost") + "/item/", mobile + "/rushbuy_detail-", hubSetting("groupBuyHost") + "/deal/",
        mobile + "/groupon_detail-" };
    // The store serves its pages on both schemes, so a shared link of either kind is the same goods page.
    auto lowerAddress = lowered(address);
    int order = -1;
    std::string prefix;
    for (int index = 0; isPage && index < 7 && order < 0; ++index) {
        for (const char* scheme : { "http://", "https://" }) {
            auto candidate = scheme + pages[index];
            // Both sides are lowered, so the case of the link does not matter. The first match is
            // kept, and the test of order stops the second scheme from replacing it.
            if (order < 0 && lowerAddress.find(lowered(candidate)) != std::string::npos) {
                order = index;
                prefix = candidate;
            }
        }
    }
    if (order < 0) {
        complete(3, address, std::nullopt, std::nullopt);
        return;
    }
    auto parts = getSubStr(prefix, address);
    switch (order) {
    // A page name "12-34.html" gives goods id 12 and SKU id 34; "12.html" gives goods id 12 and no
    // SKU id.
    case 0:
    case 1:
        complete(0, address, parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt);
        break;
    case 2:
        // On these pages a single number is the SKU id: "product-34.html" gives SKU id 34 and no
        // goods id. With two numbers the goods id comes first, and a second part of "0" means no
        // SKU id, as in "product-12-0.html".
        if (parts.size() == 1)
            complete(0, address, std::nullopt, parts[0]);
        else
            complete(0, address, parts[0], parts[1] == "0" ? std::nullopt : std::optional(parts[1]));
        break;
    case 3:
    case 4:
        complete(1, address, parts[0], std::nullopt);
        break;
    // Takes positions 5 and 6, the group buys; a negative order has already returned above.
    default:
        complete(2, address, parts[0], std::nullopt);
        break;
    }
}

void TLFZXKFEMRegistUtil::setLoginSuccessBlockState(bool isSuccess)
{
    // Cleared before posting, so a listener that answers with a new registration or login is not
    // turned away by the progress check.
    _isLoginIng = false;
    auto& centre = NSNotificationCenter::defaultCenter();
    centre.postNotificationName(loginFinishNotification, nullptr, Json { { "isSuccess", isSuccess } });
    // Follows the outcome notification, and is not posted after a failure.
    if (isSuccess)
        centre.postNotificationName(unreadChangeNotification);
}
