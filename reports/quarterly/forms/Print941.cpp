// Form 941 on plain paper, drawn: its two pages, Schedule B for a semiweekly depositor with a
// liability, and the payment voucher 941-V; or the blank voucher alone ("VoucherOnly"). Every
// figure is the 941 set-up's.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalFormReport.h"

namespace qal::reports::quarterly::forms {
namespace {

using report::Mils;

Value money(const Decimal& d) {
    return Value(d);
}

std::string with_year(std::string text, const std::string& year) {
    for (std::size_t at = text.find("????"); at != std::string::npos;
         at = text.find("????", at + year.size()))
        text.replace(at, 4, year);
    return text;
}

constexpr FormLine kPage1Lines[] = {
    {"2", "Wages, tips, and other compensation", "?MOD941_2"},
    {"3", "Federal income tax withheld from wages, tips, and other compensation", "?MOD941_3"},
    {"5a", "Taxable social security wages (column 1)", "?MOD941_5A1"},
    {"", "Taxable social security wages x 0.124 (column 2)", "?MOD941_5A2"},
    {"5b", "Taxable social security tips (column 1)", "?MOD941_5B1"},
    {"", "Taxable social security tips x 0.124 (column 2)", "?MOD941_5B2"},
    {"5c", "Taxable Medicare wages & tips (column 1)", "?MOD941_5C1"},
    {"", "Taxable Medicare wages & tips x 0.029 (column 2)", "?MOD941_5C2"},
    {"5d", "Taxable wages & tips subject to Additional Medicare Tax withholding (column 1)", "?MOD941_5D1:2"},
    {"", "Additional Medicare Tax x 0.009 (column 2)", "?MOD941_5D2"},
    {"5e", "Total social security and Medicare taxes", "?MOD941_5E"},
    {"5f", "Section 3121(q) Notice and Demand-Tax due on unreported tips", "?MOD941_5F"},
    {"6", "Total taxes before adjustments", "?MOD941_6"},
    {"7", "Current quarter's adjustment for fractions of cents", "?MOD941_7"},
    {"8", "Current quarter's adjustment for sick pay", "?MOD941_8"},
    {"9", "Current quarter's adjustments for tips and group-term life insurance", "?MOD941_9"},
    {"10", "Total taxes after adjustments", "?MOD941_10"},
    {"11", "Qualified small business payroll tax credit for increasing research activities", "?MOD941_11"},
    {"12", "Total taxes after adjustments and nonrefundable credits", "?MOD941_12"},
    {"13", "Total deposits for this quarter", "?MOD941_13"},
    {"14", "Balance due", "?MOD941_14"},
    {"15", "Overpayment", "?MOD941_15"},
};

constexpr FormLine kMonthLines[] = {
    {"", "Month 1", "?MOD941_16_1"},
    {"", "Month 2", "?MOD941_16_2"},
    {"", "Month 3", "?MOD941_16_3"},
    {"", "Total liability for quarter", "?MOD941_16T"},
};

class Print941 final : public FederalFormReport {
  public:
    Print941() : FederalFormReport("Print941") {}

