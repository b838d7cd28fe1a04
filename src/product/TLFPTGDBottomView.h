#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <utility>
#include <vector>

class TLFPTGDBottomGouWuCheBtn;
class TLFPTGDBottomShouCangBtn;
class UIControl;

// The 53-point action strip at the foot of the goods page and of the SKU sheet. One bit mask chooses its elements
// (the bits of TLFPTGDBottomManager); an enabled button reports its bit as its tag through one block, and the owner
// acts on it. Only the favourite button acts on its own. Elements are made on first use and kept for the bar's
// life; a new layout only detaches and re-attaches them. Main thread only.
class TLFPTGDBottomView : public UIView {
    TULO_OBJECT(TLFPTGDBottomView, UIView)
public:
    // The bar's class name for the reservation strip, which lives in the promotions library.
    static constexpr const char* reservationStripClassName = "TLFGDBottomYuYueQiangGouView";

    // White, 53 high whatever the frame says, with the top line; no element yet.
    void initWithFrame(const CGRect& frame, const Ref<TLMPTGDModel>& model);
    // The same mask again changes nothing; a mask outside the known layouts leaves only the top line.
    void setupBottomViews(long long mask);
    // Makes the cart button when needed but does not add it to the bar.
    void updateGouWuCheBadgeValue(long long count);
    // Acts only on a favourite button that already exists.
    void updateShouCangState(bool isFavourited);
    void bottomSubBtnClick(UIControl& sender);
    // While held, every right-hand button is disabled; released, each takes its layout's state again.
    void setBuyButtonsHeld(bool isHeld);

    std::function<void(long long tag)> blockBottomSubBtnEvent;
    Ref<TLMPTGDModel> modelPTGD;
    long long bottomBtnType { 0 };
    Ref<UIView> viewLine;

    // The elements, each made on first use.
    Ref<TLBButton> btnDianPu();
    Ref<TLFPTGDBottomShouCangBtn> btnShouCang();
    Ref<TLFPTGDBottomGouWuCheBtn> btnGouWuChe();
    Ref<TLBButton> btnJiaRuGouWuChe();
    Ref<TLBButton> btnLiJiGouMai();
    // The reservation strip; nothing when its class is not linked in.
    Ref<UIView> viewYuYueQiangGou();
    Ref<TLBButton> btnLiJiYuDing();
    Ref<TLBButton> btnJieNengBuTie();
    Ref<TLBButton> btnXuanZeQiTaShuXing();
    Ref<TLBButton> btnZhaoXiangSi();
    Ref<TLBButton> btnLiWuShuoMing();
    Ref<TLBButton> btnWeiXinSongLi();
    Ref<TLBButton> btnLiJiYuYue();
    Ref<TLBButton> btnLiJiQiangGou();
    Ref<TLBButton> btnYuYueEndOrYiYuYueOrYiGouMai();
    Ref<TLBButton> btnUserWeiYuYue();
    Ref<TLBButton> btnQiangGouNotStart();

    // Title font, white titles and the background of the tag's colour.
    void setBtnAttr(TLBButton& button, long long tag);

private:
    Ref<TLBButton> makeButton(const std::string& title, long long tag);
    Ref<TLBButton> makeActionButton(const std::string& title, long long tag);
    // The element of a layout by its bit.
    Ref<UIView> elementForBit(long long bit);
    void applyRightButtonStates();
    void holdRightButtons();

    bool _isBuyHeld { false };
    // The held buttons with the state each had before.
    std::vector<std::pair<Ref<TLBButton>, bool>> _heldButtons;

    Ref<TLBButton> _btnDianPu;
    Ref<TLFPTGDBottomShouCangBtn> _btnShouCang;
    Ref<TLFPTGDBottomGouWuCheBtn> _btnGouWuChe;
    Ref<TLBButton> _btnJiaRuGouWuChe;
    Ref<TLBButton> _btnLiJiGouMai;
    Ref<UIView> _viewYuYueQiangGou;
    Ref<TLBButton> _btnLiJiYuDing;
    Ref<TLBButton> _btnJieNengBuTie;
    Ref<TLBButton> _btnXuanZeQiTaShuXing;
    Ref<TLBButton> _btnZhaoXiangSi;
    Ref<TLBButton> _btnLiWuShuoMing;
    Ref<TLBButton> _btnWeiXinSongLi;
    Ref<TLBButton> _btnLiJiYuYue;
    Ref<TLBButton> _btnLiJiQiangGou;
    Ref<TLBButton> _btnYuYueEndOrYiYuYueOrYiGouMai;
    Ref<TLBButton> _btnUserWeiYuYue;
    Ref<TLBButton> _btnQiangGouNotStart;
};
