#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/CertifiedRun.h"

// The government forms of the certified report: WH-347, its legacy layout and the California
// A-1-131. They differ only by their table row: header group, money columns, geometry and paper.
namespace qal::reports::compliance::certified {

namespace {

using report::Align;
using report::Mils;

// The parts of a certified form left of its money columns: name, (exemptions,) craft, OT/ST,
// the seven days, total hours, rate and gross.
constexpr Mils kKindW = 200;
constexpr Mils kRow = 190;
constexpr Mils kBlockHeight = 3 * kRow + 40;  // a craft block

// The figures of a paycheck the forms' money columns print (and total).
enum Figure : std::size_t {
    kFica,
    kWithholding,
    kDeduction3,
    kDeduction4,
    kOtherDeduction,
    kTotalDeductions,
    kNetPay,
    kFederal,
    kStateTax,
    kSdi,
    kVacHoliday,  // the union amounts by certification category, 1 to 7
    kHealthWelfare,
    kPension,
    kTraining,
    kFundAdmin,
    kDues,
    kTravelSubs,
    kSavings,   // the deduction dictionary has no savings mark: printed blank
    kOtherDed,  // the local tax and every deduction no other column takes
    kFigureCount
};
using Figures = std::array<Decimal, kFigureCount>;

struct MoneyColumn {
    Figure what;
    const char* name;
    const char* caption;  // two caption lines; none: the deduction column's own caption
    const char* caption2;
};
constexpr MoneyColumn kWh347Money[] = {
    {kFica, "FICA", "", "FICA"},
    {kWithholding, "WITHHOLDING", "With-", "holding"},
    {kOtherDeduction, "OTHERDEDUCTION", "", "Other"},
    {kTotalDeductions, "TOTALDEDUCTIONS", "Total", "Deductions"},
    {kNetPay, "ADJUSTEDNETPAY", "(9) Net Wages", "Paid for Week"},
};
constexpr MoneyColumn kWh347LegacyMoney[] = {
    {kFica, "FICA", "", "FICA"},
    {kWithholding, "WITHHOLDING", "With-", "holding"},
    {kDeduction3, "LOC:DEDUCTION3", nullptr, nullptr},
    {kDeduction4, "LOC:DEDUCTION4", nullptr, nullptr},
    {kOtherDeduction, "OTHERDEDUCTION", "", "Other"},
    {kTotalDeductions, "TOTALDEDUCTIONS", "Total", "Deduct."},
    {kNetPay, "ADJUSTEDNETPAY", "(10) Net Wages", "Paid for Week"},
};
constexpr MoneyColumn kA1131Money[] = {
    {kFederal, "LOC:FEDTAX", "Fed", "Tax"},
    {kFica, "FICA", "", "FICA"},
    {kStateTax, "LOC:STATETAX", "State", "Tax"},
    {kSdi, "LOC:SDI", "", "SDI"},
    {kVacHoliday, "LOC:VACHOLIDAY", "Vac./", "Hol."},
    {kHealthWelfare, "LOC:HEALTHWELFARE", "Health/", "Welf."},
    {kPension, "LOC:PENSION", "", "Pens."},
    {kTraining, "LOC:TRAINING", "", "Train."},
    {kFundAdmin, "LOC:FUNDADMIN", "Fund", "Admin"},
    {kDues, "LOC:DUES", "", "Dues"},
    {kTravelSubs, "LOC:TRAVELSUBS", "Travel/", "Subs."},
    {kSavings, "LOC:SAVINGS", "", "Sav."},
    {kOtherDed, "LOC:OTHERDED", "", "Other"},
    {kTotalDeductions, "LOC:TOTALDED", "Total", "Deduct."},
    {kNetPay, "ADJUSTEDNETPAY", "Net Pay", "for Week"},
};

// The government forms: what a report type shows and where.
struct FormLayout {
    std::string_view type;
    const char* header;  // page header group
    const char* detail;  // the craft block
    const char* total;   // the job's totals
    const char* final_caption;
    const char* title;
    const char* subtitle;
    int paper;
    report::Rect body;
    Mils header_height;
    Mils craft_w;  // the work classification
    std::span<const MoneyColumn> money;
    bool fraction_pictures;  // each day's hours with the picture its fraction needs (narrow day columns)
    bool exemptions;         // the worker's California exemptions beside the name
    int ruled_rows = 0;      // rows ruled on the form, each with the diagonal of its OT/ST box
    int points = 8;          // the size of its texts
    // The OT/ST column. Split by a diagonal it is wide enough for "O" to stand above the diagonal
    // at the box's left and "S" below it at the box's right, each in its row and clear of it.
    Mils kind_w = kKindW;
};
constexpr FormLayout kForms[] = {
    {kTypeWh347,
     "?PAGEHEADERGROUP347",
     "?CRAFTDETAIL347",
     "?JOBTOTAL347",
     "?FINALSTRING:347",
     "PAYROLL",
     "",
     report::kPaperLetter,
     {250, 3950, 10500, 3200},
     3000,
     1000,
     kWh347Money,
     true,
     false},
    {kTypeWh347Legacy,
     "?PAGEHEADERGROUP347OLD",
     "?CRAFTDETAIL347OLD",
     "?JOBTOTAL347OLD",
     "?FINALSTRING:347OLD",
     "PAYROLL",
     "(For Contractor's Optional Use; See Instructions, Form WH-347 Inst.)",
     report::kPaperLetter,
     {250, 2550, 10500, 5000},
     2300,
     800,
     kWh347LegacyMoney,
     true,
     false,
     8,
     8,
     360},
    {kTypeA1131,
     "?PAGEHEADERGROUPDIR",
     "?CRAFTDETAILDIR",
     "?JOBTOTALDIR",
     "?FINALSTRING:DIR",
     "PUBLIC WORKS PAYROLL REPORTING FORM",
     "",
     report::kPaperLegal,
     {250, 2700, 13500, 5500},  // a quarter inch from the edges, where every printer prints
     2450,
     1000,
     kA1131Money,
     true,
     true,
     0,
     7},
};

const FormLayout* form_of(std::string_view type) {
    for (const FormLayout& f : kForms)
        if (f.type == type) return &f;
    return nullptr;
}

report::Font form_font(const FormLayout& f) {
    return {"Arial", f.points};
}

// Where the columns of a form stand. Each column of figures is as wide as the widest figure or
// caption it prints, in the form's font, with room before the next; the name takes what is left.
struct Geometry {
    Mils name_x, exempt_x, craft_x, kind_x, kind_w, day_x, day_w, hours_x, hours_w, rate_x, rate_w, gross_x,
        gross_w;
    std::vector<Mils> money_x, money_w;
    Mils width, name_w, exempt_w;
    explicit Geometry(const FormLayout& f) {
        const report::Font font = form_font(f);
        const auto fits = [&font](std::initializer_list<std::string_view> texts) {
            return CertifiedRun::widest(font, texts) + 40;
        };
        exempt_w = f.exemptions ? fits({"No. of", "Exempt."}) : 0;
        day_w = fits({"99.99", "Wed"}) + 10;
        hours_w = fits({"999.99", "Hours"}) + 30;
        rate_w = fits({"9,999.999", "of Pay"}) + 50;
        gross_w = fits({"99,999.99", "All Work"}) + 50;
        const std::size_t net = f.money.size() - 1;
        Mils money = 0;
        for (std::size_t n = 0; n < f.money.size(); ++n) {
            const MoneyColumn& c = f.money[n];
            // The net pay's column holds the check number under it.
            const Mils w = !c.caption ? fits({"DEDUCT", "9,999.99"}) + 50
                           : n == net ? fits({c.caption, c.caption2, "99,999.99", "Not Yet Paid"}) + 50
                                      : fits({c.caption, c.caption2, "9,999.99"}) + 50;
            money_w.push_back(w);
            money += w;
        }
        width = f.body.w;
        kind_w = f.kind_w;
        name_w = width - (exempt_w + f.craft_w + kind_w + 7 * day_w + hours_w + rate_w + gross_w + money);
        name_x = 0;
        exempt_x = name_w;
        craft_x = exempt_x + exempt_w;
        kind_x = craft_x + f.craft_w;
        day_x = kind_x + kind_w;
        hours_x = day_x + 7 * day_w;
        rate_x = hours_x + hours_w;
        gross_x = rate_x + rate_w;
        Mils x = gross_x + gross_w;
        for (Mils w : money_w) {
            money_x.push_back(x);
            x += w;
        }
    }
};

// Hours of a day on the form: whole hours without decimals (blank for none), one decimal or two.
std::string day_picture(const Decimal& hours) {
    const std::string plain = hours.to_string();
    const auto point = plain.find('.');
    if (point == std::string::npos) return "@n5b";
    return plain.size() - point - 1 == 1 ? "@n5.1" : "@n5.2";
}

// The worker's withholding exemptions in California, blank without a "CA" record.
std::string california_exemptions(std::uint32_t employee) {
    Access_PREmpS().Clear();
    PRES.EmployeeID = employee;
    PRES.StateID = "CA";
    if (Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE) != data::Level::Benign) return "";
    return std::to_string(PRES.EXEMPTIONS);
}

// The statement page keeps a quarter inch from the paper's edges, also on a form printed from edge
// to edge.
report::Rect form_statement_area(const FormLayout& form) {
    const report::Mils inset = std::max<report::Mils>(0, 250 - form.body.x);
    return {form.body.x + inset, 500, form.body.w - 2 * inset, 7750};
}

class FormRun final : public CertifiedRun {
  public:
    FormRun(const FormLayout& form, const StatementPage* statement)
        : CertifiedRun(statement, form_statement_area(form)), form_(form), g_(form) {}

