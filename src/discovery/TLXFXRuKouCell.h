#pragma once

#include "src/discovery/TLXFXBaseCell.h"

#include "platform/ui/UIScrollView.h"

class TLXFXRuKouModel;
class UIPageControl;

// The quick entries at the top of the new-discovery page: icons with captions, four to a page, in a strip that
// pages sideways. An entry opens by its type: a module over the plug-in bus, an account page by its page code,
// a screen of another feature by class name, or a page through the app's page opener; some need a login.
class TLXFXRuKouCell : public TLXFXBaseCell, public UIScrollViewDelegate {
    TULO_OBJECT(TLXFXRuKouCell, TLXFXBaseCell)
public:
    static constexpr const char* trackingBlock = "快捷入口";
    static constexpr const char* referrer = "主页";

    void initWithStyleReuseIdentifierRootVC(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC) override;
    void setModel(const Ref<SBModel>& model) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void ctrlClicked(UIControl& sender) override;
    // Opens entry `index` of the list from the tab screen; the last argument is not read.
    void quickMenuJumpWithArray(const Json& entries, long index, const Ref<SBViewController>& root, const Json& idData);
    // The login sheet's report after a login started from a store-points entry: opens the store points.
    void tldOp_loginSuccessAndWillDismiss();

    Ref<TLXFXRuKouModel> modelRuKou;
    Ref<UIScrollView> scrV;
    Ref<UIPageControl> pageCtrl;
};
