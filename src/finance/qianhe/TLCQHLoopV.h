#pragma once

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class SBViewController;
class TLCLoopPageScrollView;
class TLMCMSImgInf;

// The looping banner of the QianHe home, its table's header. Main thread.
class TLCQHLoopV : public UIView {
    TULO_OBJECT(TLCQHLoopV, UIView)
public:
    // The home is kept weakly.
    void initWithQHHome(const Ref<SBViewController>& home);
    // Sizes the banner (nothing high when empty) and sets it as the home table's header again.
    void setAryLoopInf(const std::vector<Ref<TLMCMSImgInf>>& list);
    // Index counted from 0.
    void loopScrollViewDidSelectIndex(long index);

    std::vector<Ref<TLMCMSImgInf>> aryLoopInf;
    WeakRef<SBViewController> vcQHHome;
    Ref<TLCLoopPageScrollView> viewLoop;
    std::vector<std::string> maryImgs;
};
