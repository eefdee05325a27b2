#include <string>

#include "paychecks/run/CreateExportFileSetup.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

constexpr std::size_t kTextWidth = 30;

}  // namespace

const ExportField* export_field(std::string_view abbreviation) {
    for (const ExportField& f : kExportFields)
        if (f.abbreviation == abbreviation) return &f;
    return nullptr;
}

const ExportField* export_field_named(std::string_view name) {
    for (const ExportField& f : kExportFields)
        if (text_equal(f.name, name)) return &f;
    return nullptr;
}

std::string export_column_text(const ExportColumn& c) {
    std::string number = std::to_string(c.field_number % 100);
    if (number.size() < 2) number.insert(number.begin(), '0');
    std::string text = cut(c.abbreviation, 2) + number + cut(c.heading, kExportHeadingWidth);
    return cut(text, kTextWidth);
}

ExportColumn export_column_from(std::string_view text, std::uint32_t number) {
    ExportColumn c;
    const std::string t = cut(text, kTextWidth);
    c.abbreviation = clip(t.substr(0, 2));
    c.field_number = static_cast<std::uint16_t>(text_number(t.substr(2, 2)).to_int64());
    c.heading = clip(t.substr(4, kExportHeadingWidth));
    c.number = number;
    return c;
}

bool fetch_export_settings() {
    auto& file = Access_JCLimits();
    file.UseFile();
    file.Clear();
    JCL.Report = kExportSettingsReport;
    JCL.ReportTitle = "";
    return file.TryFetch(JCL_KEYREPORT) == data::Level::Benign;
}

bool fetch_or_create_export_settings() {
    if (fetch_export_settings()) return true;
    auto& file = Access_JCLimits();
    if (file.PrimeRecord() != data::Level::Benign) return false;
    JCL.Report = kExportSettingsReport;
    JCL.USERID = UserID.view();
    if (file.TryInsert() != data::Level::Benign) {
        data::ShowFailure(data::error() + " Inserting JCLimits");
        return false;
    }
    return true;
}

std::vector<ExportColumn> load_export_columns(std::uint32_t limit_id) {
    std::vector<ExportColumn> columns;
    auto& list = Access_LimList();
    list.UseFile();
    list.Clear();
    LL.LimitsFile = kExportLimitsFile;
    LL.LimitID = limit_id;
    list.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (list.Next() == data::Level::Benign) {
        if (LL.LimitsFile != kExportLimitsFile || LL.LimitID != limit_id) break;
        columns.push_back(export_column_from(LL.String.view(), LL.Numeric));
    }
    return columns;
}

bool save_export_columns(std::uint32_t limit_id, const std::vector<ExportColumn>& columns) {
    if (columns.size() > kMaxExportColumns) {
        message("The layout has " + std::to_string(columns.size()) + " columns; at most " +
                    std::to_string(kMaxExportColumns) + " can be saved.",
                "Too Many Columns", Icon::Exclamation);
        return false;
    }
    auto& list = Access_LimList();
    list.UseFile();
    data::UnitOfWork work({&list});
    if (!work) return false;  // told; the stored layout stays as it was
    std::vector<std::int64_t> rows;
    list.Clear();
    LL.LimitsFile = kExportLimitsFile;
    LL.LimitID = limit_id;
    list.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (list.Next() == data::Level::Benign && LL.LimitsFile == kExportLimitsFile && LL.LimitID == limit_id)
        rows.push_back(list.Position());
    for (std::int64_t row : rows) {
        if (list.Reget(row) != data::Level::Benign || list.TryDelete() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Deleting LimList");
            return false;
        }
    }
    for (const ExportColumn& c : columns) {
        if (list.PrimeRecord() != data::Level::Benign) return false;
        LL.LimitsFile = kExportLimitsFile;
        LL.LimitID = limit_id;
        LL.ListName = "";
        LL.String = export_column_text(c);
        LL.Numeric = c.abbreviation == "DE" || c.abbreviation == "OP" ? c.number : 0;
        if (list.TryInsert() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Inserting LimList");
            return false;
        }
    }
    return work.Commit() == data::Level::Benign;
}

}  // namespace qal::paychecks