  protected:
    void add_bands(report::ReportLayout& l) override {
        l.paper = form_.paper;
        l.body = form_.body;
        add_header(l.header({form_.body.x, 250, g_.width, form_.header_height}, form_.header));
        add_form(l.form({form_.body.x, form_.body.y, g_.width, form_.body.h + 50}));

        auto& d = l.detail(form_.detail, kBlockHeight);
        for (int n = 0; n < 3; ++n)
            d.field("?LOC:EMPLOYEEBLOCK" + std::to_string(n + 1), {g_.name_x, n * kRow, g_.name_w - 30, 170},
                    "@s60", [this, n] { return Value(employee_block_[static_cast<std::size_t>(n)]); });
        if (form_.exemptions)
            d.field("?PRES:EXEMPTIONS", {g_.exempt_x, 0, g_.exempt_w - 30, 170}, "@s3", [this] {
                 return Value(first_ ? exemptions_ : std::string());
             }).aligned(Align::Right);
        d.field("?LOC:CRAFTDESCRIPTION", {g_.craft_x, 0, form_.craft_w, 170}, "@s30",
                [this] { return Value(craft_description_); });
        d.field("?CQ:CRAFTID", {g_.craft_x, kRow, form_.craft_w, 170}, "@s8",
                [this] { return Value(craft_id_); });
        add_hour_rows(
            d, "", [this](std::size_t k, bool ovt) { return ovt ? block_.ovt[k] : block_.reg[k]; },
            [this](bool ovt) { return ovt ? block_.hours_ovt : block_.hours; });
        d.field("?RATEOVT", {g_.rate_x, 0, g_.rate_w - 50, 170}, "@n-10.3b", [this] {
             return Value(block_.rate_ovt);
         }).aligned(Align::Right);
        d.field("?RATEREG", {g_.rate_x, kRow, g_.rate_w - 50, 170}, "@n-10.3", [this] {
             return Value(block_.rate_reg);
         }).aligned(Align::Right);
        d.field("?CRAFTGROSS", {g_.gross_x, 0, g_.gross_w - 50, 170}, "@n-12.2", [this] {
             return Value(block_.gross);
         }).aligned(Align::Right);
        d.field("?TRANSGROSS", {g_.gross_x, kRow, g_.gross_w - 50, 170}, "@n-12.2b", [this] {
             return Value(first_ ? figures_.form_gross : Decimal());
         }).aligned(Align::Right);
        for (std::size_t n = 0; n < form_.money.size(); ++n) {
            const MoneyColumn& c = form_.money[n];
            d.field(std::string("?") + c.name, {g_.money_x[n], 0, g_.money_w[n] - 50, 170}, "@n-12.2b",
                    [this, w = c.what] { return Value(first_ ? line_[w] : Decimal()); })
                .aligned(Align::Right);
        }
        const std::size_t net = form_.money.size() - 1;
        d.field("?CHECKNUMBER", {g_.money_x[net], kRow, g_.money_w[net] - 50, 170}, "", [this] {
             return Value(first_ ? figures_.check_number : std::string());
         }).aligned(Align::Right);
        d.line("?CRAFTLINE", {0, 3 * kRow + 20, g_.width, 0});

        auto& t = l.detail(form_.total, 2 * kRow + 80);
        t.line("?JOBTOTALLINE", {0, 0, g_.width, 0}, 20);
        t.field("?JOBTOTALSTR", {g_.name_x, 40, g_.kind_x, 170}, "@s40",
                [this] { return Value(std::to_string(totals_.workers) + " Employees  Totals:"); });
        add_hour_rows(
            t, "GRAND", [this](std::size_t k, bool ovt) { return ovt ? totals_.ovt[k] : totals_.reg[k]; },
            [this](bool ovt) { return ovt ? totals_.hours_ovt : totals_.hours; }, 40);
        t.field("?GRANDCRAFTGROSS", {g_.gross_x, 40, g_.gross_w - 50, 170}, "@n-12.2", [this] {
             return Value(totals_.gross);
         }).aligned(Align::Right);
        t.field("?GRANDTRANSGROSS", {g_.gross_x, 40 + kRow, g_.gross_w - 50, 170}, "@n-12.2", [this] {
             return Value(totals_.trans_gross);
         }).aligned(Align::Right);
        for (std::size_t n = 0; n < form_.money.size(); ++n) {
            const MoneyColumn& c = form_.money[n];
            t.field(std::string("?GRAND") + c.name, {g_.money_x[n], 40, g_.money_w[n] - 50, 170},
                    c.what == kSavings ? "@n-12.2b" : "@n-12.2",
                    [this, w = c.what] { return Value(total_[w]); })
                .aligned(Align::Right);
        }
        auto& none = l.detail("?NOWORKPERFORMED", 300);
        none.string("?NOWORKSTR", {g_.day_x, 60, 7 * g_.day_w + g_.hours_w, 200}, "No Work Performed")
            .aligned(Align::Center);
    }

