// The full employee listing: for each employee a block of the sections the definition's data
// boxes choose, under the name line (address, phone, photograph), and grand totals of the
// earnings, deduction and state summaries. The sections are rows of one table; each prints its
// heading and its lines through one of two band shapes, prompt and value pairs or a grid of
// columns, and adds the same texts to the export.
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/report/font_faces.h"
#include "platform/report/text_wrap.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/siblings/attachment_store.h"
#include "reports/listings/EmployeeListDefinition.h"
#include "reports/listings/EmployeeListRun.h"

namespace qal::reports::listings {

namespace {

using data::Level;
using report::Align;
using report::Mils;

constexpr Mils kLine = 170;
constexpr Mils kText = 160;
constexpr Mils kBodyWidth = 7500;
constexpr std::size_t kMaxCells = 11;
constexpr std::string_view kSeparator = "____________________________________________________________";
constexpr std::string_view kMasked = "xxx-xx-xxxx";

using D = qal::DecimalField<15, 2>;

// Figures as their column shows them: without the picture's leading blanks, blank when zero.
std::string money(const Decimal& d) {
    return d.is_zero() ? std::string() : core::export_number(d, "@n-15.2");
}
std::string hours(const Decimal& d) {
    return d.is_zero() ? std::string() : core::export_number(d, "@n-10.2");
}
std::string date_text(Day d) {
    return d ? format_date(d, "@d1") : std::string();
}

// A column of a grid section: its heading, where it prints and whether figures align right.
struct Column {
    std::string_view caption;
    Mils x = 0;
    Mils width = 0;
    bool right = false;
};

// The grids of the listing, by band name.
struct Grid {
    std::string_view band;
    std::vector<Column> columns;
};

const Grid kEarningsGrid{"?EARNINGS",
                         {{"", 0, 1000},
                          {"Regular Hours", 1000, 640, true},
                          {"Overtime Hours", 1640, 640, true},
                          {"Premium Hours", 2280, 640, true},
                          {"Gross Pay", 2920, 700, true},
                          {"Other Income", 3620, 650, true},
                          {"Federal Tax", 4270, 650, true},
                          {"State Tax", 4920, 650, true},
                          {"Local Tax", 5570, 600, true},
                          {"Medicare", 6170, 600, true},
                          {"Social Security", 6770, 730, true}}};
const Grid kDeductionGrid{"?DEDUCTIONS",
                          {{"Deduction/Accrual", 0, 900},
                           {"Number", 900, 450, true},
                           {"Description", 1450, 1400},
                           {"Rate", 2850, 1550},
                           {"Limit", 4400, 700, true},
                           {"Based On", 5150, 800},
                           {"Quarter to Date", 5950, 780, true},
                           {"Year to Date", 6730, 770, true}}};
const Grid kStateGrid{"?STATES",
                      {{"State", 0, 450},
                       {"", 450, 550},
                       {"State Gross", 1000, 820, true},
                       {"State Tax", 1820, 810, true},
                       {"Other Pay", 2630, 810, true},
                       {"Non-Taxable Deductions", 3440, 1000, true},
                       {"Disability", 4440, 750, true},
                       {"Worker's Comp", 5190, 770, true},
                       {"Unemployment", 5960, 770, true},
                       {"General Liability", 6730, 770, true}}};
const Grid kLocalGrid{"?LOCALITIES",
                      {{"Locality", 0, 600},
                       {"", 600, 600},
                       {"Local Gross", 1200, 1000, true},
                       {"Local Tax", 2200, 1000, true},
                       {"Other Pay", 3200, 1000, true},
                       {"Non-Taxable Deductions", 4200, 1300, true}}};
const Grid kHistoryGrid{"?HISTORY",
                        {{"Date", 0, 700},
                         {"Type", 700, 900},
                         {"Description", 1600, 3900},
                         {"New Wage", 5500, 900, true},
                         {"User", 6500, 600}}};
const Grid kNotesGrid{"?NOTES", {{"Date", 0, 700}, {"Heading", 700, 1800}, {"Note", 2500, 5000}}};
const Grid kTenureGrid{"?TENURE",
                       {{"Hire Date", 0, 1000},
                        {"Termination Date", 1000, 1200},
                        {"Duration", 2200, 1800},
                        {"Termination Reason", 4000, 3500}}};
const Grid kDocumentGrid{"?DOCUMENTS",
                         {{"Document Name", 0, 1500},
                          {"Effective Date", 1500, 850},
                          {"Expiration Date", 2350, 850},
                          {"Administrative Agency", 3200, 1600},
                          {"Document Number", 4800, 1450},
                          {"Document On File", 6250, 1250}}};
const Grid kDependentGrid{"?DEPENDENTS",
                          {{"Name", 0, 2200},
                           {"Relationship", 2200, 1300},
                           {"Birth Date", 3500, 900},
                           {"Social Security #", 4400, 1100},
                           {"Comments", 5500, 1500}}};
const Grid kHistoryByYearGrid{"?EARNINGSHISTORY",
                              {{"Year", 0, 500},
                               {"Regular Hours", 500, 650, true},
                               {"Overtime Hours", 1150, 650, true},
                               {"Premium Hours", 1800, 650, true},
                               {"Gross Pay", 2450, 750, true},
                               {"Other Pay", 3200, 700, true},
                               {"Federal Tax", 3900, 700, true},
                               {"State Tax", 4600, 700, true},
                               {"Local Tax", 5300, 700, true},
                               {"Medicare", 6000, 700, true},
                               {"Social Security", 6700, 800, true}}};
const Grid kDirectDepositGrid{"?DIRECTDEPOSIT",
                              {{"Bank Name", 0, 2200},
                               {"Type", 2200, 600},
                               {"Routing Number", 2800, 1200},
                               {"Account Number", 4000, 1600},
                               {"Amount", 5600, 900, true}}};
const Grid kDeductionTotalsGrid{"?DEDUCTIONTOTALS",
                                {{"Deduction #", 0, 900, true},
                                 {"Deduction Description", 1100, 2500},
                                 {"Quarter to Date", 3800, 1100, true},
                                 {"Year to Date", 5000, 1100, true}}};

const Grid* const kGrids[] = {&kEarningsGrid,      &kDeductionGrid,     &kStateGrid,
                              &kLocalGrid,         &kHistoryGrid,       &kNotesGrid,
                              &kTenureGrid,        &kDocumentGrid,      &kDependentGrid,
                              &kHistoryByYearGrid, &kDirectDepositGrid, &kDeductionTotalsGrid};

std::string heading_row(std::string_view title) {
    return "_______________________ " + std::string(title) + " ______________________";
}

// The quarter figures of a prior-figures row: the four quarters' fields and the year's.
template <class R, class F>
struct Figure {
    F R::*quarter[4];
    F R::*year;
};
template <class R, class F>
Decimal quarter_value(const R& row, const Figure<R, F>& f, int quarter) {
    if constexpr (std::is_same_v<F, double>)
        return Decimal::from_double(row.*(f.quarter[quarter - 1]), 2);
    else
        return row.*(f.quarter[quarter - 1]);
}
template <class R, class F>
Decimal year_value(const R& row, const Figure<R, F>& f) {
    if constexpr (std::is_same_v<F, double>)
        return Decimal::from_double(row.*(f.year), 2);
    else
        return row.*(f.year);
}

using FedFigure = Figure<PRPriorRecord, D>;
// Regular, overtime and premium hours, gross, other pay, federal tax, Medicare, social security.
const FedFigure kFedFigures[] = {
    {{&PRPriorRecord::Q1RegHoursUser, &PRPriorRecord::Q2RegHoursUser, &PRPriorRecord::Q3RegHoursUser,
      &PRPriorRecord::Q4RegHoursUser},
     &PRPriorRecord::YTDRegHoursUser},
    {{&PRPriorRecord::Q1OvertimeHoursUser, &PRPriorRecord::Q2OvertimeHoursUser,
      &PRPriorRecord::Q3OvertimeHoursUser, &PRPriorRecord::Q4OvertimeHoursUser},
     &PRPriorRecord::YTDOvertimeHoursUser},
    {{&PRPriorRecord::Q1PremiumHoursUser, &PRPriorRecord::Q2PremiumHoursUser,
      &PRPriorRecord::Q3PremiumHoursUser, &PRPriorRecord::Q4PremiumHoursUser},
     &PRPriorRecord::YTDPremiumHoursUser},
    {{&PRPriorRecord::Q1FedGrossUser, &PRPriorRecord::Q2FedGrossUser, &PRPriorRecord::Q3FedGrossUser,
      &PRPriorRecord::Q4FedGrossUser},
     &PRPriorRecord::YTDFedGrossUser},
    {{&PRPriorRecord::Q1OtherPayUser, &PRPriorRecord::Q2OtherPayUser, &PRPriorRecord::Q3OtherPayUser,
      &PRPriorRecord::Q4OtherPayUser},
     &PRPriorRecord::YTDOtherPayUser},
    {{&PRPriorRecord::Q1FedTaxUser, &PRPriorRecord::Q2FedTaxUser, &PRPriorRecord::Q3FedTaxUser,
      &PRPriorRecord::Q4FedTaxUser},
     &PRPriorRecord::YTDFedTaxUser},
    {{&PRPriorRecord::Q1MedicareUser, &PRPriorRecord::Q2MedicareUser, &PRPriorRecord::Q3MedicareUser,
      &PRPriorRecord::Q4MedicareUser},
     &PRPriorRecord::YTDMedicareUser},
    {{&PRPriorRecord::Q1SocialSecurityUser, &PRPriorRecord::Q2SocialSecurityUser,
      &PRPriorRecord::Q3SocialSecurityUser, &PRPriorRecord::Q4SocialSecurityUser},
     &PRPriorRecord::YTDSocialSecurityUser},
};
constexpr std::size_t kFed = std::size(kFedFigures);
constexpr std::size_t kHourFigures = 3;  // the first three are hours

const Figure<PRPriorSRecord, D> kStateGross{
    {&PRPriorSRecord::Q1StateGrossUser, &PRPriorSRecord::Q2StateGrossUser, &PRPriorSRecord::Q3StateGrossUser,
     &PRPriorSRecord::Q4StateGrossUser},
    &PRPriorSRecord::YTDStateGrossUser};
const Figure<PRPriorSRecord, D> kStateTax{{&PRPriorSRecord::Q1StateTaxUser, &PRPriorSRecord::Q2StateTaxUser,
                                           &PRPriorSRecord::Q3StateTaxUser, &PRPriorSRecord::Q4StateTaxUser},
                                          &PRPriorSRecord::YTDStateTaxUser};
const Figure<PRPriorSRecord, D> kStateOther{
    {&PRPriorSRecord::Q1StateOtherPayUser, &PRPriorSRecord::Q2StateOtherPayUser,
     &PRPriorSRecord::Q3StateOtherPayUser, &PRPriorSRecord::Q4StateOtherPayUser},
    &PRPriorSRecord::YTDStateOtherPayUser};
const Figure<PRPriorSRecord, D> kStateNon{
    {&PRPriorSRecord::Q1StateNonTaxableDedUser, &PRPriorSRecord::Q2StateNonTaxableDedUser,
     &PRPriorSRecord::Q3StateNonTaxableDedUser, &PRPriorSRecord::Q4StateNonTaxableDedUser},
    &PRPriorSRecord::YTDStateNonTaxableDedUser};
const Figure<PRPriorSRecord, D> kStateSdi{
    {&PRPriorSRecord::Q1DisabilityUser, &PRPriorSRecord::Q2DisabilityUser, &PRPriorSRecord::Q3DisabilityUser,
     &PRPriorSRecord::Q4DisabilityUser},
    &PRPriorSRecord::YTDDisabilityUser};
const Figure<PRPriorSRecord, double> kStateWc{
    {&PRPriorSRecord::Q1WCEmployeeUser, &PRPriorSRecord::Q2WCEmployeeUser, &PRPriorSRecord::Q3WCEmployeeUser,
     &PRPriorSRecord::Q4WCEmployeeUser},
    &PRPriorSRecord::YTDWCEmployeeUser};
const Figure<PRPriorSRecord, double> kStateUnemp{
    {&PRPriorSRecord::Q1UnempEmployeeUser, &PRPriorSRecord::Q2UnempEmployeeUser,
     &PRPriorSRecord::Q3UnempEmployeeUser, &PRPriorSRecord::Q4UnempEmployeeUser},
    &PRPriorSRecord::YTDUnempEmployeeUser};
const Figure<PRPriorSRecord, double> kStateLiab{
    {&PRPriorSRecord::Q1LiabEmployeeUser, &PRPriorSRecord::Q2LiabEmployeeUser,
     &PRPriorSRecord::Q3LiabEmployeeUser, &PRPriorSRecord::Q4LiabEmployeeUser},
    &PRPriorSRecord::YTDLiabEmployeeUser};
constexpr std::size_t kStateFigures = 8;

std::array<Decimal, kStateFigures> state_quarter(const PRPriorSRecord& r, int q) {
    return {quarter_value(r, kStateGross, q), quarter_value(r, kStateTax, q),
            quarter_value(r, kStateOther, q), quarter_value(r, kStateNon, q),
            quarter_value(r, kStateSdi, q),   quarter_value(r, kStateWc, q),
            quarter_value(r, kStateUnemp, q), quarter_value(r, kStateLiab, q)};
}
std::array<Decimal, kStateFigures> state_year(const PRPriorSRecord& r) {
    return {year_value(r, kStateGross), year_value(r, kStateTax), year_value(r, kStateOther),
            year_value(r, kStateNon),   year_value(r, kStateSdi), year_value(r, kStateWc),
            year_value(r, kStateUnemp), year_value(r, kStateLiab)};
}

const Figure<PRPriorLRecord, D> kLocalFigures[] = {
    {{&PRPriorLRecord::Q1LocalGrossUser, &PRPriorLRecord::Q2LocalGrossUser, &PRPriorLRecord::Q3LocalGrossUser,
      &PRPriorLRecord::Q4LocalGrossUser},
     &PRPriorLRecord::YTDLocalGrossUser},
    {{&PRPriorLRecord::Q1LocalTaxUser, &PRPriorLRecord::Q2LocalTaxUser, &PRPriorLRecord::Q3LocalTaxUser,
      &PRPriorLRecord::Q4LocalTaxUser},
     &PRPriorLRecord::YTDLocalTaxUser},
    {{&PRPriorLRecord::Q1LocalOtherPayUser, &PRPriorLRecord::Q2LocalOtherPayUser,
      &PRPriorLRecord::Q3LocalOtherPayUser, &PRPriorLRecord::Q4LocalOtherPayUser},
     &PRPriorLRecord::YTDLocalOtherPayUser},
    {{&PRPriorLRecord::Q1LocalNonTaxableDedUser, &PRPriorLRecord::Q2LocalNonTaxableDedUser,
      &PRPriorLRecord::Q3LocalNonTaxableDedUser, &PRPriorLRecord::Q4LocalNonTaxableDedUser},
     &PRPriorLRecord::YTDLocalNonTaxableDedUser},
};

const Figure<PRPriorDRecord, D> kDeductionFigure{
    {&PRPriorDRecord::QUARTER1USER, &PRPriorDRecord::QUARTER2USER, &PRPriorDRecord::QUARTER3USER,
     &PRPriorDRecord::QUARTER4USER},
    &PRPriorDRecord::YEARUSER};

// The last four digits of a number kept from the user ("xxxxx6789").
std::string last_four(std::string_view number) {
    const std::string n = trim(number);
    if (n.size() <= 4) return n;
    return std::string(n.size() - 4, 'x') + n.substr(n.size() - 4);
}

// A box as the listing prints and exports it: "(X)" ticked, "(  )" not, before its caption.
std::string box(bool ticked, std::string_view caption) {
    return std::string(ticked ? "(X) " : "(  ) ") + std::string(caption);
}

// The ethnic group in the words of the federal categories; another code as it is kept.
std::string ethnic_group(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> kGroups[] = {
        {"American Indian", "American Indian or Alaska Native"},
        {"Asian", "Asian"},
        {"African American", "Black or African American"},
        {"Caucasian", "White"},
        {"Hispanic", "Hispanic or Latino"},
        {"Pacific", "Native Hawaiian or Other Pacific Islander"},
        {"Mixed", "Two or More Races"},
        {"Other", "Other"}};
    const std::string c = clip(code);
    for (const auto& [kept, words] : kGroups)
        if (c == kept) return std::string(words);
    return c;
}

struct DeductionTotal {
    std::string description;
    Decimal quarter, year;
};
struct StateTotal {
    std::array<Decimal, kStateFigures> quarter{}, year{};
};

const EmployeeReportKind kFullListing{
    .procedure = "PrintEmployeeList", .full_listing_lines = true, .heading_row = ""};

}  // namespace

class PrintEmployeeList final : public EmployeeListRun {
  public:
    PrintEmployeeList() : EmployeeListRun(kFullListing) {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for_files([](data::RelationManager& f) { f.Open(); });
    }
    void close_files() override;
    bool collects_in_name_order() const override { return true; }
    void before_employees() override;
    void take_employee() override;
    void after_employees() override;

