#pragma once

#include "src/cart/Forward.h"
#include "src/ui/controls/CustomPickerView.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLFUtilityTableViewCell.h"

#include "platform/core/Json.h"

#include <functional>
#include <string>
#include <vector>

class UIControl;
class UIGestureRecognizer;
class UIImageView;
class UITableView;

// The attribute line of a cart goods row: the chosen attribute values on up to two lines.
class TLCSCHomeCellAttributeView : public TLBView {
    TULO_OBJECT(TLCSCHomeCellAttributeView, TLBView)
public:
    // Made on first use, filling the view.
    Ref<TLBLabel> labelAttribute();
    // Joins each element's non-empty "value" (spaces removed) with "; ", cuts it to two lines of the view's
    // width and makes the view as high as the cut text.
    void assembleAttributeViewWithArray(const Json& attributes);
    // Faded: #333333 at alpha 0.3; otherwise #999999.
    void label4Disable(bool faded);

private:
    Ref<TLBLabel> _labelAttribute;
};

// One goods line of the cart (row kind 4), and through TLCSCHomeDaPeiCell an accessory item (kind 5): tick,
// picture with its state band, name, attributes, warranty and offer links, price with its badge, count changer,
// and below them the info text and the connectors of a promotion group. The row decides nothing: every action
// leaves as an event with the operation's parameters assembled; the last argument of each is the line's
// overseas-cart flag. Main thread.
class TLCSCHomeCell : public TLFUtilityTableViewCell, public CustomPickerViewDelegate {
    TULO_OBJECT(TLCSCHomeCell, TLFUtilityTableViewCell)
public:
    // Rows of the count picker at most, whatever the line's buying limit says.
    static constexpr long maxPickerRows = 999;

    static std::string identifier() { return "TLCSCHomeCell"; }
    static Ref<TLCSCHomeCell> scHomeCellInTableView(UITableView& tableView);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    virtual void initialize();
    virtual void initContentViewOfScroll();
    virtual void initSubViews() { }

    const Ref<TLFSCGoodsPlugModel>& modelGoods() const { return _modelGoods; }
    // Keeps the model and rebuilds the whole look from it.
    void setModelGoods(const Ref<TLFSCGoodsPlugModel>& model);

    void layoutSubviews() override;
    void prepareForReuse() override;

    // Refresh steps.
    void setupValues();
    void setProductName(const std::string& name);
    void goodState(const Ref<UIColor>& colour, const std::string& description);
    void hiddenGoodState();
    void showWarrenty(bool showWarranty, bool showFavour);
    void drawLine4Promtion(bool draw, bool cross);
    void updateChangeCountBtnWithImage(bool withImage);
    // Called on older systems only; nothing to do.
    void adjustSeperateLineFrameForIOS7(double) { }

    // Actions.
    void btnClickSelectProd(UIControl& sender);
    void btnClickProdDetail(UIControl& sender);
    void btnClickChangCountOfProd(UIControl& sender);
    void btnClickXiuGaiYanBao(UIControl& sender);
    void btnClickXiuGaiYouHui(UIControl& sender);
    void btnClickCollected(UIControl& sender);
    void btnClickDeleted(UIControl& sender);

    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;

    // Events; an unset block does nothing.
    std::function<void(const Ref<TLBButton>& tick, bool isHaiWaiGou)> blockBtnSelectProd;
    std::function<void(const Ref<TLBButton>& tick, bool isHaiWaiGou)> blockBtnSelectProdForEditing;
    std::function<void(const Json& params, bool isHaiWaiGou)> blockBtnChangeCount;
    std::function<void(const Ref<TLMSCGoodsModel>& goods, bool isHaiWaiGou)> blockProdDetail;
    std::function<void(const std::vector<Ref<TLMSCWarrantyInfosModel>>& warranties, bool isHaiWaiGou)>
        blockXiuGaiYanBao;
    std::function<void(const std::vector<Ref<TLMShopPromModel>>& promotions, bool isHaiWaiGou)> blockXiuGaiYouHui;
    std::function<void(const Ref<TLFSCGoodsPlugModel>& model, const Json& params, bool isHaiWaiGou)> blockCollected;
    std::function<void(const Ref<TLFSCGoodsPlugModel>& model, const Json& params, bool isHaiWaiGou)> blockDeleted;

    // Fixed subviews, owned by their superviews.
    Ref<TLBView> viewCenter;
    Ref<TLBImageView> imgvSelectionIcon;
    Ref<TLBButton> btnSelection;
    Ref<TLBImageView> imgvProdIcon;
    Ref<TLBButton> btnDetail;
    Ref<TLBView> viewAlpha4State;
    Ref<TLBLabel> labAlpha4StateDesc;
    Ref<TLBLabel> labProdName;
    Ref<TLBImageView> imgvTap;
    Ref<TLBLabel> labOrigPrice;
    Ref<TLBImageView> imgvSpecialLab;
    Ref<TLBButton> btnChangCount;
    Ref<TLBLabel> labProdCount;

    // Made on first use.
    Ref<TLCSCHomeCellAttributeView> viewAttribute();
    Ref<TLBButton> btnWarrantyProm();
    Ref<TLBLabel> labWarrantyProm();
    Ref<TLBButton> btnChoiceFavour();
    Ref<TLBLabel> labChoiceFavour();
    Ref<TLBImageView> imgSeperator4WarrAndFav();
    Ref<TLBLabel> labWarrantyAndPromInfo();
    Ref<TLBView> viewLine4Promotion();
    Ref<TLBView> viewLine4PromotionOfAssory();
    Ref<TLBImageView> imgvLine();
    // The count picker while it is on the window; held weakly, so a removed picker is gone.
    Ref<CustomPickerView> picvChangeCount() const { return _picvChangeCount.lock(); }

protected:
    bool isAccessoryRowKind() const;

private:
    bool isEditingRow() const;
    bool isHaiWaiGou() const;
    void tapProductName(UIGestureRecognizer& recognizer);
    void removePicker();

    Ref<TLFSCGoodsPlugModel> _modelGoods;
    Ref<TLCSCHomeCellAttributeView> _viewAttribute;
    Ref<TLBButton> _btnWarrantyProm;
    Ref<TLBLabel> _labWarrantyProm;
    Ref<TLBButton> _btnChoiceFavour;
    Ref<TLBLabel> _labChoiceFavour;
    Ref<TLBImageView> _imgSeperator4WarrAndFav;
    Ref<TLBLabel> _labWarrantyAndPromInfo;
    Ref<TLBView> _viewLine4Promotion;
    Ref<TLBView> _viewLine4PromotionOfAssory;
    Ref<TLBImageView> _imgvLine;
    WeakRef<CustomPickerView> _picvChangeCount;
    // The count button shows its three arrow pictures: a line bound again keeps them rather than reading and
    // stretching them anew.
    bool _showsCountImages { false };
};
