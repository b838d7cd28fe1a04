#pragma once

// What happens to the remembered login (the one row of TLSqlite's login table) when a login ends. A row of a
// password or store-card login carries "ThirdLogin" "NO", one of an outside account "YES"; only the former may
// keep offering its account name on the login sheet.
namespace RememberedLoginRule {

// A login lost without the user's wish (a failed or refused automatic login, an expired session): the row is
// deleted unless its "ThirdLogin" is the text "NO".
void applyAfterLoginLost();
// The user logged out: an outside account's row ("ThirdLogin" "YES") is deleted; any other keeps its account
// name with an empty password and "NO", so it still offers the name but no longer logs in automatically.
void applyAfterLogout();

}
