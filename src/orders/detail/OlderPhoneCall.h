#pragma once

#include "platform/core/NSObject.h"

#include <string>

class UIActionSheet;
class UIActionSheetDelegate;
class UIView;

// A telephone number of the older order rows, from a reply or an event text: it is called only when it makes a
// telephone URL, on a device that can call and has a SIM, after a sheet with the number and the system's own
// question. Main thread.
namespace OlderPhoneCall {

// Toasts "此设备不支持拨打电话" for a number that makes no URL or a device that is no telephone, shows the alert
// "SIM卡未插入" without a SIM, else the sheet ("取消" and the number) in the host, answered to the delegate.
void offer(const Ref<UIView>& host, const WeakRef<UIActionSheetDelegate>& delegate, const std::string& number);
// The sheet's answer: its number button dials, or toasts "设备不支持电话功能" when the URL cannot be opened.
void answer(UIActionSheet& sheet, long buttonIndex);

}
