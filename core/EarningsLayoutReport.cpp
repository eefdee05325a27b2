// The frame of the designed earnings layouts: dictionary, bound names, run and edit paths, the
// record set as a view of joined files, look-back copies and the output of the pages.
#include "core/EarningsLayoutReport.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "core/AccessRights.h"
#include "core/LayoutDictionaryText.h"
#include "core/PDFDocumentClass.h"
#include "core/ReportMailer.h"
#include "core/ReportServer.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/UserFile.h"
#include "platform/report/paper.h"
#include "platform/report/previewer.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/siblings/pdf_options.h"

namespace qal::core {

namespace {

constexpr std::string_view kFigureParts[] = {"Q1", "Q2", "Q3", "Q4", "YTD"};

const data::FieldDef* earnings_layout_field_def(const data::FileDef& file, std::string_view name) {
    for (const data::FieldDef& f : file.fields)
        if (text_equal(f.name, name)) return &f;
    return nullptr;
}

void add_field(std::vector<EarningsLayoutField>& out, const data::FileDef& file, std::size_t index,
               std::string_view name, std::string_view picture, std::string_view caption) {
    if (!earnings_layout_field_def(file, name))
        throw std::logic_error("the dictionary names " + std::string(file.prefix) + ":" + std::string(name) +
                               ", which " + std::string(file.name) + " does not hold");
    EarningsLayoutField f;
    f.name = std::string(file.prefix) + ":" + std::string(name);
    f.caption = caption.empty() ? LayoutDisplayName(name) : std::string(caption);
    f.picture = "@" + std::string(picture);
    f.file = index;
    out.push_back(std::move(f));
}

void parse_fields(std::vector<EarningsLayoutField>& out, const EarningsLayoutFile& file, std::size_t index) {
    const data::FileDef& def = file.access().file();
    const std::string_view text = file.fields;
    std::string picture;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        std::size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '{')
            ++end;
        std::string_view token = text.substr(i, end - i);
        std::string_view caption;
        if (end < text.size() && text[end] == '{') {
            const std::size_t close = text.find('}', end);
            caption = text.substr(end + 1, close - end - 1);
            end = close + 1;
        }
        i = end;
        if (token.ends_with(':')) {
            picture = std::string(token.substr(0, token.size() - 1));
            continue;
        }
        if (token.starts_with('!')) {
            if (!file.with_extra) continue;
            token.remove_prefix(1);
        }
        if (token.starts_with('*')) {
            token.remove_prefix(1);
            for (std::string_view part : kFigureParts) {
                const std::string name = std::string(part) + std::string(token);
                add_field(out, def, index, name, picture, {});
                add_field(out, def, index, name + "User", picture, {});
            }
            continue;
        }
        add_field(out, def, index, token, picture, caption);
    }
}

std::string file_entry_level(const EarningsLayoutFile& f) {
    return "-" + std::to_string(f.depth);
}

// The call's texts, looked up in the writer's language.
std::string different_type_text(std::string_view path, std::string_view found, std::string_view required) {
    return clip(path) +
           rw::NLS(" File contain report of type \"", " Файл содержит отчет вида \"", "ReportTypeWarning1",
                   "ReportManager") +
           clip(found) +
           rw::NLS("\". Required report type: \"", "\". Требуемый вид отчета: \"", "ReportTypeWarning2",
                   "ReportManager") +
           std::string(required) + "\"!";
}

// The layout's sort order without its terms on the employee's number: for a user without the
// confidential right every number reads 0, so sorting on it orders nothing, and the stored
// numbers must not order the rows either.
std::string order_without(std::string_view order, const std::vector<std::string>& kept) {
    std::string out;
    std::size_t start = 0;
    while (start <= order.size()) {
        std::size_t end = order.find(',', start);
        if (end == std::string_view::npos) end = order.size();
        const std::string_view term = order.substr(start, end - start);
        std::string name = upper(trim(term));
        if (!name.empty() && (name.front() == '+' || name.front() == '-')) name = trim(name.substr(1));
        if (name.starts_with("UPPER(") && name.ends_with(')')) name = trim(name.substr(6, name.size() - 7));
        if (std::find(kept.begin(), kept.end(), name) == kept.end() && !trim(term).empty()) {
            if (!out.empty()) out += ',';
            out += trim(term);
        }
        start = end + 1;
    }
    return out;
}

