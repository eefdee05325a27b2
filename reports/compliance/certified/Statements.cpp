#include "reports/compliance/certified/Statements.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRTDed.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::reports::certified {

namespace {

StatementEntry* current_entry(const std::string& job) {
    auto& scq = CertifiedModule().SCQ;
    for (auto it = scq.rbegin(); it != scq.rend(); ++it)
        if (it->job == job) return &*it;
    return nullptr;
}

std::string deduction_description(std::uint16_t deduction) {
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
    StatementEntry* entry = current_entry(job);
    if (!entry) return;
    struct Line {
        std::uint16_t deduction;
        Decimal amount;
    };
    std::vector<Line> lines;
    Access_PRTDed().Clear();
    PRTRD.TRANSID = trans;
    Access_PRTDed().Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (Access_PRTDed().Next() == data::Level::Benign && PRTRD.TRANSID == trans)
        lines.push_back({PRTRD.DEDNUMBER, PRTRD.AMOUNT.value()});
    auto& dq = CertifiedModule().DQ;
    for (const Line& l : lines) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = l.deduction;
        const bool known = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign;
        if (known && (PRD.DIRECTDEPOSIT == 1 || PRD.ACCRUAL != 0)) continue;
        if (known && PRD.CERTPRASSESSMENT == 1) {
            entry->deductions += l.amount;
            continue;
        }
        auto row = std::find_if(dq.begin(), dq.end(), [&](const StatementDeduction& d) {
            return d.deduction == l.deduction && d.job == job && d.statement == entry->id;
        });
        if (row == dq.end())
            dq.push_back({l.deduction, job, l.amount, entry->id});
        else
            row->amount += l.amount;
    }
}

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

void close_week_without_work(const std::string& job, Day first_day, Day last_day) {
    auto& mod = CertifiedModule();
    mod.NoWorkJobs.add(job);
    StatementEntry s;
    s.first_day = first_day;
    s.last_day = last_day;
    s.job = job;
    s.no_work = true;
    s.id = ++mod.StatementCount;
    mod.SCQ.push_back(s);
}

std::vector<StatementLine> statement_lines(const StatementEntry& entry, std::size_t lines) {
    std::vector<StatementLine> filled;
    if (!entry.local.is_zero()) filled.push_back({"LOCAL WH", entry.local});
    if (!entry.deductions.is_zero()) filled.push_back({"ASSESMENTS", entry.deductions});
    std::vector<StatementLine> listed;
    for (const StatementDeduction& d : CertifiedModule().DQ)
        if (d.job == entry.job && d.statement == entry.id)
            listed.push_back({deduction_description(d.deduction), d.amount});
    std::stable_sort(listed.begin(), listed.end(),
                     [](const StatementLine& a, const StatementLine& b) { return a.text < b.text; });
    filled.insert(filled.end(), listed.begin(), listed.end());
    if (filled.size() > lines && lines > 0) {
        // What does not fit goes into the last line with the deduction that would stand there.
        StatementLine rest{"OTHER DEDUCTIONS", {}};
        for (std::size_t n = lines - 1; n < filled.size(); ++n) rest.amount += filled[n].amount;
        filled.resize(lines - 1);
        filled.push_back(rest);
    }
    filled.resize(lines);
    return filled;
}

std::string day_in_words(Day d) {
    const int n = day_of(d);
    const char* suffix = (n == 1 || n == 21 || n == 31) ? "st"
                         : (n == 2 || n == 22)          ? "nd"
                         : (n == 3 || n == 23)          ? "rd"
                                                        : "th";
    const std::string long_date = trim(format_date(d, "@d4"));
    return std::to_string(n) + suffix + " day of " + long_date.substr(0, long_date.find(' ')) + ", " +
           std::to_string(year_of(d));
}

