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

// The most values a run holds to sort its rows itself (some tens of megabytes at most).
constexpr std::size_t kMostValuesSorted = std::size_t{1} << 19;

// A term of an order text as the view reads it: "+PRE:LastName", "-UPPER(PRE:City)".
struct LayoutOrderTerm {
    std::string_view name;
    bool descending = false;
    bool nocase = false;
};

std::string_view order_item_trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::vector<LayoutOrderTerm> layout_order_terms(std::string_view text) {
    std::vector<LayoutOrderTerm> terms;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view item = order_item_trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item.empty()) continue;
        LayoutOrderTerm t;
        if (item.front() == '+' || item.front() == '-') {
            t.descending = item.front() == '-';
            item = order_item_trim(item.substr(1));
        }
        if (item.size() > 7 && iequal(item.substr(0, 6), "UPPER(") && item.back() == ')') {
            t.nocase = true;
            item = order_item_trim(item.substr(6, item.size() - 7));
        }
        t.name = item;
        terms.push_back(t);
    }
    return terms;
}

// Whether the database orders a field as the run compares its values: texts byte by byte
// (folded as the database folds them), numbers stored as integers. Reals and the widest
// decimals (kept as text) are left to the database.
bool sorts_alike(const data::FieldDef& f) {
    switch (f.type) {
        case data::FieldType::Text:
        case data::FieldType::Byte:
        case data::FieldType::Short:
        case data::FieldType::UShort:
        case data::FieldType::Long:
        case data::FieldType::ULong:
        case data::FieldType::Date:
        case data::FieldType::Time:
            return true;
        case data::FieldType::Decimal:
            return !f.decimal_as_text();
        case data::FieldType::Real:
            return false;
    }
    return false;
}

// A text as the database holds it (without trailing blanks), compared as its collation does:
// bytes, or with ASCII capitals folded to small letters for a case-free term.
int stored_text_compare(std::string_view a, std::string_view b, bool nocase) {
    while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
    while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
    if (!nocase) return a.compare(b);
    const auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + 32) : u;
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = fold(a[i]), y = fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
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
        const data::FileManager& file = call_.row.files[f.file].access();
        const std::string_view field = f.field();
        if (std::find(call_.row.blank.begin(), call_.row.blank.end(), f.name) != call_.row.blank.end()) {
            bind(f.name, [] { return Value(std::string()); });
            continue;
        }
        const bool kept = (&file == &Access_PREmp() && text_equal(field, "SSN")) ||
                          std::find(call_.row.confidential.begin(), call_.row.confidential.end(), f.name) !=
                              call_.row.confidential.end();
        if (kept && !ssn_right) {
            // The number is kept from users without the confidential right: blank, not a zero
            // its picture would show as a figure.
            bind(f.name, [] { return Value(std::string()); });
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(&f - call_.fields.data());
        bind(f.name, [this, index] { return field_value(index); });
    }
    column_of_field_.assign(call_.fields.size(), -1);
    bind("CompanyName", [] { return Value(clip(COMPANYNAME)); });
}

