#include "platform/data/view_manager.h"

#include <algorithm>
#include <cctype>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/record_bindings.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::data {

namespace {

constexpr int kFirstBatch = 32;
constexpr int kMaxBatch = 1024;

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

Level failed(int code, std::string_view file = {}) {
    set_error(code, file);
    return code == kRecordNotAvailable ? Level::Notify : Level::Fatal;
}

}  // namespace

View::View(FileManager& primary) : files_{&primary} {}

View::~View() = default;

int View::table_of(std::string_view prefix) const {
    for (std::size_t t = 0; t < files_.size(); ++t)
        if (iequal(files_[t]->prefix(), prefix)) return static_cast<int>(t);
    return -1;
}

std::optional<ColumnRef> View::column_of(std::string_view name) const {
    const auto colon = name.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const int t = table_of(name.substr(0, colon));
    if (t < 0) return std::nullopt;
    const int f = find_field(files_[static_cast<std::size_t>(t)]->file(), name.substr(colon + 1));
    if (f < 0) return std::nullopt;
    return ColumnRef{static_cast<std::uint8_t>(t), static_cast<std::uint16_t>(f), 0};
}

Level View::Join(FileManager& file,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> links, bool inner) {
    files_.push_back(&file);
    bindings_.reset();
    JoinDef j;
    j.file = &file.file();
    j.inner = inner;
    for (const auto& [joined, source] : links) {
        auto a = column_of(joined);
        auto b = column_of(source);
        if (!a || !b || a->table + 1u != files_.size() || b->table >= a->table) {
            files_.pop_back();
            return failed(kBadFilter, joined);
        }
        j.links.push_back({*a, *b});
    }
    joins_.push_back(std::move(j));
    return Level::Benign;
}

void View::Order(Key key) {
    order_.clear();
    const KeyDef& k = key.def();
    for (const KeyPart& p : k.parts) order_.push_back({ColumnRef{0, p.field, 0}, p.descending, k.nocase()});
}

Level View::Order(std::string_view text) {
    std::vector<OrderPart> parts;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view item = trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item.empty()) continue;
        OrderPart p;
        if (item.front() == '+' || item.front() == '-') {
            p.descending = item.front() == '-';
            item = trim(item.substr(1));
        }
        if (item.size() > 7 && iequal(item.substr(0, 6), "UPPER(") && item.back() == ')') {
            p.nocase = true;
            item = trim(item.substr(6, item.size() - 7));
        }
        auto c = column_of(item);
        if (!c) return failed(kBadFilter, item);
        p.column = *c;
        parts.push_back(p);
    }
    order_ = std::move(parts);
    clear_error();
    return Level::Benign;
}

void View::Range(std::vector<Value> equal) {
    equal_ = std::move(equal);
    low_.reset();
    high_.reset();
    range_from_buffers_ = 0;
}

void View::Range(std::vector<Value> equal, Value low, Value high) {
    Range(std::move(equal));
    low_ = std::move(low);
    high_ = std::move(high);
}

void View::RangeFromBuffers(int components) {
    Range({});
    range_from_buffers_ = components;
}

Level View::Fields(std::span<const std::string_view> names) {
    std::vector<ColumnRef> fields;
    std::vector<bool> whole(files_.size(), false);
    for (std::string_view name : names) {
        const std::string_view n = trim(name);
        if (n.size() > 2 && n.ends_with(":*")) {  // every field of that file
            const int t = table_of(n.substr(0, n.size() - 2));
            if (t < 0) return failed(kBadFilter, name);
            whole[static_cast<std::size_t>(t)] = true;
            continue;
        }
        auto c = column_of(n);
        if (!c) return failed(kBadFilter, name);
        fields.push_back(*c);
    }
    fields_ = std::move(fields);
    whole_ = std::move(whole);
    in_part_ = !fields_.empty();
    if (reader_) {
        // Rows read ahead hold other fields than those now asked for.
        reader_->set_read_in_part(read_in_part());
        reader_->drop();
    }
    clear_error();
    return Level::Benign;
}

