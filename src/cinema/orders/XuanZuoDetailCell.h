#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <string>

class TLBLabel;
class TLLsitLabel;
class TLOrderDetailItem;
class TLProductitem;

// What a seat order bought: the film, then the cinema and hall, the show time, the tickets with their seats and,
// once the order exists, the phone and the ticket codes it has. Its height follows the lines. Main thread.
class XuanZuoDetailCell : public UITableViewCell {
    TULO_OBJECT(XuanZuoDetailCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setTlOrder(std::int32_t mode) { tlOrder = mode; }
    // Fills the cell (no line: every value empty) and fits its height.
    void senContentyingPiaoInfo(const Ref<TLProductitem>& line, const std::string& phone);
    // True for nothing, null, "" and " ".
    static bool isempty(const Json& value);
    // A filled cell of what the placed order bought, as its confirmation, success and detail screens show it.
    static Ref<XuanZuoDetailCell> placedOrderCell(const Ref<TLProductitem>& line, const std::string& phone);

    std::int32_t tlOrder { 0 };
    Ref<TLBLabel> movieTitleLabel;
    Ref<TLLsitLabel> listLabel;
};

// The payment summary of a cinema order: its number, the pay method, the total, the reductions always with their
// minus sign, and the amount to pay. Amounts are counted in decimals. Main thread.
class ZhiFuXinXiCell : public UITableViewCell {
    TULO_OBJECT(ZhiFuXinXiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // 2 leaves the amount to pay out.
    void setDisplayOrderPriceLabel(std::int32_t mode) { displayOrderPriceLabel = mode; }
    // Non-zero leaves the order number out.
    void setDisplayOrderCodelabel(std::int32_t mode) { displayOrderCodelabel = mode; }
    void setContent(const Ref<TLOrderDetailItem>& order);
    // A filled summary cell in the two display modes.
    static Ref<ZhiFuXinXiCell> summaryCell(
        const Ref<TLOrderDetailItem>& order, std::int32_t priceLabelMode, std::int32_t codeLabelMode);

    std::int32_t displayOrderPriceLabel { 0 };
    std::int32_t displayOrderCodelabel { 0 };
    Ref<TLLsitLabel> listLabel;
};
