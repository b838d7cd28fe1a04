#pragma once

#include "platform/core/NSObject.h"

// Class operations of the launch that need no delegate state.
class TLDelegateLogic : public NSObject {
    TULO_OBJECT(TLDelegateLogic, NSObject)
public:
    // Queues on a background queue the removal of the files earlier versions kept (their databases and picture
    // folders in the documents and temporary folders); missing ones are skipped.
    static void cleanOldFile();
    // The start of the app's state: the app information, the user with its flags logged out and its phone
    // verification undetermined, the restored cookie jar, the day-change reference date, the background
    // seconds and the back item.
    static void initVariable();
    // True when the stored start advertisement must not show: no start image file, no expiry text in it, or
    // the expiry time reached (texts "yyyy-MM-dd HH:mm:ss" compared as written).
    static bool isStartImageExpirationDate();
    // Looks up the scanner's bar-code reader class, so that it is loaded before the first scan.
    static void regApps();
};
