#pragma once
// The EEO-1 data file: one fixed-width record of 1,319 characters ended by CR LF, from the counts
// and questionnaire of an EEO-1 run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ExportFileName.h"

namespace qal::reports::compliance::eeo {

// The count table of an EEO-1 run: rows 1 to 12 (form lines 1.1, 2 to 9, 10 total, 11 previous
// year, 12 is line 1.2), columns A to N and O (the row's total).
using EEO1Counts = std::array<std::array<std::uint32_t, 15>, 12>;

struct EEO1Values {
    std::string company, address1, address2, city, state, zip;  // from Systems
    bool filed_last_year = false, question1 = false, question2 = false, question3 = false;
    std::string dun_number;  // PRLIM:CostCodeTo as stored
    std::string county;      // 18 characters
    std::string period;      // MMDDYYYYMMDDYYYY (a blank start leaves only the end)
    std::string naics, official_title, official_name;
    std::string phone;  // digits only
    std::string email;
    std::string ein;  // digits, no hyphen
    EEO1Counts counts{};
};

// A value the record cannot hold as given: the field and its positions, the value, why.
struct EEO1Refusal {
    std::string field, value, why;
};

// The record, without its line end. Text in the file's character set (ASCII, control characters
// blanked, accents dropped, cut at its width between letters); a character with no ASCII form or a
// count too wide for its field is refused: the field left blank and named in *refused.
std::string eeo1_record(const EEO1Values& v, std::vector<EEO1Refusal>* refused = nullptr);
// Where the file for the year it is written goes: the company's folder + "File1" + year +
// "0000001.txt", never the folder the program happened to start in; path empty and error the
// sentence to tell when the company has no folder to take it.
core::ExportTarget eeo1_file_target(int year);
// Writes the file whole (a new file beside it, renamed over it) and opens it in the desktop's text
// viewer; a failure is told with the file system's text. A record with refused values is not
// written: they are listed in the wage files' error list and shown. True when written.
bool write_eeo1_file(const std::string& path, const EEO1Values& v);

}  // namespace qal::reports::compliance::eeo
