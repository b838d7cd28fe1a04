// The hybrid plug-in service: the signed plug-in list and the archives it names, served with Range so that an
// interrupted download resumes.

#include "demo/store/DemoStore.h"
#include "demo/store/DemoZip.h"

#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <utility>
#include <vector>

namespace {

// Where the archives lie: "<base>3/<id>/<version>/<id>-<version>.zip".
constexpr const char* hybridDemoArchiveFolder = "/plug/";

struct HybridDemoFile {
    const char* name;
    std::string data;
};

std::string hybridDemoConfig(const char* version)
{
    return Json { { "plugVersion", version }, { "patchVersion", "0" }, { "supportSdk", "3" } }.dump();
}

// The plug-in "demo" (the selection page and its rules page) and the core component it needs.
std::vector<HybridDemoFile> hybridDemoPackage(const std::string& plugId)
{
    if (plugId == "demo")
        return { { "config.json", hybridDemoConfig("1.0") },
            { "src/index.html",
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>途洛精选</title></head>\n"
                "<body><h1>途洛精选</h1><p>每日为你挑选的好物。</p><a href=\"rule.html\">规则</a></body></html>\n" },
            { "src/rule.html",
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>活动规则</title></head>\n"
                "<body><h1>活动规则</h1><p>活动商品数量有限，售完即止。</p></body></html>\n" } };
    return { { "config.json", hybridDemoConfig("1.0") },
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
    store.route(
        "POST", "/mobile/app/plug/new_download.jsp", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
            auto digestOf = [](const char* plugId) {
                return hybridDemoArchiveDigest(hybridDemoArchive(hybridDemoPackage(plugId)));
            };
            Json list = Json::array({ { { "i", "demo" }, { "v", "1.0" }, { "pv", "0" }, { "t", "1" }, { "hd", "N" },
                { "isPlug", "N" }, { "m", digestOf("demo") },
                { "cl",
                    Json::array({ { { "i", "plugin_core_ios" }, { "v", "1.0" }, { "pv", "0" }, { "t", "1" },
                        { "m", digestOf("plugin_core_ios") } } }) } } });
            auto text = list.dump();
            return DemoReply::json({ { "isSuccess", "Y" }, { "pl", text }, { "s", hybridDemoListSignature(text) },
                { "h", "https://" + call.host + hybridDemoArchiveFolder } });
        });
    for (const std::string plugId : { "demo", "plugin_core_ios" }) {
        auto path = std::string(hybridDemoArchiveFolder) + "3/" + plugId + "/1.0/" + plugId + "-1.0.zip";
        store.route("GET", path, DemoStore::Access::Anyone, [plugId](const DemoCall& call, DemoState&) {
            return DemoZip::archiveReply(hybridDemoArchive(hybridDemoPackage(plugId)), call.range);
        });
    }
}
