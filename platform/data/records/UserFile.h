#pragma once
// Data file UserFile (prefix USR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct UserFileRecord {
    qal::FixedString<3> USERID;
    std::uint8_t EmployeeAccess = 0;
    std::uint8_t ViewConfidential = 0;
    qal::FixedString<44> UserName;
    std::uint8_t WCCodeRight = 0;
    std::uint8_t LiabilityCodeRight = 0;
    std::uint8_t CertifiedCodeRight = 0;
    std::uint8_t BillingCraftRight = 0;
    std::uint8_t ViewWageRatesRight = 0;
    std::uint8_t SetupChangeRight = 0;
    qal::FixedString<20> ReportFontName;
    std::int16_t ReportFontSize = 0;
    qal::FixedString<500> EmailText;
    qal::FixedString<20> EmployeeTabAccess;
    std::uint8_t ShowPayInfo = 0;
    std::uint8_t EmailMethod = 0;
    qal::FixedString<100> EmailSetting;
    std::uint8_t HandcheckRight = 0;
    std::uint8_t VoidRight = 0;
    std::uint8_t PostTimesheetsRight = 0;
    std::uint8_t PrePostingBackup = 0;
    std::uint8_t FollowDroppedBatch = 0;
    qal::FixedString<20> FirstName;
    qal::FixedString<20> LastName;
    qal::FixedString<64> EmailAddress;
    qal::FixedString<80> EmailServer;
    std::uint16_t EmailPort = 0;
    qal::FixedString<64> EmailUserName;
    qal::FixedString<64> EmailPassword;
    std::uint8_t EmailSSL = 0;
    std::uint8_t EmailTLS = 0;
    qal::FixedString<20> EmailSendMethod;
};

data::FileManager& Access_UserFile();
inline constexpr data::FieldDef UserFile_fields[] = {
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
};
inline constexpr data::KeyPart UserFile_key0[] = {{0, false}};
inline constexpr data::KeyDef UserFile_keys[] = {
    {"KEYUSERID", UserFile_key0, data::kDuplicates},
};
inline constexpr data::FileDef UserFile_file{
    "UserFile", "USR", UserFile_fields, UserFile_keys, data::record_ops<UserFileRecord>(), &Access_UserFile};
inline constexpr data::Key USR_KEYUSERID{&UserFile_file, 0};
inline thread_local UserFileRecord USR;
inline data::FileManager& Access_UserFile() {
    thread_local data::FileManager m(UserFile_file, &USR, "UserFile", "USR");
    return m;
}
inline data::RelationManager& Relate_UserFile() {
    return data::relate(Access_UserFile());
}

}  // namespace qal
