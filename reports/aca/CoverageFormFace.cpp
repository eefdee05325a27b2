#include "reports/aca/CoverageFormFace.h"

#include "core/SsnText.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/report/band.h"
#include "platform/report/font_faces.h"
#include "platform/runtime/picture.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {

using report::Mils;

const std::string& FormValues::get(std::string_view control) const {
    static const std::string blank;
    const auto it = values_.find(std::string(control));
    return it == values_.end() ? blank : it->second;
}

report::Band& FacePage(report::ReportLayout& l, std::string_view band, std::string_view form,
                       std::string_view title, std::string_view form_number) {
    report::Band& b = l.detail(band, kFacePageHeight);
    b.page_after = true;
    const std::string n(band);
    b.box(n + ":FRAME", {0, 0, kFacePageWidth, kFacePageHeight}, report::kBlack);
    Caption(b, n + ":FORM", {80, 60, 1500, 260}, form, 13, true);
    // A title too long for one line takes two in a smaller face, above the marks under it.
    const report::Font face{"Arial", 10, report::kBlack, report::FONT_BOLD};
    if (report::FontFaces::width_utf8(report::FontFaces::of_this_thread().get(face), title) <= 4200)
        Caption(b, n + ":TITLE", {1650, 60, 4200, 260}, title, 10, true);
    else
        b.string(n + ":TITLE", {1650, 40, 4200, 310}, title)
            .with_font({"Arial", 9, report::kBlack, report::FONT_BOLD})
            .wrapped();
    Caption(b, n + ":OMB", {5950, 60, 1500, 170}, "OMB No. 1545-2251", 7);
    Caption(b, n + ":FORMNUMBER", {6400, kFacePageHeight - 220, 1000, 170}, form_number, 7);
    b.line(n + ":RULE", {0, 560, kFacePageWidth, 0});
    return b;
}

void Caption(report::Band& b, std::string_view name, report::Rect at, std::string_view text, int size,
             bool bold) {
    b.string(name, at, text)
        .with_font({"Arial", size, report::kBlack, bold ? report::FONT_BOLD : report::FONT_REGULAR});
}

void ValueField(report::Band& b, FormValues& v, std::string_view control, report::Rect at, int size,
                bool centred) {
    const std::string name(control);
    auto& f = b.field(name, at, "", [&v, name] {
                   return Value(v.get(name));
               }).with_font({"Arial", size, report::kBlack, report::FONT_REGULAR});
    if (centred) f.aligned(report::Align::Center);
}

void LabelledBoxes(report::Band& b, FormValues& v, std::span<const LabelledLine> lines, Mils x, Mils y,
                   Mils width, Mils height) {
    for (const LabelledLine& line : lines) {
        const std::string name(line.control);
        b.box(name + ":BOX", {x, y, width, height}, report::kBlack);
        Caption(b, name + ":NUMBER", {x + 30, y + 10, 200, 130}, line.number, 6, true);
        Caption(b, name + ":LABEL", {x + 230, y + 10, width - 260, 130}, line.label, 6);
        ValueField(b, v, name, {x + 60, y + 140, width - 90, 150});
        y += height;
    }
}

void MarkBox(report::Band& b, FormValues& v, std::string_view control, Mils x, Mils y,
             std::string_view label) {
    const std::string name(control);
    b.box(name + ":BOX", {x, y, 150, 150}, report::kBlack);
    ValueField(b, v, name, {x, y, 150, 150}, 8, true);
    if (!label.empty()) Caption(b, name + ":LABEL", {x + 200, y, 2400, 150}, label, 7);
}

void PartHeading(report::Band& b, std::string_view name, Mils y, std::string_view part,
                 std::string_view title) {
    const std::string n(name);
    b.box(n + ":BAR", {0, y, 600, 200}, report::kBlack, report::kBlack);
    b.string(n + ":PART", {40, y + 20, 540, 170}, part)
        .with_font({"Arial", 8, report::kWhite, report::FONT_BOLD});
    Caption(b, n + ":TITLE", {650, y + 20, 6800, 170}, title, 8, true);
}

