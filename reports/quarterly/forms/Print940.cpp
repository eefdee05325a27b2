// Form 940 on plain paper, drawn: pages 1 and 2, Schedule A for a multi-state employer or one that
// paid wages in a credit-reduction state, and the payment voucher 940-V. Every figure is the 940
// set-up's, as it last stood (empty when it has not run).
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalFormReport.h"

namespace qal::reports::quarterly::forms {
namespace {

using report::Mils;

constexpr FormLine kPage1Lines[] = {
    {"3", "Total payments to all employees", "?TOTALPAYMENTS"},
    {"4", "Payments exempt from FUTA tax", "?EXEMPTPAYMENTS"},
    {"5", "Total of payments made to each employee in excess of $7,000", "?PAYMENTSOVER7000"},
    {"6", "Subtotal (line 4 + line 5 = line 6)", "?TOTALEXEMPT"},
    {"7", "Total taxable FUTA wages (line 3 - line 6 = line 7)", "?TOTALTAXABLE"},
    {"8", "FUTA tax before adjustments (line 7 x 0.006 = line 8)", "?GROSSFUTA"},
    {"9", "If ALL of the taxable FUTA wages you paid were excluded from state unemployment tax", "?PART3_9"},
    {"10", "If SOME of the taxable FUTA wages you paid were excluded from state unemployment tax",
     "?PART3_10"},
    {"11", "If credit reduction applies, enter the total from Schedule A (Form 940)", "?PART3_11"},
    {"12", "Total FUTA tax after adjustments (lines 8 + 9 + 10 + 11 = line 12)", "?TOTALFUTATAX"},
    {"13", "FUTA tax deposited for the year, including any overpayment applied from a prior year",
     "?TOTALFUTADEPOSITED"},
    {"14", "Balance due", "?BALANCEDUE"},
    {"15a", "Overpayment", "?OVERPAYMENT"},
};
constexpr FormLine kPage2Lines[] = {
    {"16a", "1st quarter (January 1 - March 31)", "?Q1LIABILITY"},
    {"16b", "2nd quarter (April 1 - June 30)", "?Q2LIABILITY"},
    {"16c", "3rd quarter (July 1 - September 30)", "?Q3LIABILITY"},
    {"16d", "4th quarter (October 1 - December 31)", "?Q4LIABILITY"},
    {"17", "Total tax liability for the year (lines 16a + 16b + 16c + 16d = line 17)", "?TOTALLIABILITY"},
};
constexpr const char* kScheduleAStates[] = {"AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA",
                                            "HI", "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME",
                                            "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM",
                                            "NV", "NY", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX",
                                            "UT", "VA", "VT", "WA", "WI", "WV", "WY", "PR", "VI"};
constexpr std::size_t kScheduleARows = std::size(kScheduleAStates);

class Print940 final : public FederalFormReport {
  public:
    Print940() : FederalFormReport("Print940") {}