  private:
    template <class F>
    static void for_files(F f) {
        for (auto* r :
             {&Relate_EXPIRE(), &Relate_Images(), &Relate_Notes(), &Relate_POLIMITS(), &Relate_PRDed(),
              &Relate_UserDef(), &Relate_PREmpS(), &Relate_PREmpL(), &Relate_PRDDep(), &Relate_PREmpD(),
              &Relate_PREmp(), &Relate_PREmpDep(), &Relate_PREmpTrm(), &Relate_PREmpHst(), &Relate_PRPrior(),
              &Relate_PRPriorD(), &Relate_PRPriorL(), &Relate_PRPriorS(), &Relate_PRTrans()})
            f(*r);
    }

    // Printing through the two band shapes.
    void heading(std::string_view title, std::string_view export_title = {});
    void pair_row(std::string_view p1, std::string v1, std::string_view p2 = {}, std::string v2 = {});
    // Prompt and value pairs, two to a row, in their order.
    void pairs(const std::vector<std::pair<std::string, std::string>>& items);
    // A heading within a section, on a row of its own.
    void sub_heading(std::string_view title);
    // The grid's column heads; deferred, they print only before its first row.
    void grid_heading(const Grid& g, bool deferred = false);
    void grid_row(const Grid& g, std::vector<std::string> cells);
    void print_grid_header(const Grid& g);
    void grid_block(std::string_view title, const Grid& g, const std::vector<std::vector<std::string>>& rows);
    void size_row(const Grid& g);

