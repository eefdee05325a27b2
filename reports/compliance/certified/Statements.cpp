/*
 * Gathers deductions, taxes and no-work weeks for certified payroll statements, then turns them
 * into the text, fonts and signature of a printed page. Data first goes into two queues of the
 * shared CertifiedModule: SCQ holds statements, DQ their deduction rows, tied by the statement's
 * id. StatementSheet::compose later reads one entry together with the job header in JCH and keeps
 * the finished strings, and apply_page puts fonts and signature on the report's controls, so
 * compose has to run first. PRD and IMG are global record buffers, so the lookups here save them
 * and put them back.
 */
#include "reports/compliance/certified/Statements.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRTDed.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::certified {

namespace {

// Searches from the back, so a job with several statements in the run gets its newest one. The
// pointer leads into SCQ itself: callers change the queued entry through it. Null means the job
// has no statement yet.
StatementEntry* current_entry(const std::string& job) {
    auto& scq = CertifiedModule().SCQ;
    for (auto it = scq.rbegin(); it != scq.rend(); ++it)
        if (it->job == job) return &*it;
    return nullptr;
}

std::string deduction_description(std::uint16_t deduction) {
    // The caller may be in the middle of using PRD, so the whole buffer is copied before the
    // lookup overwrites it and restored on success and failure alike.
    const PRDedRecord saved = PRD;
    Access_PRDed().Clear();
    PRD.DEDNUMBER = deduction;
    const std::string text = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign
                                 ? PRD.Description.clip()
                                 : std::string();
    PRD = saved;
    // A deduction since removed from the set-up still shows, by its number.
    return text.empty() ? "Deduction " + std::to_string(deduction) : text;
}

}  // namespace

void add_statement_deductions(std::uint32_t trans, const std::string& job) {
    // Without a statement there is nothing to add to, so the paycheck's deductions are not even
    // fetched.
    if (!current_entry(job)) return;
    add_statement_deductions(paycheck_deductions(trans), job);
}

// Merges one paycheck's deductions into the job's newest statement. Assessments go into a single
// total on the entry, the others into one DQ row per deduction number: 25.00 and then 30.00 for
// deduction 7 leave one row of 55.00. Calling it twice for the same paycheck would count its
// amounts twice.
void add_statement_deductions(const std::vector<PaycheckDeduction>& lines, const std::string& job) {
    StatementEntry* entry = current_entry(job);
    if (!entry) return;
    auto& dq = CertifiedModule().DQ;
    for (const PaycheckDeduction& l : lines) {
        if (l.off_statement) continue;
        if (l.assessment) {
            entry->deductions += l.amount;
            continue;
        }
        // The queue holds the whole run's: the statement's own rows are its last, and their number
        // tells them apart before any text is compared.
        auto row = std::find_if(dq.rbegin(), dq.rend(), [&](const StatementDeduction& d) {
            return d.statement == entry->id && d.deduction == l.number && d.job == job;
        });
        if (row == dq.rend())
            dq.push_back({l.number, job, l.amount, entry->id});
        else
            row->amount += l.amount;
    }
}

// Marks the job as worked even when it has no statement. The taxes are assigned, not added, so the
// caller passes the week's totals and a second call replaces the first; the entry's deductions
// stay as they are.
void close_worked_week(const std::string& job, const Decimal& fed, const Decimal& fica, const Decimal& state,
                       const Decimal& local) {
    auto& mod = CertifiedModule();
    mod.WorkedJobs.add(job);
    if (StatementEntry* entry = current_entry(job)) {
        entry->fed = fed;
        entry->fica = fica;
        entry->state = state;
        entry->local = local;
    }
}

// Queues a statement that has only its dates, job and no-work mark. Being the last in SCQ, it
// becomes the one current_entry finds for this job.
void close_week_without_work(const std::string& job, Day first_day, Day last_day) {
    auto& mod = CertifiedModule();
    mod.NoWorkJobs.add(job);
    StatementEntry s;
    s.first_day = first_day;
    s.last_day = last_day;
    s.job = job;
    s.no_work = true;
    // The counter goes up before it is used, so each statement queued here gets a number of its
    // own, which DQ rows can refer to.
    s.id = ++mod.StatementCount;
    mod.SCQ.push_back(s);
}