    report::Font font() const override { return form_font(form_); }
    const char* final_caption() const override { return form_.final_caption; }
    bool deduction_columns() const override {
        return form_.type == kTypeWh347Legacy || form_.type == kTypeA1131;
    }
    bool fringe_total_always() const override { return form_.type == kTypeWh347; }
    Decimal shown_all_work() const override { return figures_.form_gross; }

    // A worker's blocks stay on one page when a page holds them; a worker who goes on to the
    // next page has the name repeated there.
    void begin_worker() override {
        identify_employee();
        const int per_page = std::max<int>(1, form_.body.h / kBlockHeight);
        report().keep_room(std::min(worker_blocks_, per_page) * kBlockHeight);
        named_ = true;
    }

    void print_first_block(const CraftRates&) override {
        fill_line(figures_);
        totals_.trans_gross += figures_.non_tax;  // the forms' gross of all work
        print_block();
    }
    void print_later_block(const CraftRates&) override { print_block(); }

    void print_totals(bool worked) override {
        if (!worked) {
            total_ = Figures{};
            picture_days("GRAND", totals_.reg, totals_.ovt);
            print(form_.total);
            print("?NOWORKPERFORMED");
            print("?PAGE");
            return;
        }
        picture_days("GRAND", totals_.reg, totals_.ovt);
        print(form_.total);
        print("?PAGE");
        total_ = Figures{};
    }

