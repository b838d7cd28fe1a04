/*
 * Checks the building blocks of the favourites screen: goods and shop rows, recommendation tiles,
 * the title switch, the select-all bar and the empty view. Most tests turn JSON fields into a
 * model, hand it to a view and call refreshData, which is the step that brings labels, pictures
 * and taps in line with the model. Tables of cases carry the rules, one row per combination of
 * fields. Tests that need the back end or navigation use the FavouritesTest fixture, while the
 * others build their view directly.
 */
#include "src/account/favourites/TLFDianPuCell.h"
#include "src/account/favourites/TLFNoShouCangView.h"
#include "src/account/favourites/TLFSelectAllView.h"
#include "src/account/favourites/TLFShangPingCell.h"
#include "src/account/favourites/TLFShangPingRecommetCollectionCell.h"
#include "src/account/favourites/TLFShouCangReCommendCell.h"
#include "src/account/favourites/TLFShouCangTitleView.h"
#include "src/account/favourites/TLMShouCangDianPuModel.h"
#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLFlagView.h"
#include "tests/account/favourites/FavouritesTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/WebImageDownloader.h"

#include <nlohmann/json.hpp>

using namespace FavouritesTests;

namespace {

// Takes the place of the screen as the delegate of both the rows and the title switch, and keeps
// what it is told in order. An empty list therefore means that the view stayed silent.
class Listener : public NSObject, public TLDShouCangEditDelegate, public TLDShouCangSegement {
    TULO_OBJECT(Listener, NSObject)
public:
    // Reads the row from the cell's index path, so a test has to set one on the cell before it
    // taps in edit mode.
    void didClickedShouCangCell(TLFShouCangCell& cell) override { taps.push_back(cell.indexPath()->row()); }
    void shouCangSegment(TLFShouCangSegement&, long type) override { tabs.push_back(type); }
    std::vector<long> taps;
    std::vector<long> tabs;
};

// The entry is number 1, which comes back in the product name 收藏商品1 that the tests look for;
// fields adds to or replaces the values a case cares about.
Ref<TLMShouCangShangPinModel> goodsModel(const Json& fields)
{
    auto model = std::make_shared<TLMShouCangShangPinModel>();
    model->toSelf(goods(1, fields));
    return model;
}

// Builds a row outside a table, at the width of a 320 point screen. The model and isEditing are
// set before refreshData, since that call lays out the row from both.
Ref<TLFShangPingCell> goodsRow(const Json& fields, bool editing = false)
{
    auto cell = std::make_shared<TLFShangPingCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, TLFShouCangCell::goodsIdentifier);
    cell->setFrame(CGRectMake(0, 0, 320, 130));
    cell->setModel(goodsModel(fields));
    cell->isEditing = editing;
    cell->refreshData();
    return cell;
}

}