    void name_line();
    void personal_data();
    void w4_information();
    void w2_options();
    void user_fields();
    void earnings_summary();
    void deduction_summary();
    void state_summary();
    void locality_summary();
    void history();
    void notes();
    void accruals();
    void tenure();
    void documents();
    void dependents();
    void earnings_history();
    void direct_deposit();
    void grand_totals();

    std::uint16_t year() const;
    bool read_prior(std::uint16_t year);
    std::string photograph();

    int quarter_ = 1;
    int printed_ = 0;
    bool photo_only_ = false;
    std::array<std::string, 15> captions_;
    std::array<std::string, 3> accrual_titles_;
    // What the bands show as they print.
    std::string heading_text_, name_text_, photo_file_;
    const Grid* pending_heading_ = nullptr;  // column heads waiting for the grid's first row
    std::array<std::string, 4> pair_{};
    std::array<std::string, kMaxCells> cells_{};
    std::array<std::string, 5> address_{};
    std::string phone_text_;
    // Totals of the run.
    std::array<Decimal, kFed> quarter_totals_{}, year_totals_{};
    std::map<std::uint16_t, DeductionTotal> deduction_totals_;
    std::vector<std::pair<std::string, StateTotal>> state_totals_;
    std::set<std::string> extracted_;  // pictures written for this run, removed at its end
};

report::ReportLayout PrintEmployeeList::layout() {
    report::ReportLayout l;
    l.font.size = 8;
    add_standard_bands(l);
    const report::Font bold{"Arial", 8, report::kBlack, report::FONT_BOLD};

    report::Band& name = l.detail("?NAMELINE", 560);
    name.field("?EMPLOYEENAME", {0, 20, 3200, kText}, "@s60", [this] { return Value(name_text_); })
        .with_font(bold);
    for (int i = 0; i < 3; ++i)
        name.field("?ADDRESS" + std::to_string(i + 1), {3300, 20 + i * kLine, 2600, kText}, "@s60",
                   [this, i] { return Value(address_[static_cast<std::size_t>(i)]); });
    name.field("?PHONE", {6000, 20, 1500, kText}, "@s40", [this] { return Value(phone_text_); });

    report::Band& photo = l.detail("?NAMELINEPHOTO", 1580);
    photo.image("?PHOTOGRAPH", {0, 40, 1500, 1500}, "").fit = report::PictureFit::Fit;
    photo.field("?EMPLOYEENAME", {1650, 40, 3000, kText}, "@s60", [this] { return Value(name_text_); })
        .with_font(bold);
    for (int i = 0; i < 3; ++i)
        photo.field("?ADDRESS" + std::to_string(i + 1), {1650, 40 + (i + 1) * kLine, 3000, kText}, "@s60",
                    [this, i] { return Value(address_[static_cast<std::size_t>(i)]); });
    photo.field("?PHONE", {1650, 40 + 4 * kLine, 3000, kText}, "@s40", [this] { return Value(phone_text_); });

    report::Band& head = l.detail("?SECTIONHEADING", 260);
    head.field("?SECTIONTITLE", {0, 50, kBodyWidth, kText}, "@s80", [this] { return Value(heading_text_); })
        .with_font(bold);
    head.line("?SECTIONRULE", {0, 230, kBodyWidth, 0});

    report::Band& pairs = l.detail("?PAIRS", kLine);
    for (int i = 0; i < 2; ++i) {
        const Mils x = i * 3750;
        pairs.field("?PROMPT" + std::to_string(i + 1), {x, 0, 1700, kText}, "@s40",
                    [this, i] { return Value(pair_[static_cast<std::size_t>(2 * i)]); });
        pairs.field("?VALUE" + std::to_string(i + 1), {x + 1750, 0, 1950, kText}, "@s60",
                    [this, i] { return Value(pair_[static_cast<std::size_t>(2 * i + 1)]); });
    }

    report::Band& boxes = l.detail("?BOXES", kLine);
    for (int i = 0; i < 2; ++i)
        boxes.field("?BOX" + std::to_string(i + 1), {i * 3750, 0, 3700, kText}, "@s80",
                    [this, i] { return Value(pair_[static_cast<std::size_t>(2 * i)]); });

    for (const Grid* g : kGrids) {
        // Headings wrap onto a second line where their column is narrow.
        report::Band& gh = l.detail(std::string(g->band) + "HEADER", 2 * kLine + 20);
        report::Band& gr = l.detail(std::string(g->band) + "ROW", kLine);
        for (std::size_t c = 0; c < g->columns.size(); ++c) {
            const Column& col = g->columns[c];
            const std::string n = std::to_string(c + 1);
            gh.string("?HEAD" + n, {col.x + 20, 0, col.width - 40, 2 * kLine}, col.caption)
                .aligned(col.right ? Align::Right : Align::Left)
                .with_font({"Arial", 7, report::kBlack, report::FONT_BOLD})
                .wrapped();
            gr.field("?CELL" + n, {col.x, 0, col.width, kText}, "", [this, c] {
                  return Value(cells_[c]);
              }).aligned(col.right ? Align::Right : Align::Left);
        }
    }

    report::Band& sep = l.detail("?SEPARATOR", 160);
    sep.line("?SEPARATORRULE", {0, 80, kBodyWidth, 0}, 20);
    return l;
}

void PrintEmployeeList::close_files() {
    for_files([](data::RelationManager& f) { f.Close(); });
    // The photographs were written for this run only.
    for (const std::string& f : extracted_) {
        std::error_code ec;
        std::filesystem::remove(f, ec);
    }
    extracted_.clear();
}

void PrintEmployeeList::heading(std::string_view title, std::string_view export_title) {
    pending_heading_ = nullptr;
    report().continue_under(nullptr);
    heading_text_ = std::string(title);
    // A heading never stands alone at a page's foot: it keeps a grid's column heads and first row.
    if (const report::Band* b = report().band("?SECTIONHEADING"))
        report().keep_room(b->at.h + 2 * kLine + 20 + kLine);
    print("?SECTIONHEADING");
    export_row(heading_row(export_title.empty() ? title : export_title));
}

void PrintEmployeeList::pair_row(std::string_view p1, std::string v1, std::string_view p2, std::string v2) {
    pair_ = {std::string(p1), std::move(v1), std::string(p2), std::move(v2)};
    print("?PAIRS");
    std::string row = pair_[0] + "\t" + pair_[1];
    if (!p2.empty()) row += "\t" + pair_[2] + "\t" + pair_[3];
    export_row(row);
}

void PrintEmployeeList::pairs(const std::vector<std::pair<std::string, std::string>>& items) {
    for (std::size_t i = 0; i < items.size(); i += 2) {
        // Boxes (no prompt) take the whole width of their half.
        const bool boxes = items[i].first.empty() && (i + 1 >= items.size() || items[i + 1].first.empty());
        if (boxes) {
            pair_ = {items[i].second, "", i + 1 < items.size() ? items[i + 1].second : "", ""};
            print("?BOXES");
            export_row(pair_[0] + (pair_[2].empty() ? "" : "\t\t" + pair_[2]));
        } else if (i + 1 < items.size())
            pair_row(items[i].first, items[i].second, items[i + 1].first, items[i + 1].second);
        else
            pair_row(items[i].first, items[i].second);
    }
}

void PrintEmployeeList::sub_heading(std::string_view title) {
    pair_ = {std::string(title), "", "", ""};
    print("?PAIRS");
    export_row("_____________ " + std::string(title) + " _____________");
}

void PrintEmployeeList::grid_heading(const Grid& g, bool deferred) {
    pending_heading_ = deferred ? &g : nullptr;
    if (!deferred) print_grid_header(g);
    std::string row;
    for (std::size_t c = 0; c < g.columns.size(); ++c)
        row += (c ? "\t" : "") + std::string(g.columns[c].caption);
    export_row(row);
}

void PrintEmployeeList::grid_row(const Grid& g, std::vector<std::string> cells) {
    cells.resize(g.columns.size());
    std::string row;
    for (std::size_t c = 0; c < kMaxCells; ++c) {
        cells_[c] = c < cells.size() ? cells[c] : std::string();
        if (c < cells.size()) row += (c ? "\t" : "") + cells[c];
    }
    if (pending_heading_ == &g) {
        print_grid_header(g);
        pending_heading_ = nullptr;
    }
    size_row(g);
    print(std::string(g.band) + "ROW");
    export_row(row);
}

void PrintEmployeeList::print_grid_header(const Grid& g) {
    const std::string band = std::string(g.band) + "HEADER";
    print(band);
    // Rows continued on the next page stand under their column heads again.
    report().continue_under(report().band(band));
}

// A cell too long for one line of its column goes on over as many as it needs (a dependent's
// comment), and the row grows to hold them.
void PrintEmployeeList::size_row(const Grid& g) {
    report::Band* band = report().band(std::string(g.band) + "ROW");
    if (!band) return;
    Mils tallest = kText;
    for (std::size_t c = 0; c < g.columns.size(); ++c)
        if (report::Control* cell = band->control("?CELL" + std::to_string(c + 1))) {
            cell->at.h = kText;
            if (report().holds_on_one_line(*cell)) continue;
            const report::WrappedText all = report::wrap_text(report::FontFaces::of_this_thread(), cells_[c],
                                                              cell->font, cell->at.w, 1 << 24);
            tallest = std::max(tallest, static_cast<Mils>(all.lines.size()) * all.line_height);
        }
    for (std::size_t c = 0; c < g.columns.size(); ++c)
        if (report::Control* cell = band->control("?CELL" + std::to_string(c + 1))) cell->at.h = tallest;
    band->at.h = tallest + (kLine - kText);
}

std::uint16_t PrintEmployeeList::year() const {
    return PRLIM.W2YEAR ? PRLIM.W2YEAR : static_cast<std::uint16_t>(year_of(today()));
}

bool PrintEmployeeList::read_prior(std::uint16_t y) {
    Access_PRPrior().Clear();
    PRP.EmployeeID = PRE.EmployeeID;
    PRP.EarningsYear = y;
    if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign) return true;
    Access_PRPrior().Clear();
    return false;
}

