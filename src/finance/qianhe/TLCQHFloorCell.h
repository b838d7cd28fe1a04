#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/ui/UITapGestureRecognizer.h"

#include <climits>
#include <string>
#include <vector>

class SBViewController;
class TLCQHFloorCell;
class TLMBigSmallImg;
class TLMCMSImgInf;
class TLMFloorImg;
class UIViewController;

// The tap on one picture of a floor, knowing which picture it is.
class TLCQHFloorControl : public UITapGestureRecognizer {
    TULO_OBJECT(TLCQHFloorControl, UITapGestureRecognizer)
public:
    long intIndex { 0 };
};

// One picture of a floor; its tag is 1603021647 + its index.
class TLCQHFloorOptionImgV : public TLBImageView {
    TULO_OBJECT(TLCQHFloorOptionImgV, TLBImageView)
public:
    static constexpr long long baseTag = 1603021647;

    void initWithFrame(const CGRect& frame, const Ref<TLCQHFloorCell>& target, long index);
};

// A picture floor of the QianHe home, the QianHe detail and the finance featured tab, in one of its layouts (the
// floor type). Main thread.
class TLCQHFloorCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHFloorCell, SBTableViewCell)
public:
    // The largest signed integer: a floor that has no layout.
    static constexpr long noFloorType = LONG_MAX;

    // The screen is kept weakly.
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& vc);

    void setModBigSmallInf(const Ref<TLMBigSmallImg>& model);
    void setModFloorImg(const Ref<TLMFloorImg>& model);
    // Removes the earlier pictures and builds the type's layout.
    void setEnumFloorType(long type);

    // The row height in points of a big-small or floor-photo floor; 0 for anything else.
    static double getCellHeightWith(const Ref<NSObject>& model);
    static long getFloorTypeFromTempletInf(const Ref<TLMFloorImg>& model);
    static long getBigSmallTypeFromTempletInf(const Ref<TLMBigSmallImg>& model);
    static std::string getFloorNameWith(long type);

    void floorItemClick(UIGestureRecognizer& control);
    static Ref<TLMCMSImgInf> getObjectWithArrayIndex(long index, const std::vector<Ref<TLMCMSImgInf>>& array);
    void clearAllImgView();

    Ref<TLMBigSmallImg> modBigSmallInf;
    Ref<TLMFloorImg> modFloorImg;
    std::string strPageName;
    std::string strFloorActionName;
    std::string strTempletName;
    long enumFloorType { noFloorType };
    std::vector<Ref<TLMCMSImgInf>> maryImgs;
    WeakRef<NSObject> vcSuper;

private:
    void getImgListWithBigImgIndex(const std::vector<long>& bigIndexes);
    Ref<TLCQHFloorOptionImgV> addPicture(long index, const CGRect& frame);
    // The y of picture i of the layouts that stack under earlier pictures; bigIndex < 0 for none.
    double getViewOriginYWithIndex(long index, long bigIndex) const;
    double getViewOriginXWithIndex(long index, long bigIndex) const;
    double bottomOfPicture(long index) const;

    void createImgFloorOne();
    void createImgFloorTwo();
    void createImgFloorThree();
    void createImgFloorThreeLeftBig();
    void createImgFloorFour();
    void createImgFloorFourLeftBig();
    void createImgFloorFiveLeftBig();
    void createImgFloorSixDoubleBig();
    void createImgFloorEight();
};
