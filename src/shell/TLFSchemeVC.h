#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

class TLFSchemeModel;
class TLWebViewController;
class UIViewController;

// Opens a link: a store page of the page table natively, anything else in the in-app web page screen. A plain
// object without state: make one, call initSchemeVC once and drop it. Main thread.
class TLFSchemeVC : public NSObject {
    TULO_OBJECT(TLFSchemeVC, NSObject)
public:
    // Pushes onto the controller when it is a navigation controller, else onto the screen's navigation
    // controller. dictData goes only to the page table (where "cityjson" changes the delivery area).
    void initSchemeVC(const Ref<NSObject>& controller, const Ref<TLFSchemeModel>& schemeModel, const Json& dictData);
    // The web page screen for the model, given only the fields the model carries; nothing without a model.
    static Ref<TLWebViewController> webViewController(const Ref<TLFSchemeModel>& schemeModel);
    // The visible screen under a tab bar controller, a navigation controller or a screen; nothing otherwise.
    static Ref<UIViewController> findViewController(const Ref<NSObject>& controller);
};