TEST(FavouriteGoodsCell, NameFlagSavedAmountAndPromotionLabel)
{
    // The expected look of a row. Flag and indent belong together: the name starts with spaces so
    // that its text clears the flag drawn in front of it.
    struct Case {
        const char* name;
        Json fields;
        bool flag;
        bool indented;
        std::string saved; // empty: hidden
        std::string promotion; // empty: hidden
        bool promotionAfterSaved;
    };
    // An amount counts as saved only if it is a number above zero, so "0", "0.00", "-3" and "abc"
    // all hide the label, while "12.5" gives 已优惠12.5元. Type 2 comes once with 20 and once with 21,
    // and the label follows that second type: 满减 for 20 and 满返 for 21. Types 1 and 30 show
    // nothing.
    const Case cases[] = {
        { "marketplace", { { "isBbc", "Y" } }, false, false, "", "", false },
        { "own goods", { { "isBbc", "" } }, true, true, "", "", false },
        { "nothing saved", { { "reducePrice", "0" }, { "promList", Json::array({ { { "promType", "5" } } }) } }, true,
            true, "", "满赠", false },
        { "zero with places", { { "reducePrice", "0.00" } }, true, true, "", "", false },
        { "negative", { { "reducePrice", "-3" } }, true, true, "", "", false },
        { "not a number", { { "reducePrice", "abc" } }, true, true, "", "", false },
        // On this narrow screen the label beside a saved amount would reach into the add button: it takes the row
        // under the saved amount.
        { "saved and promotions",
            { { "reducePrice", "12.5" },
                { "promList", Json::array({ { { "promType", "2" } }, { { "promType", "20" } } }) } },
            true, true, "已优惠12.5元", "满减", false },
        { "money back", { { "promList", Json::array({ { { "promType", "2" } }, { { "promType", "21" } } }) } }, true,
            true, "", "满返", false },
        { "other promotions", { { "promList", Json::array({ { { "promType", "1" } }, { { "promType", "30" } } }) } },
            true, true, "", "", false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto cell = goodsRow(row.fields);
        EXPECT_EQ(cell->imgZiying->isHidden(), !row.flag);
        // Searching backwards from position 0 can match only at the start of the text, so this
        // asks whether the name begins with the indent.
        EXPECT_EQ(cell->labProductName->text().rfind("         收藏商品1", 0) == 0, row.indented);
        EXPECT_EQ(cell->labReducePrice->isHidden(), row.saved.empty());
        if (!row.saved.empty()) {
            EXPECT_EQ(cell->labReducePrice->text(), row.saved);
        }
        EXPECT_EQ(cell->labPromptInfo->isHidden(), row.promotion.empty());
        if (!row.promotion.empty()) {
            EXPECT_EQ(cell->labPromptInfo->text(), row.promotion);
            double x = row.promotionAfterSaved ? CGRectGetMaxX(cell->labReducePrice->frame()) + 5 : 130;
            EXPECT_EQ(cell->labPromptInfo->frame().origin.x, x);
            // Checks for overlap catch a layout that has the right x but the wrong row, which the
            // comparison above would let through.
            EXPECT_FALSE(CGRectIntersectsRect(cell->labPromptInfo->frame(), cell->btnAdd->frame()));
            if (!row.saved.empty()) {
                EXPECT_FALSE(CGRectIntersectsRect(cell->labPromptInfo->frame(), cell->labReducePrice->frame()));
            }
        }
    }
}

TEST(FavouriteGoodsCell, BadgesMarksAndTheAddButton)
{
    // The badge tells the kind of goods or price, the mark tells why it cannot be bought, and the
    // add button depends on whether the goods can go to the cart.
    struct Case {
        const char* name;
        Json fields;
        const char* badge; // nullptr: hidden
        const char* mark; // nullptr: hidden
        bool addButton;
    };
    // Two rows settle a conflict. The mobile price beats goodsType 3, so its badge appears and not
    // the group-buy one; and goods that are both off the shelf and unavailable get the
    // shoucang_wuhuo mark. A gift card has neither badge nor mark, yet still loses its add button.
    const Case cases[] = {
        { "plain", Json::object(), nullptr, nullptr, true },
        { "mobile price wins", { { "isSkuPalmVipPrice", "Y" }, { "goodsType", "3" } }, "goodListPromoType_2", nullptr,
            true },
        { "overseas", { { "goodsType", "28" } }, "biaoqian", nullptr, true },
        { "group buy", { { "goodsType", "3" } }, "shoucang_Collection_tuangou", nullptr, true },
        { "rush buy", { { "goodsType", "4" } }, "shoucang_Collection_qianggou", nullptr, true },
        { "vip", { { "goodsType", "6" } }, "shoucang_collection_vip", nullptr, true },
        { "gift card", { { "goodsType", "104" } }, nullptr, nullptr, false },
        { "off the shelf", { { "isOnSale", "N" } }, nullptr, "shoucang_yixiajia", false },
        { "both marks", { { "isOnSale", "N" }, { "isAvailable", "N" } }, nullptr, "shoucang_wuhuo", false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto cell = goodsRow(row.fields);
        EXPECT_EQ(cell->imgvProductType->isHidden(), row.badge == nullptr);
        if (row.badge) {
            EXPECT_EQ(cell->imgvProductType->image()->name(), row.badge);
            // The size is checked for each badge shown, so it must not follow the natural size of
            // the picture.
            EXPECT_EQ(cell->imgvProductType->frame().size, CGSizeMake(70, 14));
        }
        EXPECT_EQ(cell->imgvNotSale->isHidden(), row.mark == nullptr);
        if (row.mark) {
            EXPECT_EQ(cell->imgvNotSale->image()->name(), row.mark);
        }
        // A goods that cannot go to the cart keeps an empty button.
        EXPECT_EQ(cell->btnAdd->frame().size.width > 0, row.addButton);
        if (row.addButton) {
            // Counted from the right edge of the row: 320 - 65 - 10 - 33 puts the button at x 212.
            EXPECT_EQ(cell->btnAdd->frame(), CGRectMake(320 - 65 - 10 - 33, 87, 33, 33));
        }
    }
}

TEST(FavouriteGoodsCell, EditModeSlidesTheCardAndTapsSelect)
{
    auto listener = std::make_shared<Listener>();
    auto cell = goodsRow(Json::object(), true);
    cell->delegateShouCangEdit = listener;
    // The listener reports this row number, so 4 has to come back from the tap below.
    cell->setIndexPath(NSIndexPath::indexPathForRow(4, 0));
    // The card moves by its transform, 42 points to the right, which makes room for the tick
    // without touching the frame. The card also stops taking touches, so a tap selects the row and
    // does not open the goods.
    EXPECT_EQ(cell->viewBack->transform().tx, 42);
    EXPECT_TRUE(cell->btnSimilar->isHidden());
    EXPECT_TRUE(cell->btnAdd->isHidden());
    EXPECT_FALSE(cell->viewBack->userInteractionEnabled);
    // One tap does three things: it flips isSelect in the model, changes the tick picture and
    // tells the delegate. The tick lives in the model, so it does not depend on this cell staying
    // in use.
    cell->gestapTouchSelect(*std::make_shared<UITapGestureRecognizer>());
    EXPECT_TRUE(cell->goodsModel()->isSelect);
    EXPECT_EQ(cell->imgvSelect->image()->name(), "icon_duigou0102");
    EXPECT_EQ(listener->taps, std::vector<long> { 4 });

    cell->isEditing = false;
    cell->refreshData();
    EXPECT_EQ(cell->viewBack->transform().tx, 0) << "without isAnimation the card moves at once";
    // Out of edit mode the same gesture does nothing, so the list still holds the single tap from
    // before.
    cell->gestapTouchSelect(*std::make_shared<UITapGestureRecognizer>());
    EXPECT_EQ(listener->taps.size(), 1u);

    // A model of another class keeps the goods.
    cell->setModel(std::make_shared<TLMShouCangDianPuModel>());
    EXPECT_TRUE(cell->goodsModel());
}

TEST(FavouriteGoodsCell, AReusedRowSizesItsPriceAfresh)
{
    // The row first shows a short price and then a much longer one. If the label kept its first
    // size, "4999.00" would be cut off.
    auto cell = goodsRow({ { "salePrice", "1" } });
    cell->setModel(goodsModel({ { "salePrice", "4999.00" } }));
    cell->refreshData();
    EXPECT_EQ(cell->labProductPrice->frame().size, cell->labProductPrice->sizeThatFits(CGSizeZero));
}

TEST(FavouriteGoodsCell, ASecondSlideWhileOneRunsIsIgnored)
{
    auto cell = goodsRow(Json::object());
    // isAnimation asks for the next move to slide, while isAnimationing tells that a slide is
    // under way.
    cell->isAnimation = true;
    cell->animateCell(true);
    EXPECT_TRUE(cell->isAnimationing);
    // The opposite move is dropped, not queued: once the slide has ended the card stands at 42 and
    // not at 0. Both flags are then cleared, so the wish to animate lasts for one slide.
    cell->animateCell(false);
    Clock::advance(TLFShouCangCell::slideSeconds);
    EXPECT_EQ(cell->viewBack->transform().tx, 42);
    EXPECT_FALSE(cell->isAnimationing);
    EXPECT_FALSE(cell->isAnimation);
}

TEST(FavouriteGoodsTile, ShowsNameAndPriceWithAMissingPriceEmpty)
{
    auto tile = std::make_shared<TLFShangPingRecommetCollectionCell>();
    tile->initWithFrame(CGRectMake(0, 0, 80, 146));
    auto product = std::make_shared<TLMBigDataProductInfo>();
    // A null price is not an error: the label keeps the currency sign with nothing behind it.
    product->toSelf(Json { { "pn", "保温杯" }, { "price", nullptr } });
    tile->setModel(product);
    // A null model is ignored and the product set before it stays, so the tile still shows its
    // name after refreshData.
    tile->setModel(nullptr);
    tile->refreshData();
    EXPECT_EQ(tile->labProductName->text(), "保温杯");
    EXPECT_EQ(tile->labProductPrice->text(), "￥");
}

TEST_F(FavouritesTest, ShopRowsGreyClosedShopsAndFillTheirSlots)
{
    // filled has one entry for each of the three goods slots, and notice tells whether the text
    // for a shop without goods is shown.
    struct Case {
        const char* name;
        Json fields;
        std::vector<bool> filled;
        bool notice;
    };
    auto withPicture = [](const char* price) {
        return Json { { "productId", "P" }, { "skuId", "K" }, { "price", price },
            { "imgUrl", "https://m.tulo.example/g.png" } };
    };
    // This entry has a price but no picture, which shows that a slot depends on the picture:
    // without one its price stays hidden too.
    auto withoutPicture = Json { { "productId", "P" }, { "price", "1" } };
    // Goods keep their position in the list: when just the second has a picture, the middle slot
    // is filled and the first stays empty. Of five goods the first three are shown. A
    // shopGoodsList that is not a list counts as having no goods and brings up the notice.
    const Case cases[] = {
        { "no goods", Json::object(), { false, false, false }, true },
        { "not a list", { { "shopGoodsList", "x" } }, { false, false, false }, true },
        { "two goods", { { "shopGoodsList", Json::array({ withPicture("1"), withPicture("2") }) } },
            { true, true, false }, false },
        { "only the second has a picture",
            { { "shopGoodsList", Json::array({ withoutPicture, withPicture("2"), withoutPicture }) } },
            { false, true, false }, false },
        { "five goods",
            { { "shopGoodsList",
                Json::array({ withPicture("2999.00"), withPicture("2"), withPicture("3"), withPicture("4"),
                    withPicture("5") }) } },
            { true, true, true }, false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto model = std::make_shared<TLMShouCangDianPuModel>();
        model->toSelf(shop(1, row.fields));
        auto cell = std::make_shared<TLFDianPuCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFShouCangCell::shopIdentifier);
        cell->setModel(model);
        cell->refreshData();
        Ref<TLBLabel> prices[] = { cell->labPrice1, cell->labPrice2, cell->labPrice3 };
        Ref<TLBImageView> pictures[] = { cell->imgvGood1, cell->imgvGood2, cell->imgvGood3 };
        for (size_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(!prices[slot]->isHidden(), row.filled[slot]) << slot;
            // An empty slot must not take touches either, as there would be no goods to open.
            EXPECT_EQ(pictures[slot]->userInteractionEnabled, row.filled[slot]) << slot;
        }
        EXPECT_EQ(!cell->viewNoRecommend->isHidden(), row.notice);
        // Both sides would be plain character pointers otherwise, and == would compare addresses
        // instead of text.
        if (std::string(row.name) == "five goods") {
            EXPECT_EQ(cell->labPrice1->text(), " 2999.00");
        }
    }

    // A closed shop: no prices or arrow, the stamp, no taps even outside edit mode.
    auto closed = std::make_shared<TLMShouCangDianPuModel>();
    // The shop has goods with a picture, so the hidden price below comes from the shop being
    // closed and not from an empty slot.
    closed->toSelf(shop(7, { { "isOn", "N" }, { "shopGoodsList", Json::array({ withPicture("1") }) } }));
    auto cell = std::make_shared<TLFDianPuCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, TLFShouCangCell::shopIdentifier);
    cell->setModel(closed);
    cell->refreshData();
    EXPECT_TRUE(cell->labPrice1->isHidden());
    EXPECT_TRUE(cell->imgvJiantou->isHidden());
    EXPECT_FALSE(cell->imgvDianPuClose->isHidden());
    EXPECT_FALSE(cell->viewOfDianPu->userInteractionEnabled);
    EXPECT_FALSE(cell->imgvGood1->userInteractionEnabled);
    // Calling the handler directly goes past userInteractionEnabled, so this shows that the
    // handler itself refuses a closed shop. An empty log means that no shop home was created.
    cell->gestapTouchDianPu(*std::make_shared<UITapGestureRecognizer>());
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(FavouritesTest, ShopRowPicturesTurnGreyWhenTheShopIsClosed)
{
    auto picture = UIImage::imageNamed("icon_duigou0102");
    ASSERT_TRUE(picture);
    // The grey picture keeps the size of the one it was made from and remembers it as its source.
    // A null picture gives null back, so a caller need not check first.
    auto grey = TLFDianPuCell::grayscale(picture);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->grayscaleSource(), picture);
    EXPECT_EQ(grey->size(), picture->size());
    EXPECT_FALSE(TLFDianPuCell::grayscale(nullptr));
}

TEST_F(FavouritesTest, AShopLogoKeepsItsProportionsInItsWideFrameOnceLoaded)
{
    auto square = UIImage::imageNamed("icon_duigou0102");
    ASSERT_TRUE(square);
    // The back end serves a square PNG, and it must be routed before refreshData, which starts the
    // download.
    backEnd.route("GET", "/pictures/logo.png",
        FakeReply { .contentType = "image/png", .body = UIImagePNGRepresentation(*square) });
    auto model = std::make_shared<TLMShouCangDianPuModel>();
    model->toSelf(
        shop(3, { { "shopLogoURL", std::string("https://") + AccountBackEnd::host + "/pictures/logo.png" } }));
    auto cell = std::make_shared<TLFDianPuCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, TLFShouCangCell::shopIdentifier);
    cell->setModel(model);
    cell->refreshData();
    // Waits for both conditions, because a load count of zero alone would also hold for a download
    // that failed.
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return WebImageDownloader::shared().runningLoadCount() == 0 && cell->imgvDianPuLogo->image(); }));
    // The frame stays 55 by 28 whatever the picture's shape. With aspect fit a square logo is
    // drawn 28 by 28 inside it instead of being stretched to the full width.
    EXPECT_EQ(cell->imgvDianPuLogo->frame().size.width, 55);
    EXPECT_EQ(cell->imgvDianPuLogo->frame().size.height, 28);
    EXPECT_EQ(cell->imgvDianPuLogo->contentMode, UIViewContentMode::ScaleAspectFit);
}

