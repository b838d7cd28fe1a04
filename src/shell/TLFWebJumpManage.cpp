#include "src/shell/TLFWebJumpManage.h"

#include "platform/core/Registration.h"

#include <utility>

namespace {

Value::Callback webJumpOrYes(const Value::Callback& block)
{
    if (block)
        return block;
    return [](const Values&) { return Value(true); };
}

// The block handed in by name; an argument that is no block clears it.
Value::Callback webJumpBlockArgument(const Values& arguments)
{
    if (arguments.empty() || !arguments[0].callback())
        return {};
    return *arguments[0].callback();
}

}

TULO_REGISTER_CLASS(TLFWebJumpManage,
    TULO_CLASS_METHOD("sharedManager", [](const Values&) { return Value(TLFWebJumpManage::sharedManager()); }),
    TULO_CLASS_METHOD("jsJumpToTargetVC",
        [](const Values&) { return Value(TLFWebJumpManage::sharedManager()->jsJumpToTargetVC()); }),
    TULO_CLASS_METHOD("jumpToLoginVC",
        [](const Values&) { return Value(TLFWebJumpManage::sharedManager()->jumpToLoginVC()); }),
    TULO_CLASS_METHOD("wapJumpToClient",
        [](const Values&) { return Value(TLFWebJumpManage::sharedManager()->wapJumpToClient()); }),
    TULO_CLASS_METHOD("setJsJumpToTargetVC:",
        [](const Values& arguments) {
            TLFWebJumpManage::sharedManager()->setJsJumpToTargetVC(webJumpBlockArgument(arguments));
            return Value();
        }),
    TULO_CLASS_METHOD("setJumpToLoginVC:",
        [](const Values& arguments) {
            TLFWebJumpManage::sharedManager()->setJumpToLoginVC(webJumpBlockArgument(arguments));
            return Value();
        }),
    TULO_CLASS_METHOD("setWapJumpToClient:", [](const Values& arguments) {
        TLFWebJumpManage::sharedManager()->setWapJumpToClient(webJumpBlockArgument(arguments));
        return Value();
    }))

Ref<TLFWebJumpManage> TLFWebJumpManage::sharedManager()
{
    static const auto instance = std::make_shared<TLFWebJumpManage>();
    return instance;
}

Value::Callback TLFWebJumpManage::jsJumpToTargetVC() const
{
    std::lock_guard lock(_mutex);
    return webJumpOrYes(_jsJumpToTargetVC);
}

Value::Callback TLFWebJumpManage::jumpToLoginVC() const
{
    std::lock_guard lock(_mutex);
    return webJumpOrYes(_jumpToLoginVC);
}

Value::Callback TLFWebJumpManage::wapJumpToClient() const
{
    std::lock_guard lock(_mutex);
    return webJumpOrYes(_wapJumpToClient);
}

void TLFWebJumpManage::setJsJumpToTargetVC(Value::Callback block)
{
    std::lock_guard lock(_mutex);
    _jsJumpToTargetVC = std::move(block);
}

void TLFWebJumpManage::setJumpToLoginVC(Value::Callback block)
{
    std::lock_guard lock(_mutex);
    _jumpToLoginVC = std::move(block);
}

void TLFWebJumpManage::setWapJumpToClient(Value::Callback block)
{
    std::lock_guard lock(_mutex);
    _wapJumpToClient = std::move(block);
}
