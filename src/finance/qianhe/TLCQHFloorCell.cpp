/*
 * Lays out one table row of finance pictures as a grid and reacts to taps on them. A model setter
 * fills maryImgs in display order and then calls setEnumFloorType, which removes the earlier
 * pictures and runs the create method of that type. Picture i shows record i of maryImgs, and its
 * tag and tap control carry the same i, which leads floorItemClick back to the record. Both
 * setters write the same maryImgs and enumFloorType, so the later call decides what is shown.
 * getCellHeightWith works from the model alone, so its formulas have to follow the layouts.
 */
#include "src/finance/qianhe/TLCQHFloorCell.h"

#include "src/analytics/tables/TLMQHMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/qianhe/TLMBigSmallImg.h"
#include "src/finance/qianhe/TLMCMSImgInf.h"
#include "src/finance/qianhe/TLMFloorImg.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/hybrid/bus/TLFBasePodManager.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <algorithm>

namespace {

// Sizes in points: W is the full width, D one of two columns, T one of three, E one of four; S and
// B are the heights of a small and a big picture in a column D wide.
struct QianHeFloorMeasures {
    double W, D, S, B, E, T;
};

// The 1, 2 or 3 taken off the width are the one-point gaps between the columns. At a width of 375:
// D = 374 / 2 = 187, S = 102.85, B = 205.7, E = 372 / 4 = 93 and T = 373 / 3 = 124.33.
QianHeFloorMeasures qianHeFloorMeasures()
{
    auto W = financeScreenWidth();
    auto D = (W - 1) / 2;
    return { W, D, D * 0.55, D * 1.1, (W - 3) / 4, (W - 2) / 3 };
}

// A null model fails both casts and ends as noFloorType, like a model of another class;
// getCellHeightWith turns that into a height of 0.
long qianHeFloorTypeOf(const Ref<NSObject>& model)
{
    if (auto bigSmall = std::dynamic_pointer_cast<TLMBigSmallImg>(model))
        return TLCQHFloorCell::getBigSmallTypeFromTempletInf(bigSmall);
    if (auto floor = std::dynamic_pointer_cast<TLMFloorImg>(model))
        return TLCQHFloorCell::getFloorTypeFromTempletInf(floor);
    return TLCQHFloorCell::noFloorType;
}

}

TULO_REGISTER_CLASS(TLCQHFloorCell,
    TULO_METHOD("initWithStyle:reuseIdentifier:vc:",
        [](TLCQHFloorCell& cell, const Values& arguments) {
            // Argument 0, the style, is not read; the cell gets Default whatever the caller
            // passes.
            cell.initWithStyle(UITableViewCellStyle::Default, TLFBusArgument::text(arguments, 1),
                TLFBusArgument::object<NSObject>(arguments, 2));
            return Value();
        }),
    // The featured tab's name for the same initialiser.
    TULO_METHOD("initWithStyle:reuseIdentifier:vcSuper:",
        [](TLCQHFloorCell& cell, const Values& arguments) {
            cell.initWithStyle(UITableViewCellStyle::Default, TLFBusArgument::text(arguments, 1),
                TLFBusArgument::object<NSObject>(arguments, 2));
            return Value();
        }),
    TULO_METHOD("setModBigSmallInf:",
        [](TLCQHFloorCell& cell, const Values& arguments) {
            cell.setModBigSmallInf(TLFBusArgument::object<TLMBigSmallImg>(arguments, 0));
            return Value();
        }),
    TULO_METHOD("setModFloorImg:",
        [](TLCQHFloorCell& cell, const Values& arguments) {
            cell.setModFloorImg(TLFBusArgument::object<TLMFloorImg>(arguments, 0));
            return Value();
        }),
    TULO_METHOD("setStrPageName:",
        [](TLCQHFloorCell& cell, const Values& arguments) {
            cell.strPageName = TLFBusArgument::text(arguments, 0);
            return Value();
        }),
    TULO_METHOD("setStrTempletName:",
        [](TLCQHFloorCell& cell, const Values& arguments) {
            cell.strTempletName = TLFBusArgument::text(arguments, 0);
            return Value();
        }),
    TULO_METHOD("setStrFloorActionName:",
        [](TLCQHFloorCell& cell, const Values& arguments) {
            cell.strFloorActionName = TLFBusArgument::text(arguments, 0);
            return Value();
        }),
    TULO_CLASS_METHOD("getCellHeightWith:", [](const Values& arguments) {
        return Value(TLCQHFloorCell::getCellHeightWith(TLFBusArgument::object<NSObject>(arguments, 0)));
    }))

