#pragma once

#include "src/checkout/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class UIButton;
class UIControl;

// The consignee page of the product page's delivery-area panel: the shopper's consignee addresses under "配送至",
// the one of the preferred area in red with a check mark, and "选择其他地址" below. A tapped address is saved
// as the preferred area (with the notice) before selectBlock runs. Main thread.
class TLFAddressListView final : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFAddressListView, UIView)
public:
    using Block = std::function<void()>;
    using IndexBlock = std::function<void(long index)>;

    void initWithAddresses(const std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>>& addresses, Block selectBlock,
        IndexBlock nextBlock, IndexBlock backBlock, IndexBlock cancelBlock);
    void isShowBackBtn(bool isShow);

    // A row's height: its text's in the 13-point font at the page width less 65, plus 24, at least 44.
    double heightOfRow(size_t row) const;

    std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>> aryAddress;
    std::string preferredAddressId;
    Block selectBlock;
    IndexBlock nextBlock;
    IndexBlock backBlock;
    IndexBlock cancelBlock;
    Ref<UITableView> tableView;
    Ref<UIButton> backButton;
    Ref<UIButton> otherAddressButton;

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

private:
    void backTapped(UIControl&);
    void closeTapped(UIControl&);
    void otherAddressTapped(UIControl&);

    std::vector<std::string> _texts;
    std::vector<double> _heights;
};

// The region page: the title bar over the tab chooser. A chosen region is saved as the preferred area (with
// the notice) before selectBlock hears it. Main thread.
class TLF4LevelRegionView final : public UIView {
    TULO_OBJECT(TLF4LevelRegionView, UIView)
public:
    using SelectBlock = std::function<void(const Json& levels)>;
    using IndexBlock = std::function<void(long index)>;

    void initWithAddresses(const Json& addressCodes, long long kind, long long origin, SelectBlock selectBlock,
        IndexBlock backBlock, IndexBlock cancelBlock);
    void isShowBackBtn(bool isShow);

    Json aryAddressCode;
    long long urlType { 0 };
    long long fromVC { 0 };
    SelectBlock selectBlock;
    IndexBlock backBlock;
    IndexBlock cancelBlock;
    Ref<UIButton> backButton;
    Ref<TLFAddressView> addressView;

private:
    void backTapped(UIControl&);
    void closeTapped(UIControl&);
};

// The product page's delivery-area panel: for a logged-in shopper with consignee addresses, the consignee page
// and, one page to the right, the region page; otherwise the region page alone. Pages change only by program.
// Every outcome ends in one block call, after the choice was saved; the product page removes the panel.
class TLFAddressManagerView final : public UIScrollView {
    TULO_OBJECT(TLFAddressManagerView, UIScrollView)
public:
    using Block = std::function<void()>;
    using RegionBlock = std::function<void(const Json& levels)>;

    void initWithManagerView(const std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>>& addresses,
        const Json& addressCodes, const CGRect& frame, long long kind, long long origin, Block addressListBlock,
        RegionBlock addressRegionBlock, Block backBlock);

    // Shows the region page's back button and slides to the page.
    void moveToPage(long page);

    std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>> aryAddress;
    Json maryAddressCode;
    Ref<TLFAddressListView> listView; // Nothing when the region page stands alone.
    Ref<TLF4LevelRegionView> regionView;
    Block selectListBlock;
    RegionBlock selectRegionBlock;
    Block backBlock;
    long long urlType { 0 };
    long long fromVC { 0 };
};
