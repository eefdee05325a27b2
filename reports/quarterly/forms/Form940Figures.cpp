#include "reports/quarterly/forms/Form940Figures.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/FormFiguresFile.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/procedures.h"
#include "reports/quarterly/forms/KeptFigures.h"
#include "reports/quarterly/forms/PayrollYearRows.h"

namespace qal::reports::quarterly::forms {
namespace {

using data::Level;

struct StateName {
    const char* id;
    const char* name;
};
constexpr StateName kStates[] = {
    {"AK", "Alaska"},       {"AL", "Alabama"},        {"AR", "Arkansas"},      {"AZ", "Arizona"},
    {"CA", "California"},   {"CO", "Colorado"},       {"CT", "Connecticut"},   {"DC", "District of Columbia"},
    {"DE", "Delaware"},     {"FL", "Florida"},        {"GA", "Georgia"},       {"HI", "Hawaii"},
    {"IA", "Iowa"},         {"ID", "Idaho"},          {"IL", "Illinois"},      {"IN", "Indiana"},
    {"KS", "Kansas"},       {"KY", "Kentucky"},       {"LA", "Louisiana"},     {"MA", "Massachusetts"},
    {"MD", "Maryland"},     {"ME", "Maine"},          {"MI", "Michigan"},      {"MN", "Minnesota"},
    {"MO", "Missouri"},     {"MS", "Mississippi"},    {"MT", "Montana"},       {"NC", "North Carolina"},
    {"ND", "North Dakota"}, {"NE", "Nebraska"},       {"NH", "New Hampshire"}, {"NJ", "New Jersey"},
    {"NM", "New Mexico"},   {"NV", "Nevada"},         {"NY", "New York"},      {"OH", "Ohio"},
    {"OK", "Oklahoma"},     {"OR", "Oregon"},         {"PA", "Pennsylvania"},  {"PR", "Puerto Rico"},
    {"RI", "Rhode Island"}, {"SC", "South Carolina"}, {"SD", "South Dakota"},  {"TN", "Tennessee"},
    {"TX", "Texas"},        {"UT", "Utah"},           {"VA", "Virginia"},      {"VT", "Vermont"},
    {"WA", "Washington"},   {"WI", "Wisconsin"},      {"WV", "West Virginia"}, {"WY", "Wyoming"},
};

Decimal product(const Decimal& a, const Decimal& b) {
    return (a * b).rounded(2);
}

// The year's final list (GETCREDITREDUCTION): the fraction, 0 for a state it leaves out; nothing
// for a year without a list.
std::optional<Decimal> listed_reduction(std::uint16_t year, const std::string& state) {
    const std::vector<Value> args{Value(static_cast<long long>(year)), Value(state)};
    const auto answer = ProcedureTable::instance().call("GETCREDITREDUCTION", args);
    const Value* v = std::get_if<Value>(&answer);
    if (!v || v->as_text().empty()) return std::nullopt;
    return v->as_decimal();
}

}  // namespace

std::string CreditReductionStateName(std::string_view state) {
    for (const StateName& s : kStates)
        if (state == s.id) return s.name;
    return "";
}

std::size_t& CreditReductionCurrent() {
    static std::size_t current = 0;
    return current;
}

void BuildCreditReductionQ(Form940Figures& f, std::uint16_t year) {
    std::map<std::string, Decimal> rates;
    auto& st = Access_PRState();
    st.Set(PRS_KEYSTATEID);
    while (st.Next() == Level::Benign)
        rates[PRS.StateID.clip()] = ((Decimal::from_text("5.4") - PRS.FUTACREDIT) / Decimal(100)).rounded(3);
    for (const StateName& s : kStates) rates.try_emplace(s.id, Decimal{});
    rates.try_emplace("VI", Decimal{});
    // The Department of Labor's final list of the year decides; a state's typed FUTA credit only
    // for a year the module has no list of.
    for (auto& [id, rate] : rates)
        if (const auto listed = listed_reduction(year, id)) rate = *listed;
    f.CreditReductionQ.clear();
    for (const auto& [id, rate] : rates) {
        CreditReductionRow row;
        row.RQSTATEID = id;
        if (!row.RQREDUCTIONRATE.assign(rate)) row.RQREDUCTIONRATE = Decimal{};
        f.CreditReductionQ.push_back(row);
    }
}

void Fill940StateLines(Form940Figures& f, std::uint16_t year) {
    std::set<std::string> states;
    auto& priors = Access_PRPriorS();
    const data::FieldsRead fields(priors, {"StateID", "EarningsYear", "YTDUnemploymentWagesUser"});
    priors.Set(PRPS_KEYEMPLOYEESTATEYEAR);
    while (priors.Next() == Level::Benign)
        if (PRPS.EarningsYear == year && !Decimal(PRPS.YTDUnemploymentWagesUser).is_zero() &&
            !PRPS.StateID.clip().empty())
            states.insert(PRPS.StateID.clip());
    if (states.size() == 1) {
        f.Part1State = *states.begin();
        f.Part1b = "";
    } else if (states.size() > 1) {
        f.Part1State = "";
        f.Part1b = "X";
    }
}

std::optional<std::string> Compute940FromHistory(Form940Figures& f, std::uint16_t year) {
    for (Money* m : {&f.TotalPayments, &f.ExemptPayments, &f.PaymentsOver7000, &f.TotalFUTADeposited})
        *m = Decimal{};
    for (Money& m : f.QLiability) m = Decimal{};
    for (CreditReductionRow& r : f.CreditReductionQ) {
        r.RQTAGGED = 0;
        r.RQTAGGEDICON = 1;
        r.RQTAXABLEWAGES = Decimal{};
        r.RQREDUCTIONAMOUNT = Decimal{};
        for (Money& q : r.RQQAMOUNT) q = Decimal{};
    }
    PRTY = PRTAXYRRecord{};
    PRTY.YEAR = year;
    if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) != Level::Benign)
        return "There are no federal tax figures for " + std::to_string(year) +
               ", so its FUTA wage base is not known.|Set up the federal figures of " + std::to_string(year) +
               " before preparing its Form 940.";
    const Decimal base = PRTY.FEDUNEMPLIMIT;

    std::uint16_t lowest = 65000, highest = 0;
    auto& fiscal = Access_GLFISCAL();
    fiscal.Set(GLF_KEYFISCALPERIODDOWN);
    while (fiscal.Next() == Level::Benign)
        if (year_of(GLF.StartDate) == year) {
            lowest = std::min(lowest, GLF.FiscalPeriod);
            highest = std::max(highest, GLF.FiscalPeriod);
        }

    std::array<Decimal, 4> taxable{};
    const PayrollYearRows rows = ReadPayrollYearRows(year, PRE_KEYEMPLOYEENAME, true);
    for (const std::uint32_t id : rows.employees) {
        const auto found = rows.prior.find(id);
        if (found == rows.prior.end()) continue;
        const PRPriorRecord& prior = found->second;
        f.TotalPayments = f.TotalPayments + prior.YTDFedGrossUser;
        const Decimal futa_gross = prior.YTDFedGrossUser - prior.YTDNonFUTAUser;
        if (futa_gross >= base) f.PaymentsOver7000 = f.PaymentsOver7000 + (futa_gross - base);

        if (const auto checks = rows.checks.find(id); checks != rows.checks.end() && lowest <= highest)
            for (const PaycheckFigures& check : checks->second) {
                if (check.fp_paid < lowest || check.fp_paid > highest) continue;
                f.TotalFUTADeposited = f.TotalFUTADeposited + check.fed_unemp;
                const std::size_t q = static_cast<std::size_t>((month_of(check.check_date) - 1) / 3);
                const auto lines = rows.futa_lines.find(check.trans);
                if (lines == rows.futa_lines.end()) continue;
                for (const auto& [state, wages] : lines->second) {
                    auto row = std::find_if(
                        f.CreditReductionQ.begin(), f.CreditReductionQ.end(),
                        [&](const CreditReductionRow& r) { return r.RQSTATEID.clip() == state; });
                    if (row == f.CreditReductionQ.end()) continue;
                    row->RQTAXABLEWAGES = row->RQTAXABLEWAGES + wages;
                    row->RQQAMOUNT[q] = row->RQQAMOUNT[q] + wages;
                    row->RQTAGGED = 1;
                    row->RQTAGGEDICON = 2;
                }
            }

        std::array<Decimal, 4> exemption{};
        if (const auto ded = rows.deductions.find(id); ded != rows.deductions.end())
            for (const PRPriorDRecord& row : ded->second) {
                const auto rule = rows.rules.find(static_cast<std::uint16_t>(row.DedNumber.to_int64()));
                if (rule == rows.rules.end()) continue;
                const Decimal quarter[] = {row.QUARTER1USER, row.QUARTER2USER, row.QUARTER3USER,
                                           row.QUARTER4USER};
                const Decimal match[] = {row.MATCHQUARTER1USER, row.MATCHQUARTER2USER, row.MATCHQUARTER3USER,
                                         row.MATCHQUARTER4USER};
                if (rule->second.accrual == 0 && rule->second.exempt_futa == 1) {
                    for (std::size_t q = 0; q < 4; ++q) exemption[q] += quarter[q];
                    f.ExemptPayments = f.ExemptPayments + row.YEARUSER;
                } else if (rule->second.accrual == 1 && rule->second.exempt_futa == 0) {
                    for (std::size_t q = 0; q < 4; ++q) exemption[q] -= match[q];
                    f.TotalPayments = f.TotalPayments + row.MATCHYEARUSER;
                }
            }
        const Decimal gross[] = {prior.Q1FedGrossUser, prior.Q2FedGrossUser, prior.Q3FedGrossUser,
                                 prior.Q4FedGrossUser};
        Decimal before;
        for (std::size_t q = 0; q < 4; ++q) {
            const Decimal wages = gross[q] - exemption[q];
            Decimal room = base - before;
            if (room < Decimal{}) room = Decimal{};
            taxable[q] += wages > room ? room : wages;
            before += wages;
        }
    }

    f.TotalCreditReduction = Decimal{};
    std::array<Decimal, 4> quarterly_reduction{};
    for (CreditReductionRow& r : f.CreditReductionQ) {
        if (!r.RQREDUCTIONRATE.is_zero()) {
            r.RQREDUCTIONAMOUNT = product(r.RQTAXABLEWAGES, r.RQREDUCTIONRATE);
            for (std::size_t q = 0; q < 4; ++q)
                quarterly_reduction[q] += product(r.RQQAMOUNT[q], r.RQREDUCTIONRATE);
        } else {
            r.RQTAXABLEWAGES = Decimal{};
            for (Money& q : r.RQQAMOUNT) q = Decimal{};
        }
        f.TotalCreditReduction = f.TotalCreditReduction + r.RQREDUCTIONAMOUNT;
    }
    const Decimal r006 = Decimal::from_text("0.006"), r008 = Decimal::from_text("0.008");
    for (std::size_t q = 0; q < 4; ++q)
        f.QLiability[q] = year == 2011 ? product(taxable[q], q < 2 ? r008 : r006)
                                       : product(taxable[q], r006) + quarterly_reduction[q];
    f.TotalLiability = f.QLiability[0] + f.QLiability[1] + f.QLiability[2] + f.QLiability[3];
    f.TotalTaxableB = taxable[0] + taxable[1];
    f.TotalTaxableD = taxable[2] + taxable[3];
    f.Part3_11 = f.TotalCreditReduction;
    Recompute940Lines(f);
    return std::nullopt;
}