TULO_REGISTER_CLASS(TLCQHFloorControl)
TULO_REGISTER_CLASS(TLCQHFloorOptionImgV)

void TLCQHFloorOptionImgV::initWithFrame(const CGRect& frame, const Ref<TLCQHFloorCell>& target, long index)
{
    TLBImageView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    tag = baseTag + index;
    // UIKit image views ignore touches by default, so without this the tap would not reach the
    // recognizer.
    userInteractionEnabled = true;
    auto control = std::make_shared<TLCQHFloorControl>();
    control->initWithTarget(target, &TLCQHFloorCell::floorItemClick);
    control->intIndex = index;
    addGestureRecognizer(control);
}

void TLCQHFloorCell::initWithStyle(
    UITableViewCellStyle cellStyle, const std::string& reuseIdentifier, const Ref<NSObject>& vc)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    style = 1;
    setBackgroundColor(ControlStyle::rgbColor(245, 245, 245));
    selectionStyle = UITableViewCellSelectionStyle::None;
    vcSuper = vc;
}

// imgNum picks the layout and how many big pictures are merged in. It is non-zero only when there
// is a model, so the code after the switch can use model without another check. The same
// number-to-type table stands in getBigSmallTypeFromTempletInf, which the row height is based on;
// change both together or the height no longer belongs to the layout.
void TLCQHFloorCell::setModBigSmallInf(const Ref<TLMBigSmallImg>& model)
{
    modBigSmallInf = model;
    auto imgNum = model ? model->imgNum : 0;
    std::vector<long> bigIndexes;
    long type = noFloorType;
    switch (imgNum) {
    case 3:
        bigIndexes = { 0 }, type = 2;
        break;
    case 4:
        bigIndexes = { 0 }, type = 4;
        break;
    case 5:
        bigIndexes = { 0 }, type = 5;
        break;
    case 6:
        bigIndexes = { 0, 1 }, type = 6;
        break;
    case 9:
        bigIndexes = { 0 }, type = 7;
        break;
    default:
        maryImgs.clear();
        setEnumFloorType(noFloorType);
        return;
    }
    getImgListWithBigImgIndex(bigIndexes);
    // Picture 1 is the wide one at the top right and comes from imgList: big [X], small [a, b] and
    // imgList [m] give [X, m, a, b]. The min keeps the position valid when nothing was merged
    // before.
    if (imgNum == 4 && !model->imgList.empty())
        maryImgs.insert(maryImgs.begin() + std::min<size_t>(1, maryImgs.size()), model->imgList.front());
    // The bottom row comes from imgList: big [X], small [a, b] and imgList [m, n] give [X, a, b,
    // m, n].
    if (imgNum == 5)
        maryImgs.insert(maryImgs.end(), model->imgList.begin(), model->imgList.end());
    // Has to come last, because the layout reads the finished maryImgs.
    setEnumFloorType(type);
}

// Needs modBigSmallInf to be set. The list starts over from the small pictures; with fewer big
// pictures than positions it stays that way, without a partial merge.
void TLCQHFloorCell::getImgListWithBigImgIndex(const std::vector<long>& bigIndexes)
{
    maryImgs = modBigSmallInf->smallImgList;
    const auto& big = modBigSmallInf->bigImgList;
    if (bigIndexes.empty() || big.size() < bigIndexes.size())
        return;
    for (size_t k = 0; k < bigIndexes.size(); ++k) {
        // Limits the position to the end of the list, since inserting beyond it is undefined:
        // position 1 in an empty list becomes 0.
        auto at = std::min(static_cast<size_t>(bigIndexes[k]), maryImgs.size());
        maryImgs.insert(maryImgs.begin() + static_cast<long>(at), big[k]);
    }
}

