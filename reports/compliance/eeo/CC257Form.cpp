#include "reports/compliance/eeo/CC257Form.h"

#include <array>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/report/font_faces.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

namespace {

using report::Align;
using report::Mils;

constexpr Mils kRight = kCC257Left + kCC257Width;
constexpr Mils kHeadingTop = 1000, kContractorTop = 1450, kGridTop = 2050;
constexpr Mils kGroupRule = 2230;  // under "6. TOTAL ..."
constexpr Mils kSexRule = 2640;    // over the "M" and "F" heads
constexpr Mils kTotalsBottom = kCC257TotalsTop + kCC257BlockHeight;
constexpr Mils kSignatureBottom = kTotalsBottom + 460;
constexpr Mils kTradeX = kCC257Left;

// The figure columns: 6a to 6e split by sex, 7, 8, then 9 and 10 split by sex.
constexpr std::array<Mils, kCC257Columns + 1> kColumnEdges = {
    2870, 3350, 3830, 4310, 4790, 5270, 5750, 6230, 6710, 7190, 7670, 8120, 8570, 8945, 9320, 9695, 10070};

const report::Font kSmall{"Arial", 6};
const report::Font kLabel{"Arial", 6, report::kBlack, report::FONT_BOLD};

struct Text {
    Mils x, y, w;
    const char* text;
};

// The head of every column group, line by line.
constexpr Text kColumnHeads[] = {
    {kTradeX, 2300, 1000, "5."},
    {kTradeX, 2400, 1000, "CONSTRUCTION"},
    {kTradeX, 2500, 1000, "TRADE"},
    {kCC257ClassificationX, 2400, 800, "Classification"},
    {2870, 2070, 4800, "6. TOTAL FEDERAL & NON-FEDERAL CONSTRUCTION WORK HOURS"},
    {2870, 2240, 960, "6a."},
    {2870, 2330, 960, "Total All"},
    {2870, 2420, 960, "Employees"},
    {2870, 2510, 960, "By Trade"},
    {3830, 2240, 960, "6b."},
    {4790, 2240, 960, "6c."},
    {5750, 2240, 960, "6d."},
    {6710, 2240, 960, "6e."},
    {7670, 2070, 450, "7."},
    {7670, 2170, 450, "Minority"},
    {7670, 2270, 450, "Percentage"},
    {8120, 2070, 450, "8."},
    {8120, 2170, 450, "Female"},
    {8120, 2270, 450, "Percentage"},
    {8570, 2070, 750, "9."},
    {8570, 2170, 750, "Total"},
    {8570, 2270, 750, "Number of"},
    {8570, 2370, 750, "Employees"},
    {9320, 2070, 750, "10."},
    {9320, 2170, 750, "Total Number of"},
    {9320, 2270, 750, "Minority Employees"},
};

constexpr const char* kLevelRows[4] = {"Journey Worker", "Apprentice", "Trainee", "Sub-Total"};
constexpr const char* kTotalRows[4] = {"Total Journey Worker", "Total Apprentice", "Total Trainees",
                                       "Grand Total"};

std::string n(int i) {
    return std::to_string(i);
}

void rule(report::Band& f, const std::string& name, Mils x0, Mils y0, Mils x1, Mils y1, Mils width = 8) {
    f.line(name, {x0, y0, x1 - x0, y1 - y0}, width);
}

void heading_box(report::Band& f, const std::string& name, Mils x, Mils w, Mils y, const char* label) {
    f.string(name + ":LABEL", {x + 30, y + 20, w - 60, 130}, label).with_font(kLabel);
}

}  // namespace

Mils cc257_column_x(int c) {
    return kColumnEdges[static_cast<std::size_t>(c)];
}
Mils cc257_column_w(int c) {
    return kColumnEdges[static_cast<std::size_t>(c) + 1] - kColumnEdges[static_cast<std::size_t>(c)];
}