void PrintEmployeeList::before_employees() {
    quarter_ = PRLIM.QUARTER >= 1 && PRLIM.QUARTER <= 4 ? PRLIM.QUARTER : quarter_of_month(month_of(today()));
    // The user fields' captions and the time-off titles of the company.
    Access_UserDef().Clear();
    USD.File = "PREmp";
    const bool found = Access_UserDef().TryFetch(USD_KEYFILE) == Level::Benign;
    const FixedString<40> UserDefRecord::*kCaptions[] = {
        &UserDefRecord::U1,  &UserDefRecord::U2,  &UserDefRecord::U3,  &UserDefRecord::U4,
        &UserDefRecord::U5,  &UserDefRecord::U6,  &UserDefRecord::U7,  &UserDefRecord::U8,
        &UserDefRecord::U9,  &UserDefRecord::U10, &UserDefRecord::U11, &UserDefRecord::U12,
        &UserDefRecord::U13, &UserDefRecord::U14, &UserDefRecord::U15};
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        const std::string c = found ? (USD.*kCaptions[i]).clip() : std::string();
        captions_[i] = (c.empty() ? "User Defined " + std::to_string(i + 1) : c) + ":";
    }
    const auto title = [](const FixedString<20>& t, std::string_view fallback) {
        return t.empty() ? std::string(fallback) : t.clip();
    };
    accrual_titles_ = {title(SYS.VacationTitle, "Vacation"), title(SYS.SickTitle, "Sick Pay"),
                       title(SYS.PensionTitle, "Pension")};
    // Only the photograph and the name line: the separator follows every second employee.
    photo_only_ =
        PRLIM.NONTAXDEDUCTIONS != 0 &&
        !(PRLIM.INCLUDEPERSONALDATA || PRLIM.INCLUDEEARNINGSSUMMARY || PRLIM.INCLUDEDEDUCTIONSUMMARY ||
          PRLIM.INCLUDESTATESSUMMARY || PRLIM.INCLUDELOCALITYSUMMARY || PRLIM.INCLUDEEQUIPMENT ||
          PRLIM.WCREPORTTYPE || PRLIM.BURDEN || PRLIM.INCLUDEOTHER || PRLIM.DEFERREDCOMPENSATION ||
          documents_on() || dependents_on());
}

std::string PrintEmployeeList::photograph() {
    Access_Images().Clear();
    IMG.Type = "Employee";
    IMG.NUMERICID = PRE.EmployeeID;
    IMG.CAPTION = "Employee Photograph";
    if (Access_Images().TryFetch(IMG_KEYTYPENUMERICID) != Level::Benign || IMG.FILENAME.empty()) return {};
    // The picture goes to a working copy of this run; the PDF name of the run is its own.
    const std::string file = siblings::ExtractAttachment(IMG.RECORDID, IMG.FILENAME.view());
    if (!file.empty()) extracted_.insert(file);
    return file;
}

