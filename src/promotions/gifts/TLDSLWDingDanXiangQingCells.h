#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

class TLSLWGroupnodesModel;
class TLShippingInfoModel;
class TLProductInfosModel;

// The rows of the gift order detail. Each fill method sizes the row's panels to the screen's width and the row
// height it is given, empties them and draws them anew, so a reused row keeps nothing of its last content. Rows
// that report taps name the detail as their delegate; the indices they report are the tags of the tapped controls.
// Main thread.

class TLCSLWYiChaiDanListCellDelegate {
public:
    virtual ~TLCSLWYiChaiDanListCellDelegate() = default;
    // The goods at the index of the parcel at parcelIndex.
    virtual void enterShangPinXiangQing(long index, long parcelIndex) = 0;
    virtual void enterDingDanGenZong(long index) = 0;
};
using TLCSLWYiChaiDanNoUserListCellDelegate = TLCSLWYiChaiDanListCellDelegate;
using TLCSLWWeiChaiDanListCellDelegate = TLCSLWYiChaiDanListCellDelegate;

class TLCSLWDianPuNameCellDelegate {
public:
    virtual ~TLCSLWDianPuNameCellDelegate() = default;
    virtual void enterDianPu() = 0;
};

class TLCSLWPhoneCellDelegate {
public:
    virtual ~TLCSLWPhoneCellDelegate() = default;
    virtual void phoneKeHu() = 0;
};

// A row on one white panel.
class TLCSLWPanelCell : public UITableViewCell {
    TULO_OBJECT(TLCSLWPanelCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The panel at (0, 0, width, height), emptied.
    UIView& resetPanel(double height);

    Ref<UIView> viewBg_;
};

// A row with a grey band of 10 points above its white panel.
class TLCSLWBandedCell : public UITableViewCell {
    TULO_OBJECT(TLCSLWBandedCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    UIView& resetPanels(double height);

    Ref<UIView> viewHBg_;
    Ref<UIView> viewWBg_;
};

// The progress steps: the first `process` of them green.
class TLCSLWBuZhouTuCell : public TLCSLWPanelCell {
    TULO_OBJECT(TLCSLWBuZhouTuCell, TLCSLWPanelCell)
public:
    void buZhouTuCell(const std::vector<Ref<TLSLWGroupnodesModel>>& steps, long long process, double hCell);
};

// "订单状态:" with the state, "订单金额:" with the amount.
class TLCSLWZhuangTJinECell : public TLCSLWBandedCell {
    TULO_OBJECT(TLCSLWZhuangTJinECell, TLCSLWBandedCell)
public:
    void zhuangTJinECell(const Json& values, double hCell);
};

// The shop with the number of portions; a tap opens the shop.
class TLCSLWDianPuNameCell : public TLCSLWPanelCell {
    TULO_OBJECT(TLCSLWDianPuNameCell, TLCSLWPanelCell)
public:
    void dianPuNameCell(const Json& values, double hCell);
    void btnClick(UIControl&);

    WeakRef<TLCSLWDianPuNameCellDelegate> delegate;
};

// A goods row of a gift not yet split.
class TLCSLWWeiChaiDanListCell : public TLCSLWPanelCell {
    TULO_OBJECT(TLCSLWWeiChaiDanListCell, TLCSLWPanelCell)
public:
    void weiChaiDanListCell(
        const Ref<TLProductInfosModel>& product, const Ref<TLShippingInfoModel>& parcel, long tag, double hCell);
    void btnClick(UIControl&);

    WeakRef<TLCSLWWeiChaiDanListCellDelegate> delegate;
    // The parcel whose goods the row shows.
    long parcelIndex { 0 };
};

// A parcel of a split gift, with its receiver ("订单跟踪" where the parcel allows it).
class TLCSLWYiChaiDanListCell : public TLCSLWPanelCell {
    TULO_OBJECT(TLCSLWYiChaiDanListCell, TLCSLWPanelCell)
public:
    void yiChaiDanListCell(const Ref<TLShippingInfoModel>& parcel, long giftRow, long goodRow, double hCell);
    void productClick(UIControl&);
    void trackingClick(UIControl&);

    WeakRef<TLCSLWYiChaiDanListCellDelegate> delegate;
    long parcelIndex { 0 };

protected:
    // The header and, when the parcel has goods, the box of the goods at the index; answers the box.
    Ref<UIView> drawParcel(const TLShippingInfoModel& parcel, long giftRow, long goodRow, double boxHeight);
};

// A parcel of a split gift that nobody claimed yet.
class TLCSLWYiChaiDanNoUserListCell : public TLCSLWYiChaiDanListCell {
    TULO_OBJECT(TLCSLWYiChaiDanNoUserListCell, TLCSLWYiChaiDanListCell)
public:
    void yiChaiDanNoUserListCell(const Ref<TLShippingInfoModel>& parcel, long giftRow, long goodRow, double hCell);
};

// "客服电话".
class TLCSLWPhoneCell : public TLCSLWPanelCell {
    TULO_OBJECT(TLCSLWPhoneCell, TLCSLWPanelCell)
public:
    void phoneCell(double hCell);
    void btnClick(UIControl&);

    WeakRef<TLCSLWPhoneCellDelegate> delegate;
};

// "支付方式" and the method.
class TLCSLWZhiFuFangShiCell : public TLCSLWBandedCell {
    TULO_OBJECT(TLCSLWZhiFuFangShiCell, TLCSLWBandedCell)
public:
    void zhiFuFangShiCell(const std::string& payType, double hCell);
};

// "订单信息": number, time and the three amounts.
class TLCSLWDingDanXXCell : public TLCSLWBandedCell {
    TULO_OBJECT(TLCSLWDingDanXXCell, TLCSLWBandedCell)
public:
    void dingDanXinXiCell(const Json& values, double hCell);
};
