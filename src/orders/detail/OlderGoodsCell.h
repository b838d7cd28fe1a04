#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

// The goods row of the older order detail that the store's own and the merchants' goods cells share: picture,
// name, overseas tag, price and quantity, one line per gift and coupon of the entry, and the after-sales
// button. A tap on the goods or on the after-sales button reports the row index to the subclass's delegate.
// Each configuration redraws everything the row shows.
class OlderGoodsCell : public UITableViewCell {
    TULO_OBJECT(OlderGoodsCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // Adds one promotion line at y of the view: the type in red, the content in grey.
    void drawCuXiaoView(const Ref<UIView>& view, const std::string& type, const std::string& neiRong, double y);
    void shangPinXiangQing(TLBButton& sender);
    void btn_TuiHuanHuo(TLBButton& sender);

    // "Y" shows the after-sales button.
    std::string strTuiHuanHuoBtn;

    Ref<UIView> viewBg;
    Ref<UIImageView> imgvLine;
    Ref<TLBLabel> labName;
    Ref<UIImageView> imgvHWG;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labQuantity;
    Ref<TLBButton> btnPicture;
    Ref<TLBButton> btnGoods;
    // Made at the first entry with promotions; in the row only while it has some.
    Ref<UIView> viewCuXiao;
    Ref<UIImageView> imgvTuiHuanHuo;
    Ref<TLBButton> btnTuiHuanHuo;
    Ref<TLBLabel> labContract;

protected:
    struct Design {
        double nameGrey { 51 };
        std::string afterSalesCaption;
        bool drawsContract { false };
    };
    // Height in points, the entry, its row index and whether the order is an overseas purchase.
    void configure(double height, const Ref<TLDDXQ_JBXX_OD_ProductInfosModel>& model, long index, bool isHWG,
        const Design& design);
    // The delegate's answers to a tap; nothing in this base.
    virtual void reportGoods(long index);
    virtual void reportAfterSales(long index);

private:
    void drawContract(const TLDDXQ_JBXX_OD_ProductInfosModel& model);
};
