#pragma once

// Declarations of platform/ui's types, for headers that only name them.

#include "platform/core/Forward.h"

#include <vector>

// Views, layers, text.
class CAAnimation;
class CAAnimationDelegate;
class CAAnimationGroup;
class CABasicAnimation;
class CAKeyframeAnimation;
class CALayer;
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
class UIResponder;
class UITouch;
class UIView;
struct UIEvent;
using UITouchSet = std::vector<Ref<UITouch>>;

// Application, controls, controllers, alerts.
class AlertPresenter;
class PresentedAlert;
class UIActionSheet;
class UIActionSheetDelegate;
class UIActivityIndicatorView;
class UIAlertView;
class UIAlertViewDelegate;
class UIApplication;
class UIApplicationDelegate;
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
class UITransitionView;
class UIViewController;
class UIWindow;
