#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <cstdint>
#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLFQGDetailGuiGeCell;
class TLGoodsCountTextField;
class TLMQGDetailData;
class TLMQGDetailFrame;
class TLMQGDetailGoodsInfoData;
class UIControl;

// Hears the count of the quantity row; the default does nothing.
class TLDQGDetailGuiGeCellDelegate {
public:
    virtual ~TLDQGDetailGuiGeCellDelegate() = default;
    virtual void tldOpQGDetailGuiGeCell(TLFQGDetailGuiGeCell& cell, std::uint64_t currentCount) { }
};

// Row 1 of the rush-buy goods page. With a choice of SKU it is the attributes row ("规格 :", the chosen values and the
// count, an arrow); without one, or in the SKU sheet's fixed quantity mode, it is the quantity row ("数量 :" with
// minus, count and plus), which keeps the count between 1 and the purchase maximum and reports every press.
// Frames come from the page model. Main thread.
class TLFQGDetailGuiGeCell : public SBTableViewCell {
    TULO_OBJECT(TLFQGDetailGuiGeCell, SBTableViewCell)
public:
    static Ref<TLFQGDetailGuiGeCell> qgDetailGuiGeCellInTableView(UITableView& tableView);
    static std::string identifier() { return staticClassName(); }

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initSubViews();
    // Shows the count, 1 for 0.
    void setIntGoodsCount(std::uint64_t count);
    void setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame);
    // The stepper's buttons, for finding them on screen.
    static constexpr long long decreaseButtonTag = 1512281001;
    static constexpr long long addButtonTag = 1512281002;

    void setSubViewsValue();
    bool haveMoreSkus() const;
    void decreaseBtnClick(UIControl& sender);
    void addBtnClick(UIControl& sender);

    Ref<TLMQGDetailFrame> modelDetailFrame;
    Ref<TLMQGDetailData> modelData;
    Ref<TLMQGDetailGoodsInfoData> modelGoodsInfo;
    bool isShuLiang { false };
    WeakRef<TLDQGDetailGuiGeCellDelegate> delegateGuiGe;
    std::uint64_t intGoodsCount { 0 };
    std::uint64_t intMaxCount { 1 };

    Ref<UIView> viewGuiGe;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labGuiGe;
    Ref<TLBImageView> imgvJianTou;
    Ref<UIView> viewShuLiang;
    Ref<TLBLabel> labShuLiang;
    Ref<TLBButton> btnDecrease;
    Ref<TLGoodsCountTextField> textfCount;
    Ref<TLBButton> btnAdd;

private:
    std::uint64_t shownCount() const;
    void showCount(std::uint64_t count);
    void tellDelegate(std::uint64_t count);
};
