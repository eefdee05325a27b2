#include "timesheets/transfer/import/TimeImportDefinitions.h"

#include <algorithm>

#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/siblings/column_name.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportLayout.h"

namespace qal::transfer {
namespace {

// The first definition of the family with that title into the buffer; false when there is none.
bool find_definition(std::string_view title) {
    auto& file = Access_PRLimits();
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = kTimeImportFamily;
    file.Set(PRLIM_KEYREPORT, PRLIM_KEYREPORT);
    while (file.Next() == data::Level::Benign && PRLIM.Report == kTimeImportFamily)
        if (PRLIM.ReportTitle == title) return true;
    return false;
}

}  // namespace

void CreateBuiltInDevice(std::string_view offered) {
    auto& file = Access_PRLimits();
    PRLIM = PRLimitsRecord{};
    if (file.PrimeRecord() != data::Level::Benign) {
        data::error_manager().ReportErrorText(" Auto Incrementing PRLimits");
        return;
    }
    PRLIM.USERID = UserID.view();
    PRLIM.Report = kTimeImportFamily;
    PRLIM.MODIFYDATE = today();
    if (offered == "Import from Tarnock") {
        PRLIM.ReportTitle = kTarnockDevice;
        PRLIM.NameFrom = "E00D00R00O00P00G00100200300400500600700800900w00L0";
        PRLIM.NameTo = "0l00T00Y00%00&00#00]00}00H00r00o00p00a00";
        PRLIM.REPORTTYPE = "C";
        PRLIM.JobFrom = "MM/DD/YYYY";
    } else if (offered == "Import from About Time") {
        PRLIM.ReportTitle = kAboutTimeDevice;
        PRLIM.NameFrom = "E00D00v00y00G00100200300400500";
        PRLIM.REPORTTYPE = "C";
        PRLIM.JobFrom = "MM/DD/YYYY";
    }
    if (file.TryInsert() != data::Level::Benign) data::error_manager().ReportErrorText(" Inserting PRLimits");
}

void UpgradeBuiltInDevice() {
    if (!find_definition(kTarnockDevice)) return;
    auto& file = Access_PRLimits();
    if (sub(PRLIM.NameFrom.str(), 4, 3) != "X00") {
        PRLIM.NameFrom = "E00X00D00R00O00P00G00100200300400500600700800900w0";
        PRLIM.NameTo = "0L00l00T00Y00%00&00#00]00}00H00r00o00p00a00";
        (void)file.TryUpdate();
    }
    if (sub(PRLIM.NameTo.str(), 44, 3) != "b00") {
        PRLIM.NameTo = sub("0L00l00T00Y00%00&00#00]00}00H00r00o00p00a00b00c00d00600", 1, 50);
        (void)file.TryUpdate();
    }
}

void EnsureBuiltInDevices() {
    // a new one is brought up to date at once, so it reads the export from its first use
    if (!find_definition(kTarnockDevice)) CreateBuiltInDevice("Import from Tarnock");
    UpgradeBuiltInDevice();
    if (!find_definition(kAboutTimeDevice)) CreateBuiltInDevice("Import from About Time");
}

std::vector<std::string> BuildImportFieldList(const PRLimitsRecord& d) {
    auto& fields = TransferModule().ImportFieldQueue;
    fields.clear();
    ImportFieldRow first;
    first.FieldNumber = 1;
    first.Contents = "Employee Name";
    fields.push_back(first);
    std::vector<std::string> columns{"Employee Name"};
    int start = 1;
    int number = 2;
    for (const LayoutEntry& e : DecodeLayout(StoredLayout(d), true)) {
        const FieldCode* c = FindTimeCode(e.code);
        ImportFieldRow row;
        row.FieldNumber = static_cast<std::uint8_t>(number);
        row.Column = siblings::column_name(number);
        row.Contents = c ? c->list_name : "Not Used";
        row.Length = static_cast<std::uint8_t>(e.length);
        row.StartPosition = static_cast<std::uint8_t>(std::min(start, 255));
        row.Code = std::string(1, e.code);
        start += e.length;
        ++number;
        if (row.Contents != "Not Used") columns.push_back(row.Contents.clip());
        fields.push_back(std::move(row));
    }
    return columns;
}

}  // namespace qal::transfer
