#include "core/ComputeW2Preview.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "core/Box12Codes.h"
#include "core/W2YearRows.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::core {
namespace {

using data::Level;

// A slot of the PRPrior buffer: its code or description (clipped) and its amount, read and put
// as a field assignment does (an amount the field cannot hold leaves it as it was).
struct Slot {
    std::string (*text)();
    Decimal (*amount)();
    void (*put)(const std::string& text, const Decimal& amount);
    // Holds what putting an empty text and a zero leaves, to the byte: most slots of most
    // employees, which are then neither read nor put.
    bool (*cleared)();
};
template <auto Text, auto Amount>
constexpr Slot slot_of() {
    return {[] { return clip((PRP.*Text).str()); }, [] { return Decimal(PRP.*Amount); },
            [](const std::string& text, const Decimal& amount) {
                PRP.*Text = text;
                (void)(PRP.*Amount).assign(amount);
            },
            [] {
                using Field = std::remove_cvref_t<decltype(PRP.*Amount)>;
                static const Field zero = [] {
                    Field z;
                    (void)z.assign(Decimal{});
                    return z;
                }();
                const PRPriorRecord& p = PRP;
                const Field& a = p.*Amount;
                return (p.*Text).view().empty() && a.mantissa() == zero.mantissa() &&
                       a.scale() == zero.scale();
            }};
}
constexpr std::array<Slot, 4> kBox12Slots{
    {slot_of<&PRPriorRecord::W212aCode, &PRPriorRecord::W212aAmount>(),
     slot_of<&PRPriorRecord::W212bCode, &PRPriorRecord::W212bAmount>(),
     slot_of<&PRPriorRecord::W212cCode, &PRPriorRecord::W212cAmount>(),
     slot_of<&PRPriorRecord::W212dCode, &PRPriorRecord::W212dAmount>()}};
constexpr std::array<Slot, 4> kBox14Slots{
    {slot_of<&PRPriorRecord::W214Desc, &PRPriorRecord::W214Amount>(),
     slot_of<&PRPriorRecord::W214Desc2, &PRPriorRecord::W214Amount2>(),
     slot_of<&PRPriorRecord::W214Desc3, &PRPriorRecord::W214Amount3>(),
     slot_of<&PRPriorRecord::W214Desc4, &PRPriorRecord::W214Amount4>()}};

// A standard deduction of the employee with its dictionary row and its figures of the year.
struct Deduction {
    PRDedRecord ded;
    Decimal year, match;
};

// The year's deduction rows: a deduction taken out of the employee's list after it was withheld
// still belongs on the W-2.
std::vector<Deduction> deductions_of_year(W2YearRows& year_rows, const W2EmployeeRows& rows) {
    std::vector<Deduction> out;
    for (const W2DeductionFigures& figures : rows.deduction_figures) {
        const PRDedRecord* ded = year_rows.deduction(figures.number);
        if (!ded) continue;
        out.push_back({*ded, figures.year, figures.match});
    }
    return out;
}

void add_box14(std::vector<W2Box14>& rows, const std::string& description, const Decimal& amount, bool once) {
    if (once &&
        std::any_of(rows.begin(), rows.end(), [&](const W2Box14& r) { return r.description == description; }))
        return;
    rows.push_back({description, amount});
}

// "N" on a deduction means no box 12 code.
std::string box12_code(const std::string& code) {
    const std::string c = clip(code);
    return c == "N" ? std::string() : c;
}

}  // namespace

std::vector<Box14Slot> Box14Slots() {
    std::vector<Box14Slot> out;
    out.reserve(kBox14Slots.size());
    for (const auto& s : kBox14Slots) out.push_back({s.text(), s.amount()});
    return out;
}

void SetBox14Slots(const std::vector<Box14Slot>& slots) {
    for (std::size_t i = 0; i < kBox14Slots.size(); ++i) {
        const Box14Slot s = i < slots.size() ? slots[i] : Box14Slot{};
        kBox14Slots[i].put(s.description, s.amount);
    }
}

int KeepBox12Entries(const std::vector<W2Box12>& entries) {
    int lost = 0;
    for (const auto& e : entries) {
        if (clip(e.code).empty()) continue;
        const auto free = std::find_if(kBox12Slots.begin(), kBox12Slots.end(),
                                       [](const Slot& s) { return s.text().empty(); });
        if (free == kBox12Slots.end()) {
            ++lost;
            continue;
        }
        free->put(clip(e.code), e.amount);
    }
    return lost;
}

bool QualifiedOvertimeInBox12(int year) {
    return year >= 2026;
}

