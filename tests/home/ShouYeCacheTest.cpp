/*
 * Exercises the home page's disk cache: two JSON replies, the info records of the top and bottom
 * skins, and the skin folders unpacked from archives. Some tests call TLFShouYeCache directly and
 * look at what it stores. Others hand a page to a TLFSYViewModel, run handleShouYeSkin, and
 * compare the disk with the skin types reported through blockDownloadSkinFinished. An installed
 * skin has two halves, the record holding its address and the unpacked folder, and the tests
 * change them separately to show that both count. Downloads go to the fixture's fake back end, so
 * a route has to exist before the model fetches its file.
 */
#include "src/home/content/TLMCMSBottomColumnTemplet.h"
#include "src/home/content/TLMCMSTopColumnTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/screen/TLFSYViewModel.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "tests/home/HomeTestSupport.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/NSFileManager.h"
#include "platform/testing/FileDamage.h"
#include "platform/testing/HostilePictures.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using ShouYeCacheTest = HomeBackEndTest;

const std::vector<std::pair<std::string, std::string>> shouYeTopSkinFiles()
{
    auto picture = HomeTestSupport::onePixelPNG();
    return { { "top_bg.png", picture }, { "top_scan.png", picture }, { "top_message.png", picture } };
}

// Existence alone would also be true for a plain file at the path, so the directory flag has to
// agree.
bool shouYeIsFolder(const std::string& path)
{
    bool isDirectory = false;
    return NSFileManager::defaultManager()->fileExistsAtPath(path, &isDirectory) && isDirectory;
}

std::string shouYeSkinFolder(const std::string& name) { return *TLFShouYeCache::getSYSkinPathWithFileName(name); }

// Installs a top skin by hand, as an earlier download would have left it.
void shouYeInstallTopSkin(const std::string& url)
{
    auto name = *TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(url, TLFShouYeCache::Top);
    auto archive = (TestSupport::sandboxRoot() / "hand.zip").string();
    HomeTestSupport::writeZip(archive, shouYeTopSkinFiles());
    // A failed ASSERT leaves only this helper, which therefore has to return void; the calling
    // test carries on.
    ASSERT_TRUE(TLFShouYeCache::installSYSkinArchive(archive, name, TLFShouYeCache::Top));
    // The folder holds the pictures but not where they came from. The record keeps the address,
    // from which the installed skin's name can be worked out again.
    auto column = std::make_shared<TLMCMSTopColumnTemplet>();
    column->skinTopUrl = url;
    ASSERT_TRUE(TLFShouYeCache::saveSYSkinTopInfo(*column));
}

// Builds a page through the same JSON shape a reply has. Passing a null Json leaves that column's
// floor out altogether, which differs from a column whose address is empty.
Ref<TLMPromsCMS> shouYePageWithSkins(const Json& top, const Json& bottom)
{
    Json floors = Json::array();
    if (!top.is_null())
        floors.push_back({ { "templetCode", "topColumnTemplet" }, { "topColumnTemplet", top } });
    if (!bottom.is_null())
        floors.push_back({ { "templetCode", "bottomColumnTemplet" }, { "bottomColumnTemplet", bottom } });
    auto page = std::make_shared<TLMPromsCMS>();
    page->toSelf({ { "templetList", floors } });
    return page;
}

}