void PrintEmployeeList::name_line() {
    name_text_ = listed_name(PRLIM.GENERAL != 0, false, 60) + " (" + std::to_string(PRE.EmployeeID) + ")";
    address_ = {};
    if (PRLIM.INCLUDEADDRESSINFO) {
        const auto lines =
            address_lines(PRE.Address1.view(), PRE.Address2.view(), PRE.City.view(), PRE.State.view(),
                          PRE.Zip.view(), PRE.Province.view(), PRE.Country.view());
        for (std::size_t i = 0; i < 3; ++i) address_[i] = lines[i];
    }
    phone_text_.clear();
    if (PRLIM.SELECTEDCERTID && !PRLIM.INCLUDEPERSONALDATA) phone_text_ = PRE.Phone.clip();
    std::string row = name_text_;
    for (std::size_t i = 0; i < 3; ++i)
        if (!address_[i].empty()) row += "\t" + address_[i];
    if (!phone_text_.empty()) row += "\t" + phone_text_;
    if (PRLIM.NONTAXDEDUCTIONS) {
        const std::string file = photograph();
        if (report::Control* c = report().control("?PHOTOGRAPH")) {
            // Without a photograph the box stays empty; a picture is drawn within its box.
            c->image = file;
            c->hide = file.empty();
        }
        print("?NAMELINEPHOTO");
    } else {
        print("?NAMELINE");
    }
    export_row(row);
}

void PrintEmployeeList::personal_data() {
    heading("Personal Data");
    std::string ssn;
    if (!confidential())
        ssn = core::IsSsn(PRE.SSN) ? std::string(kMasked) : std::string();
    else if (PRLIM.INCLUDEGL == 0)
        ssn = core::SsnFormatted(PRE.SSN);
    else if (PRLIM.INCLUDEGL == 2)
        ssn = core::SsnMasked(PRE.SSN, "xxx-xx-");
    const std::string status = PRE.Status == 1 ? "Active" : PRE.Status == 2 ? "Terminated" : "Inactive";
    pairs({{"External ID:", PRE.ExternalID.clip()},
           {"Mobile Phone:", PRE.Phone2.clip()},
           {"Home Phone:", PRE.Phone.clip()},
           {"Work Status:", status},
           {"Social Security #:", ssn},
           {"Driver's License:", PRE.DriverLicense.clip()},
           {"Marital Status:", PRE.MaritalStatus ? "Married" : "Single"},
           {"Classification:", PRE.Classification.clip()},
           {"Email 1:", PRE.Email.clip()},
           {"Email 2:", PRE.Email2.clip()},
           {"Gender:", PRE.Sex.clip()},
           {"Ethnic Group:", ethnic_group(PRE.EthnicCode.view())},
           {"Emergency Contact:", PRE.EmergencyCont.clip()},
           {"Relationship:", PRE.EMERGENCYCONTRELATIONSHIP.clip()},
           {"Phone 1:", PRE.EmergencyContPhone.clip()},
           {"Phone 2:", PRE.EMERGENCYCONTMOBILE.clip()},
           {"Birth Date:", date_text(PRE.BirthDate)},
           {"Hire Date:", date_text(PRE.HireDate)},
           {"Termination Date:", date_text(PRE.TerminationDate)},
           {"Termination Reason:", cut(PRE.TerminationReason.clip(), 20)},
           {"ReHired:", date_text(PRE.ReHireDate)},
           {"Last Date Worked:", date_text(PRE.LASTDATEWORKED)},
           {"Pay Periods/Year:", PRE.PayPeriods.to_string()},
           {"Pay FICA:", PRE.FICA == 1 ? "Yes" : "No"}});
    sub_heading("Defaults for Timesheet Entry");
    const auto small = [](long long v) { return v ? std::to_string(v) : std::string(); };
    pairs({{"", box(PRE.WCExempt != 0, "Force WC Code Match")}});
    pairs({{"GL Account:", PRE.DefaultAccount.clip()},
           {"Work Comp Code:", PRE.WComp.clip()},
           {"Liability Code:", PRE.Liability.clip()},
           {"Certified Code:", PRE.Certified.clip()},
           {"Fringe Table:", small(PRE.DefaultUnion)},
           {"Shift:", PRE.Shift.clip()},
           {"Job:", PRE.DefaultJob.clip()},
           {"Cost Code:", PRE.DefaultCostCode.clip()},
           {"Pay Package:", small(PRE.DEFAULTPAYPAK)}});
    sub_heading("Wage Rate Information");
    // Pay, the last raise's included, stays with users who hold the confidential right.
    const auto rate = [this](double v) {
        return confidential() && v != 0 ? core::export_number(v, "@n-10.4") : std::string();
    };
    const auto amount = [this](const Decimal& v) { return confidential() ? money(v) : std::string(); };
    std::vector<std::pair<std::string, std::string>> wage{{"Pay Type:", PRE.PayType.clip()},
                                                          {"Last Raise Date:", date_text(PRE.LASTRAISEDATE)}};
    if (PRE.PayType.clip() == "Salary") {
        wage.push_back({"Annual Salary:", amount(Decimal(PRE.YearlySalary))});
        wage.push_back({"Last Raise Annual Amount:", amount(PRE.LASTRAISEANNUALAMOUNT)});
    } else {
        wage.push_back({"Regular Rate:", rate(PRE.RegularRate)});
        wage.push_back({"Overtime Rate:", rate(PRE.OvertimeRate)});
        wage.push_back({"Premium Rate:", rate(PRE.PremiumRate)});
        wage.push_back({"Last Raise Hourly Amount:", amount(PRE.LASTRAISEHOURLYAMOUNT)});
    }
    pairs(wage);
}

void PrintEmployeeList::w4_information() {
    heading("W-4 Information");
    const std::string marital = PRE.FedMaritalStatus.clip();
    const std::string table = marital == "Single" ? "Single or Married Filing Separately" : marital;
    std::string extra = "None";
    if (!PRE.AdditionalFederal.value().is_zero())
        extra = PRE.AdditionalFederalType
                    ? core::export_number(PRE.AdditionalFederal.value(), "@n15.2~%~") + " of Gross"
                    : core::export_number(PRE.AdditionalFederal.value(), "@n$15.2");
    const bool new_form = PRE.W4FormYear.clip() == "2020";
    const auto figure = [](const Decimal& d) { return core::export_number(d, "@n12.2"); };
    pairs({{"", box(!new_form, "Use Old W-4 (2019 or older)")},
           {"", box(new_form, "Use New W-4 (2020 or newer)")},
           {"Federal Tax Withholding Table:", table},
           {"Number of allowances claimed:", PRE.FedExempt.to_string()}});
    pairs({{"", box(PRE.W4STEP2CHECKBOX != 0, "Use alternate withholding table - Step 2(c)")}});
    pairs({{"Extra Federal Withholding:", extra},
           {"Amount claimed - Step 3:", figure(PRE.FEDEXEMPTAMOUNT)},
           {"Other income - Step 4(a):", figure(PRE.FEDOTHERINCOME)},
           {"Deductions - Step 4(b):", figure(PRE.FEDTOTALDEDUCTIONS)}});
}

void PrintEmployeeList::w2_options() {
    heading("W-2 Print Options");
    // The employee's own W-2 settings; without a row, only the box 12 deductions print.
    auto& pol = Access_POLIMITS();
    pol.Clear();
    POL.Report = "Employee W2 Settings";
    POL.ReportTitle = std::to_string(PRE.EmployeeID);
    if (pol.TryFetch(POL_KEYREPORT) != Level::Benign) {
        pol.Clear();
        POL.PrintDeductionsInBox12 = 1;
    }
    pairs({{"", box(POL.PrintLocalTaxInfo != 0, "Print Local Tax Information")},
           {"", box(POL.PrintDeductionsInBox12 != 0, "Print Qualified Plan Deductions in Box 12")},
           {"", box(POL.IncludeNonTaxInBox1 != 0, "Include Nontaxable Other Income in Box 1")},
           {"", box(POL.DeductNonSS != 0, "Deduct Non SS Other Pay from Box 3")},
           {"", box(POL.DeductNonMC != 0, "Deduct Non MC Other Pay from Box 5")},
           {"", box(POL.Include125 != 0, "Include Section 125 Deductions in Box 14")}});
    sub_heading("When printing this employee's W-2:");
    pairs({{"", box(POL.OverrideDefault == 0, "Use Default W-2 Settings")},
           {"", box(POL.OverrideDefault != 0, "Use the W-2 Settings from preview")}});
}

