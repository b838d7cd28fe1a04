/*
 * Sets up what the hybrid package tests run against: plug-in archives, their digests, a signed
 * package list and a local back end that serves them. The HybridFiles helpers put packages
 * straight into the app's folders, while HybridTest offers them over the network. SetUp starts the
 * back end with an empty list; a test then calls serve with its own entries and after that
 * createManager, which waits for the list check to end. The bundle setting and the signature
 * helper use the same key, so the app can verify the served lists.
 */
#include "tests/hybrid/HybridTestSupport.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/network/SBRequestUIHooks.h"
#include "src/network/TLFFIleModel.h"
#include "src/network/TLFNetCookie.h"

#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <filesystem>

namespace HybridFiles {

// A folder that cannot be listed gives an empty list, the same as an empty folder.
std::vector<std::string> listing(const std::string& folder)
{
    return NSFileManager::defaultManager()->subpathsAtPath(folder).value_or(std::vector<std::string> {});
}

// The writer works on files, so the archive takes a detour through the temporary folder and is
// removed after reading. The counter gives each call its own name, starting with archive-1.zip.
std::string archiveBytes(const std::vector<TestZipEntry>& entries)
{
    static int counter = 0;
    auto path = Sandbox::tmpPath() + "/archive-" + std::to_string(++counter) + ".zip";
    EXPECT_TRUE(TestZipWriter::write(path, entries));
    auto bytes = FileIO::readFile(path).value_or("");
    std::filesystem::remove(path);
    return bytes;
}

std::string config(const std::string& version, const Json& patchVersion, const Json& supportSdk)
{
    Json value = { { "plugVersion", version }, { "patchVersion", patchVersion } };
    // A null supportSdk leaves the key out altogether, while patchVersion is written whatever its
    // value.
    if (!supportSdk.is_null())
        value["supportSdk"] = supportSdk;
    return value.dump();
}

// Puts the archive where a finished download would lie. A failed ASSERT ends just this helper, and
// the caller carries on.
void writeDownloadedArchive(const std::string& plugId, const std::vector<TestZipEntry>& entries)
{
    auto path = TLFGetwwwPath::getTargetFloderPathWithFileName(plugId, true);
    ASSERT_TRUE(path);
    ASSERT_TRUE(TestZipWriter::write(*path, entries));
}

// Runs the app's real install step on an archive made here, and returns that step's result. With
// no files given, "p1" in version "1.0" gets a single page with the text "p1 1.0".
bool installPackage(const std::string& plugId, bool isComponent, const std::string& version,
    const std::vector<TestZipEntry>& srcFiles, const Json& patchVersion)
{
    std::vector<TestZipEntry> entries { { "config.json", config(version, patchVersion) } };
    for (const auto& file : srcFiles)
        entries.push_back({ "src/" + file.name, file.data });
    if (srcFiles.empty())
        entries.push_back({ "src/index.html", plugId + " " + version });
    // The archive must be written before the model is made, because fileModel reads it to work out
    // the digest.
    writeDownloadedArchive(plugId, entries);
    auto model = fileModel(plugId, version, 0, "", isComponent);
    return TLFHybridTools::installDownLoadFileModel(*model, "3");
}

// The buffer has room for the longest digest OpenSSL knows, and the reported length picks out the
// 16 bytes of MD5, which become 32 hexadecimal digits.
std::string md5Of(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    return Encoding::hexEncode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

Ref<TLFFIleModel> fileModel(const std::string& plugId, const std::string& version, unsigned long long downLoadType,
    const std::string& patchVersion, bool isComponent)
{
    auto model = std::make_shared<TLFFIleModel>();
    model->fileName = plugId;
    model->fileVersion = version;
    model->downLoadType = downLoadType;
    model->patchVersion = patchVersion;
    model->isComponent = isComponent;
    // The list gives the digest of the archive downloaded for the package.
    if (TLFHybridTools::isSafePathSegment(plugId)) {
        if (auto archive = FileIO::readFile(TLFGetwwwPath::getHybridDocumentPathWithFileName(plugId)))
            model->fileMD5 = md5Of(*archive);
    }
    return model;
}

}

// The lock lets entries come from several threads at once.
void HybridLog::add(std::string entry)
{
    std::lock_guard lock(_mutex);
    _entries.push_back(std::move(entry));
}

// Returns a copy made under the lock, so the caller can go through it while other threads keep
// adding.
std::vector<std::string> HybridLog::entries() const
{
    std::lock_guard lock(_mutex);
    return _entries;
}

size_t HybridLog::size() const
{
    std::lock_guard lock(_mutex);
    return _entries.size();
}

// The bundle is reset first, since a later reset would wipe the signing key and the address set
// here. The singletons follow, then the back end. No manager is created, so a test can still
// change flags and lists before createManager.
void HybridTest::SetUp()
{
    NSBundle::resetForTesting();
    auto bundle = NSBundle::mainBundle();
    bundle->setSettingForTesting("TLBCommonCrypto.keyOfPublicYQ", signingKey);
    TLFNetCookie::resetForTesting();
    TLBaseAppInfo::resetForTesting();
    TLBAppInfo::resetForTesting();
    TLBAppInfo::shared()->initInfo();
    TLBAppInfo::shared()->isFirstInstallOrUpdate = false;
    TLBaseAppInfo::shared()->setStrNetType("WWAN");
    TLFHybridFileManager::resetForTesting();
    // The built-in packages count as unpacked: tests of the unpack ask for it themselves.
    TLFHybridTools::saveLocalJieYaBiaoshi(true);
    // The certificate file and the base address are asked for after the start, and a back end that
    // does not start ends SetUp here.
    ASSERT_TRUE(backEnd.start());
    HTTPTransferEngine::shared().setCertificateAuthorityFile(backEnd.certificateAuthorityFile());
    bundle->setSettingForTesting("TLFHybridAppURL.promotionBase.production", backEnd.baseURL() + "/mobile");
    // Gives the list request a valid signed answer even in a test that serves nothing itself.
    serve(Json::array());
}

// The manager goes first, while the transfer engine and the settings it works with are still
// there.
void HybridTest::TearDown()
{
    TLFHybridFileManager::resetForTesting();
    HTTPTransferEngine::shared().resetForTesting();
    SBRequestUIHooks::resetForTesting();
    TLFNetCookie::resetForTesting();
    NSBundle::resetForTesting();
}

// Works on the exact text of the list, so one changed character gives another signature. HMAC with
// SHA-1 yields 20 bytes, written as 40 hexadecimal digits.
std::string HybridTest::signatureOf(const std::string& list)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    std::string key = signingKey;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(list.data()),
        list.size(), digest, &length);
    return Encoding::hexEncode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::string HybridTest::listReply(const Json& entries, const std::string& archiveBase)
{
    // Dumped once, so the signed text and the sent text are the same. The list travels as a string
    // inside the reply and not as an array: no entries give the text "[]".
    auto list = entries.dump();
    return Json { { "isSuccess", "Y" }, { "pl", list }, { "s", signatureOf(list) }, { "h", archiveBase } }.dump();
}

