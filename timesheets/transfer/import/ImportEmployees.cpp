#include "timesheets/transfer/import/ImportEmployees.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace qal::transfer {
namespace {

std::string name_key(std::string_view first, std::string_view last) {
    return upper(clip(first)) + '\t' + upper(clip(last));
}

// "201 and 213", "201, 207 and 213"
std::string id_list(std::vector<std::uint32_t> ids) {
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += i + 1 == ids.size() ? " and " : ", ";
        text += std::to_string(ids[i]);
    }
    return text;
}

}  // namespace

EmployeeIndex EmployeeIndex::Load(std::span<const PREmpRecord> planned) {
    EmployeeIndex x;
    auto& file = Access_PREmp();
    const PREmpRecord saved = PRE;
    // an employee the import changes is found as it will be
    auto planned_has = [&planned](std::uint32_t id) {
        return std::any_of(planned.begin(), planned.end(),
                           [id](const PREmpRecord& r) { return r.EmployeeID == id; });
    };
    file.Set();
    while (file.Next() == data::Level::Benign)
        if (!planned_has(PRE.EmployeeID)) x.Add(PRE);
    PRE = saved;
    for (const auto& r : planned) x.Add(r);
    return x;
}

void EmployeeIndex::Add(const PREmpRecord& r) {
    Entry e{r.EmployeeID,
            r.ExternalID.clip(),
            r.FullName.clip(),
            r.FirstName.clip(),
            r.LastName.clip(),
            r.Executive == 1,
            r.DefaultAccount.clip(),
            r.DefaultJob.clip(),
            r.DefaultCostCode.clip()};
    const std::size_t at = entries_.size();
    ids_.try_emplace(e.EmployeeID, at);
    next_id_ = std::max(next_id_, e.EmployeeID + 1);
    if (!e.ExternalID.empty()) external_[e.ExternalID].push_back(at);
    if (!e.FirstName.empty() || !e.LastName.empty()) names_[name_key(e.FirstName, e.LastName)].push_back(at);
    entries_.push_back(std::move(e));
}

std::string EmployeeIndex::Match::sentence() const {
    std::string s = shared;
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

const EmployeeIndex::Entry* EmployeeIndex::by_id(std::uint32_t id) const {
    const auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : &entries_[it->second];
}

EmployeeIndex::Match EmployeeIndex::find(
    const std::unordered_map<std::string, std::vector<std::size_t>>& keys, const std::string& key,
    std::string_view what) const {
    Match m;
    const auto it = keys.find(key);
    if (it == keys.end()) return m;
    if (it->second.size() == 1) {
        m.entry = &entries_[it->second.front()];
        return m;
    }
    std::vector<std::uint32_t> ids;
    for (const std::size_t at : it->second) ids.push_back(entries_[at].EmployeeID);
    m.shared = std::string(what) + " is shared by employees " + id_list(std::move(ids)) + ".";
    return m;
}

EmployeeIndex::Match EmployeeIndex::by_external(std::string_view id) const {
    const std::string key = clip(id);
    return find(external_, key, "the external id " + key);
}

EmployeeIndex::Match EmployeeIndex::by_name(std::string_view first, std::string_view last) const {
    return find(names_, name_key(first, last), "the name " + clip(first) + " " + clip(last));
}

}  // namespace qal::transfer