// The names a user without the confidential right may not read, upper case.
std::vector<std::string> confidential_names(const EarningsLayoutRow& row) {
    std::vector<std::string> names{"PRE:SSN"};
    for (std::string_view n : row.confidential) names.push_back(upper(n));
    return names;
}

// Adds the bound names a layout text reads (a name, or "=" and an expression), upper case;
// false when an expression does not compile, so what it reads is not known.
bool add_names_read(std::string_view text, std::vector<std::string>& names) {
    const std::string t = trim(std::string(text));
    if (t.empty()) return true;
    if (t.front() != '=') {
        names.push_back(upper(t));
        return true;
    }
    auto compiled = Expression::compile(std::string_view(t).substr(1));
    const Expression* e = std::get_if<Expression>(&compiled);
    if (!e) return false;
    names.insert(names.end(), e->names().begin(), e->names().end());
    return true;
}

// The fields of the record set a run of the layout reads: its field objects, its group break
// fields, a filter decided here and the frame's own; nothing when that is not known (every field
// is read then).
std::optional<std::vector<std::string_view>> fields_read(const rw::Layout& layout,
                                                         const std::vector<EarningsLayoutField>& fields,
                                                         std::string_view own_filter,
                                                         std::initializer_list<std::string_view> always) {
    std::vector<std::string> names;
    for (const rw::LayoutBand& band : layout.bands) {
        if (!add_names_read(band.break_field, names)) return std::nullopt;
        for (const rw::LayoutObject& o : band.objects)
            if (o.kind == rw::ObjectKind::Field && !add_names_read(o.text, names)) return std::nullopt;
    }
    if (!own_filter.empty()) {
        auto compiled = Expression::compile(own_filter);
        const Expression* e = std::get_if<Expression>(&compiled);
        if (!e) return std::nullopt;
        names.insert(names.end(), e->names().begin(), e->names().end());
    }
    std::vector<std::string_view> read(always);
    for (const EarningsLayoutField& f : fields)
        if (std::find(names.begin(), names.end(), upper(f.name)) != names.end()) read.push_back(f.name);
    // A list naming no field would read whole rows: the first field stands for the row.
    if (read.empty() && !fields.empty()) read.push_back(fields.front().name);
    return read;
}

}  // namespace

std::string_view EarningsLayoutField::field() const {
    const auto colon = name.find(':');
    return std::string_view(name).substr(colon + 1);
}

std::vector<EarningsLayoutField> EarningsLayoutFields(const EarningsLayoutRow& row) {
    std::vector<EarningsLayoutField> out;
    for (std::size_t i = 0; i < row.files.size(); ++i) parse_fields(out, row.files[i], i);
    return out;
}

std::string EarningsDictionaryText(const EarningsLayoutRow& row) {
    const std::vector<EarningsLayoutField> fields = EarningsLayoutFields(row);
    std::string text;
    AddDictionaryEntry(text, "@ProcessedFiles", "1", "0", row.report_type, "");
    for (std::size_t i = 0; i < row.files.size(); ++i) {
        const EarningsLayoutFile& f = row.files[i];
        AddDictionaryEntry(text, f.caption, std::to_string(f.kind), file_entry_level(f),
                           f.access().file().name, "");
        const std::string level = std::to_string(f.depth + 1);
        for (const EarningsLayoutField& field : fields)
            if (field.file == i)
                AddDictionaryEntry(text, field.caption, "5", level, field.name, field.picture);
    }
    AddDictionaryEntry(text, "@Others", "1", "0", " ", "");
    AddDictionaryEntry(text, "@Data", "2", "-1", " ", "");
    AddDictionaryEntry(text, "Company Name", "5", "2", "CompanyName", "@s50");
    return text;
}

// ----- the report object -----

EarningsLayoutReport::EarningsLayoutReport(EarningsLayoutCall& call) : call_(call) {}
EarningsLayoutReport::~EarningsLayoutReport() = default;

