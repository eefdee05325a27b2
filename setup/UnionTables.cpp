#include "setup/UnionTables.h"

#include <mutex>

#include "core/FringeTypeText.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::setup {
namespace {

std::mutex tree_mutex;
std::vector<FringeTreeRow>& tree() {
    static std::vector<FringeTreeRow> rows;
    return rows;
}

std::set<std::uint16_t>& used() {
    static std::set<std::uint16_t> ids;
    return ids;
}

std::string number(std::int64_t v) {
    return std::to_string(v);
}

// A number through its picture, left-justified and without trailing blanks.
std::string shown(double v, const char* picture) {
    return clip(left_justify(format(v, picture)));
}

// The rate text of the types with three rates ("W" and "P").
std::string three_rates(double r, double o, double p, const char* picture, const char* const texts[3],
                        const char* const parts[3]) {
    if (r != 0 && o != 0 && p != 0 && o == r && p == r) return shown(r, picture) + texts[0];
    if (r != 0 && o != 0 && p == 0 && o == r) return shown(r, picture) + texts[1];
    if (r != 0 && o == 0 && p == 0) return shown(r, picture) + texts[2];
    std::string out;
    const double rates[3] = {r, o, p};
    for (int i = 0; i < 3; ++i)
        if (rates[i] != 0) out = clip(out) + "     " + shown(rates[i], picture) + parts[i];
    const auto first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first);
}

}  // namespace

void BuildFringeTreeQ() {
    std::vector<FringeTreeRow> rows;
    auto& tables = Access_PRUnTabl();
    auto& lines = Access_PRUnDet();
    auto& fringes = Access_PRFringe();
    tables.UseFile();
    lines.UseFile();
    fringes.UseFile();
    tables.Set(PRUT_KEYUNIONID);
    while (tables.Next() == data::Level::Benign) {
        FringeTreeRow t;
        t.table_id = PRUT.TABLEID;
        t.text = cut("Union " + PRUT.UNIONID.clip() + " Table " + number(PRUT.TABLEID) + " - " +
                         PRUT.Description.str(),
                     80);
        rows.push_back(std::move(t));
        const std::uint16_t table = PRUT.TABLEID;
        PRUD.TABLEID = table;
        lines.Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
        while (lines.Next() == data::Level::Benign && PRUD.TABLEID == table) {
            FringeTreeRow l;
            l.state = FringeTreeRow::Line;
            l.table_id = table;
            l.fringe_id = PRUD.FRINGEID;
            PRF = PRFringeRecord{};
            PRF.FRINGEID = PRUD.FRINGEID;
            const std::string name = fringes.TryFetch(PRF_KEYFRINGEID) == data::Level::Benign
                                         ? PRF.Description.str()
                                         : std::string();
            l.text = cut("    (" + number(PRUD.FRINGEID) + ") " + name, 80);
            l.type_text = core::FringeTypeText(PRUD.TYPE.str());
            l.paid_by = PRUD.PAIDBY.str();
            l.rate = Decimal::from_double(PRUD.RATE).stored(7, 3);
            l.line_id = static_cast<std::int32_t>(PRUD.RECORDID);
            rows.push_back(std::move(l));
        }
    }
    SetFringeTreeQ(std::move(rows));
}

std::vector<FringeTreeRow> FringeTreeQ() {
    std::lock_guard lock(tree_mutex);
    return tree();
}

void SetFringeTreeQ(std::vector<FringeTreeRow> rows) {
    std::lock_guard lock(tree_mutex);
    tree() = std::move(rows);
}

void FillUsedFringeQ(std::uint16_t table_id, std::uint32_t leave_out_line) {
    auto& ids = used();
    ids.clear();
    auto& lines = Access_PRUnDet();
    lines.UseFile();
    PRUD.TABLEID = table_id;
    lines.Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
    while (lines.Next() == data::Level::Benign && PRUD.TABLEID == table_id)
        if (leave_out_line == 0 || PRUD.RECORDID != leave_out_line) ids.insert(PRUD.FRINGEID);
}

const std::set<std::uint16_t>& UsedFringeQ() {
    return used();
}

std::string FringeRateText(std::string_view type, double r, double o, double p) {
    static constexpr const char* worked[3] = {" per Hour Worked", " per Regular and Overtime Hour Worked",
                                              " per Regular Hour Worked"};
    static constexpr const char* worked_parts[3] = {" / Reg Hr Worked", " / Ovt Hr Worked",
                                                    " / Prem Hr Worked"};
    static constexpr const char* gross[3] = {" of Gross Pay", " of Gross for Regular and Overtime Hours",
                                             " of Gross for Regular Hours"};
    static constexpr const char* gross_parts[3] = {" of Regular Pay", " of Overtime Pay", " of Premium Pay"};
    std::string text;
    if (type == "W") text = three_rates(r, o, p, "n$15.4", worked, worked_parts);
    if (type == "H") text = shown(r, "n$15.4") + " per Hour Paid";
    if (type == "F") text = shown(r, "n$15.2") + " per Pay Period";
    if (type == "P") text = three_rates(r, o, p, "n8.3~%~", gross, gross_parts);
    if (type == "R") text = "All hours times " + shown(r, "n8.3~%~") + " of Regular Rate";
    return cut(text, 100);
}

}  // namespace qal::setup
