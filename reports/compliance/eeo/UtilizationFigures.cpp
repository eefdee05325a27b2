#include "reports/compliance/eeo/UtilizationFigures.h"

#include "core/ExportNumber.h"
#include "reports/compliance/eeo/UtilizationRun.h"

namespace qal::reports::compliance::eeo {

namespace {
int side(const EmployeeClass& e) {
    return e.sex == Sex::Male ? 0 : e.sex == Sex::Female ? 1 : -1;
}
Decimal share(const Decimal& part, const Decimal& whole) {
    if (whole.is_zero()) return Decimal(0);
    return (part * Decimal(100) / whole).rounded(2);
}
}  // namespace

void UtilizationFigures::add_hours(const EmployeeClass& e, const Decimal& hours, bool veterans) {
    const int s = side(e);
    if (s < 0) return;
    all[s] += hours;
    if (e.minority != kNoGroup) groups[static_cast<std::size_t>(e.minority)][s] += hours;
    if (veterans && e.veteran) veteran[s] += hours;
}

void UtilizationFigures::count(const EmployeeClass& e) {
    const int s = side(e);
    if (s < 0) return;
    ++employees[s];
    if (e.minority != kNoGroup) ++minorities[s];
}

void UtilizationFigures::add(const UtilizationFigures& o) {
    for (int s = 0; s < 2; ++s) {
        all[s] += o.all[s];
        veteran[s] += o.veteran[s];
        for (std::size_t g = 0; g < 4; ++g) groups[g][s] += o.groups[g][s];
    }
}

void UtilizationFigures::percentages() {
    Decimal minority;
    for (const auto& g : groups) minority += g[0] + g[1];
    const Decimal whole = all[0] + all[1];
    minority_pct = share(minority, whole);
    female_pct = share(all[1], whole);
}

std::vector<Decimal> UtilizationFigures::columns() const {
    std::vector<Decimal> c = {all[0], all[1]};
    for (const auto& g : groups) c.insert(c.end(), {g[0], g[1]});
    c.insert(c.end(), {veteran[0], veteran[1], minority_pct, female_pct, Decimal(employees[0]),
                       Decimal(employees[1]), Decimal(minorities[0]), Decimal(minorities[1])});
    return c;
}

std::vector<std::string> export_figures(const UtilizationFigures& f) {
    std::vector<std::string> cells;
    const std::vector<Decimal> c = f.columns();
    for (std::size_t n = 0; n < c.size(); ++n)
        cells.push_back(core::export_number(c[n], n == 12 || n == 13 ? "@n-8.2~%~" : "@n-19.2"));
    return cells;
}

}  // namespace qal::reports::compliance::eeo

#include "platform/report/band.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

namespace {
constexpr int kFirstCell = 1550;
constexpr int kCellWidth = 330;
constexpr int cell_x(int n) {
    return kFirstCell + n * kCellWidth;
}
}  // namespace

void add_figure_headings(report::Band& h, int y) {
    using report::Align;
    h.string("?CONSTRUCTIONTRADE", {0, y, 1500, 150}, "Construction Trade");
    h.string("?WORKHOURS", {cell_x(0), y, 12 * kCellWidth, 150},
             "Total Federal & Non-Federal Construction Work Hours")
        .aligned(Align::Center);
    h.string("?TOTALEMPLOYEES", {cell_x(14), y, 2 * kCellWidth, 150}, "Total").aligned(Align::Center);
    h.string("?TOTALMINORITIES", {cell_x(16), y, 2 * kCellWidth, 150}, "Total").aligned(Align::Center);
    const int y2 = y + 160;
    h.string("?HEADALL", {cell_x(0), y2, 2 * kCellWidth, 150}, "All").aligned(Align::Center);
    constexpr const char* kHeadingNames[4] = {"?MOD:AFRICANAMERICAN", "?MOD:HISPANIC", "?MOD:ASIAN",
                                              "?MOD:NATIVEAMERICAN"};
    for (int g = 0; g < 4; ++g)
        h.field(kHeadingNames[g], {cell_x(2 + 2 * g), y2, 2 * kCellWidth, 150}, "", [g] {
             return Value(clip(EEOModule().Headings[static_cast<std::size_t>(g + 1)]));
         }).aligned(Align::Center);
    h.string("?HEADVETERAN", {cell_x(10), y2, 2 * kCellWidth, 150}, "Veteran").aligned(Align::Center);
    h.string("?HEADMINORITY", {cell_x(12), y2, kCellWidth, 150}, "Minority").aligned(Align::Center);
    h.string("?HEADFEMALE", {cell_x(13), y2, kCellWidth, 150}, "Female").aligned(Align::Center);
    h.string("?HEADEMPLOYEES", {cell_x(14), y2, 2 * kCellWidth, 150}, "Employees").aligned(Align::Center);
    h.string("?HEADMINORITIES", {cell_x(16), y2, 2 * kCellWidth, 150}, "Minorities").aligned(Align::Center);
    const int y3 = y2 + 160;
    h.string("?HEADCODE", {0, y3, 420, 150}, "Code");
    h.string("?HEADDESCRIPTION", {430, y3, 1100, 150}, "Description");
    for (int n = 0; n < 18; ++n) {
        const bool pct = n == 12 || n == 13;
        h.string("?HEADMF" + std::to_string(n + 1), {cell_x(n), y3, kCellWidth - 20, 150},
                 pct          ? "%"
                 : n % 2 == 0 ? "M"
                              : "F")
            .aligned(Align::Right);
    }
    h.line("?HEADRULE", {0, y3 + 170, 7490, 0});
}

void add_figure_cells(report::Band& band, const std::array<const char*, 18>& names, bool detail,
                      std::function<const UtilizationFigures&()> figures) {
    for (int n = 0; n < 18; ++n) {
        const bool pct = n == 12 || n == 13, count = n >= 14;
        const std::string picture = pct     ? (detail ? "@n6.2B" : "@n6.2")
                                    : count ? (detail ? "@n6B" : "@n6")
                                            : (detail ? "@n-15.2B" : "@n-15.2");
        band.field(names[static_cast<std::size_t>(n)], {cell_x(n), 10, kCellWidth - 20, 150}, picture,
                   [figures, n] { return Value(figures().columns()[static_cast<std::size_t>(n)]); })
            .aligned(report::Align::Right);
    }
}

}  // namespace qal::reports::compliance::eeo
