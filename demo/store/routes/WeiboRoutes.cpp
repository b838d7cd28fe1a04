// The two Weibo services as the share sheet meets them: each service's authorisation page titled "授权", whose link
// hands back a code (Sina Weibo) or a token after "#" (Tencent Weibo); the token routes; the posts, which keep the
// run's texts and refuse a repeat on Sina Weibo; the follow check and follow; and six friends on each service.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivityPages.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// Issued by sinaAccessToken and compared by hasSinaToken, so a caller that went through the token
// route passes every later Sina check.
constexpr const char* sinaToken = "demo-sina-token";
// Handed out both in the authorisation link and by tencentRefresh, so a refresh leaves the caller
// with the same accepted token.
constexpr const char* tencentToken = "demo-tencent-token";
constexpr const char* avatarHost = "https://m.tulo.example";

// A missing or non-text setting reads as "", because get<std::string>() on another JSON type would
// throw.
std::string weiboSetting(const char* key)
{
    const auto value = NSBundle::mainBundle()->setting(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Only an http or https redirect address is linked to.
bool isWebAddress(const std::string& address)
{
    return address.starts_with("https://") || address.starts_with("http://");
}

// An empty target leaves the link out: the page still opens, but there is nothing to agree to. The
// target goes through escaped() because it lands inside a quoted href, and Tencent's holds several
// "&".
DemoReply authorizePage(const std::string& target)
{
    std::string body = "<p>途洛在线将获得你的公开信息和发微博的权限。</p>";
    if (!target.empty())
        body += "<p><a href=\"" + DemoActivityPages::escaped(target) + "\">同意授权</a></p>";
    return DemoReply { .contentType = "text/html; charset=utf-8",
        .body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>授权</title></head><body>" + body
            + "</body></html>\n" };
}

// The friends both services list: Chinese, Latin and digit names, one name twice.
struct DemoFriend {
    const char* name;
    // Ends the picture path on both services and, on Tencent Weibo, also makes the account name,
    // so it has to differ per friend: the two entries named Tom are told apart by a2 and a6.
    const char* avatar;
};
const DemoFriend demoFriends[]
    = { { "张小明", "a1" }, { "Tom", "a2" }, { "李雷", "a3" }, { "zoe", "a4" }, { "1号买手", "a5" }, { "Tom", "a6" } };

// The code in the link is the literal sinaAccessToken compares with; change both together. A
// redirect that is missing or not a web address gives the page without its link.
DemoReply sinaAuthorize(const DemoCall& call, DemoState&)
{
    const auto redirect = call.field("redirect_uri").value_or("");
    return authorizePage(isWebAddress(redirect) ? redirect + "?code=demo-sina-code" : std::string());
}

// Exchanges the code for the token. Both fields must match, and a missing field equals no text,
// not even "", so it gets the 400 reply.
DemoReply sinaAccessToken(const DemoCall& call, DemoState&)
{
    // Read from the form as its declared type gives it: a body the type does not describe never gets here.
    if (call.field("code") != "demo-sina-code"
        || call.field("client_secret") != weiboSetting("TLSinaWeiboShareManager.appSecret"))
        return DemoReply { .status = 400, .body = R"({"error_code":21325,"error":"invalid_grant"})" };
    return DemoReply::json({ { "access_token", sinaToken }, { "uid", "1001" }, { "remind_in", "157679999" },
        { "refresh_token", "demo-sina-refresh" } });
}

// A request without the field is refused too, since an empty optional never equals a text.
bool hasSinaToken(const DemoCall& call) { return call.field("access_token") == sinaToken; }

DemoReply sinaRefused()
{
    return DemoReply { .status = 401, .body = R"({"error_code":21332,"error":"invalid_access_token"})" };
}

// Serves both the upload and the update route, so a text sent through one is refused as a repeat
// on the other. Posting "hello" twice gives id 1, then status 400 with error 20019. A missing
// status counts as the text "".
DemoReply sinaPost(const DemoCall& call, DemoState& state)
{
    if (!hasSinaToken(call))
        return sinaRefused();
    auto text = call.field("status").value_or("");
    // Indexing a key not yet there inserts null, which the next check turns into an empty array;
    // later calls find the array and add to it.
    auto& posts = state.section("weibo")["sinaPosts"];
    if (!posts.is_array())
        posts = Json::array();
    for (const auto& post : posts) {
        if (post == text)
            return DemoReply { .status = 400, .body = R"({"error_code":20019,"error":"repeat content!"})" };
    }
    // Stored before the reply is built, so the size read for the id already counts this post and
    // ids start at 1.
    posts.push_back(text);
    return DemoReply::json({ { "id", static_cast<long long>(posts.size()) }, { "text", text } });
}

// Reads false until sinaFriendshipCreate has set the flag in the same section.
DemoReply sinaFriendshipShow(const DemoCall& call, DemoState& state)
{
    if (!hasSinaToken(call))
        return sinaRefused();
    const bool isFollowing = state.section("weibo").value("sinaFollows", false);
    return DemoReply::json({ { "source", { { "following", isFollowing } } } });
}

// Repeating the call changes nothing, and the id in the reply is fixed whatever account the
// request names.
DemoReply sinaFriendshipCreate(const DemoCall& call, DemoState& state)
{
    if (!hasSinaToken(call))
        return sinaRefused();
    state.section("weibo")["sinaFollows"] = true;
    return DemoReply::json({ { "id", 2093518841 } });
}

DemoReply sinaBilateral(const DemoCall& call, DemoState&)
{
    if (!hasSinaToken(call))
        return sinaRefused();
    Json users = Json::array();
    for (const auto& each : demoFriends) {
        users.push_back({ { "screen_name", each.name },
            { "profile_image_url", std::string(avatarHost) + "/weibo/180/avatars/" + each.avatar + ".png" } });
    }
    return DemoReply::json({ { "users", users }, { "total_number", users.size() } });
}

// No code exchange here: the token and its companions follow "#", the part of an address a browser
// keeps to itself, so the client has to read them from the link's address.
DemoReply tencentAuthorize(const DemoCall& call, DemoState&)
{
    const auto redirect = call.field("redirect_uri").value_or("");
    return authorizePage(isWebAddress(redirect) ? redirect + "#access_token=" + tencentToken
                + "&expires_in=604800&openid=demo-openid&openkey=demo-openkey"
                  "&refresh_token=demo-tencent-refresh&name=tulo_demo&nick=途洛买家"
                                                : std::string());
}

// Success and failure are both name=value text with no status set here, so the caller tells them
// apart by errorCode.
DemoReply tencentRefresh(const DemoCall& call, DemoState&)
{
    if (call.field("refresh_token") != "demo-tencent-refresh")
        return DemoReply { .contentType = "text/plain", .body = "errorCode=36&domain=TCOAuthErrorDomain" };
    return DemoReply { .contentType = "text/plain",
        .body = std::string("access_token=") + tencentToken
            + "&expires_in=604800&refresh_token=demo-tencent-refresh&name=tulo_demo" };
}

// Unlike sinaRefused, no HTTP status is set: the refusal is in the body, where a "ret" of 3 stands
// against the 0 of accepted calls.
DemoReply tencentRefused()
{
    return DemoReply::json({ { "ret", 3 }, { "errorcode", 1 }, { "msg", "check sign error" } });
}

// Repeats are accepted: the same content twice is stored twice, with ids "1" and "2". The id is
// text here, a number on Sina Weibo.
DemoReply tencentPost(const DemoCall& call, DemoState& state)
{
    if (call.field("access_token") != tencentToken)
        return tencentRefused();
    auto& posts = state.section("weibo")["tencentPosts"];
    if (!posts.is_array())
        posts = Json::array();
    posts.push_back(call.field("content").value_or(""));
    return DemoReply::json(
        { { "ret", 0 }, { "errorcode", 0 }, { "data", { { "id", std::to_string(posts.size()) } } } });
}

DemoReply tencentCheck(const DemoCall& call, DemoState& state)
{
    if (call.field("access_token") != tencentToken)
        return tencentRefused();
    const bool isFollowing = state.section("weibo").value("tencentFollows", false);
    // The answer is keyed by the request's own "names" text, whole: names=shop gives {"shop":
    // false} before tencentAdd has run and {"shop": true} after. One flag serves every name.
    return DemoReply::json(
        { { "ret", 0 }, { "errorcode", 0 }, { "data", { { call.field("names").value_or(""), isFollowing } } } });
}

DemoReply tencentAdd(const DemoCall& call, DemoState& state)
{
    if (call.field("access_token") != tencentToken)
        return tencentRefused();
    state.section("weibo")["tencentFollows"] = true;
    return DemoReply::json({ { "ret", 0 }, { "errorcode", 0 } });
}

DemoReply tencentIdols(const DemoCall& call, DemoState&)
{
    if (call.field("access_token") != tencentToken)
        return tencentRefused();
    Json info = Json::array();
    for (const auto& each : demoFriends) {
        info.push_back({ { "name", std::string("demo_") + each.avatar }, { "nick", each.name },
            { "head", std::string(avatarHost) + "/weibo/heads/" + each.avatar } });
    }
    return DemoReply::json({ { "ret", 0 }, { "errorcode", 0 }, { "data", { { "info", info }, { "hasnext", 1 } } } });
}

}

// Each route is open to Anyone, so the handlers check the tokens themselves; a new handler that
// needs one must do the same before it touches the state.
DEMO_STORE_ROUTES(weibo)
{
    store.route("GET", "/2/oauth2/authorize", DemoStore::Access::Anyone, sinaAuthorize);
    store.route("POST", "/2/oauth2/access_token", DemoStore::Access::Anyone, sinaAccessToken);
    store.route("POST", "/2/statuses/upload.json", DemoStore::Access::Anyone, sinaPost);
    store.route("POST", "/2/statuses/update.json", DemoStore::Access::Anyone, sinaPost);
    store.route("GET", "/2/friendships/show.json", DemoStore::Access::Anyone, sinaFriendshipShow);
    store.route("POST", "/2/friendships/create.json", DemoStore::Access::Anyone, sinaFriendshipCreate);
    store.route("GET", "/2/friendships/friends/bilateral.json", DemoStore::Access::Anyone, sinaBilateral);
    store.route("GET", "/cgi-bin/oauth2/authorize/ios", DemoStore::Access::Anyone, tencentAuthorize);
    store.route("GET", "/cgi-bin/oauth2/access_token", DemoStore::Access::Anyone, tencentRefresh);
    store.route("POST", "/api/t/add", DemoStore::Access::Anyone, tencentPost);
    store.route("POST", "/api/t/add_pic_url", DemoStore::Access::Anyone, tencentPost);
    store.route("GET", "/api/friends/check", DemoStore::Access::Anyone, tencentCheck);
    store.route("POST", "/api/friends/add", DemoStore::Access::Anyone, tencentAdd);
    store.route("GET", "/api/friends/idollist", DemoStore::Access::Anyone, tencentIdols);
}