Value EarningsLayoutReport::field_value(std::size_t field) const {
    const int column = column_of_field_[field];
    if (live_ != kNoRow && column >= 0) return row(live_)[column];
    const EarningsLayoutField& f = call_.fields[field];
    return call_.row.files[f.file].access().Get(f.field()).value_or(Value());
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
    bool ordered = false;
    if (!order.empty()) {
        ordered = view_->Order(order) == data::Level::Benign;
        if (!ordered)
            message(
                "The layout's sort order " + clip(ORDER.view()) + " names a field the report does not hold.",
                "", Icon::Hand);
    }
    const std::string filter = prepare_filter();
    // The view reads the stored fields; a user without the confidential right must not find
    // employees by their numbers, so such a filter is decided here over the bound names.
    filter_here_ = !ssn_right && std::any_of(kept.begin(), kept.end(), [&](const std::string& n) {
        return upper(filter).find(n) != std::string::npos;
    });
    own_filter_.reset();
    if (filter_here_) {
        (void)view_->Filter("");
        auto compiled = Expression::compile(FILTER.view());
        if (auto* e = std::get_if<Expression>(&compiled)) own_filter_ = std::move(*e);
    } else if (view_->Filter(filter) != data::Level::Benign) {
        (void)view_->Filter("0 = 1");
    }
    has_employee_ = std::any_of(row.files.begin(), row.files.end(),
                                [](const EarningsLayoutFile& f) { return &f.access() == &Access_PREmp(); });
    // Only the fields the layout prints, groups or filters by are read (the view adds those of
    // its order, links and filter); the executive flag decides who sees a row.
    const auto read = fields_read(layout(), call_.fields, filter_here_ ? filter : std::string(),
                                  has_employee_ ? std::initializer_list<std::string_view>{"PRE:Executive"}
                                                : std::initializer_list<std::string_view>{});
    const std::vector<std::string_view> names =
        plan_columns(read, ordered ? std::string_view(order) : std::string_view());
    // Rows sorted here are read once in the order the database keeps them.
    sorted_order_ = sort_.empty() ? std::string() : order;
    if (!sort_.empty()) (void)view_->Order("");
    if (read) (void)view_->Fields(names);
    rows_read_ = 0;
    live_ = current_ = previous_ = kNoRow;
    taken_ = next_ = 0;
    cells_.clear();
    sequence_.clear();
    (void)view_->Open();
    if (!sort_.empty()) take_all();
}

std::vector<std::string_view> EarningsLayoutReport::plan_columns(
    const std::optional<std::vector<std::string_view>>& read, std::string_view order) {
    const EarningsLayoutRow& row = call_.row;
    columns_.clear();
    sort_.clear();
    column_of_field_.assign(call_.fields.size(), -1);
    const auto column_for = [&](std::string_view name) -> std::optional<std::size_t> {
        const auto colon = name.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        for (const EarningsLayoutFile& f : row.files) {
            data::FileManager& file = f.access();
            if (!iequal(file.prefix(), name.substr(0, colon))) continue;
            const int at = data::find_field(file.file(), name.substr(colon + 1));
            if (at < 0) return std::nullopt;
            const data::FieldDef* def = &file.file().fields[static_cast<std::size_t>(at)];
            for (std::size_t c = 0; c < columns_.size(); ++c)
                if (columns_[c].file == &file && columns_[c].def == def) return c;
            columns_.push_back({&file, def});
            return columns_.size() - 1;
        }
        return std::nullopt;
    };
    const auto take_field = [&](std::size_t i) {
        if (const auto c = column_for(call_.fields[i].name)) column_of_field_[i] = static_cast<int>(*c);
    };
    if (!read) {
        // Every field is read: the rows stay with the view, taken one at a time.
        for (std::size_t i = 0; i < call_.fields.size(); ++i) take_field(i);
        return {};
    }
    std::vector<std::string_view> names = *read;
    for (std::size_t i = 0; i < call_.fields.size(); ++i)
        if (std::find(names.begin(), names.end(), std::string_view(call_.fields[i].name)) != names.end())
            take_field(i);

    // An order no key of the primary file holds makes the database scan and sort every row for
    // each batch it hands over: such rows are read once and sorted here instead, where every
    // term compares as the database compares it (ties stay in the order rows are stored).
    const std::vector<LayoutOrderTerm> terms = layout_order_terms(order);
    if (terms.empty()) return names;
    const data::FileDef& primary = row.files.front().access().file();
    std::vector<SortTerm> sort;
    bool on_key = true;
    for (std::size_t t = 0; t < terms.size(); ++t) {
        const std::size_t before = columns_.size();
        const auto c = column_for(terms[t].name);
        if (!c || !sorts_alike(*columns_[*c].def)) {
            columns_.resize(before);
            return names;
        }
        const data::FieldDef& def = *columns_[*c].def;
        const bool text = def.type == data::FieldType::Text;
        sort.push_back({*c, terms[t].descending, terms[t].nocase && text, text});
        on_key = on_key && columns_[*c].file == &row.files.front().access();
    }
    if (on_key)
        for (const data::KeyDef& k : primary.keys) {
            if (k.parts.size() < sort.size()) continue;
            bool holds = true;
            for (std::size_t t = 0; t < sort.size() && holds; ++t) {
                const data::FieldDef* def = columns_[sort[t].column].def;
                holds = &primary.fields[k.parts[t].field] == def &&
                        k.parts[t].descending == sort[t].descending &&
                        (!sort[t].text || k.nocase() == sort[t].nocase);
            }
            if (holds) return names;
        }
    // Rows held for sorting take memory: a set larger than this is left to the database.
    if (MAXPROCESSEDRECORDS < 0 ||
        static_cast<std::size_t>(MAXPROCESSEDRECORDS) * columns_.size() > kMostValuesSorted)
        return names;
    sort_ = std::move(sort);
    for (const LayoutOrderTerm& t : terms) names.push_back(t.name);
    return names;
}

