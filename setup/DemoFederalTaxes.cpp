#include "setup/DemoFederalTaxes.h"

#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/procedures.h"
#include "setup/FederalTaxRecords.h"
#include "setup/GETSSLIMIT.h"

namespace qal::setup {

bool DemoFederalTaxes(std::string& report) {
    const auto called = ProcedureTable::instance().call("REFRESHFEDTAXTABLES", std::vector<Value>{Value(1)});
    if (std::holds_alternative<CallError>(called)) {
        report += "Federal taxes: REFRESHFEDTAXTABLES is not registered\n";
        return false;
    }
    (void)Relate_PRTaxItm().Open();
    (void)Relate_PRTAXYR().Open();
    const int year = year_of(today());
    const auto years = Access_PRTAXYR().Records();
    const auto tables = ReadFederalTables(year);
    std::size_t lines = 0;
    for (const auto& t : tables) lines += ReadBracketLines(t.id).size();
    Access_PRTAXYR().Clear();
    PRTY.YEAR = year;
    const bool have_year = Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign;
    (void)Relate_PRTaxItm().Close();
    (void)Relate_PRTAXYR().Close();

    report += "Federal taxes: " + std::to_string(years) + " tax years on file\n";
    report += "Federal taxes: " + std::to_string(year) + " has " + std::to_string(tables.size()) +
              " withholding tables with " + std::to_string(lines) + " bracket lines\n";
    if (have_year)
        report += "Federal taxes: " + std::to_string(year) + " Social Security wage limit " +
                  PRTY.SSLIMIT.to_string(2) + " (wage base " +
                  std::to_string(GETSSLIMIT(static_cast<std::uint16_t>(year))) + ")\n";
    return have_year && tables.size() == 3 && lines > 0;
}

}  // namespace qal::setup
