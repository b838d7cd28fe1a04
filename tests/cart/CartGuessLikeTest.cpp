/*
 * Checks the recommendation strip shown with the cart, from the request it sends to the row that
 * stands in for an empty cart. The request tests go through a loopback back end: a canned reply is
 * routed, ask() sends a cart through YouLikeHandle and waits for either callback, and lastBody()
 * shows what was sent. The view tests use no network; they feed models built from the same
 * product() JSON straight into the views and read back frames, texts and logged events. Expected
 * frames are exact numbers, so a change of layout constants in the views shows up here.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/YouLikeHandle.h"
#include "src/cart/views/TLCSCHomeCartEmptyCell.h"
#include "src/cart/views/TLCSCHomeGuessLikeView.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/cart/CartBackEnd.h"
#include "tests/cart/CartRowsTestSupport.h"

#include "platform/core/NSBundle.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace CartRowsTest;

namespace {

// One recommended item in the shape the service sends. An empty price is a case of its own: the
// card then shows a text in place of an amount.
Json product(int index, const std::string& price = "99.00")
{
    auto number = std::to_string(index);
    // Fourteen tracking fields, the last the group.
    return { { "pid", "R" + number }, { "sid", "RS" + number }, { "pn", "商品" + number }, { "price", price },
        { "iurl", "" }, { "maima_param", "rec|1|2|3|4|5|6|7|8|9|10|11|12|G" + number } };
}

class CartGuessLikeTest : public CartBackEndTest {
protected:
    void SetUp() override
    {
        CartBackEndTest::SetUp();
        // The reset comes before the setting, which would otherwise be lost, and the base set-up
        // comes before both because the setting needs the back end's address.
        NSBundle::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.rec.production", backEnd.baseURL());
        // A stored district, so the send goes out without an area lookup.
        TLBTool::setNSUserDefaultsValue(
            Json { { "provinceDict", { { "divisionCode", "11" } } }, { "cityDict", { { "divisionCode", "1101" } } },
                { "districtDict", { { "divisionCode", "110105" } } } },
            "areaInfo");
    }

    void TearDown() override
    {
        NSBundle::resetForTesting();
        CartBackEndTest::TearDown();
    }

    // Both callbacks write here. A reply without usable goods leaves isFailure false and model
    // null, so the two outcomes stay distinguishable, and calls shows whether more than one
    // callback ran.
    struct Outcome {
        bool isDone { false };
        bool isFailure { false };
        Ref<TLFSCGuessLikeModel> model;
        int calls { 0 };
    };

    // Sends one recommendation request for the given cart JSON and blocks until it is answered,
    // for five seconds at most. The callbacks hold outcome by reference, so it must outlive the
    // request.
    Outcome ask(const Json& cart)
    {
        Outcome outcome;
        auto info = std::make_shared<TLMSCInfoModel>();
        info->toSelf(cart);
        YouLikeHandle::req_URL_YLHRecommed_ModelSCInfo(
            info,
            [&](const Ref<TLFSCGuessLikeModel>& model) {
                outcome.isDone = true;
                outcome.model = model;
                ++outcome.calls;
            },
            [&] {
                outcome.isDone = true;
                outcome.isFailure = true;
                ++outcome.calls;
            });
        EXPECT_TRUE(TestSupport::runUntil([&] { return outcome.isDone; }, 5));
        // Waiting ends at the first callback; settling afterwards gives a second one the chance to
        // arrive and be counted.
        TestSupport::settleNetwork();
        return outcome;
    }

    // Gives a null Json when nothing was sent. Calling value() on that throws instead of returning
    // the default, so a missing request cannot pass for empty fields.
    Json lastBody() const
    {
        auto requests = backEnd.requests();
        return requests.empty() ? Json() : bodyOf(requests.back());
    }
};

// Two shops with one line each, the first line carrying an accessory. The total of 3 includes X,
// while the request is expected to name only A and B.
const Json cartWithTwoShops = Json::parse(R"({
    "totalCount": 3,
    "shopCartInfoList": [
        {"normalCartGroups": [{"itemList": [{"goodsNo": "A", "skuID": "a1",
            "peijianGoodsList": [{"goodsNo": "X", "skuID": "x1"}]}]}]},
        {"normalCartGroups": [{"itemList": [{"goodsNo": "B", "skuID": "b1"}]}]}
    ]})");

TEST_F(CartGuessLikeTest, TheCartAsksForItsSlotWithItsGoods)
{
    // The reply nests two lists under the same key: the outer one holds groups and the inner one
    // the goods, which end up flat in promProductions.
    backEnd.route("POST", "/tulo/rec",
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "bn", "为你推荐" },
                        { "lst", Json::array({ { { "lst", Json::array({ product(1), product(2, "") }) } } }) } }
                                .dump() });
    auto filled = ask(cartWithTwoShops);
    ASSERT_TRUE(filled.model);
    EXPECT_EQ(filled.calls, 1);
    auto body = lastBody();
    EXPECT_EQ(body.value("boxid", ""), "box201");
    EXPECT_EQ(body.value("uni", ""), "box201");
    // Goods and SKU numbers are joined with commas in the same order, across shops, so A pairs
    // with a1 and B with b1.
    EXPECT_EQ(body.value("pid", ""), "A,B") << "accessories are not counted";
    EXPECT_EQ(body.value("sid", ""), "a1,b1");
    EXPECT_EQ(body.value("currentpage", ""), "1");
    EXPECT_EQ(filled.model->bn, "为你推荐");
    ASSERT_EQ(filled.model->promProductions.size(), 2u);
    EXPECT_EQ(filled.model->promProductions[0]->pid, "R1");
    // The group comes from the last field of the tracking string, here G1 for product 1.
    EXPECT_EQ(filled.model->promProductions[0]->strGroupID, "G1");

    // The route is still in place, so only the cart differs. This one has no shop list at all, and
    // the slot changes from box201 to box202.
    auto empty = ask({ { "totalCount", 0 } });
    ASSERT_TRUE(empty.model);
    body = lastBody();
    EXPECT_EQ(body.value("boxid", ""), "box202");
    EXPECT_EQ(body.value("pid", ""), "") << "an empty cart sends no goods";
    EXPECT_EQ(body.value("sid", ""), "");

    // Both keys are present with empty strings even for a model that was never filled.
    EXPECT_EQ(YouLikeHandle::getPSId(TLMSCInfoModel {}), (Json { { "pid", "" }, { "sid", "" } }));
}

// An empty list arrives through the success callback with a null model, whereas status 500 arrives
// through the failure callback, once. For a reply of "N" only the absence of a model is checked.
TEST_F(CartGuessLikeTest, NoListOrAFailureGivesNoModel)
{
    backEnd.route("POST", "/tulo/rec", FakeReply { .body = R"({"isSuccess": "Y", "lst": []})" });
    auto noLists = ask(cartWithTwoShops);
    EXPECT_FALSE(noLists.isFailure);
    EXPECT_FALSE(noLists.model);
    backEnd.route("POST", "/tulo/rec", FakeReply { .body = R"({"isSuccess": "N"})" });
    EXPECT_FALSE(ask(cartWithTwoShops).model);
    backEnd.route("POST", "/tulo/rec", FakeReply { .status = 500, .body = "oops" });
    auto failed = ask(cartWithTwoShops);
    EXPECT_TRUE(failed.isFailure);
    EXPECT_EQ(failed.calls, 1);
}

// Builds a strip model with numbered goods: the second has no price and the third no group, so one
// model covers both gaps.
Ref<TLFSCGuessLikeModel> guessLike(const std::string& name, int count)
{
    auto model = std::make_shared<TLFSCGuessLikeModel>();
    model->bn = name;
    for (int index = 1; index <= count; ++index) {
        auto goods = std::make_shared<TLFSCGuessLikeGoodsModel>();
        goods->toSelf(product(index, index == 2 ? "" : "99.00"));
        // Set after toSelf, which fills the group from the tracking string and would overwrite it.
        goods->strGroupID = index == 3 ? "" : "G";
        model->promProductions.push_back(goods);
    }
    return model;
}

TEST(TLCSCHomeGuessLikeView, FoldsAndTagsTheTappedCard)
{
    auto strip = TLBView::getWithFrame<TLCSCHomeGuessLikeView>(CGRectMake(0, 0, 320, 202));
    // An empty name makes the strip fall back to its own title; a given name is shown as it is.
    strip->setModelGuessLike(guessLike("", 3));
    EXPECT_EQ(strip->labTitle->text(), "猜你喜欢");
    auto named = TLBView::getWithFrame<TLCSCHomeGuessLikeView>(CGRectMake(0, 0, 320, 202));
    named->setModelGuessLike(guessLike("为你精选", 1));
    EXPECT_EQ(named->labTitle->text(), "为你精选");

    auto& collection = *strip->collectionViewOfGoods;
    EXPECT_EQ(strip->collectionViewNumberOfItemsInSection(collection, 0), 3);
    // Item 1 is the second product, the one without a price.
    auto card = std::dynamic_pointer_cast<TLCSCHomeGuessLikeCollectionCell>(
        strip->collectionViewCellForItemAtIndexPath(collection, NSIndexPath::indexPathForItem(1, 0)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->labPrice->text(), "暂无售价");
    EXPECT_EQ(card->labName->text(), "商品2");

    // Taps and folds share one log, so the final comparison checks their order as well as their
    // content.
    std::vector<std::string> log;
    strip->blockProdDetail = [&](const Ref<TLFSCGuessLikeGoodsModel>& goods, const std::string& tag) {
        log.push_back(goods->pid + " " + tag);
    };
    strip->blockShowPromGoods = [&](const Ref<TLBButton>& button) {
        log.push_back(
            std::string(button->isSelected() ? "folded " : "unfolded ") + std::to_string(strip->frame().size.height));
    };
    // Item 2 is product 3, whose group is empty, so the tag keeps two adjacent dashes: box201,
    // nothing, then 0_3, where 3 is the item index plus one.
    strip->collectionViewDidSelectItemAtIndexPath(collection, NSIndexPath::indexPathForItem(2, 0));
    // Folding empties the collection and leaves the 47 points of the title; unfolding adds 145
    // again and gives 192, not the 202 the strip was created with.
    strip->btnShow->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(strip->collectionViewNumberOfItemsInSection(collection, 0), 0);
    EXPECT_EQ(strip->collectionViewOfGoods->frame().size.height, 0);
    EXPECT_EQ(strip->btnShow->imageView()->transform().a, 1) << "folded, the arrow points down";
    strip->btnShow->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(strip->collectionViewOfGoods->frame().size.height, 145);
    EXPECT_EQ(log, (std::vector<std::string> { "R3 box201--0_3", "folded 47.000000", "unfolded 192.000000" }));

    // Under an empty cart: no fold button, unfolded without an event, and the empty cart's slot in the tag.
    log.clear();
    // Folds the strip once more, so that the automatic unfolding below has something to change.
    // The log is cleared again to drop this tap's own entry.
    strip->btnShow->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    log.clear();
    strip->showBtnNeed2Hide(true);
    strip->animation2ShowPromGoodsAuto(true);
    EXPECT_EQ(strip->frame().size.height, 192);
    strip->collectionViewDidSelectItemAtIndexPath(collection, NSIndexPath::indexPathForItem(0, 0));
    // An entry for the unfolding would come first here; its absence shows that blockShowPromGoods
    // was not called.
    EXPECT_EQ(log, (std::vector<std::string> { "R1 box202-G-0_1" }));

    // At the bottom of a taller footer.
    strip->setFltFooterViewHeight(250);
    strip->adjustGuessLikeSubviewsFrame();
    // The title starts at 58 and the goods at 105, 47 points lower, so the two parts meet without
    // a gap and end at the footer's bottom.
    EXPECT_EQ(strip->viewTitle->frame().origin.y, 250 - 192);
    EXPECT_EQ(strip->collectionViewOfGoods->frame().origin.y, 250 - 145);
}

class TLCSCHomeCartEmptyCellTest : public testing::Test {
protected:
    // The login flag lives in a shared object, so it is reset on both sides of a test to keep a
    // logged-in state from leaking.
    void SetUp() override { TLFUserInfo::resetForTesting(); }
    void TearDown() override { TLFUserInfo::resetForTesting(); }

    // Builds a filled row. A null recommendation passes a null model, which differs from a model
    // that says "N". The height is set before the model, so it is known when the content is filled
    // in.
    static Ref<TLCSCHomeCartEmptyCell> rowFor(const Json& recommendation, double height = 300)
    {
        auto cell = std::make_shared<TLCSCHomeCartEmptyCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLCSCHomeCartEmptyCell::identifier());
        cell->fltCellHeight = height;
        Ref<TLMSCEmptyPromModel> model;
        if (!recommendation.is_null()) {
            model = std::make_shared<TLMSCEmptyPromModel>();
            model->toSelf(recommendation);
        }
        cell->setModelSCEmptyProm(model);
        return cell;
    }
};

TEST_F(TLCSCHomeCartEmptyCellTest, EachCaseShowsItsButtons)
{
    auto guest = rowFor(Json(), 200);
    // The group is 250 high and centred in a row of 200: (200 - 250) / 2 = -25.
    EXPECT_EQ(frameOf(guest->viewBg()), "{{0, -25}, {320, 250}}") << "a short row puts the group above its top";
    EXPECT_EQ(guest->labelTipEmpty()->text(), "此处略冷清...");
    EXPECT_EQ(frameOf(guest->btnXianGG()), "{{104, 214}, {112, 36}}");
    EXPECT_FALSE(isShown(guest->btnKanShouCang()));
    EXPECT_FALSE(isShown(guest->btnQG()));
    EXPECT_FALSE(isShown(guest->labelTip()));

    // Must precede the next rowFor, and stays on for the rows that follow.
    TLFUserInfo::shared()->baseInfo->isLogined = true;
    auto member = rowFor(Json());
    // Two buttons of 112 with a gap of 12 take 236 points, which leaves 42 on either side of 320.
    EXPECT_EQ(frameOf(member->btnKanShouCang()), "{{42, 214}, {112, 36}}");
    EXPECT_EQ(frameOf(member->btnXianGG()), "{{166, 214}, {112, 36}}");

    auto promotion = rowFor({ { "hasPrometion", "Y" }, { "markedWords", "满99减10" } });
    // The promotion line adds 34 points: the group grows from 250 to 284 and the button moves from
    // 214 to 248.
    EXPECT_EQ(promotion->viewBg()->frame().size.height, 284);
    auto tip = promotion->labelTip()->frame();
    EXPECT_TRUE(isShown(promotion->labelTip()));
    EXPECT_EQ(tip.origin.x, (320 - tip.size.width - 12) / 2);
    EXPECT_EQ(promotion->btnCuXiao()->frame().origin.x, tip.origin.x + tip.size.width + 4);
    EXPECT_EQ(frameOf(promotion->btnQG()), "{{104, 248}, {112, 36}}");
    EXPECT_FALSE(isShown(promotion->btnKanShouCang()));
    EXPECT_FALSE(isShown(promotion->btnXianGG()));

    // Sixty wide letters exceed the limit of 220. The label's text itself is shortened and ends in
    // dots, so reading it back does not give the full words.
    auto cut = rowFor({ { "hasPrometion", "Y" }, { "markedWords", std::string(60, 'W') } });
    EXPECT_EQ(cut->labelTip()->frame().size.width, 220);
    EXPECT_EQ(cut->labelTip()->text().substr(cut->labelTip()->text().size() - 3), "...");

    // The words are present, but "N" decides: neither tip nor button appears.
    auto declined = rowFor({ { "hasPrometion", "N" }, { "markedWords", "满99减10" } });
    EXPECT_FALSE(isShown(declined->labelTip()));
    EXPECT_FALSE(isShown(declined->btnQG()));

    int promotions = 0;
    // The block is set after the row was built, and both promotion buttons run it, hence two
    // calls.
    promotion->blockBtnQG = [&] { ++promotions; };
    promotion->btnQG()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    promotion->btnCuXiao()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(promotions, 2);
}

}
