// Every declared data file and the relations between them. Written by tools/gen_records.py.
#include "platform/data/database.h"
#include "platform/data/relation_manager.h"

#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APINV.h"
#include "platform/data/records/APINVB.h"
#include "platform/data/records/APINVPMT.h"
#include "platform/data/records/APLimits.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/ARINVCP.h"
#include "platform/data/records/ARINVREC.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/ARRCPT.h"
#include "platform/data/records/CMMaster.h"
#include "platform/data/records/CONTACT.h"
#include "platform/data/records/CONTROL.h"
#include "platform/data/records/CRDETAIL.h"
#include "platform/data/records/CRHeader.h"
#include "platform/data/records/CheckLog.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/EQBATCH.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/EmailLog.h"
#include "platform/data/records/EmpSecret.h"
#include "platform/data/records/GLBal.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCEXCEPT.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/JCMANAGER.h"
#include "platform/data/records/JCPIECE.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRALE.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRCDETAIL.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRGLDist.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRImpDig.h"
#include "platform/data/records/PRInsure.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPRIORTO.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRRuia.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTFRNG.h"
#include "platform/data/records/PRTIMX.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/records/UserRights.h"
#include "platform/data/records/UserSecret.h"

namespace qal::data {

namespace {
const FileDef* const kFiles[] = {
    &APLimits_file, &APBATCH_file,   &APINVB_file,     &APINV_file,      &APINVPMT_file,  &APVENDOR_file,
    &CONTACT_file,  &CRHeader_file,  &CRDETAIL_file,   &GLMaster_file,   &JCCODE_file,    &JCEXCEPT_file,
    &JCHeader_file, &PRLimits_file,  &PRTIMX_file,     &LimList_file,    &MemLimit_file,  &PRBCraft_file,
    &PRCert_file,   &PRCTable_file,  &PRCTDet_file,    &PRDed_file,      &PREmp_file,     &PREmpD_file,
    &PREmpHst_file, &PREmpS_file,    &PRFringe_file,   &PRLiab_file,     &PRLocal_file,   &PROther_file,
    &PRPayItm_file, &PRPayPak_file,  &PRShift_file,    &PRState_file,    &PRStLiab_file,  &PRStWC_file,
    &PRTaxItm_file, &PRTaxTbl_file,  &PRTAXYR_file,    &PRTimDet_file,   &PRTimeOff_file, &PRUnDet_file,
    &PRUnHd_file,   &PRUnTabl_file,  &PRWC_file,       &Systems_file,    &UserFile_file,  &USERLOG_file,
    &PRTrans_file,  &PRDetail_file,  &PRTDed_file,     &PRTFRNG_file,    &PRUnTran_file,  &PRPrior_file,
    &PRPriorS_file, &PRPriorL_file,  &PRPriorD_file,   &PRPriorF_file,   &PRPRIORTO_file, &PREmpL_file,
    &PRBatch_file,  &PRTimHd_file,   &PRHCkDet_file,   &PRTimHdJ_file,   &JCCOST_file,    &PRDDep_file,
    &ARInvC_file,   &ARINVCP_file,   &GLTrans_file,    &GLBal_file,      &PRGLDist_file,  &GLFISCAL_file,
    &PRTOTRAN_file, &PostLog_file,   &PRTmpQ_file,     &PREmpDep_file,   &PREmpTO_file,   &PREmpTrm_file,
    &EXPIRE_file,   &DROPLIST_file,  &Images_file,     &Notes_file,      &UserDef_file,   &CMMaster_file,
    &JCLimits_file, &EmpSecret_file, &POLIMITS_file,   &NetUser_file,    &EQBATCH_file,   &ARINV_file,
    &ARINVB_file,   &CONTROL_file,   &JCWAGE_file,     &JCPIECE_file,    &JCCOD_file,     &JCCOH_file,
    &EQHEADER_file, &EQCODE_file,    &EQCOST_file,     &PRCPrint_file,   &PRCHist_file,   &PRCDETAIL_file,
    &GLBank_file,   &CheckLog_file,  &GLLimits_file,   &ARINVREC_file,   &ARRCPT_file,    &JCMANAGER_file,
    &ARCUST_file,   &EmailLog_file,  &UserSecret_file, &UserRights_file, &PRRuia_file,    &PRInsure_file,
    &PRALE_file,    &PRImpDig_file,
};
const Accessor kAccessors[] = {
    {"APL", &Access_APLimits},       {"APB", &Access_APBATCH},     {"APIB", &Access_APINVB},
    {"API", &Access_APINV},          {"APIP", &Access_APINVPMT},   {"APV", &Access_APVENDOR},
    {"CON", &Access_CONTACT},        {"CRH", &Access_CRHeader},    {"CRD", &Access_CRDETAIL},
    {"GLM", &Access_GLMaster},       {"JCD", &Access_JCCODE},      {"JCE", &Access_JCEXCEPT},
    {"JCH", &Access_JCHeader},       {"PRLIM", &Access_PRLimits},  {"PRTX", &Access_PRTIMX},
    {"LL", &Access_LimList},         {"ML", &Access_MemLimit},     {"PRBC", &Access_PRBCraft},
    {"PRC", &Access_PRCert},         {"PRCT", &Access_PRCTable},   {"PRCTD", &Access_PRCTDet},
    {"PRD", &Access_PRDed},          {"PRE", &Access_PREmp},       {"PRE1", &Access_PREMPALIAS},
    {"PRED", &Access_PREmpD},        {"PREH", &Access_PREmpHst},   {"PRES", &Access_PREmpS},
    {"PRF", &Access_PRFringe},       {"PRL", &Access_PRLiab},      {"PRLO", &Access_PRLocal},
    {"PRO", &Access_PROther},        {"PRPI", &Access_PRPayItm},   {"PRPP", &Access_PRPayPak},
    {"PRSH", &Access_PRShift},       {"PRS", &Access_PRState},     {"PRSL", &Access_PRStLiab},
    {"PRSW", &Access_PRStWC},        {"PRTI", &Access_PRTaxItm},   {"PRTT", &Access_PRTaxTbl},
    {"PRTY", &Access_PRTAXYR},       {"PRTD", &Access_PRTimDet},   {"PRTDA", &Access_PRTIMDETALIAS},
    {"PRTO", &Access_PRTimeOff},     {"PRUD", &Access_PRUnDet},    {"PRUH", &Access_PRUnHd},
    {"PRUT", &Access_PRUnTabl},      {"PRWC", &Access_PRWC},       {"SYS", &Access_Systems},
    {"USR", &Access_UserFile},       {"USL", &Access_USERLOG},     {"PRTR", &Access_PRTrans},
    {"PRTR1", &Access_PRTRANSALIAS}, {"PRDET", &Access_PRDetail},  {"PRTRD", &Access_PRTDed},
    {"PRTF", &Access_PRTFRNG},       {"PRUNTR", &Access_PRUnTran}, {"PRP", &Access_PRPrior},
    {"PRPS", &Access_PRPriorS},      {"PRPL", &Access_PRPriorL},   {"PRPD", &Access_PRPriorD},
    {"PRPF", &Access_PRPriorF},      {"PRPTO", &Access_PRPRIORTO}, {"PREL", &Access_PREmpL},
    {"PRB", &Access_PRBatch},        {"PRTH", &Access_PRTimHd},    {"PRTH1", &Access_PRTIMHDALIAS},
    {"PRHCD", &Access_PRHCkDet},     {"PRTHJ", &Access_PRTimHdJ},  {"JCC", &Access_JCCOST},
    {"PRDD", &Access_PRDDep},        {"ARIC", &Access_ARInvC},     {"ARICP", &Access_ARINVCP},
    {"GLT", &Access_GLTrans},        {"GLB", &Access_GLBal},       {"PRGLD", &Access_PRGLDist},
    {"GLF", &Access_GLFISCAL},       {"PRTOT", &Access_PRTOTRAN},  {"PLOG", &Access_PostLog},
    {"TMPQ", &Access_PRTmpQ},        {"PREP", &Access_PREmpDep},   {"PRETO", &Access_PREmpTO},
    {"PRET", &Access_PREmpTrm},      {"EXP", &Access_EXPIRE},      {"DPL", &Access_DROPLIST},
    {"IMG", &Access_Images},         {"NOTE", &Access_Notes},      {"USD", &Access_UserDef},
    {"CMM", &Access_CMMaster},       {"JCL", &Access_JCLimits},    {"ESEC", &Access_EmpSecret},
    {"POL", &Access_POLIMITS},       {"NET", &Access_NetUser},     {"EQB", &Access_EQBATCH},
    {"ARI", &Access_ARINV},          {"ARIB", &Access_ARINVB},     {"CTL", &Access_CONTROL},
    {"JCW", &Access_JCWAGE},         {"JCPW", &Access_JCPIECE},    {"JCCOD", &Access_JCCOD},
    {"JCCOH", &Access_JCCOH},        {"EQH", &Access_EQHEADER},    {"EQD", &Access_EQCODE},
    {"EQC", &Access_EQCOST},         {"PRCP", &Access_PRCPrint},   {"PRCH", &Access_PRCHist},
    {"PRCD", &Access_PRCDETAIL},     {"GLBK", &Access_GLBank},     {"CKL", &Access_CheckLog},
    {"GLL", &Access_GLLimits},       {"ARIR", &Access_ARINVREC},   {"ARR", &Access_ARRCPT},
    {"JCM", &Access_JCMANAGER},      {"ARC", &Access_ARCUST},      {"ELOG", &Access_EmailLog},
    {"USEC", &Access_UserSecret},    {"URGT", &Access_UserRights}, {"PRRU", &Access_PRRuia},
    {"PRIN", &Access_PRInsure},      {"PRA", &Access_PRALE},       {"PRID", &Access_PRImpDig},
};
constexpr LinkPair kLinks0[] = {{0, 1}};
constexpr LinkPair kLinks1[] = {{15, 7}};
constexpr LinkPair kLinks2[] = {{1, 1}};
constexpr LinkPair kLinks3[] = {{34, 0}};
constexpr LinkPair kLinks4[] = {{34, 9}};
constexpr LinkPair kLinks5[] = {{34, 3}};
constexpr LinkPair kLinks6[] = {{34, 4}};
constexpr LinkPair kLinks7[] = {{34, 4}};
constexpr LinkPair kLinks8[] = {{9, 0}};
constexpr LinkPair kLinks9[] = {{1, 1}};
constexpr LinkPair kLinks10[] = {{1, 5}};
constexpr LinkPair kLinks11[] = {{1, 3}};
constexpr LinkPair kLinks12[] = {{1, 2}};
constexpr LinkPair kLinks13[] = {{1, 3}};
constexpr LinkPair kLinks14[] = {{1, 4}};
constexpr LinkPair kLinks15[] = {{1, 4}};
constexpr LinkPair kLinks16[] = {{1, 0}};
constexpr LinkPair kLinks17[] = {{1, 4}};
constexpr LinkPair kLinks18[] = {{1, 1}};
constexpr LinkPair kLinks19[] = {{1, 1}};
constexpr LinkPair kLinks20[] = {{1, 1}};
constexpr LinkPair kLinks21[] = {{1, 2}};
constexpr LinkPair kLinks22[] = {{1, 1}};
constexpr LinkPair kLinks23[] = {{1, 1}};
constexpr LinkPair kLinks24[] = {{1, 5}};
constexpr LinkPair kLinks25[] = {{1, 12}};
constexpr LinkPair kLinks26[] = {{1, 2}};
constexpr LinkPair kLinks27[] = {{1, 5}};
constexpr LinkPair kLinks28[] = {{1, 26}};
constexpr LinkPair kLinks29[] = {{9, 7}};
constexpr LinkPair kLinks30[] = {{6, 10}};
constexpr LinkPair kLinks31[] = {{1, 4}};
constexpr LinkPair kLinks32[] = {{1, 4}};
constexpr LinkPair kLinks33[] = {{0, 1}};
constexpr LinkValue kFixed33[] = {{0, "PRLimits"}};
constexpr LinkPair kLinks34[] = {{0, 0}};
constexpr LinkValue kFixed34[] = {{2, "PRLimits"}};
constexpr LinkPair kLinks35[] = {{17, 70}};
constexpr LinkPair kLinks36[] = {{17, 4}};
const RelationDef kRelations[] = {
    {&PRLimits_file, &PRTIMX_file, 1, kLinks0, Rule::Cascade, Rule::Cascade, {}},
    {&PRTaxTbl_file, &PRTaxItm_file, 2, kLinks1, Rule::Cascade, Rule::Cascade, {}},
    {&PRLocal_file, &PRTaxItm_file, 1, kLinks2, Rule::Cascade, Rule::Cascade, {}},
    {&PRState_file, &PREmpS_file, 0, kLinks3, Rule::Restrict, Rule::Restrict, {}},
    {&PRState_file, &PRTaxTbl_file, 1, kLinks4, Rule::Cascade, Rule::Cascade, {}},
    {&PRState_file, &PRStWC_file, 1, kLinks5, Rule::Cascade, Rule::Cascade, {}},
    {&PRState_file, &PRStLiab_file, 1, kLinks6, Rule::Cascade, Rule::Cascade, {}},
    {&PRState_file, &PRLocal_file, 1, kLinks7, Rule::Cascade, Rule::Cascade, {}},
    {&PRDed_file, &PREmpD_file, 0, kLinks8, Rule::Restrict, Rule::Restrict, {}},
    {&PREmp_file, &PREmpD_file, 3, kLinks9, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PREmpS_file, 2, kLinks10, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PREmpL_file, 3, kLinks11, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PREmpHst_file, 1, kLinks12, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PRDDep_file, 1, kLinks13, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PREmpDep_file, 1, kLinks14, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PREmpTO_file, 1, kLinks15, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PREmpTrm_file, 1, kLinks16, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &EXPIRE_file, 1, kLinks17, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PRPrior_file, 1, kLinks18, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PRPriorS_file, 2, kLinks19, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PRPriorL_file, 2, kLinks20, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PRPriorD_file, 2, kLinks21, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PRPriorF_file, 1, kLinks22, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PRPRIORTO_file, 0, kLinks23, Rule::Cascade, Rule::Cascade, {}},
    {&PREmp_file, &PRTrans_file, 3, kLinks24, Rule::Restrict, Rule::Restrict, {}},
    {&PREmp_file, &PRDetail_file, 4, kLinks25, Rule::Restrict, Rule::Restrict, {}},
    {&PREmp_file, &PRUnTran_file, 3, kLinks26, Rule::Restrict, Rule::Restrict, {}},
    {&PREmp_file, &PRTimHd_file, 4, kLinks27, Rule::Restrict, Rule::Restrict, {}},
    {&PREmp_file, &PRTimDet_file, 4, kLinks28, Rule::Restrict, Rule::Restrict, {}},
    {&PRUnHd_file, &PRUnTabl_file, 2, kLinks29, Rule::Cascade, Rule::Cascade, {}},
    {&PRUnTabl_file, &PRUnDet_file, 1, kLinks30, Rule::Cascade, Rule::Cascade, {}},
    {&PRPayPak_file, &PRPayItm_file, 1, kLinks31, Rule::Cascade, Rule::Cascade, {}},
    {&PRCTable_file, &PRCTDet_file, 1, kLinks32, Rule::Cascade, Rule::Cascade, {}},
    {&PRLimits_file, &LimList_file, 1, kLinks33, Rule::Cascade, Rule::Cascade, kFixed33},
    {&PRLimits_file, &MemLimit_file, 1, kLinks34, Rule::Cascade, Rule::Cascade, kFixed34},
    {&PRTimHd_file, &PRTimDet_file, 1, kLinks35, Rule::Cascade, Rule::Cascade, {}},
    {&PRTimHd_file, &PRHCkDet_file, 1, kLinks36, Rule::Cascade, Rule::Cascade, {}},
};
}  // namespace

std::span<const FileDef* const> declared_files() {
    return kFiles;
}
std::span<const Accessor> declared_accessors() {
    return kAccessors;
}
std::span<const RelationDef> declared_relations() {
    return kRelations;
}

}  // namespace qal::data
