/*
 * Turns one or two cart replies into a single cart plus a flat list of display rows for each shop.
 * A combined reply is used and changed in place, while separate replies are merged into a new cart
 * with added totals. Both ways end in scInfoPlugWithModel, which walks the shops and builds their
 * rows, so flags such as a shop's isHaiWaiGou have to be set before that call because the rows
 * copy them. The static checks work later on row lists and main line counts, which are matched by
 * index.
 */
#include "src/cart/TLFSCInfoPlugModel.h"

#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCPinLeiModel.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/TLMShopInfoModel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSCInfoPlugModel)

namespace {

using Row = TLFSCGoodsPlugModel;

bool plugListHasEntries(const Json& list) { return list.is_array() && !list.empty(); }

// Runs the block on every goods line of the shop's groups.
template <class Block> void forEachLine(TLMSCShopInfoModel& shop, const Block& block)
{
    // Null groups and null lines are passed over, so the block can use its line without a check.
    // Accessories in peijianGoodsList are not visited.
    for (const auto& group : shop.normalCartGroups) {
        if (!group)
            continue;
        for (const auto& line : group->itemList) {
            if (line)
                block(*line);
        }
    }
}

// Keeps the server's selection state, so that a failed change can be put back.
void saveSelectionCopies(TLMSCShopInfoModel& shop)
{
    forEachLine(shop, [](TLMSCGoodsModel& line) { line.strGoodIsSelected = line.goodIsSelected; });
    shop.strOriginShopIsAllSelected = shop.shopIsAllSelected;
}

const std::string& shopName(const TLMSCShopInfoModel& shop)
{
    // The function returns a reference, so the empty name must outlive the call. A local string
    // would leave the caller with a dangling reference.
    static const std::string none;
    return shop.shopInfo ? shop.shopInfo->bbcShopName : none;
}

// A missing or unreadable amount counts as 0.
Decimal amountOf(const Ref<TLMSCInfoModel>& cart, std::string TLMSCInfoModel::*field)
{
    if (!cart)
        return {};
    auto amount = Decimal::fromString((*cart).*field);
    // A NaN left in place would spread through the addition and spoil the whole total.
    return amount.isNaN() ? Decimal() : amount;
}

// The amount with exactly six decimals, as the totals have always been written ("15.600000").
std::string sixDecimals(const Decimal& amount)
{
    // Rounding comes first because it keeps the decimals at six or fewer. With more, the unsigned
    // 6 - decimals below would wrap round to a huge count. For example, "15.6" has one decimal and
    // gets five zeros, while "15" gets the point and then six zeros.
    auto text = amount.roundedToScale(6, RoundingMode::Plain).toString();
    auto point = text.find('.');
    size_t decimals = 0;
    if (point == std::string::npos)
        text += '.';
    else
        decimals = text.size() - point - 1;
    text.append(6 - decimals, '0');
    return text;
}

std::string sumOfAmounts(
    const Ref<TLMSCInfoModel>& first, const Ref<TLMSCInfoModel>& second, std::string TLMSCInfoModel::*field)
{
    return sixDecimals(amountOf(first, field) + amountOf(second, field));
}

// Needs a non-null cart, which composeSCInfoModel has checked. The cart that goes into the result
// is the reply object itself, so the changes made here show in both.
Ref<TLFSCInfoPlugModel> composeCombined(const Ref<TLMSCInfoModel>& cart)
{
    cart->strTotalTariff = cart->totalTariff;
    size_t ordinaryShops = 0;
    size_t haiWaiGouShops = 0;
    for (const auto& shop : cart->shopCartInfoList) {
        if (!shop)
            continue;
        // A shop without shopInfo counts as ordinary. Null shops were skipped above and count on
        // neither side.
        if (shop->shopInfo && shop->shopInfo->isHaiwaiShop == "Y") {
            ++haiWaiGouShops;
            shop->isHaiWaiGou = true;
            // A later shop marked for the overseas checkout replaces an earlier one.
            if (shop->shopInfo->isMoveTOCheckoutShop == "Y")
                cart->strHaiWaiGouShopname = shop->shopInfo->bbcShopName;
        } else {
            ++ordinaryShops;
        }
        saveSelectionCopies(*shop);
    }
    // True when there is at least one overseas shop and no ordinary one. An empty cart has 0 of
    // both and gives false.
    cart->isHiddenQuanXuan = !ordinaryShops && haiWaiGouShops;
    return TLFSCInfoPlugModel::scInfoPlugWithModel(cart);
}

Ref<TLFSCInfoPlugModel> composeSeparate(const Ref<TLMSCInfoModel>& ordinary, const Ref<TLMSCInfoModel>& haiWaiGou)
{
    // A new cart keeps the replies' own totals and shop lists unchanged. Fields that are not
    // filled in below stay at their defaults.
    auto cart = std::make_shared<TLMSCInfoModel>();
    cart->totalCount = (ordinary ? ordinary->totalCount : 0) + (haiWaiGou ? haiWaiGou->totalCount : 0);
    cart->selectTotalCount
        = (ordinary ? ordinary->selectTotalCount : 0) + (haiWaiGou ? haiWaiGou->selectTotalCount : 0);
    cart->totalAmount = sumOfAmounts(ordinary, haiWaiGou, &TLMSCInfoModel::totalAmount);
    cart->orderAmount = sumOfAmounts(ordinary, haiWaiGou, &TLMSCInfoModel::orderAmount);
    cart->cartDiscountAmount = sumOfAmounts(ordinary, haiWaiGou, &TLMSCInfoModel::cartDiscountAmount);
    if (ordinary) {
        cart->cartIsAllSelected = ordinary->cartIsAllSelected;
        for (const auto& shop : ordinary->shopCartInfoList) {
            if (shop)
                saveSelectionCopies(*shop);
        }
    }
    if (haiWaiGou) {
        // The name is overwritten at each selected line, so shop order decides: with selected
        // lines in the first and third shops, the third shop's name stays. With none selected, the
        // name is left alone.
        for (const auto& shop : haiWaiGou->shopCartInfoList) {
            if (!shop)
                continue;
            shop->isHaiWaiGou = true;
            // The shop of the last selected overseas line goes to the overseas checkout.
            forEachLine(*shop, [&](TLMSCGoodsModel& line) {
                if (line.goodIsSelected == "Y")
                    cart->strHaiWaiGouShopname = shopName(*shop);
            });
            saveSelectionCopies(*shop);
        }
        cart->strTotalTariff = haiWaiGou->totalTariff;
    }
    // The shops stay shared with the replies.
    if (ordinary)
        cart->shopCartInfoList = ordinary->shopCartInfoList;
    if (haiWaiGou) {
        // Overseas shops follow the ordinary ones, and the row lists and counts take over this
        // order. The insert works on the new cart's copy of the list, so the ordinary reply does
        // not gain the overseas shops.
        cart->shopCartInfoList.insert(
            cart->shopCartInfoList.end(), haiWaiGou->shopCartInfoList.begin(), haiWaiGou->shopCartInfoList.end());
    }
    return TLFSCInfoPlugModel::scInfoPlugWithModel(cart);
}

Ref<TLFSCGoodsPlugModel> makeRow(unsigned long kind, bool isHaiWaiGou)
{
    auto row = std::make_shared<TLFSCGoodsPlugModel>();
    row->enumModelType = kind;
    row->isHaiWaiGou = isHaiWaiGou;
    return row;
}

// The rows of one shop: [0] [2], then per group [1 but before the first] [3] and each line 4 with its 5s.
// Answers the shop's number of main lines.
long buildRows(TLMSCShopInfoModel& shop, std::vector<Ref<TLFSCGoodsPlugModel>>& rows)
{
    // The rows can be built again for the same shop model, so a flag from an earlier build has to
    // be cleared first.
    shop.isNeedShortSeparateLine = false;
    bool hasShopPromotions = plugListHasEntries(shop.shopOrderPromList) || plugListHasEntries(shop.shopPromList);
    if (shop.isTulo == "Y") {
        // The row is created even when there is no tip text, because the promotion branch below
        // sets a flag on it. If it was already added, the list shares the object and sees that
        // change; if not, the flag has no effect on the list.
        auto tip = makeRow(Row::freeMailTipRow, shop.isHaiWaiGou);
        tip->strFreeMailTip = shop.freeMailTip;
        if (!shop.freeMailTip.empty()) {
            rows.push_back(tip);
            shop.isNeedShortSeparateLine = true;
        }
        if (hasShopPromotions) {
            auto promotions = makeRow(Row::shopPromotionRow, shop.isHaiWaiGou);
            promotions->isTuloProm = true;
            promotions->aryDianPuProm = shop.shopPromList;
            promotions->calculateDianPuPromSizeWithArray(promotions->aryDianPuProm, true);
            rows.push_back(promotions);
            tip->isNeedShortSeparateLine = true;
            shop.isNeedShortSeparateLine = true;
        }
    } else if (hasShopPromotions) {
        auto promotions = makeRow(Row::shopPromotionRow, shop.isHaiWaiGou);
        promotions->aryDianPuProm = shop.shopPromList;
        // The order promotions read the applied list, so it goes first.
        promotions->aryDianPuSelectProm = shop.shopPromSelectList;
        promotions->setAryDianPuManZengProm(shop.shopOrderPromList);
        promotions->calculateDianPuPromSizeWithArray(promotions->aryDianPuProm, false);
        rows.push_back(promotions);
        shop.isNeedShortSeparateLine = true;
    }

    long mainLines = 0;
    for (size_t groupIndex = 0; groupIndex < shop.normalCartGroups.size(); ++groupIndex) {
        const auto& group = shop.normalCartGroups[groupIndex];
        // The separator depends on the index alone and comes before the null check. Three groups
        // therefore give two separators, even if one of the groups is null.
        if (groupIndex > 0)
            rows.push_back(makeRow(Row::separatorRow, false));
        if (!group)
            continue;
        // Stays null when the group has no promotions. Its lines then have no category row to
        // point to and need no connector.
        Ref<TLFSCGoodsPlugModel> category;
        if (plugListHasEntries(group->generalPromotions)) {
            category = makeRow(Row::categoryPromotionRow, shop.isHaiWaiGou);
            category->setAryPinLeiProm(group->generalPromotions);
            rows.push_back(category);
        }
        // The group's connector ends on its last line that was not taken in exchange-buy.
        Ref<TLFSCGoodsPlugModel> lastConnectedRow;
        for (const auto& line : group->itemList) {
            if (!line)
                continue;
            ++mainLines;
            auto row = TLFSCGoodsPlugModel::goodsPlugWithModel(line, line->isHaiWaiGoods == "Y");
            row->enumModelType = Row::goodsRow;
            row->modelGoodsPinLei = category;
            row->intDaPeiGoodsCountInMainGoods
                = line->peijianGoodsList.is_array() ? static_cast<int>(line->peijianGoodsList.size()) : 0;
            row->isNeedLine4Promotion = category != nullptr;
            // Each row starts as the last one, and the next line that is not "huangouItem" takes
            // that from it. For lines A, B (huangouItem) and C, A is cleared when C arrives and C
            // stays last; B never clears A.
            row->isNeedLine4PromotionLast = true;
            rows.push_back(row);
            if (line->type == "huangouItem") {
                row->isNeedLine4Promotion = false;
            } else {
                if (lastConnectedRow)
                    lastConnectedRow->isNeedLine4PromotionLast = false;
                lastConnectedRow = row;
            }
            if (!line->peijianGoodsList.is_array())
                continue;
            for (const auto& accessory : line->peijianGoodsList) {
                if (!accessory.is_object())
                    continue;
                // Each build makes a new goods model from the JSON, so changes made to an
                // accessory's model do not reach the cart's line.
                auto goods = std::make_shared<TLMSCGoodsModel>();
                goods->toSelf(accessory);
                auto accessoryRowModel = TLFSCGoodsPlugModel::goodsPlugWithModel(goods, goods->isHaiWaiGoods == "Y");
                accessoryRowModel->enumModelType = Row::accessoryRow;
                rows.push_back(std::move(accessoryRowModel));
            }
        }
    }
    // Accessory rows are not counted: two lines with one accessory each add four rows but return
    // 2.
    return mainLines;
}

}

