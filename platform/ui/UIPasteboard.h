#pragma once

#include "platform/core/NSObject.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

// The system's general pasteboard: one item of typed texts. "public.utf8-plain-text" and "public.text" both
// read as the item's string. Any thread.
class UIPasteboard final : public NSObject {
    TULO_OBJECT(UIPasteboard, NSObject)
public:
    static Ref<UIPasteboard> generalPasteboard();
    // Empties the general pasteboard and lets writes stick again.
    static void resetForTesting();
    // While false, every pasteboard takes writes without keeping them (as when the system refuses the app the
    // pasteboard): the change count moves, the contents stay. True at start.
    static void setWritesStick(bool stick);

    // The item's text; nothing when it holds none.
    std::optional<std::string> string() const;
    // Replaces the item by this text alone.
    void setString(const std::string& text);
    // Replaces the item by a value of that type alone.
    void setValue(const std::string& value, const std::string& pasteboardType);
    std::optional<std::string> valueForPasteboardType(const std::string& pasteboardType) const;
    // The types of the item's values, sorted.
    std::map<std::string, std::string> items() const;
    // Counts every write, as the platform's change count does.
    long changeCount() const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values; // Guarded by _mutex.
    long _changeCount { 0 }; // Guarded by _mutex.
};
