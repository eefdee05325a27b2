#pragma once
// BROWSEW2ERRORS of the year-end module until that module is built: the window "W-2 Errors"
// listing the wage-file errors the payroll module hands over through its source, without
// changing them. Print runs "PrintW2Errors" when a module has registered it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qal::siblings {

struct W2ErrorLine {
    std::uint32_t number = 0;
    std::string ssn, reference, user_entry, description;
    std::uint32_t record = 0;
    std::string code;
};

// Where the window reads its rows (the module's error list); none shows an empty list.
void set_w2_error_source(std::function<std::vector<W2ErrorLine>()> source);
void register_browse_w2_errors();  // BrowseW2Errors

}  // namespace qal::siblings