TEST(TLFShouYeCache, RepliesComeBackAsReceivedNullsIncluded)
{
    // The null members are the point: a cache that dropped them would turn floatBall from null
    // into missing, and the comparison with the reply would fail.
    Json reply = { { "isSuccess", "Y" }, { "floatBall", nullptr },
        { "templetList", Json::array({ { { "templetCode", "shopTemplet" }, { "displayName", nullptr } } }) } };
    EXPECT_FALSE(TLFShouYeCache::getShouYeFloorsData());
    ASSERT_TRUE(TLFShouYeCache::saveShouYeFloorsData(reply));
    EXPECT_EQ(TLFShouYeCache::getShouYeFloorsData(), reply);
    ASSERT_TRUE(TLFShouYeCache::sharedShouYeFloorsData());
    EXPECT_EQ(*TLFShouYeCache::sharedShouYeFloorsData(), reply);
    ASSERT_TRUE(TLFShouYeCache::saveShouYeShopRecommendData({ { "shopRecommendList", nullptr } }));
    EXPECT_EQ(TLFShouYeCache::getShouYeShopRecommendData(), Json({ { "shopRecommendList", nullptr } }));

    // A reply saved with the text it came as is kept as that very text.
    auto path = *TLFShouYeCache::getSYCacheFilePath() + "/APPShouYeFloorsCache";
    // The blanks around the colons give the text away: parsing and writing it out again compactly
    // would lose them, so equal bytes show that the received text itself was stored.
    const std::string received = "{ \"isSuccess\" : \"Y\", \"serverTime\" : 1767000000000, \"templetList\" : [] }";
    ASSERT_TRUE(TLFShouYeCache::saveShouYeFloorsData(Json::parse(received), received));
    EXPECT_EQ(FileIO::readFile(path), received);
    EXPECT_EQ(TLFShouYeCache::getShouYeFloorsData(), Json::parse(received));

    // The file is changed behind the cache's back after good replies were read from it. Neither
    // reader may go on serving the earlier reply.
    FileIO::writeFileAtomically(path, "<plist>");
    EXPECT_FALSE(TLFShouYeCache::getShouYeFloorsData()) << "an unreadable file counts as none";
    EXPECT_FALSE(TLFShouYeCache::sharedShouYeFloorsData());
}

TEST(TLFShouYeCache, SkinNamesAreOnePathComponentOfTheirType)
{
    struct Case {
        const char* url;
        long long type;
        std::optional<std::string> name;
    };
    // The name is the type's prefix plus the last path component without query and extension:
    // b.zip?v=2 with type 1 loses ?v=2, then .zip, and becomes SkinBottom_b. For "..", cutting at
    // the last dot leaves ".", and the prefix makes it an ordinary name instead of a step to the
    // parent folder. An unknown type or an empty address gives no name.
    const Case cases[] = {
        { "https://skin.example/2026/a.zip", 0, "SkinTop_a" },
        { "https://skin.example/b.zip?v=2", 1, "SkinBottom_b" },
        { "https://skin.example/x/..", 0, "SkinTop_." },
        { "https://skin.example/a.zip", 2, std::nullopt },
        { "", 0, std::nullopt },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.url);
        EXPECT_EQ(TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(testCase.url, testCase.type), testCase.name);
    }
    // Without a record the getter still returns an object, so callers test the address for
    // emptiness and not the pointer.
    EXPECT_TRUE(TLFShouYeCache::getSYSkinTopInfo()->skinTopUrl.empty()) << "no info file: a column without address";
}

TEST(TLFShouYeCache, ADownloadIsDecidedByTheFileNameAndTheUnpackedFolder)
{
    auto model = std::make_shared<TLFSYViewModel>();
    EXPECT_FALSE(model->isNeedDownloadSkinTopWithUrl("")) << "nothing installed, nothing named";
    EXPECT_TRUE(model->isNeedDownloadSkinTopWithUrl("https://skin.example/a.zip"));

    shouYeInstallTopSkin("https://skin.example/2026/a.zip");
    struct Case {
        const char* url;
        bool isNeeded;
    };
    // Only the derived name is compared: the second address has another host and folder but also
    // gives SkinTop_a, so nothing is fetched. The empty address needed nothing before the
    // installation, yet differs from what is installed now.
    const Case cases[] = {
        { "https://skin.example/2026/a.zip", false },
        { "https://other.example/elsewhere/a.zip", false },
        { "https://skin.example/2026/b.zip", true },
        { "", true },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.url);
        EXPECT_EQ(model->isNeedDownloadSkinTopWithUrl(testCase.url), testCase.isNeeded);
    }
    EXPECT_FALSE(model->isNeedDownloadSkinBottomWithUrl("")) << "the bottom skin is a type of its own";

    // Only the folder goes; the record still names a.zip. A matching name must therefore not be
    // enough to skip the download.
    TLFShouYeCache::deleteFileWithPath(shouYeSkinFolder("SkinTop_a"));
    EXPECT_TRUE(model->isNeedDownloadSkinTopWithUrl("https://skin.example/2026/a.zip")) << "the folder vanished";
}

