#include "setup/StateSetupBase.h"
#include "platform/data/error_manager.h"

#include <vector>

#include "core/AccessRights.h"
#include "platform/data/errors.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::setup {

using data::Level;

bool IsProvinceCode(std::string_view id) {
    static constexpr std::string_view codes = "ABBCMBNBNLNTNSNUONPEQCSKYT";
    const std::string want = upper(clip(std::string(id)));
    if (want.size() != 2) return false;
    for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
        if (codes.substr(i, 2) == want) return true;
    return false;
}

namespace {
framework::SaveOutcome outcome_of(Level l) {
    if (l == Level::Benign) return {};
    auto o = framework::last_save_outcome();
    if (o.ok()) o = {framework::SaveResult::Error, data::warning_error_text()};
    return o;
}

// Positions of the rows of a key range, collected first so that deleting does not disturb the scan.
template <class Match>
std::vector<std::int64_t> positions(data::FileManager& file, data::Key key, Match match) {
    std::vector<std::int64_t> out;
    file.Set(key, key);
    while (file.Next() == Level::Benign) {
        if (!match()) break;
        out.push_back(file.Position());
    }
    return out;
}
}  // namespace

framework::SaveOutcome RelatedRecord::update() {
    return outcome_of(data::relate(file_).Update());
}

framework::SaveOutcome RelatedRecord::remove() {
    return outcome_of(data::relate(file_).Delete());
}

bool RefuseAddOrDelete(int request) {
    if (request != framework::InsertRecord && request != framework::DeleteRecord) return false;
    return core::RefuseSetupReadOnly();
}

void RemoveOrphanLinesOfTable(std::uint16_t table_id) {
    if (table_id == 0) return;
    const PRTaxTblRecord keep_table = PRTT;
    PRTT.TABLEID = table_id;
    const bool stored = Access_PRTaxTbl().TryFetch(PRTT_KEYTABLEID) == Level::Benign;
    PRTT = keep_table;
    if (stored) return;
    const PRTaxItmRecord keep = PRTI;
    auto& items = Access_PRTaxItm();
    PRTI = PRTaxItmRecord{};
    PRTI.TableID = table_id;
    for (auto at : positions(items, PRTI_KEYTABLEID, [&] { return PRTI.TableID == table_id; }))
        if (items.Reget(at) == Level::Benign) (void)items.TryDelete();
    PRTI = keep;
}

void RemoveOrphanLinesOfLocality(const std::string& local_id) {
    const PRLocalRecord keep_local = PRLO;
    PRLO.LocalID = local_id;
    const bool stored = Access_PRLocal().TryFetch(PRLO_KEYLOCALID) == Level::Benign;
    PRLO = keep_local;
    if (stored) return;
    const PRTaxItmRecord keep = PRTI;
    auto& items = Access_PRTaxItm();
    PRTI = PRTaxItmRecord{};
    PRTI.LOCALID = local_id;
    const auto same = [&] { return PRTI.LOCALID == local_id; };
    for (auto at : positions(items, PRTI_KEYLOCALID, same))
        if (items.Reget(at) == Level::Benign && PRTI.TableID == 0) (void)items.TryDelete();
    PRTI = keep;
}

void RemoveOrphansOfState(const std::string& state_id) {
    if (clip(state_id).empty()) return;
    const PRStateRecord keep_state = PRS;
    PRS.StateID = state_id;
    const bool stored = Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign;
    PRS = keep_state;
    if (stored) return;

    const PRTaxTblRecord keep_table = PRTT;
    auto& tables = Access_PRTaxTbl();
    PRTT = PRTaxTblRecord{};
    PRTT.StateID = state_id;
    for (auto at : positions(tables, PRTT_KEYSTATEID, [&] { return PRTT.StateID == state_id; }))
        if (tables.Reget(at) == Level::Benign) (void)data::relate(tables).Delete();
    PRTT = keep_table;

    const PRLocalRecord keep_local = PRLO;
    auto& locals = Access_PRLocal();
    PRLO = PRLocalRecord{};
    PRLO.StateID = state_id;
    for (auto at : positions(locals, PRLO_KEYSTATEID, [&] { return PRLO.StateID == state_id; }))
        if (locals.Reget(at) == Level::Benign) (void)data::relate(locals).Delete();
    PRLO = keep_local;

    const PRStWCRecord keep_wc = PRSW;
    auto& wc = Access_PRStWC();
    PRSW = PRStWCRecord{};
    PRSW.STATEID = state_id;
    for (auto at : positions(wc, PRSW_KEYSTATEID, [&] { return PRSW.STATEID == state_id; }))
        if (wc.Reget(at) == Level::Benign) (void)wc.TryDelete();
    PRSW = keep_wc;

    const PRStLiabRecord keep_lb = PRSL;
    auto& lb = Access_PRStLiab();
    PRSL = PRStLiabRecord{};
    PRSL.STATEID = state_id;
    for (auto at : positions(lb, PRSL_KEYSTATEID, [&] { return PRSL.STATEID == state_id; }))
        if (lb.Reget(at) == Level::Benign) (void)lb.TryDelete();
    PRSL = keep_lb;
}

void ReportWriteError(const std::string& file) {
    data::ShowFailure(clip(data::error()) + " Saving " + file);
}

bool RewriteTimesheetRates() {
    const std::string state = PRS.StateID.str();
    auto& lines = Access_PRTimDet();
    lines.Set();
    while (lines.Next() == Level::Benign) {
        if (PRTD.UnempState == state) {
            PRTD.UNEMPEMPLRRATE = PRS.UnempEmployerRate;
            PRTD.UNEMPEMPLERATE = PRS.UnempEmployeeRate;
        }
        if (PRTD.WCState == state) {
            PRSW.STATEID = state;
            PRSW.WCID = PRTD.WCID.str();
            if (Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) == Level::Benign) {
                PRTD.WCEMPLRRATE = PRSW.EMPLOYERRATE;
                PRTD.WCEMPLERATE = PRSW.EMPLOYEERATE;
            }
        }
        if (PRTD.LBState == state) {
            PRSL.STATEID = state;
            PRSL.LBID = PRTD.LiabID.str();
            if (Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID) == Level::Benign) {
                PRTD.LBEMPLRRATE = PRSL.EMPLOYERRATE;
                PRTD.LBEMPLERATE = PRSL.EMPLOYEERATE;
            }
        }
        if (lines.TryUpdate() != Level::Benign) {
            ReportWriteError("PRTimDet");
            return false;
        }
    }
    return true;
}

}  // namespace qal::setup