void Recompute940Lines(Form940Figures& f) {
    f.TotalExempt = f.ExemptPayments + f.PaymentsOver7000;
    f.TotalTaxable = f.TotalPayments - f.TotalExempt;
    f.GrossFUTA = product(f.TotalTaxable, Decimal::from_text("0.006"));
    f.Part3_11 = f.TotalCreditReduction;
    f.TotalFUTATax = f.GrossFUTA + f.Part3_9 + f.Part3_10 + f.Part3_11;
    if (f.TotalFUTATax < f.TotalFUTADeposited) {
        f.Overpayment = f.TotalFUTADeposited - f.TotalFUTATax;
        f.BalanceDue = Decimal{};
    } else {
        f.BalanceDue = f.TotalFUTATax - f.TotalFUTADeposited;
        f.Overpayment = Decimal{};
    }
    f.TotalLiability = f.QLiability[0] + f.QLiability[1] + f.QLiability[2] + f.QLiability[3];
}

namespace {

const std::vector<KeptFigure>& kept_940() {
    static const std::vector<KeptFigure> table = [] {
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        using K = KeptKind;
        std::vector<KeptFigure> t = {
            {"ModEmployerID", K::Text, kept(g.ModEmployerID)},
            {"ModCompanyName", K::Text, kept(g.ModCompanyName)},
            {"ModTradeName", K::Text, kept(g.ModTradeName)},
            {"ModAddress", K::Text, kept(g.ModAddress)},
            {"ModCity", K::Text, kept(g.ModCity)},
            {"ModState", K::Text, kept(g.ModState)},
            {"ModZip", K::Text, kept(g.ModZip)},
            {"NumericCalendarYear", K::Count, kept(f.Year)},
            {"AmendedReturn", K::Text, kept(f.AmendedReturn)},
            {"ModSuccessorEmployer", K::Text, kept(f.SuccessorEmployer)},
            {"ModNoPayments", K::Text, kept(f.NoPayments)},
            {"ModFinal", K::Text, kept(f.Final)},
            {"Part1State", K::Text, kept(f.Part1State)},
            {"Part1b", K::Text, kept(f.Part1b)},
            {"Part1_2", K::Text, kept(f.Part2)},
            {"TotalPayments", K::Amount, kept(f.TotalPayments)},
            {"ExemptPayments", K::Amount, kept(f.ExemptPayments)},
        };
        for (std::size_t i = 0; i < 5; ++i)
            t.push_back({std::string("Part2_4") + static_cast<char>('a' + i), K::Text, kept(f.Part2_4[i])});
        for (const auto& [key, field] :
             {std::pair{"PaymentsOver7000", &f.PaymentsOver7000}, std::pair{"TotalExempt", &f.TotalExempt},
              std::pair{"TotalTaxable", &f.TotalTaxable}, std::pair{"TotalTaxableB", &f.TotalTaxableB},
              std::pair{"TotalTaxableC", &f.TotalTaxableC}, std::pair{"TotalTaxableD", &f.TotalTaxableD},
              std::pair{"TotalTaxableE", &f.TotalTaxableE}, std::pair{"GrossFUTA", &f.GrossFUTA},
              std::pair{"Part3_9", &f.Part3_9}, std::pair{"Part3_10", &f.Part3_10},
              std::pair{"TotalFUTATax", &f.TotalFUTATax},
              std::pair{"TotalFUTADeposited", &f.TotalFUTADeposited}, std::pair{"BalanceDue", &f.BalanceDue},
              std::pair{"Overpayment", &f.Overpayment}})
            t.push_back({key, K::Amount, kept(*field)});
        t.push_back({"Apply_Refund", K::Text, kept(f.ApplyRefund)});
        t.push_back({"Routing_Number", K::Secret, kept(f.Routing)});
        t.push_back({"Routing_Type", K::Text, kept(f.RoutingType)});
        t.push_back({"Account_Number", K::Secret, kept(f.Account)});
        for (std::size_t q = 0; q < 4; ++q)
            t.push_back({"Q" + std::to_string(q + 1) + "Liability", K::Amount, kept(f.QLiability[q])});
        t.push_back({"TotalLiability", K::Amount, kept(f.TotalLiability)});
        t.push_back({"ThirdPartyYes", K::Text, kept(g.ThirdPartyYes)});
        t.push_back({"DesigneeName", K::Text, kept(g.DesigneeName)});
        t.push_back({"DesigneePhone", K::Text, kept(g.DesigneePhone)});
        t.push_back({"DesigneePIN", K::Secret, kept(g.DesigneePIN)});
        t.push_back({"Part7_Title", K::Text, kept(f.Part7Title)});
        t.push_back({"Part7_Date", K::Date, kept(f.Part7Date)});
        t.push_back({"Part7_Phone", K::Text, kept(f.Part7Phone)});
        return t;
    }();
    return table;
}

}  // namespace