TEST_F(ShouYeCacheTest, ANewSkinReplacesTheOldOnlyWhenItsArchiveUnpacks)
{
    shouYeInstallTopSkin(backEnd.baseURL() + "/skins/a.zip");
    auto goodArchive = (TestSupport::sandboxRoot() / "good.zip").string();
    HomeTestSupport::writeZip(goodArchive, shouYeTopSkinFiles());
    auto travelling = (TestSupport::sandboxRoot() / "travelling.zip").string();
    HomeTestSupport::writeZip(travelling, { { "top_bg.png", "x" }, { "../../escaped.png", "x" } });
    backEnd.route(
        "GET", "/skins/b.zip", FakeReply { .contentType = "application/zip", .body = *FileIO::readFile(goodArchive) });
    backEnd.route("GET", "/skins/c.zip", FakeReply { .contentType = "application/zip", .body = "not a zip" });
    backEnd.route(
        "GET", "/skins/d.zip", FakeReply { .contentType = "application/zip", .body = *FileIO::readFile(travelling) });
    // The body is a good archive, so the 404 status is the only reason to refuse it.
    backEnd.route("GET", "/skins/e.zip", FakeReply { .status = 404, .body = *FileIO::readFile(goodArchive) });
    // A picture's entry named as a folder unpacks as one, which the bar would meet where its picture should be.
    auto folderEntry = (TestSupport::sandboxRoot() / "folder-entry.zip").string();
    HomeTestSupport::writeZip(folderEntry,
        { { "top_bg.png/", "" }, { "top_scan.png", HomeTestSupport::onePixelPNG() },
            { "top_message.png", HomeTestSupport::onePixelPNG() } });
    backEnd.route(
        "GET", "/skins/f.zip", FakeReply { .contentType = "application/zip", .body = *FileIO::readFile(folderEntry) });
    // A picture that does not decode (one made to hurt the decoder) would be met at every start.
    auto hostile = (TestSupport::sandboxRoot() / "hostile.zip").string();
    HomeTestSupport::writeZip(hostile,
        { { "top_bg.png", HostilePictures::jpegWithOversizedHuffmanTable() },
            { "top_scan.png", HomeTestSupport::onePixelPNG() },
            { "top_message.png", HostilePictures::pngWithEmptyImageData() } });
    backEnd.route(
        "GET", "/skins/g.zip", FakeReply { .contentType = "application/zip", .body = *FileIO::readFile(hostile) });

    auto model = std::make_shared<TLFSYViewModel>();
    std::vector<long long> reports;
    model->blockDownloadSkinFinished = [&](long long type) { reports.push_back(type); };
    // A broken download reports nothing, so its end is waited for a short while only.
    auto update = [&](const std::string& file, double waitSeconds) {
        // The page carries a top column only, so every report counted here concerns the top skin.
        model->modelCMS = shouYePageWithSkins({ { "skinTopUrl", backEnd.baseURL() + "/skins/" + file } }, Json());
        // Reports pile up over the whole test, so this run is recognised by growth beyond the
        // earlier count.
        auto reportsBefore = reports.size();
        model->handleShouYeSkin();
        // Without proof that the request went out, silence afterwards would say nothing about how
        // a broken archive is handled.
        ASSERT_TRUE(settle([&] { return !requestsTo("/skins/" + file).empty(); }));
        // The result is ignored on purpose: running out of time is the expected end for a broken
        // file, and the callers check the reports themselves.
        TestSupport::runUntil([&] { return reports.size() > reportsBefore; }, waitSeconds);
        drain();
    };

    // All five files go through one model with skin a installed, so each failure must also leave
    // the model able to request the next file.
    for (const char* broken : { "c.zip", "d.zip", "e.zip", "f.zip", "g.zip" }) {
        SCOPED_TRACE(broken);
        update(broken, 1);
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(shouYeIsFolder(shouYeSkinFolder("SkinTop_a"))) << "the old skin stays";
        EXPECT_EQ(TLFShouYeCache::getSYSkinTopInfo()->skinTopUrl, backEnd.baseURL() + "/skins/a.zip");
        // The bare file name serves as an address because only the last component matters: c.zip
        // gives SkinTop_c, as its full address does.
        EXPECT_FALSE(
            NSFileManager::defaultManager()->fileExistsAtPath(*TLFShouYeCache::getSYSkinDownloadTargetPathWithFileName(
                *TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(broken, 0))))
            << "the archive is not kept";
    }
    // Refusing d.zip is not enough; its climbing entry must not have been written outside the
    // skin's folder before the refusal either.
    EXPECT_FALSE(
        NSFileManager::defaultManager()->fileExistsAtPath(*TLFShouYeCache::getSYSkinFilePath() + "/escaped.png"));

    // Success ends the wait as soon as the report arrives; five seconds is only the limit.
    update("b.zip", 5);
    // The list was never cleared, so a single 0 also shows that the five failures reported
    // nothing.
    EXPECT_EQ(reports, std::vector<long long> { 0 });
    EXPECT_FALSE(shouYeIsFolder(shouYeSkinFolder("SkinTop_a")));
    EXPECT_TRUE(FileIO::readFile(shouYeSkinFolder("SkinTop_b") + "/top_message.png"));
    EXPECT_EQ(TLFShouYeCache::getSYSkinTopInfo()->skinTopUrl, backEnd.baseURL() + "/skins/b.zip");
}

