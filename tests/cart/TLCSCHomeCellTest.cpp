/*
 * Binds goods lines to cart row cells and checks what each line makes visible, where it stands and
 * what its controls report. goodsPlug turns a few overridden reply fields into a row model, and
 * rowFor creates a cell and binds it, so a test states only what differs from an ordinary line.
 * Mode flags such as isEditingCell sit on the row model and are set before binding; after a later
 * change the cell is bound again. Callbacks capture local logs by reference and are attached after
 * binding, just before the tap.
 */
#include "src/cart/views/TLCSCHomeCell.h"

#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/views/TLCSCHomeArrowView.h"
#include "src/cart/views/TLCSCHomeDaPeiCell.h"
#include "src/cart/views/TLCSCHomeDefaultCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/cart/CartRowsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

using namespace CartRowsTest;

namespace {

// Starts from a line that can be bought, is ticked and has a count of 1 and a limit of 5, then
// lays the given fields over it. A field given as nullptr is not removed but becomes a JSON null,
// which is how the tests feed null values to the parser.
Ref<TLFSCGoodsPlugModel> goodsPlug(
    const Json& line, bool isHaiWaiGou = false, unsigned long kind = TLFSCGoodsPlugModel::goodsRow)
{
    auto goods = std::make_shared<TLMSCGoodsModel>();
    Json reply = { { "skuID", "S1" }, { "goodsNo", "G1" }, { "commerceItemID", "C1" }, { "skuName", "电视" },
        { "originalPrice", "12.50" }, { "goodsCount", 1 }, { "maxBuyQuantity", 5 }, { "canSelect", "Y" },
        { "goodIsSelected", "Y" } };
    // An argument written as {} arrives as a JSON null, and update throws on anything but an
    // object, so the defaults are then left as they are.
    if (line.is_object())
        reply.update(line);
    goods->toSelf(reply);
    auto plug = TLFSCGoodsPlugModel::goodsPlugWithModel(goods, isHaiWaiGou);
    // Set after the factory call, so the requested kind wins over whatever the factory chose.
    plug->enumModelType = kind;
    return plug;
}

// The cell type is a parameter so that the accessory row can go through the same init and bind
// steps. Everything read from the result is therefore the state right after one binding.
template <class Cell = TLCSCHomeCell> Ref<Cell> rowFor(const Ref<TLFSCGoodsPlugModel>& plug)
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, Cell::identifier());
    cell->setModelGoods(plug);
    return cell;
}

// Needed just by the count picker test, which expects the picker to be a direct child of this
// window. The other tests work on cells that belong to no window.
class TLCSCHomeCellTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
    }

    Ref<UIWindow> window;
};

