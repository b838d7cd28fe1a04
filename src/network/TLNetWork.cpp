/*
 * Keeps per-operation settings in the operation's userInfo dictionary, each under its own key, and
 * reads them back with a default when the entry is absent or of another type. Values are boxed in
 * Value on the way in and unboxed on the way out through attribute, so callers see plain types.
 */
#include "src/network/TLNetWork.h"

#include "platform/core/Value.h"
#include "platform/net/HTTPRequestOperation.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

namespace TLNetWork {

namespace {

    // Setter and getter must use the same key; the shared prefix keeps these entries apart from
    // others in userInfo.
    constexpr const char* viewIndicatorKey = "TLNetWork.viewIndicator";
    constexpr const char* isIgnore4SuccessKey = "TLNetWork.isIgnore4Success";
    constexpr const char* isShowToastKey = "TLNetWork.isShowToastView4NetWorkState";
    constexpr const char* sessionTimeoutBlockKey = "TLNetWork.sessionTimeoutBlock";

    // The pointer leads into userInfo itself, so use it before the dictionary changes and while
    // the operation lives.
    const Value* attribute(const HTTPRequestOperation& operation, const char* key)
    {
        auto found = operation.userInfo.find(key);
        return found == operation.userInfo.end() ? nullptr : &found->second;
    }

    // Only a real JSON boolean counts; a number or a text under the key gives the fallback, just
    // as a missing entry does.
    bool boolAttribute(const HTTPRequestOperation& operation, const char* key, bool fallback)
    {
        auto* value = attribute(operation, key);
        auto* json = value ? value->json() : nullptr;
        return json && json->is_boolean() ? json->get<bool>() : fallback;
    }

}

void setViewIndicator(HTTPRequestOperation& operation, const Ref<NSObject>& viewIndicator)
{
    // Setting null overwrites an earlier view with an empty value, which the getter then reads as
    // no view.
    operation.userInfo[viewIndicatorKey] = viewIndicator ? Value(viewIndicator) : Value();
}

Ref<UIView> viewIndicator(const HTTPRequestOperation& operation)
{
    auto* value = attribute(operation, viewIndicatorKey);
    return value ? value->objectAs<UIView>() : nullptr;
}

void setIsIgnore4Success(HTTPRequestOperation& operation, bool isIgnore4Success)
{
    operation.userInfo[isIgnore4SuccessKey] = Value(isIgnore4Success);
}

bool isIgnore4Success(const HTTPRequestOperation& operation)
{
    return boolAttribute(operation, isIgnore4SuccessKey, false);
}

void setIsShowToastView4NetWorkState(HTTPRequestOperation& operation, bool isShowToastView4NetWorkState)
{
    operation.userInfo[isShowToastKey] = Value(isShowToastView4NetWorkState);
}

bool isShowToastView4NetWorkState(const HTTPRequestOperation& operation)
{
    return boolAttribute(operation, isShowToastKey, true);
}

void setSessionTimeoutBlock(HTTPRequestOperation& operation, std::function<void()> sessionTimeoutBlock)
{
    if (!sessionTimeoutBlock)
        return;
    // Value stores callbacks that take arguments and return a Value, so the plain block is
    // wrapped: the arguments are ignored and an empty Value is returned.
    operation.userInfo[sessionTimeoutBlockKey]
        = Value(Value::Callback([block = std::move(sessionTimeoutBlock)](const Values&) {
              block();
              return Value();
          }));
}

std::function<void()> sessionTimeoutBlock(const HTTPRequestOperation& operation)
{
    auto* value = attribute(operation, sessionTimeoutBlockKey);
    // With no block stored the result is an empty function, which must be tested before it is
    // called.
    if (!value || !value->isCallback())
        return {};
    // The callback is copied into the result, so it can still be called after the userInfo entry
    // is replaced or the operation is gone.
    return [callback = *value->callback()] { callback({}); };
}

}