std::vector<bool> View::read_in_part() const {
    std::vector<bool> in_part(files_.size(), in_part_);
    for (std::size_t t = 0; t < in_part.size() && t < whole_.size(); ++t)
        if (whole_[t]) in_part[t] = false;
    return in_part;
}

Level View::Filter(std::string_view expression, const Bindings* locals) {
    locals_ = locals;
    bindings_.reset();
    filter_text_.assign(expression);
    if (trim(expression).empty()) {
        filter_.reset();
        conditions_.clear();
        filter_in_sql_ = true;
        return Level::Benign;
    }
    auto compiled = Expression::compile(expression);
    if (auto* e = std::get_if<ExpressionError>(&compiled)) {
        set_error(kBadFilter, "", std::to_string(e->code), e->message);
        return Level::Fatal;
    }
    filter_ = std::move(std::get<Expression>(compiled));
    translate_filter(expression);
    clear_error();
    return Level::Benign;
}

namespace {

struct Token {
    enum Kind { Name, Number, Text, Op, Open, Close, And, Other } kind;
    std::string text;
};

// The filter's tokens as far as translation needs them; anything unusual is Other.
std::vector<Token> tokens_of(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; };
    while (i < s.size()) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '(' || c == ')') {
            out.push_back({c == '(' ? Token::Open : Token::Close, std::string(1, c)});
            ++i;
        } else if (c == '\'' || c == '"') {
            std::string text;
            std::size_t j = i + 1;
            for (; j < s.size(); ++j) {
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        text += c;
                        ++j;
                        continue;
                    }
                    break;
                }
                text += s[j];
            }
            out.push_back({Token::Text, text});
            i = j + 1;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            std::size_t j = i;
            while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
            if (j < s.size() && word(s[j])) return {{Token::Other, ""}};  // 1e5, 12abc: not a plain number
            out.push_back({Token::Number, std::string(s.substr(i, j - i))});
            i = j;
        } else if (word(c)) {
            std::size_t j = i;
            while (j < s.size() && word(s[j])) ++j;
            std::string w(s.substr(i, j - i));
            out.push_back({iequal(w, "AND") ? Token::And : Token::Name, w});
            i = j;
        } else if (c == '<' || c == '>' || c == '=') {
            std::string op(1, c);
            if (i + 1 < s.size() && (s[i + 1] == '=' || s[i + 1] == '>' || s[i + 1] == '<')) op += s[i + 1];
            i += op.size();
            if (op == "=<") op = "<=";
            if (op == "=>") op = ">=";
            const bool known = op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=";
            out.push_back({known ? Token::Op : Token::Other, op});
        } else {
            out.push_back({Token::Other, std::string(1, c)});
            ++i;
        }
    }
    return out;
}

std::string mirrored(const std::string& op) {
    if (op == "<") return ">";
    if (op == ">") return "<";
    if (op == "<=") return ">=";
    if (op == ">=") return "<=";
    return op;
}

}  // namespace