void draw_cc257_form(report::Band& f, const CC257Heading& heading) {
    // Title, issuing office and notice.
    f.string("?FORMTITLE257", {kCC257Left, 250, 5000, 220}, "Monthly Employment Utilization Report")
        .with_font({"Arial", 12, report::kBlack, report::FONT_BOLD});
    const char* kAgency[] = {"U.S. Department of Labor", "Employment Standards Administration",
                             "Office of Federal Contract Compliance Programs", "OMB No. 1215-01633"};
    for (int i = 0; i < 4; ++i)
        f.string("?AGENCY" + n(i + 1), {7270, 250 + i * 150, 2800, 150}, kAgency[i])
            .with_font({"Arial", 7})
            .aligned(Align::Right);
    const char* kNotice[] = {
        "This report is required by Executive Order 11246, Sec. 203. Failure to report can result in "
        "contracts",
        "being cancelled, terminated or suspended in whole or in part and the contractor may be declared",
        "ineligible for further Government contracts of federally assisted construction contracts."};
    for (int i = 0; i < 3; ++i)
        f.string("?NOTICE257" + n(i + 1), {kCC257Left, 520 + i * 130, 6000, 130}, kNotice[i])
            .with_font(kSmall);

    // Heading fields: numbered boxes with the values below their labels.
    f.box("?HEADINGBOX", {kCC257Left, kHeadingTop, kCC257Width, kGridTop - kHeadingTop}, report::kBlack);
    for (Mils x : {3070, 4570, 6870}) rule(f, "?HEADINGRULE" + n(x), x, kHeadingTop, x, kContractorTop);
    rule(f, "?HEADINGRULEB", kCC257Left, kContractorTop, kRight, kContractorTop);
    rule(f, "?HEADINGRULE6870B", 6870, kContractorTop, 6870, kGridTop);
    rule(f, "?GOALSRULE", 5720, 1180, 5720, kContractorTop);
    rule(f, "?PERIODRULE", 8470, 1180, 8470, kContractorTop);
    heading_box(f, "?COVEREDAREA", kCC257Left, 2000, kHeadingTop, "1. Covered Area (SMSA or EA)");
    heading_box(f, "?EMPLOYERID", 3070, 1500, kHeadingTop, "2. Employers I.D. No.");
    heading_box(f, "?GOALS", 4570, 2300, kHeadingTop, "3. Current Goals");
    heading_box(f, "?PERIOD", 6870, 3200, kHeadingTop, "4. Reporting Period");
    f.string("?GOALSMINORITY", {4600, 1180, 1000, 120}, "Minority").with_font(kSmall);
    f.string("?GOALSFEMALE", {5750, 1180, 1000, 120}, "Female").with_font(kSmall);
    f.string("?PERIODFROM", {6900, 1180, 1000, 120}, "From").with_font(kSmall);
    f.string("?PERIODTO", {8500, 1180, 1000, 120}, "To").with_font(kSmall);
    const auto value = [&f](const char* name, report::Rect at, const char* picture,
                            std::function<Value()> v) {
        f.field(name, at, picture, std::move(v)).with_font({"Arial", 8});
    };
    value("?LOC:COVEREDAREA", {kCC257Left + 30, 1250, 1940, 170}, "@s24",
          [g = heading.covered_area] { return Value(g()); });
    value("?SYS:FEDTAXID", {3100, 1250, 1440, 170}, "@s12", [] { return Value(SYS.FedTaxID.clip()); });
    value("?PRLIM:REFFROM", {4600, 1290, 1090, 150}, "@n-7.2~%~b",
          [] { return Value(PRLIM.REFFROM.value()); });
    value("?PRLIM:REFTO", {5750, 1290, 1090, 150}, "@n-7.2~%~b", [] { return Value(PRLIM.REFTO.value()); });
    value("?PRLIM:DATEFROM", {6900, 1290, 1540, 150}, "@d1b",
          [] { return Value(static_cast<long long>(PRLIM.DATEFROM)); });
    value("?PRLIM:DATETO", {8500, 1290, 1540, 150}, "@d1b",
          [] { return Value(static_cast<long long>(PRLIM.DATETO)); });
    heading_box(f, "?CONTRACTOR", kCC257Left, 5800, kContractorTop, "Name and Location of Contractor");
    f.field("?COMPANYNAMELOCATION", {kCC257Left + 30, 1610, 5740, 420}, "", [g = heading.location] {
         return Value(g());
     }).with_font({"Arial", 8});
    f.control("?COMPANYNAMELOCATION")->wrapped();
    heading_box(f, "?AGENCY", 6870, 3200, kContractorTop, "Federal Funding Agency");
    value("?LOC:FEDFUNDINGAGENCY", {6900, 1650, 3140, 170}, "@s20",
          [g = heading.funding_agency] { return Value(g()); });

    // Column heads.
    for (std::size_t i = 0; i < std::size(kColumnHeads); ++i) {
        const Text& t = kColumnHeads[i];
        // A head wider than its column takes the narrow face.
        report::Font face = i == 4 ? kLabel : kSmall;
        if (report::FontFaces::width_utf8(report::FontFaces::of_this_thread().get(face), t.text) > t.w - 40)
            face.name = "Arial Narrow";
        f.string("?COLUMNHEAD" + n(static_cast<int>(i) + 1), {t.x + 20, t.y, t.w - 40, 100}, t.text)
            .with_font(face)
            .aligned(t.x >= 2870 ? Align::Center : Align::Left);
    }
    for (int g = 1; g <= 4; ++g)
        f.field("?MINORITYHEAD" + n(g), {3830 + (g - 1) * 960 + 20, 2330, 920, 300}, "",
                [g] { return Value(clip(EEOModule().Headings[static_cast<std::size_t>(g)])); })
            .with_font(kSmall)
            .aligned(Align::Center)
            .wrapped();
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15})
        f.string("?SEXHEAD" + n(c + 1), {cc257_column_x(c), kSexRule + 30, cc257_column_w(c), 110},
                 c % 2 == 0 ? "M" : "F")
            .with_font(kSmall)
            .aligned(Align::Center);

    // The grid: columns down to the totals, sex splits under their heads, group and row rules.
    f.box("?GRIDBOX", {kCC257Left, kGridTop, kCC257Width, kTotalsBottom - kGridTop}, report::kBlack);
    rule(f, "?CLASSRULE", kCC257ClassificationX, kGridTop, kCC257ClassificationX, kTotalsBottom);
    for (int c = 0; c < kCC257Columns; ++c) {
        const Mils x = cc257_column_x(c);
        const bool split = (c % 2 == 1 && c < 10) || c == 13 || c == 15;  // "F" beside its "M"
        const bool in_group = c >= 2 && c <= 8 && c % 2 == 0;             // 6b to 6e under "6."
        const Mils top = split ? kSexRule : in_group ? kGroupRule : kGridTop;
        rule(f, "?COLUMNRULE" + n(c + 1), x, top, x, kTotalsBottom, split ? 4 : 8);
    }
    rule(f, "?GROUPRULE", 2870, kGroupRule, 7670, kGroupRule);
    rule(f, "?SEXRULE1", 2870, kSexRule, 7670, kSexRule, 4);
    rule(f, "?SEXRULE2", 8570, kSexRule, kRight, kSexRule, 4);
    rule(f, "?HEADRULE", kCC257Left, kCC257BlocksTop, kRight, kCC257BlocksTop, 12);
    for (int b = 0; b < kCC257BlocksPerPage; ++b) {
        const Mils top = kCC257BlocksTop + b * kCC257BlockHeight;
        for (int r = 0; r < 4; ++r) {
            f.string("?LEVELROW" + n(b + 1) + n(r + 1),
                     {kCC257ClassificationX + 30, top + r * kCC257RowHeight + 15, 770, 110}, kLevelRows[r])
                .with_font(r == 3 ? kLabel : kSmall);
            if (r > 0)
                rule(f, "?ROWRULE" + n(b + 1) + n(r), kCC257ClassificationX, top + r * kCC257RowHeight,
                     kRight, top + r * kCC257RowHeight, 3);
        }
        rule(f, "?BLOCKRULE" + n(b + 1), kCC257Left, top + kCC257BlockHeight, kRight, top + kCC257BlockHeight,
             b == kCC257BlocksPerPage - 1 ? 12 : 8);
    }
    for (int r = 0; r < 4; ++r) {
        const Mils top = kCC257TotalsTop + r * kCC257RowHeight;
        f.string("?TOTALROW" + n(r + 1), {kCC257Left + 30, top + 15, 1770, 110}, kTotalRows[r])
            .with_font(r == 3 ? kLabel : kSmall);
        if (r > 0) rule(f, "?TOTALRULE" + n(r), kCC257Left, top, kRight, top, 3);
    }

    // Signature line.
    f.box("?SIGNATUREBOX", {kCC257Left, kTotalsBottom, kCC257Width, kSignatureBottom - kTotalsBottom},
          report::kBlack);
    rule(f, "?SIGNATURERULE1", 6870, kTotalsBottom, 6870, kSignatureBottom);
    rule(f, "?SIGNATURERULE2", 8470, kTotalsBottom, 8470, kSignatureBottom);
    heading_box(f, "?SIGNATURE", kCC257Left, 5800, kTotalsBottom,
                "11. Company Official's Signature and Title");
    heading_box(f, "?TELEPHONE", 6870, 1600, kTotalsBottom, "12. Telephone Number");
    heading_box(f, "?DATESIGNED", 8470, 1600, kTotalsBottom, "13. Date Signed");
}

}  // namespace qal::reports::compliance::eeo