  protected:
    void add_pages(report::ReportLayout& l) override {
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        auto text = [](auto& field) { return [&field] { return Value(field.clip()); }; };
        auto year_text = [this](int n) {
            return [this, n] { return Value(years_[static_cast<std::size_t>(n)]); };
        };

        report::Band& p1 =
            FormPage(l, "?PAGE1", "Form 940   Employer's Annual Federal Unemployment (FUTA) Tax Return");
        p1.field("?YEARSTRING", {100, 400, 2500, 200}, "", year_text(0));
        p1.string("?EIN:LABEL", {100, 700, 1900, 170}, "Employer identification number (EIN)");
        AddCharacterBoxes(p1, "?TAXID", 9, 2100, 680);
        p1.field("?MODCOMPANYNAME", {1700, 950, 3500, 170}, "@s40", text(g.ModCompanyName));
        p1.field("?MODTRADENAME", {1700, 1150, 3500, 170}, "@s40", text(g.ModTradeName));
        p1.field("?MODADDRESS", {1700, 1350, 3000, 170}, "@s50", text(g.ModAddress));
        p1.field("?MODADDRESS2", {4800, 1350, 2500, 170}, "@s50", text(g.ModAddress2));
        p1.field("?MODCITY", {1700, 1550, 2500, 170}, "@s30", text(g.ModCity));
        p1.field("?MODSTATE", {4300, 1550, 300, 170}, "@s2", text(g.ModState));
        p1.field("?MODZIP", {4700, 1550, 1000, 170}, "@s10", text(g.ModZip));
        p1.string("?NAME:LABEL", {100, 950, 1500, 170}, "Name (not your trade name)");
        p1.string("?TRADE:LABEL", {100, 1150, 1500, 170}, "Trade name (if any)");
        p1.string("?ADDRESS:LABEL", {100, 1350, 1500, 170}, "Address");
        p1.string("?CITY:LABEL", {100, 1550, 1500, 170}, "City, state, ZIP");
        AddMarkBox(p1, "?AMENDEDRETURN", 5400, 700, "a. Amended");
        AddMarkBox(p1, "?MODSUCCESSOREMPLOYER", 5400, 900, "b. Successor employer");
        AddMarkBox(p1, "?MODNOPAYMENTS", 5400, 1100, "c. No payments to employees");
        AddMarkBox(p1, "?MODFINAL", 5400, 1300, "d. Final");
        p1.string("?LINE1A", {100, 1850, 5000, 170},
                  "1a If you had to pay state unemployment tax in one state only");
        AddCharacterBoxes(p1, "?LOCSTATE", 2, 5300, 1830);
        AddMarkBox(p1, "?PART1B", 200, 2100,
                   "1b If you had to pay state unemployment tax in more than one state");
        AddMarkBox(p1, "?PART2", 200, 2300,
                   "2 If you paid wages in a state that is subject to CREDIT REDUCTION");
        // Lines 3 and 4, the row of line 4's boxes, then lines 5 to 15a.
        AddFormLines(p1, std::span(kPage1Lines).first(2), 2600, 300, "@n-15.2");
        AddFormLines(p1, std::span(kPage1Lines).subspan(2), 2600 + 3 * 300, 300, "@n-15.2");
        static constexpr const char* k4[] = {"4a Fringe benefits", "4b Group-term life insurance",
                                             "4c Retirement/Pension", "4d Dependent care", "4e Other"};
        // Line 4's boxes in two rows under its rule, each label within its column.
        for (int n = 0; n < 5; ++n)
            AddMarkBox(p1, std::string("?PART2_4") + static_cast<char>('A' + n), 600 + (n % 3) * 1800,
                       2600 + 300 + 210 + (n / 3) * 190, k4[n], 1500);
        const Mils y15 = 2600 + 13 * 300 + 250;
        AddMarkBox(p1, "?APPLYCHECK", 200, y15, "Apply to next return.");
        AddMarkBox(p1, "?REFUNDCHECK", 2500, y15, "Send a refund.");
        p1.string("?ROUTING:LABEL", {100, y15 + 300, 1500, 170}, "15c Routing number");
        AddCharacterBoxes(p1, "?ROUTINGDIGIT", 9, 1700, y15 + 280);
        AddMarkBox(p1, "?CHECKINGTRUE", 200, y15 + 600, "Checking");
        AddMarkBox(p1, "?SAVINGSTRUE", 1500, y15 + 600, "Savings");
        p1.string("?ACCOUNT:LABEL", {100, y15 + 900, 1500, 170}, "15e Account number");
        AddCharacterBoxes(p1, "?ACCOUNTDIGIT", 17, 1700, y15 + 880);
        p1.field("?YEARSTRING:6", {100, kFormPageHeight - 250, 1500, 170}, "", year_text(1));
        p1.field("?YEARSTRING:7", {1700, kFormPageHeight - 250, 1500, 170}, "", year_text(2));

        report::Band& p2 = FormPage(l, "?PAGE2", "Form 940 (page 2)");
        p2.field("?MODCOMPANYNAME:2", {100, 400, 3500, 170}, "@s40", text(g.ModCompanyName));
        p2.field("?MODEMPLOYERID", {4000, 400, 2000, 170}, "@s20", text(g.ModEmployerID));
        AddFormLines(p2, kPage2Lines, 700, 300, "@n-21.2b");
        p2.string("?PART6", {100, 2400, 7000, 170}, "Part 6: May we speak with your third-party designee?");
        AddMarkBox(p2, "?THIRDPARTYYES", 200, 2650, "Yes. Designee's name and phone number");
        AddMarkBox(p2, "?THIRDPARTYNO", 200, 2900, "No.");
        p2.field("?DESIGNEENAME", {3200, 2650, 2500, 170}, "@s50", text(g.DesigneeName));
        p2.field("?DESIGNEEPHONE", {5800, 2650, 1500, 170}, "@s14", text(g.DesigneePhone));
        p2.string("?PIN:LABEL", {1500, 2900, 1600, 170}, "Personal Identification Number");
        AddCharacterBoxes(p2, "?PIN", 5, 3200, 2880);
        p2.string("?PART7", {100, 3300, 7000, 170}, "Part 7: Sign here.");
        const SignerPlaces signer = AddSignerCaptions(p2, 3550);
        p2.field("?PART7_NAME", signer.name, "@s40", text(f.Part7Name));
        p2.field("?PART7_TITLE", signer.title, "@s30", text(f.Part7Title));
        p2.field("?PART7_DATE", signer.date, "@d1b",
                 [&f] { return Value(static_cast<long long>(f.Part7Date)); });
        p2.field("?PART7_PHONE", signer.phone, "@s20", text(f.Part7Phone));
        p2.field("?YEARSTRING:2", {100, kFormPageHeight - 250, 1500, 170}, "", year_text(3));

        report::Band& sa = FormPage(
            l, "?SCHEDULEA", "Schedule A (Form 940): Multi-State Employer and Credit Reduction Information");
        sa.field("?YEARSTRING:3", {100, 400, 3500, 170}, "", year_text(4));
        AddCharacterBoxes(sa, "?TAXID", 9, 2100, 650, ":2");
        sa.field("?MODCOMPANYNAME:3", {100, 900, 3500, 170}, "@s40", text(g.ModCompanyName));
        for (std::size_t n = 0; n < kScheduleARows; ++n) {
            const Mils x = n < 27 ? 100 : 3800;
            const Mils y = 1200 + static_cast<Mils>(n < 27 ? n : n - 27) * 300;
            const std::string row = "_" + std::to_string(n + 1);
            sa.string("?STATE" + row, {x, y, 250, 170}, kScheduleAStates[n]);
            AddMarkBox(sa, "?TRUEFALSE" + row, x + 300, y, "");
            sa.field("?FUTAWAGES" + row, {x + 550, y, 1200, 170}, "@n-18.2b", [this, n] {
                  return Value(schedule_[n].wages);
              }).aligned(report::Align::Right);
            sa.field("?REDUCTIONRATE" + row, {x + 1800, y, 600, 170}, "@s10",
                     [this, n] { return Value(schedule_[n].rate); });
            sa.field("?CREDITREDUCTION" + row, {x + 2400, y, 1100, 170}, "@n-18.2b", [this, n] {
                  return Value(schedule_[n].reduction);
              }).aligned(report::Align::Right);
        }
        sa.string("?TOTALCREDITREDUCTION:LABEL", {3800, 9500, 2000, 170}, "Total Credit Reduction");
        sa.field("?TOTALCREDITREDUCTION", {5900, 9500, 1500, 170}, "@n-21.2", [&f] {
              return Value(static_cast<const Decimal&>(f.TotalCreditReduction));
          }).aligned(report::Align::Right);
        sa.field("?YEARSTRING:4", {100, kFormPageHeight - 250, 3500, 170}, "", year_text(5));

        report::Band& v = FormPage(l, "?VOUCHER", "Form 940-V, Payment Voucher");
        v.field("?CALENDARYEAR", {6500, 80, 800, 220}, "@s4", [&f] { return Value(f.YearText.str()); });
        // The year texts end the first line of one IRS sentence and begin the last of another.
        v.field("?STRINGVOUCHERYEAR1", {100, 450, 7300, 170}, "", year_text(6));
        v.string("?VOUCHERTEXT1", {100, 620, 7300, 170},
                 "Form 940 only if your FUTA tax for the fourth quarter (plus any undeposited amounts from "
                 "earlier quarters) is $500 or less.");
        v.string(
            "?VOUCHERTEXT2", {100, 800, 7300, 170},
            "Make your check or money order payable to \u201cUnited States Treasury.\u201d Be sure to enter "
            "your EIN,");
        v.field("?STRINGVOUCHERYEAR2", {100, 970, 7300, 170}, "", year_text(7));
        v.string("?VOUCHER:EIN", {100, 1300, 3000, 170},
                 "1  Enter your employer identification number (EIN).");
        v.box("?VOUCHER:EINBOX", {3200, 1280, 2500, 220}, report::kBlack);
        v.string("?VOUCHER:AMOUNT", {100, 1600, 3000, 170}, "2  Enter the amount of your payment.");
        v.box("?VOUCHER:AMOUNTBOX", {3200, 1580, 2500, 220}, report::kBlack);
        v.string("?VOUCHER:NAME", {100, 1900, 4000, 170}, "3  Enter your business name and address.");
        v.box("?VOUCHER:NAMEBOX", {100, 2150, 7300, 1200}, report::kBlack);
        report::Band& b = l.detail("?SCHEDULEB", 300);
        b.field("?YEARSTRING:5", {100, 0, 1500, 170}, "", year_text(8));

        bind_values(l);
    }