// Splits the filter at its outermost ANDs and keeps the parts that compare a field with a
// literal in a way the database decides exactly as the evaluation does.
void View::translate_filter(std::string_view expression) {
    conditions_.clear();
    filter_in_sql_ = true;
    const std::vector<Token> tokens = tokens_of(expression);
    std::vector<std::vector<Token>> parts(1);
    int depth = 0;
    for (const Token& t : tokens) {
        if (t.kind == Token::Open) ++depth;
        if (t.kind == Token::Close) --depth;
        if (depth == 0 && t.kind == Token::And) {
            parts.emplace_back();
            continue;
        }
        // OR, XOR, NOT at the top level: the parts are not each required.
        if (depth == 0 && t.kind == Token::Name &&
            (iequal(t.text, "OR") || iequal(t.text, "XOR") || iequal(t.text, "NOT"))) {
            conditions_.clear();
            filter_in_sql_ = false;
            return;
        }
        if (depth == 0 && t.kind == Token::Other && t.text == "~") {
            conditions_.clear();
            filter_in_sql_ = false;
            return;
        }
        parts.back().push_back(t);
    }
    for (std::vector<Token>& p : parts) {
        while (p.size() >= 2 && p.front().kind == Token::Open && p.back().kind == Token::Close) {
            p.erase(p.begin());
            p.pop_back();
        }
        bool negative = false;
        std::vector<Token> q;
        for (std::size_t i = 0; i < p.size(); ++i) {
            // "- 5" after the operator is a negative literal.
            if (p[i].kind == Token::Other && p[i].text == "-" && i + 1 < p.size() &&
                p[i + 1].kind == Token::Number && i > 0 && p[i - 1].kind == Token::Op) {
                negative = true;
                continue;
            }
            q.push_back(p[i]);
        }
        bool done = false;
        if (q.size() == 3 && q[1].kind == Token::Op) {
            const bool name_first = q[0].kind == Token::Name;
            const Token& name = name_first ? q[0] : q[2];
            const Token& literal = name_first ? q[2] : q[0];
            const std::string op = name_first ? q[1].text : mirrored(q[1].text);
            const auto column = name.kind == Token::Name ? column_of(name.text) : std::nullopt;
            if (column) {
                const FieldDef& f = files_[column->table]->file().fields[column->field];
                const bool integer =
                    f.type != FieldType::Text && f.type != FieldType::Real && f.type != FieldType::Decimal;
                StoredCell v;
                if (literal.kind == Token::Number) {
                    auto d = Decimal::parse((negative ? "-" : "") + literal.text);
                    if (d && f.type == FieldType::Decimal && !f.decimal_as_text())
                        *d = *d * Decimal::from_parts(1, -static_cast<int>(f.places));
                    if (d && !d->overflowed() &&
                        (integer || f.type == FieldType::Real ||
                         (f.type == FieldType::Decimal && !f.decimal_as_text()))) {
                        if (f.type != FieldType::Real && *d == d->truncated(0) &&
                            abs(*d) < Decimal::from_parts(1, -18)) {
                            v.kind = Cell::Kind::Integer;
                            v.integer = d->to_int64();
                        } else {
                            v.kind = Cell::Kind::Real;
                            v.real = d->to_double();
                        }
                        done = true;
                    }
                } else if (literal.kind == Token::Text && f.type == FieldType::Text && op == "<>") {
                    // Unequal bytes whenever the texts differ with trailing blanks ignored.
                    v.kind = Cell::Kind::Text;
                    v.bytes = literal.text;
                    done = true;
                }
                if (done) conditions_.push_back({*column, op, std::move(v)});
            }
        }
        if (!done) filter_in_sql_ = false;
    }
}

std::int64_t View::Records() {
    return counted(std::nullopt);
}

std::int64_t View::RecordsBefore(std::vector<Value> values, std::int64_t row) {
    if (values.size() < order_.size()) return -1;
    return counted(std::pair{std::move(values), row});
}

std::int64_t View::counted(std::optional<std::pair<std::vector<Value>, std::int64_t>> before) {
    if (filter_ && !filter_in_sql_) return -1;
    Backend* b = thread_backend();
    if (!b) return -1;
    for (FileManager* f : files_)
        if (f->UseFile() != Level::Benign) return -1;
    Query q;
    shape(q);
    if (before) {
        for (std::size_t i = 0; i < order_.size(); ++i)
            q.position.push_back(value_cell(order_[i].column, before->first[i]));
        q.position_row = before->second;
        q.backwards = true;
    }
    std::int64_t n = 0;
    Outcome o = b->count(q, n);
    if (!o.ok()) {
        set_error(o.code, files_[0]->name(), o.driver_code, o.driver_message);
        return -1;
    }
    clear_error();
    return n;
}

