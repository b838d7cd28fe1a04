// The discovery tab: the new-discovery channel (quick entries, gift shopping, new products with their page, discovery
// and the trend shop) and the trend-shop content service. The service has 23 photo posts, ten to a page from the
// newest, with tags beside, before and cut short of their points, eight tags on one post, a stop at an empty tag id,
// comment counts of 0, 1, 3 and 45 and a poster without a name; its tags name goods of the catalogue and search
// keywords. Likes and comments are kept per user; a comment must carry its signature, and only one's own comments go.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/CinemaRoutes.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"


#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr int trendDemoPostCount = 23;
constexpr const char* trendDemoSection = "trendShop";
// The gift model the goods page checks: a goods page opened with it sells the goods as a gift.
constexpr const char* discoveryDemoGiftModel = "GM2026";
// The gift guide the gift-shopping block opens: the goods its pictures show, each opening its gift goods page.
constexpr const char* discoveryDemoGiftLink = "https://m.tulo.example/act/gift-guide.html";
constexpr std::pair<const char*, const char*> discoveryGiftGoods[]
    = { { "P1002", "1002001" }, { "H1006", "HS1006" }, { "P2012", "S2012" } };

// The discovery story's goods: the earphones the story is about.
constexpr std::pair<const char*, const char*> discoveryStoryGoods { "P1002", "1002001" };
constexpr const char* discoveryStoryLink = "https://m.tulo.example/act/faxianxing.html";
constexpr const char* discoveryStoryTheme = "一副耳机的旅行";
// The story's own wide picture: the earphones on their way.
constexpr const char* discoveryStoryPicture = "/pictures/discovery/story.png";
constexpr const char* discoveryStoryBlurb = "降噪耳机陪你走过城市与山野，安静只属于你。";

// The new goods the new-products block shows, each as its goods page shows it; the block opens a page of them, each
// opening its goods page.
constexpr std::pair<const char*, const char*> discoveryNewGoods[]
    = { { "P1071", "1071001" }, { "P1006", "1006001" }, { "P1002", "1002001" } };
constexpr const char* discoveryNewGoodsLink = "https://m.tulo.example/act/xinpin.html";

// A small page of the discovery tab: its title, its words and its goods, each at its goods page's name and price,
// linked to that page (as a gift, with the gift model).
DemoReply discoveryGoodsPage(const char* title, const std::string& words,
    const std::vector<std::pair<const char*, const char*>>& goods, const char* model = nullptr)
{
    std::string body = "<h1>" + std::string(title) + "</h1>" + words;
    for (auto [goodsNo, skuID] : goods) {
        const auto& shown = DemoCatalogue::goodsPageSku(goodsNo, skuID);
        std::string link = std::string(model ? "gift_product-" : "product-") + goodsNo + "-" + skuID
            + (model ? std::string("-") + model : std::string());
        body += "<p><img src=\"" + DemoCatalogue::pictureOf(shown) + "\" width=\"120\" height=\"120\"></p>"
            + "<p><a href=\"https://m.tulo.example/" + link + ".html\">" + DemoJson::text(shown, "name") + " ￥"
            + DemoJson::text(shown, "shownPrice") + "</a></p>";
    }
    return DemoReply { .contentType = "text/html; charset=utf-8",
        .body = "<html><head><meta charset=\"utf-8\"><title>" + std::string(title) + "</title></head><body>" + body
            + "</body></html>" };
}

Json discoveryNewGoodsItems()
{
    Json items = Json::array();
    for (auto [goodsNo, skuID] : discoveryNewGoods) {
        const auto& shown = DemoCatalogue::goodsPageSku(goodsNo, skuID);
        items.push_back(
            { { "promImg", DemoCatalogue::pictureOf(shown) }, { "promPrice", DemoJson::text(shown, "shownPrice") } });
    }
    return items;
}

DemoReply discoveryNewGoodsPage()
{
    return discoveryGoodsPage("新品抢先", "<p>商品抢先看，新品上市第一时间看到。</p>",
        { std::begin(discoveryNewGoods), std::end(discoveryNewGoods) });
}

Json discoveryGiftPictures()
{
    Json goods = Json::array();
    for (auto [goodsNo, skuID] : discoveryGiftGoods)
        goods.push_back(
            { { "skuThumbImgUrl", DemoCatalogue::pictureOf(DemoCatalogue::goodsPageSku(goodsNo, skuID)) } });
    return goods;
}