  private:
    void print_block() {
        picture_days("", block_.reg, block_.ovt);
        report().keep_room(kBlockHeight);
        // A later block opening a page: the name again.
        if (!named_ && report().next_top() <= form_.body.y) identify_employee();
        print(form_.detail);
        forget_name();
    }

    // The name prints once a page, on the worker's first block there.
    void forget_name() {
        employee_block_ = {};
        exemptions_.clear();
        named_ = false;
    }

    void add_header(report::Band& h) {
        const Mils w = g_.width;
        h.string("?FORMTITLE", {0, 0, w, 220}, form_.title).aligned(Align::Center);
        h.field("?REPORTTITLE", {0, 230, w, 200}, "@s80", [this] {
             return Value(week_ ? week_->title : std::string());
         }).aligned(Align::Center);
        if (*form_.subtitle)
            h.string("?FORMSUBTITLE", {0, 430, w, 170}, form_.subtitle).aligned(Align::Center);
        h.string(form_.final_caption, {w - 2000, 0, 2000, 220}, "(FINAL)").aligned(Align::Right);
        h.string("?HEADNAMEPROMPT", {0, 600, 2400, 170}, "Name of Contractor or Subcontractor");
        h.field("?HEADNAME", {0, 780, 4000, 190}, "@s60", [this] { return Value(head_name_); });
        h.field("?LOC:COMPANYADDRESS", {0, 960, 4000, 170}, "@s150", [this] { return Value(head_address_); });
        h.field("?LOC:GENERAL", {7300, 600, 250, 190}, "@s1",
                [this] { return Value(std::string(prime_ ? "X" : "")); });
        h.string("?GENERALPROMPT", {7600, 600, 1500, 170}, "Prime Contractor");
        h.field("?LOC:SUB", {7300, 800, 250, 190}, "@s1",
                [this] { return Value(std::string(prime_ ? "" : "X")); });
        h.string("?SUBPROMPT", {7600, 800, 1500, 170}, "Subcontractor");
        h.string("?PAYROLLNOPROMPT", {4200, 600, 1200, 170}, "Payroll No.");
        h.field("?LOC:PAYROLLNUMBER", {4200, 780, 1200, 190}, "@s10", [this] {
            return Value(week_ && week_->payroll_number ? std::to_string(*week_->payroll_number)
                                                        : std::string());
        });
        h.string("?ENDDATEPROMPT", {5600, 600, 1500, 170}, "For Week Ending");
        h.field("?LOC:ENDDATE", {5600, 780, 1500, 190}, "@d1",
                [this] { return Value(week_ ? week_->dates[6] : Day{0}); });
        h.string("?JOBPROMPT", {0, 1150, 2400, 170}, "Project and Location");
        h.field("?JOBNUMBERNAME", {0, 1330, 5500, 190}, "@s80", [this] { return Value(job_label_); });
        h.field("?JOBADDRESS", {0, 1510, 5500, 170}, "@s120", [this] { return Value(job_address_); });
        h.string("?CONTRACTPROMPT", {5600, 1150, 2400, 170}, "Project or Contract No.");
        h.field("?LOC:CONTRACTNO", {5600, 1330, 3000, 190}, "@s30", [this] { return Value(contract_); });

        const Mils y = form_.header_height - 600;
        h.line("?HEADTOPLINE", {0, y - 60, w, 0});
        h.string("?HEAD1", {g_.name_x, y, g_.name_w - 30, 170}, "(1) Name and Individual");
        h.string("?HEAD1B", {g_.name_x, y + kRow, g_.name_w - 30, 170}, "Identifying Number");
        if (form_.exemptions) {
            h.string("?HEADEXEMPT", {g_.exempt_x, y, g_.exempt_w - 20, 170}, "No. of");
            h.string("?HEADEXEMPTB", {g_.exempt_x, y + kRow, g_.exempt_w - 20, 170}, "Exempt.");
        }
        h.string("?HEAD2", {g_.craft_x, y, form_.craft_w, 170}, "(2) Work");
        h.string("?HEAD2B", {g_.craft_x, y + kRow, form_.craft_w, 170}, "Classification");
        h.string("?HEAD3", {g_.kind_x, y, g_.kind_w - 40, 170}, "OT");
        h.string("?HEAD3B", {g_.kind_x, y + kRow, g_.kind_w - 40, 170}, "ST");
        for (std::size_t k = 0; k < 7; ++k) {
            const Mils x = g_.day_x + static_cast<Mils>(k) * g_.day_w;
            h.field("?WEEKDAY_" + std::to_string(k + 1), {x, y, g_.day_w, 170}, "@s3", [this, k] {
                 return Value(week_ ? week_->weekdays[k] : std::string());
             }).aligned(Align::Center);
            h.field("?DAYNUMBER_" + std::to_string(k + 1), {x, y + kRow, g_.day_w, 170}, "@s2", [this, k] {
                 return Value(week_ ? std::to_string(day_of(week_->dates[k])) : std::string());
             }).aligned(Align::Center);
        }
        h.string("?HEAD5", {g_.hours_x, y, g_.hours_w - 30, 170}, "Total").aligned(Align::Right);
        h.string("?HEAD5B", {g_.hours_x, y + kRow, g_.hours_w - 30, 170}, "Hours").aligned(Align::Right);
        h.string("?HEAD6", {g_.rate_x, y, g_.rate_w - 50, 170}, "Rate").aligned(Align::Right);
        h.string("?HEAD6B", {g_.rate_x, y + kRow, g_.rate_w - 50, 170}, "of Pay").aligned(Align::Right);
        h.string("?HEAD7", {g_.gross_x, y, g_.gross_w - 50, 170}, "Gross").aligned(Align::Right);
        h.string("?HEAD7B", {g_.gross_x, y + kRow, g_.gross_w - 50, 170}, "All Work").aligned(Align::Right);
        h.string("?HEAD8", {g_.money_x[0], y - 2 * kRow, g_.width - g_.money_x[0], 170}, "Deductions")
            .aligned(Align::Center);
        for (std::size_t n = 0; n < form_.money.size(); ++n) {
            const MoneyColumn& c = form_.money[n];
            const report::Rect top{g_.money_x[n], y, g_.money_w[n] - 50, 170};
            const report::Rect below{g_.money_x[n], y + kRow, g_.money_w[n] - 50, 170};
            if (c.caption) {
                h.string(std::string("?HEAD") + c.name, top, c.caption).aligned(Align::Right);
                h.string(std::string("?HEAD") + c.name + "B", below, c.caption2).aligned(Align::Right);
            } else {  // a deduction column carries its deduction's abbreviation
                h.field(std::string("?HEAD") + c.name, below, "@s6", [this, w = c.what] {
                     return Value(w == kDeduction3 ? captions_.first : captions_.second);
                 }).aligned(Align::Right);
            }
        }
        h.line("?HEADBOTTOMLINE", {0, y + 2 * kRow + 200, w, 0});
    }