std::vector<std::int64_t> View::RecordsOfEach(std::span<const std::vector<Value>> ranges) {
    if (filter_ && !filter_in_sql_) return {};
    Backend* b = thread_backend();
    if (!b) return {};
    for (FileManager* f : files_)
        if (f->UseFile() != Level::Benign) return {};
    std::vector<Value> equal = std::move(equal_);
    std::optional<Value> low = std::move(low_), high = std::move(high_);
    const int from_buffers = range_from_buffers_;
    std::vector<Query> queries(ranges.size());
    std::vector<RecordImage> texts;  // the queries' text values live in these
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        Range(ranges[i]);
        shape(queries[i]);
        for (RecordImage& image : scratch_) texts.push_back(std::move(image));
    }
    scratch_.clear();
    equal_ = std::move(equal);
    low_ = std::move(low);
    high_ = std::move(high);
    range_from_buffers_ = from_buffers;
    std::vector<std::int64_t> counts;
    Outcome o = b->count_each(queries, counts);
    if (!o.ok()) {
        set_error(o.code, files_[0]->name(), o.driver_code, o.driver_message);
        return {};
    }
    clear_error();
    return counts;
}

void View::FirstBatch(int rows) {
    first_batch_ = std::max(rows, 1);
    reader_.reset();  // made again with it at the next read
}

ReadAhead& View::reader() {
    // Joins may have been added since: the reader fills every file of the view.
    if (!reader_ || files_.size() != reader_files_) {
        reader_ = std::make_unique<ReadAhead>(files_);
        const int first = first_batch_ > 0 ? first_batch_ : kFirstBatch;
        reader_->set_batches(first, std::max(first, kMaxBatch), 2);
        reader_->set_shape([this](Query& q) { shape(q); });
        reader_->set_read_in_part(read_in_part());
        reader_files_ = files_.size();
    }
    return *reader_;
}

std::int64_t View::Position() const {
    return reader_ ? reader_->row() : 0;
}

std::int64_t View::RowsRead() const {
    return reader_ ? reader_->rows_read() : 0;
}

Level View::Open() {
    for (FileManager* f : files_)
        if (f->UseFile() != Level::Benign) return Level::Fatal;
    open_ = true;
    bindings_.reset();  // files of its prefixes may have come or gone since
    Reset();
    clear_error();
    return Level::Benign;
}

Level View::Close() {
    open_ = false;
    if (reader_) reader_->drop();
    return Level::Benign;
}

void View::Reset() {
    reader().reset();
}

void View::ResetFromBuffers() {
    std::vector<StoredCell> values;
    for (const OrderPart& p : order_) {
        const FileManager& m = *files_[p.column.table];
        const FieldDef& f = m.file().fields[p.column.field];
        Cell c;
        f.codec->to_cell(f.element(m.buffer(), p.column.element), f, c);
        values.push_back(StoredCell::of(c));
    }
    reader().reset_from(std::move(values));
}

void View::ResetFrom(std::vector<Value> values, std::optional<std::int64_t> row) {
    std::vector<StoredCell> cells;
    for (std::size_t i = 0; i < values.size() && i < order_.size(); ++i)
        cells.push_back(stored_cell(order_[i].column, values[i]));
    reader().reset_from(std::move(cells), row);
}

StoredCell View::stored_cell(const ColumnRef& c, const Value& v) {
    const FileDef& file = files_[c.table]->file();
    RecordImage image(file);
    const FieldDef& f = file.fields[c.field];
    f.codec->set(f.element(image.get(), c.element), f, v);
    Cell cell;
    f.codec->to_cell(f.element(image.get(), c.element), f, cell);
    return StoredCell::of(cell);
}

Cell View::value_cell(const ColumnRef& c, const Value& v) {
    const FileDef& file = files_[c.table]->file();
    RecordImage image(file);
    const FieldDef& f = file.fields[c.field];
    f.codec->set(f.element(image.get(), c.element), f, v);
    Cell cell;
    f.codec->to_cell(f.element(image.get(), c.element), f, cell);
    scratch_.push_back(std::move(image));  // the cell's text lives in it
    return cell;
}