// Each entry shows the sign of its kind, a picture of its own.
Json discoveryDemoEntry(Json type, const char* name, Json extra = Json::object())
{
    auto kind = type.is_string() ? type.get<std::string>() : JsonDescription::jsonText(type);
    extra["type"] = std::move(type);
    extra["name"] = name;
    extra["imgUrl"] = DemoCatalogue::pictureAddress("/pictures/discovery/entry-" + kind + ".png");
    return extra;
}

Json trendDemoPost(int number, const std::string& user, DemoState& state);

Json trendDemoCard(const Json& post)
{
    auto created = DemoJson::text(post, "timeCreated");
    return { { "userName", post["postUser"]["uname"] },
        { "postTime", created.size() >= 10 ? created.substr(5, 5) : created }, { "likeCount", post["likeCount"] },
        { "commentCount", post["commentCount"] }, { "userImgUrl", "" }, { "fashionImgUrl", "" },
        { "imgIntro", post["intro"] } };
}

// The channel; its trend-shop card shows the feed's newest post as the feed gives it to the user.
Json discoveryDemoChannel(const std::string& user, DemoState& state)
{
    Json entries = Json::array({ discoveryDemoEntry(5, "手机充值"), discoveryDemoEntry("6", "彩票"),
        discoveryDemoEntry(8, "电影票"),
        discoveryDemoEntry(
            10, "品牌特卖", { { "menuLink", "https://m.tulo.example/vipchannel.html" }, { "menuName", "品牌特卖" } }),
        discoveryDemoEntry(14, "摇一摇"), discoveryDemoEntry(15, "我的订单"), discoveryDemoEntry(7, "旧入口"),
        discoveryDemoEntry(17, "浏览历史"), discoveryDemoEntry(30, "积分商城"), discoveryDemoEntry(999, "更多服务") });
    auto block = [](const char* name, const char* inTip, const char* url, Json data) {
        return Json { { "name", name }, { "inTip", inTip }, { "bgColor", "" }, { "url", url }, { "imgUrl", "" },
            { "data", std::move(data) } };
    };
    Json tags = Json::array();
    for (const char* name : { "送爸妈", "送女友", "给孩子们的节日惊喜礼物", "送同事", "生日" })
        tags.push_back({ { "tagName", name }, { "url", discoveryDemoGiftLink } });
    return { { "isSuccess", "Y" }, { "fastIns", entries },
        { "subChannels",
            { { "sort", Json::array({ "lwt", "xpsf", "fxx", "cd", "zzz" }) },
                { "lwt",
                    block("礼物淘", "贴心礼物攻略", discoveryDemoGiftLink,
                        { { "goods", discoveryGiftPictures() }, { "tags", tags } }) },
                { "xpsf", block("新品抢先", "商品抢先看", discoveryNewGoodsLink, discoveryNewGoodsItems()) },
                // The story's card draws its picture wide across the row: a picture of that shape, not the goods'.
                { "fxx",
                    block("发现星", "发现新奇特之旅", discoveryStoryLink,
                        { { "theme", discoveryStoryTheme }, { "skuThumbImgUrl",
                                DemoCatalogue::pictureAddress(discoveryStoryPicture) },
                            { "skuShortDesc", discoveryStoryBlurb } }) },
                { "cd", block("潮电", "去看看", "", trendDemoCard(trendDemoPost(1, user, state))) } } } };
}

Json trendDemoTag(const char* id, const char* type, const char* title, const char* x, const char* y,
    const char* productId = "", const char* skuId = "")
{
    return { { "tagId", id }, { "tagType", type }, { "tagTitle", title }, { "skuId", skuId },
        { "productId", productId }, { "tagX", x }, { "tagY", y } };
}

Json trendDemoUser(const std::string& uid, const std::string& name)
{
    return { { "uid", uid }, { "uname", name }, { "avater", "" } };
}

// Post 1 is the newest; the photo ids count down so that a page goes on after the last id shown.
std::string trendDemoPhotoId(int number) { return "TP" + std::to_string(100 + trendDemoPostCount + 1 - number); }