  protected:
    void add_pages(report::ReportLayout& l) override {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        auto text = [](auto& field) { return [&field] { return Value(field.clip()); }; };

        report::Band& p1 = FormPage(l, "?PAGE1", "Form 941   Employer's QUARTERLY Federal Tax Return");
        p1.field("?BIGYEAR", {100, 400, 3000, 200}, "", [this] { return Value(big_year_); });
        p1.string("?EIN:LABEL", {100, 700, 1900, 170}, "Employer identification number (EIN)");
        AddCharacterBoxes(p1, "?TAXID", 9, 2100, 680);
        p1.string("?NAME:LABEL", {100, 950, 1500, 170}, "Name (not your trade name)");
        p1.field("?MODCOMPANYNAME", {1700, 950, 3500, 170}, "@s40", text(g.ModCompanyName));
        p1.string("?TRADE:LABEL", {100, 1150, 1500, 170}, "Trade name (if any)");
        p1.field("?MODTRADENAME", {1700, 1150, 3500, 170}, "@s40", text(g.ModTradeName));
        p1.string("?ADDRESS:LABEL", {100, 1350, 1500, 170}, "Address");
        p1.field("?MODADDRESS", {1700, 1350, 3000, 170}, "@s50", text(g.ModAddress));
        p1.field("?MODADDRESS2", {4800, 1350, 2500, 170}, "@s50", text(g.ModAddress2));
        p1.string("?CITY:LABEL", {100, 1550, 1500, 170}, "City, state, ZIP");
        p1.field("?MODCITY", {1700, 1550, 2500, 170}, "@s30", text(g.ModCity));
        p1.field("?MODSTATE", {4300, 1550, 300, 170}, "@s2", text(g.ModState));
        p1.field("?MODZIP", {4700, 1550, 1000, 170}, "@s10", text(g.ModZip));
        p1.field("?STATECODE1", {5800, 1550, 150, 170}, "@s1", [this] { return Value(state_code_[0]); });
        p1.field("?STATECODE2", {5950, 1550, 150, 170}, "@s1", [this] { return Value(state_code_[1]); });
        p1.field("?PROMPTPRINTTHISQUARTER", {100, 1800, 3500, 170}, "",
                 [this] { return Value(quarter_prompt_); });
        static constexpr const char* kQuarterTexts[] = {"1: January, February, March", "2: April, May, June",
                                                        "3: July, August, September",
                                                        "4: October, November, December"};
        for (int q = 1; q <= 4; ++q) {
            const std::string name = "?Q" + std::to_string(q) + "CHECK";
            AddMarkBox(p1, name, 3100 + ((q - 1) % 2) * 2200, 1800 + ((q - 1) / 2) * 200,
                       kQuarterTexts[q - 1], 1900);
        }
        p1.string("?MOD941_1:LABEL", {100, 2250, 5500, 300},
                  "1  Number of employees who received wages, tips, or other compensation for the pay period "
                  "including: Mar. 12 (Quarter 1), June 12 (Quarter 2), Sept. 12 (Quarter 3), or Dec. 12 "
                  "(Quarter 4)")
            .wrapped();
        p1.field("?MOD941_1", {5700, 2250, 1700, 170}, "@n-_6b", [&f] {
              return Value(static_cast<long long>(f.L1));
          }).aligned(report::Align::Right);
        // Lines 2 and 3, line 4's box on a row of its own, then lines 5a to 15.
        AddFormLines(p1, std::span(kPage1Lines).first(2), 2600, 300, "@n-15.2b");
        AddMarkBox(
            p1, "?MOD941_4", 200, 2600 + 2 * 300,
            "4  If no wages, tips, and other compensation are subject to social security or Medicare tax");
        AddFormLines(p1, std::span(kPage1Lines).subspan(2), 2600 + 3 * 300, 300, "@n-15.2b");
        AddMarkBox(p1, "?MOD941_15APPLY", 2000, 2600 + 23 * 300, "Apply to next return.");
        AddMarkBox(p1, "?MOD941_15REFUND", 4500, 2600 + 23 * 300, "Send a refund.");

        report::Band& p2 = FormPage(l, "?PAGE2", "Form 941 (page 2)");
        p2.field("?MODCOMPANYNAME:2", {100, 400, 3500, 170}, "@s40", text(g.ModCompanyName));
        p2.field("?MODEMPLOYERID", {4000, 400, 2000, 170}, "@s20", text(g.ModEmployerID));
        p2.string("?PART2", {100, 650, 7000, 170},
                  "Part 2: Tell us about your deposit schedule and tax liability for this quarter.");
        AddMarkBox(p2, "?LESSTHAN2500", 200, 900, "16  Line 12 on this return is less than $2,500.");
        AddMarkBox(p2, "?MONTHLY", 200, 1100,
                   "You were a monthly schedule depositor for the entire quarter.");
        AddMarkBox(
            p2, "?SEMIWEEKLY", 200, 1300,
            "You were a semiweekly schedule depositor for any part of this quarter (attach Schedule B).");
        AddFormLines(p2, kMonthLines, 1550, 250, "@n-15.2b");
        p2.string("?PART3", {100, 2520, 7000, 170},
                  "Part 3: Tell us about your business. If a question does NOT apply to your business, "
                  "leave it blank.");
        AddMarkBox(p2, "?MODNOMORERETURNS", 200, 2750,
                   "17  If your business has closed or you stopped paying wages", 3500);
        p2.string("?MODFINALWAGEDATE:LABEL", {4000, 2750, 1300, 170}, "Final date wages paid");
        p2.field("?MODFINALWAGEDATE", {5400, 2750, 1200, 170}, "@d1B",
                 [&f] { return Value(static_cast<long long>(f.ModFinalWageDate)); });
        AddMarkBox(
            p2, "?MODSEASONALEMPLOYER", 200, 3000,
            "18  If you are a seasonal employer and you do not have to file a return for every quarter "
            "of the year");
        p2.string("?PART4", {100, 3300, 7000, 170}, "Part 4: May we speak with your third-party designee?");
        AddMarkBox(p2, "?THIRDPARTYYES", 200, 3550, "Yes. Designee's name and phone number");
        AddMarkBox(p2, "?DESIGNEENO", 200, 3800, "No.");
        p2.field("?DESIGNEENAME", {3200, 3550, 2500, 170}, "@s50", text(g.DesigneeName));
        p2.field("?DESIGNEEPHONE", {5800, 3550, 1500, 170}, "@s14", text(g.DesigneePhone));
        p2.string("?DP:LABEL", {1500, 3800, 1600, 170}, "Personal Identification Number");
        AddCharacterBoxes(p2, "?DP", 5, 3200, 3780);
        p2.string("?PART5", {100, 4200, 7000, 170}, "Part 5: Sign here.");
        const SignerPlaces signer = AddSignerCaptions(p2, 4450);
        p2.field("?PRINTEDNAMETITLE", signer.name, "@s100", text(g.PrintedNameTitle));
        p2.field("?SIGNERTITLE", signer.title, "@s100", text(g.SignerTitle));
        p2.field("?DATESIGNED", signer.date, "@d1b",
                 [&g] { return Value(static_cast<long long>(g.DateSigned)); });
        p2.field("?SIGNERPHONE", signer.phone, "@s14", text(g.SignerPhone));
        p2.string("?PAID", {100, 5100, 7000, 170}, "Paid Preparer Use Only");
        AddMarkBox(p2, "?MOD:PPSELFEMPLOYED", 5200, 5100, "Check if you are self-employed");
        // Each preparer's field captioned at its left, as the signer's.
        static constexpr struct {
            const char* control;
            const char* caption;
            Mils x, y;
        } kPreparerCaptions[] = {
            {"?MOD:PPNAME", "Preparer's name", 200, 5350},  {"?MOD:PPPTIN", "PTIN", 4300, 5350},
            {"?MOD:PPFIRMNAME", "Firm's name", 200, 5600},  {"?MOD:PPDATE", "Date", 4300, 5600},
            {"?MOD:PPADDRESS", "Address", 200, 5850},       {"?MOD:PPEIN", "EIN", 4300, 5850},
            {"?MOD:PPCITY", "City, state, ZIP", 200, 6100}, {"?MOD:PPPHONE", "Phone", 4300, 6100}};
        for (const auto& c : kPreparerCaptions)
            p2.string(std::string(c.control) + ":LABEL", {c.x, c.y, 1200, 170}, c.caption);
        p2.field("?MOD:PPNAME", {1550, 5350, 2650, 170}, "@s30", text(f.PPName));
        p2.field("?MOD:PPPTIN", {5550, 5350, 1850, 170}, "@s20", text(f.PPPTIN));
        p2.field("?MOD:PPFIRMNAME", {1550, 5600, 2650, 170}, "@s50", text(f.PPFirmName));
        p2.field("?MOD:PPDATE", {5550, 5600, 1500, 170}, "@d01b",
                 [&f] { return Value(static_cast<long long>(f.PPDate)); });
        p2.field("?MOD:PPADDRESS", {1550, 5850, 2650, 170}, "@s100", text(f.PPAddress));
        p2.field("?MOD:PPEIN", {5550, 5850, 1850, 170}, "@s20", text(f.PPEIN));
        p2.field("?MOD:PPCITY", {1550, 6100, 1500, 170}, "@s30", text(f.PPCity));
        p2.field("?MOD:PPSTATE", {3100, 6100, 300, 170}, "@s2", text(f.PPState));
        p2.field("?MOD:PPZIP", {3450, 6100, 750, 170}, "@s10", text(f.PPZip));
        p2.field("?MOD:PPPHONE", {5550, 6100, 1850, 170}, "@s20", text(f.PPPhone));

        report::Band& sb =
            FormPage(l, "?SCHEDULEB",
                     "Schedule B (Form 941): Report of Tax Liability for Semiweekly Schedule Depositors");
        sb.string("?EIN:LABEL:2", {100, 420, 1900, 170}, "Employer identification number (EIN)");
        AddCharacterBoxes(sb, "?TAXID", 9, 2100, 400, ":2");
        sb.field("?MODCOMPANYNAME:3", {100, 700, 3500, 170}, "@s40", text(g.ModCompanyName));
        sb.string("?YEAR:LABEL", {100, 950, 1000, 170}, "Calendar year");
        AddCharacterBoxes(sb, "?YEAR", 4, 1200, 930);
        for (int q = 1; q <= 4; ++q)
            AddMarkBox(sb, "?Q" + std::to_string(q) + "CHECK:2", 3000 + (q - 1) * 1000, 950,
                       std::to_string(q).c_str());
        static constexpr const char* kMonths[] = {"A", "B", "C"};
        for (std::size_t m = 0; m < 3; ++m) {
            const Mils top = 1300 + static_cast<Mils>(m) * 2900;
            sb.string(std::string("?MONTH") + kMonths[m], {100, top, 1500, 170},
                      "Month " + std::to_string(m + 1));
            // The form's grid: a cell a day, its number boxed at the left, the amount beside it.
            for (int d = 1; d <= 31; ++d) {
                const Mils x = 100 + ((d - 1) % 8) * 900;
                const Mils y = top + 250 + ((d - 1) / 8) * 550;
                const std::string name = std::string("?") + kMonths[m] + std::to_string(d);
                sb.box(name + ":CELL", {x, y - 60, 900, 290}, report::kBlack);
                sb.box(name + ":DAYBOX", {x, y - 60, 200, 290}, report::kBlack);
                sb.string(name + ":DAY", {x, y, 200, 170}, std::to_string(d)).aligned(report::Align::Center);
                sb.field(name, {x + 215, y, 670, 170}, "@n-15.2b", [this, m, d] {
                      return money(boxes_[m][static_cast<std::size_t>(d - 1)]);
                  }).aligned(report::Align::Right);
            }
            const std::string total = std::string("?MOD") + kMonths[m] + "TOTAL";
            Money* totals[] = {&f.ATotal, &f.BTotal, &f.CTotal};
            Money& t = *totals[m];
            sb.string(total + ":LABEL", {4500, top + 2450, 1500, 170},
                      "Tax liability for Month " + std::to_string(m + 1));
            sb.field(total, {6000, top + 2450, 1400, 170}, "@n-15.2b", [&t] {
                  return money(t);
              }).aligned(report::Align::Right);
        }
        sb.string("?MODABCTOTAL:LABEL", {3500, 10000, 2400, 170}, "Total liability for the quarter");
        sb.field("?MODABCTOTAL", {6000, 10000, 1400, 170}, "@n-15.2b", [&f] {
              return money(f.ABCTotal);
          }).aligned(report::Align::Right);

        report::Band& v = FormPage(l, "?VOUCHER", "Form 941-V, Payment Voucher");
        v.field("?MODYEAR", {6500, 80, 800, 220}, "@n_4",
                [&g] { return Value(static_cast<long long>(g.ModYear)); });
        static constexpr const char* kVoucherTexts[] = {
            "Use Form 941-V when making a payment with your ???? Form 941.",
            "Make your check or money order payable to \"United States Treasury\" and write \"???? Form "
            "941\" on it.",
            "Detach here and mail with your payment and ???? Form 941."};
        for (int n = 1; n <= 3; ++n) {
            const std::string name = "?STRINGWITHYEAR:" + std::to_string(n);
            v.field(name, {100, 500 + (n - 1) * 300, 7300, 170}, "",
                    [this, n] { return Value(voucher_[n - 1]); });
            voucher_[n - 1] = kVoucherTexts[n - 1];
        }
        v.string("?VOUCHER:EIN", {100, 1600, 3000, 170},
                 "1  Enter your employer identification number (EIN).");
        v.string("?VOUCHER:AMOUNT", {100, 1900, 3000, 170}, "2  Enter the amount of your payment.");
        v.string("?VOUCHER:PERIOD", {100, 2200, 3000, 170}, "3  Tax Period");
        v.string("?VOUCHER:NAME", {100, 2500, 4000, 170}, "4  Enter your business name and address.");
        v.box("?VOUCHER:EINBOX", {3200, 1580, 2500, 220}, report::kBlack);
        v.box("?VOUCHER:AMOUNTBOX", {3200, 1880, 2500, 220}, report::kBlack);
        v.box("?VOUCHER:NAMEBOX", {100, 2750, 7300, 1200}, report::kBlack);

        bind_values(l);
    }

