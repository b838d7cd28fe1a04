// The demo store's IM registration service: the chat account of each demo account, and of each account registered in
// the run (a phone registration, a bound member card), is created on its first store login, once, when the request
// carries the right signature. The registered accounts are what the run's chat peer lets log in. Also the chat's
// download host: the big-emoticon package (resumable) and its animated pictures.

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/DemoZip.h"


#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string chatDemoSetting(const std::string& name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Whether the profile id is a member's: a demo account's, or one whose phone registered or bound a card this run
// (their profiles are "R" and the phone number).
bool chatDemoIsMember(DemoState& state, const std::string& profileId)
{
    for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts")) {
        if (account.is_object() && account.value("profile", Json::object()).value("profileID", "") == profileId)
            return true;
    }
    if (profileId.size() < 2 || profileId[0] != 'R')
        return false;
    auto mobile = profileId.substr(1);
    const auto& registration = state.section("registration");
    auto accounts = registration.value("accounts", Json::object());
    if (accounts.is_object() && accounts.contains(mobile))
        return true;
    for (auto& bound : registration.value("boundCards", Json::object())) {
        if (bound.is_string() && bound.get<std::string>() == mobile)
            return true;
    }
    return false;
}

// The three big emoticons of the demo package: display title and picture name.
constexpr std::pair<const char*, const char*> chatDemoEmoticons[] = {
    { "笑一个", "tiger_1" },
    { "好开心", "tiger_2" },
    { "眨眨眼", "tiger_3" },
};

std::string chatDemoPicture(const std::string& name)
{
    return FileIO::readFile(DemoStore::dataFolderFromSettings() + "/pictures/emoticon/" + name).value_or("");
}

// "config.txt", the covers and the pictures, as the emoticon panel reads them.
std::string chatDemoEmoticonPackage()
{
    Json config = Json::array();
    std::vector<std::pair<std::string, std::string>> files;
    int number = 0;
    for (auto& [title, icon] : chatDemoEmoticons) {
        config.push_back({ { "name", title }, { "icon", icon } });
        auto cover = "cover_g" + std::to_string(++number) + ".png";
        files.emplace_back(cover, chatDemoPicture(cover));
        files.emplace_back(std::string(icon) + ".gif", chatDemoPicture(std::string(icon) + ".gif"));
    }
    files.insert(files.begin(), { "config.txt", JsonDescription::jsonText(config) });
    return DemoZip::archiveOf(files);
}

}

DEMO_STORE_ROUTES(chat)
{
    auto appKey = chatDemoSetting("TLFZXKFDefaultUrl.registerAppKey.production");
    store.routeBelow("GET", "/api/rest/users/" + appKey + "/", DemoStore::Access::Anyone,
        [appKey](const DemoCall& call, DemoState& state) {
            auto username = call.path.substr(call.path.rfind('/') + 1);
            auto expected = DemoCrypto::md5Lower("appkey=" + appKey
                + "&key=" + chatDemoSetting("TLFZXKFEMRegistUtil.signWord") + "&username=" + username);
            if (call.field("sign").value_or("") != expected)
                return DemoReply::failure("签名错误");
            if (username.size() < 2 || username.back() != 'u'
                || !chatDemoIsMember(state, username.substr(0, username.size() - 1)))
                return DemoReply::failure("用户不存在");
            auto& users = state.section("chat")["users"];
            if (!users.is_object())
                users = Json::object();
            users[username] = true;
            return DemoReply::json({ { "isSuccess", "Y" }, { "state", true } });
        });
    store.route("GET", "/zxkf/emoticon/tiger/360.zip", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) { return DemoZip::archiveReply(chatDemoEmoticonPackage(), call.range); });
    for (auto& emoticon : chatDemoEmoticons) {
        std::string icon = emoticon.second;
        for (auto& path : { "/360/" + icon, "/360/" + icon + ".gif" }) {
            store.route("GET", path, DemoStore::Access::Anyone, [icon](const DemoCall&, DemoState&) {
                return DemoReply { .contentType = "image/gif", .body = chatDemoPicture(icon + ".gif") };
            });
        }
    }
}