// Builds exactly as many lines as the page has room for: local tax, assessments, then the
// deductions by description. Zero local tax or assessments take no line.
std::vector<StatementLine> statement_lines(const StatementEntry& entry, std::size_t lines) {
    std::vector<StatementLine> filled;
    if (!entry.local.is_zero()) filled.push_back({"LOCAL WH", entry.local});
    if (!entry.deductions.is_zero()) filled.push_back({"ASSESMENTS", entry.deductions});
    std::vector<StatementLine> listed;
    for (const StatementDeduction& d : CertifiedModule().DQ)
        if (d.statement == entry.id && d.job == entry.job)
            listed.push_back({deduction_description(d.deduction), d.amount});
    // The order is by characters, not by number, so "Deduction 12" comes before "Deduction 7".
    // Rows with equal text keep their order in the queue.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const StatementLine& a, const StatementLine& b) { return a.text < b.text; });
    filled.insert(filled.end(), listed.begin(), listed.end());
    // The test for lines > 0 keeps lines - 1 from wrapping around, as the type is unsigned; a page
    // with no lines gets an empty list from the resize below.
    if (filled.size() > lines && lines > 0) {
        // What does not fit goes into the last line with the deduction that would stand there.
        StatementLine rest{"OTHER DEDUCTIONS", {}};
        // With 3 lines and 5 entries, n runs from 2 to 4: the first two entries stay and the third
        // line carries the sum of the other three, so the printed amounts still add up.
        for (std::size_t n = lines - 1; n < filled.size(); ++n) rest.amount += filled[n].amount;
        filled.resize(lines - 1);
        filled.push_back(rest);
    }
    // Pads a short list with blank entries, so the result has the same length whatever the
    // statement holds.
    filled.resize(lines);
    return filled;
}

// Gives for example "21st day of March, 2024". The days 11, 12 and 13 match none of the listed
// numbers and so rightly get "th".
std::string day_in_words(Day d) {
    const int n = day_of(d);
    const char* suffix = (n == 1 || n == 21 || n == 31) ? "st"
                         : (n == 2 || n == 22)          ? "nd"
                         : (n == 3 || n == 23)          ? "rd"
                                                        : "th";
    // The long date starts with the month's name, so the text up to its first blank is the month.
    const std::string long_date = trim(format_date(d, "@d4"));
    return std::to_string(n) + suffix + " day of " + long_date.substr(0, long_date.find(' ')) + ", " +
           std::to_string(year_of(d));
}