TEST(TLCSCHomeCell, PriceBadgeAndStateBandFollowTheLine)
{
    struct Price {
        const char* price;
        std::vector<std::string> runs;
    };
    // Each run reads text|colour|size. A price without decimals gets "00", and longer decimals are
    // cut, not rounded: "12.345" shows 34. A single decimal stays single, so "0.5" ends in "5",
    // and an empty whole part becomes "00", so ".5" shows as 00.5.
    const Price prices[] = {
        { "12", { "¥|239 48 48|12", "12.|239 48 48|16", "00|239 48 48|12" } },
        { "12.345", { "¥|239 48 48|12", "12.|239 48 48|16", "34|239 48 48|12" } },
        { "0.5", { "¥|239 48 48|12", "0.|239 48 48|16", "5|239 48 48|12" } },
        { ".5", { "¥|239 48 48|12", "00.|239 48 48|16", "5|239 48 48|12" } },
    };
    for (auto& test : prices) {
        SCOPED_TRACE(test.price);
        auto cell = rowFor(goodsPlug({ { "originalPrice", test.price } }));
        EXPECT_EQ(runsOf(cell->labOrigPrice->attributedText()), test.runs);
    }
    // A null price leaves the label empty, without even the currency sign.
    EXPECT_EQ(rowFor(goodsPlug({ { "originalPrice", nullptr } }))->labOrigPrice->text(), "");

    // A reply may send its amounts as JSON numbers: each reads as the shortest text of that number, never with the
    // binary noise digits a fixed sixteen-digit form would add (8.7 as 8.699999999999999, cut to "8.69").
    const std::pair<double, const char*> numbers[] = { { 8.7, "8.7" }, { 99.9, "99.9" }, { 12345678.99, "12345678.99" },
        { 199999.99, "199999.99" }, { 0.125, "0.125" }, { 1.005, "1.005" } };
    for (auto& [number, text] : numbers) {
        SCOPED_TRACE(text);
        // Both sides go through the cell, so this proves that number and text agree, while the
        // table above pins how a text is split. For 0.125 both must end in "12".
        EXPECT_EQ(runsOf(rowFor(goodsPlug({ { "originalPrice", number } }))->labOrigPrice->attributedText()),
            runsOf(rowFor(goodsPlug({ { "originalPrice", text } }))->labOrigPrice->attributedText()));
    }

    struct Badge {
        const char* tag;
        bool isHaiWaiGou;
        const char* image;
    };
    // The overseas flag beats any price tag, with or without one in the reply. "-" is the name
    // expected when there is no picture, and the view must then be hidden too.
    const Badge badges[]
        = { { "memberPrice", false, "common_tag_huiyuanjia" }, { "skuPalmVipPrice", false, "goodListPromoType_2" },
              { "vipPrice", false, "common_tag_zhenpinjia" }, { "other", false, "-" },
              { "memberPrice", true, "common_tag_haiwaigou" }, { "", true, "common_tag_haiwaigou" } };
    for (auto& test : badges) {
        SCOPED_TRACE(std::string(test.tag) + (test.isHaiWaiGou ? " overseas" : ""));
        auto cell = rowFor(goodsPlug({ { "priceTag", test.tag } }, test.isHaiWaiGou));
        EXPECT_EQ(imageNameOf(cell->imgvSpecialLab->image()), test.image);
        EXPECT_EQ(isShown(cell->imgvSpecialLab), std::string(test.image) != "-");
    }
    auto overseas = rowFor(goodsPlug({}, true));
    // 268 + 42 = 310, so the badge ends 10 from the right edge of a 320 wide row.
    EXPECT_EQ(frameOf(overseas->imgvSpecialLab), "{{268, 28}, {42, 14}}") << "right under the price";

    struct Band {
        const char* name;
        Json line;
        bool isEditing;
        const char* text; // nullptr: no band.
        const char* colour;
        double alpha;
    };
    // Band and fading are decided separately. Code 4 without a description fades the row but draws
    // no band, while a description with code 1 draws a band without fading. A reservation
    // suppresses the fading of code 3 as well as its text, and editing switches both off.
    const Band bands[] = {
        { "reservation wins over a sold-out code",
            { { "reserveState", "yuyue" }, { "goodsStatusCode", "3" }, { "goodsStatusDesc", "无货" } }, false,
            "预约中...", "255 128 0", 1 },
        { "sold out", { { "goodsStatusCode", "3" }, { "goodsStatusDesc", "无货" } }, false, "无货", "102 102 102",
            0.3 },
        { "off the shelf without text", { { "goodsStatusCode", "4" } }, false, nullptr, nullptr, 0.3 },
        { "a description on red", { { "goodsStatusCode", "1" }, { "goodsStatusDesc", "限购" } }, false, "限购",
            "239 48 48", 1 },
        { "editing shows no band and no fading", { { "goodsStatusCode", "3" }, { "goodsStatusDesc", "无货" } }, true,
            nullptr, nullptr, 1 },
    };
    for (auto& test : bands) {
        SCOPED_TRACE(test.name);
        auto plug = goodsPlug(test.line);
        // The flag has to be on the model before rowFor binds it, because the expectations are
        // read straight after that binding.
        plug->isEditingCell = test.isEditing;
        auto cell = rowFor(plug);
        EXPECT_EQ(isShown(cell->viewAlpha4State), test.text != nullptr);
        if (test.text) {
            EXPECT_EQ(cell->labAlpha4StateDesc->text(), test.text);
            EXPECT_EQ(colourOf(cell->viewAlpha4State->backgroundColor()), test.colour);
        }
        EXPECT_EQ(cell->labProdName->alpha(), test.alpha);
        EXPECT_EQ(cell->labProdCount->alpha(), test.alpha);
    }
}