TEST(TLFShouYeCache, APageWithoutAColumnRemovesAnInstalledSkinAndSaysSo)
{
    shouYeInstallTopSkin("https://skin.example/a.zip");
    auto model = std::make_shared<TLFSYViewModel>();
    std::vector<long long> reports;
    model->blockDownloadSkinFinished = [&](long long type) { reports.push_back(type); };

    // Here the column is present with an empty address, while the second page below has no column
    // at all.
    model->modelCMS = shouYePageWithSkins({ { "skinTopUrl", "" } }, Json());
    model->handleShouYeSkin();
    EXPECT_EQ(reports, std::vector<long long> { 0 })
        << "an empty address removes the top skin; no bottom skin, no word";
    EXPECT_FALSE(shouYeIsFolder(shouYeSkinFolder("SkinTop_a")));
    EXPECT_TRUE(TLFShouYeCache::getSYSkinTopInfo()->skinTopUrl.empty());

    model->modelCMS = shouYePageWithSkins(Json(), Json());
    model->handleShouYeSkin();
    // The list still holds the 0 from the first run; a second removal report would make it two
    // entries.
    EXPECT_EQ(reports, std::vector<long long> { 0 }) << "nothing installed, nothing removed";
    EXPECT_FALSE(model->reqSkinTop);
}

