/*
 * Drives the Weibo compose screen's network calls: posting, following the store's account and
 * listing mutual friends. Each operation starts a request through request() and keeps it in its
 * own field, with this screen as the delegate. Successful answers are told apart by the end of the
 * request's URL, failures by comparing the request with those fields. Following takes two steps,
 * since the answer to the first request decides whether the second is sent.
 */
#include "src/ShareModule/TLFSinaWeiBoVC.h"

#include "src/ShareModule/TLAuthShareEngine.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFSinaWeiBoVC)

namespace {

std::string sinaComposeSetting(const char* key)
{
    // A setting that is absent or not a string reads as empty text.
    const auto value = NSBundle::mainBundle()->setting(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

bool endsWith(const std::string& text, const std::string& tail) { return text.ends_with(tail); }

}

TLFSinaWeiBoVC::~TLFSinaWeiBoVC()
{
    // Requests and client are shared objects that may outlive the screen, so each is cut loose
    // here to keep late answers from reaching a destroyed delegate.
    for (auto* running : { &reqUpdate, &reqUpload, &reqFriendshipsShow, &reqCreat, &reqBilateral }) {
        if (*running) {
            (*running)->disconnect();
            (*running)->delegate.reset();
        }
    }
    if (sinaWeiBo)
        sinaWeiBo->delegate.reset();
}

std::string TLFSinaWeiBoVC::smallAvatarURL(const std::string& url)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const auto slash = url.find('/', start);
        // Empty parts are kept, so the "//" after the scheme yields an empty second part; the
        // fixed positions below count on it.
        parts.push_back(url.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    // A shorter address has no size part to replace.
    if (parts.size() < 7)
        return url;
    return parts[0] + "//" + parts[2] + "/" + parts[3] + "/50/" + parts[5] + "/" + parts[6];
}

Ref<SinaWeiboRequest> TLFSinaWeiBoVC::request(
    const std::string& path, SinaWeiboParams& params, const std::string& method)
{
    // Without a client nothing is sent and the caller's field becomes null.
    return sinaWeiBo ? sinaWeiBo->requestWithURL(path, params, method,
                           std::static_pointer_cast<SinaWeiboRequestDelegate>(self<TLFSinaWeiBoVC>()))
                     : nullptr;
}

void TLFSinaWeiBoVC::postText(const std::string& text, const std::string& pictureURL)
{
    const auto weakSelf = this->weakSelf<TLFSinaWeiBoVC>();
    // The post waits for the picture. The block holds the screen weakly, so closing it before the
    // download ends means that nothing is posted.
    TLAuthShareEngine::fetchPicture(pictureURL, [weakSelf, text](const std::string& data) {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        SinaWeiboParams params;
        params.set("status", text);
        // Empty data and data that does not decode as an image both lead to a post of the text
        // alone. Which field receives the request matters, as the failure handler recognises a
        // post by reqUpdate or reqUpload.
        const auto image = data.empty() ? nullptr : UIImage::imageWithData(data);
        if (image) {
            params.setPicture("pic", UIImagePNGRepresentation(*image));
            self->reqUpload = self->request("statuses/upload.json", params, "POST");
        } else {
            self->reqUpdate = self->request("statuses/update.json", params, "POST");
        }
    });
}

void TLFSinaWeiBoVC::followOfficialAccount()
{
    SinaWeiboParams params;
    params.set("target_screen_name", sinaComposeSetting("TLSinaWeiboShareManager.officialScreenName"));
    // Only asks how the two accounts stand; the follow itself is sent from the answer.
    reqFriendshipsShow = request("friendships/show.json", params, "GET");
}

void TLFSinaWeiBoVC::requestFriends()
{
    SinaWeiboParams params;
    params.set("uid", sinaWeiBo ? sinaWeiBo->userID : std::string());
    reqBilateral = request("friendships/friends/bilateral.json", params, "GET");
}

void TLFSinaWeiBoVC::requestDidFinishLoadingWithResult(SinaWeiboRequest* ended, const Json& result)
{
    // Keeps the screen alive to the end of the call, even if finishPost or showFriends leads to
    // its last other reference being dropped.
    const auto protectedSelf = self<TLFSinaWeiBoVC>();
    const std::string url = ended ? ended->url : std::string();
    if (endsWith(url, "statuses/update.json") || endsWith(url, "statuses/upload.json")) {
        // Any error code is a refusal; a repeated text has words of its own.
        if (result.is_object() && result.contains("error_code")) {
            const bool isRepeat = result.value("error", Json()) == "repeat content!";
            return finishPost(false, isRepeat ? "你已经分享过了" : "分享失败");
        }
        return finishPost(true, "分享成功");
    }
    if (endsWith(url, "friendships/show.json")) {
        // Each level falls back to null when it is missing or of another type, so an unexpected
        // answer cannot throw here.
        const auto source = result.is_object() ? result.value("source", Json()) : Json();
        const auto following = source.is_object() ? source.value("following", Json()) : Json();
        if (JsonDescription::intValue(following) == 0 && sinaWeiBo) {
            SinaWeiboParams params;
            params.set("access_token", sinaWeiBo->accessToken);
            params.set("uid", sinaComposeSetting("TLSinaWeiboShareManager.officialAccountID"));
            params.set("screen_name", sinaComposeSetting("TLSinaWeiboShareManager.officialScreenName"));
            // The answer to this request matches none of the URL endings tested here and is
            // ignored.
            reqCreat = request("friendships/create.json", params, "POST");
        }
        return;
    }
    if (endsWith(url, "friendships/friends/bilateral.json")) {
        std::vector<std::pair<std::string, std::string>> friends;
        const auto users = result.is_object() ? result.value("users", Json()) : Json();
        if (users.is_array()) {
            for (const auto& user : users) {
                if (!user.is_object())
                    continue;
                const auto name = user.value("screen_name", Json());
                const auto head = user.value("profile_image_url", Json());
                // A user without a name or picture still gets an entry, with empty text in that
                // place; only entries that are not objects are skipped.
                friends.emplace_back(name.is_string() ? name.get<std::string>() : std::string(),
                    smallAvatarURL(head.is_string() ? head.get<std::string>() : std::string()));
            }
        }
        showFriends(friends);
    }
}

void TLFSinaWeiBoVC::requestDidFailWithError(SinaWeiboRequest* ended, const SinaWeiboError&)
{
    const auto protectedSelf = self<TLFSinaWeiBoVC>();
    // A refused request (expired token) has no request: it is whichever call the screen was waiting for.
    const bool isPost = ended ? (ended == reqUpdate.get() || ended == reqUpload.get())
                              : (submitIndicator != nullptr);
    // With no request to compare, a running post takes precedence: if both indicators are up, the
    // failure counts as the post's and friendsFailed is not called.
    const bool isFriends = ended ? ended == reqBilateral.get() : (!isPost && friendsIndicator != nullptr);
    if (isPost)
        return finishPost(false, "分享失败");
    // Failures of the two follow requests match neither case and pass without a message.
    if (isFriends)
        friendsFailed();
}
