/*
 * Names the types of views, layers, controls, gestures and lists without defining them, so that
 * headers can mention them by pointer, reference or Ref and need not include one another. This
 * breaks include cycles and keeps rebuilds small. Code that calls a member, derives from a type or
 * needs its size must include the full header.
 */
#pragma once

// Declarations of platform/ui's types, for headers that only name them.

#include "platform/core/Forward.h"

#include <vector>

// Views, layers, text.
class Bitmap;
class CAAnimation;
class CAAnimationDelegate;
class CAAnimationGroup;
class CGPath;
class CABasicAnimation;
class CAKeyframeAnimation;
class CALayer;
class CGContext;
class NSCoder;
class CAPropertyAnimation;
class NSAttributedString;
class NSMutableAttributedString;
class NSMutableParagraphStyle;
class NSParagraphStyle;
class TextLayout;
class TextMetrics;
class UIColor;
class UIFont;
class UIGestureRecognizer;
class UIImage;
class UIImageView;
class UILabel;
class UILocalNotification;
class UIResponder;
// Has to come before the UITouchSet alias below, which names it. The alias alone does not need the
// full type, but code that works with the elements of such a vector does.
class UITouch;
class UIView;
// Declared with struct to match the definition: a class keyword here would draw warnings from some
// compilers, and link errors with those that put the keyword into symbol names.
struct CGDrawCommand;
struct UIEvent;
using UITouchSet = std::vector<Ref<UITouch>>;

// Application, controls, controllers, alerts.
class AlertPresenter;
class PresentedAlert;
class SwipeBackNavigation;
class UIActionSheet;
class UIActionSheetDelegate;
class UIActivityIndicatorView;
class UIAlertView;
class UIAlertViewDelegate;
class UIApplication;
class UIApplicationDelegate;
class UIApplicationLaunchOptions;
class UIApplicationShortcutItem;
class UIButton;
class UIControl;
class UINavigationController;
class UINavigationControllerDelegate;
class UIPageControl;
class UIScreen;
class UISegmentedControl;
class UISwitch;
class UITabBar;
class UITabBarController;
class UITabBarControllerDelegate;
class UIToolbar;
class UITransitionView;
class UIViewController;
class UIWindow;

// Gestures, text input, keyboard, pickers.
class GestureArena;
class WebImageDownloader;
class ImageLoadOperation;
class Keyboard;
class TextInput;
class UIDatePicker;
class UIGestureRecognizerDelegate;
class UILongPressGestureRecognizer;
class UIPanGestureRecognizer;
class UIPickerView;
class UIPickerViewDataSource;
class UIPickerViewDelegate;
class UISearchBar;
class UISearchBarDelegate;
class UISwipeGestureRecognizer;
class UITapGestureRecognizer;
class UITextField;
class UITextFieldDelegate;
class UITextView;
class UITextViewDelegate;

// Scrolling lists.
class KeyValueObservers;
class NSIndexPath;
class UICollectionReusableView;
class UICollectionView;
class UICollectionViewCell;
class UICollectionViewDataSource;
class UICollectionViewDelegate;
class UICollectionViewDelegateFlowLayout;
class UICollectionViewFlowLayout;
class UICollectionViewLayout;
class UIScrollView;
class UIScrollViewDelegate;
class UITableView;
class UITableViewCell;
class UITableViewCellContentView;
class UITableViewDataSource;
class UITableViewDelegate;
// The same goes for these two: keep the keyword in step with the definition.
struct KeyValueChange;
struct UICollectionViewLayoutAttributes;