    void print_form() override {
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        const std::string year = f.YearText.str().empty() ? std::string("    ") : f.YearText.str();
        years_ = {"940 for " + year + ":",
                  "(" + year + ")",
                  "in " + year,
                  "(" + year + ")",
                  "Schedule A (Form 940) for " + year,
                  "Schedule A (Form 940) " + year,
                  "To avoid a penalty, make your payment with your " + year,
                  "\u201cForm 940,\u201d and \u201c" + year + "\u201d on your check or money order.",
                  "(" + year + ")"};
        pdf_name("Form 940.pdf");
        g.TaxID = EinBoxes(clip(g.ModEmployerID.str()));
        state_ = f.Part1b.clip() == "X" ? std::array<Mark, 2>{} : CharacterBoxes<2>(f.Part1State.view());
        const std::string option = f.ApplyRefund.clip();
        apply_ = option == "A" ? "x" : "";
        refund_ = option == "R" ? "x" : "";
        routing_ = f.Routing.clip().empty() ? std::array<Mark, 9>{} : CharacterBoxes<9>(f.Routing.view());
        account_ = {};
        checking_ = savings_ = "";
        if (!f.Account.clip().empty()) {
            account_ = CharacterBoxes<17>(f.Account.view());
            (f.RoutingType.clip() == "S" ? savings_ : checking_) = "x";
        }
        if (g.ThirdPartyYes.clip() == "X") {
            no_ = "";
        } else {
            no_ = "X";
            g.ThirdPartyYes = "";
        }
        pin_ = CharacterBoxes<5>(g.DesigneePIN.view());
        if (!print("?PAGE1") || !print("?PAGE2")) return;
        if (f.Part1b.clip() == "X" || f.Part2.clip() == "X") {
            for (std::size_t n = 0; n < kScheduleARows; ++n) {
                schedule_[n] = {};
                const auto row = std::find_if(
                    f.CreditReductionQ.begin(), f.CreditReductionQ.end(),
                    [n](const CreditReductionRow& r) { return r.RQSTATEID.clip() == kScheduleAStates[n]; });
                if (row == f.CreditReductionQ.end()) continue;
                schedule_[n] = {
                    row->RQTAGGED ? "X" : "", row->RQTAXABLEWAGES,
                    "x " + trim(format(Value(static_cast<const Decimal&>(row->RQREDUCTIONRATE)), "@n4.3")),
                    row->RQREDUCTIONAMOUNT};
            }
            if (!print("?SCHEDULEA")) return;
        }
        print("?VOUCHER");
    }

