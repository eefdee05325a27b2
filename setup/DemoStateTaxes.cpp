#include "setup/DemoStateTaxes.h"

#include <span>

#include "platform/data/errors.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/transaction.h"

namespace qal::setup {

namespace {

using data::Level;

struct Bracket {
    const char* minimum;
    double rate;
};

// Ohio's annual withholding brackets, and Cleveland's flat city tax.
constexpr Bracket kStateBrackets[] = {{"0", 0}, {"26050", 2.75}, {"100000", 3.5}};
constexpr Bracket kCityBrackets[] = {{"0", 2.5}};

bool add_brackets(std::uint16_t table, const char* local, std::span<const Bracket> brackets) {
    for (const auto& b : brackets) {
        PRTI = PRTaxItmRecord{};
        PRTI.TableID = table;
        PRTI.LOCALID = local;
        PRTI.Minimum = Decimal::from_text(b.minimum);
        PRTI.RATE = b.rate;
        if (Access_PRTaxItm().TryInsert() != Level::Benign) return false;
    }
    return true;
}

// Ohio with its table, locality and rates; false at the first write that fails.
bool add_ohio(std::string& report) {
    // the defaults of a new state on the state form
    PRS = PRStateRecord{};
    PRS.StateID = "OH";
    PRS.StateName = "Ohio";
    PRS.TaxID = "51-123456";
    PRS.Tax = 1;
    PRS.TaxBase = "G";
    PRS.StandardDed = "A";
    PRS.Exemptions = "G";
    PRS.Cumulative = 1;
    PRS.FUTACREDIT = Decimal::from_text("5.4");
    PRS.UnempEmployerRate = 2.7;
    PRS.UnempWageLimit = Decimal::from_text("9000");
    PRS.WCBase = 0;
    PRS.LBBase = 0;
    if (Access_PRState().TryInsert() != Level::Benign) return false;
    report += "State taxes: added state OH Ohio\n";

    if (Access_PRTaxTbl().PrimeRecord() != Level::Benign) return false;
    PRTT.StateID = "OH";
    PRTT.TableName = "Ohio Withholding";
    PRTT.EXEMPTION1 = Decimal::from_text("650");
    if (Access_PRTaxTbl().TryInsert() != Level::Benign || !add_brackets(PRTT.TABLEID, "", kStateBrackets))
        return false;
    report += "State taxes: added tax table \"Ohio Withholding\" with 3 brackets\n";

    PRLO = PRLocalRecord{};
    PRLO.LocalID = "CLE";
    PRLO.LocalName = "Cleveland";
    PRLO.StateID = "OH";
    PRLO.TaxBase = "G";
    PRLO.Cumulative = 1;
    PRLO.TAXTYPE = 1;
    if (Access_PRLocal().TryInsert() != Level::Benign || !add_brackets(0, "CLE", kCityBrackets)) return false;
    report += "State taxes: added locality CLE Cleveland at 2.5%\n";

    PRSW = PRStWCRecord{};
    PRSW.STATEID = "OH";
    PRSW.WCID = "5403";
    PRSW.StateWCCode = "5403";
    PRSW.EMPLOYERRATE = 4.5;
    if (Access_PRStWC().TryInsert() != Level::Benign) return false;
    report += "State taxes: added workers comp rate 5403 at 4.5%\n";

    PRSL = PRStLiabRecord{};
    PRSL.STATEID = "OH";
    PRSL.LBID = "91340";
    PRSL.StateLBCode = "91340";
    PRSL.EMPLOYERRATE = 1.25;
    if (Access_PRStLiab().TryInsert() != Level::Benign) return false;
    report += "State taxes: added general liability rate 91340 at 1.25%\n";
    return true;
}

}  // namespace

bool DemoStateTaxes(std::string& report) {
    PRS = PRStateRecord{};
    PRS.StateID = "OH";
    if (Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign) {
        report += "State taxes: Ohio is already set up\n";
        return true;
    }
    // the state is added whole or not at all, so a failed run is not taken for a finished one
    data::Transaction t({&Access_PRState(), &Access_PRTaxTbl(), &Access_PRTaxItm(), &Access_PRLocal(),
                         &Access_PRStWC(), &Access_PRStLiab()},
                        5);
    if (!t.active()) {
        report += "State taxes: the files are busy; nothing was added\n";
        return false;
    }
    std::string added;
    if (!add_ohio(added)) {
        (void)t.Rollback();
        report += "State taxes: " + data::warning_error_text() + "; nothing was added\n";
        return false;
    }
    if (t.Commit() != Level::Benign) {
        report += "State taxes: " + data::warning_error_text() + "; nothing was added\n";
        return false;
    }
    report += added;
    return true;
}

}  // namespace qal::setup
