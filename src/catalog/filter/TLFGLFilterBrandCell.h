#pragma once

#include "src/catalog/filter/TLFGLFilterBaseCell.h"

#include <vector>

class UIControl;

// The brand condition's row: up to twelve hot brands (six while folded), and, when open, either "全部品牌" (for
// more than twelve brands) or, once that was tapped, every brand grouped by its initial letter, "#" last.
class TLFGLFilterBrandCell : public TLFGLFilterBaseCell {
    TULO_OBJECT(TLFGLFilterBrandCell, TLFGLFilterBaseCell)
public:
    // The most hot brands shown, and how many a folded row shows.
    static constexpr size_t maximumHotCount = 12;
    static constexpr size_t foldedHotCount = 6;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void handleData(const Ref<TLMFilterCon>& condition, bool isOpen);
    void setIsShowAllBrand(bool showAll) { isShowAllBrand = showAll; }
    static double cellHeightWithData(const Ref<TLMFilterCon>& condition, bool isShowAllBrand, bool isOpen);
    // The values marked hot, in list order, at most twelve.
    static std::vector<Ref<TLMFilterVal>> hotFilterVarListWithModel(const TLMFilterCon& condition);
    // The letter groups "A" to "Z" that have brands, then "#" for brands without such a letter; those brands
    // keep "#" as their pinyin afterwards.
    static std::vector<std::vector<Ref<TLMFilterVal>>> sortByFilterValListWithModel(const TLMFilterCon& condition);
    void updateHeaderTitle();
    void btnFilterHotBrandClicked(UIControl& sender);
    void btnAllBrandClicked(UIControl& sender);
    void btnFoldClicked(UIControl& sender);
    void setDelegate(const Ref<TLDGLFilterCell>& listener) { delegate = listener; }

    Ref<TLMFilterCon> filterCon;
    Ref<TLFGLFilterHeaderView> viewHeader;
    bool isOpen { false };
    bool isShowAllBrand { false };
    WeakRef<TLDGLFilterCell> delegate;
};