TEST(TLCSCHomeCell, CountChangerNamesAndAttributes)
{
    struct Changer {
        const char* name;
        Json line;
        bool isEnabled;
        const char* colour;
        const char* count;
        bool hasStepper;
        bool showsTick;
    };
    // Being disabled and being grey are different things: a line that cannot be ticked is both,
    // while accessory and exchange-buy lines are disabled but keep the dark colour. Those two also
    // lose the stepper picture and the tick, and their count gets a "×" in front. A count of -5 is
    // shown as 0.
    const Changer changers[] = {
        { "ordinary", {}, true, "51 51 51", "1", true, true },
        { "cannot be ticked", { { "canSelect", "N" } }, false, "153 153 153", "1", true, true },
        { "state 2 may still change its count", { { "canSelect", "N" }, { "goodsStatusCode", "2" } }, true, "51 51 51",
            "1", true, true },
        { "accessory", { { "type", "peijianItem" }, { "goodsCount", 2 } }, false, "51 51 51", "×2", false, false },
        { "exchange-buy", { { "type", "huangouItem" } }, false, "51 51 51", "×1", false, false },
        { "a negative count", { { "goodsCount", -5 } }, true, "51 51 51", "0", true, true },
    };
    for (auto& test : changers) {
        SCOPED_TRACE(test.name);
        auto cell = rowFor(goodsPlug(test.line));
        EXPECT_EQ(cell->btnChangCount->isEnabled(), test.isEnabled);
        EXPECT_EQ(colourOf(cell->labProdCount->textColor()), test.colour);
        EXPECT_EQ(cell->labProdCount->text(), test.count);
        EXPECT_EQ(cell->btnChangCount->backgroundImageForState(UIControlState::Normal) != nullptr, test.hasStepper);
        EXPECT_EQ(isShown(cell->btnSelection), test.showsTick);
        EXPECT_EQ(isShown(cell->imgvSelectionIcon), test.showsTick);
    }
    // One cell bound again and again, as a table reuses it, shows each line's own changer.
    auto reused = rowFor(goodsPlug({}));
    // The order covers plain to stepper, stepper to stepper and stepper to plain, so a picture
    // left over from the previous binding is noticed in either direction.
    for (std::string name : { "accessory", "ordinary", "ordinary", "exchange-buy", "ordinary" }) {
        SCOPED_TRACE("reused for " + name);
        // Every name in the list must be an entry of the table, because the search result is
        // dereferenced directly.
        auto& test = *std::ranges::find_if(changers, [&](auto& changer) { return changer.name == name; });
        reused->setModelGoods(goodsPlug(test.line));
        EXPECT_EQ(reused->btnChangCount->isEnabled(), test.isEnabled);
        // A button keeps one background per state. Clearing just the normal one would bring the
        // stepper back on a plain count as soon as the button is pressed or disabled, and these
        // lines are disabled.
        for (auto state : { UIControlState::Normal, UIControlState::Highlighted, UIControlState::Disabled })
            EXPECT_EQ(reused->btnChangCount->backgroundImageForState(state) != nullptr, test.hasStepper);
    }
    auto plain = rowFor(goodsPlug({ { "type", "peijianItem" } }));
    EXPECT_EQ(plain->btnChangCount->frame().origin.x, 320 - 49 + 8) << "the bare count ends 10 from the edge";
    EXPECT_EQ(plain->labProdCount->textAlignment(), NSTextAlignment::Right);

    struct Name {
        const char* type;
        std::string text;
        const char* tag;
    };
    // The leading spaces make room for the tag picture, which stands at 134, the same left edge as
    // the name label. The two tags need different amounts of room, and a line without a tag must
    // get no padding.
    const Name names[] = { { "peijianItem", "         网线", "common_tag_dapeigou" },
        { "huangouItem", "       网线", "common_tag_huangou" }, { "", "网线", nullptr } };
    for (auto& test : names) {
        SCOPED_TRACE(test.type);
        auto cell = rowFor(goodsPlug({ { "type", test.type }, { "skuName", "网线" } }));
        EXPECT_EQ(cell->labProdName->text(), test.text);
        EXPECT_EQ(isShown(cell->imgvTap), test.tag != nullptr);
        if (test.tag) {
            EXPECT_EQ(imageNameOf(cell->imgvTap->image()), test.tag);
            EXPECT_EQ(cell->imgvTap->frame().origin.x, 134);
        }
        // The nine characters cover just the origin, since the size depends on the text. The label
        // itself never moves for a tag; its text does.
        EXPECT_EQ(frameOf(cell->labProdName).substr(0, 9), "{{134, 10");
    }

    // Spaces inside a value are dropped, entries with an empty value or none at all are skipped,
    // and the rest are joined with "; ". Four entries thus give two parts, with no stray
    // separator.
    auto cell = rowFor(goodsPlug({ { "attributes",
        Json::array(
            { { { "value", "16 GB" } }, { { "name", "无值" } }, { { "value", "" } }, { { "value", "白色" } } }) } }));
    ASSERT_TRUE(isShown(cell->viewAttribute()));
    EXPECT_EQ(cell->viewAttribute()->labelAttribute()->text(), "16GB; 白色");
    EXPECT_EQ(cell->viewAttribute()->frame().origin.y,
        cell->labProdName->frame().origin.y + cell->labProdName->frame().size.height);
    auto notAnArray = goodsPlug({});
    // Written straight to the model, past the parser, so that the cell itself has to cope with a
    // text where it expects an array. It must hide the attribute view.
    notAnArray->modelSCGoods()->attributes = "16GB";
    EXPECT_FALSE(isShown(rowFor(notAnArray)->viewAttribute()));
}