TEST(TLFShouYeCache, TheTabBarReadsTheInstalledBottomSkinByName)
{
    auto column = std::make_shared<TLMCMSBottomColumnTemplet>();
    column->skinBottomUrl = "https://skin.example/bar.zip";
    column->bottomActivityType = 10;
    ASSERT_TRUE(TLFShouYeCache::saveSYSkinBottomInfo(*column));
    // Calls go by class and selector text, which the compiler does not check against the
    // functions. Renaming one without its registration shows up only here or at run time.
    auto& registry = ClassRegistry::shared();
    auto info = registry.perform("TLFShouYeCache", "getSYSkinBottomInfo", {}).object();
    ASSERT_TRUE(info);
    auto url = info->valueForKey("skinBottomUrl").jsonOr(Json());
    EXPECT_EQ(url, "https://skin.example/bar.zip");
    // Each colon in the selector stands for one argument, in order: the address, then type 1 for
    // the bottom skin. The result is passed on unchanged to the path lookup.
    auto name
        = registry.perform("TLFShouYeCache", "getSYSkinFileNameWithDownloadUrl:skinType:", { Value(url), Value(1) });
    EXPECT_EQ(name.jsonOr(Json()), "SkinBottom_bar");
    auto folder = registry.perform("TLFShouYeCache", "getSYSkinPathWithFileName:", { name });
    EXPECT_EQ(folder.jsonOr(Json()), *TLFShouYeCache::getSYSkinDownloadTargetPath() + "/SkinBottom_bar");
    EXPECT_EQ(TLFShouYeCache::getSYSkinBottomInfo()->bottomActivityType, 10);
}

// The home page's files read back at a start, each over every way a file is found damaged: each reads as absent, and
// the page shows what it shows without it.
TEST(TLFShouYeCache, DamagedFilesReadAsAbsent)
{
    // The readers' lambdas capture both columns by reference, so these must outlive the table.
    auto column = std::make_shared<TLMCMSTopColumnTemplet>();
    column->skinTopUrl = "https://mobile.tulo.example/home/skins/a.zip";
    auto bottom = std::make_shared<TLMCMSBottomColumnTemplet>();
    bottom->skinBottomUrl = "https://mobile.tulo.example/home/skins/b.zip";
    // One cached file: write stores a good version through the cache, and reads tells whether the
    // cache yields its content. The path must be the very file write produces, or the damage would
    // miss it.
    struct Reader {
        const char* name;
        std::string path;
        std::function<bool()> write;
        std::function<bool()> reads;
    };
    // The skin getters return an object even without a file, so absence shows there as an empty
    // address; the replies show it as an empty result.
    const Reader readers[] = {
        { "floors", *TLFShouYeCache::getSYCacheFilePath() + "/APPShouYeFloorsCache",
            [] {
                return TLFShouYeCache::saveShouYeFloorsData(Json { { "isSuccess", "Y" } });
            },
            [] { return TLFShouYeCache::getShouYeFloorsData() && TLFShouYeCache::sharedShouYeFloorsData(); } },
        { "shop recommendation", *TLFShouYeCache::getSYCacheFilePath() + "/APPShouYeShopRecommendCache",
            [] {
                return TLFShouYeCache::saveShouYeShopRecommendData(Json { { "isSuccess", "Y" } });
            },
            [] { return TLFShouYeCache::getShouYeShopRecommendData().has_value(); } },
        { "top skin", *TLFShouYeCache::getSYSkinFilePath() + "/APPShouYeSkinTopInfoCache",
            [&] { return TLFShouYeCache::saveSYSkinTopInfo(*column); },
            [] { return !TLFShouYeCache::getSYSkinTopInfo()->skinTopUrl.empty(); } },
        { "bottom skin", *TLFShouYeCache::getSYSkinFilePath() + "/APPShouYeSkinBottomCache",
            [&] { return TLFShouYeCache::saveSYSkinBottomInfo(*bottom); },
            [] { return !TLFShouYeCache::getSYSkinBottomInfo()->skinBottomUrl.empty(); } },
    };
    for (const auto& reader : readers) {
        for (auto damage : FileDamages::all()) {
            SCOPED_TRACE(std::string(reader.name) + ", " + FileDamages::nameOf(damage));
            ASSERT_TRUE(reader.write());
            // This is the control: without a successful read first, the failed read after the
            // damage could just as well come from a bad write.
            ASSERT_TRUE(reader.reads());
            ASSERT_TRUE(FileDamages::apply(reader.path, damage));
            EXPECT_FALSE(reader.reads());
            // Removes the damaged file so that the next kind of damage starts from a fresh write.
            TLFShouYeCache::deleteFileWithPath(reader.path);
        }
    }
}