// Splits remarks into at most two lines. Text without a lower-case letter counts as capitals and
// gets the narrower width; up to 10 characters beyond the width still stay on one line, so
// capitals break only from 51 characters on and mixed text from 66.
std::pair<std::string, std::string> remark_lines(const std::string& remarks) {
    const bool capitals =
        std::none_of(remarks.begin(), remarks.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const std::size_t width = capitals ? 40 : 55;
    if (remarks.size() <= width + 10) return {remarks, ""};
    // Looks forward from the last column of the width, so the first line ends at a whole word and
    // may run past the width. The blank itself is dropped.
    const std::size_t blank = remarks.find(' ', width - 1);
    if (blank != std::string::npos) return {remarks.substr(0, blank), remarks.substr(blank + 1, 80)};
    // No blank follows, so the word is broken with a hyphen after width + 10 characters, which is
    // 50 for capitals.
    return {remarks.substr(0, width + 10) + "-", remarks.substr(width + 10, 80)};
}

namespace {

// The statement of compliance forms (PRLIM:GENERAL), each on a page of its own.
constexpr StatementPage kStatementPages[] = {
    {0, "?COMPLIANCELEGACY", "Statement of Compliance", StatementLayout::Traditional, 17, 16,
     "?SIGNATURELEGACY", "?SIGNATURESTRING:LEGACY"},
    {1, "?COMPLIANCE879", "STATEMENT OF COMPLIANCE", StatementLayout::Dd879, 17, 16, "?SIGNATURE879",
     "?SIGNATURESTRING:879"},
    {2, "?COMPLIANCE347OLD", "STATEMENT OF COMPLIANCE", StatementLayout::Wh347, 17, 16, "?SIGNATURE347OLD",
     "?SIGNATURESTRING:347OLD"},
    {3, "?COMPLIANCEFLORIDA", "Statement of Compliance:", StatementLayout::Florida, 15, 16,
     "?SIGNATUREFLORIDA", "?SIGNATURESTRING:FLORIDA"},
    {4, "?COMPLIANCEDIR", "STATEMENT OF COMPLIANCE  (A-1-131)", StatementLayout::Plain, 17, 16, nullptr,
     "?SIGNATURESTRING:DIR"},
    {5, "?COMPLIANCE347", "", StatementLayout::Plain, 17, 16, "?SIGNATURE347", "?SIGNATURESTRING:347"},
};

}  // namespace

// The result points into the constant table and stays valid for the whole program. A form number
// not in the table gives null.
const StatementPage* statement_page_of(std::uint8_t form) {
    for (const StatementPage& p : kStatementPages)
        if (p.form == form) return &p;
    return nullptr;
}

namespace {

// Cuts the month to three letters: "21st day of September, 2024" becomes "21st day of Sep, 2024",
// while May stays as it is.
std::string day_in_short_words(Day d) {
    std::string words = day_in_words(d);
    // The 8 is the length of " day of ", so this is where the month begins. The wording has to
    // match day_in_words.
    const std::size_t of = words.find(" day of ") + 8;
    const std::size_t comma = words.find(',', of);
    if (comma != std::string::npos && comma - of > 3) words.erase(of + 3, comma - of - 3);
    return words;
}

// Joins name, street, city and state with commas and leaves out empty address parts, so no doubled
// commas appear. The ZIP code follows the state after a blank only.
std::string statement_company_line(const SystemsRecord& company) {
    std::string line = clip(COMPANYNAME);
    for (const std::string& part :
         {company.ADDRESS1.clip(), company.ADDRESS2.clip(), company.CITY.clip(), company.STATE.clip()})
        if (!part.empty()) line += ", " + part;
    return line + " " + company.ZIP.clip();
}

enum class ParagraphKind { Traditional, Dd879, Federal };

// Paragraph (1) of a statement: the traditional statement's, DD Form 879's as its own procedure
// prints it, or the federal wording of the other forms.
std::string paragraph_one(ParagraphKind kind, const std::string& company_line, const std::string& name,
                          const std::string& job, const std::string& contract, Day first, Day last,
                          bool oregon) {
    // This is the one wording that uses company_line, the name with its address; the others print
    // the bare name.
    if (kind == ParagraphKind::Traditional)
        return "      (1)  That I pay or supervise the payment of the persons employed by " + company_line +
               " on the project or location: " + job + "; project or contract #" + contract +
               "; that during the payroll period commencing on the " + day_in_short_words(first) +
               ", and ending the " + day_in_short_words(last) +
               " all persons employed on said project have been paid the full weekly wages earned, that no "
               "rebates have been or will be made either directly or indirectly to or on behalf of said " +
               name +
               " from the full weekly wages earned by any persons and that no deductions have been made "
               "either directly or indirectly from the full wages earned by any persons, other than "
               "permissible deductions as defined in Regulations, Part 3 (29 CFR Subtitle A), issued by "
               "Secretary of Labor under the Copeland Act, as amended (48 Stat. 948; 63 Stat. 108; 72 Stat. "
               "967; 76 Stat. 357; 40 U.S.C. 3145), and described below:";
    if (kind == ParagraphKind::Dd879)
        return cut(
            "      (1)  That I pay or supervise the payment of the persons employed by " + name +
                " on the project or location: " + job + "; project or contract #" + contract +
                "; that during the payroll period commencing on the " + day_in_short_words(first) +
                ", and ending the " + day_in_short_words(last) +
                ", all persons employed on said project have been paid the full weekly wages earned, "
                "that no rebates have been or will be made either directly or indirectly to or on behalf "
                "of said " +
                name +
                " from the full weekly wages earned by any person and that no deductions have been made "
                "either directly or indirectly from the full wages earned by any persons other than "
                "permissible deductions as defined in Regulations, Part 3 (29 CFR Subtitle A), issued by "
                "Secretary of Labor under the Copeland Act, as amended (48 Stat. 948, 63 Stat. 108, 72 "
                "Stat. 967, 76 Stat. 357, 40 U.S.C. 276c), and described below:",
            1200);
    // Spells months out and takes no contract number. The section sign is written as its two UTF-8
    // bytes, and the blank behind it also ends the hex escape, which would otherwise swallow the
    // digits that follow.
    return "     (1) That I pay or supervise the payment of the persons employed by " + name + " on the " +
           job + "; that during the payroll period commencing on the " + day_in_words(first) +
           ", and ending the " + day_in_words(last) +
           ", all persons employed on said project have been paid the full weekly wages earned, "
           "that no rebates have been or will be made either directly or indirectly to or on behalf of "
           "said " +
           name +
           " from the full weekly wages earned by any person and that no deductions have been made "
           "either directly or indirectly from the full wages earned by any person, other than "
           "permissible deductions" +
           (oregon ? " as specified in ORS 652.610, and" : "") +
           " as defined in Regulations, Part 3 (29 C.F.R. Subtitle A), issued by "
           "the Secretary of Labor under the Copeland Act, as amended (48 Stat. 948, 63 Stat. 108, 72 "
           "Stat. 967; 76 Stat. 357; 40 U.S.C. \xC2\xA7 3145), and described below:";
}

// The DD Form 879 wording applies only when that statement prints on its own; with on_its_own
// false the same page gets the federal one.
ParagraphKind paragraph_kind_of(const StatementPage& page, bool on_its_own) {
    if (page.layout == StatementLayout::Traditional) return ParagraphKind::Traditional;
    return page.layout == StatementLayout::Dd879 && on_its_own ? ParagraphKind::Dd879
                                                               : ParagraphKind::Federal;
}

// The longest paragraph (1) a page makes room for: names as wide as their fields, a long month.
std::string longest_paragraph_one(ParagraphKind kind) {
    // September is the longest month name and 28 a two-digit day. The Oregon phrase is switched on
    // as well, since it lengthens the federal wording.
    const Day september = make_date(9, 28, 2024);
    return paragraph_one(kind, std::string(100, 'n'), std::string(40, 'n'), std::string(50, 'n'),
                         std::string(30, 'n'), september, september, true);
}

}  // namespace

// Picks the wording by the same rule as compose, so the text measured is of the kind that will be
// printed.
std::string longest_statement_paragraph(const StatementPage& page, bool on_its_own) {
    return longest_paragraph_one(paragraph_kind_of(page, on_its_own));
}

// Takes over all that one statement prints. JCH has to hold the entry's job already, because
// contractor type, submitter, signature and remarks come from there, and page_ has to be set.
void StatementSheet::compose(const StatementEntry& entry, const SystemsRecord& company,
                             const std::string& job_name, const std::string& contract,
                             std::optional<std::uint32_t> payroll_number, Day date) {
    date_ = date;
    first_day_ = entry.first_day;
    last_day_ = entry.last_day;
    payroll_number_ = payroll_number;
    // Any contractor type other than "S" counts as prime, a blank one too.
    prime_ = JCH.ContractorType.clip() != "S";
    fed_ = entry.fed;
    fica_ = entry.fica;
    state_ = entry.state;
    crafts_ = entry.crafts;
    explanations_ = entry.explanations;
    lines_ = statement_lines(entry, page_->lines);
    const std::string name = clip(COMPANYNAME);
    company_name_ = name;
    job_name_ = job_name;
    const std::string title = JCH.SUBMITTERTITLE.clip();
    submitter_ = JCH.SUBMITTERNAME.clip();
    const bool traditional = page_->layout == StatementLayout::Traditional;
    // Yields "I, Name, Title" on the traditional page and "I, Name (Title), do hereby state:" on
    // the others.
    if (!title.empty()) submitter_ += traditional ? ", " + title : " (" + title + ")";
    // The traditional statement certifies on the line after its caption.
    submitter_line_ = traditional ? "I, " + submitter_ : "I, " + submitter_ + ", do hereby state:";
    // A title alone is enough. The flag is only raised here, not lowered for a later job without a
    // signatory.
    if (!JCH.SUBMITTERNAME.clip().empty() || !title.empty())
        signatory_named_ = true;  // caption off for the run
    paragraph1_ =
        paragraph_one(paragraph_kind_of(*page_, on_its_own_), statement_company_line(company), name, job_name,
                      contract, entry.first_day, entry.last_day, company.STATE.clip() == "OR");
    read_signature();
    const std::string remarks = JCH.CERTIFIEDREMARKS.clip();
    if (on_its_own_) {
        // On its own a statement prints the job's remarks whole, a no-work week's note before them.
        remarks_ = remarks;
        if (entry.no_work)
            remarks_ = (page_->layout == StatementLayout::Dd879 ? "NO WORK PERFORMED.\r\n"
                                                                : "NO WORK PERFORMED.\r\n\r\n") +
                       remarks_;
    } else {
        // The remarks are split before the no-work note goes in front, so the note does not count
        // towards their width.
        const auto [first, second] = remark_lines(remarks);
        remarks_ = first + (second.empty() ? "" : "\r\n" + second);
        // Remarks that already open with the note do not get it a second time.
        if (entry.no_work && !remarks.starts_with("NO WORK PERFORMED"))
            remarks_ = "NO WORK PERFORMED.\r\n" + remarks_;
    }
}

// Extracted pictures stay on disk as long as the sheet, since apply_page hands controls a file
// name. A failed removal is ignored.
StatementSheet::~StatementSheet() {
    for (const std::string& file : extracted_) (void)remove_file(file);
}

// The job's signature record: a typed signature with its font, or a picture, from its file or
// taken out of storage. A picture of another kind, or none to be had, leaves the form unsigned.
void StatementSheet::read_signature() {
    // Starts from nothing, so a job without a signature does not print the one of the job before
    // it.
    signature_text_.clear();
    signature_file_.clear();
    signature_font_.reset();
    if (JCH.SignatureID == 0) return;
    const ImagesRecord saved = IMG;
    Access_Images().Clear();
    IMG.RECORDID = JCH.SignatureID;
    if (Access_Images().TryFetch(IMG_KEYRECORDID) != data::Level::Benign) {
        IMG = saved;
        return;
    }
    if (IMG.TypedSignature == 1) {
        signature_text_ = IMG.SignatureText.clip();
        report::Font font;
        // The font name is spread over two fields and joined before it is clipped. An empty name
        // or a size of 0 leaves the Font's default in place.
        const std::string name =
            clip(std::string(IMG.SignatureFont.view()) + std::string(IMG.SignatureFont2.view()));
        if (!name.empty()) font.name = name;
        if (IMG.SignatureFontSize > 0) font.size = IMG.SignatureFontSize;
        font.color = static_cast<report::Color>(IMG.SignatureFontColor);
        font.style = static_cast<unsigned>(IMG.SignatureFontStyle);
        signature_font_ = font;
    } else {
        std::string file = IMG.FILENAME.clip();
        std::error_code ec;
        // The overload with an error code reports a failure as false instead of throwing, so an
        // unreachable path leads to extraction.
        if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
            // The procedure returns its file name through this global. It is emptied first so that
            // an old name cannot pass for a result, and restored afterwards. IMG still holds the
            // signature's record during the call.
            const std::string pdf = PDFFILENAME;
            PDFFILENAME.clear();
            (void)ProcedureTable::instance().call("EXTRACTIMAGEFILE");
            file = clip(PDFFILENAME);
            PDFFILENAME = pdf;
            // Only extracted copies are listed for removal; a file named by the record itself is
            // left alone.
            if (!file.empty()) extracted_.push_back(file);
        }
        // A name without a dot gives an empty extension, which matches no picture kind below.
        std::string extension =
            file.substr(file.find_last_of('.') == std::string::npos ? file.size() : file.find_last_of('.'));
        // Makes ".JPG" match ".jpg". The cast to unsigned char is needed because tolower is
        // undefined for negative values.
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".bmp" || extension == ".gif" || extension == ".jpg" || extension == ".jpeg" ||
            extension == ".png")
            signature_file_ = file;
    }
    IMG = saved;
}