W2Boxes ComputeW2Boxes(const W2Options& o, const Decimal& ss_wage_base,
                       std::optional<Decimal> medicare_wage_limit, W2YearRows* year_rows) {
    std::optional<W2YearRows> own_rows;
    if (!year_rows || year_rows->year() != PRP.EarningsYear)
        year_rows = &own_rows.emplace(PRP.EarningsYear, false);
    const W2EmployeeRows& rows = year_rows->of(PRP.EmployeeID);
    W2Boxes b;
    b.fed_wages = PRP.YTDFedGrossUser;
    if (o.include_nontax_in_box1 == 1) b.fed_wages += PRP.YTDOtherPayUser;
    b.ss_wages = Decimal(PRP.YTDSSWAGEUser) - PRP.YTDSSTipsUser;
    if (o.deduct_non_ss == 0) b.ss_wages += PRP.YTDNonSSUser;
    b.mc_wages = PRP.YTDMCWAGEUser;  // Medicare wages keep the tips
    if (o.deduct_non_mc == 0) b.mc_wages += PRP.YTDNonMCUser;

    const bool overtime_in_box12 = QualifiedOvertimeInBox12(PRP.EarningsYear);
    if (!PRP.YTDOVERTIMEAMOUNTUser.is_zero() && !overtime_in_box12)
        b.box14.push_back({"Overtime", PRP.YTDOVERTIMEAMOUNTUser});

    const std::vector<Deduction> deductions = deductions_of_year(*year_rows, rows);
    std::vector<W2Box12> computed;
    const auto add_box12 = [&](const std::string& code, const Decimal& amount) {
        const auto at =
            std::find_if(computed.begin(), computed.end(), [&](const W2Box12& e) { return e.code == code; });
        if (at != computed.end())
            at->amount += amount;
        else
            computed.push_back({code, amount, false});
    };
    if (!PRP.YTDOVERTIMEAMOUNTUser.is_zero() && overtime_in_box12) add_box12("TT", PRP.YTDOVERTIMEAMOUNTUser);
    for (const Deduction& d : deductions) {
        // An employer accrual was never in gross: only the employee's own deductions come out.
        if (d.ded.EXEMPTFEDTAX == 1 && d.ded.ACCRUAL == 0) b.fed_wages -= d.year;
        // An employer accrual taxed federally is pay the employee never saw: it joins box 1.
        if (d.ded.EXEMPTFEDTAX == 0 && d.ded.ACCRUAL != 0) b.fed_wages += d.match;
        bool in_box14 = false;
        const auto place = [&](const std::string& code, const std::string& box14, const Decimal& amount) {
            if (amount.is_zero()) return;
            if (code == "14") {
                add_box14(b.box14, clip(box14), amount, true);
                in_box14 = true;
            } else if (!code.empty() && o.print_deductions_in_box12 == 1) {
                add_box12(code, amount);
            }
        };
        place(box12_code(d.ded.BOX12CODE.str()), d.ded.Box14Description.str(), d.year);
        place(box12_code(d.ded.BOX12EMPLOYERCODE.str()), d.ded.Box14EmployerDescription.str(), d.match);
        if (o.include_125 == 1 && !in_box14 && d.ded.SECTION125 == 1)
            add_box14(b.box14, clip(d.ded.Description.str().substr(0, 20)), d.year, true);
    }

    // Kept entries follow the computed ones; their slots stay empty while the preview shows them.
    std::vector<W2Box12> kept;
    for (const auto& s : kBox12Slots) {
        if (s.cleared()) continue;
        const std::string code = s.text();
        if (!code.empty()) kept.push_back({code, s.amount(), true});
        s.put(std::string(), Decimal{});
    }
    const auto by_code = [](const W2Box12& a, const W2Box12& c) { return a.code < c.code; };
    std::stable_sort(computed.begin(), computed.end(), by_code);
    std::stable_sort(kept.begin(), kept.end(), by_code);
    b.box12 = std::move(computed);
    b.box12.insert(b.box12.end(), kept.begin(), kept.end());
    b.retirement_plan = std::any_of(b.box12.begin(), b.box12.end(), [](const W2Box12& e) {
        const Box12Code* code = FindBox12Code(e.code);
        return !e.amount.is_zero() && code && code->retirement_plan;
    });

    static const Decimal no_limit = Decimal::from_text("999999.99");
    if (!ss_wage_base.is_zero() && ss_wage_base != no_limit && b.ss_wages > ss_wage_base)
        b.ss_wages = ss_wage_base;
    if (!medicare_wage_limit) {
        auto& systems = Access_Systems();
        SYS = SystemsRecord{};
        systems.Set();
        if (systems.Next() != Level::Benign) SYS = SystemsRecord{};
        medicare_wage_limit = Decimal(SYS.MedicareWageLimit);
    }
    const Decimal mc_limit = *medicare_wage_limit;
    if (!mc_limit.is_zero() && mc_limit != no_limit && b.mc_wages > mc_limit) b.mc_wages = mc_limit;

    // States: each state's own figures of the year, less what its tax left out.
    for (const W2StateFigures& s : rows.state_figures) {
        if (!s.disability.is_zero()) add_box14(b.box14, s.state + " SDI", s.disability, false);
        const W2EmployeeState* own = rows.state(s.state);
        if (!own) continue;
        const PRStateRecord* state = year_rows->state(s.state);
        const std::string id = state ? clip(state->TaxID.str()) : std::string();
        b.states.push_back({s.state, id, s.box16_wages(), s.tax, own->record, own->sort});
    }
    if (b.states.size() > 1)  // a sort of one still takes a buffer
        std::stable_sort(b.states.begin(), b.states.end(),
                         [](const W2State& a, const W2State& c) { return a.pres_sort < c.pres_sort; });

    for (const W2LocalityFigures& l : rows.locality_figures) {
        if (o.print_local_tax_info == 1) b.locals.push_back({l.locality, l.gross - l.nontaxable_ded, l.tax});
        const PRLocalRecord* locality = year_rows->locality(l.locality);
        if (locality && locality->W2BOX14 != 0)
            add_box14(b.box14, clip(locality->LocalName.str()), l.tax, false);
    }
    return b;
}

}  // namespace qal::core
