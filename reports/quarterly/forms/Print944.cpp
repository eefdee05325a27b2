// Form 944 on plain paper, drawn: three form pages, a blank page and the payment voucher 944-V; or
// the blank voucher alone ("VoucherOnly"). Every figure is the 944 set-up's.
#include <array>
#include <functional>
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalFormReport.h"

namespace qal::reports::quarterly::forms {
namespace {

using report::Mils;

constexpr FormLine kPage1[] = {
    {"1", "Wages, tips, and other compensation", "?MOD944_1"},
    {"2", "Federal income tax withheld from wages, tips, and other compensation", "?MOD944_2"},
    {"4a", "Taxable social security wages (column 1)", "?MOD944_4A1"},
    {"", "x 0.124 (column 2)", "?MOD944_4A2"},
    {"4a(i)", "Qualified sick leave wages (column 1)", "?MOD944_4AI1"},
    {"", "x 0.062 (column 2)", "?MOD944_4AI2"},
    {"4a(ii)", "Qualified family leave wages (column 1)", "?MOD944_4AII1"},
    {"", "x 0.062 (column 2)", "?MOD944_4AII2"},
    {"4b", "Taxable social security tips (column 1)", "?MOD944_4B1"},
    {"", "x 0.124 (column 2)", "?MOD944_4B2"},
    {"4c", "Taxable Medicare wages & tips (column 1)", "?MOD944_4C1"},
    {"", "x 0.029 (column 2)", "?MOD944_4C2"},
    {"4d", "Taxable wages & tips subject to Additional Medicare Tax withholding (column 1)", "?MOD944_4D1"},
    {"", "x 0.009 (column 2)", "?MOD944_4D2"},
    {"4e", "Total social security and Medicare taxes", "?MOD944_4E"},
    {"5", "Total taxes before adjustments", "?MOD944_5"},
    {"6", "Current year's adjustments", "?MOD944_6"},
    {"7", "Total taxes after adjustments", "?MOD944_7"},
    {"8a", "Qualified small business payroll tax credit for increasing research activities", "?MOD944_8A"},
    {"8b", "Nonrefundable portion of credit for qualified sick and family leave wages", "?MOD944_8B"},
    {"8c", "Nonrefundable portion of employee retention credit", "?MOD944_8C"},
    {"8d", "Total nonrefundable credits", "?MOD944_8D"},
};
constexpr FormLine kPage2[] = {
    {"9", "Total taxes after adjustments and nonrefundable credits", "?MOD944_9"},
    {"10a", "Total deposits for this year", "?MOD944_10A"},
    {"10b", "Deferred amount of the employer share of social security tax", "?MOD944_10B"},
    {"10c", "Deferred amount of the employee share of social security tax", "?MOD944_10C"},
    {"10d", "Refundable portion of credit for qualified sick and family leave wages", "?MOD944_10D"},
    {"10e", "Refundable portion of employee retention credit", "?MOD944_10E"},
    {"10f", "Total deposits, deferrals, and refundable credits", "?MOD944_10F"},
    {"10g", "Total advances received from filing Form(s) 7200 for the year", "?MOD944_10G"},
    {"10h", "Total deposits, deferrals, and refundable credits less advances", "?MOD944_10H"},
    {"11", "Balance due", "?MOD944_11"},
    {"12", "Overpayment", "?MOD944_12"},
    {"13a", "January", "?MOD944_13A:2"},
    {"13b", "February", "?MOD944_13B"},
    {"13c", "March", "?MOD944_13C"},
    {"13d", "April", "?MOD944_13D"},
    {"13e", "May", "?MOD944_13E"},
    {"13f", "June", "?MOD944_13F"},
    {"13g", "July", "?MOD944_13G"},
    {"13h", "August", "?MOD944_13H"},
    {"13i", "September", "?MOD944_15I:2"},
    {"13j", "October", "?MOD944_13J"},
    {"13k", "November", "?MOD944_13K"},
    {"13l", "December", "?MOD944_13L"},
    {"13m", "Total liability for year", "?MOD944_13M"},
};
constexpr FormLine kPage3[] = {
    {"15", "Qualified health plan expenses allocable to qualified sick leave wages", "?MOD944_15"},
    {"16", "Qualified health plan expenses allocable to qualified family leave wages", "?MOD944_16"},
    {"17", "Qualified wages for the employee retention credit", "?MOD944_17"},
    {"18", "Qualified health plan expenses for the employee retention credit", "?MOD944_18"},
    {"19", "Credit from Form 5884-C, line 11, for this year", "?MOD944_19"},
};

class Print944 final : public FederalFormReport {
  public:
    Print944() : FederalFormReport("Print944") {}

