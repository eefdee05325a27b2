// The union fringe listing: the wage tables a "Fringe Benefit Listing" definition selects with
// the fringes set up on each, two fringe columns to a row (the left holding the first half of the
// fringes in id order, the right the rest). It reads the set-up files only.
#include <algorithm>
#include <set>
#include <vector>

#include "core/ExportNumber.h"
#include "core/FringeTypeText.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/UnionFamilies.h"

namespace qal::reports::compliance::unions {

namespace {

using data::Level;
using report::Align;

constexpr std::string_view kFringeKeyLine =
    "Key:  NT --  No Tax          Hrs  --  Hours          Amt  --  Amount";

// The job ids of one of a definition's lists.
std::set<std::string> definition_texts(std::uint32_t id, std::string_view list) {
    std::set<std::string> texts;
    auto& ll = Access_LimList();
    const LimListRecord saved = LL;
    ll.Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && LL.LimitsFile == "PRLimits" && LL.LimitID == id)
        if (LL.ListName == list) texts.insert(LL.String.clip());
    LL = saved;
    return texts;
}

struct FringeEntry {
    std::uint32_t id = 0;
    std::string type, description, rate, paid_by;
    std::string exported_rate;  // the rate's export cell, whole however wide
};

// The type text and rate of a fringe line. A percent of the regular rate ('R') is a percent as a
// percent of gross is; the rate keeps every character its picture makes.
FringeEntry fringe_entry() {
    FringeEntry e;
    e.id = PRUD.FRINGEID;
    const std::string type = PRUD.TYPE.clip();
    if (type == "W")
        e.type = "Hrs Worked";
    else if (type == "H")
        e.type = "Hrs Paid";
    else if (type == "F")
        e.type = "Flat Amt";
    else if (type == "P")
        e.type = "% of Gross";
    else
        e.type = cut(core::FringeTypeText(type), 10);
    const char* picture = type == "P" || type == "R" ? "@n8.3~%~" : type == "F" ? "@n$8.2" : "@n$9.4";
    e.rate = format(PRUD.RATE, picture);
    e.exported_rate = core::export_number(PRUD.RATE, picture);
    e.paid_by = PRUD.PAIDBY.clip() + (PRUD.TAXABLE ? "" : "(NT)");
    PRF = PRFringeRecord{};
    PRF.FRINGEID = PRUD.FRINGEID;
    if (Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == Level::Benign) e.description = PRF.Description.clip();
    return e;
}

}  // namespace