TEST(TLCSCHomeCell, LinksInfoTextAndConnectors)
{
    // With both links the offer comes first at 134, and the others are placed from it: the
    // separator 12 after the offer text, the warranty button 3 and its text 12 after the
    // separator. The offer text ends at 90, level with the bottom of its button at 75 + 15.
    auto plug = goodsPlug({});
    plug->isShowWarrantyBtn = true;
    plug->isShowChoiceFavour = true;
    auto both = rowFor(plug);
    auto favour = both->labChoiceFavour()->frame();
    auto separator = both->imgSeperator4WarrAndFav()->frame();
    EXPECT_EQ(frameOf(both->btnChoiceFavour()), "{{134, 75}, {53, 15}}");
    EXPECT_EQ(favour.origin.x, 134);
    EXPECT_EQ(favour.origin.y + favour.size.height, 90);
    EXPECT_EQ(separator.origin.x, favour.origin.x + favour.size.width + 12);
    EXPECT_EQ(both->btnWarrantyProm()->frame().origin.x, separator.origin.x + 3);
    EXPECT_EQ(both->labWarrantyProm()->frame().origin.x, separator.origin.x + 12);
    EXPECT_TRUE(isShown(both->imgSeperator4WarrAndFav()));

    // The same model is bound to a new cell, so nothing of the first layout can carry over. The
    // warranty button now takes exactly the frame that the offer button had.
    plug->isShowChoiceFavour = false;
    auto warrantyOnly = rowFor(plug);
    EXPECT_EQ(frameOf(warrantyOnly->btnWarrantyProm()), "{{134, 75}, {53, 15}}") << "alone it stands at the left";
    EXPECT_FALSE(isShown(warrantyOnly->btnChoiceFavour()));
    EXPECT_FALSE(isShown(warrantyOnly->imgSeperator4WarrAndFav()));

    // A reservation line with a warranty on it: the last line of its info text is orange.
    auto reserved
        = goodsPlug({ { "reserveState", "qianggou" }, { "reserveStateDesc", "抢购中" }, { "hasBuyWarranty", "Y" },
            { "warrantyPromList", Json::array({ { { "promLabel", "延保" }, { "promDesc", "一年" } } }) } });
    reserved->isShowWarrantyBtn = true;
    auto info = rowFor(reserved)->labWarrantyAndPromInfo();
    // The line break belongs to the orange run, so the grey run is the same text it would be
    // without a reservation.
    EXPECT_EQ(runsOf(info->attributedText()),
        (std::vector<std::string> { "[延保] 一年|153 153 153|12", "\n抢购中|255 128 0|12" }));
    // Without a reservation the colour is checked on the label itself, not on a run. The promotion
    // reads as its label in brackets, then its description.
    auto plainInfo = rowFor(
        goodsPlug({ { "itemPromList", Json::array({ { { "promLabel", "直降" }, { "promDesc", "100" } } }) } }));
    EXPECT_EQ(plainInfo->labWarrantyAndPromInfo()->text(), "[直降] 100");
    EXPECT_EQ(colourOf(plainInfo->labWarrantyAndPromInfo()->textColor()), "153 153 153");
    EXPECT_TRUE(isShown(plainInfo->labWarrantyAndPromInfo()));
    EXPECT_EQ(plainInfo->labWarrantyAndPromInfo()->frame().origin.x, 44);

    // The connector runs through the row and its info area, and stops below the tick on the group's last line.
    auto grouped
        = goodsPlug({ { "itemPromList", Json::array({ { { "promLabel", "满减" }, { "promDesc", "满99减5" } } }) } });
    grouped->isNeedLine4Promotion = true;
    auto middle = rowFor(grouped);
    // No window drives a layout pass for this cell, so the test runs it by hand before reading the
    // connector's height.
    middle->layoutSubviews();
    EXPECT_EQ(middle->viewLine4Promotion()->frame().size.height, 100);
    EXPECT_TRUE(isShown(middle->viewLine4PromotionOfAssory()));
    // Compared with the height kept in the model instead of a fixed number, as the info area
    // depends on its text.
    EXPECT_EQ(middle->viewLine4PromotionOfAssory()->frame().size.height, grouped->fltHeightOfStaticView);
    // Adds to isNeedLine4Promotion, which stays true. The line is still drawn but shrinks from 100
    // to 70, and its part in the info area disappears.
    grouped->isNeedLine4PromotionLast = true;
    auto last = rowFor(grouped);
    last->layoutSubviews();
    EXPECT_EQ(last->viewLine4Promotion()->frame().size.height, 70);
    EXPECT_FALSE(isShown(last->viewLine4PromotionOfAssory()));
    // Both connector flags are still set here, so it is the editing mode alone that hides the
    // line.
    grouped->isEditingCell = true;
    auto editing = rowFor(grouped);
    editing->layoutSubviews();
    EXPECT_FALSE(isShown(editing->viewLine4Promotion()));
}