TEST_F(FavouritesTest, AnOpenShopOpensItsHomeAndGoods)
{
    // One shop, number 31, with a single item of goods in the first slot. The route has to be in
    // place before the screen opens on the shops tab.
    backEnd.route("POST", shopsPath,
        CentreTests::success({ { "shopsList",
            Json::array({ shop(31,
                { { "shopGoodsList",
                    Json::array({ { { "productId", "P9" }, { "skuId", "K9" }, { "price", "5" },
                        { "imgUrl", "u" } } }) } }) }) } }));
    open(2);
    // The table hands back its cells as the base class, so the cast also checks that the shops tab
    // uses shop rows.
    auto cell = std::dynamic_pointer_cast<TLFDianPuCell>(
        favourites->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(UIDriver::tap(cell->labDianPuName).ok());
    // Pushing a page is a transition; finishing it here keeps the pop further down from meeting a
    // push still in progress.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(
        ScreenStandIns::log(), (std::vector<std::string> { "TLDPHomeVC init", "TLDPHomeVC initWithMerchantId: 31" }));
    // Returns to the favourites first, so that the goods page is opened from there and not on top
    // of the shop home.
    navigation->popViewControllerAnimated(false);
    cell->gestapTouchShangPing1(*std::make_shared<UITapGestureRecognizer>());
    UIViewController::finishTransitionsInFlight();
    auto detail = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // Both ids come from the goods entry in the reply, which shows that the first slot passes on
    // its own goods and not the shop's number.
    EXPECT_EQ(detail->goodsNo, "P9");
    EXPECT_EQ(detail->skuId, "K9");
    EXPECT_EQ(detail->prop27, "我的收藏");
}