    void print_form() override {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        const std::string year = g.ModYear ? std::to_string(g.ModYear) : "    ";
        for (std::string& t : voucher_) t = with_year(t, year);
        state_code_[0] = f.ModStateCode.str().substr(0, 1);
        state_code_[1] = f.ModStateCode.str().size() > 1 ? f.ModStateCode.str().substr(1, 1) : "";
        if (run_values().filter == "VoucherOnly" || clip(ReportFilter.str()) == "VoucherOnly") {
            pdf_name("Form 941-V.pdf");
            ReportFilter = "";
            run_values().filter.clear();
            print("?VOUCHER");
            return;
        }
        pdf_name("Form 941.pdf");
        big_year_ = "941 for " + year + ":";
        quarter_prompt_ = "Report for this Quarter of " + year;
        if (f.L4.clip() != "X") f.L4 = "";
        print("?PAGE1");
        const std::string schedule = f.DepositSchedule.clip();
        marks_.semiweekly = schedule == "S" ? "X" : "";
        marks_.monthly = schedule == "M" ? "X" : "";
        marks_.less = schedule != "S" && schedule != "M" ? "X" : "";
        if (schedule != "S" && schedule != "M") f.M1 = f.M2 = f.M3 = f.MTotal = Decimal{};
        if (g.ThirdPartyYes.clip() == "X") {
            marks_.designee_no = "";
            pin_ = CharacterBoxes<5>(g.DesigneePIN.view());
        } else {
            g.DesigneeName = "";
            g.DesigneePhone = "";
            g.DesigneePIN = "";
            g.ThirdPartyYes = "";
            pin_ = {};
            marks_.designee_no = "X";
        }
        print("?PAGE2");
        if (schedule == "S" && !f.ABCTotal.is_zero()) {
            year_boxes_ = CharacterBoxes<4>(std::to_string(g.ModYear));
            for (std::size_t m = 0; m < 3; ++m) {
                boxes_[m] = {};
                for (const DayEntry& e : f.days[m])
                    if (e.day >= 1 && e.day <= 31) boxes_[m][e.day - 1] = e.amount;
            }
            print("?SCHEDULEB");
        }
        print("?VOUCHER");
    }