TEST(TLCSCHomeCell, WarrantyAndOfferLinksTrackAndReport)
{
    // The tracking tells a first warranty from a change by the line's state.
    auto tracked = [](bool isNeedBuyWarranty, bool withBlock) {
        RecordingAnalyticsKit::shared().resetForTesting();
        auto plug = goodsPlug({ { "canSelectWarrantyInfos", Json::array({ { { "warrantyProId", "W1" } } }) } }, true);
        plug->isShowWarrantyBtn = true;
        plug->isNeedBuyWarranty = isNeedBuyWarranty;
        auto cell = rowFor(plug);
        std::vector<std::string> events;
        if (withBlock) {
            cell->blockXiuGaiYanBao
                = [&](const std::vector<Ref<TLMSCWarrantyInfosModel>>& warranties, bool isHaiWaiGou) {
                      events.push_back(std::to_string(warranties.size()) + (isHaiWaiGou ? " hwg" : ""));
                  };
        }
        tap(cell->btnWarrantyProm());
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            names.push_back(call.name);
        RecordingAnalyticsKit::shared().resetForTesting();
        EXPECT_EQ(events, withBlock ? std::vector<std::string> { "1 hwg" } : std::vector<std::string> {});
        return names;
    };
    EXPECT_EQ(tracked(true, true), (std::vector<std::string> { "购物车页面:购买延保" }));
    EXPECT_EQ(tracked(false, true), (std::vector<std::string> { "购物车页面:修改延保" }));
    EXPECT_TRUE(tracked(true, false).empty()) << "no block, no tracking";

    auto offers
        = goodsPlug({ { "canSelectPromList", Json::array({ { { "promId", "P1" } }, { { "promId", "P2" } } }) } });
    offers->isShowChoiceFavour = true;
    auto cell = rowFor(offers);
    // Starting at 0 makes the final check fail also when the callback is never raised.
    size_t listed = 0;
    cell->blockXiuGaiYouHui
        = [&](const std::vector<Ref<TLMShopPromModel>>& promotions, bool) { listed = promotions.size(); };
    tap(cell->btnChoiceFavour());
    EXPECT_EQ(listed, 2u);
}

