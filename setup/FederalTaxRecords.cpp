#include "setup/FederalTaxRecords.h"

#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/runtime/text.h"

namespace qal::setup {
namespace {

FederalTable current_table() {
    return {PRTT.TABLEID, PRTT.Year, clip(PRTT.TableName.str()), Access_PRTaxTbl().Position()};
}

}  // namespace

std::vector<FederalTable> ReadFederalTables() {
    std::vector<FederalTable> out;
    auto& file = Access_PRTaxTbl();
    file.Clear();
    PRTT.StateID = kFederalState;
    file.Set(PRTT_KEYSTATEID, PRTT_KEYSTATEID);
    while (file.Next() == data::Level::Benign && clip(PRTT.StateID.str()) == kFederalState)
        out.push_back(current_table());
    return out;
}

std::vector<FederalTable> ReadFederalTables(std::int32_t year) {
    std::vector<FederalTable> out;
    auto& file = Access_PRTaxTbl();
    file.Clear();
    PRTT.StateID = kFederalState;
    PRTT.Year = year;
    file.Set(PRTT_KEYSTATEYEARNAME, PRTT_KEYSTATEYEARNAME);
    while (file.Next() == data::Level::Benign && clip(PRTT.StateID.str()) == kFederalState &&
           PRTT.Year == year)
        out.push_back(current_table());
    return out;
}

std::vector<BracketLine> ReadBracketLines(std::uint16_t table_id) {
    std::vector<BracketLine> out;
    if (table_id == 0) return out;  // lines of localities carry table id 0
    auto& file = Access_PRTaxItm();
    file.Clear();
    PRTI.TableID = table_id;
    file.Set(PRTI_KEYTABLEID, PRTI_KEYTABLEID);
    while (file.Next() == data::Level::Benign && PRTI.TableID == table_id)
        out.push_back({file.Position(), PRTI.SecondaryTable, clip(PRTI.PayPeriod.str()), PRTI.Minimum,
                       PRTI.RATE, PRTI.TentativeAmount});
    return out;
}

void PrimeFederalLine(std::uint16_t table_id) {
    (void)Access_PRTaxItm().PrimeRecord();
    PRTI.Type = 0;
    PRTI.TableID = table_id;
}

bool InsertFederalTable(std::int32_t year, const std::string& name) {
    auto& file = Access_PRTaxTbl();
    if (file.PrimeRecord() != data::Level::Benign) return false;
    PRTT.StateID = kFederalState;
    PRTT.Year = year;
    PRTT.TableName = name;
    return file.TryInsert() == data::Level::Benign;
}

}  // namespace qal::setup
