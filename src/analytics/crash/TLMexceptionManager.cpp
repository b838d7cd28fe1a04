/*
 * Installs the uncaught-exception handler and sends the crash files found on disk. A background
 * block lists and reads the files, then hands each path and text to the main thread, where the
 * request is built, kept in _uploads and started. The success callback deletes the file; the other
 * two callbacks leave it, so a later scan picks it up again. The blocks and callbacks hold the
 * manager weakly, so pending work does not keep it alive.
 */
#include "src/analytics/crash/TLMexceptionManager.h"

#include "src/analytics/crash/TLLogHelper.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/network/ServiceHosts.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSException.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLMexceptionManager, TULO_METHOD("ExceptionHandler", [](TLMexceptionManager& self, const Values&) {
    self.ExceptionHandler();
    return Value();
}))

namespace {

constexpr const char* crashUploadFolder = "exceptionLog";
constexpr const char* crashFeedbackPath = "/MobileFeedback/CollapseFeedback.ashx";
constexpr const char* crashSeparator = "<Tulo_Crash_Separator>";

// An empty host setting gives an empty URL instead of a bare path; startUpload then sends nothing.
std::string crashFeedbackURL()
{
    auto host = ServiceHosts::settingForEnvironment("TLComUtil.host.crashFeedback");
    return host.empty() ? std::string() : host + crashFeedbackPath;
}

// The file text goes into "crashLogs" after the separator and one space. A bundle name that is not
// a text is sent as "".
Json crashUploadParameters(const std::string& fileText)
{
    auto facts = TLBaseAppInfo::shared();
    auto appName = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleName");
    return {
        { "appName", appName.is_string() ? appName.get<std::string>() : std::string() },
        { "softwareVersionCode", "4.3.2" },
        { "systemVersionCode", facts->strSysVersion },
        { "phoneMobel", facts->strModel },
        { "uuid", facts->strUDID },
        { "phoneScreen", facts->strScreenWH },
        { "phonePlatform", facts->strSysName },
        { "crashLogs", std::string(crashSeparator) + " " + fileText },
        { "others", "system" },
    };
}

}

void TLMexceptionManager::ExceptionHandler()
{
    // Installed before the scan is queued, so an exception thrown from here on already reaches the
    // handler.
    NSSetUncaughtExceptionHandler(&TLLogHelper::exceptionHandler);
    uploadCollapseFeedbackAsyncWithPreName(crashUploadFolder);
}

void TLMexceptionManager::uploadCollapseFeedbackAsyncWithPreName(const std::string& folderName)
{
    auto folder = TLLogHelper::folderPath(folderName);
    if (!folder)
        return;
    WeakRef<TLMexceptionManager> weakSelf = self<TLMexceptionManager>();
    DispatchQueue::global()->async([weakSelf, folder = *folder] {
        auto files = NSFileManager::defaultManager();
        // A folder that cannot be listed counts as empty, so a run with no crash folder ends here
        // quietly.
        for (auto& name : files->contentsOfDirectoryAtPath(folder).value_or(std::vector<std::string> {})) {
            if (!Text::hasSuffix(name, ".dat"))
                continue;
            auto path = folder + "/" + name;
            auto text = FileIO::readFile(path);
            // An unreadable or empty file stays for a later launch.
            if (!text || text->empty() || !Encoding::isValidUtf8(*text))
                continue;
            // _uploads is changed on the main thread only, which is why it has no lock. Path and
            // text are captured by value because the scan may have moved on before this block
            // runs.
            DispatchQueue::main()->async([weakSelf, path, text = *text] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->startUpload(path, text);
            });
        }
    });
}

void TLMexceptionManager::startUpload(const std::string& path, const std::string& text)
{
    auto url = crashFeedbackURL();
    if (url.empty())
        return;
    auto request = std::make_shared<SBRequest>();
    request->setIsNotShowToastView(true);
    request->setReqUrl(url);
    request->setReqParams(crashUploadParameters(text));
    // Stored before reqSuccess is called, so forgetUpload finds the entry even if a callback comes
    // during that call.
    _uploads.push_back(request);
    reqUploadException = request;
    WeakRef<TLMexceptionManager> weakSelf = self<TLMexceptionManager>();
    request->reqSuccess(
        [weakSelf, path](TLBaseDataRequest& finished, long long) {
            // Deleted before the manager is looked up, so the file goes even when the manager no
            // longer exists; otherwise a delivered file would be sent again by a later scan.
            NSFileManager::defaultManager()->removeItemAtPath(path);
            if (auto strongSelf = weakSelf.lock())
                strongSelf->forgetUpload(static_cast<SBRequest&>(finished));
        },
        [weakSelf](TLBaseDataRequest& finished, long long) {
            // The callback gets the base type; the cast holds because startUpload made the request
            // as an SBRequest.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->forgetUpload(static_cast<SBRequest&>(finished));
        },
        [weakSelf](TLBaseDataRequest& finished) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->forgetUpload(static_cast<SBRequest&>(finished));
        });
}

void TLMexceptionManager::forgetUpload(const SBRequest& request)
{
    // Matches by address, so two requests with equal content stay distinct. reqUploadException is
    // not cleared and may still hold the finished request.
    std::erase_if(_uploads, [&request](const Ref<SBRequest>& kept) { return kept.get() == &request; });
}