TEST(FavouritesCellFactory, TypesGiveTheirRowsAndTiles)
{
    auto table = std::make_shared<UITableView>();
    table->initWithFrame(CGRectMake(0, 0, 320, 400), UITableViewStyle::Plain);
    // For each type, the class of row made and the two reuse identifiers, one for the rows and one
    // for the recommendation tiles.
    struct Case {
        long type;
        const char* rowClass;
        const char* identifier;
        const char* tileIdentifier;
    };
    // Types 1 and 2 have their own classes. Type 3 is the loading row, a plain base cell with its
    // own identifier, though its tile shares the one for empty. Types outside that range, such as
    // 0 and 4, fall back to the empty row instead of failing.
    const Case cases[] = {
        { 1, "TLFShangPingCell", "shangPing_Identifier", "shangPing_Recommend_Identifier" },
        { 2, "TLFDianPuCell", "dianPu_Identifier", "dianPu_Recommend_Identifier" },
        { 3, "TLFShouCangCell", "indicator_Identifier", "empty_Recommend_Identifier" },
        { 0, "TLFShouCangCell", "empty_Identifier", "empty_Recommend_Identifier" },
        { 4, "TLFShouCangCell", "empty_Identifier", "empty_Recommend_Identifier" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.type);
        auto cell = TLFShouCangCell::getShouCangCellFromTableView(*table, row.type);
        EXPECT_EQ(std::string(cell->className()), row.rowClass);
        EXPECT_EQ(cell->reuseIdentifier(), row.identifier);
        // A row comes without a model, so the caller has to set one before refreshing it.
        EXPECT_FALSE(cell->model);
        EXPECT_EQ(TLFShouCangReCommendCell::reuseIdentifierOfType(row.type), row.tileIdentifier);
    }
    auto loading = TLFShouCangCell::getShouCangCellFromTableView(*table, 3);
    // The spinner is found by its tag, since the loading row is a base cell without a member for
    // it. It has to be turning already when the row is handed out.
    auto spinner
        = std::dynamic_pointer_cast<UIActivityIndicatorView>(loading->viewWithTag(TLFShouCangCell::indicatorTag));
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(spinner->frame().origin.x, 50);
    EXPECT_EQ(loading->textLabel()->text(), "加载中");
}

