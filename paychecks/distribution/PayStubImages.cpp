#include "paychecks/distribution/PayStubImages.h"

#include <algorithm>
#include <array>

#include "core/PaycheckSelection.h"
#include "core/SsnText.h"
#include "paychecks/rows/CheckDeposits.h"
#include "paychecks/rows/CheckPrintFields.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCDETAIL.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTFRNG.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using data::Level;
using namespace check_print_fields;

constexpr std::size_t kRateLimit = 9;  // rate lines a stub takes, EIC and cash fringe aside
constexpr const char* kTotalsText = "------------------------TOTALS------------------------";

struct StubDeduction {
    char kind = 'T';  // P payroll tax, T deduction or accrual, Z union fringe
    std::uint32_t id = 0;
    std::string caption;
    Decimal wtd, ytd;
};
struct StubFringe {
    std::string description;
    Decimal wtd, ytd;
};

// The working values of one image.
struct StubImage {
    std::array<Decimal, kCheckTotals> wtd{}, ytd{};
    Decimal vacation, vacation_hours, sick, sick_hours, pension, pension_hours;
    Decimal cash_with_hours, cash_hours, cash_without_hours;
    CheckDeposits deposits;
    bool taxable_fringe = false, nontaxable_fringe = false, accrual = false;
    std::vector<StubDeduction> deductions;
    std::vector<StubFringe> fringes;
    std::vector<StubRateLine> rates;
};

thread_local std::uint32_t reprint_run = 0;
thread_local std::string reprint_data;