// The layout comes from imgRowNum and the pictures from imgList, and the two counts may differ.
// With imgRowNum 4 and three records the fourth picture has no image; with five records the fifth
// is not shown but still counts in the label that floorItemClick reports.
void TLCQHFloorCell::setModFloorImg(const Ref<TLMFloorImg>& model)
{
    modFloorImg = model;
    maryImgs = model ? model->imgList : std::vector<Ref<TLMCMSImgInf>> {};
    setEnumFloorType(getFloorTypeFromTempletInf(model));
}

// The result is a layout number, not a picture count: three pictures in a row give type 9 and four
// give type 3.
long TLCQHFloorCell::getFloorTypeFromTempletInf(const Ref<TLMFloorImg>& model)
{
    switch (model ? model->imgRowNum : 0) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 9;
    case 4:
        return 3;
    case 6:
        return 6;
    case 8:
        return 8;
    default:
        return noFloorType;
    }
}

long TLCQHFloorCell::getBigSmallTypeFromTempletInf(const Ref<TLMBigSmallImg>& model)
{
    switch (model ? model->imgNum : 0) {
    case 3:
        return 2;
    case 4:
        return 4;
    case 5:
        return 5;
    case 6:
        return 6;
    case 9:
        return 7;
    default:
        return noFloorType;
    }
}

std::string TLCQHFloorCell::getFloorNameWith(long type)
{
    switch (type) {
    case 0:
    case 1:
    case 3:
    case 8:
    case 9:
        return "楼层图";
    default:
        return "大小图";
    }
}

// Example at a width of 375: type 8 has two rows of 93 * 0.55 = 51.15 and one gap, 103.3 in all;
// type 6 has a big row and two small rows with two gaps, 205.7 + 205.7 + 2 = 413.4.
double TLCQHFloorCell::getCellHeightWith(const Ref<NSObject>& model)
{
    auto [W, D, S, B, E, T] = qianHeFloorMeasures();
    switch (qianHeFloorTypeOf(model)) {
    case 0:
        return W * 15 / 64;
    case 1:
        return D * 15 / 32;
    case 2:
    case 4:
        return B;
    case 3:
        return 2 * S;
    case 5:
        return B + S + 1;
    case 6:
        return B + 2 * S + 2;
    case 7:
        return B + 3 * S + 3;
    case 8:
        return 2 * E * 0.55 + 1;
    case 9:
        return T * 110 / 101;
    default:
        return 0;
    }
}

void TLCQHFloorCell::setEnumFloorType(long type)
{
    enumFloorType = type;
    switch (type) {
    case 0:
        return createImgFloorOne();
    case 1:
        return createImgFloorTwo();
    case 2:
        return createImgFloorThreeLeftBig();
    case 3:
        return createImgFloorFour();
    case 4:
        return createImgFloorFourLeftBig();
    case 5:
        return createImgFloorFiveLeftBig();
    case 6:
        return createImgFloorSixDoubleBig();
    case 8:
        return createImgFloorEight();
    case 9:
        return createImgFloorThree();
    default:
        // Type 7 has a height but no layout of its own.
        clearAllImgView();
        return;
    }
}

// Removes only the floor pictures and leaves other subviews in place. The layouts call it first,
// because bottomOfPicture searches by tag and could otherwise find a picture of the previous
// layout.
void TLCQHFloorCell::clearAllImgView()
{
    auto views = contentView()->subviews();
    for (const auto& view : views)
        if (std::dynamic_pointer_cast<TLCQHFloorOptionImgV>(view))
            view->removeFromSuperview();
}

Ref<TLMCMSImgInf> TLCQHFloorCell::getObjectWithArrayIndex(long index, const std::vector<Ref<TLMCMSImgInf>>& array)
{
    // The sign is tested before the cast, as -1 would turn into a huge unsigned index.
    return index >= 0 && static_cast<size_t>(index) < array.size() ? array[static_cast<size_t>(index)] : nullptr;
}