TEST(FavouritesTitleView, ShowsTheSwitchOrWhatIsEdited)
{
    struct Case {
        long tab;
        const char* title;
    };
    // With title type 1 the text replaces the switch, whose alpha drops to 0. The text follows the
    // tab given at creation, and a tab that is neither goods nor shops gets the general title.
    const Case cases[] = { { 1, "商品编辑" }, { 2, "店铺编辑" }, { 0, "我的收藏" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.tab);
        auto title = std::make_shared<TLFShouCangTitleView>();
        title->initWithFrame(CGRectMake(92, 28, 136, 27), row.tab);
        title->setIntCurrentTitleType(1);
        EXPECT_EQ(title->labTitle->text(), row.title);
        EXPECT_EQ(title->shouCangSegment->alpha(), 0);
    }
    auto listener = std::make_shared<Listener>();
    auto title = std::make_shared<TLFShouCangTitleView>();
    title->initWithFrame(CGRectMake(92, 28, 136, 27), 1);
    title->setDelegateSegement(listener);
    // Tab 1 is already selected, so tapping its button must not reach the delegate; the screen
    // would otherwise reload the tab it is showing.
    title->shouCangSegment->btnClickShangPin(*title->shouCangSegment->btnShangPin);
    EXPECT_TRUE(listener->tabs.empty()) << "the selected tab tells nothing";
    title->shouCangSegment->btnClickDianPu(*title->shouCangSegment->btnDianPu);
    EXPECT_EQ(listener->tabs, std::vector<long> { 2 });
    EXPECT_EQ(title->intCurrentSelect, 2);
    EXPECT_TRUE(title->shouCangSegment->btnDianPu->isSelected());
    // Writing intCurrentSelect by itself does not touch the buttons. Going to title type 2 brings
    // the switch back and selects the button that matches the stored tab.
    title->intCurrentSelect = 1;
    title->setIntCurrentTitleType(2);
    EXPECT_EQ(title->intCurrentSelect, 1);
    EXPECT_TRUE(title->shouCangSegment->btnShangPin->isSelected());
}

