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
    std::uint8_t EmailVouchersAfterRun = 0;

    UserFileRecord();
    UserFileRecord(const UserFileRecord&);
    UserFileRecord(UserFileRecord&&) noexcept;
    UserFileRecord& operator=(const UserFileRecord&);
    UserFileRecord& operator=(UserFileRecord&&) noexcept;
    ~UserFileRecord();
};

extern const data::FieldDef UserFile_fields[33];
extern const data::FileDef UserFile_file;
extern const data::KeyDef UserFile_keys[1];
inline constexpr data::Key USR_KEYUSERID{&UserFile_file, 0};
extern thread_local UserFileRecord USR;
data::FileManager& Access_UserFile();
data::RelationManager& Relate_UserFile();

}  // namespace qal