    void add_form(report::Band& f) const {
        const Mils h = form_.body.h + 50;
        const Mils rules[] = {g_.exempt_x, g_.craft_x, g_.kind_x, g_.day_x,
                              g_.hours_x,  g_.rate_x,  g_.gross_x};
        for (Mils x : rules)
            if (x > 0) f.line("?LINEV" + std::to_string(x), {x - 20, 0, 0, h});
        for (Mils x : g_.money_x) f.line("?LINEVM" + std::to_string(x), {x - 20, 0, 0, h});
        // A worker's row per ruled box; the OT/ST box is split by its diagonal, bottom left to top right.
        const Mils row = kBlockHeight;
        for (int k = 0; k < form_.ruled_rows; ++k) {
            const Mils top = static_cast<Mils>(k) * row;
            f.line("?LINEH" + std::to_string(k + 1), {0, top, g_.width, 0});
            f.line("?LINED" + std::to_string(k + 1), {g_.kind_x - 20, top + row, g_.day_x - g_.kind_x, -row});
        }
        if (form_.ruled_rows > 0)
            f.line("?LINEH" + std::to_string(form_.ruled_rows + 1), {0, form_.ruled_rows * row, g_.width, 0});
    }

    // The two rows of hours: overtime above, straight time below, a column per day and the total.
    template <class DayHours, class TotalHours>
    void add_hour_rows(report::Band& b, const std::string& prefix, DayHours day, TotalHours total,
                       Mils top = 0) {
        const std::string picture = form_.fraction_pictures ? "@n5b" : "@n5.2b";
        for (int row = 0; row < 2; ++row) {
            const bool ovt = row == 0;
            const Mils y = top + row * kRow;
            if (prefix.empty()) {
                // Beside a diagonal "O" keeps to the box's upper left, "S" to its lower right.
                const Align at = form_.ruled_rows == 0 ? Align::Center : ovt ? Align::Left : Align::Right;
                const Mils pad = form_.ruled_rows == 0 ? 0 : 30;
                b.string(ovt ? "?KINDO" : "?KINDS", {g_.kind_x + pad, y, g_.kind_w - 40 - pad, 170},
                         ovt ? "O" : "S")
                    .aligned(at);
            }
            for (std::size_t k = 0; k < 7; ++k) {
                const std::string name = "?" + prefix + "DAY" + std::to_string(k + 1) + (ovt ? "O" : "");
                b.field(name, {g_.day_x + static_cast<Mils>(k) * g_.day_w, y, g_.day_w - 20, 170}, picture,
                        [day, k, ovt] { return Value(day(k, ovt)); })
                    .aligned(Align::Right);
            }
            b.field("?" + prefix + (ovt ? "CRAFTHOURSO" : "CRAFTHOURS"),
                    {g_.hours_x, y, g_.hours_w - 30, 170}, "@n-8.2b",
                    [total, ovt] { return Value(total(ovt)); })
                .aligned(Align::Right);
        }
    }

