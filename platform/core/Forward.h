#pragma once

// Declarations of platform/core's types, for headers that only name them.

#include "platform/core/NSObject.h"

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::json;

class ClassInfo;
class ClassRegistry;
class Clock;
class Decimal;
class DeviceProfile;
class DispatchGroup;
class DispatchOnce;
class DispatchQueue;
class DispatchSemaphore;
class Keychain;
class NSBundle;
class NSCalendar;
class NSDateFormatter;
class NSFileManager;
class NSLocale;
class NSNotificationCenter;
class NSRunLoop;
class NSTimeZone;
class NSTimer;
class NSUndoManager;
class NSUserDefaults;
class Regex;
class Value;
struct NSDateComponents;
enum class RunLoopMode;
class NSDate;
struct NSNotification;
struct NSRange;
struct NullMarker;
struct PropertyInfo;