TEST(FavouritesSelectAllView, CountsTickedEntries)
{
    auto bar = std::make_shared<TLFSelectAllView>();
    // The frame passed in is overruled: the bar puts itself across the bottom of the 320 by 568
    // screen, 46 points high, so its top is at 522.
    bar->initWithFrame(CGRectMake(5, 5, 10, 10));
    EXPECT_EQ(bar->frame(), CGRectMake(0, 568 - 46, 320, 46));
    // Nothing is ticked yet, so deletion starts out disabled.
    EXPECT_FALSE(bar->btnDelete->isEnabled());
    struct Case {
        long count;
        bool show;
        const char* text;
        bool enabled;
    };
    // The count decides whether deletion is possible, and show decides only about the text: with 5
    // and false the label is empty, yet the button stays enabled.
    const Case cases[] = { { 12, true, "已选12件", true }, { 0, true, "已选0件", false }, { 5, false, "", true } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.count);
        bar->selectNum(row.count, row.show);
        EXPECT_EQ(bar->labSelectNum->text(), row.text);
        EXPECT_EQ(bar->btnDelete->isEnabled(), row.enabled);
    }
    // The last case left the label empty, so the count is set again before its colours are read.
    bar->selectNum(12, true);
    auto attributed = bar->labSelectNum->attributedText();
    ASSERT_TRUE(attributed);
    // Positions count characters, not bytes: in 已选12件 the digits are at 2 and 3, and both have to
    // be red. A one-digit count would not show whether the range grows with the number.
    for (size_t index : { 2u, 3u }) {
        auto colour = attributed->attributesAtIndex(index)[NSForegroundColorAttributeName].objectAs<UIColor>();
        ASSERT_TRUE(colour);
        EXPECT_EQ(*colour, *ControlStyle::red()) << index;
    }
    auto plain = attributed->attributesAtIndex(0)[NSForegroundColorAttributeName].objectAs<UIColor>();
    // The text before the number may have no colour of its own or a different one, but not the red
    // of the digits.
    EXPECT_FALSE(plain && *plain == *ControlStyle::red());
}

TEST(FavouritesEmptyView, PutsThePictureAboveTheHint)
{
    auto empty = std::make_shared<TLFNoShouCangView>();
    empty->initWithFrame(CGRectMake(0, 64, 320, 323));
    empty->setStrHint("您还没有收藏商品");
    // The picture and the 20 points below it are centred as one block: (323 - 110 - 20) / 2 gives
    // a top of 96.5, and (320 - 110) / 2 gives x 105. The 64 in the view's own origin plays no
    // part, as these frames are relative to the view.
    EXPECT_EQ(empty->imgvShouCang->frame(), CGRectMake(105, (323 - 110 - 20) / 2.0, 110, 110));
    EXPECT_EQ(empty->labHint->text(), "您还没有收藏商品");
    // The hint begins right where the picture ends, at 96.5 + 110 = 206.5.
    EXPECT_EQ(empty->labHint->frame().origin.y, (323 - 110 - 20) / 2.0 + 110);
}
