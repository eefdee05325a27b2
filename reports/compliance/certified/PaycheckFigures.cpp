#include "reports/compliance/certified/PaycheckFigures.h"

#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::certified {

std::optional<PaycheckFigures> paycheck_figures(std::uint32_t trans, std::uint16_t column3,
                                                std::uint16_t column4) {
    Access_PRTrans().Clear();
    PRTR.TransID = trans;
    if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != data::Level::Benign) return std::nullopt;
    const PRTransRecord p = PRTR;
    PaycheckFigures f;
    f.gross = p.GrossPay.value();
    f.federal = p.Federal.value();
    f.state = p.State.value();
    f.non_tax = p.NonTaxPay.value();
    f.fica = p.SSWithheld.value() + p.MCWithheld.value();
    f.deductions = p.GrossPay.value() + p.NonTaxPay.value() - p.NetPay.value() - p.SSWithheld.value() -
                   p.MCWithheld.value() - p.State.value() - p.Federal.value() - p.Local.value() -
                   p.SDIWithheld.value();
    f.local_sdi = p.Local.value() + p.SDIWithheld.value();
    f.local_caption = !p.Local.value().is_zero() || f.local_sdi.is_zero() ? "Local" : "SDI";
    Decimal direct_deposits;
    Access_PRTDed().Clear();
    PRTRD.TRANSID = trans;
    Access_PRTDed().Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    struct Line {
        std::uint16_t deduction;
        Decimal amount;
    };
    std::vector<Line> lines;
    while (Access_PRTDed().Next() == data::Level::Benign && PRTRD.TRANSID == trans)
        lines.push_back({PRTRD.DEDNUMBER, PRTRD.AMOUNT.value()});
    for (const Line& l : lines) {
        if (l.deduction == column3 && column3 != 0) f.deduction3 += l.amount;
        if (l.deduction == column4 && column4 != 0) f.deduction4 += l.amount;
        Access_PRDed().Clear();
        PRD.DEDNUMBER = l.deduction;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign && PRD.DIRECTDEPOSIT == 1)
            direct_deposits += l.amount;
    }
    f.net = p.NetPay.value() + direct_deposits;
    f.total_deductions = f.gross - f.net;
    f.check_number = p.CheckNo.clip().empty() ? "Not Yet Paid" : "CK# " + p.CheckNo.clip();
    f.form_gross = f.gross + f.non_tax;
    f.withholding = p.Federal.value() + p.State.value() + p.Local.value();
    f.form_total_deductions = f.form_gross - f.net;
    f.other_deductions = f.form_total_deductions - f.fica - f.withholding - f.deduction3 - f.deduction4;
    return f;
}

}  // namespace qal::reports::compliance::certified