    // Each day's hours get the picture their fraction needs (the current WH-347 only).
    void picture_days(const std::string& prefix, const std::array<Decimal, 7>& reg,
                      const std::array<Decimal, 7>& ovt) {
        if (!form_.fraction_pictures) return;
        const DayControls& days = controls().days[prefix.empty() ? 0 : 1];
        for (std::size_t k = 0; k < 7; ++k) {
            days.reg[k]->picture = day_picture(reg[k]);
            days.ovt[k]->picture = day_picture(ovt[k]);
        }
    }

    // The controls set block after block, found by name once a report rather than every block.
    struct DayControls {
        std::array<report::Control*, 7> reg{}, ovt{};
    };
    struct Controls {
        const report::Report* of = nullptr;
        std::array<DayControls, 2> days;  // a block's, then the totals'
        std::array<report::Control*, 3> block{};
    };
    const Controls& controls() {
        if (controls_.of == &report()) return controls_;
        for (std::size_t p = 0; p < 2; ++p)
            for (std::size_t k = 0; k < 7; ++k) {
                const std::string n = std::string(p == 0 ? "?" : "?GRAND") + "DAY" + std::to_string(k + 1);
                controls_.days[p].reg[k] = report().control(n);
                controls_.days[p].ovt[k] = report().control(n + "O");
            }
        for (std::size_t n = 0; n < controls_.block.size(); ++n)
            controls_.block[n] = report().control("?LOC:EMPLOYEEBLOCK" + std::to_string(n + 1));
        controls_.of = &report();
        return controls_;
    }

