#pragma once

// Declarations of the screen base's types, for headers that only name them.

#include "platform/ui/Forward.h"

// Progress indicator, toast and small helpers.
class IconButton;
class MBProfressHUD_SubLoadingView;
class MBProgressHUD;
class MBProgressHUDDelegate;
class MBRoundProgressView;
class TLToast;
enum class MBProgressHUDAnimation;
enum class MBProgressHUDMode;

// Navigation.
class SBNavigationBarView;
class SBNavigationController;

// Warning views.
class TLDNoteViewDelegate;
class TLFNoteView;
class TLHomeNotNetView;
class TLHomeNotNetViewDelegate;
class TLMWarningViewSize;

// Cells.
class SBTableViewCell;
class TLFTableViewCell;
class TLTableViewCellBase;
class basecelldelegate;

// Pull-to-refresh and load-more.
class LoadMoreCellDelegate;
class PullDownRefreshHeaderDelegate;
class PullDownRefreshHeaderView;
class PullRefreshView;
class PullRefreshViewDelegate;
class RefreshTableView;
class TLFBaseRefreshView;
class TLFPiFuCatcheObj;
class TLFReflashLunBoImagesView;
class TLFRefresh_20151030_View;
class TLLoadMoreCell;

// Screens.
class SBViewController;
