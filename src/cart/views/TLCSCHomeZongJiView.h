#pragma once

#include "src/cart/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Json.h"
#include "platform/ui/NSParagraphStyle.h"

#include <functional>
#include <string>

class UIControl;
class UIView;

// The cart's totals bar, 46 points high: the select-all tick, the total with the tax and saving line and the
// checkout button; in editing mode "移入收藏" and "删除" in place of the total and the checkout button. Every
// tap leaves as an event. Main thread.
class TLCSCHomeZongJiView : public TLBImageView {
    TULO_OBJECT(TLCSCHomeZongJiView, TLBImageView)
public:
    static Ref<TLCSCHomeZongJiView> zongJiViewWithFrame(const CGRect& frame);
    void initWithFrame(const CGRect& frame) override;
    void configZongJiView();
    void setupZongJiView();

    const Ref<TLMSCInfoModel>& modelSCInfo() const { return _modelSCInfo; }
    // Keeps the cart info and shows its totals.
    void setModelSCInfo(const Ref<TLMSCInfoModel>& info);
    void setupValues();
    void exchangeStatusOfZongJiView2Editing(bool editing, bool isAllSelected, bool isAnyoneSelected);
    void setHiddenQuanXuan(bool hidden);

    void btnClickSCAllSelected(UIControl& sender);
    void btnClickMove2Collection(UIControl& sender);
    void btnClickDelete(UIControl& sender);
    void btnClickSCQuJieSuan(UIControl& sender);

    // A label with a clear background, one line and a font that shrinks to fit, added to the parent.
    static Ref<TLBLabel> createCustomLabelWithFrame(const CGRect& frame, const std::string& text, double fontSize,
        const Ref<UIColor>& textColor, NSTextAlignment alignment, const Ref<UIView>& parent);

    bool isEditing { false };
    bool isAllSelected { false };

    // Events; an unset block does nothing. The select-all event carries the ordinary cart's parameters, the
    // overseas cart's (null when only the ordinary cart changes) and the new state.
    std::function<void(const Json& params, const Json& overseasParams, bool isAllSelected)> blockSCAllSelected;
    std::function<void(bool isAllSelected)> blockSCAllSelectedForEditing;
    std::function<void()> blockMove2Collection;
    std::function<void()> blockDelete;
    std::function<void()> blockSCQuJieSuan;

    Ref<TLBImageView> imgvSelectAll;
    Ref<TLBButton> btnAllSelected;
    Ref<TLBLabel> labSelectTitle;
    Ref<TLBLabel> labZongJiTitle;
    Ref<TLBLabel> labOrderAmount;
    Ref<TLBLabel> labDiscountAmount;
    Ref<TLBButton> btnQuJieSuan;
    Ref<TLBButton> btnMove2Collection;
    Ref<TLBButton> btnDelete;

private:
    bool showsSecondLine() const;

    Ref<TLMSCInfoModel> _modelSCInfo;
};