Ref<TLFSCInfoPlugModel> TLFSCInfoPlugModel::composeSCInfoModel(
    const Ref<TLMSCInfoModel>& first, const Ref<TLMSCInfoModel>& haiWaiGou)
{
    // A null first reply takes the separate path, where either cart may be missing.
    if (first && first->isZhuoyaInterface == "Y")
        return composeCombined(first);
    return composeSeparate(first, haiWaiGou);
}

Ref<TLFSCInfoPlugModel> TLFSCInfoPlugModel::scInfoPlugWithModel(const Ref<TLMSCInfoModel>& cart)
{
    auto model = std::make_shared<TLFSCInfoPlugModel>();
    model->setModelSCInfo(cart);
    return model;
}

void TLFSCInfoPlugModel::setModelSCInfo(const Ref<TLMSCInfoModel>& cart)
{
    _modelSCInfo = cart;
    // A null cart passes an empty list, which clears the rows and sets both totals to 0.
    calculateWithArray(cart ? cart->shopCartInfoList : std::vector<Ref<TLMSCShopInfoModel>> {});
}

void TLFSCInfoPlugModel::calculateWithArray(const std::vector<Ref<TLMSCShopInfoModel>>& shops)
{
    shopInfoList.clear();
    aryShopMainGoodsCount.clear();
    unsigned long total = 0;
    for (const auto& shop : shops) {
        // A null shop still gets an empty row list and a count of 0, so that shopInfoList,
        // aryShopMainGoodsCount and the given shops keep the same indexes.
        TLFSCShopRowList list { shop, {} };
        long mainLines = shop ? buildRows(*shop, list.rows) : 0;
        aryShopMainGoodsCount.push_back(mainLines);
        if (shop)
            shop->mainItemCount = mainLines;
        total += static_cast<unsigned long>(mainLines);
        shopInfoList.push_back(std::move(list));
    }
    intMainItemsInSC = total;
    // Both totals start equal. updateMainItemsOfEditingStatusInArray later replaces just the
    // editing one.
    intMainItemsInSCOfEditing = total;
}

