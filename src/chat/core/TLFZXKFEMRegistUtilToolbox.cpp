// The hub's toolbox: the cached lists of the customer-service web service, the face table, big emoticons and the
// bounce animations.

#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFViewModel.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>

namespace {

// A big emoticon is a small animated picture: a fetch stops at 10 seconds or 2 MB.
constexpr double emoticonFetchSeconds = 10;
// Comes to 2097152 bytes. Exactly that many still pass, since both checks ask for more than the
// limit.
constexpr long long emoticonMaxBytes = 2 * 1024 * 1024;

void saveCached(const Json& value, const char* key) { TLBTool::setNSUserDefaultsValue(value, key); }

Json cached(const char* key) { return TLBTool::getNSUserDefaultsValueForKey(key); }

bool isEmoticonFileName(const std::string& name)
{
    // The name becomes part of a file path and of a URL. Slashes and dot names could lead out of
    // the folder, and ?, # and % would change how the URL is read. "a.gif" passes, "../a" does
    // not.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\?#%") == std::string::npos;
}

// Steps of a bounce: each starts when the previous one ends; the identity is set once more at the end.
void bounce(const Ref<UIView>& view, std::vector<std::pair<double, double>> steps, size_t index = 0)
{
    if (!view)
        return;
    // Ends the chain: past the last step no further animation is started.
    if (index >= steps.size()) {
        view->setTransform(CGAffineTransformIdentity);
        return;
    }
    auto seconds = steps[index].first;
    auto scale = steps[index].second;
    // The blocks hold the view weakly, so a view released in mid-bounce ends the chain instead of
    // being kept alive by it.
    WeakRef<UIView> weakView = view;
    UIView::animateWithDuration(
        seconds, 0,
        static_cast<UIViewAnimationOptions>(
            UIViewAnimationOptionCurveLinear | UIViewAnimationOptionAllowUserInteraction),
        [weakView, scale] {
            if (auto strongView = weakView.lock())
                strongView->setTransform(CGAffineTransformMakeScale(scale, scale));
        },
        [weakView, steps, index](bool) {
            if (auto strongView = weakView.lock())
                bounce(strongView, steps, index + 1);
        });
}

}

// Each of the four kinds has two entries, the code and, under a key ending in "Ary", the list.
// Saving one leaves the other as it was, so callers have to update both. The keys carry no profile
// ID, unlike the warn type's, and each getter must use the same key as its setter.
void TLFZXKFEMRegistUtil::saveUsualWordOnlyVerifyCode(const Json& code)
{
    saveCached(code, "TLM_ZXKFUTIL_Key_UsualWord");
}
void TLFZXKFEMRegistUtil::saveUsualWords(const Json& list) { saveCached(list, "TLM_ZXKFUTIL_Key_UsualWordAry"); }
void TLFZXKFEMRegistUtil::saveAllOperationOnlyVerifyCode(const Json& code)
{
    saveCached(code, "TLM_ZXKFUTIL_Key_AllOperation");
}
void TLFZXKFEMRegistUtil::saveAllOperations(const Json& list) { saveCached(list, "TLM_ZXKFUTIL_Key_AllOperationAry"); }
void TLFZXKFEMRegistUtil::savePartOperationOnlyVerifyCode(const Json& code)
{
    saveCached(code, "TLM_ZXKFUTIL_Key_PartOperation");
}
void TLFZXKFEMRegistUtil::savePartOperations(const Json& list)
{
    saveCached(list, "TLM_ZXKFUTIL_Key_PartOperationAry");
}
void TLFZXKFEMRegistUtil::saveManYiDuOnlyVerifyCode(const Json& code) { saveCached(code, "TLM_ZXKFUTIL_Key_ManYiDu"); }
void TLFZXKFEMRegistUtil::saveManYiDus(const Json& list) { saveCached(list, "TLM_ZXKFUTIL_Key_ManYiDuAry"); }
Json TLFZXKFEMRegistUtil::getUsualWordOnlyVerify() { return cached("TLM_ZXKFUTIL_Key_UsualWord"); }
Json TLFZXKFEMRegistUtil::getUsualWordAry() { return cached("TLM_ZXKFUTIL_Key_UsualWordAry"); }
Json TLFZXKFEMRegistUtil::getAllOperationOnlyVerify() { return cached("TLM_ZXKFUTIL_Key_AllOperation"); }
Json TLFZXKFEMRegistUtil::getAllOperationAry() { return cached("TLM_ZXKFUTIL_Key_AllOperationAry"); }
Json TLFZXKFEMRegistUtil::getPartOperationOnlyVerify() { return cached("TLM_ZXKFUTIL_Key_PartOperation"); }
Json TLFZXKFEMRegistUtil::getPartOperationAry() { return cached("TLM_ZXKFUTIL_Key_PartOperationAry"); }
Json TLFZXKFEMRegistUtil::getManYiDuOnlyVerify() { return cached("TLM_ZXKFUTIL_Key_ManYiDu"); }
Json TLFZXKFEMRegistUtil::getManYiDuAry() { return cached("TLM_ZXKFUTIL_Key_ManYiDuAry"); }

// Reads the property list again on each call. If it is missing or no dictionary, the result is an
// empty object, so callers can search it without a check.
Json TLFZXKFEMRegistUtil::dictFace()
{
    auto path = NSBundle::mainBundle()->pathForResource("faceInfo_ch", "plist");
    auto table = path.empty() ? std::nullopt : PropertyList::readFile(path);
    return table && table->is_object() ? *table : Json::object();
}

