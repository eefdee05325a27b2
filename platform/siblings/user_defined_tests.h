#pragma once
// The shared module's tests on a record's user-defined fields, kept with a saved definition as
// LimList rows of a list such as "PREmpUD": the row's number names the field (1 to 15), its text
// the value the field must hold. A record passes when, for every field the definition tests, the
// field equals one of that field's values (trailing blanks and case ignored).
// USERDEFTEST(list name, limits-file name, definition id) answers 1 or 0 for the record in its
// buffer; BROWSELIMLISTUD edits the tests with JOBFIELD = the limits file, DECIMALVARIABLE = the
// definition id and ReportFilter = the list name.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::siblings {

// True when the record in the list's buffer passes the definition's tests (true with none).
bool user_defined_test(std::string_view list_name, std::string_view limits_file, std::uint32_t limit_id);
// The caption of user-defined field n of the list's file ("" when none is kept).
std::string user_defined_caption(std::string_view list_name, std::uint32_t n);
// True when the list is one of the user-defined tests this module knows.
bool is_user_defined_list(std::string_view list_name);

}  // namespace qal::siblings
