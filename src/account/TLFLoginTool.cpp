/*
 * Creates the login sheet by class name, hands it a delegate or a success block through a
 * selector, and presents it. Both public overloads take the same path of makeSheet, setter and
 * present, so the sheet knows whom to tell before it appears. The registered selectors unpack
 * their arguments into these overloads.
 */
#include "src/account/TLFLoginTool.h"

#include "src/ui/base/SBNavigationController.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

#include <string>

namespace {

// A block argument of a call by name as a plain block; empty when the argument is no callback.
std::function<void()> loginToolBlockOf(const Values& arguments, size_t index)
{
    if (arguments.size() <= index || !arguments[index].isCallback())
        return {};
    // The callback is copied out, so the returned function stays usable after the argument list is
    // gone.
    auto callback = *arguments[index].callback();
    return [callback] { callback({}); };
}

// Hands a value to the sheet through one of its setters; a sheet that lacks the setter is told nothing.
void loginToolSetOnSheet(UIViewController& sheet, const char* selector, Value value)
{
    auto& registry = ClassRegistry::shared();
    // A missing setter is only logged: the sheet is still presented, but its outcome does not
    // reach the caller by this route.
    if (!registry.findInstanceMethod(sheet.className(), selector)) {
        Log::warning(std::string("login sheet does not answer ") + selector);
        return;
    }
    registry.performOn(sheet, selector, { std::move(value) });
}

}

TULO_REGISTER_CLASS(TLFLoginTool,
    TULO_CLASS_METHOD("toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:",
        [](const Values& arguments) -> Value {
            auto sheet = TLFLoginTool::toLoginVCWithCurrentVC(argumentAt(arguments, 0).object(),
                argumentAt(arguments, 1).object(), argumentAt(arguments, 2).jsonOr(Json()),
                loginToolBlockOf(arguments, 3));
            return sheet ? Value(sheet) : Value();
        }),
    TULO_CLASS_METHOD("toLoginVCWithCurrentVC:andDicMaiMa:loginSuccessBlock:", [](const Values& arguments) -> Value {
        auto sheet = TLFLoginTool::toLoginVCWithCurrentVC(argumentAt(arguments, 0).object(),
            argumentAt(arguments, 1).jsonOr(Json()), loginToolBlockOf(arguments, 2));
        return sheet ? Value(sheet) : Value();
    }))

Ref<UIViewController> TLFLoginTool::toLoginVCWithCurrentVC(
    const Ref<NSObject>& currentVC, const Ref<NSObject>& delegate, const Json&, std::function<void()> completion)
{
    auto sheet = makeSheet(currentVC);
    if (!sheet)
        return nullptr;
    // With no delegate set, the sheet reports through its blocks instead.
    if (delegate)
        loginToolSetOnSheet(*sheet, setDelegateSelector, Value(delegate));
    present(std::dynamic_pointer_cast<UIViewController>(currentVC), sheet, std::move(completion));
    return sheet;
}

Ref<UIViewController> TLFLoginTool::toLoginVCWithCurrentVC(
    const Ref<NSObject>& currentVC, const Json&, std::function<void()> loginSuccessBlock)
{
    auto sheet = makeSheet(currentVC);
    if (!sheet)
        return nullptr;
    if (loginSuccessBlock) {
        // The setter takes a Value, so the plain function is wrapped in a callback that ignores
        // its arguments and answers an empty Value.
        Value::Callback block = [loginSuccessBlock](const Values&) {
            loginSuccessBlock();
            return Value();
        };
        loginToolSetOnSheet(*sheet, setSuccessBlockSelector, Value(std::move(block)));
    }
    present(std::dynamic_pointer_cast<UIViewController>(currentVC), sheet, {});
    return sheet;
}

Ref<UIViewController> TLFLoginTool::makeSheet(const Ref<NSObject>& currentVC)
{
    // Both callers cast currentVC again and present dereferences the result untested; this check
    // is what keeps that pointer from being null.
    if (!std::dynamic_pointer_cast<UIViewController>(currentVC))
        return nullptr;
    auto sheet = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(sheetClassName));
    if (!sheet)
        Log::warning("no login sheet to present");
    return sheet;
}

void TLFLoginTool::present(
    const Ref<UIViewController>& currentVC, const Ref<UIViewController>& sheet, std::function<void()> completion)
{
    // The sheet pushes the registration and password screens onto its navigation controller, and
    // without one those buttons would do nothing.
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(sheet);
    currentVC->presentViewController(navigation, true, std::move(completion));
}
