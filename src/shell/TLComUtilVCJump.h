#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

class UINavigationController;

// Jump shortcuts for feature screens and the routing tables; each hands on to the application delegate's
// service of the same name and does nothing while the delegate is not the app's. Main thread.
namespace VCJump {

// The home tab; a type other than 0 has the home screen open the page of that type with the data.
void toHomeVCWithType(long long type, const Value& data, const Value& tempData);
// The cart tab with a source type and data; the cart tab has no use for tempData, which is not handed on.
void toGouWuCheVCWithType(long long type, const Value& data, const Value& tempData);
// A new cart screen pushed on the navigation controller, handed the data.
void toNewGouWuCheVCFromNav(const Ref<UINavigationController>& navigation, const Value& data);
// Whether the screen is the cart tab's own root cart screen.
bool isDefalutGouWuCheVc(const Ref<NSObject>& screen);

}