void EarningsLayoutReport::bind_fields() {
    const bool ssn_right = UserHasRight(&UserFileRecord::ViewConfidential);
    for (const EarningsLayoutField& f : call_.fields) {
        data::FileManager& file = call_.row.files[f.file].access();
        const std::string field(f.field());
        const bool text = f.picture.starts_with("@s") || f.picture.starts_with("@S");
        if (std::find(call_.row.blank.begin(), call_.row.blank.end(), f.name) != call_.row.blank.end()) {
            bind(f.name, [] { return Value(std::string()); });
            continue;
        }
        const bool kept = (&file == &Access_PREmp() && text_equal(field, "SSN")) ||
                          std::find(call_.row.confidential.begin(), call_.row.confidential.end(), f.name) !=
                              call_.row.confidential.end();
        if (kept && !ssn_right) {
            // The number is kept from users without the confidential right.
            bind(f.name, [text] { return text ? Value(std::string()) : Value(0); });
            continue;
        }
        bind(f.name, [&file, field] { return file.Get(field).value_or(Value()); });
    }
    bind("CompanyName", [] { return Value(clip(COMPANYNAME)); });
}

void EarningsLayoutReport::set_image(rw::LayoutObject& object) {
    // A picture named by an expression is not a file to load.
    if (!object.text.empty() && object.text.front() == '=') return;
    rw::RuntimeReport::set_image(object);
}

void EarningsLayoutReport::open_view() {
    const EarningsLayoutRow& row = call_.row;
    view_ = std::make_unique<data::View>(row.files.front().access());
    for (std::size_t i = 1; i < row.files.size(); ++i) {
        const EarningsLayoutFile& f = row.files[i];
        if (f.links.size() == 1)
            (void)view_->Join(f.access(), {f.links[0]});
        else
            (void)view_->Join(f.access(), {f.links[0], f.links[1]});
    }
    const bool ssn_right = UserHasRight(&UserFileRecord::ViewConfidential);
    const std::vector<std::string> kept = confidential_names(row);
    const std::string order = ssn_right ? clip(ORDER.view()) : order_without(clip(ORDER.view()), kept);
    if (!order.empty() && view_->Order(order) != data::Level::Benign)
        message("The layout's sort order " + clip(ORDER.view()) + " names a field the report does not hold.",
                "", Icon::Hand);
    const std::string filter = prepare_filter();
    // The view reads the stored fields; a user without the confidential right must not find
    // employees by their numbers, so such a filter is decided here over the bound names.
    filter_here_ = !ssn_right && std::any_of(kept.begin(), kept.end(), [&](const std::string& n) {
        return upper(filter).find(n) != std::string::npos;
    });
    if (filter_here_) {
        (void)view_->Filter("");
    } else if (view_->Filter(filter) != data::Level::Benign) {
        (void)view_->Filter("0 = 1");
    }
    // Only the fields the layout prints, groups or filters by are read (the view adds those of
    // its order, links and filter); the executive flag decides who sees a row.
    const bool has_employee =
        std::any_of(row.files.begin(), row.files.end(),
                    [](const EarningsLayoutFile& f) { return &f.access() == &Access_PREmp(); });
    if (const auto read = fields_read(layout(), call_.fields, filter_here_ ? filter : std::string(),
                                      has_employee ? std::initializer_list<std::string_view>{"PRE:Executive"}
                                                   : std::initializer_list<std::string_view>{}))
        (void)view_->Fields(*read);
    rows_read_ = 0;
    (void)view_->Open();
}

void EarningsLayoutReport::next_record() {
    const bool executives = EXECPR != 0;
    const bool has_employee =
        std::any_of(call_.row.files.begin(), call_.row.files.end(),
                    [](const EarningsLayoutFile& f) { return &f.access() == &Access_PREmp(); });
    while (view_ && view_->Next() == data::Level::Benign) {
        // Executive pay stays with users who hold the executive right.
        if (has_employee && !executives && PRE.Executive == 1) continue;
        if (filter_here_ && !row_passes()) continue;
        ++rows_read_;
        FETCHERRORCODE = 0;
        return;
    }
    FETCHERRORCODE = data::kRecordNotAvailable;
    // The writer counts a row once it has printed it, after reading the next: a set of one row
    // must not be told it has none.
    if (RECORDCOUNTER == 0 && rows_read_ == 0)
        message(REPORTNAME.str() + "\r\n\r\n" +
                    rw::NLS("No records found!", "Не найдено ни одной записи!", "Message", "NoRecordsFound"),
                rw::NLS("Report", "Отчет", "Caption", "NoRecordsFound"), Icon::Hand);
}

void EarningsLayoutReport::close_view() {
    if (view_) (void)view_->Close();
    view_.reset();
}

