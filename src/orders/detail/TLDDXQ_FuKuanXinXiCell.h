#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

// The payment-information row of the older order detail: one line per amount that makes up the price, 23
// points apart from y 54, the amount payable last. The amount part's show flags ("Y" only) pick the lines;
// the order head picks the deposit, balance or goods-total lines at the top. A reused cell shows only the
// lines of its last configuration.
class TLDDXQ_FuKuanXinXiCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_FuKuanXinXiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points. Without an amount part only the background and the strip are drawn.
    void fuKuanXinXiCell(double height, const Ref<TLDDXQ_JBXX_OrderInfoModel>& orderInfo,
        const Ref<TLDDXQ_JBXX_H_OrderHeadInfoModel>& headInfo);

    // The amount payable shown in the last line.
    std::string strDingDanJinE;
    // Set by the screen; the row draws nothing from it.
    std::string strShowXiuGaiBtn;

    Ref<UIView> view_HuiSe;
    Ref<UIView> view_Bg;

private:
    void placeLine(size_t kind, double y, const std::string& value);

    // One caption and one value label per line kind, in drawing order.
    std::vector<Ref<TLBLabel>> _captions;
    std::vector<Ref<TLBLabel>> _values;
};
