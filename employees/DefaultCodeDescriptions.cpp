#include "employees/DefaultCodeDescriptions.h"

#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRWC.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

constexpr std::size_t kShown = 30;

template <class Record, class Set, class Take>
std::string read(data::FileManager& file, Record& buffer, const data::Key& key, Set set, Take take) {
    buffer = Record{};
    set(buffer);
    if (file.TryFetch(key) != data::Level::Benign) return {};
    return clip(take(buffer).substr(0, kShown));
}

}  // namespace

bool DefaultCodeSet(DefaultCode code) {
    switch (code) {
        case DefaultCode::GLAccount: return !PRE.DefaultAccount.clip().empty();
        case DefaultCode::WComp: return !PRE.WComp.clip().empty();
        case DefaultCode::Liability: return !PRE.Liability.clip().empty();
        case DefaultCode::Certified: return !PRE.Certified.clip().empty();
        case DefaultCode::FringeTable: return PRE.DefaultUnion != 0;
        case DefaultCode::Shift: return !PRE.Shift.clip().empty();
        case DefaultCode::Job: return !PRE.DefaultJob.clip().empty();
        case DefaultCode::CostCode: return !PRE.DefaultCostCode.clip().empty();
        case DefaultCode::PayPackage: return PRE.DEFAULTPAYPAK != 0;
    }
    return false;
}

std::string DefaultCodeDescription(DefaultCode code) {
    if (!DefaultCodeSet(code)) return {};
    switch (code) {
        case DefaultCode::GLAccount:
            return read(Access_GLMaster(), GLM, GLM_KEYACCOUNT, [](auto& r) { r.Account = PRE.DefaultAccount.str(); },
                        [](auto& r) { return r.Description.str(); });
        case DefaultCode::WComp:
            return read(Access_PRWC(), PRWC, PRWC_KEYWCID, [](auto& r) { r.WCID = PRE.WComp.str(); },
                        [](auto& r) { return r.DESCRIPTION.str(); });
        case DefaultCode::Liability:
            return read(Access_PRLiab(), PRL, PRL_KEYLBID, [](auto& r) { r.LBID = PRE.Liability.str(); },
                        [](auto& r) { return r.Description.str(); });
        case DefaultCode::Certified:
            return read(Access_PRCert(), PRC, PRC_KEYCERTIFIEDID, [](auto& r) { r.CertifiedID = PRE.Certified.str(); },
                        [](auto& r) { return r.Description.str(); });
        case DefaultCode::FringeTable:
            return read(Access_PRUnTabl(), PRUT, PRUT_KEYTABLEID, [](auto& r) { r.TABLEID = PRE.DefaultUnion; },
                        [](auto& r) { return r.Description.str(); });
        case DefaultCode::Shift:
            return read(Access_PRShift(), PRSH, PRSH_KEYSHIFTID, [](auto& r) { r.ShiftID = PRE.Shift.str(); },
                        [](auto& r) { return r.Description.str(); });
        case DefaultCode::Job:
            return read(Access_JCHeader(), JCH, JCH_KEYJOBID, [](auto& r) { r.JOBID = PRE.DefaultJob.str(); },
                        [](auto& r) { return r.JOBNAME.str(); });
        case DefaultCode::CostCode:
            // The default carries the cost code's category after it.
            return read(Access_JCCODE(), JCD, JCD_KEYCOSTCODE,
                        [](auto& r) { r.CostCode = PRE.DefaultCostCode.str().substr(0, COSTCODELEN); },
                        [](auto& r) { return r.Description.str(); });
        case DefaultCode::PayPackage:
            return read(Access_PRPayPak(), PRPP, PRPP_KEYRECORDID,
                        [](auto& r) { r.RECORDID = static_cast<std::uint32_t>(PRE.DEFAULTPAYPAK); },
                        [](auto& r) { return r.Description.str(); });
    }
    return {};
}

}  // namespace qal::employees
