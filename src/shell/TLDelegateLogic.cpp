/*
 * Prepares the app's state at launch and answers whether the stored start picture has expired. The
 * operations are static and keep nothing of their own: they write to shared objects and globals,
 * or read the disk. Clearing old files runs in the background, while the state setup runs in the
 * caller's thread, in a fixed order.
 */
#include "src/shell/TLDelegateLogic.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/TLFNetCookie.h"
#include "src/shell/TLAppGlobals.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

// Makes the expiry check callable by name as well, for callers that do not include the header.
TULO_REGISTER_CLASS(TLDelegateLogic, TULO_CLASS_METHOD("isStartImageExpirationDate", [](const Values&) {
    return Value(TLDelegateLogic::isStartImageExpirationDate());
}))

namespace {

constexpr const char* startImageFileName = "appStartImageInfo";
constexpr const char* startImageExpiryKey = "appStartImageExpirationDate";

}

void TLDelegateLogic::cleanOldFile()
{
    // Both paths are worked out before queueing and copied into the block, so it depends on no
    // object that might be gone when it runs.
    auto documents = Sandbox::documentsPath();
    auto temporary = Sandbox::tmpPath();
    DispatchQueue::global()->async([documents, temporary] {
        auto files = NSFileManager::defaultManager();
        for (auto* name : { "database.sqlite3", "database1.sqlite3", "databaseHistory.sqlite3", "imageCache" }) {
            auto path = documents + "/" + name;
            if (files->fileExistsAtPath(path))
                files->removeItemAtPath(path);
        }
        for (auto* name : { "HomeCacheData", "TLGifCache" }) {
            auto path = temporary + "/" + name;
            if (files->fileExistsAtPath(path))
                files->removeItemAtPath(path);
        }
    });
}

void TLDelegateLogic::initVariable()
{
    TLBAppInfo::shared()->initInfo();
    auto user = TLFUserInfo::shared();
    user->initInfo();
    TLFNetCookie::getCookieFromeUserDefaults();
    // Comes after initInfo, so the launch ends logged out whatever that call put in the flag.
    if (user->baseInfo)
        user->baseInfo->isLogined = false;
    user->isYanZhengShouJi = -1;
    TLComUtil::setDayCheckDate(NSDate::date());
    gBackgroundSeconds = 0;
    gNavBackItem.clear();
}

bool TLDelegateLogic::isStartImageExpirationDate()
{
    auto record = PropertyList::readFile(TLBTool::getFilePathWithTuloCaches() + "/" + startImageFileName);
    if (!record || !record->is_object())
        return true;
    auto expiry = record->find(startImageExpiryKey);
    if (expiry == record->end() || !expiry->is_string() || expiry->get<std::string>().empty())
        return true;
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    formatter.setLocale("zh_CN");
    // Text order equals time order here because the fields have fixed width and run from year to
    // second: on one day "09:59:59" sorts before "10:00:00". An equal text already counts as
    // expired.
    return formatter.stringFromDate(NSDate::date()) >= expiry->get<std::string>();
}

void TLDelegateLogic::regApps()
{
    // Finding the class is all it takes: registration already happened when its library was loaded.
    ClassRegistry::shared().find("ZBarReaderView");
}
