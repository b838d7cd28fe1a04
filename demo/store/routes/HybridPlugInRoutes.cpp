// The hybrid plug-in service: the signed plug-in list and the archives it names, served with Range so that an
// interrupted download resumes.

#include "demo/store/DemoStore.h"
#include "demo/store/DemoZip.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/FinanceRoutes.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace {

// Where the archives lie: "<base>3/<id>/<version>/<id>-<version>.zip".
constexpr const char* hybridDemoArchiveFolder = "/plug/";

// The version the list names of a plug-in: raised when its files change, so that a phone holding the older package
// takes the new one.
// The draw plug-in's 1.2 moves 我的夺宝 on to the member's draw records; a phone that unpacked 1.1 fetches it anew.
std::string hybridDemoVersion(const std::string& plugId) { return plugId == "duobao" ? "1.2" : "1.0"; }

// The selection page's picks of the day (goods number, SKU).
constexpr std::pair<const char*, const char*> hybridDemoPicks[] = { { "P1001", "1001001" }, { "P1002", "1002001" },
    { "P1011", "1011001" } };

struct HybridDemoFile {
    const char* name;
    std::string data;
};

std::string hybridDemoConfig(const std::string& version)
{
    return JsonDescription::jsonText(
        Json { { "plugVersion", version }, { "patchVersion", "0" }, { "supportSdk", "3" } });
}

// A page of the one-yuan draw plug-in: its title, then its links (text, address).
std::string hybridDuobaoPage(const char* title, std::initializer_list<std::pair<const char*, const char*>> links)
{
    std::string html = std::string("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + title
        + "</title></head>\n<body><h1>" + title + "</h1>";
    for (const auto& [text, address] : links)
        html += std::string("<p><a href=\"") + address + "\">" + text + "</a></p>";
    return html + "</body></html>\n";
}

// The one-yuan draw's order page: it runs no script, so it cannot show the chances and amount of its query. It moves
// on at once, by its refresh, to the finance site's confirmation of the member's draw order (what the buy pop-up's
// check just booked: the goods, the chances and the amount), whose 立即支付 leads to that order's cashier; the link
// is there for a page reader that does not move on.
std::string hybridDuobaoOrderPage()
{
    auto confirmation = DemoFinance::drawConfirmationAddress();
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><meta http-equiv=\"refresh\" content=\"0; url="
        + confirmation + "\"><title>确认订单</title></head>\n<body><h1>确认订单</h1><p><a href=\"" + confirmation
        + "\">查看订单</a></p></body></html>\n";
}

// The one-yuan draw's 我的夺宝: as its order page, it moves on at once to the finance site's page of the member's draw
// records (each draw order, what it bought and where it stands, and the link to its cashier), which it links for a
// page reader that does not move on.
std::string hybridDuobaoRecordsPage()
{
    auto records = DemoFinance::drawRecordsAddress();
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><meta http-equiv=\"refresh\" content=\"0; url="
        + records + "\"><title>我的夺宝</title></head>\n<body><h1>我的夺宝</h1><p><a href=\"" + records
        + "\">夺宝记录</a></p></body></html>\n";
}

// The one-yuan draw's other pages. They run no script and are the same for every member, so they claim no state of an
// order and name no order number: "我的夺宝" moves on to the finance site's records of the member's draw orders (the
// finance service's draws keep them and their numbers), which tell whether each waits for its payment, is paid, or
// closed.
std::vector<HybridDemoFile> hybridDuobaoPackage(DemoState& state)
{
    // The run's draw number is fixed when the plug-in is first fetched, as it always was.
    DemoFinance::drawOrderNo(state);
    return { { "config.json", hybridDemoConfig(hybridDemoVersion("duobao")) },
        { "src/detail.html", hybridDuobaoPage("商品详情", { { "夺宝指南", "guide.html" } }) },
        { "src/lucky_list.html", hybridDuobaoPage("幸运榜单", {}) },
        { "src/guide.html", hybridDuobaoPage("夺宝指南", {}) }, { "src/my.html", hybridDuobaoRecordsPage() },
        { "src/order_detail.html", hybridDuobaoOrderPage() } };
}

// The plug-in "demo" (the selection page and its rules page) and the core component it needs.
std::vector<HybridDemoFile> hybridDemoPackage(const std::string& plugId, DemoState& state)
{
    if (plugId == "demo") {
        // Today's picks are goods the catalogue sells, each linked to its goods page at that page's price.
        std::string picks;
        for (const auto& [goodsNo, skuID] : hybridDemoPicks)
            picks += DemoActivityPages::goodsRow(goodsNo, skuID);
        return { { "config.json", hybridDemoConfig(hybridDemoVersion(plugId)) },
            { "src/index.html",
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>途洛精选</title></head>\n"
                "<body><h1>途洛精选</h1><p>每日为你挑选的好物，每天10点上新。</p><p>今日推荐：</p>"
                + picks + "<p>精选商品由途洛自营及入驻商家发货，支持7天无理由退货。</p><a href=\"rule.html\">规则</a></body></html>\n" },
            { "src/rule.html",
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>活动规则</title></head>\n"
                "<body><h1>活动规则</h1><p>活动商品数量有限，售完即止。</p>"
                "<p>精选价以商品页为准，每人每日限购5件。</p></body></html>\n" } };
    }
    if (plugId == "duobao")
        return hybridDuobaoPackage(state);
    return { { "config.json", hybridDemoConfig(hybridDemoVersion(plugId)) },
        { "src/core.js",
            "// The core component every hybrid page loads first.\nwindow.tuloCore = { version: \"1.0\" };\n" } };
}

std::string hybridDemoArchive(const std::vector<HybridDemoFile>& files)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& file : files)
        entries.emplace_back(file.name, file.data);
    return DemoZip::archiveOf(entries);
}