  private:
    // The fields the tables drew, bound to the figures and marks they print.
    void bind_values(report::ReportLayout& l) {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        auto use = [&l](const std::string& name, std::function<Value()> fn) {
            if (report::Control* c = l.control(name)) c->use = std::move(fn);
        };
        auto mark = [](const auto& m) { return [&m] { return Value(m.clip()); }; };
        const std::pair<const char*, const Decimal*> amounts[] = {
            {"?MOD941_2", &f.L2},     {"?MOD941_3", &f.L3},      {"?MOD941_5A1", &f.L5a1},
            {"?MOD941_5A2", &f.L5a2}, {"?MOD941_5B1", &f.L5b1},  {"?MOD941_5B2", &f.L5b2},
            {"?MOD941_5C1", &f.L5c1}, {"?MOD941_5C2", &f.L5c2},  {"?MOD941_5D1:2", &f.L5d1},
            {"?MOD941_5D2", &f.L5d2}, {"?MOD941_5E", &f.L5e},    {"?MOD941_5F", &f.L5f},
            {"?MOD941_6", &f.L6},     {"?MOD941_7", &f.L7},      {"?MOD941_8", &f.L8},
            {"?MOD941_9", &f.L9},     {"?MOD941_10", &f.L10},    {"?MOD941_11", &f.L11},
            {"?MOD941_12", &f.L12},   {"?MOD941_13", &f.L13},    {"?MOD941_14", &f.L14},
            {"?MOD941_15", &f.L15},   {"?MOD941_16_1", &f.M1},   {"?MOD941_16_2", &f.M2},
            {"?MOD941_16_3", &f.M3},  {"?MOD941_16T", &f.MTotal}};
        for (const auto& [name, value] : amounts) {
            const Decimal* v = value;
            use(name, [v] { return Value(*v); });
        }
        for (std::size_t n = 0; n < 9; ++n) {
            use("?TAXID" + std::to_string(n + 1), mark(g.TaxID[n]));
            use("?TAXID" + std::to_string(n + 1) + ":2", mark(g.TaxID[n]));
        }
        for (std::size_t q = 0; q < 4; ++q) {
            use("?Q" + std::to_string(q + 1) + "CHECK", mark(f.QuarterMark[q]));
            use("?Q" + std::to_string(q + 1) + "CHECK:2", mark(f.QuarterMark[q]));
            use("?YEAR" + std::to_string(q + 1), mark(year_boxes_[q]));
        }
        for (std::size_t n = 0; n < 5; ++n) use("?DP" + std::to_string(n + 1), mark(pin_[n]));
        use("?MOD941_4", mark(f.L4));
        // Only an overpayment can be applied to the next return.
        use("?MOD941_15APPLY", [&f] {
            return Value(static_cast<const Decimal&>(f.L15).sign() > 0 ? f.Apply.clip() : std::string());
        });
        use("?MOD941_15REFUND", mark(f.Refund));
        use("?MODNOMORERETURNS", mark(f.ModNoMoreReturns));
        use("?MODSEASONALEMPLOYER", mark(f.ModSeasonalEmployer));
        use("?THIRDPARTYYES", mark(g.ThirdPartyYes));
        use("?MOD:PPSELFEMPLOYED", mark(f.PPSelfEmployed));
        use("?LESSTHAN2500", [this] { return Value(marks_.less); });
        use("?MONTHLY", [this] { return Value(marks_.monthly); });
        use("?SEMIWEEKLY", [this] { return Value(marks_.semiweekly); });
        use("?DESIGNEENO", [this] { return Value(marks_.designee_no); });
    }

    struct Marks {
        std::string less, monthly, semiweekly, designee_no;
    } marks_;
    std::string big_year_, quarter_prompt_;
    std::string state_code_[2];
    std::string voucher_[3];
    std::array<Mark, 5> pin_;
    std::array<Mark, 4> year_boxes_;
    std::array<std::array<Money, 31>, 3> boxes_;
};

Value Print941Entry(std::span<const Value>) {
    Print941 report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(Print941, Report, "", &Print941Entry);

}  // namespace qal::reports::quarterly::forms