FileResult Save940Figures() {
    std::vector<KeptFigure> rows = kept_940();
    // One key per state: tag|taxable wages|rate|credit reduction.
    for (CreditReductionRow& r : Forms().f940.CreditReductionQ) {
        CreditReductionRow* row = &r;
        rows.push_back({r.RQSTATEID.clip(),
                        KeptKind::Text,
                        {[row] {
                             return Value(
                                 std::to_string(row->RQTAGGED) + "|" + row->RQTAXABLEWAGES.to_string() + "|" +
                                 row->RQREDUCTIONRATE.to_string() + "|" + row->RQREDUCTIONAMOUNT.to_string());
                         },
                         {}}});
    }
    return SaveKept("940", rows);
}

void Restore940Figures() {
    FederalForms& g = Forms();
    Form940Figures& f = g.f940;
    const core::FormFiguresReader prior941("941");
    if (const std::string name = prior941.text("ModCompanyName"); !name.empty()) g.ModCompanyName = name;
    // A key that is missing or empty leaves its field as it is.
    RestoreKept("940", kept_940(), true);
    const core::FormFiguresReader in("940");
    f.TotalCreditReduction = Decimal{};
    for (CreditReductionRow& r : f.CreditReductionQ) {
        const std::string v = in.text(r.RQSTATEID.clip());
        if (v.empty()) continue;
        std::array<std::string, 4> parts;
        std::size_t at = 0;
        for (std::size_t n = 0; n < 4; ++n) {
            const std::size_t bar = n < 3 ? v.find('|', at) : std::string::npos;
            parts[n] = v.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
            if (bar == std::string::npos) break;
            at = bar + 1;
        }
        r.RQTAGGED = Decimal::from_text(parts[0]).to_int64() == 1 ? 1 : 0;
        (void)r.RQTAXABLEWAGES.assign(Decimal::from_text(parts[1]));
        (void)r.RQREDUCTIONRATE.assign(Decimal::from_text(parts[2]));
        (void)r.RQREDUCTIONAMOUNT.assign(Decimal::from_text(parts[3].substr(0, 10)));
        r.RQTAGGEDICON = r.RQTAGGED == 1 ? 2 : 1;
        f.TotalCreditReduction = f.TotalCreditReduction + r.RQREDUCTIONAMOUNT;
    }
    if (f.Year) f.YearText = std::to_string(f.Year);
}

}  // namespace qal::reports::quarterly::forms