  private:
    void bind_values(report::ReportLayout& l) {
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        auto use = [&l](const std::string& name, std::function<Value()> fn) {
            if (report::Control* c = l.control(name)) c->use = std::move(fn);
        };
        auto mark = [](const auto& m) { return [&m] { return Value(m.clip()); }; };
        const std::pair<const char*, const Decimal*> amounts[] = {
            {"?TOTALPAYMENTS", &f.TotalPayments},
            {"?EXEMPTPAYMENTS", &f.ExemptPayments},
            {"?PAYMENTSOVER7000", &f.PaymentsOver7000},
            {"?TOTALEXEMPT", &f.TotalExempt},
            {"?TOTALTAXABLE", &f.TotalTaxable},
            {"?GROSSFUTA", &f.GrossFUTA},
            {"?PART3_9", &f.Part3_9},
            {"?PART3_10", &f.Part3_10},
            {"?PART3_11", &f.Part3_11},
            {"?TOTALFUTATAX", &f.TotalFUTATax},
            {"?TOTALFUTADEPOSITED", &f.TotalFUTADeposited},
            {"?BALANCEDUE", &f.BalanceDue},
            {"?OVERPAYMENT", &f.Overpayment},
            {"?Q1LIABILITY", &f.QLiability[0]},
            {"?Q2LIABILITY", &f.QLiability[1]},
            {"?Q3LIABILITY", &f.QLiability[2]},
            {"?Q4LIABILITY", &f.QLiability[3]},
            {"?TOTALLIABILITY", &f.TotalLiability}};
        for (const auto& [name, value] : amounts) {
            const Decimal* v = value;
            use(name, [v] { return Value(*v); });
        }
        // Line 4 prints blank when zero.
        if (report::Control* c = l.control("?EXEMPTPAYMENTS")) c->picture = "@n-15.2b";
        for (std::size_t n = 0; n < 9; ++n) {
            use("?TAXID" + std::to_string(n + 1), mark(g.TaxID[n]));
            use("?TAXID" + std::to_string(n + 1) + ":2", mark(g.TaxID[n]));
            use("?ROUTINGDIGIT" + std::to_string(n + 1), mark(routing_[n]));
        }
        for (std::size_t n = 0; n < 17; ++n) use("?ACCOUNTDIGIT" + std::to_string(n + 1), mark(account_[n]));
        for (std::size_t n = 0; n < 5; ++n) {
            use("?PIN" + std::to_string(n + 1), mark(pin_[n]));
            use(std::string("?PART2_4") + static_cast<char>('A' + n), mark(f.Part2_4[n]));
        }
        for (std::size_t n = 0; n < 2; ++n) use("?LOCSTATE" + std::to_string(n + 1), mark(state_[n]));
        for (std::size_t n = 0; n < kScheduleARows; ++n)
            use("?TRUEFALSE_" + std::to_string(n + 1), [this, n] { return Value(schedule_[n].tag); });
        use("?AMENDEDRETURN", mark(f.AmendedReturn));
        use("?MODSUCCESSOREMPLOYER", mark(f.SuccessorEmployer));
        use("?MODNOPAYMENTS", mark(f.NoPayments));
        use("?MODFINAL", mark(f.Final));
        use("?PART1B", mark(f.Part1b));
        use("?PART2", mark(f.Part2));
        use("?THIRDPARTYYES", mark(g.ThirdPartyYes));
        use("?APPLYCHECK", [this] { return Value(apply_); });
        use("?REFUNDCHECK", [this] { return Value(refund_); });
        use("?CHECKINGTRUE", [this] { return Value(checking_); });
        use("?SAVINGSTRUE", [this] { return Value(savings_); });
        use("?THIRDPARTYNO", [this] { return Value(no_); });
    }

    struct ScheduleRow {
        std::string tag;
        Decimal wages;
        std::string rate;
        Decimal reduction;
    };
    std::array<ScheduleRow, kScheduleARows> schedule_;
    std::array<std::string, 9> years_;
    std::array<Mark, 2> state_;
    std::array<Mark, 9> routing_;
    std::array<Mark, 17> account_;
    std::array<Mark, 5> pin_;
    std::string apply_, refund_, checking_, savings_, no_;
};

Value Print940Entry(std::span<const Value>) {
    Print940 report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(Print940, Report, "", &Print940Entry);

}  // namespace qal::reports::quarterly::forms
