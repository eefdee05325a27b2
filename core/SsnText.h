#pragma once
// A stored Social Security number as text. Only 1 to 999,999,999 is a number; 0, a negative and
// a longer figure are none, and each output spells none as its receiver wants it.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::core {

enum class NoSsn {
    Blank,       // lists, stubs and screens
    Zeros,       // files whose record requires the field, and forms that print a number always
    AppliedFor,  // a paper W-2's box a
};

// What the user's right and the company's option let an output show.
enum class SsnShown { None, Full, LastFour };

bool IsSsn(std::int64_t ssn);
// "012345678".
std::string SsnDigits(std::int64_t ssn, NoSsn none = NoSsn::Blank);
// "012-34-5678".
std::string SsnFormatted(std::int64_t ssn, NoSsn none = NoSsn::Blank);
// The last four after the mask: "XXX-XX-5678"; an empty mask gives the last four alone.
std::string SsnMasked(std::int64_t ssn, std::string_view mask = "XXX-XX-", NoSsn none = NoSsn::Blank);
// Formatted, masked or blank as shown.
std::string SsnText(std::int64_t ssn, SsnShown shown, NoSsn none = NoSsn::Blank,
                    std::string_view mask = "XXX-XX-");

}  // namespace qal::core