bool TLFSCInfoPlugModel::checkShopGoodsIsAllSelected(
    const TLFSCShopRowList& rows, long mainGoodsCount, bool isEditingState, bool isContantYuyueXiajia)
{
    long selected = 0;
    // Starts from the caller's count, which must fit these rows. Outside editing, with three lines
    // of which one cannot be selected, needed drops to 2 and two selected lines are enough. While
    // editing, it stays at the full count and the cell marks decide.
    long needed = mainGoodsCount;
    for (const auto& row : rows.rows) {
        if (row->enumModelType != Row::goodsRow)
            continue;
        if (isEditingState) {
            if (row->isSelectedCell)
                ++selected;
            continue;
        }
        auto& goods = row->modelSCGoods();
        bool canSelect = goods && goods->canSelect == "Y";
        if (canSelect && goods->goodIsSelected == "Y")
            ++selected;
        // Lines that cannot be selected are not asked for.
        if (!canSelect)
            --needed;
    }
    // When no line can be selected, both numbers are 0 and the first test passes, so the flag
    // alone decides the answer.
    return selected >= needed && (isContantYuyueXiajia || selected > 0);
}

bool TLFSCInfoPlugModel::checkSCGoodsIsAllSelectedInArray(
    const std::vector<TLFSCShopRowList>& rowLists, const std::vector<long>& mainGoodsCountArray, bool isEditingState)
{
    for (size_t index = 0; index < rowLists.size(); ++index) {
        if (rowLists[index].rows.empty())
            continue;
        // A list without a count of its own gets 0, which passes with nothing selected.
        long mainCount = index < mainGoodsCountArray.size() ? mainGoodsCountArray[index] : 0;
        if (!checkShopGoodsIsAllSelected(rowLists[index], mainCount, isEditingState, true))
            return false;
    }
    // Also reached when there are no lists or all of them are empty, so true does not prove that
    // something is selected.
    return true;
}

