#include "platform/data/read_ahead.h"

#include <algorithm>
#include <cstring>

#include "platform/data/database.h"
#include "platform/data/errors.h"

namespace qal::data {

namespace {

unsigned char fold(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

int sign(long long v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

int binary_compare(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (const int c = n ? std::memcmp(a.data(), b.data(), n) : 0) return sign(c);
    return sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

// SQLite's NOCASE: ASCII folded over the shorter length (stopping at a NUL), then the lengths.
int nocase_compare(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    while (i < n && x[i] != 0 && fold(x[i]) == fold(y[i])) ++i;
    if (i < n) return sign(static_cast<int>(fold(x[i])) - static_cast<int>(fold(y[i])));
    return sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

int type_rank(Cell::Kind k) {
    switch (k) {
        case Cell::Kind::Null:
            return 0;
        case Cell::Kind::Integer:
        case Cell::Kind::Real:
            return 1;
        case Cell::Kind::Text:
            return 2;
        case Cell::Kind::Blob:
            return 3;
    }
    return 0;
}

bool is_text_column(const Query& q, const ColumnRef& c) {
    const FileDef* f = c.table == 0 ? q.file : q.joins[c.table - 1u].file;
    return f->fields[c.field].type == FieldType::Text;
}

}  // namespace

StoredCell StoredCell::of(const Cell& c) {
    StoredCell s;
    s.kind = c.kind;
    s.integer = c.integer;
    s.real = c.real;
    if (c.textual()) s.bytes.assign(c.text);
    return s;
}

void StoredCell::take(const Cell& c) {
    kind = c.kind;
    integer = c.integer;
    real = c.real;
    if (c.textual())
        bytes.assign(c.text);
    else
        bytes.clear();
}

Cell StoredCell::cell() const {
    Cell c;
    c.kind = kind;
    c.integer = integer;
    c.real = real;
    if (kind == Cell::Kind::Text || kind == Cell::Kind::Blob) c.text = bytes;
    return c;
}

int compare_stored(const StoredCell& a, const StoredCell& b, bool nocase) {
    const int ra = type_rank(a.kind), rb = type_rank(b.kind);
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (a.kind) {
        case Cell::Kind::Null:
            return 0;
        case Cell::Kind::Integer:
        case Cell::Kind::Real: {
            if (a.kind == Cell::Kind::Integer && b.kind == Cell::Kind::Integer)
                return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
            const double x = a.kind == Cell::Kind::Integer ? static_cast<double>(a.integer) : a.real;
            const double y = b.kind == Cell::Kind::Integer ? static_cast<double>(b.integer) : b.real;
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case Cell::Kind::Text:
            return nocase ? nocase_compare(a.bytes, b.bytes) : binary_compare(a.bytes, b.bytes);
        case Cell::Kind::Blob:
            return binary_compare(a.bytes, b.bytes);
    }
    return 0;
}

ReadAhead::ReadAhead(std::vector<FileManager*> files) : files_(std::move(files)) {}

ReadAhead::~ReadAhead() = default;

void ReadAhead::set_batches(int first, int largest, int growth) {
    first_batch_ = batch_ = first;
    largest_batch_ = largest;
    growth_ = growth;
}

void ReadAhead::drop() {
    next_ = end_ = 0;
    ended_ = false;
}

void ReadAhead::reset() {
    drop();
    have_position_ = false;
    position_.clear();
    position_row_.reset();
    position_join_rows_.clear();
    resolve_row_ = false;
    batch_ = first_batch_;
}

void ReadAhead::reset_from(std::vector<StoredCell> values, std::optional<std::int64_t> row) {
    reset();
    position_ = std::move(values);
    position_row_ = row;
    have_position_ = true;
    resolve_row_ = row.has_value();
}

int ReadAhead::compare_keys(const std::vector<StoredCell>& a, std::int64_t ra,
                            const std::vector<StoredCell>& b, std::int64_t rb) const {
    int c = 0;
    for (std::size_t i = 0; i < last_.order.size() && i < a.size() && i < b.size() && c == 0; ++i) {
        const OrderPart& p = last_.order[i];
        c = compare_stored(a[i], b[i], p.nocase && is_text_column(last_, p.column));
        if (p.descending) c = -c;
    }
    if (c == 0) c = ra < rb ? -1 : (ra > rb ? 1 : 0);
    return ahead_backwards_ ? -c : c;
}

int ReadAhead::compare_to(const std::vector<StoredCell>& key, std::int64_t row, const Ahead& a) const {
    return compare_keys(key, row, a.key, a.rows[0]);
}

// Whether the window still holds what a fresh read would give after this write (patching
// rows it holds when only their other fields changed).
bool ReadAhead::keep_after(const FileDef& file, std::size_t table, const WriteNote& note) {
    if (note.kind == WriteKind::Unknown) return false;
    // Fields whose change can move a row in, out of or within the window.
    auto sensitive = [&](std::uint16_t field) {
        for (const OrderPart& p : last_.order)
            if (p.column.table == table && p.column.field == field) return true;
        for (const Condition& c : last_.conditions)
            if (c.column.table == table && c.column.field == field) return true;
        for (std::size_t j = 0; j < last_.joins.size(); ++j)
            for (const JoinLink& l : last_.joins[j].links)
                if ((l.joined.table == table && l.joined.field == field) ||
                    (l.source.table == table && l.source.field == field))
                    return true;
        return false;
    };
    bool moved = note.kind == WriteKind::Insert;
    if (note.kind == WriteKind::Update) {
        for (std::uint16_t f : note.changed) moved = moved || sensitive(f);
        if (!moved) {
            // A row read in part takes only its fields read, its image's others staying clear.
            const bool in_part = table < fields_read_.size() && !fields_read_[table].empty();
            for (std::size_t i = next_; i < end_; ++i) {
                Ahead& a = ahead_[i];
                if (!a.present[table] || a.rows[table] != note.row) continue;
                if (in_part)
                    copy_fields(file, a.images[table].get(), note.after, fields_read_[table]);
                else
                    file.ops.copy(a.images[table].get(), note.after);
            }
            return true;
        }
    }
    if (table != 0) return false;  // a joined row came or went: which rows it joins is not known here
    if (note.kind == WriteKind::Delete || note.kind == WriteKind::Update) {
        for (std::size_t i = end_; i-- > next_;) {
            if (ahead_[i].rows[0] != note.row) continue;
            // Out of the window, its slot kept behind it.
            std::rotate(ahead_.begin() + static_cast<std::ptrdiff_t>(i),
                        ahead_.begin() + static_cast<std::ptrdiff_t>(i + 1), ahead_.end());
            --end_;
        }
        if (note.kind == WriteKind::Delete) return true;
    }
    // The row's new place in the order: ahead of the window's far end, a later read finds it;
    // at or behind the row last handed out, the walk has passed it.
    for (const OrderPart& p : last_.order)
        if (p.column.table != 0) return false;
    if (window_empty()) return true;
    std::vector<StoredCell> key;
    for (const OrderPart& p : last_.order) {
        const FieldDef& f = file.fields[p.column.field];
        Cell c;
        f.codec->to_cell(f.element(note.after, p.column.element), f, c);
        key.push_back(StoredCell::of(c));
    }
    if (compare_to(key, note.row, ahead_[end_ - 1]) > 0) return true;
    return have_position_ && position_row_ && compare_keys(key, note.row, position_, *position_row_) <= 0;
}

bool ReadAhead::nothing_written_since_read() {
    if (rollback_count() != seen_rollbacks_ || seen_writes_.size() != files_.size()) return false;
    for (std::size_t t = 0; t < files_.size(); ++t)
        if (write_count(files_[t]->file()) != seen_writes_[t]) return false;
    return true;
}

bool ReadAhead::window_still_valid() {
    if (rollback_count() != seen_rollbacks_) return false;
    std::vector<const WriteNote*> notes;
    for (std::size_t t = 0; t < files_.size(); ++t) {
        const FileDef& file = files_[t]->file();
        const std::uint64_t count = write_count(file);
        if (count == seen_writes_[t]) continue;
        ended_ = false;  // a row written may lie beyond the end the last read found
        if (!writes_since(file, seen_writes_[t], notes)) return false;
        for (const WriteNote* n : notes)
            if (!keep_after(file, t, *n)) return false;
        seen_writes_[t] = count;
    }
    return true;
}

Level ReadAhead::fetch(bool backwards) {
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    Query q;
    q.file = &files_[0]->file();
    if (shape_) shape_(q);
    if (resolve_row_ && position_row_) {
        // The row's own stored values, not the caller's copy of them.
        Query one = q;
        one.equal.clear();
        one.low.reset();
        one.high.reset();
        one.conditions.clear();
        one.only_row = *position_row_;
        one.limit = 1;
        // Only when the values given are that row's as its record holds them: a caller may
        // also give another row's values with this row number ("from that row on").
        std::vector<StoredCell> key;
        Outcome o = b->select(one, [&](const RowReader& r) {
            std::vector<RecordImage> images(files_.size());
            for (std::size_t i = 0; i < one.order.size(); ++i) {
                const ColumnRef& c = one.order[i].column;
                const FileDef& file = files_[c.table]->file();
                if (!images[c.table]) {
                    images[c.table] = RecordImage(file);
                    if (c.table == 0 || r.present(c.table)) r.load(c.table, file, images[c.table].get());
                }
                const FieldDef& f = file.fields[c.field];
                Cell held;
                f.codec->to_cell(f.element(images[c.table].get(), c.element), f, held);
                if (i >= position_.size() || compare_stored(StoredCell::of(held), position_[i], false) != 0) {
                    key.clear();
                    return false;
                }
                key.push_back(StoredCell::of(r.order_value(static_cast<int>(i))));
            }
            return false;
        });
        if (!o.ok()) {
            set_error(o.code, files_[0]->name(), o.driver_code, o.driver_message);
            return Level::Fatal;
        }
        if (!key.empty()) position_ = std::move(key);
        resolve_row_ = false;
    }
    if (have_position_) {
        for (std::size_t i = 0; i < position_.size() && i < q.order.size(); ++i)
            q.position.push_back(position_[i].cell());
        q.position_row = position_row_;
        if (position_row_) q.position_join_rows = position_join_rows_;
    }
    q.backwards = backwards;
    q.limit = batch_;
    // Only an empty window is read into: its slots are filled in place from the first.
    drop();
    // The fields each file's rows are read with; read with others than the slots were filled
    // with, a slot's images are cleared before they are filled (see deliver).
    std::vector<std::vector<std::uint16_t>> fields(1, q.fields);
    for (const JoinDef& j : q.joins) fields.push_back(j.fields);
    if (fields != fields_read_) {
        fields_read_ = std::move(fields);
        ++fields_generation_;
    }
    std::size_t filled = 0;
    const std::size_t tables = files_.size(), orders = q.order.size();
    const FileDef& primary = files_[0]->file();
    Outcome o = b->select(q, [&](const RowReader& r) {
        if (filled == ahead_.size()) {
            // A new slot gets its room once; later reads fill it in place.
            Ahead& made = ahead_.emplace_back();
            made.rows.resize(tables);
            made.present.resize(tables);
            for (FileManager* f : files_) made.images.emplace_back(f->file());
            made.fields_generation = fields_generation_;
        }
        Ahead& a = ahead_[filled++];
        if (a.fields_generation != fields_generation_) {
            for (std::size_t t = 0; t < tables; ++t) files_[t]->file().ops.clear(a.images[t].get());
            a.fields_generation = fields_generation_;
        }
        a.present[0] = true;
        a.rows[0] = r.row_number(0);
        r.load(0, primary, a.images[0].get());
        for (std::size_t t = 1; t < tables; ++t) {
            const bool present = r.present(static_cast<int>(t));
            a.present[t] = present;
            a.rows[t] = present ? r.row_number(static_cast<int>(t)) : 0;
            if (present) r.load(static_cast<int>(t), files_[t]->file(), a.images[t].get());
        }
        a.key.resize(orders);
        for (std::size_t i = 0; i < orders; ++i) a.key[i].take(r.order_value(static_cast<int>(i)));
        return true;
    });
    if (!o.ok()) {
        set_error(o.code, files_[0]->name(), o.driver_code, o.driver_message);
        return Level::Fatal;
    }
    rows_read_ += static_cast<std::int64_t>(filled);
    const bool short_read = static_cast<int>(filled) < q.limit;
    batch_ = std::min(batch_ * growth_, largest_batch_);
    end_ = filled;
    ended_ = short_read;
    ahead_backwards_ = backwards;
    // What the window's judgement of later writes needs: the query's shape without its values.
    last_ = Query{};
    last_.file = q.file;
    last_.joins = q.joins;
    last_.order = q.order;
    for (const Condition& c : q.conditions) last_.conditions.push_back({c.column, c.op, Cell{}});
    seen_writes_.resize(files_.size());
    for (std::size_t t = 0; t < files_.size(); ++t) seen_writes_[t] = write_count(files_[t]->file());
    seen_rollbacks_ = rollback_count();
    fetched_.clear();
    for (FileManager* f : files_) fetched_.push_back(f->StampNow());
    return Level::Benign;
}

void ReadAhead::deliver(Ahead& a) {
    for (std::size_t t = 0; t < files_.size(); ++t) {
        FileManager& f = *files_[t];
        const bool some = t < fields_read_.size() && !fields_read_[t].empty();
        if (a.present[t]) {
            // The image is the row as the buffer takes it: read whole, or read in part with every
            // other field clear (a slot filled with other fields is cleared first), so one move
            // rather than a copy a field and a test that every other is still clear. The slot is
            // spent once handed out, and a field it was not read with stays clear in it: a text
            // moved from is left empty, any other field as it was.
            f.file().ops.take(f.buffer(), a.images[t].get());
        } else {
            f.Clear();
        }
        f.SetCurrentRow(a.rows[t], t < fetched_.size() ? fetched_[t] : FileManager::ReadStamp{},
                        some || (t < in_part_.size() && in_part_[t]));
    }
    take_position(a);
}

// The walk resumes after the row: its order values as stored and its rows.
void ReadAhead::take_position(Ahead& a) {
    position_.swap(a.key);
    position_row_ = a.rows[0];
    position_join_rows_.assign(a.rows.begin() + 1, a.rows.end());
    have_position_ = true;
    resolve_row_ = false;
    row_ = a.rows[0];
}

Level ReadAhead::next_slot(bool backwards, Ahead*& slot) {
    if (!window_empty() && (backwards != ahead_backwards_ || !window_still_valid())) drop();
    if (window_empty()) {
        if (ended_ && backwards == ahead_backwards_ && nothing_written_since_read()) {
            set_error(kRecordNotAvailable, files_[0]->name());
            return Level::Notify;
        }
        if (fetch(backwards) != Level::Benign) return Level::Fatal;
        if (window_empty()) {
            set_error(kRecordNotAvailable, files_[0]->name());
            return Level::Notify;
        }
    }
    slot = &ahead_[next_++];
    return Level::Benign;
}

Level ReadAhead::step(bool backwards) {
    Ahead* a = nullptr;
    if (const Level l = next_slot(backwards, a); l != Level::Benign) return l;
    deliver(*a);
    clear_error();
    return Level::Benign;
}

Level ReadAhead::step_in_window(bool backwards, const void*& record) {
    record = nullptr;
    Ahead* a = nullptr;
    if (const Level l = next_slot(backwards, a); l != Level::Benign) return l;
    take_position(*a);
    record = a->images[0].get();
    clear_error();
    return Level::Benign;
}

}  // namespace qal::data
