#pragma once

#include "src/home/floors/TLFSYBaseCell.h"

#include <string>
#include <vector>

class TLFBigSmallTempletView;
class TLMPromsCMSTempletItem;

// The big-small floors: one big picture beside three, four or five slots in all, below the floor's header; a
// picture reports 1 + its slot. A wallet product on the big picture shows its profit rate over it. A new
// templet view is built at every configuration. Main thread.
class TLFSYBigSmallCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYBigSmallCell, TLFSYBaseCell)
public:
    static constexpr long long profitBadgeTag = 201604051355;
    // The content kind of the store's wallet product.
    static constexpr long long walletPromsType = 48;

    // The base step; the previous templet view goes and the subclass's view shows the floor below the header.
    void handleModel(const Ref<NSObject>& model) override;
    void setTapViewBlock(TapViewBlock block) override;
    void handleWenQianDaiProfit(const Ref<TLMPromsCMSTempletItem>& item);

    Ref<TLFBigSmallTempletView> templetView;

protected:
    // The subclass's templet view for the floor at the frame, and its pictures in slot order.
    virtual Ref<TLFBigSmallTempletView> makeTempletView(const TLMPromsCMSTempletItem&, const CGRect&)
    {
        return nullptr;
    }
    virtual std::vector<std::string> addressesOf(const TLMPromsCMSTempletItem&) const { return {}; }
    static CGSize sizeForTemplet(const Ref<NSObject>& model);
};

class TLFSYBigSmall3Cell : public TLFSYBigSmallCell {
    TULO_OBJECT(TLFSYBigSmall3Cell, TLFSYBigSmallCell)
public:
    static CGSize sizeWithModel(const Ref<NSObject>& model) { return sizeForTemplet(model); }
    // Small pictures, the big one first for order 1 and last otherwise; a missing list counts as two empty texts.
    static std::vector<std::string> imageAddresses(const TLMPromsCMSTempletItem& item);

protected:
    Ref<TLFBigSmallTempletView> makeTempletView(const TLMPromsCMSTempletItem& item, const CGRect& frame) override;
    std::vector<std::string> addressesOf(const TLMPromsCMSTempletItem& item) const override
    {
        return imageAddresses(item);
    }
};

class TLFSYBigSmall4Cell : public TLFSYBigSmallCell {
    TULO_OBJECT(TLFSYBigSmall4Cell, TLFSYBigSmallCell)
public:
    static CGSize sizeWithModel(const Ref<NSObject>& model) { return sizeForTemplet(model); }
    // The first middle picture and the small pictures, the big one first for order 1 and last otherwise.
    static std::vector<std::string> imageAddresses(const TLMPromsCMSTempletItem& item);

protected:
    Ref<TLFBigSmallTempletView> makeTempletView(const TLMPromsCMSTempletItem& item, const CGRect& frame) override;
    std::vector<std::string> addressesOf(const TLMPromsCMSTempletItem& item) const override
    {
        return imageAddresses(item);
    }
};

class TLFSYBigSmall5Cell : public TLFSYBigSmallCell {
    TULO_OBJECT(TLFSYBigSmall5Cell, TLFSYBigSmallCell)
public:
    static CGSize sizeWithModel(const Ref<NSObject>& model) { return sizeForTemplet(model); }
    // The big picture, the middle pictures and the small pictures.
    static std::vector<std::string> imageAddresses(const TLMPromsCMSTempletItem& item);

protected:
    Ref<TLFBigSmallTempletView> makeTempletView(const TLMPromsCMSTempletItem& item, const CGRect& frame) override;
    std::vector<std::string> addressesOf(const TLMPromsCMSTempletItem& item) const override
    {
        return imageAddresses(item);
    }
};
