#pragma once
// The run of a certified payroll report, whatever its layout: the certified jobs and their weeks,
// each week's workers and their craft blocks with the paycheck figures on a paycheck's first
// printed block, the job's totals, the week without work, the week's statement of compliance in
// the chosen form, the text export's job header rows and the CSV, CSV B or TXT (MD) file. A
// layout derives from it and prints its own bands through the hooks.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ReportRun.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/Systems.h"
#include "reports/compliance/certified/CaliforniaXml.h"
#include "reports/compliance/certified/CertifiedJobWeeks.h"
#include "reports/compliance/certified/CertifiedWeek.h"
#include "reports/compliance/certified/CraftBlock.h"
#include "reports/compliance/certified/ExportFile.h"
#include "reports/compliance/certified/JobTotals.h"
#include "reports/compliance/certified/LcpWorkbook.h"
#include "reports/compliance/certified/PaycheckFigures.h"
#include "reports/compliance/certified/Statements.h"
#include "reports/compliance/certified/TransXml.h"
#include "reports/compliance/certified/WashingtonXml.h"

namespace qal::reports::compliance::certified {

class CertifiedRun : public core::ReportRun {
  public:
    // The statement form of the definition (none: the definition's code is unknown) and where
    // the statement page stands on the layout's paper.
    CertifiedRun(const StatementPage* statement, report::Rect statement_area);
    // The widest of texts as drawn in a font, rounded up: a column is made to hold it.
    static report::Mils widest(const report::Font& font, std::initializer_list<std::string_view> texts);

  protected:
    report::ReportLayout layout() final;
    std::string report_title() override { return "Payroll Certification Report"; }
    bool definition_landscape() const override { return false; }
    std::int64_t primary_records() override;
    void scan() final;
    void after_output() override;

    // The layout's paper and bands (headers, form, details, totals, "?NOWORKPERFORMED").
    virtual void add_bands(report::ReportLayout& l) = 0;
    // The font of the layout's controls, in which it measures its columns.
    virtual report::Font font() const { return {"Arial", 8}; }

    // The "(FINAL)" caption of the layout's header.
    virtual const char* final_caption() const = 0;
    // The layout prints two deduction columns of the deductions taken most.
    virtual bool deduction_columns() const { return false; }
    // Fringe dollars reach the block's fringe total whatever the definition shows.
    virtual bool fringe_total_always() const { return false; }
    // A worker's week begins (PRE holds the worker).
    virtual void begin_worker() = 0;
    // A paycheck's first printed block (figures_ filled, PRTR the paycheck) and any later block.
    virtual void print_first_block(const CraftRates& row) = 0;
    virtual void print_later_block(const CraftRates& row) = 0;
    // After every block of the worker, printed or not.
    virtual void after_block() {}
    // The job's totals of a week with or without work.
    virtual void print_totals(bool worked) = 0;
    // The gross of all work the layout shows for a paycheck.
    virtual Decimal shown_all_work() const { return figures_.gross; }

    // The week being printed: its lines, fringe hours and workers (none between weeks).
    const WeekCollection* collection() const { return collection_; }

    // Export rows of the layout: numbers "n-19.2" left-aligned, dates "d1b".
    static std::string cell(const Decimal& d);
    static std::string cell(Day d);

    const JobWeek* week_ = nullptr;
    std::string job_name_, contract_, craft_description_, craft_id_;
    // The job's header texts: its label and address, the contractor's name and address, and
    // whether the company is the prime contractor (else a subcontractor).
    std::string job_label_, job_address_, head_name_, head_address_;
    bool prime_ = true;
    CraftBlock block_;
    PaycheckFigures figures_;
    JobTotals totals_;
    std::pair<std::string, std::string> captions_;  // the deduction columns' abbreviations
    std::pair<std::uint16_t, std::uint16_t> columns_{};
    SystemsRecord company_;
    bool first_ = false;     // the block being printed is its paycheck's first
    int worker_blocks_ = 0;  // the blocks of the worker begun, printed or not
    // The block being printed as the files take it: its paycheck's figures on the first only.
    CertifiedEntry entry() const { return {&block_, first_ ? &figures_ : nullptr}; }
    bool may_see_ids_ = false;

  private:
    void read_company();
    void read_job_texts();
    void read_craft_of(const std::string& craft, std::string& description);
    void open_text_file();
    void close_text_file();
    void write_text_row(const CraftRates& row);
    void write_block(const CraftRates& row, const JCHeaderRecord& job);
    void export_job_header();
    void print_week(WeekCollection& collection, bool worked);
    void open_xml(bool worked);
    void add_xml_entry(const CraftRates& row);
    void close_xml();
    void tell_jobs_without_project() const;
    void tell_jobs_without_intent() const;
    void open_washington();
    void add_workbook_row(const CraftRates& row, const JCHeaderRecord& job);
    void save_workbook();
    void print_statement();

    const StatementPage* statement_page_;
    report::Rect statement_area_;
    StatementSheet statement_sheet_;
    std::string federal_id_;
    CertifiedTextFile text_file_;
    std::size_t txt_rows_of_week_ = 0;
    std::unique_ptr<CaliforniaPayroll> california_;
    std::int32_t california_paycheck_ = 0;  // the paycheck whose union amounts the file has
    // Its union amounts by craft not yet on an entry.
    std::map<std::string, std::array<Decimal, 7>> california_left_;
    const std::vector<CraftRates>* week_rows_ = nullptr;  // the week's blocks in printing order
    std::unique_ptr<TransXmlPayroll> transxml_;
    std::unique_ptr<WashingtonPayroll> washington_;
    std::unique_ptr<LcpTrackerWorkbook> workbook_;
    std::string workbook_folder_;
    bool workbook_asked_ = false;  // the definition's file is the upload workbook
    const WeekCollection* collection_ = nullptr;
    std::vector<std::pair<std::string, std::string>> jobs_without_project_;  // BJQ: id, name
    std::vector<std::pair<std::string, std::string>> jobs_without_intent_;   // no Washington intent id
    bool job_blocks_begun_ = false;
    std::map<std::string, std::optional<PRCertRecord>> crafts_;  // nullopt: no such craft
};

// The government forms ("W25", "W", "D"), or nullptr for another type.
std::unique_ptr<CertifiedRun> make_form_run(std::string_view type, const StatementPage* statement);
// The system's own certification report ("C").
std::unique_ptr<CertifiedRun> make_certification_run(const StatementPage* statement);

}  // namespace qal::reports::compliance::certified