void PrintEmployeeList::user_fields() {
    heading("User Defined Fields");
    const FixedString<40> PREmpRecord::*kFields[] = {
        &PREmpRecord::UD1,  &PREmpRecord::UD2,  &PREmpRecord::UD3,  &PREmpRecord::UD4,  &PREmpRecord::UD5,
        &PREmpRecord::UD6,  &PREmpRecord::UD7,  &PREmpRecord::UD8,  &PREmpRecord::UD9,  &PREmpRecord::UD10,
        &PREmpRecord::UD11, &PREmpRecord::UD12, &PREmpRecord::UD13, &PREmpRecord::UD14, &PREmpRecord::UD15};
    // Fields 1 to 15 in their order, two to a row.
    for (std::size_t i = 0; i < 15; i += 2) {
        if (i + 1 < 15)
            pair_row(captions_[i], (PRE.*kFields[i]).clip(), captions_[i + 1], (PRE.*kFields[i + 1]).clip());
        else
            pair_row(captions_[i], (PRE.*kFields[i]).clip());
    }
}

void PrintEmployeeList::earnings_summary() {
    const bool prior = read_prior(year());
    // The tax state's and the first locality's taxes.
    Decimal state_q, state_y, local_q, local_y;
    Access_PRPriorS().Clear();
    PRPS.EmployeeID = PRE.EmployeeID;
    PRPS.StateID = PRE.TaxState.view();
    PRPS.EarningsYear = year();
    if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) == Level::Benign) {
        state_q = quarter_value(PRPS, kStateTax, quarter_);
        state_y = year_value(PRPS, kStateTax);
    }
    Access_PRPriorL().Clear();
    PRPL.EmployeeID = PRE.EmployeeID;
    PRPL.LocalityID = PRE.DefaultLocality1.view();
    PRPL.EarningsYear = year();
    if (Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) == Level::Benign) {
        local_q = quarter_value(PRPL, kLocalFigures[1], quarter_);
        local_y = year_value(PRPL, kLocalFigures[1]);
    }
    std::array<Decimal, kFed> q{}, y{};
    for (std::size_t i = 0; i < kFed && prior; ++i) {
        q[i] = quarter_value(PRP, kFedFigures[i], quarter_);
        y[i] = year_value(PRP, kFedFigures[i]);
    }
    for (std::size_t i = 0; i < kFed; ++i) {
        quarter_totals_[i] += q[i];
        year_totals_[i] += y[i];
    }
    if (!confidential()) return;
    heading("Earnings and Tax Summary");
    grid_heading(kEarningsGrid);
    const auto row = [&](std::string_view label, const std::array<Decimal, kFed>& v, const Decimal& st,
                         const Decimal& lt) {
        std::vector<std::string> cells{std::string(label)};
        for (std::size_t i = 0; i < kFed; ++i) {
            if (i == 6) {
                cells.push_back(money(st));
                cells.push_back(money(lt));
            }
            cells.push_back(i < kHourFigures ? hours(v[i]) : money(v[i]));
        }
        grid_row(kEarningsGrid, cells);
    };
    row("Quarter to Date:", q, state_q, local_q);
    row("Year to Date:", y, state_y, local_y);
    pair_row("State Exemptions:", PRE.StateExempt.to_string(),
             "Federal Exemptions:", PRE.FedExempt.to_string());
    pair_row("State of Residence:", PRE.TaxState.clip(), "Worker's Comp State:", PRE.WCompState.clip());
    read_prior(static_cast<std::uint16_t>(year_of(today())));
}

void PrintEmployeeList::deduction_summary() {
    auto& d = Access_PREmpD();
    d.Clear();
    PRED.EmployeeID = PRE.EmployeeID;
    d.Set(PRED_KEYEMPLOYEEDED, PRED_KEYEMPLOYEEDED);
    bool first = true;
    while (d.Next() == Level::Benign && PRED.EmployeeID == PRE.EmployeeID) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = PRED.DedNumber;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) Access_PRDed().Clear();
        Access_PRPriorD().Clear();
        PRPD.EmployeeID = PRE.EmployeeID;
        PRPD.DedNumber = PRED.DedNumber;
        PRPD.EARNINGSYEAR = year();
        if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != Level::Benign) Access_PRPriorD().Clear();
        const Decimal q = quarter_value(PRPD, kDeductionFigure, quarter_);
        const Decimal y = year_value(PRPD, kDeductionFigure);
        DeductionTotal& t = deduction_totals_[PRED.DedNumber];
        if (t.description.empty()) t.description = PRED.DEDDESCRIPTION.clip();
        t.quarter += q;
        t.year += y;
        if (!confidential()) continue;
        if (first) {
            heading("Deduction Summary");
            grid_heading(kDeductionGrid);
            first = false;
        }
        const Decimal rate = Decimal::from_double(PRED.RATE, 4);
        const std::string type = PRD.TYPE.clip();
        std::string rate_text;
        if (type == "Flat Amount")
            rate_text = core::export_number(rate, "@n$-18.2") + " per Pay Period";
        else if (type == "Percent of Gross")
            rate_text = core::export_number(rate, "@n-18.2") + "% of Gross Pay";
        else if (type == "Percent of Net")
            rate_text = core::export_number(rate, "@n-18.2") + "% of Net Pay";
        else if (type == "Amount per Hour")
            rate_text = core::export_number(rate, "@n$-18.2") + " per Hour";
        grid_row(kDeductionGrid, {PRD.ACCRUAL ? "Accrual" : "Deduction", std::to_string(PRED.DedNumber),
                                  PRED.DEDDESCRIPTION.clip(), rate_text, money(PRED.LIMIT),
                                  PRD.LIMITBASE.clip(), money(q), money(y)});
    }
}

void PrintEmployeeList::state_summary() {
    if (confidential()) {
        heading("Summary of States");
        grid_heading(kStateGrid);
    }
    auto& s = Access_PREmpS();
    s.Clear();
    PRES.EmployeeID = PRE.EmployeeID;
    s.Set(PRES_KEYEMPLOYEESTATE, PRES_KEYEMPLOYEESTATE);
    while (s.Next() == Level::Benign && PRES.EmployeeID == PRE.EmployeeID) {
        Access_PRPriorS().Clear();
        PRPS.EmployeeID = PRE.EmployeeID;
        PRPS.StateID = PRES.StateID.view();
        PRPS.EarningsYear = year();
        if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != Level::Benign) Access_PRPriorS().Clear();
        const auto q = state_quarter(PRPS, quarter_);
        const auto y = state_year(PRPS);
        const std::string id = PRES.StateID.clip();
        auto it = std::find_if(state_totals_.begin(), state_totals_.end(),
                               [&](const auto& e) { return e.first == id; });
        if (it == state_totals_.end()) it = state_totals_.insert(state_totals_.end(), {id, StateTotal{}});
        for (std::size_t i = 0; i < kStateFigures; ++i) {
            it->second.quarter[i] += q[i];
            it->second.year[i] += y[i];
        }
        if (!confidential()) continue;
        std::vector<std::string> qc{id, "Q-T-D:"}, yc{"", "Y-T-D:"};
        for (std::size_t i = 0; i < kStateFigures; ++i) {
            qc.push_back(money(q[i]));
            yc.push_back(money(y[i]));
        }
        grid_row(kStateGrid, qc);
        grid_row(kStateGrid, yc);
    }
}

