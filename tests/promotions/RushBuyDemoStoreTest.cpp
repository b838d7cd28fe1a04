// The rush-buy channel's data against the demo store, as `make run` meets it.

#include "src/home/content/TLMCommonTabTagItem.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"
#include "src/promotions/channel/TLMBrandItem.h"
#include "src/promotions/channel/TLMBrandsList.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

// The brand sales of one status and page.
class RushBuyDemoBrandList : public SBRequest {
    TULO_OBJECT(RushBuyDemoBrandList, SBRequest)
public:
    // Defaults to the first page of status 1, the running sales; the test sets 2 for the coming
    // ones.
    long long status { 1 };
    long long page { 1 };
    std::string getStrRequestURL() override
    {
        return TLComUtilReqURL::getDefaultCMSUrl() + "/mobile/promotion/brandlist/brandlist.jsp";
    }
    // Built from the members when asked for, so they can be changed up to the moment the request
    // is sent.
    Json getDicParam() override { return { { "pageNo", page }, { "pageSize", 10 }, { "brandStatus", status } }; }
};

// Counts goods in floors that show one product per row; other floors and null entries add nothing.
size_t goodsCount(const Ref<TLMPromsCMS>& page)
{
    size_t count = 0;
    // A null page is read as an empty list and counts 0. The loop keeps the temporary list alive
    // until it ends.
    for (auto& floor : page ? page->templetList : std::vector<Ref<TLMPromsCMSTempletItem>> {})
        if (floor && floor->goodsTemplet && floor->goodsTemplet->prodRowNum == 1)
            count += floor->goodsTemplet->goodsList.size();
    return count;
}

class RushBuyDemoStoreTest : public DemoStoreRunTest {
protected:
    void TearDown() override
    {
        // The view model also keeps state outside its instances, so it is reset before the base
        // fixture is taken down.
        TLFQGSYViewModel::resetForTesting();
        DemoStoreRunTest::TearDown();
    }

    // Waits for the next page the view model delivers.
    Ref<TLMPromsCMS> nextPage(const std::function<void()>& start)
    {
        // The optional tells "nothing delivered yet" from a delivered null page, which would
        // otherwise look the same.
        std::optional<Ref<TLMPromsCMS>> delivered;
        // The channel and the slot pages arrive through different callbacks, so both are set, and
        // before start() so that an immediate reply is not missed.
        model->blockReqPageCMSFinished = [&](const Ref<TLMPromsCMS>& page, bool) { delivered = page; };
        model->blockReqCMSFinished = [&](const Ref<TLMPromsCMS>& page) { delivered = page; };
        start();
        EXPECT_TRUE(TestSupport::runUntil([&] { return delivered.has_value(); }, 10));
        // The callbacks refer to a local variable of this method, so they are removed before it
        // returns. A late reply would otherwise write to a dead variable.
        model->blockReqPageCMSFinished = nullptr;
        model->blockReqCMSFinished = nullptr;
        // After a timeout the expectation has failed but the method goes on, and the caller gets
        // null.
        return delivered.value_or(nullptr);
    }

    Ref<TLFQGSYViewModel> model = std::make_shared<TLFQGSYViewModel>();
};

}

// Follows the order the channel needs: the slots come first, then the running slot's page by its
// key, then further pages. The brand sales are requested on their own, and a brand's key opens its
// page through the same view model.
TEST_F(RushBuyDemoStoreTest, TheChannelItsRunningSlotAndABrandSaleLoad)
{
    auto channel = nextPage([&] { model->requestPromsCMS(); });
    ASSERT_TRUE(channel);
    std::vector<std::string> codes;
    for (auto& floor : channel->templetList)
        codes.push_back(floor->templetCode);
    EXPECT_EQ(codes,
        (std::vector<std::string> { "focusPhotoListTemplet", "commonTabTagTemplet", "commonBottomColumnTemplet" }));
    std::vector<std::string> states;
    for (auto& slot : channel->templetList[1]->commonTabTagTemplet)
        states.push_back(slot->timeState);
    EXPECT_EQ(states, (std::vector<std::string> { "已结束", "进行中", "即将开始", "即将开始", "即将开始" }));
    // The view model picks the slot that is running, the second one, without being told.
    EXPECT_EQ(model->curTagIndex, 1);
    EXPECT_EQ(channel->templetList[0]->focusPhotoListTemplet.size(), 3u);

    auto slot = channel->templetList[1]->commonTabTagTemplet[1];
    // Index and key belong to the same slot, the running one at position 1.
    auto page = nextPage([&] { model->refreshQGPageDataWithIndex(1, slot->keyProms, true); });
    ASSERT_TRUE(page);
    EXPECT_EQ(page->templetList.size(), 3u);
    EXPECT_EQ(goodsCount(page), 11u);
    std::vector<size_t> counts;
    // Each load returns the whole list so far and not just the new part: 11 goods grow by 10, then
    // by 5, then by none. After the third load hasMore is false.
    for (int more = 0; more < 3; ++more)
        counts.push_back(goodsCount(nextPage([&] { model->loadMoreData(); })));
    EXPECT_EQ(counts, (std::vector<size_t> { 21, 26, 26 }));
    EXPECT_FALSE(model->hasMore);

    auto running = std::make_shared<RushBuyDemoBrandList>();
    ASSERT_TRUE(send(*running));
    auto list = std::make_shared<TLMBrandsList>();
    list->toSelf(running->idHandleredResult);
    // Ten entries fill the page size asked for, and the total of two pages says that more follow.
    EXPECT_EQ(list->brandList.size(), 10u);
    EXPECT_EQ(list->totalPage, 2);
    auto brand = list->brandList[0];
    // A brand page is asked for with the index 100000 and the brand's key in place of a slot's
    // position and key.
    auto brandPage = nextPage([&] { model->refreshQGPageDataWithIndex(100000, brand->key, true); });
    ASSERT_TRUE(brandPage);
    EXPECT_EQ(goodsCount(brandPage), 12u);
    EXPECT_EQ(brandPage->templetList.front()->templetCode, "floorPhotoTemplet");

    auto coming = std::make_shared<RushBuyDemoBrandList>();
    coming->status = 2;
    ASSERT_TRUE(send(*coming));
    // Counted in the raw reply, without building the list model.
    EXPECT_EQ(coming->idHandleredResult["brandList"].size(), 3u);
}