  protected:
    void add_pages(report::ReportLayout& l) override {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        auto text = [](auto& field) { return [&field] { return Value(field.clip()); }; };
        auto footer = [this](report::Band& b, const char* name) {
            b.field(name, {100, kFormPageHeight - 250, 2000, 170}, "", [this] { return Value(footer_); });
        };

        report::Band& p1 = FormPage(l, "?PAGE1", "Form 944 for");
        p1.field("?MODYEAR", {1300, 80, 800, 220}, "@N_4",
                 [&g] { return Value(static_cast<long long>(g.ModYear)); });
        p1.string("?EIN:LABEL", {100, 450, 1900, 170}, "Employer identification number (EIN)");
        AddCharacterBoxes(p1, "?TAXID", 9, 2100, 430);
        p1.field("?MODCOMPANYNAME", {1700, 700, 3500, 170}, "@s40", text(g.ModCompanyName));
        p1.field("?MODTRADENAME", {1700, 900, 3500, 170}, "@s40", text(g.ModTradeName));
        p1.field("?MODADDRESS", {1700, 1100, 3000, 170}, "@s50", text(g.ModAddress));
        p1.field("?MODADDRESS2", {4800, 1100, 2500, 170}, "@s50", text(g.ModAddress2));
        p1.field("?MODCITY", {1700, 1300, 2500, 170}, "@s30", text(g.ModCity));
        p1.field("?MODSTATE", {4300, 1300, 300, 170}, "@s2", text(g.ModState));
        p1.field("?MODZIP", {4700, 1300, 1000, 170}, "@s10", text(g.ModZip));
        for (const auto& [name, label] :
             {std::pair{"?NAME:LABEL", "Name (not your trade name)"},
              std::pair{"?TRADE:LABEL", "Trade name (if any)"}, std::pair{"?ADDRESS:LABEL", "Address"},
              std::pair{"?CITY:LABEL", "City"}})
            p1.string(name,
                      {100,
                       700 + 200 * (std::string(name) == "?TRADE:LABEL"     ? 1
                                    : std::string(name) == "?ADDRESS:LABEL" ? 2
                                    : std::string(name) == "?CITY:LABEL"    ? 3
                                                                            : 0),
                       1500, 170},
                      label);
        // Lines 1 and 2, line 3's box on a row of its own, then lines 4a to 8d.
        AddFormLines(p1, std::span(kPage1).first(2), 1650, 340, "@n-15.2");
        AddMarkBox(
            p1, "?MOD944_3", 200, 1650 + 2 * 340,
            "3  If no wages, tips, and other compensation are subject to social security or Medicare tax");
        AddFormLines(p1, std::span(kPage1).subspan(2), 1650 + 3 * 340, 340, "@n-15.2");
        footer(p1, "?STRING202");

        report::Band& p2 = FormPage(l, "?PAGE2", "Form 944 (page 2)");
        p2.field("?MODCOMPANYNAME:2", {100, 400, 3500, 170}, "@s40", text(g.ModCompanyName));
        p2.field("?MODEMPLOYERID", {4000, 400, 2000, 170}, "@s20", text(g.ModEmployerID));
        AddFormLines(p2, kPage2, 650, 300, "@n-15.2");
        AddMarkBox(p2, "?MOD944_12APPLY", 2000, 650 + 10 * 300, "Apply to next return.");
        AddMarkBox(p2, "?MOD944_12REFUND", 4000, 650 + 10 * 300, "Send a refund.");
        AddMarkBox(p2, "?LESSTHAN2500", 200, 8000, "Line 9 is less than $2,500.  Go to Part 3.");
        AddMarkBox(p2, "?MONTHLY", 200, 8250, "Line 9 is $2,500 or more.");
        footer(p2, "?STRING202:2");

        report::Band& p3 = FormPage(l, "?PAGE3", "Form 944 (page 3)");
        p3.field("?MODCOMPANYNAME:3", {100, 400, 3500, 170}, "@s40", text(g.ModCompanyName));
        p3.field("?MODEMPLOYERID:2", {4000, 400, 2000, 170}, "@s20", text(g.ModEmployerID));
        AddMarkBox(p3, "?MODNOMORERETURNS", 200, 700,
                   "14  If your business has closed or you stopped paying wages");
        p3.field("?MODFINALWAGEDATE", {5400, 700, 1200, 170}, "@d1B",
                 [&f] { return Value(static_cast<long long>(f.FinalWageDate)); });
        AddFormLines(p3, kPage3, 1000, 300, "@n-15.2");
        p3.string("?PART4", {100, 2450, 7000, 170}, "Part 4: May we speak with your third-party designee?");
        AddMarkBox(p3, "?THIRDPARTYYES", 200, 2700, "Yes. Designee's name");
        AddMarkBox(p3, "?DESIGNEENO", 200, 2950, "No.");
        p3.field("?DESIGNEENAME", {2500, 2700, 3000, 170}, "@s50", text(g.DesigneeName));
        p3.string("?DP:LABEL", {1500, 2950, 1600, 170}, "Personal Identification Number");
        AddCharacterBoxes(p3, "?DP", 5, 3200, 2930);
        p3.string("?PART5", {100, 3200, 7000, 170}, "Part 5: Sign here.");
        const SignerPlaces signer = AddSignerCaptions(p3, 3400);
        p3.field("?PRINTEDNAMETITLE", signer.name, "@s100", text(g.PrintedNameTitle));
        p3.field("?PRINTEDTITLE", signer.title, "@s100", text(f.PrintedTitle));
        p3.field("?DATESIGNED", signer.date, "@d1b",
                 [&g] { return Value(static_cast<long long>(g.DateSigned)); });
        p3.field("?SIGNERPHONE", signer.phone, "@s14", text(g.SignerPhone));
        p3.string("?PAID", {100, 4100, 7000, 170}, "Paid Preparer Use Only");
        p3.box("?PAID:BOX", {100, 4300, 7300, 1200}, report::kBlack);
        footer(p3, "?STRING202:3");

        report::Band& p4 = FormPage(l, "?PAGE4", "");
        p4.string("?BLANK", {2500, 5000, 3000, 200}, "This page intentionally left blank");

        report::Band& v = FormPage(l, "?VOUCHER", "Form 944-V, Payment Voucher");
        v.field("?MODYEAR:2", {6500, 80, 800, 220}, "@n_4",
                [&g] { return Value(static_cast<long long>(g.ModYear)); });
        v.string("?VOUCHER:EIN", {100, 600, 3000, 170},
                 "1  Enter your employer identification number (EIN).");
        v.box("?VOUCHER:EINBOX", {3200, 580, 2500, 220}, report::kBlack);
        v.string("?VOUCHER:AMOUNT", {100, 900, 3000, 170}, "2  Enter the amount of your payment.");
        v.box("?VOUCHER:AMOUNTBOX", {3200, 880, 2500, 220}, report::kBlack);
        v.string("?VOUCHER:NAME", {100, 1200, 4000, 170}, "3  Enter your business name and address.");
        v.box("?VOUCHER:NAMEBOX", {100, 1450, 7300, 1200}, report::kBlack);

        bind_values(l);
    }