std::vector<data::FileManager*> EarningsLayoutReport::snapshot_files() const {
    std::vector<data::FileManager*> files;
    for (const EarningsLayoutFile& f : call_.row.files) files.push_back(&f.access());
    files.push_back(&Access_UserFile());
    return files;
}

EarningsLayoutReport::Snapshot EarningsLayoutReport::take_snapshot() const {
    Snapshot s;
    for (data::FileManager* file : snapshot_files()) {
        data::RecordImage image(file->file());
        file->file().ops.copy(image.get(), file->buffer());
        s.records.push_back(std::move(image));
    }
    s.company = COMPANYNAME;
    return s;
}

void EarningsLayoutReport::restore(const Snapshot& snapshot) {
    const std::vector<data::FileManager*> files = snapshot_files();
    for (std::size_t i = 0; i < files.size() && i < snapshot.records.size(); ++i)
        files[i]->file().ops.copy(files[i]->buffer(), snapshot.records[i].get());
    if (!snapshot.records.empty()) COMPANYNAME = snapshot.company;
}

void EarningsLayoutReport::save_record() {
    previous_ = std::move(current_);
    current_ = take_snapshot();
}
void EarningsLayoutReport::restore_record() {
    restore(current_);
}
void EarningsLayoutReport::restore_previous() {
    restore(previous_);
}

void EarningsLayoutReport::open_output() {
    PDFReportGenerator& pdf = call_.pdf;
    const rw::LayoutPage& page = layout().page;
    const int landscape = page.orientation == report::Orientation::Landscape ? 1 : 0;
    if (REPORT)
        pdf.Init(*REPORT, call_.values.pdf_file, "");
    else
        pdf.Init(landscape == 1, call_.values.pdf_file, "");
    pdf.SetPaper(page.paper == report::kPaperCustom ? 256 : page.paper, kUnitThousandths, landscape,
                 page.width, page.height);
    pdf.SetCompression(1, 1, 0, 65535, 75, 65535, 65535);
    pdf.SetAuthor();
    pdf.SetTitle(call_.row.pdf_title);
    pdf.SetSubject();
    pdf.SetCreator("Dornvale Tarnock");
    pdf.SetKeywords();
    pdf.SetLinkAnalyzer(1);
    pdf.SetSpecVersion(21, 1);
    pdf.SetPageLayout(0);
    pdf.SetPageMode(0);
    pdf.SetViewerPreferences(32);
    pdf.SetOpenAfter(1);
}

void EarningsLayoutReport::close_output() {
    call_.pdf.Reset();
}

void EarningsLayoutReport::preview_report() {
    call_.response = RESPONSE;
    const std::vector<std::string>& pages = PRINTPREVIEWQUEUE;
    if (pages.empty()) {
        message("Nothing to Preview.", "NOTE...", Icon::Exclamation);
        return;
    }
    report::PreviewRequest request;
    request.pages = &pages;
    request.title = REPORTNAME.clip();
    request.zoom = GLO.PREVIEWZOOM >= 2 ? GLO.PREVIEWZOOM : 100;
    request.choices = report::PREVIEW_PDF | report::PREVIEW_EMAIL;
    const report::PreviewAnswer answer = report::preview_pages(request);
    GLOBALRESPONSE = answer.print ? 1 : 2;
    ReportRunValues& v = call_.values;
    if (answer.make_pdf) v.make_pdf = 1;
    if (answer.email) v.email = 1;
    if (v.make_pdf || v.email) {
        if (v.email) {
            v.make_pdf = 1;
            call_.pdf.SetOpenAfter(0);
        } else {
            v.view_pdf = siblings::PDFOPTIONS(v.pdf_file);
            call_.pdf.SetOpenAfter(v.view_pdf != 0 ? 1 : 0);
            (void)call_.pdf.SetFileName(v.pdf_file);
        }
        if (v.make_pdf) {
            (void)make_folder(split_path(native_path(clip(v.pdf_file))).folder);
            const bool made = call_.pdf.Generate(pages);
            if (made && v.email == 1)
                (void)report_mailer().send({clip(v.pdf_file), clip(v.mail.TOADDRESS), clip(v.mail.TONAME),
                                            clip(v.mail.SUBJECT), call_.user_mail_text});
        }
    }
    // The printer takes the copies per job, so its own setting is left as it was.
    if (answer.print) (void)report::print_pages(pages, std::max<int>(1, COPIES), REPORTNAME.clip());
}

