#include "setup/CreateFedTaxIni.h"

#include <array>
#include <map>
#include <vector>

#include "platform/data/records/PRTAXYR.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "setup/FedTaxFileKeys.h"
#include "setup/FederalTaxRecords.h"

namespace qal::setup {
namespace {

std::string plain(const Value& v) {
    if (const double* r = v.real_if()) return real_to_text(*r);
    return v.as_decimal().to_string();
}

void add(std::vector<std::string>& lines, std::string_view key, const std::string& value) {
    lines.push_back(std::string(key) + "=" + value);
}

}  // namespace

FedTaxIniResult CreateFedTaxIni(const std::string& folder) {
    FedTaxIniResult result;
    const int year = PRTY.YEAR;
    result.path = join_path(folder, fedtax::FileName(year));

    std::vector<std::string> lines{"[" + std::string(fedtax::kSection) + "]"};
    add(lines, fedtax::kTaxYear, std::to_string(year));
    add(lines, fedtax::kEffectiveDate, clip(format_integer(PRTY.EFFECTIVEDATE, "@d4")));
    add(lines, fedtax::kEffectiveDateCode, std::to_string(PRTY.EFFECTIVEDATE));
    add(lines, fedtax::kModifiedDate, std::to_string(today()));
    add(lines, fedtax::kModifiedTime, std::to_string(clock_now()));
    auto& years = Access_PRTAXYR();
    for (const auto& f : fedtax::kFigures) add(lines, f.key, plain(years.Get(f.field).value_or(Value(0))));

    for (const auto& table : ReadFederalTables(year)) {
        // One counter per group and pay period, from 0 for each table.
        std::map<std::pair<std::string, std::string>, int> counters;
        for (const auto& line : ReadBracketLines(table.id)) {
            const auto group = fedtax::GroupPrefix(table.name, line.schedule);
            if (group.empty()) continue;
            const int n = ++counters[{std::string(group), line.pay_period}];
            add(lines, fedtax::BracketKey(group, line.pay_period, false, n), line.minimum.to_string());
            add(lines, fedtax::BracketKey(group, line.pay_period, true, n), real_to_text(line.rate));
            add(lines, fedtax::BracketAmountKey(group, line.pay_period, n), line.amount.to_string(2));
        }
    }

    // An earlier file of the year is replaced whole; the tables are public figures.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    if (const FileResult r = write_whole_file(result.path, text, FileAccess::AsBefore); !r.ok()) {
        result.error = r.message;
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace qal::setup