Json HybridTest::entry(const std::string& plugId, const std::string& version, const std::string& patchLevel,
    const std::string& handle, const std::vector<std::pair<std::string, std::string>>& components)
{
    // Started as an array so that a package without components is sent with an empty list and not
    // with null.
    Json cl = Json::array();
    for (const auto& [id, componentVersion] : components)
        cl.push_back({ { "i", id }, { "v", componentVersion }, { "pv", "0" }, { "t", "1" } });
    return { { "i", plugId }, { "v", version }, { "pv", patchLevel }, { "t", "1" }, { "hd", handle }, { "isPlug", "N" },
        { "cl", cl } };
}

// Returns the bytes and installs nothing; they are meant for the archives given to serve. With no
// files, version "1.0" gets a page with the text "page 1.0".
std::string HybridTest::fullArchive(const std::string& version, const std::vector<TestZipEntry>& srcFiles)
{
    std::vector<TestZipEntry> entries { { "config.json", HybridFiles::config(version) } };
    for (const auto& file : srcFiles)
        entries.push_back({ "src/" + file.name, file.data });
    if (srcFiles.empty())
        entries.push_back({ "src/index.html", "page " + version });
    return HybridFiles::archiveBytes(entries);
}

void HybridTest::serve(const Json& entries, const std::vector<std::pair<std::string, std::string>>& archives)
{
    // Each package's digests are those of the archives served for it, as the service lists them, unless given.
    auto withDigests = entries;
    // Matches archives to a package by path. For "p1", version "1.0" and patch level "2",
    // /h/3/p1/1.0/p1-1.0.zip fills "m" and /h/3/p1/1.0/2/p1-1.0.zip fills "pm". A digest already
    // in the entry stays, so a test can send a wrong one on purpose.
    auto addDigests = [&archives](Json& package) {
        // Entries without a text id or version go out as they are, which lets tests serve
        // malformed lists.
        if (!package.is_object() || !package.value("i", Json()).is_string() || !package.value("v", Json()).is_string())
            return;
        auto id = package["i"].get<std::string>();
        auto version = package["v"].get<std::string>();
        auto patchLevel = package.value("pv", std::string());
        for (const auto& [path, bytes] : archives) {
            if (!package.contains("m") && path == "/h/3/" + id + "/" + version + "/" + id + "-" + version + ".zip")
                package["m"] = HybridFiles::md5Of(bytes);
            if (!package.contains("pm")
                && path == "/h/3/" + id + "/" + version + "/" + patchLevel + "/" + id + "-" + version + ".zip")
                package["pm"] = HybridFiles::md5Of(bytes);
        }
    };
    if (withDigests.is_array()) {
        for (auto& package : withDigests) {
            addDigests(package);
            if (package.is_object() && package.contains("cl") && package["cl"].is_array()) {
                // Components get their digests in the same way as packages, because each has an
                // archive of its own.
                for (auto& component : package["cl"])
                    addDigests(component);
            }
        }
    }
    // The reply is built after the digests are filled in, since the signature covers them. Later
    // changes to the entries do not reach the back end without another call.
    backEnd.route(
        "POST", "/mobile/app/plug/new_download.jsp", FakeReply { .body = listReply(withDigests, archiveBase()) });
    for (const auto& [path, bytes] : archives)
        backEnd.route("GET", path, FakeReply { .contentType = "application/zip", .body = bytes });
}

// The state alone would not do, as it may differ from 1 before the check has begun; so a new
// request must have arrived as well. Any state but 1 ends the wait, a failed check included, so
// tests that need a certain outcome must check it themselves.
void HybridTest::createManager()
{
    auto before = backEnd.requestCount();
    auto manager = TLFHybridFileManager::defautHybridFileManager();
    ASSERT_TRUE(waitFor([&] { return backEnd.requestCount() > before && manager->enumPlugListReqState != 1; }));
}

// On a timeout the message gives the number of requests received, which helps tell a request that
// was not sent from an answer that led nowhere.
testing::AssertionResult HybridTest::waitFor(const std::function<bool()>& predicate, double seconds)
{
    if (TestSupport::runUntil(predicate, seconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not reached after " << backEnd.requestCount() << " requests";
}