int trendDemoCommentCount(int number)
{
    switch (number) {
    case 2:
        return 45;
    case 3:
        return 3;
    case 4:
        return 1;
    default:
        return 0;
    }
}

Json trendDemoTags(int number)
{
    switch (number) {
    case 1:
        return Json::array({ trendDemoTag("1", "product", "降噪蓝牙耳机", "12", "30", "P1002", "1002001"),
            trendDemoTag("2", "product", "纯棉T恤", "88", "55", "P1001", "1001001"),
            trendDemoTag("3", "text", "手机也可以拍出好照片", "22", "80") });
    case 2: {
        Json tags = Json::array();
        // Eight tags on the phone's picture, each naming the part it points at.
        static const char* const parts[] = { "屏幕", "听筒", "摄像头", "机身", "电源键", "音量键", "充电口", "扬声器" };
        for (int index = 1; index <= 8; ++index)
            tags.push_back(trendDemoTag(
                std::to_string(index).c_str(), "text", parts[index - 1], "10", std::to_string(index * 10).c_str()));
        return tags;
    }
    case 3:
        return Json::array(
            { trendDemoTag("1", "text", "耳机", "30", "20"), trendDemoTag("2", "text", "手机", "30", "40"),
                trendDemoTag("", "text", "不显示", "30", "60"), trendDemoTag("4", "text", "不显示", "30", "80") });
    default:
        return Json::array({ trendDemoTag("1", "text", "手机", "40", "40") });
    }
}

// The comments the service started with, newest first.
Json trendDemoBaseComments(int number)
{
    Json comments = Json::array();
    for (int index = trendDemoCommentCount(number); index >= 1; --index) {
        auto id = trendDemoPhotoId(number) + "C" + std::to_string(index);
        comments.push_back({ { "commentId", id },
            { "postUser", trendDemoUser("demo-u" + std::to_string(index % 5), "路人" + std::to_string(index % 5)) },
            { "content", "第" + std::to_string(index) + "条评论" }, { "isReply", "N" },
            { "replyUser", trendDemoUser("", "") }, { "replyId", "" } });
    }
    return comments;
}

Json& trendDemoState(DemoState& state)
{
    auto& section = state.section(trendDemoSection);
    for (const char* key : { "likes", "comments" }) {
        if (!section.contains(key) || !section[key].is_object())
            section[key] = Json::object();
    }
    if (!section.contains("nextId"))
        section["nextId"] = 1;
    return section;
}

// The post's comments now: the ones written during the run first, then the service's own.
Json trendDemoComments(int number, DemoState& state)
{
    auto& kept = trendDemoState(state)["comments"];
    auto id = trendDemoPhotoId(number);
    Json comments = kept.contains(id) ? kept[id] : Json::array();
    for (auto& comment : trendDemoBaseComments(number))
        comments.push_back(comment);
    return comments;
}

int trendDemoNumberOf(const std::string& photoId)
{
    for (int number = 1; number <= trendDemoPostCount; ++number) {
        if (trendDemoPhotoId(number) == photoId)
            return number;
    }
    return 0;
}

bool trendDemoLikes(DemoState& state, const std::string& user, const std::string& photoId)
{
    auto& likes = trendDemoState(state)["likes"];
    if (user.empty() || !likes.contains(user))
        return false;
    auto& list = likes[user];
    return std::find(list.begin(), list.end(), Json(photoId)) != list.end();
}

// The members who like the post: every member sees their likes counted, its own among them.
long long trendDemoLikers(DemoState& state, const std::string& photoId)
{
    long long likers = 0;
    for (const auto& [member, list] : trendDemoState(state)["likes"].items())
        likers += list.is_array() && std::find(list.begin(), list.end(), Json(photoId)) != list.end() ? 1 : 0;
    return likers;
}

// The day the post was made, from today: the feed lists the newest first, two posts a day from yesterday back.
double trendDemoDayOf(int number) { return -1 - (number - 1) / 2; }

