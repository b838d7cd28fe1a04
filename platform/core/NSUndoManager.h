#pragma once

#include "platform/core/NSObject.h"

// The undo history of a text input, as far as the app uses it: whether there is something to undo, clearing it,
// and whether an undo is running (when the input must not touch its own history). Main thread only.
class NSUndoManager : public NSObject {
    TULO_OBJECT(NSUndoManager, NSObject)
public:
    // One edit that could be undone (the input records each edit made by the keys).
    void registerUndoAction() { ++_actionCount; }
    bool canUndo() const { return _actionCount > 0; }
    void removeAllActions() { _actionCount = 0; }
    bool isUndoing() const { return _isUndoing; }
    // Set while an undo runs (the UI driver's undo gesture).
    void setIsUndoing(bool isUndoing) { _isUndoing = isUndoing; }

private:
    long _actionCount { 0 };
    bool _isUndoing { false };
};
