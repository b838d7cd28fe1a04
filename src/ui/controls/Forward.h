/*
 * Names class types without defining them, so a header can hold them through Ref or WeakRef, or
 * take them by reference, without pulling in their full headers. Headers that refer to each
 * other's types therefore need no circular include. Code that derives from a type, stores it by
 * value or calls its members still has to include the defining header.
 */
#pragma once

// Declarations of the shared controls' types, for headers that only name them.

#include "platform/ui/Forward.h"

// Helpers of the controls.
class ControlImageLoad;
// Its doc says the owning views keep one by value, which needs the complete type, so their headers
// must include KeyboardAvoidance.h.
class KeyboardAvoidance;

// Base controls.
class TLBButton;
class TLGoodListSortBtn;
class TLBButtonSmallType31;
class TLBButtonType31;
class TLBButtonType51;
class TLBButtonType52;
class TLBImageView;
class TLBImageViewBtn;
class TLBLabel;
class TLBTextField;
class TLBTextView;
class TLBUITools;
class TLBView;
class TLBlurView;
class TLCButton;

// Lists.
class TLBCollectionView;
class TLBScrollView;
class TLBTableView;
class TLBTableViewCell;
class TLCRecognizerTableView;
class TLBUtilityButtonTapGestureRecognizer;
class TLBUtilityButtonView;
class TLBUtilityCellScrollView;
class TLBUtilityLongPressGestureRecognizer;
class TLBUtilityTableViewCell;
class TLFUtilityTableViewCell;
class TLKUtilityTableViewCellDelegate;

// Composite controls.
class CountDownBtn;
class TLCLoopCollectionViewCell;
class TLCLoopPageScrollView;
class TLCLoopScrollViewExtended;
class TLCLoopScrollViewExtendedDelegate;
class TLCMarqueeView;
class TLCSPageControl;
class CustomDatePicker;
class CustomDatePickerDelegate;
// CustomPickerViewDelegate takes this type by reference before the picker class is defined in the
// same header, so that header relies on this declaration.
class CustomPickerView;
class CustomPickerViewDelegate;
class HeaderView;
// CustomPickerView inherits from this, so its header includes HeaderView.h as well.
class HeaderViewDelegate;
class QuarterTurnCell;
class TLCActionSheet;
class TLCBarSelectView;
class TLCBarSelectViewDelegate;
class TLCButtonItem;
class TLCPopMenu;
class TLCSegmentedControl;
class TLCategaryBar;
class TLCategaryBarDelegate;
class TLCategaryScrollBar;
class TLCategaryScrollBarDelegate;
class TLChooseStatuesVIew;
class TLChooseViewDelegate;
class TLCommonSearchBar;
class TLCommonSearchBarDelegate;
class TLCusomAlertView;
class TLCusomAlertViewDelegate;
class TLDSegmentDeletate;
class TLDSegmentedControl;
class TLFSegmentView;
class TLFXSDButton;
class TLPresentActionView;
class TLSearchBar;
class TLSegmentControlView;
class TLSegmentControlViewDelegate;
class TLCTimeLabel;
class TLCTimer;
class TLCWarnVButton;
class TLCWarningView;
class TLCarouselPageControl;
class TLDTimerDelegate;
class TLPageIndicatorView;
class TLTimerScllorViewDispayView;
class TLTimerScllorViewDispayViewDelegate;

// Small displays.
class JustTouchButton;
class QXLikeStarView;
class TLCSwitch;
class TLFlagView;
class TLGifView;
class TLGoodsCountTextField;
class TLHeartFavoriteView;
class TLLsitLabel;
class TLProgressView;
class TLStrikeThroughLabel;
class TLTextFieldNumberPad;

// Naming a specialisation in the aliases below doesn't instantiate the template, so its definition
// is needed only where an alias is used as a complete type.
template <class Sender> class TLBTargetAction;
using TLBControlAction = TLBTargetAction<UIControl>;
using TLBLabelAction = TLBTargetAction<TLBLabel>;