// The layout decides how many pictures there are, so an index without a record still gets a white
// tile; a tap on it is reported but opens nothing.
Ref<TLCQHFloorOptionImgV> TLCQHFloorCell::addPicture(long index, const CGRect& frame)
{
    auto picture = std::make_shared<TLCQHFloorOptionImgV>();
    picture->initWithFrame(frame, self<TLCQHFloorCell>(), index);
    if (auto record = getObjectWithArrayIndex(index, maryImgs))
        picture->setImageURL(record->imageUrl);
    contentView()->addSubview(picture);
    return picture;
}

// Gives 0 for a picture that is not there yet, so a layout that stacks pictures has to add them in
// ascending index order.
double TLCQHFloorCell::bottomOfPicture(long index) const
{
    auto view = contentView()->viewWithTag(TLCQHFloorOptionImgV::baseTag + index);
    return view ? CGRectGetMaxY(view->frame()) : 0;
}

// A picture normally goes one point below the one two places before it, which is in the same
// column. With the big picture at 0, picture 2 goes below picture 1 instead, and 3 starts the row
// below picture 2. At a width of 375 the five-picture layout gets y = 0, 0, 103.85, 207.7 and
// 207.7.
double TLCQHFloorCell::getViewOriginYWithIndex(long index, long bigIndex) const
{
    if (index < 2)
        return 0;
    if (index == 3 && bigIndex == 0)
        return bottomOfPicture(2) + 1;
    if (bigIndex >= 0 && index - 2 == bigIndex)
        return bottomOfPicture(index - 1) + 1;
    return bottomOfPicture(index - 2) + 1;
}

double TLCQHFloorCell::getViewOriginXWithIndex(long index, long bigIndex) const
{
    auto D = qianHeFloorMeasures().D;
    if (index == 2 && bigIndex == 0)
        return D + 1;
    // The big picture fills the left column next to pictures 1 and 2, so from 3 on odd indexes are
    // on the left: 3 gets x = 0 and 4 gets D + 1.
    if (bigIndex >= 0 && index - 2 >= bigIndex)
        return static_cast<double>((index - 3) % 2 == 0 ? 0 : 1) * (D + 1);
    return static_cast<double>(index % 2) * (D + 1);
}

void TLCQHFloorCell::createImgFloorOne()
{
    clearAllImgView();
    auto W = qianHeFloorMeasures().W;
    addPicture(0, CGRect { 0, 0, W, W * 15 / 64 });
}

void TLCQHFloorCell::createImgFloorTwo()
{
    clearAllImgView();
    auto D = qianHeFloorMeasures().D;
    for (long i = 0; i < 2; ++i)
        addPicture(i, CGRect { static_cast<double>(i) * (D + 1), 0, D, D * 15 / 32 });
}

void TLCQHFloorCell::createImgFloorThree()
{
    clearAllImgView();
    auto T = qianHeFloorMeasures().T;
    for (long i = 0; i < 3; ++i)
        addPicture(i, CGRect { static_cast<double>(i) * (T + 1), 0, T, T * 110 / 101 });
}

void TLCQHFloorCell::createImgFloorFour()
{
    clearAllImgView();
    auto [W, D, S, B, E, T] = qianHeFloorMeasures();
    for (long i = 0; i < 4; ++i)
        addPicture(i, CGRect { static_cast<double>(i % 2) * (D + 1), static_cast<double>(i / 2) * (S + 1), D, S });
}

void TLCQHFloorCell::createImgFloorEight()
{
    clearAllImgView();
    auto E = qianHeFloorMeasures().E;
    // Column is i % 4 and row is i / 4. At a width of 375 picture 5 is in column 1 of row 1, at x
    // = 94 and y = 52.15.
    for (long i = 0; i < 8; ++i)
        addPicture(i,
            CGRect { static_cast<double>(i % 4) * (E + 1), static_cast<double>(i / 4) * (E * 0.55 + 1), E, E * 0.55 });
}

void TLCQHFloorCell::createImgFloorThreeLeftBig()
{
    clearAllImgView();
    auto [W, D, S, B, E, T] = qianHeFloorMeasures();
    for (long i = 0; i < 3; ++i) {
        auto x = i == 0 ? 0 : D + 1;
        addPicture(i, CGRect { x, getViewOriginYWithIndex(i, 0), D, i == 0 ? B : S });
    }
}