    // The worker's name block: name with identification, then the address lines when asked for;
    // without them a blank first line and the name.
    void identify_employee() {
        std::string id;
        if (may_see_ids_ && (PRLIM.PRIORYEAR == 1 || PRE.SSN != 0)) {
            if (PRLIM.PRIORYEAR == 1)
                id = std::to_string(PRE.EmployeeID);
            else if (form_.type == kTypeWh347)  // full or masked: the form shows the last four digits
                id = core::SsnMasked(PRE.SSN, "");
            else
                id = core::SsnText(PRE.SSN,
                                   PRLIM.PRIORYEAR == 2 ? core::SsnShown::LastFour : core::SsnShown::Full,
                                   core::NoSsn::Blank, "xxx-xx-");
        }
        const std::string name = PRE.FullName.clip() + "  (" + id + ")";
        employee_block_ = {"", name, ""};
        if (PRLIM.INCLUDEADDRESSINFO == 0) {
            std::string street = PRE.Address1.clip();
            if (!PRE.Address2.clip().empty()) street += "  " + PRE.Address2.clip();
            const std::string city =
                PRE.City.clip().empty() ? PRE.State.clip() : PRE.City.clip() + ", " + PRE.State.clip();
            employee_block_ = {name, street, trim(city + " " + PRE.Zip.clip())};
        }
        exemptions_ = form_.exemptions ? california_exemptions(PRE.EmployeeID) : std::string();
        // A long name with its whole number takes a narrower face rather than losing its last digits.
        // A worker is named on every week's page: each line is measured once a job.
        if (week_ && week_->job != fitted_job_) {
            fitted_job_ = week_->job;
            for (auto& fitted : fitted_) fitted.clear();
        }
        for (std::size_t n = 0; n < employee_block_.size(); ++n)
            if (report::Control* c = controls().block[n]) {
                if (block_fonts_.size() <= n) block_fonts_.push_back(c->font);
                auto it = fitted_[n].find(employee_block_[n]);
                if (it == fitted_[n].end())
                    it = fitted_[n]
                             .emplace(employee_block_[n],
                                      report::fitting_font(block_fonts_[n], employee_block_[n], c->at.w, 6))
                             .first;
                c->font = it->second;
            }
    }

