#pragma once

#include "src/promotions/flashsale/TLFQGDetailGuiGeCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLBTableView;
class TLCQGBottomStatusView;
class TLCSkuView;
class TLFQGDetaiSkuView;
class TLMQGDetailFrame;
class TLMQGDetailGoodsInfoData;
class UITableViewCell;

// What the SKU sheet tells the rush-buy goods page; the defaults do nothing.
class TLDQGDetailSkuViewDelegate {
public:
    virtual ~TLDQGDetailSkuViewDelegate() = default;
    // A complete SKU was chosen: the page takes the model (updated in place) and asks for its stock.
    virtual void tldOpQGDetailSkuBtnClickWithmodelFrameDetail(
        TLFQGDetaiSkuView& sheet, const Ref<TLMQGDetailFrame>& frame)
    {
    }
    // The buy button was pressed with a complete choice; the sender is nothing.
    virtual void tldOpQGDetailSkuBtnClickSender(TLFQGDetaiSkuView& sheet, const Ref<NSObject>& sender) { }
    virtual void tldOpQGDetailCountBtnClick(TLFQGDetaiSkuView& sheet, std::uint64_t currentCount) { }
    // The picker holds a choice that names no SKU: the page model's 规格 values are the values chosen so far.
    virtual void tldOpQGDetailSkuChoiceIncomplete(TLFQGDetaiSkuView& sheet) { }
};

// The sheet in which a shopper picks the SKU and quantity of a rush-buy goods: a header (picture, name, price,
// units left), the SKU picker, the quantity row and a hint, over its own bottom bar whose button buys. It sends
// no request: every choice goes back to the page through the delegate. Build it with its frame, set the count
// and the delegate, then the dictionary. Main thread only.
class TLFQGDetaiSkuView : public UIView,
                          public UITableViewDataSource,
                          public UITableViewDelegate,
                          public TLDQGDetailGuiGeCellDelegate {
    TULO_OBJECT(TLFQGDetaiSkuView, UIView)
public:
    // What the page hands the sheet.
    struct Dic {
        Ref<TLMQGDetailGoodsInfoData> salePromoInfo; // The entry shown when the sheet opens.
        Ref<TLMQGDetailFrame> frameCountCell; // The page model, shared and updated in place.
        std::vector<Ref<TLMQGDetailGoodsInfoData>> skuList;
        Json salesPropertyList;
    };

    static constexpr double headerHeight = 87; // Points.
    static constexpr double quantityRowHeight = 53;
    static constexpr double hintRowHeight = 88;

    void initWithFrame(const CGRect& frame) override;
    void initSubViews();
    // Takes the dictionary, builds the picker's SKU dictionary and refreshes the header, the bar and the rows.
    void setDic(const Dic& dic);
    void setIntGoodsCount(std::uint64_t count) { intGoodsCount = count; }
    void setDelegateSkuView(const WeakRef<TLDQGDetailSkuViewDelegate>& delegate) { delegateSkuView = delegate; }

    void updateSkuView();
    // Nothing unless the id is a non-empty text found among the SKU records.
    void updateModelGoodsInfoWithSkuID(const std::string& skuID, const std::string& values);
    void reqQGInventory();
    // Gives the page model back the values of the SKU it holds after the page was shown an incomplete choice; the
    // page calls it when the sheet closes.
    void restorePageChoice();
    Ref<UITableViewCell> createTiShiYuCell();
    // The bottom bar's buy action.
    void buyStep();

    void tldOpQGDetailGuiGeCell(TLFQGDetailGuiGeCell& cell, std::uint64_t currentCount) override;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    Dic dic;
    WeakRef<TLDQGDetailSkuViewDelegate> delegateSkuView;
    std::uint64_t intGoodsCount { 0 };
    Ref<TLMQGDetailGoodsInfoData> modelGoodsInfo;
    Ref<TLMQGDetailFrame> modelDetailFrame;
    // Nothing until setDic.
    std::optional<Json> skuBackDict;
    Ref<TLCSkuView> skuView;
    double fltSkuCellH { 0 };
    // The attribute still to choose; empty once the choice is complete.
    std::string needAttributesValue;

    Ref<TLBTableView> tabv;
    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labQiangGouJia;
    Ref<TLBLabel> labKuCun;
    Ref<TLCQGBottomStatusView> imgvBottomStatus;

private:
    void skuChosen(
        const std::optional<std::string>& skuID, const std::string& values, const std::string& missing, double height);

    void showIncompleteChoiceOnPage(const std::string& values);

    Ref<UITableViewCell> _tiShiYuCell;
    // The page SKU's 规格 values while the page shows an incomplete choice instead.
    std::optional<std::string> _pageSkuValues;
};