TEST_F(TLCSCHomeCellTest, CountPickerListsTheLimitAndReportsOnlyAChange)
{
    std::vector<Json> events;
    // Runs one full round of the picker: open it, optionally choose a value, finish, and return
    // the rows that were listed. A null choice leaves the selection as the picker set it up.
    auto pickFor = [&](const Json& line, const char* chosen) {
        auto cell = rowFor(goodsPlug(line));
        cell->blockBtnChangeCount = [&](const Json& params, bool) { events.push_back(params); };
        tap(cell->btnChangCount);
        auto picker = cell->picvChangeCount();
        EXPECT_TRUE(picker && picker->superview() == window);
        // An ASSERT cannot be used here, since it returns void and this lambda returns a vector.
        // The explicit return keeps a failed check from ending in a null dereference.
        if (!picker)
            return std::vector<std::string> {};
        // A copy, because the picker is released before the rows are returned.
        auto rows = picker->dataList().front();
        if (chosen)
            picker->selectedValue = { chosen };
        picker->finish();
        EXPECT_FALSE(picker->superview()) << "removed in every case";
        // The test gives up its own reference first, so that it cannot be what keeps the picker
        // alive when the cell is asked for it.
        picker.reset();
        EXPECT_FALSE(cell->picvChangeCount()) << "the next tap makes a new one";
        return rows;
    };
    auto rows = pickFor({ { "maxBuyQuantity", 3 } }, "3");
    EXPECT_EQ(rows, (std::vector<std::string> { "1", "2", "3" }));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], Json::parse(R"({"cartModifyList": [{"commerceItemID": "C1", "number": 3}]})"));
    // Checked apart from the comparison above, because nlohmann treats 3 and 3.0 as equal and
    // would let a floating point number pass.
    EXPECT_TRUE(events[0]["cartModifyList"][0]["number"].is_number_integer());

    events.clear();
    // The line's count is already 1, so choosing "1" is no change. A limit of 0 gives a picker
    // with an empty column, which must still finish and close without an event.
    pickFor({ { "maxBuyQuantity", 3 } }, "1");
    EXPECT_TRUE(pickFor({ { "maxBuyQuantity", 0 } }, nullptr).empty());
    EXPECT_TRUE(events.empty()) << "the same count, or a picker without rows, raises nothing";

    // The limit comes from the server: the wheel never lists more than 999 rows.
    auto many = pickFor({ { "maxBuyQuantity", 1000000 } }, nullptr);
    ASSERT_EQ(many.size(), 999u);
    EXPECT_EQ(many.back(), "999");
}

