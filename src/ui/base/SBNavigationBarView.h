#pragma once

#include "src/ui/base/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>
#include <variant>
#include <vector>

// An item of a bar button: a text (the empty text is the back arrow), an image, or nothing.
using SBNavItem = std::variant<std::monostate, std::string, Ref<UIImage>>;

// The 64-point bar every screen draws at the top of its own view (the platform's bar stays hidden): a
// background picture, a centred title or custom title view, a hairline at the bottom and button lists on
// either side. Its content sits in the 44 points below the 20-point status bar.
class SBNavigationBarView : public UIView {
    TULO_OBJECT(SBNavigationBarView, UIView)
public:
    // Tags of the standard buttons and of a custom title view.
    static constexpr long long leftButtonTag = 1506052122;
    static constexpr long long rightButtonTag = 1506052123;
    static constexpr long long customTitleTag = 1412181046;
    // The accessibility label of the back arrow, which shows no text.
    static constexpr const char* backArrowLabel = "返回";

    // As wide as the screen.
    void initWithTitle(const std::string& title);

    // Makes the standard left button on first use (and the left list just that button), then applies the item.
    void createNavLeftBtnWithItem(const SBNavItem& item);
    void createNavRightBtnWithItem(const SBNavItem& item);
    // A text goes to the title label; a view becomes the custom title, replacing an earlier one.
    void setIdNavTitle(const std::string& title);
    void setIdNavTitle(const Ref<UIView>& titleView);
    // Replaces a side's list (the standard button of that side is forgotten) and lays its buttons out from the
    // side's edge; elements that are not buttons take no room.
    void setAryLeftBtns(const std::vector<Ref<UIView>>& buttons);
    void setAryRightBtns(const std::vector<Ref<UIView>>& buttons);
    void removeLeftBtns();
    void removeRigthBtns();
    // Indexes outside the list change nothing.
    void removeBtnLeftAtIndex(long index);
    void removeBtnRightAtIndex(long index);
    // Nothing for an index outside the right list.
    Ref<UIView> btnRightAtIndex(long index) const;
    // New 44 by 44 and 35 by 44 point buttons for a right list.
    Ref<TLBButton> btnRight44_44() const;
    Ref<TLBButton> btnRight35_44() const;

    Ref<TLBButton> btnLeft() const { return _btnLeft.lock(); }
    Ref<TLBButton> btnRight() const { return _btnRight.lock(); }
    const std::vector<Ref<UIView>>& aryLeftBtns() const { return _aryLeftBtns; }
    const std::vector<Ref<UIView>>& aryRightBtns() const { return _aryRightBtns; }
    // The title as last set: a text or a view.
    const std::variant<std::monostate, std::string, Ref<UIView>>& idNavTitle() const { return _idNavTitle; }

    Ref<TLBImageView> imgvBackGround;
    Ref<UILabel> labelTitle;
    Ref<UIView> viewBottomLine;

private:
    Ref<TLBButton> makeRightSideButton(const CGRect& frame) const;

    WeakRef<TLBButton> _btnLeft;
    WeakRef<TLBButton> _btnRight;
    std::variant<std::monostate, std::string, Ref<UIView>> _idNavTitle;
    std::vector<Ref<UIView>> _aryRightBtns;
    std::vector<Ref<UIView>> _aryLeftBtns;
};
