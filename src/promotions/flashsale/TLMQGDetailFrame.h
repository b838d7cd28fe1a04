#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"
#include "platform/ui/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TLAddressModel;
class TLMQGDetailData;
class TLMQGDetailGoodsInfoData;

// The delivery data of the preferred area on the rush-buy goods page: the four-level area record under
// "address" and the stock answer's texts ("stockStateDesc", "yunfei", "freightLH", "freightUH", "isBbc",
// "bbcShopName") by key.
struct TLMQGDetailAddressDict {
    Ref<TLAddressModel> address;
    Json texts = Json::object();

    // The value under the key as text: "" when missing or null, a number as it prints.
    std::string text(std::string_view key) const;
};

// One table section of the page: its row kind and height in points.
struct TLMQGDetailRow {
    unsigned long kind { 0 };
    double height { 0 };

    bool operator==(const TLMQGDetailRow&) const = default;
};

// The rush-buy goods page laid out ahead of its cells: the goods reply, the chosen SKU's entry, the delivery
// data, the ordered rows with their heights and the frame of every text and control inside rows 0 to 3, so that
// the cells only place their subviews. Built by the app, never mapped from a reply. Lengths are points; W is the
// main screen's width. Its text measuring runs on the main thread.
class TLMQGDetailFrame : public SBModel {
    TULO_OBJECT(TLMQGDetailFrame, SBModel)
public:
    // Row kinds.
    static constexpr unsigned long goodsInfoRow = 0;
    static constexpr unsigned long guiGeRow = 1;
    static constexpr unsigned long diZhiRow = 2;
    static constexpr unsigned long pingJiaRow = 3;
    static constexpr unsigned long dianPuRow = 4;
    static constexpr unsigned long moreLikeRow = 5;
    static constexpr double dianPuRowHeight = 110;
    static constexpr double moreLikeRowHeight = 205;

    Ref<TLMQGDetailData> modelDetailData;
    Ref<TLMQGDetailGoodsInfoData> modelGoodsDetailData;
    // Nothing while the area's stock is unknown.
    std::optional<TLMQGDetailAddressDict> mdicAddress;
    std::vector<TLMQGDetailRow> maryCellHeight;
    std::optional<std::string> stockNum;
    std::string stockNumDesc;

    double fltFirstCellH { 0 };
    double fltSecondCellH { 0 }; // Without the attributes row's extra height.
    double fltThirdCellH { 0 };
    double fltFourCellH { 0 };

    // Row 0.
    CGRect rectZiYing {};
    CGRect rectJianTou {};
    CGRect rectName {};
    CGRect rectQiangGouJia {};
    CGRect rectZeKou {};
    CGRect rectYuanJia {};
    CGRect rectDelete {}; // Inside the original-price label.
    CGRect rectRestNum {};
    CGRect rectProgv {};
    CGRect rectXianGouNum {};
    // Row 1.
    CGRect rectViewGuiGe {};
    CGRect rectViewShuLiang {};
    CGRect rectGuiGeTitle {};
    CGRect rectGuiGe {};
    CGRect rectShuLiang {};
    CGRect rectDecrease {};
    CGRect rectTextfCount {};
    CGRect rectAdd {};
    // Row 2.
    CGRect rectAddress {};
    CGRect rectTiShiYu {};
    // Row 3; the last six inside rectViewContent.
    CGRect rectPingJiaNum {};
    CGRect rectHaoPingDu {};
    CGRect rectViewContent {};
    CGRect rectDivider {};
    CGRect rectUser {};
    CGRect rectUserName {};
    CGRect rectUserGrade {};
    CGRect rectUserContent {};

    // Rebuilds the rows (kinds 0 to 3, and 4 for goods sold by a shop; a guess-you-like row added before is
    // dropped) and every frame. The attributes row and the review row read the current entry, modelGoodsDetailData,
    // which the caller sets to the entry first.
    void caculateCellHeightWithGoodsInfoData(
        const Ref<TLMQGDetailGoodsInfoData>& goodsInfo, const Ref<TLMQGDetailData>& detailData);
    // Lays the attributes row out for the chosen values text and replaces row 1's height.
    void updateGuiGeCellHeightWithShuXingValue(const std::string& values);
    // Stores the delivery data and lays row 2 out; nothing (the area unknown) also inserts row 2 at position 2.
    void setMdicAddress(const std::optional<TLMQGDetailAddressDict>& address);
    // Stores delivery data without laying anything out; nothing keeps the data stored.
    void updateAddressInfoWithoutKVO(const std::optional<TLMQGDetailAddressDict>& address);
    // Whether some sales property offers more than one value, so row 1 shows the attributes rather than the quantity.
    bool haveMoreSkus() const;
    // The chosen values' titles in property order, one space apart.
    std::string getStrAttributesValue() const;

    // Row texts the cells show as the model measured them.
    // The goods name, after eight spaces for the self-run tag unless sold by a shop.
    static std::string nameText(const TLMQGDetailGoodsInfoData& goodsInfo, const TLMQGDetailData* detailData);
    // "", "0" or "¥0" once every space is removed.
    static bool isOriginalPriceAbsent(const std::string& price);
    // Province＞city＞district, the city left out in the four municipalities; "暂无地址" without an area.
    static std::string addressText(const std::optional<TLMQGDetailAddressDict>& address);
    // "此区域 " and the stock text, the free-delivery note and the freight text, a space apart.
    static std::string tiShiYuText(const std::optional<TLMQGDetailAddressDict>& address);
    // Whether the goods is sold by a shop: the reply's isBbc is "Y".
    static bool isBbc(const TLMQGDetailData* detailData);

private:
    void layoutGoodsInfo(const TLMQGDetailGoodsInfoData& goodsInfo);
    // The attributes panel for a values text already measured.
    double layoutGuiGe(const std::string& measured);
    void layoutPingJia();
    void replaceRow(size_t index, const TLMQGDetailRow& row);
};