TEST(TLCSCHomeCell, SwipeButtonsTickAndReuse)
{
    std::vector<std::string> log;
    // Null ids must reach the callbacks as empty strings: the keys stay in the parameters, and no
    // JSON null is sent.
    auto plug = goodsPlug({ { "goodsNo", nullptr }, { "skuID", "S1" }, { "commerceItemID", nullptr } }, true);
    auto cell = rowFor(plug);
    cell->blockCollected = [&](const Ref<TLFSCGoodsPlugModel>& model, const Json& params, bool isHaiWaiGou) {
        // The models are compared by pointer: the callback has to receive the very object that was
        // bound, not an equal copy.
        log.push_back(
            std::string(model == plug ? "same" : "other") + " " + params.dump() + (isHaiWaiGou ? " Y" : " N"));
    };
    cell->blockDeleted
        = [&](const Ref<TLFSCGoodsPlugModel>&, const Json& params, bool) { log.push_back(params.dump()); };
    // The left button collects and the right one deletes, so the log holds the goods list first
    // and the delete list second.
    tap(cell->btnLeft());
    tap(cell->btnRight());
    EXPECT_EQ(log,
        (std::vector<std::string> { R"(same {"goodsList":[{"commerceItemID":"","goodsNo":"","skuID":"S1"}]} Y)",
            R"({"cartDelList":[{"commerceItemID":""}]})" }));
    EXPECT_EQ(cell->btnRight()->titleForState(UIControlState::Normal), "删除");
    EXPECT_EQ(cell->btnLeft()->titleForState(UIControlState::Normal), "移入\n收藏");

    // Editing: the tick flips and the model holds the local choice before the event.
    log.clear();
    plug->isEditingCell = true;
    cell->setModelGoods(plug);
    // The log line is written inside the callback and so records the state at the moment of the
    // event. Button, model and picture must already agree by then; updating any of them after the
    // event would fail here.
    cell->blockBtnSelectProdForEditing = [&](const Ref<TLBButton>& tick, bool) {
        log.push_back(std::string(tick->isSelected() ? "on" : "off")
            + (plug->isSelectedCell ? " model on" : " model off") + " "
            + imageNameOf(cell->imgvSelectionIcon->image()));
    };
    tap(cell->btnSelection);
    tap(cell->btnSelection);
    EXPECT_EQ(log, (std::vector<std::string> { "on model on icon_duigou0102", "off model off icon_duigou0101" }));
    EXPECT_FALSE(cell->picvChangeCount());
    EXPECT_FALSE(cell->btnChangCount->isEnabled());

    // Normal mode: the tick waits for the cart's reload.
    plug->isEditingCell = false;
    cell->setModelGoods(plug);
    // The starting state is remembered instead of assumed, as this cell has just been through
    // editing. The tap must raise one event and leave the button exactly as it was.
    bool wasSelected = cell->btnSelection->isSelected();
    int normalEvents = 0;
    cell->blockBtnSelectProd = [&](const Ref<TLBButton>&, bool) { ++normalEvents; };
    tap(cell->btnSelection);
    EXPECT_EQ(normalEvents, 1);
    EXPECT_EQ(cell->btnSelection->isSelected(), wasSelected);

    // Reuse closes an open swipe at once.
    auto content = cell->viewForContent();
    // Shifting the content 160 to the left stands in for an open swipe. The frame is read directly
    // after prepareForReuse, so the row must be back at 0 without waiting for an animation.
    content->setCenter({ content->center().x - 160, content->center().y });
    cell->prepareForReuse();
    EXPECT_EQ(content->frame().origin.x, 0);
}