void TLCQHFloorCell::createImgFloorFourLeftBig()
{
    clearAllImgView();
    auto [W, D, S, B, E, T] = qianHeFloorMeasures();
    // Pictures 2 and 3 share the right column below picture 1; at a width of 375 each is (187 - 1)
    // / 2 = 93 wide.
    auto half = (D - 1) / 2;
    addPicture(0, CGRect { 0, 0, D, B });
    addPicture(1, CGRect { D + 1, 0, D, S });
    addPicture(2, CGRect { D + 1, S + 1, half, S });
    addPicture(3, CGRect { D + 1 + half, S + 1, half, S });
}

void TLCQHFloorCell::createImgFloorFiveLeftBig()
{
    clearAllImgView();
    auto [W, D, S, B, E, T] = qianHeFloorMeasures();
    // The big picture is 2 * S + 1 high, two small pictures and their gap, so its lower edge meets
    // that of picture 2.
    for (long i = 0; i < 5; ++i)
        addPicture(
            i, CGRect { getViewOriginXWithIndex(i, 0), getViewOriginYWithIndex(i, 0), D, i == 0 ? 2 * S + 1 : S });
}

void TLCQHFloorCell::createImgFloorSixDoubleBig()
{
    clearAllImgView();
    auto [W, D, S, B, E, T] = qianHeFloorMeasures();
    // A bigIndex of -1 switches off the special cases: even indexes go left, odd ones right, each
    // below the picture two before it. At a width of 375 the rows start at 0, 206.7 and 310.55.
    for (long i = 0; i < 6; ++i)
        addPicture(i, CGRect { getViewOriginXWithIndex(i, -1), getViewOriginYWithIndex(i, -1), D, i < 2 ? B : S });
}

void TLCQHFloorCell::floorItemClick(UIGestureRecognizer& recognizer)
{
    // Keeps the cell alive until the method ends, even if the navigation below drops the last
    // other reference.
    auto protectedSelf = self<TLCQHFloorCell>();
    auto* control = dynamic_cast<TLCQHFloorControl*>(&recognizer);
    auto index = control ? control->intIndex : 0;
    // Four records in type 3 give "楼层图4图"; the number is the size of maryImgs, not the number of
    // tiles.
    auto floorLabel = getFloorNameWith(enumFloorType) + std::to_string(maryImgs.size()) + "图";
    TLMQHMaiMa::actionQianHeHomeVCAllClickEventTemplet(
        Json(strTempletName), Json(strFloorActionName), Json(floorLabel), Json(index + 1), Json(strPageName));
    // The tap has been reported by now, so a tile without a record is counted too.
    auto record = getObjectWithArrayIndex(index, maryImgs);
    if (!record)
        return;
    auto screen = std::dynamic_pointer_cast<UIViewController>(vcSuper.lock());
    TLMJinRongFManager::pushToNextVCWithMod(record->promsType, record->keyProms, record->promsUrl,
        Json(record->promsName), Json(record->plugId), screen, strPageName);
    // The call above runs for every record that exists; types 47 and 3 add a step of their own
    // here, which passes on the product and SKU ids.
    if (record->promsType == 47) {
        auto detail = financeScreen("TLFQHDetailVC",
            { { "strProductId", Value(record->productID) }, { "strSkuid", Value(record->skuID) },
                { "prop27", Value(strPageName) } });
        if (!detail || !screen)
            return;
        // A screen that has its own pushToSubVC: does the push itself; the navigation controller
        // is used only when it does not.
        if (screen->respondsToSelector("pushToSubVC:"))
            screen->performSelector("pushToSubVC:", { Value(detail) });
        else if (auto nav = screen->navigationController())
            nav->pushViewController(detail, true);
    } else if (record->promsType == 3) {
        TLBCommonTool::sendMessageToPodManager("TLFJRPodManager", "pushHuoJiaDetailVCFromNav:productID:skuID:pro27:",
            { screen ? Value(screen) : Value(), Value(record->productID), Value(record->skuID), Value(strPageName) });
    }
}