void View::shape(Query& q) {
    scratch_.clear();
    q.file = &files_[0]->file();
    q.joins = joins_;
    q.order = order_;
    if (in_part_) shape_fields(q);
    if (range_from_buffers_ > 0) {
        for (int i = 0; i < range_from_buffers_ && i < static_cast<int>(order_.size()); ++i) {
            const ColumnRef& c = order_[static_cast<std::size_t>(i)].column;
            const FieldDef& f = files_[c.table]->file().fields[c.field];
            Cell cell;
            f.codec->to_cell(f.element(files_[c.table]->buffer(), c.element), f, cell);
            q.equal.push_back(cell);
        }
    } else {
        for (std::size_t i = 0; i < equal_.size() && i < order_.size(); ++i)
            q.equal.push_back(value_cell(order_[i].column, equal_[i]));
        if (equal_.size() < order_.size()) {
            if (low_) q.low = value_cell(order_[equal_.size()].column, *low_);
            if (high_) q.high = value_cell(order_[equal_.size()].column, *high_);
        }
    }
    if (filter_)
        for (const SqlCondition& c : conditions_) q.conditions.push_back({c.column, c.op, c.value.cell()});
}

// The fields each file reads: those named, and those the order, the joins and the filter use
// (the filter is evaluated here, on the buffers).
void View::shape_fields(Query& q) const {
    std::vector<std::vector<std::uint16_t>> read(files_.size());
    auto add = [&](const ColumnRef& c) {
        auto& v = read[c.table];
        if (std::find(v.begin(), v.end(), c.field) == v.end()) v.push_back(c.field);
    };
    for (const ColumnRef& c : fields_) add(c);
    for (const OrderPart& p : order_) add(p.column);
    for (const JoinDef& j : joins_)
        for (const JoinLink& l : j.links) {
            add(l.joined);
            add(l.source);
        }
    if (filter_) {
        const std::string_view text = filter_text_;
        auto word = [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
        };
        for (std::size_t i = 0; i < text.size();) {
            if (!word(text[i])) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < text.size() && word(text[j])) ++j;
            if (auto c = column_of(text.substr(i, j - i))) add(*c);
            i = j;
        }
    }
    for (std::size_t t = 0; t < read.size() && t < whole_.size(); ++t)
        if (whole_[t]) read[t].clear();  // no list: every field
    q.fields = std::move(read[0]);
    for (std::size_t t = 1; t < files_.size() && t - 1 < q.joins.size(); ++t)
        q.joins[t - 1].fields = std::move(read[t]);
}

Level View::step(bool backwards) {
    if (!open_) return failed(kFileNotOpen, files_[0]->name());
    ReadAhead& r = reader();
    // A filter that rejects much asks for bigger pages.
    r.set_growth(filter_ ? 4 : 2);
    for (;;) {
        const Level l = r.step(backwards);
        if (l != Level::Benign) return l;
        if (!filter_) break;
        if (!bindings_) bindings_.emplace(*filter_, files_, locals_);
        auto result = filter_->test(*bindings_);
        if (auto* e = std::get_if<ExpressionError>(&result)) {
            set_error(kBadFilter, files_[0]->name(), std::to_string(e->code), e->message);
            return Level::Fatal;
        }
        if (std::get<bool>(result)) break;
    }
    clear_error();
    return Level::Benign;
}

Level View::Next() {
    return step(false);
}

Level View::NextInView(const void*& record) {
    record = nullptr;
    if (filter_) {
        const Level l = step(false);
        if (l == Level::Benign) record = files_[0]->buffer();
        return l;
    }
    if (!open_) return failed(kFileNotOpen, files_[0]->name());
    ReadAhead& r = reader();
    r.set_growth(2);
    const Level l = r.step_in_window(false, record);
    if (l == Level::Benign) clear_error();
    return l;
}
Level View::Previous() {
    return step(true);
}

}  // namespace qal::data
