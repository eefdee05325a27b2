#pragma once
// Earlier versions kept, for each server company a user signed in to, the statements a session
// began with, one file a server, database, user and schema in the statements folder of the
// user's state folder, for the next sign-in to prepare. Nothing reads them now (a statement is
// prepared in the exchange that first runs it, at no extra wait), so a sign-in removes those it
// finds instead of letting them gather.
namespace qal::data {

// Removes the user's own list files there (each named by 16 hexadecimal digits) and the folder
// once it is empty; anything else in it stays. A folder of lists alone is moved aside at once and
// emptied while the sign-in goes on.
void remove_statement_lists();

}  // namespace qal::data
