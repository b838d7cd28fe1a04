/*
 * Builds the rows of the cart table and computes their text, heights and label frames ahead of
 * display. Giving a row its goods line composes and measures an info block of tariff, warranty,
 * promotion and reservation lines, while giving it category promotions builds their models, one
 * frame record and the row height. Shop promotion rows take two steps: the order promotions are
 * stored with their gift texts, then the folded labels are laid out from them. The results stay in
 * the row's fields, where cellHeight and copyWithZone read them, so inputs such as isHaiWaiGou and
 * aryDianPuSelectProm have to be set before the call that uses them.
 */
#include "src/cart/TLFSCGoodsPlugModel.h"

#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCShopPromAddModel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

#include <limits>

// The cart's tracking table sits below the cart and reads the row by name.
TULO_REGISTER_CLASS(TLFSCGoodsPlugModel,
    TULO_METHOD("enumModelType",
        [](TLFSCGoodsPlugModel& self, const Values&) { return Value(static_cast<long long>(self.enumModelType)); }),
    TULO_METHOD("modelSCGoods", [](TLFSCGoodsPlugModel& self, const Values&) { return Value(self.modelSCGoods()); }))

namespace {

// Marks the reservation line inside the info block. getStringWithArrayOfDict compares labels with
// it and drops the bracketed prefix, so the marker itself is not shown.
constexpr const char* reservationLabel = "reserveStateDesc";
// Points.
constexpr double goodsRowHeight = 100;
// Both the height of an info block without text and the padding added below one with text.
// cellHeight relies on this: a stored height of exactly 10 means there is nothing to show.
constexpr double emptyInfoBlockHeight = 10;
// Leaves one side of a measuring box without a practical limit, so the text alone decides that
// dimension.
constexpr double unbounded = std::numeric_limits<float>::max();

bool hasEntries(const Json& list) { return list.is_array() && !list.empty(); }

// The pointer leads into the dictionary itself, so it holds only while that entry is neither
// changed nor destroyed. A null result covers a missing key, a value that is not text and a value
// that is not a dictionary; an empty text still gives a pointer.
const std::string* textAt(const Json& dictionary, const char* key)
{
    if (!dictionary.is_object())
        return nullptr;
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
}

// Read at the moment of computing. Frames and heights stored from it keep that width until they
// are computed again.
double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// Lines break between characters, so a text without spaces still wraps at the box's width.
CGSize measure(const std::string& text, double fontSize, CGSize box)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), box, NSLineBreakMode::ByCharWrapping);
}

// A promotion label as the rows draw it: one line of the 12-point system font, 14 points high.
CGSize labelSize(const std::string& text) { return measure(text, 12, { unbounded, 14 }); }

Json frameRecord(const std::string& label, const std::string& text)
{
    return Json { { "strLabel", label }, { "strDesc", text } };
}

}

Ref<TLFSCGoodsPlugModel> TLFSCGoodsPlugModel::goodsPlugWithModel(const Ref<TLMSCGoodsModel>& goods, bool isHaiWaiGou)
{
    auto row = std::make_shared<TLFSCGoodsPlugModel>();
    row->isHaiWaiGou = isHaiWaiGou;
    row->setModelSCGoods(goods);
    return row;
}

