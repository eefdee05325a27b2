#include "reports/compliance/certified/PaycheckFigures.h"

#include <map>
#include <optional>

#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::certified {

namespace {

// The deduction's line as the dictionary describes it (its number and amounts left alone).
void describe(PaycheckDeduction& d) {
    Access_PRDed().Clear();
    PRD.DEDNUMBER = d.number;
    if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) {
        d.name = "Deduction " + std::to_string(d.number);
        return;
    }
    d.known = true;
    d.name = PRD.Description.clip();
    d.accrual = PRD.ACCRUAL != 0;
    d.direct_deposit = PRD.DIRECTDEPOSIT != 0;
    d.off_statement = PRD.DIRECTDEPOSIT == 1 || PRD.ACCRUAL != 0;
    d.assessment = PRD.CERTPRASSESSMENT == 1;
    // The dictionary has no mark for dues: a standard deduction is known by its name, as the
    // union fringes are.
    d.union_dues = !d.accrual && upper(d.name).find("DUES") != std::string::npos;
}

thread_local PaychecksReadOnce* looked_up_once = nullptr;
// The descriptions met in the scope, by deduction number, amounts blank.
thread_local std::optional<std::map<std::uint16_t, PaycheckDeduction>> descriptions;
// The lines of the paychecks read lately in the scope: a week counts its paychecks' deductions
// when it gathers them and takes them again when it prints.
constexpr std::size_t kPaychecksRemembered = 1024;
// A paycheck's deductions not yet read are read with those of the paychecks of the next ids in one
// walk: a week's paychecks, and a worker's of later weeks, lie near in id. A job's worth is kept.
constexpr std::uint32_t kLinesReadAhead = 63;
constexpr std::size_t kLinesRemembered = 4096;
thread_local std::optional<std::map<std::uint32_t, std::vector<PaycheckDeduction>>> lines_of;
// The paychecks read lately in the scope, by TransID; none when there is no such paycheck.
thread_local std::optional<std::map<std::uint32_t, std::optional<PRTransRecord>>> paychecks;

}  // namespace

PaychecksReadOnce::PaychecksReadOnce() : outer_(looked_up_once) {
    if (!outer_) {
        descriptions.emplace();
        lines_of.emplace();
        paychecks.emplace();
    }
    looked_up_once = this;
}

PaychecksReadOnce::~PaychecksReadOnce() {
    looked_up_once = outer_;
    if (!outer_) {
        descriptions.reset();
        lines_of.reset();
        paychecks.reset();
    }
}

namespace {

// The line described as the dictionary has it, each deduction looked up once a scope.
void described(PaycheckDeduction& d) {
    if (!descriptions) {
        describe(d);
        return;
    }
    auto it = descriptions->find(d.number);
    if (it == descriptions->end()) {
        PaycheckDeduction looked_up;
        looked_up.number = d.number;
        describe(looked_up);
        it = descriptions->emplace(d.number, std::move(looked_up)).first;
    }
    const Decimal amount = d.amount, employer_amount = d.employer_amount;
    d = it->second;
    d.amount = amount;
    d.employer_amount = employer_amount;
}

// The deduction line in the PRTRD buffer, amounts alone.
PaycheckDeduction line_read() {
    PaycheckDeduction d;
    d.number = PRTRD.DEDNUMBER;
    d.amount = PRTRD.AMOUNT.value();
    d.employer_amount = PRTRD.EMPLOYERAMOUNT.value();
    return d;
}

// The described lines of the paychecks trans to last, each one not yet remembered remembered
// (none for a paycheck without lines); those of trans answered.
std::vector<PaycheckDeduction> read_lines_ahead(std::uint32_t trans, std::uint32_t last) {
    if (lines_of->size() + (last - trans + 1) > kLinesRemembered) lines_of->clear();
    std::vector<std::vector<PaycheckDeduction>*> fresh(last - trans + 1);
    for (std::uint32_t n = 0; n <= last - trans; ++n)
        if (auto [it, added] = lines_of->try_emplace(trans + n); added) fresh[n] = &it->second;
    Access_PRTDed().Clear();
    PRTRD.TRANSID = trans;
    Access_PRTDed().Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID, {0, static_cast<std::int64_t>(last)});
    while (Access_PRTDed().Next() == data::Level::Benign && PRTRD.TRANSID >= trans && PRTRD.TRANSID <= last)
        if (auto* lines = fresh[PRTRD.TRANSID - trans]) lines->push_back(line_read());
    const PRDedRecord saved = PRD;
    for (auto* lines : fresh)
        if (lines)
            for (PaycheckDeduction& d : *lines) described(d);
    PRD = saved;
    return lines_of->at(trans);
}

}  // namespace

