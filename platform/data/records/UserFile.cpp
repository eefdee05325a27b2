// Data file UserFile: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/UserFile.h"

namespace qal {

UserFileRecord::UserFileRecord() = default;
UserFileRecord::UserFileRecord(const UserFileRecord&) = default;
UserFileRecord::UserFileRecord(UserFileRecord&&) noexcept = default;
UserFileRecord& UserFileRecord::operator=(const UserFileRecord&) = default;
UserFileRecord& UserFileRecord::operator=(UserFileRecord&&) noexcept = default;
UserFileRecord::~UserFileRecord() = default;

constinit const data::FieldDef UserFile_fields[33] = {
    data::field<&UserFileRecord::USERID>("USERID", data::FieldType::Text, 3),
    data::field<&UserFileRecord::EmployeeAccess>("EmployeeAccess", data::FieldType::Byte),
    data::field<&UserFileRecord::ViewConfidential>("ViewConfidential", data::FieldType::Byte),
    data::field<&UserFileRecord::UserName>("UserName", data::FieldType::Text, 44),
    data::field<&UserFileRecord::WCCodeRight>("WCCodeRight", data::FieldType::Byte),
    data::field<&UserFileRecord::LiabilityCodeRight>("LiabilityCodeRight", data::FieldType::Byte),
    data::field<&UserFileRecord::CertifiedCodeRight>("CertifiedCodeRight", data::FieldType::Byte),
    data::field<&UserFileRecord::BillingCraftRight>("BillingCraftRight", data::FieldType::Byte),
    data::field<&UserFileRecord::ViewWageRatesRight>("ViewWageRatesRight", data::FieldType::Byte),
    data::field<&UserFileRecord::SetupChangeRight>("SetupChangeRight", data::FieldType::Byte),
    data::field<&UserFileRecord::ReportFontName>("ReportFontName", data::FieldType::Text, 20),
    data::field<&UserFileRecord::ReportFontSize>("ReportFontSize", data::FieldType::Short),
    data::field<&UserFileRecord::EmailText>("EmailText", data::FieldType::Text, 500),
    data::field<&UserFileRecord::EmployeeTabAccess>("EmployeeTabAccess", data::FieldType::Text, 20),
    data::field<&UserFileRecord::ShowPayInfo>("ShowPayInfo", data::FieldType::Byte),
    data::field<&UserFileRecord::EmailMethod>("EmailMethod", data::FieldType::Byte),
    data::field<&UserFileRecord::EmailSetting>("EmailSetting", data::FieldType::Text, 100),
    data::field<&UserFileRecord::HandcheckRight>("HandcheckRight", data::FieldType::Byte),
    data::field<&UserFileRecord::VoidRight>("VoidRight", data::FieldType::Byte),
    data::field<&UserFileRecord::PostTimesheetsRight>("PostTimesheetsRight", data::FieldType::Byte),
    data::field<&UserFileRecord::PrePostingBackup>("PrePostingBackup", data::FieldType::Byte),
    data::field<&UserFileRecord::FollowDroppedBatch>("FollowDroppedBatch", data::FieldType::Byte),
    data::field<&UserFileRecord::FirstName>("FirstName", data::FieldType::Text, 20),
    data::field<&UserFileRecord::LastName>("LastName", data::FieldType::Text, 20),
    data::field<&UserFileRecord::EmailAddress>("EmailAddress", data::FieldType::Text, 64),
    data::field<&UserFileRecord::EmailServer>("EmailServer", data::FieldType::Text, 80),
    data::field<&UserFileRecord::EmailPort>("EmailPort", data::FieldType::UShort),
    data::field<&UserFileRecord::EmailUserName>("EmailUserName", data::FieldType::Text, 64),
    data::field<&UserFileRecord::EmailPassword>("EmailPassword", data::FieldType::Text, 64),
    data::field<&UserFileRecord::EmailSSL>("EmailSSL", data::FieldType::Byte),
    data::field<&UserFileRecord::EmailTLS>("EmailTLS", data::FieldType::Byte),
    data::field<&UserFileRecord::EmailSendMethod>("EmailSendMethod", data::FieldType::Text, 20),
    data::field<&UserFileRecord::EmailVouchersAfterRun>("EmailVouchersAfterRun", data::FieldType::Byte),
};

namespace {
constexpr data::KeyPart UserFile_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef UserFile_keys[1] = {
    {"KEYUSERID", UserFile_key0, data::kDuplicates},
};

constinit const data::FileDef UserFile_file{
    "UserFile", "USR", UserFile_fields, UserFile_keys, data::record_ops<UserFileRecord>(), &Access_UserFile};
thread_local UserFileRecord USR;
data::FileManager& Access_UserFile() {
    thread_local data::FileManager m(UserFile_file, &USR, "UserFile", "USR");
    return m;
}
data::RelationManager& Relate_UserFile() {
    return data::relate(Access_UserFile());
}

}  // namespace qal
