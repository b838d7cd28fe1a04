#pragma once

#include "src/cart/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <functional>
#include <vector>

class UIControl;

// One promotion of the promotion choice sheet: its tick and its text.
class TLCSCYouHuiCell : public TLBTableViewCell {
    TULO_OBJECT(TLCSCYouHuiCell, TLBTableViewCell)
public:
    static std::string identifier() { return "TLCSCYouHuiCell"; }
    static Ref<TLCSCYouHuiCell> youhuiCell(UITableView& tableView, const Ref<TLMShopPromModel>& promotion);

    const Ref<TLMShopPromModel>& model() const { return _model; }
    void setModel(const Ref<TLMShopPromModel>& promotion);
    Ref<TLBImageView> imgIcon();
    Ref<TLBLabel> labDesc();

private:
    Ref<TLMShopPromModel> _model;
    Ref<TLBImageView> _imgIcon;
    Ref<TLBLabel> _labDesc;
};

// The sheet that lets a goods line take another of its promotions: one ticked row per promotion and "确定",
// which hands the newly chosen promotion back as request parameters. It sends nothing itself. Main thread.
class TLCSCHomeYouHuiView : public TLBView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCSCHomeYouHuiView, TLBView)
public:
    static Ref<TLCSCHomeYouHuiView> scHomeYouHuiView(const std::vector<Ref<NSObject>>& promotions);
    static Ref<TLCSCHomeYouHuiView> scHomeYouHuiView(const std::vector<Ref<TLMShopPromModel>>& promotions);
    void initWithFrame(const CGRect& frame) override;
    void setupSubViews();

    const std::vector<Ref<TLMShopPromModel>>& aryYouHui() const { return _aryYouHui; }
    // Keeps the elements that are promotion records, ticks the one the server applies, sizes the rows, reloads.
    void setAryYouHui(const std::vector<Ref<NSObject>>& promotions);

    void btnClickOK(UIControl& sender);
    // The parameters of the promotion the user moved the tick to, or null when the tick was left on the one the
    // server applies.
    Json ok2PostData() const;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    // The choice event: the chosen promotion's parameters, or null.
    std::function<void(const Json& params)> blockOK2Choice;
    Ref<TLBTableView> tviewContent;
    Ref<TLBButton> btnOK;
    WeakRef<UIView> viewSuper;

private:
    std::vector<Ref<TLMShopPromModel>> _aryYouHui;
};