// The table maps image names to meanings, so looking up a meaning takes a pass over all entries
// until one matches.
bool TLFZXKFEMRegistUtil::stringIsFace(const std::string& text)
{
    auto table = dictFace();
    for (auto& [name, meaning] : table.items()) {
        if (meaning.is_string() && meaning.get<std::string>() == text)
            return true;
    }
    return false;
}

std::optional<std::string> TLFZXKFEMRegistUtil::faceMeanForImgName(const std::string& imageName)
{
    auto table = dictFace();
    auto found = table.find(imageName);
    // An entry that is not a string is treated like a missing one, since get would throw on it.
    if (found == table.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<std::string> TLFZXKFEMRegistUtil::imgNameForFaceMean(const std::string& meaning)
{
    auto table = dictFace();
    for (auto& [name, value] : table.items()) {
        // If several images share a meaning, the first one in the table's order is returned.
        if (value.is_string() && value.get<std::string>() == meaning)
            return name;
    }
    return std::nullopt;
}

bool TLFZXKFEMRegistUtil::isEmotionMessageWithEMMessage(const Ref<EMMessage>& message)
{
    return message && message->ext.is_object() && message->ext.contains("emoticon");
}

bool TLFZXKFEMRegistUtil::isExitEmotionPackage()
{
    return TLFZXKFViewModel::shareInstance()->hasDownloadFacialPackage();
}

// Returns a picture directly only from the downloaded package. Without the package it returns null
// and hands the picture to fetched later, and only on success, so a caller cannot tell from null
// whether one will follow.
Ref<UIImage> TLFZXKFEMRegistUtil::getBigEmotionImgWithEMMessage(
    const Ref<EMMessage>& message, EmotionImageBlock fetched)
{
    if (!message || !message->ext.is_object())
        return nullptr;
    auto name = JsonField::text(message->ext["emoticon"], "name");
    // Takes the brackets off: "[smile]" has 7 characters, so substr(1, 5) gives "smile". "[]"
    // becomes empty and is refused below.
    if (name.size() >= 2 && name.front() == '[')
        name = name.substr(1, name.size() - 2);
    // The name comes from the other side: it may name one file of the package, nothing outside it.
    if (!isEmoticonFileName(name))
        return nullptr;
    auto package = TLFZXKFViewModel::shareInstance();
    if (package->hasDownloadFacialPackage()) {
        auto folder = package->getEmotionFilePath();
        auto manager = NSFileManager::defaultManager();
        // The name is tried as it stands and then with the extension: "smile", then "smile.gif".
        for (auto& file : { name, name + ".gif" }) {
            if (folder && manager->fileExistsAtPath(*folder + "/" + file))
                return UIImage::imageWithContentsOfFile(*folder + "/" + file);
        }
        // With the package in place a missing file is final, and the network is not tried.
        return nullptr;
    }
    // The ext's "domain" is not trusted: pictures come from the chat's own download host only, and in the
    // background, so a row is never held up by the network.
    HTTPTransfer transfer;
    transfer.URL = TLFZXKFDefaultUrl::getDefaultZXKFDownloadUrl() + "/"
        + std::to_string(TLFZXKFViewModel::packagePixel()) + "/" + name;
    transfer.timeoutSeconds = emoticonFetchSeconds;
    // Shared, because the handlers run after this method has returned, and atomic, because they
    // need not run on one thread.
    auto received = std::make_shared<std::atomic<long long>>(0);
    // The handlers are built before start returns the id, so the cancel call reads it from this
    // shared cell.
    auto transferId = std::make_shared<std::atomic<HTTPTransferEngine::TransferID>>(0);
    HTTPTransferHandlers handlers;
    handlers.didReceiveBytes = [received, transferId](long long bytes) {
        // Each call adds its bytes to the sum: 1.5 MB and then 0.6 MB make 2.1 MB, and the
        // transfer is cancelled.
        if ((*received += bytes) > emoticonMaxBytes)
            HTTPTransferEngine::shared().cancel(*transferId);
    };
    handlers.didComplete = [received, fetched = std::move(fetched)](HTTPTransferResult result) {
        // Integer division accepts every 2xx status: 204 gives 2, 304 gives 3. The size is checked
        // again because a transfer may complete before a cancel takes effect.
        if (result.error || result.response.statusCode / 100 != 2 || *received > emoticonMaxBytes)
            return;
        auto image = UIImage::imageWithData(result.body);
        // Data that does not decode to an image is dropped without a call to fetched.
        if (image && fetched)
            fetched(image);
    };
    *transferId = HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers), DispatchQueue::main());
    return nullptr;
}

Ref<NSObject> TLFZXKFEMRegistUtil::transformModelWithMessageModel(const Ref<NSObject>& model)
{
    // Changes the given object itself and returns the same one, not a copy; null passes through.
    if (model) {
        NamedSetters::setKey(*model, "type", Value(2LL));
        NamedSetters::setKey(*model, "viewType", Value(2LL));
    }
    return model;
}

void TLFZXKFEMRegistUtil::aninamtionShrink(const Ref<UIView>& view)
{
    // Pairs of seconds and scale. Each scale is relative to the original size, not to the step
    // before: up to 1.2, down to 0.8, 1.05, then 1.0, in 0.65 seconds altogether.
    bounce(view, { { 0.2, 1.2 }, { 0.15, 0.8 }, { 0.1, 1.05 }, { 0.2, 1.0 } });
}

void TLFZXKFEMRegistUtil::aninamtionShrinkQuick(const Ref<UIView>& view)
{
    // Starts by shrinking to half and takes 0.55 seconds in all.
    bounce(view, { { 0.1, 0.5 }, { 0.15, 1.05 }, { 0.1, 0.9 }, { 0.2, 1.0 } });
}