TEST(TLCSCHomeCell, AccessoryTipAndArrowRows)
{
    // An accessory item never shows a tick, in either mode, and keeps a plain count.
    for (bool editing : { false, true }) {
        SCOPED_TRACE(editing ? "editing" : "normal");
        // Both the item type and the row kind say accessory, and editing is set before binding, so
        // each mode gets a new cell.
        auto plug = goodsPlug({ { "type", "peijianItem" } }, false, TLFSCGoodsPlugModel::accessoryRow);
        plug->isEditingCell = editing;
        auto cell = rowFor<TLCSCHomeDaPeiCell>(plug);
        EXPECT_FALSE(isShown(cell->btnSelection));
        EXPECT_FALSE(isShown(cell->imgvSelectionIcon));
        EXPECT_FALSE(cell->btnChangCount->backgroundImageForState(UIControlState::Normal));
        EXPECT_EQ(cell->imgvProdIcon->frame().origin.x, 54);
        // The name stands 10 further right than the 134 of an ordinary row.
        EXPECT_EQ(cell->labProdName->frame().origin.x, 144);
    }

    // This cell is bound through setModelGoodsPlug, so it is set up by hand instead of through
    // rowFor. Its model carries no goods, just a row kind and the tip text.
    auto tipRow = std::make_shared<TLCSCHomeDefaultCell>();
    tipRow->initWithStyle(UITableViewCellStyle::Default, TLCSCHomeDefaultCell::identifier());
    auto tip = std::make_shared<TLFSCGoodsPlugModel>();
    tip->enumModelType = TLFSCGoodsPlugModel::freeMailTipRow;
    tip->strFreeMailTip = "已满99元，免运费";
    tip->isNeedShortSeparateLine = true;
    tipRow->setModelGoodsPlug(tip);
    int taps = 0;
    // Attached after the tip row is bound. Binding the cell to a filler row further down has to
    // clear it again.
    tipRow->block2FreightDetail = [&] { ++taps; };
    EXPECT_EQ(tipRow->labTip()->text(), "已满99元，免运费");
    EXPECT_TRUE(isShown(tipRow->imgShortLine()));
    EXPECT_FALSE(isShown(tipRow->imgLongLine()));
    tap(tipRow->btn2Detail());
    EXPECT_EQ(taps, 1);

    // Reused for a filler row, it shows nothing and its tap no longer opens the freight page.
    auto filler = std::make_shared<TLFSCGoodsPlugModel>();
    filler->enumModelType = TLFSCGoodsPlugModel::separatorRow;
    tipRow->setModelGoodsPlug(filler);
    EXPECT_FALSE(tipRow->block2FreightDetail);
    EXPECT_FALSE(tipRow->modelGoodsPlug());
    // The views have different types, and a braced list needs a single one, hence the conversions
    // to Ref<UIView>.
    for (const Ref<UIView>& view : { Ref<UIView>(tipRow->labTip()), Ref<UIView>(tipRow->btn2Detail()),
             Ref<UIView>(tipRow->imgShortLine()), Ref<UIView>(tipRow->imgLongLine()) })
        EXPECT_FALSE(isShown(view));

    int arrowTaps = 0;
    // Just the origin is given and the size is fixed: from 240, the width of 80 reaches the right
    // edge at 320.
    auto arrow = TLCSCHomeArrowView::scHomeArrowViewWithPoint({ 240, 15 }, [&] { ++arrowTaps; });
    EXPECT_EQ(frameOf(arrow), "{{240, 15}, {80, 16}}");
    // A null title has to end up as an empty text.
    arrow->setTitle(Json());
    EXPECT_EQ(arrow->labTitle()->text(), "");
    // Hiding the arrow moves the title 14 to the right. Showing it again must bring the title back
    // to 0, so the shift cannot add up over repeated calls.
    arrow->hiddenArrow(true);
    EXPECT_EQ(arrow->labTitle()->frame().origin.x, 14);
    EXPECT_FALSE(isShown(arrow->imgvArrow()));
    arrow->hiddenArrow(false);
    EXPECT_EQ(arrow->labTitle()->frame().origin.x, 0);
    arrow->tapSelf(*arrow->gestureRecognizers().front());
    EXPECT_EQ(arrowTaps, 1);
}

}