void PrintEmployeeList::locality_summary() {
    if (!confidential()) return;
    heading("Summary of Localities");
    grid_heading(kLocalGrid);
    auto& l = Access_PREmpL();
    l.Clear();
    PREL.EmployeeID = PRE.EmployeeID;
    l.Set(PREL_KEYEMPLOYEELOCALITY, PREL_KEYEMPLOYEELOCALITY);
    while (l.Next() == Level::Benign && PREL.EmployeeID == PRE.EmployeeID) {
        Access_PRPriorL().Clear();
        PRPL.EmployeeID = PRE.EmployeeID;
        PRPL.LocalityID = PREL.LocalityID.view();
        PRPL.EarningsYear = year();
        if (Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) != Level::Benign)
            Access_PRPriorL().Clear();
        std::vector<std::string> qc{PREL.LocalityID.clip(), "Q-T-D:"}, yc{"", "Y-T-D:"};
        for (const auto& f : kLocalFigures) {
            qc.push_back(money(quarter_value(PRPL, f, quarter_)));
            yc.push_back(money(year_value(PRPL, f)));
        }
        grid_row(kLocalGrid, qc);
        grid_row(kLocalGrid, yc);
    }
}

void PrintEmployeeList::history() {
    heading("History");
    grid_heading(kHistoryGrid);
    auto& h = Access_PREmpHst();
    h.Clear();
    PREH.EMPLOYEEID = PRE.EmployeeID;
    h.Set(PREH_KEYEMPLOYEEID, PREH_KEYEMPLOYEEID);
    while (h.Next() == Level::Benign && PREH.EMPLOYEEID == PRE.EmployeeID)
        grid_row(kHistoryGrid, {date_text(PREH.Date), PREH.Type.clip(), PREH.Description.clip(),
                                confidential() ? money(PREH.NEWWAGE) : std::string(), PREH.USERID.clip()});
}

void PrintEmployeeList::notes() {
    heading("Notes");
    grid_heading(kNotesGrid);
    auto& n = Access_Notes();
    n.Clear();
    NOTE.Filename = "PREmp";
    NOTE.EntityID = std::to_string(PRE.EmployeeID);
    const std::string entity = NOTE.EntityID.clip();
    n.Set(NOTE_KEYENTITYID, NOTE_KEYENTITYID);
    while (n.Next() == Level::Benign && NOTE.EntityID == entity && NOTE.Filename == "PREmp")
        grid_row(kNotesGrid, {date_text(NOTE.Date), NOTE.HEADING.clip(), cut(NOTE.NOTE.clip(), 120)});
}

void PrintEmployeeList::accruals() {
    // The time taken in the definition's year, as every other figure of the block.
    read_prior(year());
    heading(accrual_titles_[0] + ", " + accrual_titles_[1] + ", and " + accrual_titles_[2] + " Accruals");
    struct Kind {
        double rate;
        std::string type;
        Decimal frequency;
        std::string interval;
        double earned;
        Decimal limit, year_hours, year_dollars;
    };
    const Kind kinds[] = {
        {PRE.VacRate, PRE.VacType.clip(), PRE.VacFrequency, PRE.VacInterval.clip(), PRE.VacEarned,
         PRE.VacLimit, PRP.YTDVacHoursUser, PRP.YTDVacDollarsUser},
        {PRE.SickRate, PRE.SickType.clip(), PRE.SickFrequency, PRE.SickInterval.clip(), PRE.SickEarned,
         PRE.SickLimit, PRP.YTDSickHoursUser, PRP.YTDSickDollarsUser},
        {PRE.PenRate, PRE.PenType.clip(), PRE.PenFrequency, PRE.PenInterval.clip(), PRE.PenEarned,
         PRE.PenLimit, PRP.YTDPenHoursUser, PRP.YTDPenDollarsUser},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const Kind& c = kinds[k];
        if (c.rate == 0) {
            pair_row(accrual_titles_[k] + " Accrual", "No " + accrual_titles_[k] + " Accrual Defined");
            continue;
        }
        const Decimal r = Decimal::from_double(c.rate, 4);
        std::string text =
            r.to_string() + " " + (c.type == "H" ? "Hour" : "Dollar") + (r > Decimal(1) ? "s" : "");
        text += c.frequency <= Decimal(1) ? " per " + c.interval
                                          : " every " + c.frequency.to_string() + " " + c.interval + "s";
        pair_row(accrual_titles_[k] + " Accrual", text,
                 "Currently Earned:", core::export_number(c.earned, "@n-10.2"));
        pair_row("Limit:", core::export_number(c.limit, "@n-10.2"),
                 "Taken this Year:", hours(c.year_hours) + " Hours  " + money(c.year_dollars));
    }
}

void PrintEmployeeList::tenure() {
    heading("Hiring History / Tenure", "Tenure");
    Decimal worked;
    std::set<Day> periods;
    std::set<int> months;
    auto& t = Access_PRTrans();
    t.Clear();
    PRTR.EmployeeID = PRE.EmployeeID;
    t.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (t.Next() == Level::Benign && PRTR.EmployeeID == PRE.EmployeeID) {
        worked += PRTR.RegHours.value() + PRTR.OvtHours.value() + PRTR.PremiumHours.value();
        if (PRTR.PeriodEndDate) {
            periods.insert(PRTR.PeriodEndDate);
            months.insert(year_of(PRTR.PeriodEndDate) * 12 + month_of(PRTR.PeriodEndDate));
        }
    }
    pair_row("Pay Periods:", std::to_string(periods.size()), "Months Worked:", std::to_string(months.size()));
    pair_row("Hours Worked:", core::export_number(worked, "@n-15.2"));
    grid_heading(kTenureGrid);
    auto& p = Access_PREmpTrm();
    p.Clear();
    PRET.EMPLOYEEID = PRE.EmployeeID;
    p.Set(PRET_KEYEMPLOYEEID, PRET_KEYEMPLOYEEID);
    std::vector<std::vector<std::string>> rows;
    while (p.Next() == Level::Benign && PRET.EMPLOYEEID == PRE.EmployeeID) {
        if (!PRET.HireDate) continue;
        const Day end = PRET.TERMINATIONDATE ? PRET.TERMINATIONDATE : today();
        const int days = end > PRET.HireDate ? end - PRET.HireDate : 0;
        const std::string duration =
            std::to_string(days / 365) + " Years, " + std::to_string(days % 365 / 30) + " Months";
        rows.push_back(
            {date_text(PRET.HireDate), date_text(PRET.TERMINATIONDATE), duration, PRET.REASON.clip()});
    }
    // The newest period first.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) grid_row(kTenureGrid, *it);
}

void PrintEmployeeList::documents() {
    std::vector<std::vector<std::string>> rows;
    auto& e = Access_EXPIRE();
    e.Clear();
    EXP.EMPLOYEEID = PRE.EmployeeID;
    e.Set(EXP_KEYEMPLOYEEID, EXP_KEYEMPLOYEEID);
    while (e.Next() == Level::Benign && EXP.EMPLOYEEID == PRE.EmployeeID)
        rows.push_back({EXP.Document.clip(), date_text(EXP.EFFECTIVEDATE), date_text(EXP.EXPIREDATE),
                        EXP.Carrier.clip(), EXP.PolicyNumber.clip(), EXP.CERTIFICATE == 1 ? "X" : ""});
    grid_block("Documents", kDocumentGrid, rows);
}

// A block of rows under its heading; an employee without rows gets no block at all.
void PrintEmployeeList::grid_block(std::string_view title, const Grid& g,
                                   const std::vector<std::vector<std::string>>& rows) {
    if (rows.empty()) return;
    heading(title);
    grid_heading(g, true);
    for (const auto& r : rows) grid_row(g, r);
}

void PrintEmployeeList::dependents() {
    std::vector<std::vector<std::string>> rows;
    auto& d = Access_PREmpDep();
    d.Clear();
    PREP.EMPLOYEEID = PRE.EmployeeID;
    d.Set(PREP_KEYEMPLOYEEID, PREP_KEYEMPLOYEEID);
    while (d.Next() == Level::Benign && PREP.EMPLOYEEID == PRE.EmployeeID) {
        std::string name = PREP.FirstName.clip();
        if (!PREP.MiddleInitial.empty()) name += " " + PREP.MiddleInitial.clip() + ".";
        name += " " + PREP.LastName.clip();
        // A dependent's number follows the employee's rule.
        std::string ssn = PREP.SSN.clip();
        if (!ssn.empty()) {
            if (!confidential())
                ssn = std::string(kMasked);
            else if (PRLIM.INCLUDEGL == 1)
                ssn.clear();
            else if (PRLIM.INCLUDEGL == 2)
                ssn = "xxx-xx-" + (ssn.size() >= 4 ? ssn.substr(ssn.size() - 4) : ssn);
        }
        rows.push_back(
            {name, PREP.Relationship.clip(), date_text(PREP.BIRTHDATE), ssn, PREP.COMMENTS.clip()});
    }
    grid_block("Dependents", kDependentGrid, rows);
}

