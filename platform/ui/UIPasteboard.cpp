/*
 * Keeps one map from type to text behind each object's own mutex and hands out a single shared
 * pasteboard, made on first request. Both setters end in setValue, which swaps the whole map, so a
 * new text drops whatever type was there before. Readers copy values out under the lock, so a
 * result stays valid whatever is written next.
 */
#include "platform/ui/UIPasteboard.h"

#include "platform/core/Registration.h"

#include <atomic>

namespace {

constexpr const char* pasteboardPlainText = "public.utf8-plain-text";
constexpr const char* pasteboardText = "public.text";

std::mutex generalPasteboardLock;
Ref<UIPasteboard> generalPasteboardInstance; // Guarded by generalPasteboardLock.
std::atomic<bool> pasteboardWritesStick { true };
}

TULO_REGISTER_CLASS(UIPasteboard)

Ref<UIPasteboard> UIPasteboard::generalPasteboard()
{
    std::lock_guard lock(generalPasteboardLock);
    if (!generalPasteboardInstance)
        generalPasteboardInstance = std::make_shared<UIPasteboard>();
    return generalPasteboardInstance;
}

void UIPasteboard::resetForTesting()
{
    // A caller that still holds the old instance keeps its contents; the next generalPasteboard
    // call makes a new object whose change count starts at 0.
    std::lock_guard lock(generalPasteboardLock);
    generalPasteboardInstance = nullptr;
    pasteboardWritesStick = true;
}

void UIPasteboard::setWritesStick(bool stick) { pasteboardWritesStick = stick; }

std::optional<std::string> UIPasteboard::string() const
{
    std::lock_guard lock(_mutex);
    for (auto* type : { pasteboardPlainText, pasteboardText }) {
        if (auto found = _values.find(type); found != _values.end())
            return found->second;
    }
    return std::nullopt;
}

void UIPasteboard::setString(const std::string& text) { setValue(text, pasteboardPlainText); }

void UIPasteboard::setValue(const std::string& value, const std::string& pasteboardType)
{
    std::lock_guard lock(_mutex);
    if (pasteboardWritesStick)
        _values = { { pasteboardType, value } };
    ++_changeCount;
}

std::optional<std::string> UIPasteboard::valueForPasteboardType(const std::string& pasteboardType) const
{
    std::lock_guard lock(_mutex);
    if (auto found = _values.find(pasteboardType); found != _values.end())
        return found->second;
    return std::nullopt;
}

std::map<std::string, std::string> UIPasteboard::items() const
{
    std::lock_guard lock(_mutex);
    return _values;
}

// Contents and count are read under separate locks, so another thread's write may fall between a
// call to items and one to this.
long UIPasteboard::changeCount() const
{
    std::lock_guard lock(_mutex);
    return _changeCount;
}
