// The demo store's IM registration service: the chat account of each demo account is created on its first store
// login, once, when the request carries the right signature. The registered accounts are what the run's chat peer
// lets log in. Also the chat's download host: the big-emoticon package (resumable) and its animated pictures.

#include "demo/store/DemoStore.h"
#include "demo/store/DemoZip.h"

#include "src/foundation/TLBCommonCrypto.h"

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

// The profile ids of the demo accounts: their chat accounts are the ones the service knows how to create.
std::vector<std::string> chatDemoProfileIds()
{
    std::vector<std::string> ids;
    auto bytes = FileIO::readFile(DemoStore::optionsFromSettings().dataFolder + "/account/demoAccount.json");
    auto data = bytes ? Json::parse(*bytes, nullptr, false) : Json();
    if (!data.is_object())
        return ids;
    for (auto& account : data.value("accounts", Json::array())) {
        auto id = account.is_object() ? account.value("profile", Json::object()).value("profileID", "") : "";
        if (!id.empty())
            ids.push_back(id);
    }
    return ids;
}

// The three big emoticons of the demo package: display title and picture name.
constexpr std::pair<const char*, const char*> chatDemoEmoticons[] = {
    { "笑一个", "tiger_1" },
    { "好开心", "tiger_2" },
    { "眨眨眼", "tiger_3" },
};

std::string chatDemoPicture(const std::string& name)
{
    return FileIO::readFile(DemoStore::optionsFromSettings().dataFolder + "/pictures/emoticon/" + name).value_or("");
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
    files.insert(files.begin(), { "config.txt", config.dump() });
    return DemoZip::archiveOf(files);
}

}

DEMO_STORE_ROUTES(chat)
{
    auto appKey = chatDemoSetting("TLFZXKFDefaultUrl.registerAppKey.production");
    for (auto& profileId : chatDemoProfileIds()) {
        auto username = profileId + "u";
        store.route("GET", "/api/rest/users/" + appKey + "/" + username, DemoStore::Access::Anyone,
            [appKey, username](const DemoCall& call, DemoState& state) {
                auto expected = TLBCommonCrypto::md5EncryptLower32("appkey=" + appKey
                    + "&key=" + chatDemoSetting("TLFZXKFEMRegistUtil.signWord") + "&username=" + username);
                if (call.field("sign").value_or("") != expected)
                    return DemoReply::failure("签名错误");
                auto& users = state.section("chat")["users"];
                if (!users.is_object())
                    users = Json::object();
                users[username] = true;
                return DemoReply::json({ { "isSuccess", "Y" }, { "state", true } });
            });
    }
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