    // The money columns of a paycheck's first printed block.
    void fill_line(const PaycheckFigures& f) {
        line_ = Figures{};
        line_[kFica] = f.fica;
        line_[kWithholding] = f.withholding;
        line_[kDeduction3] = f.deduction3;
        line_[kDeduction4] = f.deduction4;
        line_[kOtherDeduction] = f.other_deductions;
        line_[kTotalDeductions] = f.form_total_deductions;
        line_[kNetPay] = f.net;
        line_[kFederal] = f.federal;
        line_[kStateTax] = f.state;
        line_[kSdi] = f.sdi;
        if (form_.type == kTypeA1131) {
            const std::array<Decimal, 7> by_category = union_amounts(static_cast<std::uint32_t>(f.trans));
            for (std::size_t n = 0; n < 7; ++n) line_[kVacHoliday + n] = by_category[n];
            // A union dues deduction is dues; what no column names is other, so the columns add up.
            line_[kDues] += f.union_dues;
            line_[kOtherDed] = f.dues_other;
        }
        for (std::size_t n = 0; n < kFigureCount; ++n) total_[n] += line_[n];
    }

    const FormLayout& form_;
    const Geometry g_;
    std::string exemptions_;
    std::array<std::string, 3> employee_block_;
    std::vector<report::Font> block_fonts_;  // the block's faces as laid out
    // The face each line of the name block takes, by its text, for the job's workers.
    std::array<std::unordered_map<std::string, report::Font>, 3> fitted_;
    std::string fitted_job_;
    Controls controls_;
    Figures line_{}, total_{};
    bool named_ = false;  // the name waits for the next block
};

}  // namespace

std::unique_ptr<CertifiedRun> make_form_run(std::string_view type, const StatementPage* statement) {
    const FormLayout* form = form_of(type);
    if (!form) return nullptr;
    return std::make_unique<FormRun>(*form, statement);
}

std::array<Decimal, 7> union_amounts(std::uint32_t trans) {
    std::array<Decimal, 7> out{};
    for (const auto& [craft, amounts] : union_amounts_by_craft(trans))
        for (std::size_t n = 0; n < 7; ++n) out[n] += amounts[n];
    return out;
}

std::map<std::string, std::array<Decimal, 7>> union_amounts_by_craft(std::uint32_t trans) {
    struct Row {
        std::uint16_t table, fringe;
        std::string craft;
        Decimal amount;
    };
    std::vector<Row> rows;
    Access_PRUnTran().Clear();
    PRUNTR.TRANSID = trans;
    Access_PRUnTran().Set(PRUNTR_KEYTRANSID, PRUNTR_KEYTRANSID);
    while (Access_PRUnTran().Next() == data::Level::Benign && PRUNTR.TRANSID == trans)
        if (PRUNTR.UnionID != 0 && PRUNTR.FringeID != 0)
            rows.push_back(
                {PRUNTR.UnionID, PRUNTR.FringeID, PRUNTR.CertifiedCraft.clip(), PRUNTR.AMOUNT.value()});
    std::map<std::string, std::array<Decimal, 7>> out;
    for (const Row& r : rows) {
        Access_PRUnDet().Clear();
        PRUD.TABLEID = r.table;
        Access_PRUnDet().Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
        while (Access_PRUnDet().Next() == data::Level::Benign && PRUD.TABLEID == r.table)
            if (PRUD.FRINGEID == r.fringe && PRUD.CERTCATEGORY >= 1 && PRUD.CERTCATEGORY <= 7)
                out[r.craft][PRUD.CERTCATEGORY - 1] += r.amount;
    }
    return out;
}

}  // namespace qal::reports::compliance::certified
