// Every declared data file. Written by tools/gen_records.py.
#include "platform/data/database.h"

#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APINVB.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/CRDETAIL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserFile.h"

namespace qal::data {

namespace {
const FileDef* const kFiles[] = {
    &APBATCH_file,   &APINVB_file,   &APVENDOR_file, &CRDETAIL_file, &GLMaster_file, &JCCODE_file,
    &JCHeader_file,  &PRBCraft_file, &PRCert_file,   &PRCTable_file, &PRCTDet_file,  &PRDed_file,
    &PREmp_file,     &PREmpD_file,   &PREmpHst_file, &PREmpS_file,   &PRFringe_file, &PRLiab_file,
    &PRLocal_file,   &PROther_file,  &PRPayItm_file, &PRPayPak_file, &PRShift_file,  &PRState_file,
    &PRStLiab_file,  &PRStWC_file,   &PRTaxItm_file, &PRTaxTbl_file, &PRTAXYR_file,  &PRTimDet_file,
    &PRTimeOff_file, &PRUnDet_file,  &PRUnHd_file,   &PRUnTabl_file, &PRWC_file,     &Systems_file,
    &UserFile_file,  &USERLOG_file,
};
const Accessor kAccessors[] = {
    {"APB", &Access_APBATCH},   {"APIB", &Access_APINVB},     {"APV", &Access_APVENDOR},
    {"CRD", &Access_CRDETAIL},  {"GLM", &Access_GLMaster},    {"JCD", &Access_JCCODE},
    {"JCH", &Access_JCHeader},  {"PRBC", &Access_PRBCraft},   {"PRC", &Access_PRCert},
    {"PRCT", &Access_PRCTable}, {"PRCTD", &Access_PRCTDet},   {"PRD", &Access_PRDed},
    {"PRE", &Access_PREmp},     {"PRE1", &Access_PREMPALIAS}, {"PRED", &Access_PREmpD},
    {"PREH", &Access_PREmpHst}, {"PRES", &Access_PREmpS},     {"PRF", &Access_PRFringe},
    {"PRL", &Access_PRLiab},    {"PRLO", &Access_PRLocal},    {"PRO", &Access_PROther},
    {"PRPI", &Access_PRPayItm}, {"PRPP", &Access_PRPayPak},   {"PRSH", &Access_PRShift},
    {"PRS", &Access_PRState},   {"PRSL", &Access_PRStLiab},   {"PRSW", &Access_PRStWC},
    {"PRTI", &Access_PRTaxItm}, {"PRTT", &Access_PRTaxTbl},   {"PRTY", &Access_PRTAXYR},
    {"PRTD", &Access_PRTimDet}, {"PRTO", &Access_PRTimeOff},  {"PRUD", &Access_PRUnDet},
    {"PRUH", &Access_PRUnHd},   {"PRUT", &Access_PRUnTabl},   {"PRWC", &Access_PRWC},
    {"SYS", &Access_Systems},   {"USR", &Access_UserFile},    {"USL", &Access_USERLOG},
};
}  // namespace

std::span<const FileDef* const> declared_files() {
    return kFiles;
}
std::span<const Accessor> declared_accessors() {
    return kAccessors;
}

}  // namespace qal::data