void PrintEmployeeList::earnings_history() {
    heading("Earnings History by Year", "Earnings History");
    grid_heading(kHistoryByYearGrid);
    auto& p = Access_PRPrior();
    p.Clear();
    PRP.EmployeeID = PRE.EmployeeID;
    p.Set(PRP_KEYEMPLOYEEYEAR, PRP_KEYEMPLOYEEYEAR);
    std::vector<PRPriorRecord> years;
    while (p.Next() == Level::Benign && PRP.EmployeeID == PRE.EmployeeID) years.push_back(PRP);
    for (const PRPriorRecord& r : years) {
        // The year's state and local tax of every state and locality.
        Decimal state_tax, local_tax;
        auto& s = Access_PRPriorS();
        s.Clear();
        PRPS.EmployeeID = r.EmployeeID;
        PRPS.EarningsYear = r.EarningsYear;
        s.Set(PRPS_KEYEMPLOYEEYEAR, PRPS_KEYEMPLOYEEYEAR);
        while (s.Next() == Level::Benign && PRPS.EmployeeID == r.EmployeeID &&
               PRPS.EarningsYear == r.EarningsYear)
            state_tax += PRPS.YTDStateTaxUser;
        auto& l = Access_PRPriorL();
        l.Clear();
        PRPL.EmployeeID = r.EmployeeID;
        PRPL.EarningsYear = r.EarningsYear;
        l.Set(PRPL_KEYEMPLOYEEYEAR, PRPL_KEYEMPLOYEEYEAR);
        while (l.Next() == Level::Benign && PRPL.EmployeeID == r.EmployeeID &&
               PRPL.EarningsYear == r.EarningsYear)
            local_tax += PRPL.YTDLocalTaxUser;
        std::vector<std::string> cells{std::to_string(r.EarningsYear)};
        for (std::size_t i = 0; i < kFed; ++i) {
            if (i == 6) {
                cells.push_back(money(state_tax));
                cells.push_back(money(local_tax));
            }
            const Decimal v = year_value(r, kFedFigures[i]);
            cells.push_back(i < kHourFigures ? hours(v) : money(v));
        }
        grid_row(kHistoryByYearGrid, cells);
    }
    read_prior(static_cast<std::uint16_t>(year_of(today())));
}

void PrintEmployeeList::direct_deposit() {
    heading("Direct Deposit Settings");
    // PRE:DirectDeposit 1 deposits without pre-notification, 2 with it.
    pairs({{"", box(PRE.DirectDeposit != 0, "Use Direct Deposit for This Employee")},
           {"", box(PRE.DirectDeposit == 2, "Pre-Notification")},
           {"", box(PRE.DirectDepositFullAmt != 0, "Direct Deposit Full Amount")}});
    grid_heading(kDirectDepositGrid, true);
    auto& d = Access_PRDDep();
    d.Clear();
    PRDD.EMPLOYEEID = PRE.EmployeeID;
    d.Set(PRDD_KEYEMPLOYEEID, PRDD_KEYEMPLOYEEID);
    // The voucher password is never shown; bank numbers show whole only to users with the right.
    while (d.Next() == Level::Benign && PRDD.EMPLOYEEID == PRE.EmployeeID) {
        const std::string routing = confidential() ? PRDD.Routing.clip() : last_four(PRDD.Routing.view());
        const std::string account = confidential() ? PRDD.Account.clip() : last_four(PRDD.Account.view());
        const std::string type = PRDD.TYPE == "C" ? "Checking" : PRDD.TYPE == "S" ? "Savings" : "";
        grid_row(kDirectDepositGrid, {PRDD.BankName.clip(), type, routing, account, money(PRDD.CURRENT)});
    }
}

void PrintEmployeeList::take_employee() {
    name_line();
    if (PRLIM.INCLUDEPERSONALDATA) personal_data();
    if (PRLIM.INCLUDEJOBS) w4_information();
    if (PRLIM.UNPAIDEARNINGS) w2_options();
    if (PRLIM.BURDEN) user_fields();
    if (PRLIM.INCLUDEEARNINGSSUMMARY) earnings_summary();
    if (PRLIM.INCLUDEDEDUCTIONSUMMARY) deduction_summary();
    if (PRLIM.INCLUDESTATESSUMMARY) state_summary();
    if (PRLIM.INCLUDELOCALITYSUMMARY) locality_summary();
    if (PRLIM.INCLUDEEQUIPMENT) history();
    if (PRLIM.WCREPORTTYPE) notes();
    if (PRLIM.INCLUDEOTHER) accruals();
    if (PRLIM.DEFERREDCOMPENSATION) tenure();
    if (documents_on()) documents();
    if (dependents_on()) dependents();
    if (PRLIM.COLORCODING && confidential()) earnings_history();
    if (PRLIM.INCLUDEUNIONFRINGES) direct_deposit();
    report().continue_under(nullptr);
    ++printed_;
    if (!photo_only_ || printed_ % 2 == 0) {
        print("?SEPARATOR");
        export_row(kSeparator);
    }
}

void PrintEmployeeList::after_employees() {
    grand_totals();
}

void PrintEmployeeList::grand_totals() {
    if (!confidential() || employees_taken() < 2) return;
    bool headed = false;
    const auto grand_heading = [&] {
        if (headed) return;
        heading("(Grand Totals)");
        headed = true;
    };
    if (PRLIM.INCLUDEEARNINGSSUMMARY) {
        grand_heading();
        heading("Earnings and Tax Summary");
        grid_heading(kEarningsGrid);
        for (int r = 0; r < 2; ++r) {
            const auto& v = r == 0 ? quarter_totals_ : year_totals_;
            std::vector<std::string> cells{r == 0 ? "Quarter to Date:" : "Year to Date:"};
            for (std::size_t i = 0; i < kFed; ++i) {
                if (i == 6) {
                    cells.push_back("");
                    cells.push_back("");
                }
                cells.push_back(i < kHourFigures ? hours(v[i]) : money(v[i]));
            }
            grid_row(kEarningsGrid, cells);
        }
    }
    if (PRLIM.INCLUDEDEDUCTIONSUMMARY && !deduction_totals_.empty()) {
        grand_heading();
        heading("Deduction Summary");
        grid_heading(kDeductionTotalsGrid);
        for (const auto& [number, t] : deduction_totals_)
            grid_row(kDeductionTotalsGrid,
                     {std::to_string(number), t.description, money(t.quarter), money(t.year)});
    }
    if (PRLIM.INCLUDESTATESSUMMARY && !state_totals_.empty()) {
        heading("Summary of State Totals");
        grid_heading(kStateGrid);
        std::vector<std::pair<std::string, StateTotal>> sorted = state_totals_;
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [id, t] : sorted) {
            std::vector<std::string> qc{id, "Q-T-D:"}, yc{"", "Y-T-D:"};
            for (std::size_t i = 0; i < kStateFigures; ++i) {
                qc.push_back(money(t.quarter[i]));
                yc.push_back(money(t.year[i]));
            }
            grid_row(kStateGrid, qc);
            grid_row(kStateGrid, yc);
        }
    }
    if (headed) {
        print("?SEPARATOR");
        export_row(kSeparator);
    }
}

namespace {

Value PrintEmployeeListEntry(std::span<const Value>) {
    PrintEmployeeList run;
    return Value(run.run());
}

}  // namespace

QALPR_PROCEDURE(PrintEmployeeList, Report, "", &PrintEmployeeListEntry);

}  // namespace qal::reports::listings