Json trendDemoPost(int number, const std::string& user, DemoState& state)
{
    auto photoId = trendDemoPhotoId(number);
    auto comments = trendDemoComments(number, state);
    Json shown = Json::array();
    for (size_t index = 0; index < comments.size() && index < 20; ++index)
        shown.push_back(comments[index]);
    bool isLiked = trendDemoLikes(state, user, photoId);
    auto tags = trendDemoTags(number);
    // The newest post shows the earphones of its first tag.
    auto intro = number == 1 ? std::string("新入的耳机，通勤路上终于安静了。")
                             : "第" + std::to_string(number) + "组潮电晒图：好物推荐给大家。";
    auto poster = number == 1 ? std::string("潮人小周") : number == 5 ? std::string() : "潮人" + std::to_string(number);
    // Each post shows a picture of goods: the earphones its first tag names for the newest, the phone the second's
    // eight tags point at, a shelf's goods for the others.
    auto& shelves = DemoCatalogue::shelfGoods();
    auto photo = number == 1 || shelves.empty()
        ? DemoCatalogue::pictureOf(Json { { "goodsNo", "P1002" }, { "skuID", "1002001" } })
        : number == 2 ? DemoCatalogue::pictureAddress("/pictures/product/P1071.png")
                      : DemoCatalogue::pictureOf(shelves[static_cast<size_t>(number) % shelves.size()].entry);
    return { { "photoId", photoId }, { "intro", intro }, { "photoUrl", photo },
        { "likeCount", (number % 3 == 1 ? 0 : number) + trendDemoLikers(state, photoId) },
        { "isLike", isLiked ? "Y" : "N" }, { "width", "640" }, { "height", "640" }, { "color", "#f2f2f2" },
        { "postUser", trendDemoUser("demo-p" + std::to_string(number), poster) },
        { "timeCreated", DemoClock::day(trendDemoDayOf(number)) }, { "commentCount", comments.size() },
        { "comments", shown }, { "tagCount", tags.size() }, { "tags", tags } };
}

DemoReply trendDemoSuccess(Json reply = Json::object())
{
    reply["isSuccess"] = "Y";
    return DemoReply::json(reply);
}

std::string trendDemoParameter(const DemoCall& call, const char* key) { return DemoJson::string(call.rawJSON, key); }

// The logged-in member as its own pages show it: its profile id (which the app tells its own comments by) and its
// nickname, the one it chose in the run, else its account's, else its login name.
std::pair<std::string, std::string> trendDemoProfile(DemoState& state, const std::string& loginName)
{
    auto profileID = DemoCinema::profileIDOf(loginName);
    return { profileID.empty() ? loginName : profileID, DemoMember::nickname(state, loginName) };
}

Json trendDemoPage(const Json& all, const std::string& startId, size_t limit, const char* idKey)
{
    size_t start = 0;
    if (!startId.empty() && startId != "0") {
        for (size_t index = 0; index < all.size(); ++index) {
            if (DemoJson::string(all[index], idKey) == startId)
                start = index + 1;
        }
    }
    Json rows = Json::array();
    for (size_t index = start; index < all.size() && rows.size() < limit; ++index)
        rows.push_back(all[index]);
    bool hasNext = start + rows.size() < all.size();
    return { { "rows", rows }, { "hasNext", hasNext ? "Y" : "N" } };
}

size_t trendDemoLimit(const DemoCall& call)
{
    auto limit = DemoJson::number(call.rawJSON, "limit", 10);
    return static_cast<size_t>(std::clamp(limit, 1LL, 50LL));
}

}