// ----- the call -----

namespace {

class EarningsLayoutProcedure {
  public:
    explicit EarningsLayoutProcedure(const EarningsLayoutRow& row)
        : call_(row), report_(call_), dictionary_(EarningsDictionaryText(row)) {}
    void Run();

  private:
    void BuildLayoutPath();
    void RunLayout();
    void EditLayout();

    EarningsLayoutCall call_;
    EarningsLayoutReport report_;
    std::string dictionary_;  // the call's own copy, handed to the writer
    bool files_opened_ = false;
};

void EarningsLayoutProcedure::Run() {
    auto& settings = rw::report_writer_settings();
    // A design request holds for one call: it is consumed here.
    const std::int32_t edit_action = settings.REPORTEDITACTION.exchange(0);
    settings.LIBLANGUAGE = "English";
    (void)report_.set_dictionary(dictionary_);
    report_.LEVELSTRING = dictionary_;

    call_.taken = ReportRunValues::take();
    call_.values = call_.taken;
    // Without a PDF folder the file would land in the file system's root: the user's report
    // folder takes its place.
    const std::string pdf_folder = clip(PDFPATH).empty() ? report_pdf_folder() : clip(PDFPATH);
    call_.values.pdf_file = pdf_folder + "/" + std::string(call_.row.pdf_name);
    call_.values.clear_choices();

    USR.USERID = UserID.view();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign)
        call_.user_mail_text = USR.EmailText.clip();

    call_.display_flag = PreviewDisplayFlag(GLO.PREVIEWZOOM);
    if (GLO.PREVIEWZOOM == 2) GLO.PREVIEWZOOM = 100;

    if (edit_action != 0)
        EditLayout();
    else
        RunLayout();

    if (files_opened_) {
        for (const EarningsLayoutFile& f : call_.row.files) (void)f.access().Close();
        (void)Access_UserFile().Close();
    }
    report_.unbind_all();
    GLOBALRESPONSE = call_.response;
    call_.values.hand_back(call_.taken);
}

void EarningsLayoutProcedure::BuildLayoutPath() {
    const auto& settings = rw::report_writer_settings();
    report_.SEARCHPATH = settings.REPORTSEARCHPATH.str();
    report_.FILENAME = LayoutFilePath(settings.REPORTSEARCHPATH.view(), settings.REPORTFILENAME.view());
}

void EarningsLayoutProcedure::RunLayout() {
    report_.PRINTDIALOGFLAG = 0;
    report_.PRINTPREVIEWFLAG = 1;
    report_.REPORTTYPE = call_.row.report_type;
    BuildLayoutPath();
    for (const EarningsLayoutFile& f : call_.row.files) (void)f.access().Open();
    (void)Access_UserFile().Open();
    files_opened_ = true;
    report_.bind_fields();
    if (!report_.load_report()) return;  // the writer has said why
    if (!text_equal(report_.REPORTTYPE.view(), call_.row.report_type)) {
        beep();
        message(
            different_type_text(report_.FILENAME.view(), report_.REPORTTYPE.view(), call_.row.report_type),
            rw::NLS("Different report type", "Другой вид отчета", "ReportTypeCaption", "ReportManager"),
            Icon::Hand);
        return;
    }
    report_.MAXPROCESSEDRECORDS =
        static_cast<std::int32_t>(call_.row.files[call_.row.counted].access().Records());
    (void)report_.process_data();
    call_.response = report_.RESPONSE;
}

void EarningsLayoutProcedure::EditLayout() {
    // One designer at a time in the process: tested and taken in one step.
    if (!rw::claim_designer()) return;
    report_.bind_fields();
    BuildLayoutPath();
    bool ready = true;
    if (!report_.FILENAME.clip().empty()) {
        ready = report_.load_report();
    } else {
        report_.REPORTTYPE = call_.row.report_type;
        report_.REPORTNAME = rw::NLS("New report", "Новый отчет", "NewReportName", "Report Manager");
        report_.new_report();
    }
    if (ready) {
        (void)report_.edit_page();
        call_.response = report_.RESPONSE;
    }
    rw::release_designer();
}

}  // namespace

void RunEarningsLayout(const EarningsLayoutRow& row) {
    EarningsLayoutProcedure procedure(row);
    procedure.Run();
}

}  // namespace qal::core