class PrintPRFringe final : public core::ReportRun {
  public:
    PrintPRFringe() : ReportRun("PrintPRFringe") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Union Fringe Listing";
        l.font = {"Arial Narrow", 8};  // two fringe columns to a line
        add_standard_bands(l);
        report::Band& h = *l.band("?HEADER");
        h.string("?HEADTABLE", {0, 700, 2000, 120}, "Table").aligned(Align::Center);
        h.string("?HEADNUMBER", {0, 820, 500, 120}, "Number");
        h.string("?HEADNAME", {500, 820, 1500, 120}, "Name");
        for (int side = 0; side < 2; ++side) {
            const int x = 2000 + side * 2750;
            const std::string n = std::to_string(side + 1);
            h.string("?HEADFRINGE" + n, {x, 700, 2750, 120}, "Fringe").aligned(Align::Center);
            h.string("?HEADID" + n, {x, 820, 180, 120}, "ID");
            h.string("?HEADFRINGENAME" + n, {x + 200, 820, 900, 120}, "Name");
            h.string("?HEADTYPE" + n, {x + 1140, 820, 500, 120}, "Type");
            h.string("?HEADRATE" + n, {x + 1640, 820, 450, 120}, "Rate").aligned(Align::Right);
            h.string("?HEADPAIDBY" + n, {x + 2140, 820, 610, 120}, "Paid By");
        }
        report::Band& footer = *l.band("?FOOTER");
        footer.string("?KEYLINE", {0, 440, 7500, 140}, kFringeKeyLine);
        // A row: the table column (or an empty one) and two fringe columns beside it.
        report::Band& unions = l.detail("?UNIONS", 170, 2000);
        unions.field("?PRUT:TABLEID", {0, 10, 500, 150}, "@s10", [this] { return Value(table_id_); });
        unions.field("?PRUT:DESCRIPTION", {500, 10, 1500, 150}, "@s25",
                     [this] { return Value(table_name_); });
        report::Band& fringes = l.detail("?FRINGES", 170, 2750);
        fringes.field("?FRINGEID", {0, 10, 180, 150}, "@s3",
                      [this] { return Value(std::to_string(entry_.id)); });
        fringes.field("?FRINGEDESCRIPTION", {200, 10, 900, 150}, "@s20",
                      [this] { return Value(entry_.description); });
        fringes.field("?FRINGETYPE", {1140, 10, 500, 150}, "@s10", [this] { return Value(entry_.type); });
        fringes.field("?FRINGERATE", {1640, 10, 450, 150}, "@s9", [this] { return Value(entry_.rate); })
            .aligned(Align::Right);
        fringes.field("?PAIDBYTAX", {2140, 10, 610, 150}, "@s12", [this] { return Value(entry_.paid_by); });
        l.detail("?SPACE", 170, 2000);
        l.detail("?BLANKLINE", 170);
        return l;
    }

    std::string report_title() override {
        run_values().pdf_file = pdf_name("Union Fringe Listing");
        run_values().email = 0;
        if (report::Control* key = report().control("?KEYLINE"))
            key->font.color = run_values().colours.footer;
        return "Union Fringe Listing";
    }
    std::vector<std::string> export_headings() override {
        return {"Union Information\t\tFringe Information",
                "Table #\tTable Name\tID\tName\tType\tRate\tPaid By"};
    }
    std::vector<std::string> export_closing_rows() const override { return {std::string(kFringeKeyLine)}; }
    std::int64_t primary_records() override { return Access_PRUnTabl().Records(); }

    void scan() override {
        read_selection();
        restart_bars();
        bool first = true;
        auto& tables = Access_PRUnTabl();
        tables.Set(PRUT_KEYTABLEID);
        std::vector<PRUnTablRecord> listed;
        while (tables.Next() == Level::Benign)
            if (lists(PRUT)) listed.push_back(PRUT);
        for (const PRUnTablRecord& t : listed) {
            std::vector<FringeEntry> entries = fringes_of(t.TABLEID);
            if (entries.empty()) continue;
            std::stable_sort(entries.begin(), entries.end(),
                             [](const FringeEntry& a, const FringeEntry& b) { return a.id < b.id; });
            if (!first) blank_line();
            first = false;
            table_id_ = std::to_string(t.TABLEID);
            table_name_ = t.Description.clip();
            print_bar("?UNIONS");
            export_cells(std::vector<std::string>{table_id_, table_name_});
            const std::size_t rows = (entries.size() + 1) / 2;
            for (std::size_t r = 0; r < rows; ++r) {
                if (r > 0) print_bar("?SPACE");
                fringe_column(entries[r], r == 0 ? "?UNIONS" : "?SPACE");
                if (r + rows < entries.size())
                    fringe_column(entries[r + rows], r == 0 ? "?UNIONS" : "?SPACE");
            }
            blank_line();
        }
    }

  private:
    static std::string pdf_name(std::string_view name) { return core::report_pdf_file(name); }

    void read_selection() {
        unions_ = union_selection(union_family(UnionFamilyId::FringeListing).fields);
        tables_ = table_selection(union_family(UnionFamilyId::FringeListing).fields);
        job_tables_ = PRLIM.INCLUDEOTHER != 0;
        jobs_how_ = PRLIM.SELECTEDJOBS;
        job_from_ = PRLIM.JobFrom.clip();
        job_to_ = PRLIM.JobTo.clip();
        jobs_listed_ = jobs_how_ == 2 ? definition_texts(PRLIM.LimitID, "JobID") : std::set<std::string>{};
    }

    // A job's table by the job selection alone; any other by the union and table selections.
    bool lists(const PRUnTablRecord& t) const {
        const std::string job = t.JobID.clip();
        if (!job.empty()) {
            if (!job_tables_) return false;
            if (jobs_how_ == 1) return text_compare(job_from_, job) <= 0 && text_compare(job, job_to_) <= 0;
            if (jobs_how_ == 2) return jobs_listed_.count(job) > 0;
            return true;
        }
        const auto number = Decimal::parse(clip(left_justify(t.UNIONID.str())));
        const std::int64_t union_number = number ? number->to_int64() : 0;
        if (!unions_.takes(static_cast<std::uint32_t>(std::max<std::int64_t>(union_number, 0)))) return false;
        return tables_.takes(t.TABLEID);
    }

    static std::vector<FringeEntry> fringes_of(std::uint16_t table) {
        std::vector<FringeEntry> entries;
        auto& lines = Access_PRUnDet();
        lines.Clear();
        PRUD.TABLEID = table;
        lines.Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
        std::vector<PRUnDetRecord> rows;
        while (lines.Next() == Level::Benign && PRUD.TABLEID == table) rows.push_back(PRUD);
        for (const PRUnDetRecord& r : rows) {
            PRUD = r;
            entries.push_back(fringe_entry());
        }
        return entries;
    }

    // A fringe column takes the shade of the row it stands in.
    void fringe_column(const FringeEntry& e, std::string_view row_band) {
        entry_ = e;
        if (report::Band* f = report().band("?FRINGES"))
            if (const report::Band* row = report().band(row_band)) f->background = row->background;
        print("?FRINGES");
        export_cells(std::vector<std::string>{"", "", std::to_string(e.id), e.description, e.type,
                                              e.exported_rate, e.paid_by});
    }

    void blank_line() {
        print_bar("?BLANKLINE");
        export_row("");
    }

    IdSelection unions_, tables_;
    bool job_tables_ = false;
    std::uint8_t jobs_how_ = 0;
    std::string job_from_, job_to_;
    std::set<std::string> jobs_listed_;
    std::string table_id_, table_name_;
    FringeEntry entry_;
};

namespace {

Value PrintPRFringeEntry(std::span<const Value>) {
    PrintPRFringe report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintPRFringe, Report, "", &PrintPRFringeEntry);

}  // namespace qal::reports::compliance::unions
