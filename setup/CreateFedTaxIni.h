#pragma once
// Writes the yearly federal tax data file ("FedTax" + year + ".ini", section "Federal Taxes") of
// the year in the PRTAXYR buffer, with the brackets of that year's US withholding tables.
#include <string>

namespace qal::setup {

struct FedTaxIniResult {
    bool written = false;
    std::string path;
    std::string error;  // the file system's text when not written
};

// Into folder, replacing a file of the same name; the file is complete or not there at all.
FedTaxIniResult CreateFedTaxIni(const std::string& folder);

}  // namespace qal::setup