std::pair<std::string, std::string> remark_lines(const std::string& remarks) {
    const bool capitals =
        std::none_of(remarks.begin(), remarks.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const std::size_t width = capitals ? 40 : 55;
    if (remarks.size() <= width + 10) return {remarks, ""};
    const std::size_t blank = remarks.find(' ', width - 1);
    if (blank != std::string::npos) return {remarks.substr(0, blank), remarks.substr(blank + 1, 80)};
    return {remarks.substr(0, width + 10) + "-", remarks.substr(width + 10, 80)};
}

namespace {

// The statement of compliance forms (PRLIM:GENERAL), each on a page of its own.
constexpr StatementPage kStatementPages[] = {
    {0, "?COMPLIANCELEGACY", "STATEMENT OF COMPLIANCE", true, 17, false, "?SIGNATURELEGACY",
     "?SIGNATURESTRING:LEGACY"},
    {1, "?COMPLIANCE879", "STATEMENT OF COMPLIANCE  (DD Form 879, APR 1998)", false, 17, true,
     "?SIGNATURE879", "?SIGNATURESTRING:879"},
    {2, "?COMPLIANCE347OLD", "STATEMENT OF COMPLIANCE", false, 17, false, "?SIGNATURE347OLD",
     "?SIGNATURESTRING:347OLD"},
    {3, "?COMPLIANCEFLORIDA", "STATEMENT OF COMPLIANCE  (Form 700-010-69, 02/11)", false, 15, false,
     "?SIGNATUREFLORIDA", "?SIGNATURESTRING:FLORIDA"},
    {4, "?COMPLIANCEDIR", "STATEMENT OF COMPLIANCE  (A-1-131)", false, 17, false, nullptr,
     "?SIGNATURESTRING:DIR"},
    {5, "?COMPLIANCE347", "", false, 17, false, "?SIGNATURE347", "?SIGNATURESTRING:347"},
};

}  // namespace

const StatementPage* statement_page_of(std::uint8_t form) {
    for (const StatementPage& p : kStatementPages)
        if (p.form == form) return &p;
    return nullptr;
}

namespace {

using report::Align;
using report::Mils;

constexpr const char* kParagraph2 =
    "     (2) That any payrolls otherwise under this contract required to be submitted for the above period "
    "are "
    "correct and complete; that the wage rates for laborers or mechanics contained therein are not less than "
    "the "
    "applicable wage rates contained in any wage determination incorporated into the contract; that the "
    "classifications set forth therein for each laborer or mechanic conform with the work he performed.";
constexpr const char* kParagraph3 =
    "     (3) That any apprentices employed in the above period are duly registered in a bona fide "
    "apprenticeship "
    "program registered with a State apprenticeship agency recognized by the Bureau of Apprenticeship and "
    "Training, United States Department of Labor, or if no such recognized agency exists in a State, are "
    "registered with the Bureau of Apprenticeship and Training, United States Department of Labor.";
constexpr const char* kParagraph4a =
    "in addition to the basic hourly wage rates paid to each laborer or mechanic listed in the above "
    "referenced "
    "payroll, payments of fringe benefits as listed in the contract have been or will be made to appropriate "
    "programs for the benefit of such employees, except as noted in section 4(c) below.";
constexpr const char* kParagraph4b =
    "Each laborer or mechanic listed in the above referenced payroll has been paid, as indicated on the "
    "payroll, "
    "an amount not less than the sum of the applicable basic hourly wage rate plus the amount of the "
    "required "
    "fringe benefits as listed in the contract, except as noted in section 4(c) below.";

constexpr const char* kFinePrint =
    "The public reporting burden for this collection of information is estimated to average 16 minutes per "
    "response, including the time for reviewing instructions, searching existing data sources, gathering and "
    "maintaining the data needed, and completing and reviewing the collection of information. Send comments "
    "regarding this burden estimate or any other aspect of this collection of information, including "
    "suggestions for reducing the burden, to the Department of Defense. Respondents should be aware that "
    "notwithstanding any other provision of law, no person shall be subject to any penalty for failing to "
    "comply with a collection of information if it does not display a currently valid OMB control number.";

const std::string kStatementBlank(40, '_');

std::string day_in_short_words(Day d) {
    std::string words = day_in_words(d);
    const std::size_t of = words.find(" day of ") + 8;
    const std::size_t comma = words.find(',', of);
    if (comma != std::string::npos && comma - of > 3) words.erase(of + 3, comma - of - 3);
    return words;
}

std::string statement_company_line(const SystemsRecord& company) {
    std::string line = clip(COMPANYNAME);
    for (const std::string& part :
         {company.ADDRESS1.clip(), company.ADDRESS2.clip(), company.CITY.clip(), company.STATE.clip()})
        if (!part.empty()) line += ", " + part;
    return line + " " + company.ZIP.clip();
}

}  // namespace

void StatementSheet::add_band(report::Band& b) {
    const Mils w = area_.w;
    const StatementPage& page = *page_;
    // Wrapped paragraphs take more lines on a narrower page; the blocks below them move down.
    const auto tall = [w](Mils h) {
        return static_cast<Mils>(static_cast<long long>(h) * 10500 / std::max<Mils>(w, 1));
    };
    if (*page.title) b.string("?STATEMENTTITLE", {0, 0, w, 190}, page.title).aligned(Align::Center);
    b.field("?STATEMENTDATE", {0, 0, 2000, 190}, "@s30",
            [this] { return Value("Date: " + trim(format_date(date_, "@d1"))); });
    b.field("?STATEMENTPAYROLLNO", {w - 2000, 0, 2000, 190}, "@s30", [this] {
         return Value(payroll_number_);
     }).aligned(Align::Right);
    Mils y = 250;
    if (page.fine_print) {  // DD Form 879's numbered boxes
        b.field("?PAYMENTDATEBOX", {0, y, w / 3, 190}, "@s60", [] {
            const Day d = CertifiedModule().PAYMENTDATE;
            return Value("2. Payroll Payment Date: " + (d ? trim(format_date(d, "@d1")) : std::string()));
        });
        b.field("?CONTRACTNOBOX", {w / 3, y, w / 3, 190}, "@s60",
                [] { return Value("3. Contract Number: " + JCH.CONTRACTNO.clip()); });
        b.field("?WAGEDECISIONBOX", {2 * w / 3, y, w / 3, 190}, "@s60",
                [] { return Value("5. Wage Decision Number: " + JCH.WAGEDECISIONNO.clip()); });
        y += 200;
    }
    b.field("?SUBMITTERLINE", {0, y, w - 3600, 190}, "@s120", [this] { return Value(submitter_line_); });
    b.field("?CONYES", {w - 3600, y, 250, 190}, "@s3",
            [this] { return Value(std::string(prime_ ? "X" : "")); });
    b.string("?CONYESCAPTION", {w - 3300, y, 1500, 190}, "Prime Contractor");
    b.field("?SUBYES", {w - 1700, y, 250, 190}, "@s3",
            [this] { return Value(std::string(prime_ ? "" : "X")); });
    b.string("?SUBYESCAPTION", {w - 1400, y, 1400, 190}, "Subcontractor");
    y += 200;
    if (page.traditional) {  // what the signatory line asks for, until a statement names one
        b.field("?SIGNATORYCAPTION", {0, y - 20, w - 3600, 150}, "@s40", [this] {
            return Value(std::string(signatory_named_ ? "" : "(Name of signatory party),(Title)"));
        });
        y += 140;
    }
    b.field("?PARAGRAPH1", {0, y, w, tall(1000)}, "", [this] { return Value(paragraph1_); }).wrapped();
    y += tall(1000) + 30;
    // The week's deductions, three columns of six lines; a free line is drawn blank.
    for (std::size_t n = 0; n < page.lines; ++n) {
        const Mils x = static_cast<Mils>(n / 6) * (w / 3);
        const Mils line_y = y + static_cast<Mils>(n % 6) * 130;
        b.field("?DEDUCTION" + std::to_string(n + 1), {x, line_y, w / 3 - 1300, 130}, "@s40", [this, n] {
            return Value(n < lines_.size() && !lines_[n].text.empty() ? lines_[n].text : kStatementBlank);
        });
        b.field("?AMOUNT" + std::to_string(n + 1), {x + w / 3 - 1250, line_y, 1100, 130}, "@n-12.2b",
                [this, n] { return Value(n < lines_.size() ? lines_[n].amount : Decimal()); })
            .aligned(Align::Right);
    }
    y += 6 * 130 + 30;
    b.field("?PARAGRAPH2AND3", {0, y, w, tall(1150)}, "", [] {
         return Value(std::string(kParagraph2) + "   \r\n\r\n" + kParagraph3);
     }).wrapped();
    y += tall(1150) + 20;
    b.string("?PARAGRAPH4", {0, y, w, 170}, "(4) That:");
    y += 180;
    b.field("?PROGYES", {0, y, 300, 170}, "@s3",
            [] { return Value(std::string(JCH.FringesToPlans == 1 ? "X" : "")); });
    b.string("?PARAGRAPH4AHEAD", {300, y, w - 300, 170},
             "(a) WHERE FRINGE BENEFITS ARE PAID TO APPROVED PLANS, FUNDS, OR PROGRAMS");
    b.string("?PARAGRAPH4A", {300, y + 180, w - 300, tall(380)}, kParagraph4a).wrapped();
    y += 180 + tall(380) + 20;
    b.field("?CASHYES", {0, y, 300, 170}, "@s3",
            [] { return Value(std::string(JCH.FringesInCash == 1 ? "X" : "")); });
    b.string("?PARAGRAPH4BHEAD", {300, y, w - 300, 170}, "(b) WHERE FRINGE BENEFITS ARE PAID IN CASH");
    b.string("?PARAGRAPH4B", {300, y + 180, w - 300, tall(380)}, kParagraph4b).wrapped();
    y += 180 + tall(380) + 20;
    b.string("?EXCEPTIONSHEAD", {0, y, w, 170}, "(c) EXCEPTIONS");
    b.string("?EXCEPTIONCRAFTHEAD", {0, y + 170, w * 2 / 5 - 200, 170}, "EXCEPTION (CRAFT)");
    b.string("?EXCEPTIONEXPLANATIONHEAD", {w * 2 / 5, y + 170, w * 3 / 5, 170}, "EXPLANATION");
    y += 340;
    const bool blanks = page.traditional;
    for (std::size_t n = 0; n < 16; ++n) {
        const Mils row_y = y + static_cast<Mils>(n / 2) * 160;
        const Mils x = n % 2 == 0 ? 0 : w / 5;
        const auto shown = [blanks](const std::string& v) {
            return Value(blanks && v.empty() ? kStatementBlank : v);
        };
        b.field("?CRAFT" + std::to_string(n + 1), {x, row_y, w / 5 - 100, 150}, "@s40",
                [this, n, shown] { return shown(crafts_[n]); });
        b.field("?EXPCRAFT" + std::to_string(n + 1), {w * 2 / 5 + x, row_y, w / 5 - 100, 150}, "@s40",
                [this, n, shown] { return shown(explanations_[n]); });
    }
    y += 8 * 160 + 20;
    b.string("?REMARKSHEAD", {0, y, 1000, 170}, "REMARKS:");
    b.field("?REMARKS", {1000, y, w - 1000, 450}, "", [this] { return Value(remarks_); }).wrapped();
    y += 470;
    b.string("?NAMETITLEHEAD", {0, y, w / 2 - 500, 170}, "NAME AND TITLE");
    b.field("?SUBMITTERNAMETITLE", {0, y + 170, w / 2 - 500, 170}, "@s80",
            [this] { return Value(submitter_); });
    b.string("?SIGNATUREHEAD", {w / 2, y, 1500, 170}, "SIGNATURE");
    if (page.signature)
        b.image(page.signature, {w / 2 + 1500, y - 60, w / 2 - 1500, 420}, "")
            .fitted()
            .aligned(Align::Center);
    b.field(page.signature_text, {w / 2 + 1500, y + 170, w / 2 - 1500, 190}, "@s50",
            [this] { return Value(signature_text_); });
    b.line("?SIGNATURELINE", {w / 2, y + 370, w / 2, 0});
    y += 430;
    if (page.fine_print)
        b.string("?FINEPRINT", {0, y, w, std::min(tall(750), area_.h - y)}, kFinePrint).wrapped();
}

void StatementSheet::compose(const StatementEntry& entry, const SystemsRecord& company,
                             const std::string& job_name, const std::string& contract,
                             std::optional<std::uint32_t> payroll_number, Day date) {
    date_ = date;
    payroll_number_ = payroll_number ? "Payroll No. " + std::to_string(*payroll_number) : std::string();
    prime_ = JCH.ContractorType.clip() != "S";
    crafts_ = entry.crafts;
    explanations_ = entry.explanations;
    lines_ = statement_lines(entry, page_->lines);
    const std::string name = clip(COMPANYNAME);
    submitter_ = JCH.SUBMITTERNAME.clip();
    if (!JCH.SUBMITTERTITLE.clip().empty()) submitter_ += " (" + JCH.SUBMITTERTITLE.clip() + ")";
    submitter_line_ = "I, " + submitter_ + ", do hereby state:";
    if (!submitter_.empty()) signatory_named_ = true;  // the caption stays off for the rest of the run
    if (page_->traditional)
        paragraph1_ =
            "      (1)  That I pay or supervise the payment of the persons employed by " +
            statement_company_line(company) + " on the project or location: " + job_name +
            "; project or contract #" + contract + "; that during the payroll period commencing on the " +
            day_in_short_words(entry.first_day) + ", and ending the " + day_in_short_words(entry.last_day) +
            " all persons employed on said project have been paid the full weekly wages earned, that no "
            "rebates have been or will be made either directly or indirectly to or on behalf of said " +
            name +
            " from the full weekly wages earned by any persons and that no deductions have been made "
            "either directly or indirectly from the full wages earned by any persons, other than "
            "permissible deductions as defined in Regulations, Part 3 (29 CFR Subtitle A), issued by "
            "Secretary of Labor under the Copeland Act, as amended (48 Stat. 948; 63 Stat. 108; 72 Stat. "
            "967; 76 Stat. 357; 40 U.S.C. 3145), and described below:";
    else
        paragraph1_ =
            "     (1) That I pay or supervise the payment of the persons employed by " + name + " on the " +
            job_name + "; that during the payroll period commencing on the " + day_in_words(entry.first_day) +
            ", and ending the " + day_in_words(entry.last_day) +
            ", all persons employed on said project have been paid the full weekly wages earned, "
            "that no rebates have been or will be made either directly or indirectly to or on behalf of "
            "said " +
            name +
            " from the full weekly wages earned by any person and that no deductions have been made "
            "either directly or indirectly from the full wages earned by any person, other than "
            "permissible deductions" +
            (company.STATE.clip() == "OR" ? " as specified in ORS 652.610, and" : "") +
            " as defined in Regulations, Part 3 (29 C.F.R. Subtitle A), issued by "
            "the Secretary of Labor under the Copeland Act, as amended (48 Stat. 948, 63 Stat. 108, 72 "
            "Stat. 967; 76 Stat. 357; 40 U.S.C. \xC2\xA7 3145), and described below:";
    read_signature();
    const auto [first, second] = remark_lines(JCH.CERTIFIEDREMARKS.clip());
    remarks_ = first + (second.empty() ? "" : "\r\n" + second);
    if (entry.no_work && !JCH.CERTIFIEDREMARKS.clip().starts_with("NO WORK PERFORMED"))
        remarks_ = "NO WORK PERFORMED.\r\n" + remarks_;
}

StatementSheet::~StatementSheet() {
    for (const std::string& file : extracted_) (void)remove_file(file);
}

// The job's signature record: a typed signature with its font, or a picture, from its file or
// taken out of storage. A picture of another kind, or none to be had, leaves the form unsigned.
void StatementSheet::read_signature() {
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
        if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
            const std::string pdf = PDFFILENAME;
            PDFFILENAME.clear();
            (void)ProcedureTable::instance().call("EXTRACTIMAGEFILE");
            file = clip(PDFFILENAME);
            PDFFILENAME = pdf;
            if (!file.empty()) extracted_.push_back(file);
        }
        std::string extension =
            file.substr(file.find_last_of('.') == std::string::npos ? file.size() : file.find_last_of('.'));
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".bmp" || extension == ".gif" || extension == ".jpg" || extension == ".jpeg" ||
            extension == ".png")
            signature_file_ = file;
    }
    IMG = saved;
}

void StatementSheet::apply_signature(report::Report& r) const {
    if (page_->signature)
        if (report::Control* c = r.control(page_->signature)) {
            c->image = signature_file_;
            c->hide = signature_file_.empty();
        }
    if (report::Control* c = r.control(page_->signature_text)) {
        if (signature_font_)
            c->with_font(*signature_font_);
        else
            c->own_font = false;
    }
}

}  // namespace qal::reports::certified
