#include "timesheets/transfer/import/ImportTranslation.h"

#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace qal::transfer {
namespace {

constexpr TranslationKind kKinds[] = {
    {"G/L Account", "Account"},
    {"Job ID & Cost Code", "JobCode"},
    {"Job ID", "Job"},
    {"Cost Code", "Code"},
    {"Equipment ID & Cost Category", "EquipCat"},
    {"Equipment ID", "Equip"},
    {"Cost Category", "Cat"},
};

}  // namespace

std::vector<TranslationKind> TranslationKinds() {
    return {std::begin(kKinds), std::end(kKinds)};
}

std::string ShownKind(std::string_view stored) {
    for (const auto& k : kKinds)
        if (text_equal(k.stored, stored)) return k.shown;
    return {};
}

std::string StoredKind(std::string_view shown) {
    for (const auto& k : kKinds)
        if (text_equal(k.shown, shown)) return k.stored;
    return {};
}

std::string TranslationDescription(const PRTIMXRecord& x) {
    const std::string kind = x.Type.clip();
    if (kind == "Account") return "Account: " + x.GLACCOUNT.str();
    if (kind == "JobCode") return "JobCode: " + x.JOBID.clip() + "  " + x.COSTCODE.str();
    if (kind == "Job") return "Job: " + x.JOBID.clip();
    if (kind == "Code") return "Code: " + x.COSTCODE.clip();
    if (kind == "EquipCat") return "EquipCat: " + x.EQUIPMENTID.clip() + "  " + x.CATEGORY.str();
    if (kind == "Equip") return "Equip: " + x.EQUIPMENTID.clip();
    if (kind == "Cat") return "Cat: " + x.CATEGORY.clip();
    return {};
}

TranslationTable TranslationTable::Load(std::uint32_t definition) {
    TranslationTable t;
    auto& file = Access_PRTIMX();
    const PRTIMXRecord saved = PRTX;
    PRTX = PRTIMXRecord{};
    PRTX.PRLIMITID = definition;
    file.Set(PRTX_KEYPRLIMITID, PRTX_KEYPRLIMITID);
    while (file.Next() == data::Level::Benign && PRTX.PRLIMITID == definition)
        t.items_.emplace(PRTX.ImportCode.clip(), PRTX);
    PRTX = saved;
    return t;
}

bool TranslationTable::Apply(std::string_view codes, TranslationTarget& t, std::string& message) const {
    std::size_t start = 0;
    while (start <= codes.size()) {
        const auto bar = codes.find('|', start);
        const std::string code =
            clip(trim(codes.substr(start, bar == std::string_view::npos ? codes.npos : bar - start)));
        start = bar == std::string_view::npos ? codes.size() + 1 : bar + 1;
        if (code.empty()) continue;
        const auto [from, to] = items_.equal_range(code);
        if (from == to) {
            message = "Unknown Import Code: " + code;
            return false;
        }
        for (auto it = from; it != to; ++it) {
            const PRTIMXRecord& x = it->second;
            const std::string kind = x.Type.clip();
            if (kind == "Account") {
                t.GLAccount = x.GLACCOUNT.clip();
            } else if (kind == "JobCode") {
                t.JobID = x.JOBID.clip();
                t.CostCode = x.COSTCODE.clip();
            } else if (kind == "Job") {
                t.JobID = x.JOBID.clip();
            } else if (kind == "Code") {
                t.CostCode = x.COSTCODE.clip();
            } else if (kind == "EquipCat") {
                t.Equipment = x.EQUIPMENTID.clip();
                t.Category = x.CATEGORY.clip();
            } else if (kind == "Equip") {
                t.Equipment = x.EQUIPMENTID.clip();
            } else if (kind == "Cat") {
                t.Category = x.CATEGORY.clip();
            } else {
                message = "Bad Table, Import Code: " + code;
                return false;
            }
        }
    }
    return true;
}

}  // namespace qal::transfer
