#pragma once
// The drawn faces of the health-coverage forms: every page is a detail band of the page's size,
// its fields named like the form's boxes and filled from one set of values before each print, its
// boxes, grids and captions laid out from small tables.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/report/report_layout.h"

namespace qal {
struct PREmpRecord;
}

namespace qal::reports::aca {

inline constexpr report::Mils kFacePageWidth = 7500;
inline constexpr report::Mils kFacePageHeight = 10000;

// The texts the fields of the pages print, by control name.
class FormValues {
  public:
    void set(std::string_view control, std::string value) {
        values_[std::string(control)] = std::move(value);
    }
    const std::string& get(std::string_view control) const;
    void clear() { values_.clear(); }

  private:
    std::unordered_map<std::string, std::string> values_;
};

// A page band: its outline, its form title at the top left and the form's number at the foot.
report::Band& FacePage(report::ReportLayout& l, std::string_view band, std::string_view form,
                       std::string_view title, std::string_view form_number);
void Caption(report::Band& b, std::string_view name, report::Rect at, std::string_view text, int size = 7,
             bool bold = false);
// A field printing its value from the set (text centred when centred).
void ValueField(report::Band& b, FormValues& v, std::string_view control, report::Rect at, int size = 8,
                bool centred = false);
// A box with its line number and label at the top and the value under them.
struct LabelledLine {
    const char* number;
    const char* label;
    const char* control;
};
void LabelledBoxes(report::Band& b, FormValues& v, std::span<const LabelledLine> lines, report::Mils x,
                   report::Mils y, report::Mils width, report::Mils height = 300);
// A small square mark box printing "X" when its value is.
void MarkBox(report::Band& b, FormValues& v, std::string_view control, report::Mils x, report::Mils y,
             std::string_view label = {});
// A part's dark heading bar ("Part I") with its title beside it.
void PartHeading(report::Band& b, std::string_view name, report::Mils y, std::string_view part,
                 std::string_view title);

// The covered individuals' rows of Form 1095-C Part III and Form 1095-B Part IV: the employee
// first, then each dependent with months of coverage; six to a page, the rest on continuation
// pages. Numbers only for a user who may see them (the date of birth stands in otherwise).
inline constexpr int kCoveredRows = 6;
struct CoveredPerson {
    std::string first, middle, last, ssn, birth, months;
};
std::vector<CoveredPerson> CoveredPeople(const PREmpRecord& e, bool may_see_ssn, bool mask);
// Rows 1 to 6 from top; first_number is the form's line number of row 1 less one.
void CoveredRows(report::Band& b, FormValues& v, report::Mils top, int first_number);
void FillCoveredRows(FormValues& v, const std::vector<CoveredPerson>& people, std::size_t first);

}  // namespace qal::reports::aca