namespace {
constexpr const char* kRowMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

std::vector<CoveredPerson> CoveredPeople(const PREmpRecord& e, bool may_see_ssn, bool mask) {
    std::vector<CoveredPerson> people;
    const auto ssn_or_birth = [&](std::int64_t ssn, Day birth, CoveredPerson& p) {
        if (ssn > 0 && may_see_ssn) {
            p.ssn = core::SsnText(ssn, mask ? core::SsnShown::LastFour : core::SsnShown::Full);
        } else if (birth != 0) {
            p.birth = format_date(birth, "@d02");
        }
    };
    CoveredPerson me{e.FirstName.clip(),    Chars(e.Middle, 1, 1), e.LastName.clip(), "", "",
                     e.CoverageMonths.str()};
    ssn_or_birth(e.SSN, e.BirthDate, me);
    people.push_back(me);
    for (const PREmpDepRecord& d : Dependents(e.EmployeeID)) {
        if (d.CoverageMonths.empty()) continue;
        CoveredPerson p{d.FirstName.clip(),    d.MiddleInitial.clip(), d.LastName.clip(), "", "",
                        d.CoverageMonths.str()};
        ssn_or_birth(SsnDigits(d.SSN), d.BIRTHDATE, p);
        people.push_back(p);
    }
    return people;
}

void CoveredRows(report::Band& b, FormValues& v, Mils top, int first_number) {
    constexpr Mils kRow = 500;
    Caption(b, "?HEAD:A", {0, top, 2600, 150},
            "(a) Name of covered individual(s) First name, middle initial, last name", 6, true);
    Caption(b, "?HEAD:B", {2600, top, 900, 150}, "(b) SSN or other TIN", 6, true);
    Caption(b, "?HEAD:C", {3500, top, 800, 150}, "(c) DOB (if SSN or other TIN is not available)", 6, true);
    Caption(b, "?HEAD:D", {4300, top, 400, 150}, "(d) All 12", 6, true);
    for (int m = 1; m <= 12; ++m)
        Caption(b, "?HEAD:M" + std::to_string(m), {4700 + (m - 1) * 230, top, 230, 150}, kRowMonths[m - 1], 6,
                true);
    for (int r = 1; r <= kCoveredRows; ++r) {
        const Mils y = top + 200 + (r - 1) * kRow;
        const std::string n = std::to_string(r);
        Caption(b, "?ROWNUMBER_" + n, {0, y + 150, 300, 170}, std::to_string(r + first_number), 7, true);
        b.box("?ROW_" + n + ":BOX", {300, y, kFacePageWidth - 300, kRow}, report::kBlack);
        ValueField(b, v, "?LOC:DEPENDENTFIRST_" + n, {330, y + 150, 1000, 170});
        ValueField(b, v, "?LOC:DEPENDENTMIDDLE_" + n, {1350, y + 150, 200, 170});
        ValueField(b, v, "?LOC:DEPENDENTLAST_" + n, {1550, y + 150, 1050, 170});
        ValueField(b, v, "?LOC:DEPENDENTSSN_" + n, {2600, y + 150, 900, 170});
        ValueField(b, v, "?LOC:DEPENDENTBIRTHDATE_" + n, {3500, y + 150, 800, 170});
        MarkBox(b, v, "?LOC:DEPENDENTALLYEAR_" + n, 4420, y + 150);
        for (int m = 1; m <= 12; ++m)
            MarkBox(b, v, "?LOC:DEPENDENT" + std::string(kRowMonths[m - 1]) + "_" + n, 4740 + (m - 1) * 230,
                    y + 150);
    }
}

void FillCoveredRows(FormValues& v, const std::vector<CoveredPerson>& people, std::size_t first) {
    for (int r = 1; r <= kCoveredRows; ++r) {
        const std::size_t i = first + static_cast<std::size_t>(r) - 1;
        const CoveredPerson p = i < people.size() ? people[i] : CoveredPerson{};
        const std::string n = std::to_string(r);
        v.set("?LOC:DEPENDENTFIRST_" + n, p.first);
        v.set("?LOC:DEPENDENTMIDDLE_" + n, clip(p.middle));
        v.set("?LOC:DEPENDENTLAST_" + n, p.last);
        v.set("?LOC:DEPENDENTSSN_" + n, p.ssn);
        v.set("?LOC:DEPENDENTBIRTHDATE_" + n, p.birth);
        const std::string months = Chars(p.months, 1, 13);
        v.set("?LOC:DEPENDENTALLYEAR_" + n, months[0] == 'X' ? "X" : "");
        for (int m = 1; m <= 12; ++m)
            v.set("?LOC:DEPENDENT" + std::string(kRowMonths[m - 1]) + "_" + n,
                  months[0] != 'X' && months[static_cast<std::size_t>(m)] == 'X' ? "X" : "");
    }
}

}  // namespace qal::reports::aca
