// The home view model against the demo store, as `make run` meets it.

#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMShopTempletItem.h"
#include "src/home/screen/TLFHomePopView.h"
#include "src/home/screen/TLFSYViewModel.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "src/home/screen/TLMSYDefaultKeyWordItem.h"
#include "src/home/screen/TLMSYGuessULikePageInfo.h"
#include "tests/demo/DemoStoreRun.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

using HomeDemoStoreTest = DemoStoreRunTest;

}

TEST_F(HomeDemoStoreTest, TheHomePageKeepsEveryHomeFloorItsSkinAndShops)
{
    TLBTool::setNSUserDefaultsValue(
        Json { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
            { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
            { "districtDict", { { "divisionCode", "110105" }, { "divisionName", "朝阳区" } } } },
        "areaInfo");
    auto model = std::make_shared<TLFSYViewModel>();
    size_t pages = 0;
    std::vector<std::string> keywords;
    std::vector<long long> skins;
    model->blockRequestCMSFinished = [&](const Ref<TLMPromsCMS>& page) { pages += page ? 1 : 0; };
    model->blockRequestKeywordsFinished = [&](const std::vector<Ref<TLMSYDefaultKeyWordItem>>& words) {
        for (auto& word : words)
            keywords.push_back(word->keyword);
    };
    model->blockDownloadSkinFinished = [&](long long type) { skins.push_back(type); };
    model->loadHomeFloorsData();
    ASSERT_TRUE(TestSupport::runUntil([&] { return pages >= 2 && !skins.empty() && !keywords.empty(); }, 10));

    std::set<std::string> codes;
    std::vector<std::string> versions;
    for (auto& floor : model->modelCMS->templetList) {
        codes.insert(floor->templetCode);
        versions.push_back(floor->templetVerson);
    }
    EXPECT_EQ(codes,
        (std::set<std::string> { "focusPhotoListTemplet", "tagShortcutTemplet", "rushBuyTemplet", "dynamicFloorTemplet",
            "floorPhotoTemplet", "bigSmallTemplet", "promoWordListTemplet", "floorCarouselTemplet",
            "dailyPhotosTemplet", "areaFloorPhotoTemplet", "shopTemplet", "topColumnTemplet", "bottomColumnTemplet" }));
    EXPECT_EQ(std::count(versions.begin(), versions.end(), "2.0"), 0) << "the newer rush-buy floor is left out";
    for (auto& floor : model->modelCMS->templetList) {
        SCOPED_TRACE(floor->templetId);
        bool isSkin = floor->templetCode == "topColumnTemplet" || floor->templetCode == "bottomColumnTemplet";
        EXPECT_EQ(floor->numbersOfSubModel() > 0, !isSkin) << "every drawn floor has rows for a guest";
        EXPECT_FALSE(floor->serverTime.empty());
    }
    auto shops = std::find_if(model->modelCMS->templetList.begin(), model->modelCMS->templetList.end(),
        [](auto& floor) { return floor->templetCode == "shopTemplet"; });
    ASSERT_NE(shops, model->modelCMS->templetList.end());
    ASSERT_EQ((*shops)->shopTemplet.size(), 2u);
    EXPECT_EQ((*shops)->shopTemplet[0]->typeName, "数码家电");
    EXPECT_EQ(keywords, std::vector<std::string> { "保温杯" });
    EXPECT_EQ(skins, std::vector<long long> { 0 });
    auto skin = TLFShouYeCache::getSYSkinPathWithFileName("SkinTop_SkinTop2026");
    ASSERT_TRUE(skin);
    for (const char* name : { "top_bg", "top_scan", "top_message" })
        EXPECT_TRUE(FileIO::readFile(*skin + "/" + name + ".png")) << name;
}

TEST_F(HomeDemoStoreTest, GuessYouLikePagesAndThePopUpComeFromTheStore)
{
    auto model = std::make_shared<TLFSYViewModel>();
    std::vector<size_t> counts;
    long long totalPage = 0;
    std::vector<std::string> maima;
    model->blockRequestGoodsFinished = [&](const Ref<TLMSYGuessULikePageInfo>& info,
                                           const std::optional<std::vector<Ref<TLMSYCaiNiXiHuanGoods>>>& goods) {
        counts.push_back(goods ? goods->size() : 0);
        totalPage = info ? info->totalPage : 0;
        if (goods && !goods->empty())
            maima.push_back(goods->front()->maima_param);
    };
    for (long long page = 1; page <= 3; ++page) {
        model->requestGoodsListWithPageNo(page);
        ASSERT_TRUE(TestSupport::runUntil([&] { return counts.size() == static_cast<size_t>(page); }, 10));
    }
    EXPECT_EQ(counts, (std::vector<size_t> { 20, 20, 10 }));
    EXPECT_EQ(totalPage, 3);
    ASSERT_FALSE(maima.empty());
    EXPECT_EQ(Text::componentsSeparatedByString(maima[0], "|").size(), 14u);

    auto root = std::make_shared<UIViewController>();
    root->view()->setFrame(CGRectMake(0, 0, 320, 568));
    model->vcRoot = root;
    model->requestHomePagePop();
    Ref<TLFHomePopView> pop;
    ASSERT_TRUE(TestSupport::runUntil(
        [&] {
            for (auto& view : root->view()->subviews()) {
                if (auto found = dynamicCast<TLFHomePopView>(view))
                    pop = found;
            }
            return pop && !pop->isHidden();
        },
        10));
    EXPECT_EQ(pop->moreServiceTitle, "冬季焕新");
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("HOME_MORE_FIRST"), "winter2026__10");
}
