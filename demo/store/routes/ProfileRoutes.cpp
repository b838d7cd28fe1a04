// The account information and settings: the profile changes of the run (nickname, gender, the birthday once, the
// avatar), the personal files, the logout, the push host's switch per device and its feedback handler. What a
// user changed is kept in state.section("profile") by user name, and the profile replies show it.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>

namespace {

// A nickname someone else has.
constexpr const char* profileTakenNickName = "途洛达人";
constexpr const char* profileAvatarPath = "/pictures/account/userAvatar.jpg";
constexpr const char* profileAvatarHost = "https://m.tulo.example";

Json& profileOf(DemoState& state, const std::string& user)
{
    auto& users = state.section("profile")["users"];
    if (!users.is_object())
        users = Json::object();
    auto& profile = users[user];
    if (!profile.is_object())
        profile = Json::object();
    return profile;
}

DemoReply profileSuccess() { return DemoReply::json(Json { { "isSuccess", "Y" } }); }

// Each member's picture by its number ({ "user", "bytes" }): its address carries the number, never the login name.
Json& profileAvatars(DemoState& state)
{
    auto& avatars = state.section("profile")["avatars"];
    if (!avatars.is_object())
        avatars = Json::object();
    return avatars;
}

// The bytes of a kept picture: "picture" as the state file keeps uploads; earlier runs kept them as JSON binary
// under "bytes".
std::optional<std::string> profileAvatarBytes(const Json& avatar)
{
    if (!avatar.is_object())
        return std::nullopt;
    if (auto picture = avatar.find("picture"); picture != avatar.end())
        return DemoJson::uploadBytes(*picture);
    auto bytes = avatar.find("bytes");
    return bytes == avatar.end() ? std::nullopt : DemoJson::uploadBytes(*bytes);
}

// The number of the user's picture: the one it has, else the next free one (0 stays the older file's picture).
std::string profileAvatarNumber(Json& avatars, const std::string& user)
{
    for (const auto& [number, avatar] : avatars.items()) {
        if (DemoJson::string(avatar, "user") == user)
            return number;
    }
    auto next = avatars.size() + 1;
    while (avatars.contains(std::to_string(next)))
        ++next;
    return std::to_string(next);
}

// Whether a nickname is another member's: the one held elsewhere, or one a member of the store shows now (its own
// choice, else its account's, else its login name). A member may keep its own.
bool profileNicknameTaken(DemoState& state, const std::string& user, const std::string& nickname)
{
    if (nickname == profileTakenNickName)
        return true;
    std::set<std::string> members;
    for (const auto& account : JsonShape::arrayAt(DemoJson::dataFile("/account/demoAccount.json"), "accounts"))
        members.insert(DemoJson::string(account, "loginName"));
    for (const char* section : { "profile", "registration" }) {
        auto known = state.section(section).value(section == std::string("profile") ? "users" : "accounts", Json());
        if (known.is_object())
            for (const auto& [member, record] : known.items())
                members.insert(member);
    }
    return std::any_of(members.begin(), members.end(), [&](const std::string& member) {
        return !member.empty() && member != user && DemoMember::nickname(state, member) == nickname;
    });
}

DemoReply profileModify(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto flag = DemoJson::string(body, "fieldFlag");
    auto value = DemoJson::string(body, "fieldValue");
    auto& profile = profileOf(state, call.user);
    if (flag == "1") {
        if (value.empty())
            return DemoReply::failure("请输入昵称");
        if (profileNicknameTaken(state, call.user, value))
            return DemoReply::failure("昵称已被使用", "E002");
        profile["userNikeName"] = value;
        return profileSuccess();
    }
    if (flag == "2") {
        if (value != "1" && value != "2")
            return DemoReply::failure("参数错误");
        profile["gender"] = value == "2" ? "男" : "女";
        return profileSuccess();
    }
    if (flag == "3") {
        if (DemoJson::string(profile, "isBirthdaySetupFinally") == "Y")
            return DemoReply::failure("不能重复设置生日");
        if (!std::regex_match(value, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}")))
            return DemoReply::failure("参数错误");
        profile["birthday"] = value;
        profile["isBirthdaySetupFinally"] = "Y";
        return profileSuccess();
    }
    return DemoReply::failure("参数错误");
}

// The avatar: the one file of the upload becomes the user's picture, served back at its own address.
DemoReply profileAvatarUpload(const DemoCall& call, DemoState& state)
{
    for (const auto& [name, data] : call.files) {
        if (name != "file")
            continue;
        bool isJPEG = data.size() > 3 && static_cast<unsigned char>(data[0]) == 0xFF
            && static_cast<unsigned char>(data[1]) == 0xD8;
        if (!isJPEG)
            return DemoReply::json(Json { { "isSuccess", "N" }, { "failReason", "图片格式错误" } });
        auto& avatars = profileAvatars(state);
        auto number = profileAvatarNumber(avatars, call.user);
        avatars[number] = Json { { "user", call.user }, { "picture", DemoJson::keptUpload(data) } };
        auto& profile = profileOf(state, call.user);
        long long version = DemoJson::number(profile, "avatarVersion", 0) + 1;
        profile["avatarVersion"] = std::to_string(version);
        profile["memberIcon"]
            = std::string(profileAvatarHost) + profileAvatarPath + "?id=" + number + "&v=" + std::to_string(version);
        return profileSuccess();
    }
    return DemoReply::json(Json { { "isSuccess", "N" }, { "failReason", "没有图片" } });
}

// The six lists of the personal file, with the user's answers of this run.
Json profilePersonalFiles(DemoState& state, const std::string& user)
{
    static const std::pair<const char*, std::vector<const char*>> lists[] {
        { "maritalStatusList", { "未婚", "已婚", "保密" } },
        { "familyMonthIncomeList", { "5000元以下", "5000-10000元", "10000-20000元", "20000元以上" } },
        { "familyMemberNumList", { "1人", "2人", "3人", "4人及以上" } },
        { "educationList", { "高中及以下", "大专", "本科", "硕士及以上" } },
        { "occupationList", { "学生", "职员", "自由职业", "其他" } },
        { "concernCategoryList", { "家电", "手机数码", "电脑办公", "家居", "食品", "服装" } },
    };
    auto& answers = state.section("profile")["personalFiles"][user];
    Json reply { { "isSuccess", "Y" } };
    // The flags follow the screen's order, not the lists': the family size is "3" and the education "4".
    const int flagOfList[] = { 1, 2, 3, 4, 5, 6 };
    for (size_t index = 0; index < std::size(lists); ++index) {
        auto& [key, names] = lists[index];
        std::string chosen = answers.is_object() ? DemoJson::string(answers, std::to_string(flagOfList[index]).c_str())
                                                 : std::string();
        Json options = Json::array();
        for (size_t option = 0; option < names.size(); ++option) {
            std::string code = std::to_string(index == 5 ? 11 + option : 1 + option);
            bool isChosen = (";" + chosen + ";").find(";" + code + ";") != std::string::npos;
            options.push_back({ { "code", code }, { "name", names[option] }, { "isSelected", isChosen ? "Y" : "N" } });
        }
        reply[key] = options;
    }
    return reply;
}

Json& pushSwitches(DemoState& state)
{
    auto& switches = state.section("profile")["push"];
    if (!switches.is_object())
        switches = Json::object();
    return switches;
}

}

// An earlier run's file kept one picture for the whole store ("avatar"): the demo member's, number 0, which the
// addresses of that run (without a number) still show.
DEMO_STATE_MIGRATION(profileAvatar, 1)
{
    auto* found = state.keptObject("profile");
    if (!found || !found->contains("avatar"))
        return;
    auto& section = *found;
    auto older = section["avatar"];
    section.erase("avatar");
    auto& avatars = section["avatars"];
    if (!avatars.is_object())
        avatars = Json::object();
    if (older.is_object() && !avatars.contains("0")) {
        older["user"] = DemoMember::seedOwner;
        avatars["0"] = older;
    }
}

DEMO_STORE_ROUTES(profile)
{
    store.route("POST", "/mobile/profile/modifyUserInfo.jsp", DemoStore::Access::LoggedIn, profileModify);
    store.route("POST", "/mobile/profile/userImageUploader.jsp", DemoStore::Access::LoggedIn, profileAvatarUpload);
    store.route("GET", profileAvatarPath, DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto& avatars = profileAvatars(state);
        auto number = call.field("id").value_or("0");
        auto avatar = avatars.find(number);
        auto bytes = avatar == avatars.end() ? std::nullopt : profileAvatarBytes(*avatar);
        if (!bytes)
            return DemoReply { .status = 404, .contentType = "text/plain", .body = "no avatar" };
        return DemoReply { .status = 200, .contentType = "image/jpeg", .body = std::move(*bytes) };
    });
    store.route("POST", "/mobile/profile/getPersonalFiles.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) { return DemoReply::json(profilePersonalFiles(state, call.user)); });
    store.route("POST", "/mobile/profile/updatePersonalFiles.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto flag = DemoJson::string(body, "fieldFlag");
            if (flag.size() != 1 || flag < "1" || flag > "6")
                return DemoReply::failure("参数错误");
            state.section("profile")["personalFiles"][call.user][flag] = DemoJson::string(body, "fieldValue");
            return profileSuccess();
        });
    // The logout ends the session of the cookie it carries; without one there is nothing to end.
    store.route("POST", "/mobile/profile/userLogout.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            if (!call.user.empty())
                state.logOut();
            return profileSuccess();
        });
    store.route("GET", "/MessagePush/DevicePushStatistic.ashx", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto token = DemoJson::string(body, "token");
            auto push = DemoJson::number(body, "push", -1);
            auto& switches = pushSwitches(state);
            if (token.empty())
                return DemoReply::failure("缺少设备标识");
            if (push == 0 || push == 1)
                switches[token] = push;
            // A device the host has not heard of yet gets pushes.
            long long kept = DemoJson::integer(switches, token.c_str(), 1LL);
            return DemoReply::json(Json { { "isSuccess", "Y" }, { "push", kept } });
        });
    store.route("POST", "/MobileFeedback/FeedbackHandler.ashx", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            if (DemoJson::string(body, "userFeed").empty())
                return DemoReply::failure("请输入您的建议");
            auto& feedback = state.section("profile")["feedback"];
            if (!feedback.is_array())
                feedback = Json::array();
            feedback.push_back(body);
            return profileSuccess();
        });
}
