/*
 * Defines the two process-wide values, starting empty and at zero.
 */
#include "src/shell/TLAppGlobals.h"

std::string gNavBackItem;
unsigned long gBackgroundSeconds = 0;