DEMO_STORE_ROUTES(discovery)
{
    store.route("POST", "/mobile/activities/jxpd/jxpdNewDiscovery.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) { return DemoReply::json(discoveryDemoChannel(call.user, state)); });
    store.route("GET", "/act/xinpin.html", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) { return discoveryNewGoodsPage(); });
    store.route("GET", "/act/gift-guide.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return discoveryGoodsPage("贴心礼物攻略",
            "<p>送爸妈、送女友、送同事，挑一份礼物，付款后把礼物链接发给对方，由对方填写收货地址。</p>",
            { std::begin(discoveryGiftGoods), std::end(discoveryGiftGoods) }, discoveryDemoGiftModel);
    });
    store.route("GET", "/act/faxianxing.html", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        // The story opens under the wide picture its card shows, then the goods it is about.
        return discoveryGoodsPage(discoveryStoryTheme,
            "<p><img src=\"" + DemoCatalogue::pictureAddress(discoveryStoryPicture) + "\" width=\"290\"></p><p>"
                + std::string(discoveryStoryBlurb) + "</p>",
            { discoveryStoryGoods });
    });

    store.route("POST", "/api//photo/getList", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        Json posts = Json::array();
        for (int number = 1; number <= trendDemoPostCount; ++number)
            posts.push_back(trendDemoPost(number, call.user, state));
        return trendDemoSuccess(
            { { "data", trendDemoPage(posts, trendDemoParameter(call, "startId"), trendDemoLimit(call), "photoId") } });
    });
    store.route("POST", "/api//comment/getList", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        auto number = trendDemoNumberOf(trendDemoParameter(call, "photoId"));
        if (number == 0)
            return DemoReply::failure("晒图不存在");
        return trendDemoSuccess({ { "data",
            trendDemoPage(trendDemoComments(number, state), trendDemoParameter(call, "startId"), trendDemoLimit(call),
                "commentId") } });
    });
    for (const char* path : { "/api//photo/like", "/api//photo/unlike" }) {
        bool isLike = std::string(path).ends_with("/like");
        store.route("POST", path, DemoStore::Access::LoggedIn, [isLike](const DemoCall& call, DemoState& state) {
            auto photoId = trendDemoParameter(call, "photoId");
            if (trendDemoNumberOf(photoId) == 0)
                return DemoReply::failure("晒图不存在");
            auto& likes = trendDemoState(state)["likes"];
            if (!likes.contains(call.user))
                likes[call.user] = Json::array();
            auto& list = likes[call.user];
            auto found = std::find(list.begin(), list.end(), Json(photoId));
            if (isLike && found == list.end())
                list.push_back(photoId);
            else if (!isLike && found != list.end())
                list.erase(found);
            return trendDemoSuccess();
        });
    }
    store.route("POST", "/api//comment/send", DemoStore::Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
        auto photoId = trendDemoParameter(call, "photoId");
        auto content = trendDemoParameter(call, "content");
        auto isReply = trendDemoParameter(call, "isReply");
        auto replyId = trendDemoParameter(call, "replyId");
        auto sign = DemoCrypto::md5Lower(
            "photoId=" + photoId + "&content=" + content + "&isReply=" + isReply + "&replyId=" + replyId);
        if (trendDemoParameter(call, "sign") != sign)
            return DemoReply::failure("签名错误");
        auto number = trendDemoNumberOf(photoId);
        if (number == 0 || content.empty())
            return DemoReply::failure(number == 0 ? "晒图不存在" : "评论不能为空");
        Json replyUser = trendDemoUser("", "");
        if (isReply == "Y") {
            for (auto& comment : trendDemoComments(number, state)) {
                if (DemoJson::string(comment, "commentId") == replyId)
                    replyUser = comment["postUser"];
            }
        }
        auto& section = trendDemoState(state);
        auto nextId = DemoJson::integer(section, "nextId", 1LL);
        auto id = "TU" + std::to_string(nextId);
        section["nextId"] = nextId + 1;
        auto [uid, name] = trendDemoProfile(state, call.user);
        auto& kept = section["comments"];
        if (!kept.contains(photoId))
            kept[photoId] = Json::array();
        kept[photoId].insert(kept[photoId].begin(),
            Json { { "commentId", id }, { "postUser", trendDemoUser(uid, name) }, { "content", content },
                { "isReply", isReply == "Y" ? "Y" : "N" }, { "replyUser", replyUser },
                { "replyId", isReply == "Y" ? replyId : "" } });
        return trendDemoSuccess({ { "lastId", id } });
    });
    store.route("POST", "/api//comment/del", DemoStore::Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
        auto commentId = trendDemoParameter(call, "commentId");
        auto uid = trendDemoProfile(state, call.user).first;
        auto& kept = trendDemoState(state)["comments"];
        for (auto& [photoId, comments] : kept.items()) {
            for (auto comment = comments.begin(); comment != comments.end(); ++comment) {
                if (DemoJson::string(*comment, "commentId") != commentId)
                    continue;
                // An earlier run marked a registered member's comments with its login name.
                auto poster = DemoJson::string((*comment)["postUser"], "uid");
                if (poster != uid && poster != call.user)
                    return DemoReply::failure("只能删除自己的评论");
                comments.erase(comment);
                return trendDemoSuccess();
            }
        }
        return DemoReply::failure("评论不存在");
    });
}
