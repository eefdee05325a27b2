#pragma once
// Paper sizes by the Windows paper-size code (1 Letter .. 41 German Legal Fanfold), plus custom sizes.
#include <optional>

#include "platform/report/report_types.h"

namespace qal::report {

constexpr int kPaperLetter = 1;
constexpr int kPaperLegal = 5;
constexpr int kPaperA4 = 9;
constexpr int kPaperCustom = 256;
constexpr int kPaperCodeCount = 41;

struct PaperSize {
    double width_pt = 0;  // points, portrait as listed
    double height_pt = 0;
    const char* label = "";  // "Letter 8 1/2 x 11 in"
    Mils width() const;      // thousandths of an inch, rounded
    Mils height() const;
};

// The size of a paper code; nullopt for codes outside 1..41.
std::optional<PaperSize> paper_size(int code);

}  // namespace qal::report