    void print_form() override {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        footer_ = "(" + (g.ModYear ? std::to_string(g.ModYear) : std::string("    ")) + ")";
        if (clip(ReportFilter.str()) == "VoucherOnly" || run_values().filter == "VoucherOnly") {
            pdf_name("Form 944-V.pdf");
            ReportFilter = "";
            run_values().filter.clear();
            print("?VOUCHER");
            return;
        }
        pdf_name("Form 944.pdf");
        if (f.L3.clip() != "X") f.L3 = "";
        const bool less = f.L9 < Decimal(2500);
        less_ = less ? "X" : "";
        more_ = less ? "" : "X";
        if (g.ThirdPartyYes.clip() == "X") {
            no_ = "";
            pin_ = CharacterBoxes<5>(g.DesigneePIN.view());
        } else {
            // The designee's phone stays: the form has no place for it.
            g.DesigneeName = "";
            g.DesigneePIN = "";
            g.ThirdPartyYes = "";
            pin_ = {};
            no_ = "X";
        }
        for (const char* band : {"?PAGE1", "?PAGE2", "?PAGE3", "?PAGE4", "?VOUCHER"})
            if (!print(band)) break;
    }

  private:
    void bind_values(report::ReportLayout& l) {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        auto use = [&l](const std::string& name, std::function<Value()> fn) {
            if (report::Control* c = l.control(name)) c->use = std::move(fn);
        };
        auto mark = [](const auto& m) { return [&m] { return Value(m.clip()); }; };
        const std::pair<const char*, const Decimal*> amounts[] = {
            {"?MOD944_1", &f.L1},         {"?MOD944_2", &f.L2},         {"?MOD944_4A1", &f.L4a1},
            {"?MOD944_4A2", &f.L4a2},     {"?MOD944_4AI1", &f.L4ai1},   {"?MOD944_4AI2", &f.L4ai2},
            {"?MOD944_4AII1", &f.L4aii1}, {"?MOD944_4AII2", &f.L4aii2}, {"?MOD944_4B1", &f.L4b1},
            {"?MOD944_4B2", &f.L4b2},     {"?MOD944_4C1", &f.L4c1},     {"?MOD944_4C2", &f.L4c2},
            {"?MOD944_4D1", &f.L4d1},     {"?MOD944_4D2", &f.L4d2},     {"?MOD944_4E", &f.L4e},
            {"?MOD944_5", &f.L5},         {"?MOD944_6", &f.L6},         {"?MOD944_7", &f.L7},
            {"?MOD944_8A", &f.L8a},       {"?MOD944_8B", &f.L8b},       {"?MOD944_8C", &f.L8c},
            {"?MOD944_8D", &f.L8d},       {"?MOD944_9", &f.L9},         {"?MOD944_11", &f.L11},
            {"?MOD944_12", &f.L12},       {"?MOD944_13A:2", &f.L13[0]}, {"?MOD944_15I:2", &f.L13[8]},
            {"?MOD944_13M", &f.L13[12]}};
        for (const auto& [name, value] : amounts) {
            const Decimal* v = value;
            use(name, [v] { return Value(*v); });
        }
        for (std::size_t i = 0; i < 8; ++i)
            use(std::string("?MOD944_10") + static_cast<char>('A' + i), [&f, i] { return Value(f.L10[i]); });
        for (std::size_t i = 1; i < 12; ++i)
            if (i != 8)
                use(std::string("?MOD944_13") + static_cast<char>('A' + i),
                    [&f, i] { return Value(f.L13[i]); });
        for (std::size_t i = 0; i < 5; ++i)
            use("?MOD944_" + std::to_string(15 + i), [&f, i] { return Value(f.L15_19[i]); });
        for (std::size_t n = 0; n < 9; ++n) use("?TAXID" + std::to_string(n + 1), mark(g.TaxID[n]));
        for (std::size_t n = 0; n < 5; ++n) use("?DP" + std::to_string(n + 1), mark(pin_[n]));
        use("?MOD944_3", mark(f.L3));
        use("?MOD944_12APPLY", mark(f.Apply));
        use("?MOD944_12REFUND", mark(f.Refund));
        use("?MODNOMORERETURNS", mark(f.NoMoreReturns));
        use("?THIRDPARTYYES", mark(g.ThirdPartyYes));
        use("?LESSTHAN2500", [this] { return Value(less_); });
        use("?MONTHLY", [this] { return Value(more_); });
        use("?DESIGNEENO", [this] { return Value(no_); });
    }

    std::string footer_, less_, more_, no_;
    std::array<Mark, 5> pin_;
};

Value Print944Entry(std::span<const Value>) {
    Print944 report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(Print944, Report, "", &Print944Entry);

}  // namespace qal::reports::quarterly::forms