// Cut to a number of characters, a multi-byte character counted once.
std::string cut_chars(const std::string& s, std::size_t chars) {
    std::size_t i = 0, n = 0;
    while (i < s.size() && n < chars) {
        const auto c = static_cast<unsigned char>(s[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++n;
    }
    return s.substr(0, std::min(i, s.size()));
}

StubDeduction& deduction(StubImage& img, char kind, std::uint32_t id, const std::string& caption) {
    for (auto& d : img.deductions)
        if (d.kind == kind && d.id == id) return d;
    img.deductions.push_back({kind, id, caption, {}, {}});
    return img.deductions.back();
}

void add_deduction(StubImage& img, char kind, std::uint32_t id, const std::string& caption,
                   const Decimal& amount, bool current) {
    StubDeduction& d = deduction(img, kind, id, caption);
    if (current) d.wtd += amount;
    d.ytd += amount;
}

void add_fringe(StubImage& img, const std::string& description, const Decimal& amount, bool current) {
    auto it = std::find_if(img.fringes.begin(), img.fringes.end(),
                           [&](const StubFringe& f) { return f.description == description; });
    if (it == img.fringes.end()) {
        img.fringes.push_back({description, {}, {}});
        it = img.fringes.end() - 1;
    }
    if (current) it->wtd += amount;
    it->ytd += amount;
}

bool read_fringe(std::uint32_t id) {
    if (id == 0) return false;
    PRF.FRINGEID = id;
    if (Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == Level::Benign) return true;
    Access_PRFringe().Clear();
    return false;
}

// Rows of a file keyed by the paycheck's transaction id.
template <class Rec, class Id>
std::vector<Rec> rows_of(data::FileManager& f, const data::Key& key, Rec& buffer, Id Rec::*trans,
                         std::int32_t paycheck) {
    std::vector<Rec> out;
    const auto id = static_cast<Id>(paycheck);
    f.Clear();
    buffer.*trans = id;
    f.Set(key, key);
    while (f.Next() == Level::Benign && buffer.*trans == id) out.push_back(buffer);
    return out;
}

void add_totals(StubImage& img, const PRTransRecord& p, bool current) {
    const Decimal fica = Decimal(p.SSWithheld) + Decimal(p.MCWithheld) + Decimal(p.T2WITHHELD);
    const Decimal total_pay = Decimal(p.GrossPay) + Decimal(p.NonTaxPay) + Decimal(p.EICPayment);
    const Decimal total_ded = Decimal(p.Federal) + fica + Decimal(p.State) + Decimal(p.Local);
    const Decimal values[kCheckTotals] = {p.RegHours,   p.OvtHours, p.PremiumHours, p.GrossPay, p.NonTaxPay,
                                          p.EICPayment, total_pay,  total_ded,      p.NetPay,   p.Federal,
                                          fica,         p.State,    p.Local};
    for (int t = 0; t < kCheckTotals; ++t) {
        if (current) img.wtd[static_cast<std::size_t>(t)] += values[t];
        img.ytd[static_cast<std::size_t>(t)] += values[t];
    }
    if (current) {
        img.vacation += p.VacationPay;
        img.vacation_hours += p.VacationHours;
        img.sick += p.SickPay;
        img.sick_hours += p.SickHours;
        img.pension += p.PensionPay;
        img.pension_hours += p.PensionHours;
    }
}

void add_tax_deductions(StubImage& img, const PRTransRecord& p, bool current) {
    struct Tax {
        std::uint32_t id;
        const char* caption;
        Decimal amount;
    };
    const Tax taxes[] = {{1, "WCDed", p.WCWithheld},
                         {2, "Unemp", p.StateUnempWith},
                         {3, "Liab", p.LiabWithheld},
                         {4, "SDI", p.SDIWithheld}};
    for (const Tax& t : taxes) {
        if (t.amount.is_zero()) continue;
        add_deduction(img, 'P', t.id, t.caption, t.amount, current);
        if (current) img.wtd[TotalDeductions] += t.amount;
        img.ytd[TotalDeductions] += t.amount;
    }
}

void add_standard_deductions(StubImage& img, std::int32_t trans, bool current) {
    for (const PRTDedRecord& r :
         rows_of(Access_PRTDed(), PRTRD_KEYTRANSID, PRTRD, &PRTDedRecord::TRANSID, trans)) {
        PRD.DEDNUMBER = r.DEDNUMBER;
        const bool known = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign;
        if (!known) Access_PRDed().Clear();
        if (!known || PRD.ACCRUAL == 0) {
            add_deduction(img, 'T', r.DEDNUMBER, PRD.Abbreviation.clip(), r.AMOUNT, current);
        } else if (PRD.SECTION125) {
            // The dagger takes a character of the six the caption holds.
            add_deduction(img, 'T', r.DEDNUMBER, "\u2020" + cut_chars(PRD.Abbreviation.clip(), 5),
                          r.EMPLOYERAMOUNT, current);
            img.accrual = true;
        }
        if (current) img.wtd[TotalDeductions] += r.AMOUNT;
        img.ytd[TotalDeductions] += r.AMOUNT;
    }
}

void add_fringes(StubImage& img, std::int32_t trans, bool current) {
    for (const PRTFRNGRecord& r :
         rows_of(Access_PRTFRNG(), PRTF_KEYTRANSID, PRTF, &PRTFRNGRecord::TRANSID, trans))
        if (read_fringe(r.FRINGEID) && !text_equal(PRF.PAIDBY.view(), "Employee"))
            add_fringe(img, PRF.Description.clip(), r.AMOUNT, current);
}

// The time-off caption of a distribution line charged to the vacation, sick or pension account or
// cost code; "" for any other line.
std::string titled(const FixedString<20>& title, const char* fallback) {
    return (title.clip().empty() ? std::string(fallback) : title.clip()) + " Pay";
}

std::string time_off_caption() {
    struct Kind {
        const FixedString<12>& account;
        const FixedString<14>& cost_code;
        std::string caption;
    };
    const Kind kinds[] = {{SYS.VacationPay, SYS.VACATIONPAYCOSTCODE, titled(SYS.VacationTitle, "Vacation")},
                          {SYS.SICKPAY, SYS.SICKPAYCOSTCODE, titled(SYS.SickTitle, "Sick")},
                          {SYS.PENSIONPAY, SYS.PENSIONPAYCOSTCODE, titled(SYS.PensionTitle, "Pension")}};
    const bool ledger = text_equal(PRDET.DetailType.view(), "G/L Account");
    const bool job = text_equal(PRDET.DetailType.view(), "Job");
    for (const Kind& k : kinds) {
        if (ledger && !k.account.clip().empty() && text_equal(PRDET.GLAccount.view(), k.account.view()))
            return k.caption;
        if (job && !k.cost_code.clip().empty() && text_equal(PRDET.CostCode.view(), k.cost_code.view()))
            return k.caption;
    }
    return {};
}

Decimal rate_of(const Decimal& pay, const Decimal& hours) {
    return hours.is_zero() ? Decimal() : (pay / hours).rounded(3);
}

void add_rate_lines(StubImage& img, std::int32_t trans) {
    for (const PRDetailRecord& d :
         rows_of(Access_PRDetail(), PRDET_KEYTRANSID, PRDET, &PRDetailRecord::TransID, trans)) {
        PRDET = d;
        const std::string caption = time_off_caption();
        const int type = d.RecordType;
        if (type == 3 || type == 4 || type == 6) {
            const std::string text = caption.empty() ? d.Description.clip() : caption;
            const Decimal hours = Decimal(d.RegHours) + Decimal(d.OvtHours) + Decimal(d.PremiumHours);
            const Decimal pay = d.Amount;
            auto it = type == 6 ? std::find_if(img.rates.begin(), img.rates.end(),
                                               [&](const StubRateLine& r) { return r.TYPE == text; })
                                : img.rates.end();
            if (it != img.rates.end()) {
                it->HOURS += hours;
                it->PAY += pay;
                it->RATE = rate_of(it->PAY, it->HOURS);
            } else if (img.rates.size() < kRateLimit) {
                img.rates.push_back({hours, rate_of(pay, hours), pay, 0, text});
            }
        } else if (type == 1) {
            struct Kind {
                Decimal hours, rate, pay;
                const char* text;
            };
            const auto r3 = [](double rate) { return Decimal::from_double(rate, 3); };
            const Kind kinds[] = {{d.RegHours, r3(d.RegRate), d.RegEarnings, "Regular"},
                                  {d.OvtHours, r3(d.OvtRate), d.OvtEarnings, "Overtime"},
                                  {d.PremiumHours, r3(d.PremiumRate), d.PremiumEarnings, "Premium Time"}};
            for (const Kind& k : kinds) {
                if (k.hours.is_zero()) continue;
                const std::string text = caption.empty() ? k.text : caption;
                const Decimal rate = k.rate.rounded(3);
                auto it = std::find_if(img.rates.begin(), img.rates.end(), [&](const StubRateLine& r) {
                    return r.RATE == rate && r.TYPE == text;
                });
                if (it != img.rates.end()) {
                    it->HOURS += k.hours;
                    it->PAY += k.pay;
                } else if (!rate.is_zero() && img.rates.size() < kRateLimit) {
                    img.rates.push_back({k.hours, rate, k.pay, 0, text});
                }
            }
        }
    }
}

void add_union_fringes(StubImage& img, std::int32_t trans) {
    const auto rows = rows_of(Access_PRUnTran(), PRUNTR_KEYTRANSID, PRUNTR, &PRUnTranRecord::TRANSID, trans);
    for (const PRUnTranRecord& u : rows) {
        if (!text_equal(u.PAIDBY.view(), "Employer")) continue;
        const bool fringe = read_fringe(u.FringeID);
        if (u.TAXABLE == 1) {
            const std::string caption =
                u.FringeID == 0 ? "*Cash" : "*" + cut_chars(PRF.Abbreviation.clip(), 5);
            add_deduction(img, 'Z', u.FringeID, caption, u.AMOUNT, true);
            img.taxable_fringe = true;
        }
        if (fringe && !text_equal(PRF.PAIDBY.view(), "Employee"))
            add_fringe(img, PRF.Description.clip(), u.AMOUNT, true);
        if (u.PAIDTOEMPLOYEE == 1) {
            if (Decimal(u.REGULARHOURS).is_zero() && Decimal(u.OVERTIMEHOURS).is_zero() &&
                Decimal(u.PREMIUMHOURS).is_zero()) {
                img.cash_without_hours += u.AMOUNT;
            } else {
                img.cash_with_hours += u.AMOUNT;
                img.cash_hours +=
                    Decimal(u.REGULARHOURS) + Decimal(u.OVERTIMEHOURS) + Decimal(u.PREMIUMHOURS);
            }
        }
    }
    for (const PRUnTranRecord& u : rows) {
        if (text_equal(u.PAIDBY.view(), "Employer") && u.TAXABLE == 1) continue;
        if (!read_fringe(u.FringeID) || !PRF.CHECKSTUB || !text_equal(PRF.PAIDBY.view(), "Employer"))
            continue;
        add_deduction(img, 'Z', u.FringeID, "^" + cut_chars(PRF.Abbreviation.clip(), 5), u.AMOUNT, true);
        img.nontaxable_fringe = true;
    }
}

// ----- the row -----

std::uint32_t next_run_id() {
    auto& rows = Access_PRCPrint();
    rows.Set(PRCP_KEYRUNID);
    const std::uint32_t a = rows.Previous() == Level::Benign ? PRCP.RunID : 0;
    auto& hist = Access_PRCHist();
    hist.Set(PRCH_KEYRUNID);
    const std::uint32_t b = hist.Previous() == Level::Benign ? PRCH.RunID : 0;
    return std::max(a, b) + 1;
}

// The rows of this thread's previous reprint, with their detail rows; other runs' rows stay.
void remove_previous_run() {
    if (reprint_run == 0 || reprint_data != DATAPATH) return;
    auto& rows = Access_PRCPrint();
    auto& detail = Access_PRCDETAIL();
    for (;;) {
        rows.Clear();
        PRCP.RunID = reprint_run;
        rows.Set(PRCP_KEYRUNID, PRCP_KEYRUNID);
        if (rows.Next() != Level::Benign || PRCP.RunID != reprint_run) break;
        const std::uint32_t id = PRCP.PRCPID;
        const std::int64_t position = rows.Position();
        detail.Clear();
        PRCD.PRCPID = id;
        detail.Set(PRCD_KEYPRCPID, PRCD_KEYPRCPID);
        while (detail.Next() == Level::Benign && PRCD.PRCPID == id)
            if (detail.TryDelete() != Level::Benign) data::ShowFailure(data::error() + " Deleting PRDetail");
        if (rows.Reget(position) != Level::Benign || rows.TryDelete() != Level::Benign) {
            data::ShowFailure(data::error() + " Deleting PRCPrint");
            break;
        }
    }
}

std::string employee_name() {
    std::string name = PRE.FirstName.clip() + " ";
    if (!PRE.Middle.clip().empty()) name += PRE.Middle.clip().substr(0, 1) + ". ";
    name += PRE.LastName.clip();
    if (!PRE.Suffix.clip().empty()) name += ", " + PRE.Suffix.clip();
    return cut(trim(name), 30);  // a blank first name leaves no leading blank
}

std::string plain(const Decimal& v) {
    return v.to_string();
}

std::uint32_t write_row(const PayStubEntry& e, StubImage& img, bool multi_rate,
                        const std::string& user_message, const std::string& name,
                        const std::string& name_line) {
    // Deduction slots: payroll taxes, then deductions and accruals by number, then union fringes;
    // a line without a current amount is left out.
    std::stable_sort(img.deductions.begin(), img.deductions.end(),
                     [](const StubDeduction& a, const StubDeduction& b) {
                         return a.kind != b.kind ? a.kind < b.kind : a.id < b.id;
                     });
    std::array<std::string, kDeductionSlots> caption{};
    std::array<Decimal, kDeductionSlots> dwtd{}, dytd{};
    std::string other;
    Decimal owtd, oytd;
    std::size_t slot = 0;
    for (const StubDeduction& d : img.deductions) {
        if (d.wtd.is_zero()) continue;
        if (slot < kDeductionSlots) {
            caption[slot] = d.caption;
            dwtd[slot] = d.wtd;
            dytd[slot] = d.ytd;
            ++slot;
        } else {
            other = "MORE.";
            owtd += d.wtd;
            oytd += d.ytd;
        }
    }
    if (multi_rate) {
        bool more = !owtd.is_zero();
        for (std::size_t i = 8; i < kDeductionSlots; ++i) more = more || !dwtd[i].is_zero();
        if (more) {
            other = "MORE.";
            for (std::size_t i = 7; i < kDeductionSlots; ++i) {
                owtd += dwtd[i];
                oytd += dytd[i];
            }
        } else if (!dwtd[7].is_zero()) {
            other = cut_chars(caption[7], 5);
            owtd = dwtd[7];
            oytd = dytd[7];
        }
    }

    // Cash fringes of the paycheck, then the totals entry, then the breakdown.
    if (!img.cash_with_hours.is_zero())
        img.rates.push_back({img.cash_hours, rate_of(img.cash_with_hours, img.cash_hours),
                             img.cash_with_hours, 0, "Cash Fringe"});
    if (!img.cash_without_hours.is_zero())
        img.rates.push_back({{}, {}, img.cash_without_hours, 0, "Cash Fringe"});
    StubRateLine total{{}, {}, {}, 1, ""};
    for (const StubRateLine& r : img.rates) {
        total.HOURS += r.HOURS;
        total.PAY += r.PAY;
    }
    img.rates.push_back(total);
    const Decimal hours = img.wtd[RegularHours] + img.wtd[OvertimeHours] + img.wtd[PremiumHours];
    const std::vector<BreakdownLine> lines =
        LayOutRateBreakdown(img.rates, img.wtd[TotalPay], hours, img.wtd[NetPay]);

    auto& rows = Access_PRCPrint();
    rows.Clear();
    if (rows.TryPrimeAutoInc() != Level::Benign)
        data::ShowFailure(data::error() + " Autoincrementing PRCPrint");
    R& row = PRCP;
    std::string legend;
    if (img.taxable_fringe) legend = "*Taxable Fringe";
    if (img.nontaxable_fringe) legend += " ^Non-Taxable Fringe";
    if (img.accrual) legend += " \u2020Employer Accrual";
    row.FringeMessage = trim(legend);
    std::string time_off;
    if (SYS.PRVACATIONONSTUB == 1 && PRE.VacEarned != 0)
        time_off =
            (SYS.VacationTitle.clip().empty() ? std::string("Vacation") : SYS.VacationTitle.clip()) +
            " Hrs Remaining: " + plain(Decimal::from_double(PRE.VacEarned, 2) - Decimal(PRE.WTDVacHours));
    if (SYS.PRSICKPAYONSTUB == 1 && PRE.SickEarned != 0)
        time_off +=
            "   " + (SYS.SickTitle.clip().empty() ? std::string("Sick") : SYS.SickTitle.clip()) +
            " Hrs Remaining: " + plain(Decimal::from_double(PRE.SickEarned, 2) - Decimal(PRE.WTDSickHours));
    row.VacationSickMessage = trim(time_off);
    row.PaycheckMessage = trim(clip(user_message) + "     " + row.VacationSickMessage.clip() + "     " +
                               row.FringeMessage.clip());
    row.CheckNumber = e.CheckNumber;
    row.CheckDate = e.CheckDate;
    row.PeriodEndDate = e.PeriodEndDate;
    row.EmployeeID = e.EmployeeID;
    row.EmpNameNumberSSN = name_line;
    row.FullName = name;
    std::string a2 = PRE.Address2.clip();
    const std::string city = PRE.City.clip() + ", " + PRE.State.clip() + "  " + PRE.Zip.clip();
    row.Address1 = cut(PRE.Address1.clip(), 40);
    row.Address2 = cut(a2.empty() ? city : a2, 40);
    row.Address3 = a2.empty() ? std::string() : cut(city, 40);
    for (std::size_t t = 0; t < kTotals.size(); ++t) {
        row.*kTotals[t].wtd = img.wtd[t];
        row.*kTotals[t].ytd = img.ytd[t];
    }
    for (std::size_t i = 0; i < kDeductionSlots; ++i) {
        row.*kDeductionName[i] = cut_chars(caption[i], caption[i].rfind("\u2020", 0) == 0 ? 4 : 6);
        row.*kDeductionWTD[i] = dwtd[i];
        row.*kDeductionYTD[i] = dytd[i];
    }
    row.DeductionNameOther = cut_chars(other, 5);
    row.OtherDeductionsWTD = owtd;
    row.OtherDeductionsYTD = oytd;
    std::size_t f = 0;
    for (const StubFringe& fr : img.fringes) {
        if (f >= kFringeSlots) break;
        if (fr.wtd.is_zero() && fr.ytd.is_zero()) continue;
        row.*kFringeName[f] = fr.description;
        row.*kFringeWTD[f] = fr.wtd;
        row.*kFringeYTD[f] = fr.ytd;
        ++f;
    }
    for (std::size_t i = 0; i < kPayLines && i < lines.size(); ++i) {
        row.*kHours[i] = lines[i].hours;
        row.*kRate[i] = lines[i].rate;
        row.*kPay[i] = lines[i].pay;
        row.*kRateDefinition[i] = lines[i].text;
    }
    img.deposits.write(row);
    row.VacationWTD = img.vacation;
    row.VacationHrsWTD = img.vacation_hours;
    row.SickWTD = img.sick;
    row.SickHrsWTD = img.sick_hours;
    row.PensionWTD = img.pension;
    row.PensionHrsWTD = img.pension_hours;
    row.RunID = reprint_run;
    row.UserID = UserID.view();
    if (rows.TryInsert() != Level::Benign) {
        data::ShowFailure(data::error() + " Inserting PRCPrint");
        return 0;
    }
    return row.PRCPID;
}

}  // namespace

std::string StubSsnText(std::int32_t ssn, std::uint8_t employee_option, std::uint8_t company_option) {
    int option = employee_option == 1 || employee_option == 2 ? employee_option
                 : employee_option == 3                       ? 0
                                                              : -1;
    if (option < 0) option = company_option == 1 || company_option == 2 ? company_option : 0;
    if (option == 0) return {};
    return core::SsnText(ssn, option == 1 ? core::SsnShown::Full : core::SsnShown::LastFour);
}

std::vector<BreakdownLine> LayOutRateBreakdown(std::vector<StubRateLine> lines, const Decimal& pay,
                                               const Decimal& hours, const Decimal& net) {
    std::vector<BreakdownLine> out(kPayLines);
    std::stable_sort(lines.begin(), lines.end(), [](const StubRateLine& a, const StubRateLine& b) {
        if (a.TOTALFLAG != b.TOTALFLAG) return a.TOTALFLAG < b.TOTALFLAG;
        if (a.HOURS != b.HOURS) return a.HOURS > b.HOURS;
        if (a.RATE != b.RATE) return a.RATE > b.RATE;
        return a.PAY > b.PAY;
    });
    const std::size_t shown = std::min<std::size_t>(lines.size(), 10);
    for (std::size_t n = 0; n < shown; ++n) {
        const StubRateLine& r = lines[n];
        if (!r.TOTALFLAG) {
            out[n] = {r.HOURS, r.RATE, r.PAY, r.TYPE};
            continue;
        }
        std::size_t at = n;
        const bool other_pay = r.PAY != pay;
        const auto put = [&](BreakdownLine l) {
            if (at < out.size()) out[at] = std::move(l);
            ++at;
        };
        const std::size_t position = n + 1;
        if (other_pay) put({hours - r.HOURS, {}, pay - r.PAY, "Other Pay:"});
        put({{}, {}, {}, kTotalsText});
        const Decimal gross_pay = other_pay ? pay : r.PAY;
        const Decimal gross_hours = other_pay ? hours : r.HOURS;
        if (position <= 6) {
            put({gross_hours, {}, gross_pay, "Gross Earnings"});
            put({{}, {}, gross_pay - net, "Total Deducted"});
            put({{}, {}, net, "Net Earnings"});
        } else {
            put({gross_hours, {}, gross_pay, ""});
        }
        break;
    }
    return out;
}

std::uint32_t PayStubRunID() {
    return reprint_run;
}

std::vector<std::uint32_t> BuildPayStubImages(std::vector<PayStubEntry>& list, bool multi_rate,
                                              const std::string& user_message) {
    std::vector<std::uint32_t> written;
    data::UnitOfWork work({&Access_PRCPrint(), &Access_PRCDETAIL()});
    if (!work) return written;  // told already: nothing to print from
    remove_previous_run();
    reprint_run = next_run_id();
    reprint_data = DATAPATH;
    std::stable_sort(list.begin(), list.end(), [](const PayStubEntry& a, const PayStubEntry& b) {
        return text_compare(a.SortName, b.SortName) < 0;
    });
    for (const PayStubEntry& e : list) {
        StubImage img;
        PRE.EmployeeID = e.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
            Access_PREmp().Clear();
            PRE.EmployeeID = e.EmployeeID;
        }
        const std::string name = employee_name();
        const std::string ssn = StubSsnText(PRE.SSN, PRE.SSONCHECK, SYS.SSONCHECK);
        const std::string name_line =
            cut("(" + std::to_string(e.EmployeeID) + ") " + clip(name) + "  " + ssn, 50);

        // The employee's posted paychecks of the year up to the listed one.
        std::vector<PRTransRecord> paychecks;
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.EmployeeID = e.EmployeeID;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == e.EmployeeID) {
            if (core::is_voided(PRTR) || year_of(PRTR.CheckDate) != year_of(e.CheckDate) ||
                PRTR.CheckDate > e.CheckDate)
                continue;
            paychecks.push_back(PRTR);
        }
        Decimal eic;
        for (const PRTransRecord& p : paychecks) {
            const bool current = text_equal(p.CheckNo.view(), e.CheckNumber) && p.CheckDate == e.CheckDate;
            add_totals(img, p, current);
            add_tax_deductions(img, p, current);
            add_standard_deductions(img, p.TransID, current);
            add_fringes(img, p.TransID, current);
            if (!current) continue;
            add_rate_lines(img, p.TransID);
            add_union_fringes(img, p.TransID);
            img.deposits.add(p);
            if (!Decimal(p.EICPayment).is_zero())
                img.rates.push_back({{}, {}, p.EICPayment, 0, "Earned Income Credit Payment"});
        }
        PRE.EmployeeID = e.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) Access_PREmp().Clear();
        const std::uint32_t id = write_row(e, img, multi_rate, user_message, name, name_line);
        if (id == 0) {  // told; a reprint missing a stub is no reprint
            (void)work.Track(Level::Fatal);
            break;
        }
        written.push_back(id);
    }
    if (work.Commit() != Level::Benign) {
        if (!work.failed()) data::ShowFailure(data::error() + " Saving PRCPrint");
        written.clear();
    }
    return written;
}

}  // namespace qal::paychecks
