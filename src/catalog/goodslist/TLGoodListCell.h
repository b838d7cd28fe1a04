#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <optional>

class UIButton;
class UIControl;

// The owner of list rows: hears the more button.
class TLGoodListCellDelegate {
public:
    virtual ~TLGoodListCellDelegate() = default;
    virtual void callMoreFunction(TLGoodListCell& cell, const Json& goodsDict) = 0;
};

// One goods as a row of the goods list (125 points high): picture, title, price, review count, the
// self-operated, promotion and overseas labels and the more button. The owner reuses rows as "GoodListCell".
class TLGoodListCell : public UITableViewCell {
    TULO_OBJECT(TLGoodListCell, UITableViewCell)
public:
    // Tags of the parts the row finds by tag.
    static constexpr long long titleTag = 1;
    static constexpr long long reviewCountTag = 2;
    static constexpr long long priceTag = 3;
    static constexpr long long selfOperatedTag = 100;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Redraws the row for another entry; the entry already shown changes nothing.
    void setGoodsDict(const Json& goodsDict);
    void setHiddenMoreBtn(bool hidden);
    void setIndexPath(const NSIndexPath& path) { indexPath = path; }
    void setDelegate(const Ref<TLGoodListCellDelegate>& newDelegate) { delegate = newDelegate; }

    std::optional<Json> goodsDict;
    WeakRef<TLGoodListCellDelegate> delegate;
    std::optional<NSIndexPath> indexPath;
    bool hiddenMoreBtn { false };
    Ref<TLBImageView> itemBgView;
    Ref<TLBImageView> zhangshangFlag;
    Ref<UIButton> moreBtn;
    Ref<TLBImageView> imagVHaiWaiGou;

private:
    void moreBtnClicked(UIControl& sender);
    // Places a label picture 5 points right of the price text, centred on it.
    void placeBesidePrice(UIView& view) const;
};
