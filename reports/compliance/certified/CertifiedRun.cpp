#include "reports/compliance/certified/CertifiedRun.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string_view>
#include <tuple>

#include "core/AccessRights.h"
#include "core/ExportNumber.h"
#include "platform/data/globals.h"
#include "platform/data/read_snapshot.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/report/font_faces.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/CertifiedSelection.h"
#include "reports/compliance/certified/CsvExport.h"
#include "reports/compliance/certified/WashingtonIntent.h"

namespace qal::reports::compliance::certified {

namespace {

using report::Align;
using report::Mils;

}  // namespace

// Every block names its craft: each is read once a run.
void CertifiedRun::read_craft_of(const std::string& craft, std::string& description) {
    auto it = crafts_.find(craft);
    if (it == crafts_.end()) {
        Access_PRCert().Clear();
        PRC.CertifiedID = craft;
        std::optional<PRCertRecord> row;
        if (Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == data::Level::Benign) row = PRC;
        it = crafts_.emplace(craft, std::move(row)).first;
    } else if (it->second) {
        PRC = *it->second;
    } else {
        Access_PRCert().Clear();
        PRC.CertifiedID = craft;
    }
    description = it->second ? it->second->Description.clip() : "Not Found";
}

CertifiedRun::CertifiedRun(const StatementPage* statement, report::Rect statement_area)
    : ReportRun("PrintCertifiedReport"),
      statement_page_(statement),
      statement_area_(statement_area),
      statement_sheet_(statement, statement_area) {}

std::int64_t CertifiedRun::primary_records() {
    return Access_JCHeader().Records();
}

std::string CertifiedRun::cell(const Decimal& d) {
    return core::export_number(d, "@n-19.2");
}
std::string CertifiedRun::cell(Day d) {
    return trim(format_date(d, "@d1b"));
}

report::Mils CertifiedRun::widest(const report::Font& font, std::initializer_list<std::string_view> texts) {
    const report::FontFace& face = report::FontFaces::of_this_thread().get(font);
    double most = 0;
    for (std::string_view t : texts) most = std::max(most, report::FontFaces::width_utf8(face, t));
    return static_cast<report::Mils>(std::ceil(most));
}

report::ReportLayout CertifiedRun::layout() {
    report::ReportLayout l;
    l.title = "Payroll Certification Report";
    l.font = font();
    l.orientation = report::Orientation::Landscape;
    // A year of jobs runs to thousands of pages.
    l.pages_in_one_file = true;
    add_bands(l);
    if (statement_page_)
        statement_sheet_.add_band(l.detail(statement_page_->band, statement_area_.h, statement_area_.w));
    l.page_break("?PAGE");
    return l;
}

void CertifiedRun::scan() {
    auto& mod = CertifiedModule();
    mod.NoWorkJobs.clear();
    mod.WorkedJobs.clear();
    mod.SCQ.clear();
    mod.DQ.clear();
    mod.StatementCount = 0;
    mod.PayrollNumberPending = 0;
    if (PRLIM.INCLUDEJOBS != 1)
        if (report::Control* c = report().control(final_caption())) c->hide = true;
    // Rates with the definition's decimals (three unless two or four are asked for); an
    // overtime rate of 0 stays blank.
    if (PRLIM.LABOR == 0) PRLIM.LABOR = 3;
    if (PRLIM.LABOR == 2 || PRLIM.LABOR == 4) {
        const std::string picture = PRLIM.LABOR == 2 ? "@n-9.2" : "@n-11.4";
        for (const char* name :
             {"?RATEREG", "?RATEOVT", "?RATEPREM", "?RATEREG:2", "?RATEOVT:2", "?RATEPREM:2"})
            if (report::Control* c = report().control(name))
                c->picture = c->picture.ends_with('b') ? picture + "b" : picture;
    }
    may_see_ids_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
    crafts_.clear();
    // Many rows read: one snapshot rather than a lock and a read per statement (a payroll number
    // written ends it, as any write does).
    const data::ReadSnapshot snapshot;
    const PaychecksReadOnce paychecks;
    read_company();
    open_text_file();
    const LineSelection selection = LineSelection::of_definition();
    WeekCollection collection(selection, {.separate_premium = PRLIM.SELECTEDSTATE != 0,
                                          .fringe_rates = PRLIM.MATERIAL == 3 || PRLIM.MATERIAL == 4,
                                          .deduction_columns = deduction_columns()});
    collection_ = &collection;
    std::string current;
    walk_job_weeks(selection, [&](const JobWeek& w) {
        if (w.job != current) {
            current = w.job;
            collection.start_job(w.job);
        }
        week_ = &w;
        read_job_texts();
        const bool worked = collection.collect(w.job, w.dates[6]);
        txt_rows_of_week_ = 0;
        open_xml(worked);
        print_week(collection, worked);
        close_xml();
        if (PRLIM.MATERIAL == 7 && PRLIM.PRINTINACTIVE == 1 && txt_rows_of_week_ == 0)
            text_file_.add(txt_no_work_row(federal_id_, JCH.WAGEDECISIONNO.view(), w.dates[6]));
    });
    // The weeks belong to the walk; nothing printed later reads them.
    week_ = nullptr;
    collection_ = nullptr;
    close_text_file();
    tell_jobs_without_project();
    tell_jobs_without_intent();
    workbook_folder_ = PRLIM.W2Filename.clip();
    workbook_asked_ = PRLIM.MATERIAL == 6;
}

void CertifiedRun::after_output() {
    if (workbook_asked_) save_workbook();
}

// The block's row of the upload workbook; the paycheck's figures on its first row only.
void CertifiedRun::add_workbook_row(const CraftRates& row, const JCHeaderRecord& job) {
    if (!workbook_ || job.ProjectID.clip().empty()) return;
    LcpPaycheck p;
    // The upload's project number: the job's own, else the project id every file carries.
    p.project_number = job.ProjectNumber.clip().empty() ? job.ProjectID.clip() : job.ProjectNumber.clip();
    p.contract_id = job.ContractID.clip();
    p.week_end = week_->dates[6];
    p.check_date = figures_.check_date;
    p.ssn = PRE.SSN;
    p.may_see_ssn = may_see_ids_;
    p.employee = PRE.EmployeeID;
    p.craft = craft_description_ == "Not Found" || craft_description_.empty() ? std::string() : row.craft;
    p.craft_gross = block_.gross;
    p.reg = block_.reg;
    p.ovt = block_.ovt;
    p.prem = block_.prem;
    p.hours = block_.hours + block_.hours_ovt + block_.hours_prem;
    p.rate_reg = block_.rate_reg;
    p.rate_ovt = block_.rate_ovt;
    p.rate_prem = block_.rate_prem;
    if (first_) {
        p.check_number = figures_.check_no;
        p.paycheck_gross = shown_all_work();
        p.net = figures_.net;
        p.federal = figures_.federal;
        p.social_security = figures_.social_security;
        p.medicare = figures_.medicare;
        p.state = figures_.state;
        p.sdi = figures_.sdi;
        p.deductions = paycheck_deduction_list(figures_, row.trans);
        p.paycheck = true;
    }
    p.first_name = PRE.FirstName.clip();
    p.last_name = PRE.LastName.clip();
    p.address1 = PRE.Address1.clip();
    p.address2 = PRE.Address2.clip();
    p.city = PRE.City.clip();
    p.state_code = PRE.State.clip();
    p.zip = PRE.Zip.clip();
    p.phone = PRE.Phone2.clip();
    p.sex = PRE.Sex.clip();
    p.ethnicity = PRE.EthnicCode.clip();
    workbook_->add(p);
}

// The finished workbook is saved as a whole new file and its folder shown; a save that fails is
// told and nothing is shown.
void CertifiedRun::save_workbook() {
    if (!workbook_) {
        message(
            "Tarnock was unable to create an LCPtracker|spreadsheet for this report. On possible|"
            "reason is that an LCPTracker spreadsheet|cannot be created for a job that does not|"
            "have a Project ID assigned on the Job Setup|Certification tab.",
            "No Spreadsheet Created", Icon::Exclamation);
        return;
    }
    std::string folder = workbook_folder_;
    if (folder.empty()) folder = GLO.TEMPPATH.clip();
    if (folder.empty()) folder = temp_folder();
    const std::string file = LcpTrackerWorkbook::file_name(folder, today(), clock_now());
    const std::string failed = workbook_->save(file);
    workbook_.reset();
    if (!failed.empty()) {
        message(failed + "|The LCPtracker spreadsheet could not be saved in the folder|" + folder + ".",
                "No Spreadsheet Created", Icon::Exclamation);
        return;
    }
    message("An LCPtracker spreadsheet has been created in the folder|" + folder + ".|" +
                "Tarnock will now open the folder|" + folder + ".",
            "Spreadsheet Created", Icon::Asterisk);
    LaunchRequest show;
    show.kind = LaunchRequest::Kind::OpenDocument;
    show.argv = {folder};
    (void)launch(show);
}

// The job's week in the California file, when the job has a project id; jobs without one are
// told at the end.
void CertifiedRun::open_xml(bool worked) {
    california_.reset();
    transxml_.reset();
    washington_.reset();
    const std::uint8_t kind = PRLIM.MATERIAL;
    if ((kind != 2 && kind != 3 && kind != 4 && kind != 6) || (!worked && PRLIM.PRINTINACTIVE != 1)) return;
    if (JCH.ProjectID.clip().empty()) {
        const std::string job = JCH.JOBID.clip();
        if (std::none_of(jobs_without_project_.begin(), jobs_without_project_.end(),
                         [&job](const auto& j) { return j.first == job; }))
            jobs_without_project_.emplace_back(job, JCH.JOBNAME.clip());
        return;
    }
    if (kind == 6) {
        if (!workbook_) workbook_ = std::make_unique<LcpTrackerWorkbook>();  // one workbook a run
        return;
    }
    california_paycheck_ = 0;
    if (kind == 2)
        california_ = std::make_unique<CaliforniaPayroll>(company_, week_->payroll_number.value_or(0),
                                                          week_->dates[6], !worked);
    else if (kind == 3)
        transxml_ = std::make_unique<TransXmlPayroll>(company_, week_->dates[6], !worked);
    else
        open_washington();
}

// The Washington file names the job's intent id: asked once a run when the job has none, and
// without one the job gets no file.
void CertifiedRun::open_washington() {
    const std::string job = JCH.JOBID.clip();
    const auto refused = [&job](const auto& j) { return j.first == job; };
    if (std::any_of(jobs_without_intent_.begin(), jobs_without_intent_.end(), refused)) return;
    if (washington_intent_id(job).empty()) {
        const JCHeaderRecord saved = JCH;
        (void)ProcedureTable::instance().call("EnterWashingtonIntentID");
        JCH = saved;
    }
    const std::string intent = washington_intent_id(job);
    if (intent.empty()) {
        jobs_without_intent_.emplace_back(job, JCH.JOBNAME.clip());
        return;
    }
    washington_ = std::make_unique<WashingtonPayroll>(intent);
}

void CertifiedRun::add_xml_entry(const CraftRates& row) {
    if (transxml_ && collection_)
        transxml_->add(row, entry(), first_ ? shown_all_work() : Decimal(), week_->dates,
                       collection_->day_lines(), may_see_ids_);
    // Washington merges a worker's blocks: a later one only with pay of its own.
    if (washington_ && collection_ && (first_ || !block_.gross.is_zero()))
        washington_->collect(row, block_, collection_->day_lines());
    if (!california_) return;
    CaliforniaEntry e;
    e.identification = california_identification(PRE.SSN, may_see_ids_, PRLIM.PRIORYEAR == 2);
    e.full_name = PRE.FullName.clip();
    e.street = clip(PRE.Address1.clip() + "  " + PRE.Address2.clip());
    e.city = PRE.City.clip();
    e.state = PRE.State.clip();
    e.zip = PRE.Zip.clip();
    e.exemptions = PRE.FedExempt.value().to_string();
    e.work_class = craft_description_;
    e.dates = week_->dates;
    e.figures = entry();
    if (first_) e.all_work = shown_all_work();
    // The paycheck's union amounts once: each entry its craft's, where the transactions name it;
    // the first entry those of a craft no entry of the paycheck has.
    const auto take = [&e](const std::array<Decimal, 7>& amounts) {
        for (std::size_t n = 0; n < 7; ++n) e.category_amounts[n] += amounts[n];
    };
    if (static_cast<std::int32_t>(row.trans) != california_paycheck_) {
        california_paycheck_ = static_cast<std::int32_t>(row.trans);
        california_left_ = union_amounts_by_craft(row.trans);
        std::set<std::string> entry_crafts{clip(row.craft)};
        if (week_rows_ && !week_rows_->empty()) {
            // The blocks from this one on are the paycheck's entries.
            const CraftRates* end = week_rows_->data() + week_rows_->size();
            for (const CraftRates* r = &row;
                 r >= week_rows_->data() && r < end && r->employee == row.employee && r->trans == row.trans;
                 ++r)
                entry_crafts.insert(clip(r->craft));
        }
        for (auto it = california_left_.begin(); it != california_left_.end();)
            if (!entry_crafts.contains(it->first)) {
                take(it->second);
                it = california_left_.erase(it);
            } else {
                ++it;
            }
    }
    if (const auto it = california_left_.find(clip(row.craft)); it != california_left_.end()) {
        take(it->second);
        california_left_.erase(it);
    }
    california_->add(e);
}

void CertifiedRun::close_xml() {
    if (!california_ && !transxml_ && !washington_) return;
    const std::string folder = PRLIM.W2Filename.clip();
    const std::string file = transxml_ ? TransXmlPayroll::file_name(folder, company_, week_->dates[6])
                                       : CaliforniaPayroll::file_name(folder, company_, week_->dates[6]);
    const std::string failed =
        california_ ? california_->save(file)
        : transxml_ ? transxml_->save(file)
                    : washington_->save(file, week_->dates[6], may_see_ids_, unpack_ethnicity_labels());
    california_.reset();
    transxml_.reset();
    washington_.reset();
    if (!failed.empty()) {
        message(failed + " Creating File", "Error", Icon::Exclamation);
        return;
    }
    LaunchRequest show;
    show.kind = LaunchRequest::Kind::OpenDocument;
    show.argv = {file};
    (void)launch(show);
}

void CertifiedRun::tell_jobs_without_project() const {
    if (jobs_without_project_.empty()) return;
    std::string text =
        "Tarnock has determined that one or more of the selected |jobs have no Project ID assigned:||";
    for (const auto& [job, name] : jobs_without_project_) text += job + "  " + name + "|";
    text +=
        "|No XML file can be created for the listed job(s) until |a Project ID is assigned on the "
        "\"Certification\" tab in |Job Setup.";
    message(text, "Failed to Generate XML Output", Icon::Exclamation);
}

void CertifiedRun::tell_jobs_without_intent() const {
    if (jobs_without_intent_.empty()) return;
    std::string text = "These jobs have no Washington Intent ID:||";
    for (const auto& [job, name] : jobs_without_intent_) text += job + "  " + name + "|";
    text += "|No Washington file can be created for the listed job(s) |until its Intent ID is entered.";
    message(text, "Failed to Generate XML Output", Icon::Exclamation);
}

// Parts joined by their separators, blank parts left out, a leading ", " dropped.
static std::string joined_parts(std::initializer_list<std::pair<const char*, std::string>> parts) {
    std::string out;
    for (const auto& [sep, part] : parts)
        if (!part.empty()) out += (out.empty() && std::string_view(sep) == ", " ? "" : sep) + part;
    return trim(out);
}

void CertifiedRun::read_job_texts() {
    job_name_ = JCH.CertifiedJobName.clip().empty() ? JCH.JOBNAME.clip() : JCH.CertifiedJobName.clip();
    contract_ = JCH.CONTRACTNO.clip();
    prime_ = JCH.ContractorType.clip() != "S";
    job_address_ = joined_parts({{"", JCH.Address1.clip()},
                                 {", ", JCH.Address2.clip()},
                                 {", ", JCH.City.clip()},
                                 {"  ", JCH.State.clip()},
                                 {"  ", JCH.Zip.clip()}});
    job_label_ =
        report_type_is(kTypeCertification)
            ? "(" + JCH.JOBID.clip() + ") " + job_name_
            : joined_parts(
                  {{"", job_name_}, {", ", JCH.City.clip()}, {" ", JCH.State.clip()}, {" ", JCH.Zip.clip()}});
    if (prime_) {
        head_name_ = clip(COMPANYNAME);
        head_address_ = joined_parts({{"", company_.ADDRESS1.clip()},
                                      {", ", company_.ADDRESS2.clip()},
                                      {", ", company_.CITY.clip()},
                                      {"  ", company_.STATE.clip()},
                                      {"  ", company_.ZIP.clip()}});
    } else {
        head_name_ = JCH.ContractorName.clip();
        head_address_ = joined_parts({{"", JCH.ContractorAddress.clip()},
                                      {", ", JCH.ContractorCity.clip()},
                                      {", ", JCH.ContractorState.clip()},
                                      {" ", JCH.ContractorZip.clip()}});
    }
}

void CertifiedRun::read_company() {
    auto& sys = Access_Systems();
    sys.Clear();
    SYS = SystemsRecord{};
    sys.Set();
    if (sys.Next() != data::Level::Benign) SYS = SystemsRecord{};
    company_ = SYS;
    federal_id_ = SYS.FedTaxID.clip();
}

// The definition's CSV or TXT file, named and begun before the first job.
void CertifiedRun::open_text_file() {
    const std::uint8_t kind = PRLIM.MATERIAL;
    if (kind != 1 && kind != 5 && kind != 7) return;
    if (!text_file_.open(PRLIM.W2Filename.clip(), federal_id_, kind == 7 ? ".txt" : ".csv")) return;
    if (kind == 1) text_file_.add_heading(std::string(csv_header()));
    if (kind == 5) text_file_.add_heading(std::string(csv_b_header()));
}

// The finished file is shown in the desktop's editor.
void CertifiedRun::close_text_file() {
    if (!text_file_.is_open() || !text_file_.close()) return;
    LaunchRequest show;
    show.kind = LaunchRequest::Kind::OpenDocument;
    show.argv = {text_file_.name()};
    (void)launch(show);
}

// The block's row of the text file; the paycheck's figures on its first row only.
void CertifiedRun::write_text_row(const CraftRates& row) {
    if (!text_file_.is_open()) return;
    const PRTransRecord paycheck = PRTR;
    ExportRow r{.payroll_number = week_->payroll_number.value_or(0),
                .week_end = week_->dates[6],
                .craft = row.craft,
                .federal_id = federal_id_,
                .may_see_ssn = may_see_ids_,
                .entry = entry()};
    switch (PRLIM.MATERIAL) {
        case 1: {
            const CsvWorker w{.first = PRE.FirstName.clip(),
                              .middle = PRE.Middle.clip(),
                              .last = PRE.LastName.clip(),
                              .ssn = PRE.SSN,
                              .may_see_ssn = may_see_ids_,
                              .craft = row.craft,
                              .craft_text = craft_description_};
            text_file_.add(csv_row(w, entry()));
            break;
        }
        case 5:
            text_file_.add(csv_b_row(r));
            break;
        case 7:
            text_file_.add(txt_row(r));
            ++txt_rows_of_week_;
            break;
        default:
            break;
    }
    PRTR = paycheck;
}

// What every printed block gives the files: the XML entry, the text row and the workbook row.
void CertifiedRun::write_block(const CraftRates& row, const JCHeaderRecord& job) {
    add_xml_entry(row);
    write_text_row(row);
    if (PRLIM.MATERIAL == 6) add_workbook_row(row, job);
}

void CertifiedRun::export_job_header() {
    if (job_blocks_begun_)
        for (int n = 0; n < 3; ++n) export_row("");
    job_blocks_begun_ = true;
    const std::string tabs(6, '\t');
    export_row(week_->title);
    export_row(clip(COMPANYNAME));
    export_row(head_address_);
    export_row("");
    export_row("Contractor: " + head_name_ + tabs + "Job: " + job_label_ + tabs + "Payroll Number: " +
               (week_->payroll_number ? std::to_string(*week_->payroll_number) : std::string("0")));
    export_row("Address: " + head_address_ + tabs + "Location: " + job_address_ + tabs +
               "Contract Number: " + std::string(JCH.CONTRACTNO.view()));
    export_row(std::string(160, '='));
    std::string caption = std::string(47, '=') + " This Job " + std::string(47, '=');
    if (PRLIM.INCLUDEOTHER == 0)
        caption += std::string(13, '\t') + std::string(23, '=') + " All Jobs " + std::string(23, '=');
    export_row(caption);
}

void CertifiedRun::print_week(WeekCollection& collection, bool worked) {
    totals_ = JobTotals{};
    const JCHeaderRecord job = JCH;
    if (!worked) {
        close_week_without_work(week_->job, week_->dates[0], week_->dates[6]);
        if (PRLIM.PRINTINACTIVE == 1) {
            print_totals(false);
            print_statement();
        }
        return;
    }
    export_job_header();
    captions_ = deduction_columns() ? collection.column_captions() : std::pair<std::string, std::string>{};
    columns_ =
        deduction_columns() ? collection.column_deductions() : std::pair<std::uint16_t, std::uint16_t>{};
    const CraftBlockOptions options{.separate_premium = PRLIM.SELECTEDSTATE != 0,
                                    .fringe_display = PRLIM.INCLUDEUNIONFRINGES,
                                    .wh347 = fringe_total_always(),
                                    .omit_check = PRLIM.INCLUDEOTHER != 0};
    std::vector<WeekWorker> workers = collection.workers();
    std::stable_sort(workers.begin(), workers.end(), [](const WeekWorker& a, const WeekWorker& b) {
        return a.name != b.name ? a.name < b.name : a.employee < b.employee;
    });
    std::vector<CraftRates>& rows = collection.craft_rates();
    std::stable_sort(rows.begin(), rows.end(), [](const CraftRates& a, const CraftRates& b) {
        return std::tie(a.name, a.employee, a.trans, a.craft, a.labor_class, a.reg) <
               std::tie(b.name, b.employee, b.trans, b.craft, b.labor_class, b.reg);
    });
    week_rows_ = &rows;
    Decimal fed, fica, state, local;
    for (const WeekWorker& worker : workers) {
        if (!collection.read_employee(worker.employee)) Access_PREmp().Clear();
        worker_blocks_ =
            static_cast<int>(std::count_if(rows.begin(), rows.end(), [&worker](const CraftRates& r) {
                return r.employee == worker.employee;
            }));
        begin_worker();
        ++totals_.workers;
        const CraftRates* previous = nullptr;
        for (CraftRates& row : rows) {
            if (row.employee != worker.employee) continue;
            block_ =
                craft_block(row, collection.day_lines(), collection.fringe_amounts(), week_->dates, options);
            const bool first = !previous || previous->trans != row.trans || !previous->printed;
            previous = &row;
            craft_id_ = row.craft;
            read_craft_of(row.craft, craft_description_);
            if (first) {
                const auto f = paycheck_figures(row.trans, columns_.first, columns_.second);
                if (!f || block_.gross.is_zero()) {
                    after_block();
                    continue;
                }
                row.printed = true;
                figures_ = *f;
                first_ = true;
                block_.other += f->non_tax;
                const Decimal sdi = PRTR.SDIWithheld.value(), local_tax = PRTR.Local.value();
                totals_.add_first_block(block_, figures_, sdi, local_tax);
                fed += f->federal;
                fica += f->fica;
                state += f->state;
                local += local_tax + sdi;
                const PRTransRecord paycheck = PRTR;
                print_first_block(row);
                PRTR = paycheck;
                write_block(row, job);
                add_statement_deductions(figures_.deduction_lines, week_->job);
            } else {
                row.printed = true;
                first_ = false;
                totals_.add_later_block(block_);
                print_later_block(row);
                write_block(row, job);
            }
            after_block();
        }
    }
    week_rows_ = nullptr;
    JCH = job;
    close_worked_week(week_->job, fed, fica, state, local);
    print_totals(true);
    print_statement();
}

// The statement page of the job's week: its header and form put aside, the detail area
// taking the page, and everything put back for the next job's pages.
void CertifiedRun::print_statement() {
    if (!statement_page_ || PRLIM.PRINTSTATEMENTOFCOMPLIANCE == 0) return;
    auto& mod = CertifiedModule();
    const StatementEntry* statement = nullptr;
    for (auto it = mod.SCQ.rbegin(); it != mod.SCQ.rend(); ++it)
        if (it->job == week_->job) {
            statement = &*it;
            break;
        }
    if (!statement) return;
    statement_sheet_.compose(*statement, company_, job_name_, contract_, week_->payroll_number, run_date());
    statement_sheet_.apply_page(report());

    auto& l = report().layout();
    const report::Rect body = l.body;
    std::vector<std::pair<report::Band*, bool>> aside;
    std::vector<std::pair<report::Control*, bool>> hidden_controls;
    for (report::Band& b : l.bands)
        if (b.kind == report::BandKind::Header || b.kind == report::BandKind::Form) {
            aside.emplace_back(&b, b.hide);
            b.hide = true;
        }
    for (const char* name : {"?PAGEPROMPT", "?REPORTPAGENO", "?REPORTFOOTERMESSAGE"})
        if (report::Control* c = report().control(name)) {
            hidden_controls.emplace_back(c, c->hide);
            c->hide = true;
        }
    l.body = statement_area_;
    print(statement_page_->band);
    print("?PAGE");
    l.body = body;
    for (auto& [band, hidden] : aside) band->hide = hidden;
    for (auto& [control, hidden] : hidden_controls) control->hide = hidden;
}

}  // namespace qal::reports::compliance::certified