bool TLFSCInfoPlugModel::checkSCGoodsIsAnyoneSelectedInArray(
    const std::vector<TLFSCShopRowList>& rowLists, bool isEditingState)
{
    for (const auto& list : rowLists) {
        for (const auto& row : list.rows) {
            // While editing, a marked accessory is enough. Otherwise the main lines alone are
            // asked, through their goods model, which may be null.
            if (isEditingState) {
                if ((row->enumModelType == Row::goodsRow || row->enumModelType == Row::accessoryRow)
                    && row->isSelectedCell)
                    return true;
            } else if (row->enumModelType == Row::goodsRow && row->modelSCGoods()
                && row->modelSCGoods()->goodIsSelected == "Y") {
                return true;
            }
        }
    }
    return false;
}

void TLFSCInfoPlugModel::updateMainItemsOfEditingStatusInArray(
    const std::vector<TLFSCShopRowList>& rowLists, TLFSCInfoPlugModel& scModel)
{
    std::vector<long> counts;
    unsigned long total = 0;
    for (const auto& list : rowLists) {
        long count = 0;
        for (const auto& row : list.rows) {
            if (row->enumModelType == Row::goodsRow)
                ++count;
        }
        counts.push_back(count);
        total += static_cast<unsigned long>(count);
    }
    // The counts now follow the indexes of the lists passed in, so they must be used together with
    // those lists. The model's shopInfoList, intMainItemsInSC and the shops' mainItemCount keep
    // their values.
    scModel.aryShopMainGoodsCount = std::move(counts);
    scModel.intMainItemsInSCOfEditing = total;
}