bool EarningsLayoutReport::take_next(std::size_t into) {
    // Executive pay stays with users who hold the executive right.
    const bool executives = EXECPR != 0;
    while (view_ && view_->Next() == data::Level::Benign) {
        if (has_employee_ && !executives && PRE.Executive == 1) continue;
        Value* out = cells_.data() + into * columns_.size();
        for (const Column& c : columns_) *out++ = c.def->codec->get(c.def->element(c.file->buffer()), *c.def);
        if (filter_here_) {
            live_ = into;
            bool passes = false;
            if (own_filter_) {
                const auto v = own_filter_->evaluate(bound());
                const Value* value = std::get_if<Value>(&v);
                passes = value && value->truthy();
            }
            live_ = kNoRow;
            if (!passes) continue;
        }
        return true;
    }
    return false;
}

void EarningsLayoutReport::take_all() {
    std::size_t rows = 0;
    if (MAXPROCESSEDRECORDS > 0)
        cells_.reserve(static_cast<std::size_t>(MAXPROCESSEDRECORDS) * columns_.size());
    for (;;) {
        // More rows than the file's count (a joined file's many) past the limit: the database
        // sorts them after all, and the run holds three rows at a time again.
        if ((rows + 1) * columns_.size() > kMostValuesSorted) {
            cells_.clear();
            cells_.shrink_to_fit();
            sort_.clear();
            (void)view_->Close();
            (void)view_->Order(sorted_order_);
            (void)view_->Open();
            return;
        }
        cells_.resize((rows + 1) * columns_.size());
        if (!take_next(rows)) break;
        ++rows;
    }
    cells_.resize(rows * columns_.size());
    sequence_.resize(rows);
    for (std::size_t r = 0; r < rows; ++r) sequence_[r] = r;
    std::stable_sort(sequence_.begin(), sequence_.end(), [this](std::size_t a, std::size_t b) {
        const Value* x = row(a);
        const Value* y = row(b);
        for (const SortTerm& t : sort_) {
            const Value& u = x[t.column];
            const Value& v = y[t.column];
            int c = t.text ? stored_text_compare(*u.text_if(), *v.text_if(), t.nocase) : compare(u, v);
            if (t.descending) c = -c;
            if (c != 0) return c < 0;
        }
        return false;
    });
}

void EarningsLayoutReport::next_record() {
    bool got = false;
    if (!sort_.empty()) {
        got = next_ < sequence_.size();
        if (got) live_ = sequence_[next_++];
    } else {
        // Three slots turn over: the row read, the current one and the one before it.
        const std::size_t slot = taken_ % 3;
        cells_.resize(3 * columns_.size());
        got = take_next(slot);
        if (got) {
            live_ = slot;
            ++taken_;
        }
    }
    if (got) {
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
    live_ = current_ = previous_ = kNoRow;
    cells_.clear();
    sequence_.clear();
}

// The rows the writer looks back to are the taken values themselves: nothing is copied.
void EarningsLayoutReport::save_record() {
    previous_ = current_;
    current_ = live_;
}
void EarningsLayoutReport::restore_record() {
    live_ = current_;
}
void EarningsLayoutReport::restore_previous() {
    if (previous_ != kNoRow) live_ = previous_;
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
    call_.values.pdf_file = report_pdf_file(call_.row.pdf_name);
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
    (void)report_.set_search_path(settings.REPORTSEARCHPATH.str());
    (void)report_.set_layout_file(
        LayoutFilePath(settings.REPORTSEARCHPATH.view(), settings.REPORTFILENAME.view()));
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