std::vector<PaycheckDeduction> paycheck_deductions(std::uint32_t trans) {
    if (lines_of) {
        if (const auto it = lines_of->find(trans); it != lines_of->end()) return it->second;
        const std::uint32_t last = trans > UINT32_MAX - kLinesReadAhead ? trans : trans + kLinesReadAhead;
        return read_lines_ahead(trans, last);
    }
    std::vector<PaycheckDeduction> out;
    Access_PRTDed().Clear();
    PRTRD.TRANSID = trans;
    Access_PRTDed().Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (Access_PRTDed().Next() == data::Level::Benign && PRTRD.TRANSID == trans)
        out.push_back(line_read());
    const PRDedRecord saved = PRD;
    for (PaycheckDeduction& d : out) described(d);
    PRD = saved;
    return out;
}

bool read_paycheck(std::uint32_t trans) {
    if (paychecks)
        if (const auto it = paychecks->find(trans); it != paychecks->end()) {
            if (it->second) {
                PRTR = *it->second;
                return true;
            }
            Access_PRTrans().Clear();
            PRTR.TransID = static_cast<std::int32_t>(trans);
            return false;
        }
    Access_PRTrans().Clear();
    PRTR.TransID = static_cast<std::int32_t>(trans);
    const bool found = Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == data::Level::Benign;
    if (paychecks) {
        if (paychecks->size() >= kPaychecksRemembered) paychecks->clear();
        paychecks->emplace(trans, found ? std::optional<PRTransRecord>(PRTR) : std::nullopt);
    }
    return found;
}

std::optional<PaycheckFigures> paycheck_figures(std::uint32_t trans, std::uint16_t column3,
                                                std::uint16_t column4) {
    if (!read_paycheck(trans)) return std::nullopt;
    const PRTransRecord p = PRTR;
    PaycheckFigures f;
    f.trans = p.TransID;
    f.gross = p.GrossPay.value();
    f.federal = p.Federal.value();
    f.state = p.State.value();
    f.non_tax = p.NonTaxPay.value();
    f.social_security = p.SSWithheld.value();
    f.medicare = p.MCWithheld.value();
    f.fica = f.social_security + f.medicare;
    f.local = p.Local.value();
    f.sdi = p.SDIWithheld.value();
    f.deductions = p.GrossPay.value() + p.NonTaxPay.value() - p.NetPay.value() - f.fica - f.state -
                   f.federal - f.local - f.sdi;
    f.local_sdi = f.local + f.sdi;
    f.local_caption = !f.local.is_zero() || f.local_sdi.is_zero() ? "Local" : "SDI";
    f.hours = p.RegHours.value() + p.OvtHours.value() + p.PremiumHours.value();
    Decimal direct_deposits;
    f.dues_other = f.local;
    for (PaycheckDeduction& d : paycheck_deductions(trans)) {
        if (d.number == column3 && column3 != 0) f.deduction3 += d.amount;
        if (d.number == column4 && column4 != 0) f.deduction4 += d.amount;
        if (d.direct_deposit) direct_deposits += d.amount;
        if (d.withheld()) (d.union_dues ? f.union_dues : f.dues_other) += d.amount;
        f.deduction_lines.push_back(std::move(d));
    }
    f.net_pay = p.NetPay.value();
    f.net = f.net_pay + direct_deposits;
    f.total_deductions = f.gross - f.net;
    f.check_no = p.CheckNo.clip();
    f.check_date = p.CheckDate;
    f.check_number = f.check_no.empty() ? "Not Yet Paid" : "CK# " + f.check_no;
    f.form_gross = f.gross + f.non_tax;
    f.withholding = f.federal + f.state + f.local;
    f.form_total_deductions = f.form_gross - f.net;
    f.other_deductions = f.form_total_deductions - f.fica - f.withholding - f.deduction3 - f.deduction4;
    PRTR = p;
    return f;
}

}  // namespace qal::reports::compliance::certified
