#pragma once
// A posted company for the utilization and OSHA reports: employees of the sample company given a
// sex, ethnicity, veteran mark and EEO category, timesheets posted by the posting controller, and
// definitions added through the product's own forms and printed from its lists.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::compliance::eeo::testing {

using framework::WindowDriver;
using posting::sample::SampleLine;

struct StaffMember {
    std::uint32_t id;
    const char* name;
    const char* sex;
    const char* ethnic;
    const char* category = "6";
    std::uint8_t veteran = 0;
    std::uint8_t executive = 0;
};

class EEOTest : public qal::testing::ModuleTest {
  protected:
    EEOTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        GLO.PRINTPREVIEW = 1;
        PDFPATH = company.folder().string();
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
    }
    ~EEOTest() override {
        EXECPR = 0;
        PRREADONLY = 0;
        PDFPATH.clear();
        POSTTYPE = 0;
        RXQUEUE.free();
    }

    static void add_staff(const StaffMember& s) {
        ASSERT_TRUE(posting::sample::write_employee({.id = s.id, .name = s.name}));
        PRE.EmployeeID = s.id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        const std::string name = s.name;
        PRE.FirstName = name.substr(0, name.find(' '));
        PRE.LastName = name.substr(name.find(' ') + 1);
        PRE.Sex = s.sex;
        PRE.EthnicCode = s.ethnic;
        PRE.EEOCategory = Decimal::from_text(s.category);
        PRE.VETERAN = s.veteran;
        PRE.Executive = s.executive;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    static void add_craft(const char* id, const char* description) {
        Access_PRCert().Clear();
        PRC.CertifiedID = id;
        PRC.Description = description;
        ASSERT_EQ(Access_PRCert().TryInsert(), data::Level::Benign);
    }
    static SampleLine hours(const char* h, const char* craft, const char* job = "") {
        SampleLine l;
        l.type = 1;
        l.hours = Decimal::from_text(h);
        l.rate = Decimal(25);
        l.amount = l.hours * Decimal(25);
        l.craft = craft;
        l.job = job;
        return l;
    }
    // Posts the timesheets of one batch through the posting controller.
    static void post(std::uint16_t batch, Day period_end,
                     const std::vector<std::pair<std::uint32_t, std::vector<SampleLine>>>& sheets) {
        for (const auto& [employee, lines] : sheets)
            ASSERT_NE(posting::sample::write_timesheet(batch, employee, period_end, lines), 0u);
        posting::sample::tag_batches({batch});
        posting::PostingControl();
    }

    std::string sql(const std::string& q) const { return qal::testing::company_value(company.folder(), q); }

    // A definition added through the list and its form: the title typed, then the script, then OK.
    std::uint32_t add_definition(const std::string& title,
                                 const std::function<void(WindowDriver&)>& script = {}) {
        session.next_window("UpdateEEOLimits", [title, script](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", title);
            if (script) script(d);
            d.press("?OK");
        });
        session.next_window("BrowseEEOLimits", [](WindowDriver& d) {
            d.press("?INSERT");
            d.close();
        });
        (void)open("BrowseEEOLimits");
        return stored(title).LimitID;
    }
    static PRLimitsRecord stored(const std::string& title) {
        Access_PRLimits().Set(PRLIM_KEYLIMITID);
        while (Access_PRLimits().Next() == data::Level::Benign)
            if (PRLIM.ReportTitle.clip() == title) return PRLIM;
        return PRLimitsRecord{};
    }

    // Prints the list's row (1-based) and answers the preview with an export; the export rows.
    std::vector<std::string> print_row(int row, const char* procedure) {
        session.on_window(procedure, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_preview("", [this](const report::PreviewRequest& r) {
            read_pages(r);
            return report::PreviewAnswer{.export_rows = true};
        });
        session.on_file_dialog("Export Report", (company.folder() / "utilization.txt").string());
        session.next_window("BrowseEEOLimits", [row](WindowDriver& d) {
            d.select_row("?BROWSE:1", row);
            d.press("?PRINT");
            d.close();
        });
        RXQUEUE.free();
        (void)open("BrowseEEOLimits");
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    }
    void read_pages(const report::PreviewRequest& r) {
        pages_.clear();
        placed_.clear();
        for (const std::string& p : *r.pages) {
            std::vector<std::string> texts;
            std::vector<report::PageText> placed;
            if (const auto page = report::WmfPage::load(p))
                for (report::PageText& t : report::read_page_texts(*page)) {
                    texts.push_back(trim(t.text));
                    t.text = trim(t.text);
                    placed.push_back(std::move(t));
                }
            pages_.push_back(std::move(texts));
            placed_.push_back(std::move(placed));
        }
    }
    bool page_has(std::size_t page, const std::string& text) const {
        return page < pages_.size() &&
               std::find(pages_[page].begin(), pages_[page].end(), text) != pages_[page].end();
    }
    static std::vector<std::string> cells(const std::string& row) {
        std::vector<std::string> out;
        std::size_t at = 0;
        for (;;) {
            const std::size_t tab = row.find('\t', at);
            out.push_back(row.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) return out;
            at = tab + 1;
        }
    }
    // The export row whose first cell is the text.
    static std::vector<std::string> row_of(const std::vector<std::string>& rows, const std::string& first) {
        for (const std::string& r : rows)
            if (cells(r)[0] == first) return cells(r);
        return {};
    }

    // The export row whose cell n is the text.
    static std::vector<std::string> row_with(const std::vector<std::string>& rows, std::size_t n,
                                             const std::string& text) {
        for (const std::string& r : rows)
            if (cells(r).size() > n && cells(r)[n] == text) return cells(r);
        return {};
    }

    std::vector<std::vector<std::string>> pages_;
    std::vector<std::vector<report::PageText>> placed_;  // the same texts with their places
};

}  // namespace qal::reports::compliance::eeo::testing
