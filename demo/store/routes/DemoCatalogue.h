#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class DemoState;
struct DemoCall;
struct DemoReply;

// The demo store's one catalogue: every goods a list shows is a goods of the goods page, which the cart takes at
// its SKU's price and checkout orders at that price.
//
// The shelves (`shelfGoods`) are the goods the lists show: the category lists and the search, the shops' lists and
// the recommendation service's slots. The goods page knows them together with its own cases, and the cart knows
// every goods of the goods page besides its own demo lines.
//
// Each goods is a JSON object: "skuID", "goodsNo", "skuName", "price" (decimal text), "shop" ("tulo" the store's
// own shop, "bbc" the marketplace shop, "haiwai" the overseas shop), optionally "group" (a goods group of its
// shop), "seed" (the count a fresh cart starts with), "refuse" (the reason the store gives instead of taking
// it), "appliedRate" (the overseas tariff rate) and "line" (further fields of its cart line).
namespace DemoCatalogue {

// A goods of the shelves with the fields the lists filter and sort on.
struct ShelfGoods {
    Json entry; // The search's list entry ("goodsNo", "skuID", "goodsName", prices, tags...).
    std::string catId;
    std::string subCatId;
    std::string brandId;
    std::string colour;
    double lowestPrice { 0 };
    int sales { 0 };
    int reviews { 0 };
    bool inStock { true };
    bool onPromotion { false }; // Marked by a sale it is in; its promotions are its goods page's.
    bool isOverseas { false };
    bool isMarketplace { false };
    // Listed only in its own category, never in other lists or searches.
    bool isCategoryOnly { false };
    // Listed nowhere: goods the recommendation service once listed (its "entry" is the service's product), kept so
    // that carts, favourites and orders of an older state still open them.
    bool isRecommended { false };
    // Listed only by the home page's floors and the mobile-exclusive channel's pages.
    bool isChannel { false };
    // Found only by a search of a word of its name, after the shelves' goods (the goods the cart sells that no shelf
    // lists).
    bool isNameOnly { false };
    std::string shop { "tulo" }; // "tulo", "bbc" or "haiwai", as the goods page's shops.
    Json attributes = Json::array(); // The sales attribute names.
    Json skus = Json::array(); // {"skuID", "values" (one per attribute), "price" (decimal text)}; the first is shown.
};

struct Brand {
    const char* id;
    const char* name;
    const char* pinyin;
    int isHot;
};
// The brands of the shelves, hot ones first.
const std::vector<Brand>& brands();
// A brand's logo, drawn with its name (scripts/artwork/demo-pictures.tsv).
std::string logoOf(const Brand& brand);
// The same logo drawn for a category's brand tile, less wide than the search banner's.
std::string tileLogoOf(const Brand& brand);
// The colours of the shelves: filter key and name.
const std::vector<std::pair<const char*, const char*>>& colours();
struct Category {
    const char* id;
    const char* name;
    const char* parent; // "" for a first-level category.
};
// Every category of the shelves, first levels and their sub-categories, in the category tab's order.
const std::vector<Category>& categories();
// The second-level categories the search's category filter lists, those of the generated goods.
const std::vector<Category>& searchSubCategories();
// The name of that category; "" for an id the catalogue has none of.
std::string categoryName(const std::string& id);

// A shop other than the store's own: one the goods pages name, with goods of its own on the shelves. The store names
// no other shop (the shop search, the home page's shop floors, the favourite shops).
struct Shop {
    const char* id;
    const char* name;
    const char* address;
    const char* score;
    const char* kind; // The goods' "shop": "bbc" the marketplace shop, "haiwai" the overseas one.
};
const std::vector<Shop>& shops();
const Shop* shopOf(const std::string& shopId);
// The store's own shop's name, the one every page that names the shop shows (its goods pages, its home, the cart,
// the fill orders and their delivery, its coupons, its gifts).
const std::string& ownShopName();
// The shop's logo, the same wherever the shop appears (its goods pages, its home, the favourites); the store's own
// logo for the store's own shop ("").
std::string shopLogo(const std::string& shopId);
// The same logo drawn twice as wide as high, for the shop search's rows, which show it in a 2:1 frame.
std::string shopWideLogo(const std::string& shopId);

// The first-level category of a goods: the one of the shelves that lists it, else the one its cart line names ("catId"
// of the cart's own demo lines); "" for a goods of no category.
std::string goodsCategoryOf(const std::string& goodsNo, const std::string& skuID);
// Whether the mobile-exclusive channel's pages show the goods.
bool isExclusiveChannelGoods(const std::string& goodsNo);
// The brand of a goods: the one of the shelves that lists it, else the one its cart line names ("brandId" of the
// cart's own demo lines); null for a goods of no brand of the catalogue (the store's own label's).
const Brand* brandOf(const std::string& goodsNo, const std::string& skuID);

// The goods of the shelves, in a fixed order: the search's goods first (the shops take their places), then the
// recommendation service's, then the home page's and the mobile-exclusive channel's.
const std::vector<ShelfGoods>& shelfGoods();
// The goods the cart's own lines sell, their accessories among them, that no shelf lists: the search finds each by
// a word of its name, after the shelves' goods, at its goods page's price.
const std::vector<ShelfGoods>& nameOnlyGoods();
// The cart's own demo lines (defined with the cart routes), without the exchange-buy goods.
const Json& cartDemoLines();
// The exchange-buy goods of the cart's promotions (defined with the cart routes), each as `cartGoods` holds it, with
// "exchangeOf" its promotion: the cart takes them only through that promotion, at the price it offers them at.
const Json& cartExchangeGoods();

// Every goods the cart knows, the cart's own demo lines first.
const Json& cartGoods();
// The picture of a goods of `cartGoods` (or of any {"goodsNo", "skuID"}) that the cart, the fill orders, the order
// pages and the after-sales pages show: its goods page's, else the store's picture of a goods the store does not
// know. Every picture is one the store serves.
std::string pictureOf(const Json& goods);
// The address of a picture the store serves from its data folder, by its path there ("/pictures/pay/daifu.png").
std::string pictureAddress(const std::string& path);
// The picture of an extended warranty bought with goods, shown beside its line in orders.
std::string warrantyPicture();
// The goods of that SKU; null when the catalogue has none. Its "skuName" is the SKU's own, which the cart, the fill
// orders and the orders name a line by; "goodsName", when the SKU's differs, the goods' (see goodsNameOf).
const Json* cartGoodsOfSku(const std::string& skuID);
// The name of the goods a SKU of the cart's goods belongs to, without the values that tell its SKUs apart: what a
// list of goods, a coupon for the goods or an activity that names its own variant shows.
std::string goodsNameOf(const Json& goods);
// What a line of the cart, or an entry of its selected lines, comes to: its goods' price times its count, with the
// price of the warranty it chose ("warranty") for the pieces it covers. The one figure the cart's totals, the fill
// order and its order read.
Decimal lineAmountOf(const Json& line);
// The pieces of a line that its warranty covers: its "warrantyQuantity", never more than the line's count (a count
// lowered since) nor fewer than one (a line kept before warranties named their pieces).
long long warrantyPiecesOf(const Json& line);
// The SKUs of a goods the goods page defines itself (defined with the goods-page routes), its default first, each
// {"skuID", "name" (the goods'), "price", "shownPrice", "isSellable" (on sale and in stock), "attributes" [{"name",
// "value"}]}: the one source of that goods' names and prices for the lists, which show "shownPrice", the price the
// goods page shows (a presale's own while the goods is on presale; else "price", the SKU's, which the cart takes).
// Empty for other goods.
Json goodsPageSkus(const std::string& goodsNo);
// The store's refusal of a goods the cart and the checkout do not take from the member (defined with the goods-page
// routes): one reserved for a rush that has not started yet on the app's clock, its reservation's phases counted from
// the start its goods page and its list count from ("预约成功，开抢后可购买"), or whose rush runs and the member did
// not reserve ("您没有预约过此商品，不能购买"), and a presale goods, which is bought only through its presale
// ("预售商品请在商品页支付定金预定"); nothing for any other goods. While its rush runs, a member who reserved it is
// sold no more than its per-person limit ("每人限购1件"): the pieces of its cart's line and of its orders not
// cancelled, with `adding` more (0 where the cart's own lines are bought).
std::optional<std::string> cartRefusal(
    const std::string& skuID, DemoState& state, const std::string& user, long long adding = 1);
// The store's refusal of a cart line of `count` pieces of the SKU: fewer than one, or more than the line's
// "maxBuyQuantity" ("购买数量有误"), or more than the member may buy of a limited goods ("该商品限购5件"); nothing
// for a count the line may hold. Every route that sets a line's count asks it, and the checkout asks it again.
std::optional<std::string> cartCountRefusal(const std::string& skuID, long long count);
// Whether the goods page sells that SKU on presale, by its deposit and balance alone (defined with the goods-page
// routes).
bool isPresaleSku(const std::string& skuID);
// The id of the shop that the goods page of the goods names ("80001" the marketplace shop, "90001" the overseas one);
// "" for the store's own shop, which has none, and for a goods the goods page does not know (defined with the
// goods-page routes).
std::string goodsPageShopId(const std::string& goodsNo);
// The name the goods page gives the goods, every goods it sells (the shelves', the cart's own demo lines', its own); ""
// for a goods it does not know (defined with the goods-page routes).
std::string goodsPageName(const std::string& goodsNo);
// The shop that sells a goods of `cartGoods`: the one its goods page names, else the one whose goods the cart groups
// it with; null for the store's own shop.
const Shop* shopSelling(const Json& goods);
// The shelf goods of a shop, whose goods pages name it, in the shelves' order; none for a shop no goods page names.
std::vector<const ShelfGoods*> shopGoods(const std::string& shopId);
// The shop's own category of one of its goods, from its category of the catalogue: "sc11" phones, "sc12" the other
// phone and digital goods (both under "sc1"), "sc2" everything else.
std::string shopCategoryOf(const ShelfGoods& goods);
// The goods the lists show by that number (not the recommendation service's or a channel's), whose goods page names
// its category; null for any other.
const ShelfGoods* listedGoods(const std::string& goodsNo);
// The reservation the goods page shows of that SKU to the member ("reserveState", "reserveDelayEndTime",
// "rushBuyDelayEndTime"... on the store's clock); null for a SKU whose page carries none (defined with the goods-page
// routes).
Json goodsPageReservation(const std::string& skuID, const std::string& user, DemoState& state);
// Whether a contract phone's number picker offers that number (defined with the goods-page routes).
bool isOfferedTeleNumber(const std::string& number);
// The goods-page goods that the cart can take as well (defined with the goods-page routes).
Json productCartGoods();
// The goods of the bundles the goods pages offer (defined with the goods-page routes), each as `cartGoods` holds it
// at the bundle's price, with "bundleOf" the bundle's id and "bundleWith" the goods number of the goods it is sold
// with: the cart takes them only with that goods, through its bundle.
Json productBundleGoods();
// What the goods page shows of that SKU of the goods (defined with the goods-page routes): "goodsNo", "skuID",
// "name", "price", "shownPrice" (as `goodsPageSkus`), "picture", "shop" ("tulo", "bbc", "haiwai"; "" for a goods of no
// shop), "isOnSale" and "isAvailable" ("Y"/"N"), "goodsType" (its type code as text, "0" for an ordinary goods),
// "teleId" and "teleInfo" (a contract phone's plan and its words; "" for other goods), "hasSubsidy" ("Y" for a goods
// the energy-saving subsidy is offered on), "promotions" (the labels of the promotions it carries, "满减", "满赠"...)
// and "promList" (those promotions as the page carries them, each {"promId", "promType", "promLabel", "promDesc"}).
// Null for a SKU the goods page does not sell under that number.
const Json& goodsPageSku(const std::string& goodsNo, const std::string& skuID);

// The checkout's view of the user's cart (defined with the cart routes): the selected lines of the ordinary shops,
// each {"skuID", "count"}, and the removal of the ordered SKUs after a submission.
Json cartSelectedOrdinaryLines(const std::string& user, DemoState& state);
// The selected lines of the overseas shop, the same way.
Json cartSelectedOverseasLines(const std::string& user, DemoState& state);
// The lines of the user's ordinary checkout (defined with the checkout routes), each {"skuID", "count"}: the ones
// moved to it, else the cart's selection. The delivery screens show these goods.
Json checkoutLines(const std::string& user, DemoState& state);
// Puts a purchase at once of the goods page into the user's ordinary checkout (defined with the checkout routes), in
// place of what it held: the one line {"skuID", "count"} of that business type ("8" goods, "9" and "10" gift cards,
// "11" a contract phone with its `contract` {"mobileNumber", "setMealName", "area"}). Its fill order, its submission
// and the order hold that line alone, and the cart stays as it was.
void checkoutBuyNow(
    const std::string& user, DemoState& state, const std::string& businessType, const Json& line, const Json& contract);
// The consignee an order keeps of its fill order's "address" (defined with the checkout routes): the name, the full
// mobile number of the address book (the order pages mask it) and the address in one line.
Json orderConsignee(const std::string& user, DemoState& state, const Json& detail);
// An address of the address book in one line, region first ("北京北京市朝阳区建外街道建国路1号"), as an order keeps
// it (defined with the address-book routes).
std::string addressLine(const Json& address);
// The name of a region of the store's delivery area by its code; empty for a code it has not.
std::string regionName(const std::string& code);
// The consignee the store's own orders of a member were placed with, in the form `orderConsignee` gives (defined with
// the address-book routes): the default address the member's book starts with, so that the book holds it.
Json seededConsignee();
// The addresses of the member's book as its address list holds them (defined with the address-book routes), the
// store's own members' seeded on first use; a guest's and a new account's may be none.
const Json& memberAddresses(const DemoCall& call, DemoState& state);
// The store the account chose to pay its orders at (defined with the store routes), as the cashier names it:
// "storeId", "tradeName", "address", "phoneNumber"; the first pay store before a choice.
Json payStore(const std::string& user, DemoState& state);
// A pick-up store of the ordinary and presale delivery screens by its id (defined with the delivery routes):
// "storeName", "storeAddress", "storePhone"; null for an id they do not offer.
Json pickUpStore(const std::string& storeId);
// Whether the saved delivery groups ({group id: choice}) ask for a call before delivery (defined with the delivery
// routes): "Y" when one does, else "N", the delivery screens' own default.
std::string callConfirmOf(const Json& groups);
void cartRemoveOrderedLines(const std::string& user, DemoState& state, const std::vector<std::string>& skuIDs);
// Puts lines {"skuID", "count"} of known goods into the user's cart, selected, adding to a line of the same SKU; or,
// when a line would then hold a count the cart refuses (`cartCountRefusal`), puts none in and answers that refusal.
// An exchange-buy goods goes in once, as its promotion takes it, or not at all when the cart holds it or the
// promotion's share of them already.
std::optional<std::string> cartAddLines(const std::string& user, DemoState& state, const Json& lines);

// The add-on goods of the promotions (defined with the add-on routes), each {"goodsNo", "skuID", "name", "price",
// "shop"}: goods of the catalogue with one SKU each.
Json couDanCatalogueGoods();
// The search service's add-on search ("/p/wapSearch?from=coudan"): the goods counting towards the promotion
// "shoppingCartActivityId", by "catId", sorted by "sortBy" and paged, with their category tree.
DemoReply couDanSearch(const DemoCall& call, DemoState& state);

// Money as the store writes it: two places after the separator ("0.00" for an amount that is no number).
std::string moneyText(const Decimal& amount);
// A whole number of fen (hundredths of a yuan) as moneyText writes the yuan (150 as "1.50", -5 as "-0.05").
std::string fenText(long long fen);

// The discount a price makes of a list price as the rush lists write it, in tenths with one place ("2.9折"); empty
// when the list price is none or not above zero.
std::string discountText(const Decimal& price, const Decimal& listPrice);

// The freight of the store's own delivery for goods of that amount, the one rule the cart's banner, every fill order
// and the order read: free from ¥99 (and for nothing at all), ¥10 below.
Decimal freightOf(const Decimal& amount);
// The freight of a checkout's goods sent as its delivery's choices say, the figure its delivery screen shows for each
// choice made: the store's own express by `freightOf` over the store's own goods, nothing for a pick-up at a store, a
// marketplace shop's delivery at its own charge (nothing until one is chosen). Its fill order, cashier and order
// charge this one. The business type is the single-item checkout's ("2" group buy, "3" flash sale), "" the ordinary
// one (defined with the delivery routes).
Decimal checkoutFreightOf(const std::string& user, DemoState& state, const std::string& businessType = "");
// The names of the methods that checkout's delivery screen shows chosen, one per group of its goods ("途洛快递 /
// 商家包邮"), which its fill order and order name (defined with the delivery routes).
std::string checkoutMethodsOf(const std::string& user, DemoState& state, const std::string& businessType = "");
// The shipping groups of that checkout as its delivery screen offers them, in its order: the group's id ("G1" the
// store's own goods, "G2" the marketplace shop's), its goods' "shop" ("tulo", "bbc"), the method chosen for it and
// that method's freight. `checkoutFreightOf` is what they add up to; an order of goods of two groups ships each
// group apart (defined with the delivery routes).
struct CheckoutGroup {
    std::string id;
    std::string shop;
    std::string methodName;
    Decimal freight;
};
std::vector<CheckoutGroup> checkoutGroupsOf(
    const std::string& user, DemoState& state, const std::string& businessType = "");
// The line of the member's single-item checkout of that type, at the price it is sold at ("skuID", "count",
// "price", "skuName", "picture"); none when there is no such checkout (defined with the single-item fill order's
// routes).
Json singleCheckoutLines(const std::string& user, DemoState& state, const std::string& type);
// The type of the single-item checkout the member opened last, after any opening of the ordinary one, while it still
// holds its goods; "" otherwise (defined with the single-item fill order's routes).
std::string openSingleCheckout(const std::string& user, DemoState& state);
// The member's saved choices of one kind ("delivery", "payment", "invoice") for one fill order: the cart's ("") or
// the single-item checkout's of that type, each its own, so that a choice made on one never shows on another. A
// call names its fill order by its business type ("2", "3"; any other is the cart's). Defined with the delivery
// routes.
Json& fillOrderChoices(DemoState& state, const char* kind, const std::string& user, const std::string& singleType);
std::string fillOrderTypeOf(const DemoCall& call);
// The member's company record a VAT invoice is made out to, as the fill order's invoice screen shows it (defined
// with the payment-method routes).
const Json& vatInvoiceAptitude();
// The fill order's invoice row ("invoiceUnionInfo") for the invoice choice saved, or none saved: type, title and
// content as its order's detail then shows them, or "不需要发票".
Json fillOrderInvoiceInfo(const Json& saved);
// The delivery an order records from its fill order's detail and the delivery groups saved for it: the method and
// time the fill order showed, the call-ahead choice, and the pick-up store chosen ("tuloStore": its name and
// address), which its detail shows (defined with the delivery routes).
Json orderDeliveryOf(const Json& detail, const Json& groups);
// The store an order of that way of paying names, which the cashier then gives: the pay store chosen for one paid at
// a store ("tuloStore"), the pick-up store its delivery groups picked for one paid on pick-up ("storePick"), each
// {"tradeName", "address", "phoneNumber"}; null for any other way. None when paying on pick-up picked no store.
std::optional<Json> orderPayStore(
    const std::string& user, DemoState& state, const std::string& payModeID, const Json& groups);
// The cart's banner of that rule for the selected goods of that amount.
std::string freeFreightTip(const Decimal& amount);
// A promotion of the store's one set (defined with the cart routes): every screen that names a promotion (the home,
// the lists, the goods pages, the cart's groups and banner, the fill orders, the messages) reads it here, and the
// fill order applies it to the goods it names.
struct Promotion {
    enum class Kind { FullReduction, Gift, ExchangeBuy, SecondPiece };
    const char* id;
    Kind kind;
    int promType; // The code the pages draw its mark by: 6 满减, 20 满赠, 21 加价购, 2 折扣.
    const char* label; // "满减"
    const char* desc; // "满300减30", the rule every screen writes
    const char* threshold; // The goods amount it asks for ("" for a second piece's discount).
    const char* reduction; // What a full reduction takes off once its goods reach the threshold.
    const char* shop; // "tulo" the store's own shop, "bbc" the marketplace shop.
    // The goods numbers it is limited to; none: every goods of its shop that carries no full reduction of its own.
    std::vector<std::string> goods;
    const char* title; // How the cart names it beside a line that may choose it ("店铺满减").
    std::vector<std::string> gifts {}; // What a gift promotion gives.
    // A goods an exchange-buy promotion sells at its own price to whoever reaches its threshold.
    struct Exchange {
        const char* skuID;
        const char* goodsNo;
        const char* name;
        const char* price;
        const char* refusal; // Why it cannot be taken ("已换完"); "" when it can.
    };
    std::vector<Exchange> exchanges {};
    int exchangeLimit { 0 }; // How many of them one cart takes.
};
const std::vector<Promotion>& promotions();
const Promotion* promotionOf(const std::string& id);
// The store's own shop's promotion over all its goods, the one the home, the search, the cart's banner and the
// messages announce.
const Promotion& storePromotion();
// The promotions a goods of `cartGoods` carries, its own first; none for an overseas goods, an exchange-buy goods or
// one the catalogue does not know.
std::vector<const Promotion*> promotionsOf(const Json& goods);
// Those promotions as a goods page's "promList" holds them ({"promId", "promType", "promLabel", "promDesc"}); the
// tiers of one goods' full reduction are one entry, its first tier's id with every tier's words ("满3000减200，满5000减500").
Json promotionList(const std::vector<const Promotion*>& carried);
// The promotions a list's row of that goods marks, those its goods page carries ({"promId", "promType", "promDesc"});
// none for a goods the goods page does not sell (defined with the search routes).
Json listPromotionsOf(const std::string& goodsNo, const std::string& skuID);
// What the promotions take off lines {"skuID", "count", "promId" (the promotion a line chose, else its full
// reduction)} of the ordinary cart: each full reduction once its own goods reach its threshold (of two on the same
// goods, the larger reached), a second piece's discount on each pair of a line that chose it. The cart's saving,
// every fill order and the order read this one figure.
Decimal promotionDeductionOf(const Json& lines);
// The same, for one shop's lines only ("tulo", "bbc"), as the cart shows each shop's discount.
Decimal promotionDeductionOf(const Json& lines, const std::string& shop);
// Whether an order counts the full reductions its goods reach, or has given them up for a coupon that does not go
// with them (its second-piece discounts stay).
enum class FullReductions { Counted, GivenUp };
Decimal promotionDeductionOf(const Json& lines, const std::string& shop, FullReductions fullReductions);
// A gift promotion as the goods of selected lines {"skuID", "count"} stand towards it: what its goods among them come
// to, and the first of those goods (the fill order lists the gifts under that goods).
struct GiftStanding {
    const Promotion* promotion;
    Decimal amount;
    std::string skuID;
    bool isReached() const;
};
// Every gift promotion that goods of the lines carry, in the set's order; with a shop ("tulo", "bbc") that shop's
// over all its goods as well, reached or not, as the cart names them.
std::vector<GiftStanding> giftStandingsOf(const Json& lines, const std::string& shop = "");
// The cart's text of it: its rule, and until its goods reach it what they still lack.
std::string giftStandingText(const GiftStanding& standing);
// A reached one's gifts, ¥0 each, as a goods entry's "itemPromList" rows of the fill order (promType 5).
Json giftRowsOf(const Promotion& promotion);
// The picture of a promotion's gift, by its name: the store's picture of those goods, else of a goods it does not know.
std::string giftPictureOf(const std::string& gift);

// A coupon a goods page offers to collect (defined with the goods page's side routes): its shop's, for that shop's
// goods only, collected into the wallet as a coupon of that amount and threshold.
struct ShopCoupon {
    const char* code;
    const char* shop; // "tulo", "bbc"
    const char* amount;
    const char* threshold;
    bool isGone; // Collected out: the sheet shows it and refuses it.
};
const std::vector<ShopCoupon>& shopCoupons();
// The sheet coupon of a code: the shop's ("C200"), or one for the goods of a SKU ("C200-<skuID>").
const ShopCoupon* shopCouponOf(const std::string& code);
// The code a sheet gives the coupon: for the goods of that SKU when the coupon's shop sells it, else the shop's.
std::string shopCouponCode(const ShopCoupon& coupon, const std::string& skuID);
// The goods a sheet coupon's code is for; null for a shop's coupon.
const Json* shopCouponGoods(const std::string& code);
// The days from today on the app's clock that a sheet coupon is valid from and to: the sheet shows them, and the
// coupon collected keeps them.
inline constexpr int shopCouponFromDays = -5;
inline constexpr int shopCouponToDays = 55;
}