// Control names count from 1 while the lists count from 0, and explanations_ is read at the
// indexes of crafts_, so it must be at least as long. Controls the report lacks are skipped.
void StatementSheet::apply_page(report::Report& r) {
    for (std::size_t n = 0; n < crafts_.size(); ++n)
        for (const auto& [name, text] :
             {std::pair{"?CRAFT", &crafts_[n]}, std::pair{"?EXPCRAFT", &explanations_[n]}})
            if (report::Control* c = r.control(name + std::to_string(n + 1))) {
                // Remembers each control's font the first time it is seen and fits from that one.
                // Fitting from the current font would let a long text on one page shrink the short
                // text on the next.
                const report::Font laid_out = exception_fonts_.try_emplace(c->name, c->font).first->second;
                c->font = report::fitting_font(laid_out, *text, c->at.w, 6);
            }
    // A page may have no picture control, as the entry for form 4 shows with its null name.
    if (page_->signature)
        if (report::Control* c = r.control(page_->signature)) {
            c->image = signature_file_;
            c->hide = signature_file_.empty();
        }
    if (report::Control* c = r.control(page_->signature_text)) {
        // The control's own font (the user's report font by then) comes back after a typed
        // signature's page.
        if (!text_font_) text_font_ = c->font;
        c->font = signature_font_ ? *signature_font_ : *text_font_;
    }
}

}  // namespace qal::reports::compliance::certified