// Each shop gives one entry in the same order, even when none of its rows is kept, so positions in
// the result match those in the input. Every row must be non-null.
std::vector<TLFSCShopRowList> TLFSCGoodsPlugModel::goodsPlugAryWithModelArray(
    const std::vector<TLFSCShopRowList>& rowLists)
{
    std::vector<TLFSCShopRowList> copies;
    copies.reserve(rowLists.size());
    for (const auto& list : rowLists) {
        TLFSCShopRowList copy { list.shop, {} };
        for (const auto& row : list.rows) {
            if (row->enumModelType == separatorRow) {
                copy.rows.push_back(row->copyWithZone());
            } else if (row->enumModelType == goodsRow || row->enumModelType == accessoryRow) {
                auto goods = row->copyWithZone();
                // Has to follow copyWithZone, which carries over the source row's info block
                // height. With 10 stored, cellHeight gives the plain 100 points.
                goods->fltHeightOfStaticView = emptyInfoBlockHeight;
                goods->isEditingCell = true;
                goods->isSelectedCell = false;
                copy.rows.push_back(std::move(goods));
            }
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

Ref<TLFSCGoodsPlugModel> TLFSCGoodsPlugModel::copyWithZone() const
{
    auto copy = std::make_shared<TLFSCGoodsPlugModel>();
    copy->isHaiWaiGou = isHaiWaiGou;
    copy->isEditingCell = isEditingCell;
    copy->enumModelType = enumModelType;
    // This setter recomputes the info block and its flags, which is why isHaiWaiGou is assigned
    // earlier. The assignments further down then put the source's stored values over the computed
    // ones; without them an editing row reduced to height 10 would grow back when copied.
    copy->setModelSCGoods(_modelSCGoods);
    // Builds new promotion models for the copy instead of sharing the source's, and also sets
    // fltDianPuPromNormal, which is not assigned here by name. An empty list leaves those fields
    // at their defaults.
    copy->setAryPinLeiProm(_aryPinLeiProm);
    copy->aryPinLeiFrames = aryPinLeiFrames;
    copy->fltHeightOfStaticView = fltHeightOfStaticView;
    copy->isShowWarrantyBtn = isShowWarrantyBtn;
    copy->isShowChoiceFavour = isShowChoiceFavour;
    copy->isNeedBuyWarranty = isNeedBuyWarranty;
    copy->strWarrantyAndPromInfo = strWarrantyAndPromInfo;
    copy->intDaPeiGoodsCountInMainGoods = intDaPeiGoodsCountInMainGoods;
    copy->isNeedLine4Promotion = isNeedLine4Promotion;
    copy->isNeedLine4PromotionLast = isNeedLine4PromotionLast;
    return copy;
}

// Nothing is measured here, so the stored sizes must be up to date. A goods row with an info block
// of 40 gives 100 + 40 = 140, while one with the empty block's 10 gives 100, the padding not being
// added.
double TLFSCGoodsPlugModel::cellHeight() const
{
    switch (enumModelType) {
    case freeMailTipRow:
        return 33;
    case separatorRow:
        return 2;
    case shopPromotionRow:
        return isPromLaunched ? fltDianPuPromNormal : 45;
    case categoryPromotionRow:
        return fltDianPuPromNormal;
    case goodsRow:
    case accessoryRow:
        return fltHeightOfStaticView > emptyInfoBlockHeight ? goodsRowHeight + fltHeightOfStaticView : goodsRowHeight;
    default:
        return 0;
    }
}

void TLFSCGoodsPlugModel::setModelSCGoods(const Ref<TLMSCGoodsModel>& goods)
{
    _modelSCGoods = goods;
    calculateGoodsSize();
}

// The order of the appended lines is the order shown: tariff, then warranty, then either the item
// promotions or the reservation text.
void TLFSCGoodsPlugModel::calculateGoodsSize()
{
    if (!_modelSCGoods) {
        fltHeightOfStaticView = emptyInfoBlockHeight;
        return;
    }
    auto& goods = *_modelSCGoods;
    Json lines = Json::array();
    // Called before the promotions or the reservation text are appended, so that warranty lines
    // come first. A line marked "Y" without any warranty entries adds no text and raises
    // isNeedBuyWarranty instead.
    auto applyWarrantyRule = [&] {
        if (goods.hasBuyWarranty != "Y")
            return;
        if (hasEntries(goods.warrantyPromList)) {
            for (const auto& line : goods.warrantyPromList)
                lines.push_back(line);
            isNeedBuyWarranty = false;
        } else {
            isNeedBuyWarranty = true;
        }
    };
    if (!goods.reserveStateDesc.empty()) {
        // A reservation or rush-buy text stands for the line's promotions.
        if (goods.reserveState == "qianggou")
            applyWarrantyRule();
        lines.push_back({ { "promLabel", reservationLabel }, { "promDesc", goods.reserveStateDesc } });
    } else {
        applyWarrantyRule();
        if (goods.itemPromList.is_array()) {
            for (const auto& line : goods.itemPromList)
                lines.push_back(line);
        }
    }
    isShowChoiceFavour = !goods.canSelectPromList.empty();
    isShowWarrantyBtn = !goods.canSelectWarrantyInfos.empty();
    // Inserted at the front after all other lines are gathered, so the tariff heads the block
    // whichever branch ran above. Such a row has at least this one line.
    if (isHaiWaiGou)
        lines.insert(lines.begin(), Json { { "promLabel", "税费" }, { "promDesc", goods.tariffDesc } });
    // A text measured at 30 points gives a block of 40.
    fltHeightOfStaticView
        = lines.empty() ? emptyInfoBlockHeight : heightOfWarrantyAndPromListWithArray(lines) + emptyInfoBlockHeight;
}

double TLFSCGoodsPlugModel::heightOfWarrantyAndPromListWithArray(const Json& lines)
{
    // The whole block is measured as one string, newlines included, so wrapped lines count towards
    // the height. On a screen 375 points wide the text gets 375 - 54 = 321.
    auto text = getStringWithArrayOfDict(lines);
    if (text.empty())
        return 0;
    strWarrantyAndPromInfo = text;
    // The info block spans the row less its 44-point left inset and a 10-point right margin.
    return measure(text, 12, { screenWidth() - 54, unbounded }).height;
}

// A line labelled "税费" with the text "9元" becomes "[税费] 9元". The result is empty when the input is
// not an array or no line has a text label.
std::string TLFSCGoodsPlugModel::getStringWithArrayOfDict(const Json& lines) const
{
    if (!lines.is_array())
        return {};
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        // Lines whose label is not text are not shown.
        auto* label = textAt(line, "promLabel");
        if (!label)
            continue;
        auto text = JsonField::text(line, "promDesc");
        texts.push_back(*label == reservationLabel ? text : "[" + *label + "] " + text);
    }
    std::string joined;
    for (size_t index = 0; index < texts.size(); ++index) {
        if (index)
            joined += "\n";
        joined += texts[index];
    }
    return joined;
}

void TLFSCGoodsPlugModel::setAryDianPuManZengProm(Json& orderPromotions)
{
    if (orderPromotions.is_array()) {
        for (auto& promotion : orderPromotions) {
            // A promotion without gifts keeps its "promDesc" untouched and gets no
            // "promDescOrigin".
            if (!promotion.is_object() || !hasEntries(promotion.value("shopGiftList", Json())))
                continue;
            // The promotion's own text is kept in "promDescOrigin" the first time, so that building again (each
            // time the other cart's reply arrives) starts from it and never adds the gifts twice. An empty own
            // text is kept too: else the built text would be taken for the own text next time.
            std::string ownText;
            if (auto* origin = textAt(promotion, "promDescOrigin")) {
                ownText = *origin;
            } else {
                ownText = JsonField::text(promotion, "promDesc");
                promotion["promDescOrigin"] = ownText;
            }
            // With the own text "A" and two gifts, one labelled "赠品" with the text "cup" and one
            // with only the text "pen", the result is "A", "赠品 cup" and "pen" on three lines. An
            // empty own text adds no blank first line.
            std::string text = ownText.empty() ? std::string() : ownText + "\n";
            const auto& gifts = promotion["shopGiftList"];
            for (size_t index = 0; index < gifts.size(); ++index) {
                auto label = JsonField::text(gifts[index], "promLabel");
                if (!label.empty())
                    text += label + " ";
                text += JsonField::text(gifts[index], "promDesc");
                if (index + 1 < gifts.size())
                    text += "\n";
            }
            if (!text.empty())
                promotion["promDesc"] = text;
        }
    }
    // Runs after the gift texts are written, because the stored list is a copy and would otherwise
    // hold the old texts. If the order promotions are not an array, the applied shop promotion is
    // stored alone.
    if (aryDianPuSelectProm.is_array() && aryDianPuSelectProm.size() == 1) {
        Json stored = Json::array({ aryDianPuSelectProm[0] });
        if (orderPromotions.is_array())
            stored.insert(stored.end(), orderPromotions.begin(), orderPromotions.end());
        _aryDianPuManZengProm = std::move(stored);
    } else {
        _aryDianPuManZengProm = orderPromotions;
    }
}

// For a marketplace shop, setAryDianPuManZengProm has to run first, since its stored list is laid
// out here. Only the label frames of the folded row are produced; the row's height is not touched.
void TLFSCGoodsPlugModel::calculateDianPuPromSizeWithArray(const Json& promotions, bool isTulo)
{
    double width = screenWidth();
    size_t noPromotionCount = 0;
    if (promotions.is_array()) {
        for (const auto& promotion : promotions) {
            if (auto* label = textAt(promotion, "promLabel"); label && *label == noPromotionLabel)
                ++noPromotionCount;
        }
    }
    // A marketplace shop lays out its order promotions, alone when one shop promotion is applied (it is already
    // their first entry).
    Json laidOut = Json::array();
    auto append = [&laidOut](const Json& list) {
        if (!list.is_array())
            return;
        for (const auto& entry : list) {
            if (entry.is_object())
                laidOut.push_back(entry);
        }
    };
    if (!isTulo && hasEntries(_aryDianPuManZengProm)) {
        if (!(aryDianPuSelectProm.is_array() && aryDianPuSelectProm.size() == 1))
            append(promotions);
        append(_aryDianPuManZengProm);
    } else {
        append(promotions);
    }

    // The number of entries picks the layout, and it is taken before entries without a text label
    // are skipped, so those count too.
    auto count = laidOut.size();
    double rightEdge = 0; // Of the last label placed.
    Json frames = Json::array();
    for (size_t index = 0; index < count; ++index) {
        auto* labelText = textAt(laidOut[index], "promLabel");
        if (!labelText)
            continue;
        const auto& label = *labelText;
        auto text = JsonField::text(laidOut[index], "promDesc");
        auto size = labelSize(label);
        bool isNoPromotion = label == noPromotionLabel;
        auto record = frameRecord(label, text);
        // A lone no-promotion entry shows its text from the left inset and gets no label
        // rectangle.
        if (count == 1 && isNoPromotion) {
            record["rectNDesc"] = NSStringFromCGRect(CGRectMake(10, 15, width - 63, labelSize(text).height));
        } else if (count == 1) {
            record["rectNLabel"] = NSStringFromCGRect(CGRectMake(10, 15, size.width + 6, 14));
            // The text starts after the inset of 10, the label with 6 points of padding and a gap
            // of 7. A label 24 points wide gives x = 47, and on a 375-point screen a text width of
            // 375 - 47 - 53 = 275.
            double x = 10 + size.width + 6 + 7;
            // Here the no-promotion entry falls to the next branch and gets no frame, which leaves
            // room for the other entry's text beside its label.
            record["rectNDesc"] = NSStringFromCGRect(CGRectMake(x, 15, width - x - 53, size.height));
        } else if (count == 2 && noPromotionCount >= 1 && !isNoPromotion) {
            double labelX = index == 0 ? 10 : rightEdge + 7;
            record["rectNLabel"] = NSStringFromCGRect(CGRectMake(labelX, 15, size.width + 6, 14));
            rightEdge = labelX + size.width + 6;
            record["rectNDesc"]
                = NSStringFromCGRect(CGRectMake(rightEdge + 7, 15, width - (rightEdge + 7) - 53, size.height));
        } else if (isNoPromotion) {
            continue;
        } else {
            // Several labels stand side by side without a text rectangle. With labels 24 points
            // wide, the first spans 10 to 40 and the second starts at 47.
            double labelX = index == 0 ? 10 : rightEdge + 7;
            record["rectNLabel"] = NSStringFromCGRect(CGRectMake(labelX, 15, size.width + 6, 14));
            rightEdge = labelX + size.width + 6;
        }
        frames.push_back(std::move(record));
    }
    aryDianPuPromFrames = std::move(frames);
}

void TLFSCGoodsPlugModel::setAryPinLeiProm(const Json& generalPromotions)
{
    if (!hasEntries(generalPromotions))
        return;
    _aryPinLeiProm = generalPromotions;
    // Must precede the size calculation, which looks at the first model's huangouLists to decide
    // whether the row needs extra height.
    addGeneralPromotions();
    calculatePinLeiPromSize();
}

void TLFSCGoodsPlugModel::addGeneralPromotions()
{
    // Cleared first, so that building again replaces the models instead of adding duplicates.
    aryGeneralPromotions.clear();
    if (!_aryPinLeiProm.is_array())
        return;
    for (const auto& entry : _aryPinLeiProm) {
        if (!entry.is_object() || entry.empty())
            continue;
        auto promotion = std::make_shared<TLMSCShopPromAddModel>();
        promotion->toSelf(entry);
        aryGeneralPromotions.push_back(std::move(promotion));
    }
}

// If no entry has both a label and a text, the frame list becomes empty and fltDianPuPromNormal
// keeps its earlier value.
void TLFSCGoodsPlugModel::calculatePinLeiPromSize()
{
    Json frames = Json::array();
    if (_aryPinLeiProm.is_array()) {
        for (const auto& entry : _aryPinLeiProm) {
            auto label = JsonField::text(entry, "promLabel");
            auto text = JsonField::text(entry, "promDesc");
            if (label.empty() || text.empty())
                continue;
            // Only the first promotion that has both a label and a text is shown.
            double width = screenWidth();
            auto size = labelSize(label);
            double x = 10 + size.width + 6 + 7;
            // Measured with the same width the frame gets below; the two must change together or
            // the text would not fit its rectangle.
            double textHeight = measure(text, 13, { width - x - 80, unbounded }).height;
            auto record = frameRecord(label, text);
            record["rectNLabel"] = NSStringFromCGRect(CGRectMake(10, 15, size.width + 6, 14));
            record["rectNDesc"] = NSStringFromCGRect(CGRectMake(x, 14, width - x - 80, textHeight));
            frames.push_back(std::move(record));
            // Top inset, text and bottom margin: a text 15 points high gives 14 + 15 + 15 = 44, or
            // 60 with the button's 16 points added.
            fltDianPuPromNormal = 14 + textHeight + 15;
            // Room for the exchange-buy button.
            if (!aryGeneralPromotions.empty() && !aryGeneralPromotions.front()->huangouLists.empty())
                fltDianPuPromNormal += 12 + 4;
            break;
        }
    }
    aryPinLeiFrames = std::move(frames);
}