// The archive's MD5 in lower-case hex, as the list gives it for the app to check before unpacking.
std::string hybridDemoArchiveDigest(const std::string& archive)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(archive.data(), archive.size(), digest, &length, EVP_md5(), nullptr);
    return Encoding::hexEncode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::string hybridDemoListSignature(const std::string& list)
{
    auto key = NSBundle::mainBundle()->setting("TLBCommonCrypto.keyOfPublicYQ");
    std::string keyText = key.is_string() ? key.get<std::string>() : std::string();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha1(), keyText.data(), static_cast<int>(keyText.size()),
        reinterpret_cast<const unsigned char*>(list.data()), list.size(), digest, &length);
    static const char* hexDigits = "0123456789abcdef";
    std::string text;
    for (unsigned index = 0; index < length; ++index) {
        text += hexDigits[digest[index] >> 4];
        text += hexDigits[digest[index] & 15];
    }
    return text;
}

}

DEMO_STORE_ROUTES(hybridPlugIns)
{
    store.route("POST", "/mobile/app/plug/new_download.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto digestOf = [&](const char* plugId) {
                return hybridDemoArchiveDigest(hybridDemoArchive(hybridDemoPackage(plugId, state)));
            };
            Json list = Json::array({ { { "i", "demo" }, { "v", "1.0" }, { "pv", "0" }, { "t", "1" }, { "hd", "N" },
                { "isPlug", "N" }, { "m", digestOf("demo") },
                { "cl",
                    Json::array({ { { "i", "plugin_core_ios" }, { "v", "1.0" }, { "pv", "0" }, { "t", "1" },
                        { "m", digestOf("plugin_core_ios") } } }) } },
                { { "i", "duobao" }, { "v", hybridDemoVersion("duobao") }, { "pv", "0" }, { "t", "1" }, { "hd", "N" }, { "isPlug", "N" },
                    { "m", digestOf("duobao") }, { "cl", Json::array() } } });
            auto text = JsonDescription::jsonText(list);
            return DemoReply::json({ { "isSuccess", "Y" }, { "pl", text }, { "s", hybridDemoListSignature(text) },
                { "h", "https://" + call.host + hybridDemoArchiveFolder } });
        });
    for (const std::string plugId : { "demo", "plugin_core_ios", "duobao" }) {
        auto version = hybridDemoVersion(plugId);
        auto path = std::string(hybridDemoArchiveFolder) + "3/" + plugId + "/" + version + "/" + plugId + "-" + version
            + ".zip";
        store.route("GET", path, DemoStore::Access::Anyone, [plugId](const DemoCall& call, DemoState& state) {
            return DemoZip::archiveReply(hybridDemoArchive(hybridDemoPackage(plugId, state)), call.range);
        });
    }
}
