#include "platform/data/file_manager.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/read_ahead.h"
#include "platform/data/record_defaults.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"

namespace qal::data {

namespace {

constexpr int kWriteWaitSeconds = 5;
constexpr int kFirstBatch = 8;
constexpr int kMaxBatch = 256;
constexpr int kReadEachBatch = 4096;

std::vector<KeptRows*>& kept_rows() {
    thread_local std::vector<KeptRows*> list;
    return list;
}

// The spans are many and mostly short: compared in place, a word at a time; a long one (most of
// a record read in part) by memcmp, which compares many words at once.
bool same_bytes(const unsigned char* a, const unsigned char* b, std::size_t n) {
    if (n >= 64) return std::memcmp(a, b, n) == 0;
    const auto differ = [&](std::size_t at, auto word) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x ^ y;
    };
    // Words, the last one ending at the span's end over the one before.
    if (n >= 8) {
        std::uint64_t d = 0;
        for (std::size_t i = 0; i + 8 < n; i += 8) d |= differ(i, std::uint64_t{});
        return (d | differ(n - 8, std::uint64_t{})) == 0;
    }
    if (n >= 4) return (differ(0, std::uint32_t{}) | differ(n - 4, std::uint32_t{})) == 0;
    for (; n > 0; ++a, ++b, --n)
        if (*a != *b) return false;
    return true;
}

// A run of a few numbers (a flag, an id, a figure) in a few moves, without a call: pieces of a
// size, the last one ending at the run's end over the one before.
void copy_bytes(unsigned char* to, const unsigned char* from, std::size_t n) {
    if (n > 64) {
        std::memcpy(to, from, n);
    } else if (n >= 16) {
        for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(to + i, from + i, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (; n > 0; ++to, ++from, --n) *to = *from;
    }
}

std::vector<FileManager*>& managers() {
    thread_local std::vector<FileManager*> list;
    return list;
}

}  // namespace

RecordImage& RecordImage::operator=(RecordImage&& o) noexcept {
    if (this != &o) {
        if (p_) file_->ops.destroy(p_);
        file_ = o.file_;
        p_ = o.p_;
        o.p_ = nullptr;
    }
    return *this;
}

FileManager* find_file_manager(std::string_view prefix) {
    for (FileManager* m : managers())
        if (iequal(m->prefix(), prefix)) return m;
    for (const Accessor& a : declared_accessors())
        if (iequal(a.prefix, prefix)) return &a.access();
    return nullptr;
}

const std::vector<FileManager*>& thread_file_managers() {
    return managers();
}

FileManager::FileManager(const FileDef& file, void* buffer, std::string_view name, std::string_view prefix)
    : file_(file), buffer_(buffer), name_(name), prefix_(prefix) {
    managers().push_back(this);
}

FileManager::~FileManager() {
    auto& list = managers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::string FileManager::KeyName(Key key) const {
    return prefix_ + ":" + std::string(file_.keys[key.index].name);
}

// A record holding a number its field cannot store is refused whole, never written cut.
Level FileManager::check_storable() {
    int element = 0;
    const int f = round_to_storable(file_, buffer_, &element);
    if (f < 0) return Level::Benign;
    const FieldDef& fd = file_.fields[static_cast<std::size_t>(f)];
    std::string name = prefix_ + ":" + std::string(fd.name);
    if (fd.dim > 1) name += "[" + std::to_string(element + 1) + "]";
    return fail(kFieldOverflow, {}, {}, name);
}

Level FileManager::fail(int code, std::string_view driver_code, std::string_view driver_message,
                        std::string_view file) {
    set_error(code, file.empty() ? std::string_view(name_) : file, driver_code, driver_message);
    return code == kRecordNotFound || code == kRecordNotAvailable ? Level::Notify : Level::Fatal;
}

// ----- open and close -----

Level FileManager::ensure_table() {
    if (ensured_epoch_ == company_epoch() && ensured_epoch_ != 0) return Level::Benign;
    if (!thread_backend()) return Level::Fatal;
    Outcome o = ensure_file(file_);
    if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message);
    ensured_epoch_ = company_epoch();
    return Level::Benign;
}

Level FileManager::TryOpen() {
    if (ensure_table() != Level::Benign) return Level::Fatal;
    ++opened_;
    clear_error();
    return Level::Benign;
}

Level FileManager::Open() {
    const Level l = TryOpen();
    if (l != Level::Benign) error_manager().ReportFileError("Opening", name_);
    return l;
}

Level FileManager::Close() {
    if (opened_ == 0) return fail(kFileNotOpen);
    if (--opened_ == 0) {
        if (walk_) walk_->reset();
        order_ = Order::None;
    }
    clear_error();
    return Level::Benign;
}

Level FileManager::UseFile() {
    return opened_ > 0 ? ensure_table() : TryOpen();
}

void FileManager::SendHint(std::string_view) {}

// ----- the buffer -----

void FileManager::Clear() {
    file_.ops.clear(buffer_);
}

Level FileManager::PrimeRecord() {
    Clear();
    apply_defaults(file_, buffer_);
    primed_number_ = false;
    for (const KeyDef& k : file_.keys)
        if (k.autonumber()) return PrimeAutoInc();
    clear_error();
    return Level::Benign;
}

Level FileManager::number_keys(bool only_blank, bool& numbered) {
    numbered = false;
    for (std::size_t i = 0; i < file_.keys.size(); ++i) {
        const KeyDef& k = file_.keys[i];
        if (!k.autonumber() || k.parts.empty()) continue;
        const FieldDef& f = file_.fields[k.parts.back().field];
        if (only_blank && !f.codec->get(f.element(buffer_), f).as_decimal().is_zero()) continue;
        Backend* b = thread_backend();
        if (!b) return Level::Fatal;
        std::int64_t number = 0;
        Outcome o = b->next_number(file_, static_cast<int>(i), buffer_, number);
        if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message);
        f.codec->set(f.element(buffer_), f, Value(Decimal(number)));
        numbered = true;
    }
    return Level::Benign;
}

Level FileManager::TryPrimeAutoInc() {
    if (UseFile() != Level::Benign) return Level::Fatal;
    bool numbered = false;
    const Level l = number_keys(false, numbered);
    if (l != Level::Benign) return l;
    primed_number_ = numbered;
    clear_error();
    return Level::Benign;
}

Level FileManager::PrimeAutoInc() {
    const Level l = TryPrimeAutoInc();
    if (l != Level::Benign) error_manager().ReportFileError("Autoincrementing", name_);
    return l;
}

void FileManager::remember(std::int64_t row, const ReadStamp& read) {
    partial_ = false;
    row_ = row;
    stamp_ = read;
    saved_current_ = !walking_in_part_;
    if (!saved_current_) return;
    if (!saved_) saved_ = RecordImage(file_);
    file_.ops.copy(saved_.get(), buffer_);
}

FileManager::ReadStamp FileManager::StampNow() const {
    ReadStamp s;
    if (const Backend* b = thread_backend()) s.transaction = b->transaction_number();
    s.writes = write_count(file_);
    s.rollbacks = rollback_count();
    return s;
}

FileManager::OtherSpans& FileManager::spans_of(const std::vector<std::uint16_t>& fields) {
    // The list last used first: a walk asks for the same one at every row.
    auto it = std::find_if(other_spans_.begin(), other_spans_.end(), [&](const OtherSpans& o) {
        return o.fields.size() == fields.size() &&
               std::memcmp(o.fields.data(), fields.data(), fields.size() * sizeof fields[0]) == 0;
    });
    if (it != other_spans_.end()) {
        if (it != other_spans_.begin()) std::rotate(other_spans_.begin(), it, it + 1);
        return other_spans_.front();
    }
    // A walk, its fetches and a view: a few lists at a time.
    if (other_spans_.size() >= 4) other_spans_.pop_back();
    const auto* base = static_cast<const unsigned char*>(buffer_);
    OtherSpans o;
    o.fields = fields;
    std::vector<bool> read(clear_bytes_.size());
    for (const std::uint16_t i : fields) {
        const FieldDef& f = file_.fields[i];
        const auto from =
            static_cast<std::size_t>(static_cast<const unsigned char*>(f.element(buffer_)) - base);
        const std::size_t bytes = std::size_t{f.element_size} * f.dim;
        std::fill(read.begin() + static_cast<std::ptrdiff_t>(from),
                  read.begin() + static_cast<std::ptrdiff_t>(from + bytes), true);
        // Elements that are their bytes go as one copy with their neighbours of that kind.
        if (f.codec->bytes && bytes <= 0xffff) {
            if (!o.copies.empty() && !o.copies.back().copy &&
                o.copies.back().offset + o.copies.back().element_size == from &&
                o.copies.back().element_size + bytes <= 0xffff) {
                o.copies.back().element_size =
                    static_cast<std::uint16_t>(o.copies.back().element_size + bytes);
            } else {
                o.copies.push_back({from, static_cast<std::uint16_t>(bytes), 1, nullptr});
            }
            continue;
        }
        o.copies.push_back({from, f.element_size, f.dim, f.codec->copy});
    }
    for (std::size_t b = 0; b < read.size();) {
        if (read[b]) {
            ++b;
            continue;
        }
        std::size_t e = b;
        while (e < read.size() && !read[e]) ++e;
        o.spans.emplace_back(b, e);
        b = e;
    }
    other_spans_.insert(other_spans_.begin(), std::move(o));
    return other_spans_.front();
}

bool FileManager::others_clear(const OtherSpans& o) const {
    const auto* base = static_cast<const unsigned char*>(buffer_);
    for (const auto& [from, to] : o.spans)
        if (!same_bytes(base + from, clear_bytes_.data() + from, to - from)) return false;
    return true;
}

void FileManager::clear_whole() {
    file_.ops.clear(buffer_);
    if (clear_bytes_.empty()) {
        std::size_t end = 0;
        for (const FieldDef& f : file_.fields)
            end =
                std::max(end, static_cast<std::size_t>(static_cast<const unsigned char*>(f.element(buffer_)) -
                                                       static_cast<const unsigned char*>(buffer_)) +
                                  std::size_t{f.element_size} * f.dim);
        clear_bytes_.resize(end);
    }
    std::memcpy(clear_bytes_.data(), buffer_, clear_bytes_.size());
}

void FileManager::TakeFields(const void* image, const std::vector<std::uint16_t>& fields) {
    if (clear_bytes_.empty()) clear_whole();
    const OtherSpans& o = spans_of(fields);
    if (!others_clear(o)) clear_whole();
    auto* to = static_cast<unsigned char*>(buffer_);
    const auto* from = static_cast<const unsigned char*>(image);
    for (const OtherSpans::Copy& c : o.copies) {
        if (!c.copy) {
            copy_bytes(to + c.offset, from + c.offset, c.element_size);
            continue;
        }
        for (std::size_t e = 0, at = c.offset; e < c.dim; ++e, at += c.element_size)
            c.copy(to + at, from + at);
    }
}

void FileManager::clear_other_fields(const std::vector<std::uint16_t>& fields) {
    if (!clear_bytes_.empty() && others_clear(spans_of(fields))) return;
    if (!fields_kept_) fields_kept_ = RecordImage(file_);
    copy_fields(file_, fields_kept_.get(), buffer_, fields);
    clear_whole();
    copy_fields(file_, buffer_, fields_kept_.get(), fields);
}

void FileManager::SetCurrentRow(std::int64_t row, const ReadStamp& read, bool in_part) {
    walking_in_part_ = in_part;
    remember(row, read);
    walking_in_part_ = false;
    partial_ = in_part;
}

bool FileManager::unchanged_since_read() const {
    const Backend* b = thread_backend();
    return b && stamp_.transaction != 0 && stamp_.transaction == b->transaction_number() &&
           stamp_.rollbacks == rollback_count() && !row_written_since(file_, row_, stamp_.writes);
}

// ----- keyed access and writes -----

Level FileManager::TryFetch(Key key) {
    if (UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    if (kept_ && kept_->key_ == key.index) {
        const KeptRows::Answer a = kept_->serve();
        if (a == KeptRows::Absent) return fail(kRecordNotFound);
        if (a == KeptRows::Served) {
            clear_error();
            return Level::Benign;
        }
    }
    std::int64_t row = 0;
    if (fetch_in_part_ && !read_fields_.empty()) {
        if (fetch_key_ != key.index) {
            fetch_fields_ = read_fields_;
            for (const KeyPart& p : key.def().parts)
                if (std::find(fetch_fields_.begin(), fetch_fields_.end(), p.field) == fetch_fields_.end())
                    fetch_fields_.push_back(p.field);
            fetch_key_ = key.index;
        }
        Outcome o = b->find_fields(file_, key.index, buffer_, buffer_, row, fetch_fields_);
        if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message);
        clear_other_fields(fetch_fields_);
        walking_in_part_ = true;  // no image of a row read in part
        remember(row, StampNow());
        walking_in_part_ = false;
        partial_ = true;
        clear_error();
        return Level::Benign;
    }
    Outcome o = b->find(file_, key.index, buffer_, buffer_, row);
    if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message);
    remember(row, StampNow());
    if (kept_ && kept_->key_ == key.index) kept_->keep(buffer_, row_, stamp_, KeptRows::Found);
    clear_error();
    return Level::Benign;
}

Level FileManager::Fetch(Key key) {
    const Level l = TryFetch(key);
    if (l != Level::Benign) error_manager().ReportFileError("Getting", name_);
    return l;
}

Level FileManager::refuse_held_write() {
    set_error(kNoTransaction, name_);
    return Level::Fatal;
}

Level FileManager::TryInsert() {
    if (held_by_units_ > 0) return refuse_held_write();
    if (UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    if (const Level l = check_storable(); l != Level::Benign) return l;
    bool numbered = false;
    if (const Level l = number_keys(true, numbered); l != Level::Benign) return l;
    const bool renumber = primed_number_ || numbered;
    for (int attempt = 0;; ++attempt) {
        std::int64_t row = 0;
        Outcome o = b->insert(file_, buffer_, row);
        if (o.ok()) {
            note_write(file_, WriteKind::Insert, row, buffer_);
            primed_number_ = false;
            remember(row, StampNow());
            clear_error();
            return Level::Benign;
        }
        // Alone, the insert waits only the lock's own limit: a named holder is waited for as by
        // every write, and the insert made under the lock then.
        if (o.code == kFileLocked && !b->in_transaction()) {
            UnitOfWork work(UnitOfWork::Quiet{}, {this}, kWriteWaitSeconds);
            if (!work) return Level::Fatal;
            if (const Level l = work.Insert(*this); l != Level::Benign) return l;
            return work.Commit();
        }
        // Another station took the number we primed: take the next one.
        const int k = o.code == kDuplicateKey ? find_key(file_, o.key) : -1;
        if (renumber && attempt < 5 && k >= 0 && file_.keys[static_cast<std::size_t>(k)].autonumber()) {
            if (const Level l = number_keys(false, numbered); l != Level::Benign) return l;
            continue;
        }
        std::string file = name_;
        if (o.code == kDuplicateKey && !o.key.empty()) file = prefix_ + ":" + o.key;
        return fail(o.code, o.driver_code, o.driver_message, file);
    }
}

Level InsertBatch::Add() {
    FileManager& f = file_;
    if (f.held_by_units_ > 0) return f.refuse_held_write();
    if (f.UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    if (const Level l = f.check_storable(); l != Level::Benign) return l;
    const FileDef& def = f.file_;
    for (std::size_t i = 0; i < def.keys.size(); ++i) {
        const KeyDef& k = def.keys[i];
        if (!k.autonumber() || k.parts.empty()) continue;
        const FieldDef& last = def.fields[k.parts.back().field];
        const auto number_of = [&](const void* record) {
            return last.codec->get(last.element(record), last).as_decimal().to_int64();
        };
        std::int64_t number = number_of(f.buffer_);
        if (number == 0) {
            if (Outcome o = b->next_number(def, static_cast<int>(i), f.buffer_, number); !o.ok()) {
                const Level l = f.fail(o.code, o.driver_code, o.driver_message);
                error_manager().ReportFileError("Autoincrementing", f.name_);
                return l;
            }
        } else if (!f.primed_number_) {
            continue;  // a number the caller chose
        }
        // The table does not hold the waiting rows yet: the number goes past theirs.
        if (k.parts.size() == 1) {
            if (highest_.size() < def.keys.size()) highest_.resize(def.keys.size());
            if (highest_[i] != 0) number = std::max(number, highest_[i] + 1);
        } else {
            for (const RecordImage& r : rows_) {
                bool same = true;
                for (std::size_t p = 0; p + 1 < k.parts.size() && same; ++p) {
                    const FieldDef& lead = def.fields[k.parts[p].field];
                    same = lead.codec->compare(lead.element(r.get()), lead.element(f.buffer_)) == 0;
                }
                if (same) number = std::max(number, number_of(r.get()) + 1);
            }
        }
        last.codec->set(last.element(f.buffer_), last, Value(Decimal(number)));
    }
    f.primed_number_ = false;
    RecordImage image;
    if (spare_.empty()) {
        image = RecordImage(def);
    } else {
        image = std::move(spare_.back());
        spare_.pop_back();
    }
    def.ops.copy(image.get(), f.buffer_);
    // What the next row's number goes past, as the loop above would find it.
    for (std::size_t i = 0; i < def.keys.size(); ++i) {
        const KeyDef& k = def.keys[i];
        if (!k.autonumber() || k.parts.size() != 1) continue;
        if (highest_.size() < def.keys.size()) highest_.resize(def.keys.size());
        const FieldDef& last = def.fields[k.parts.back().field];
        highest_[i] =
            std::max(highest_[i], last.codec->get(last.element(image.get()), last).as_decimal().to_int64());
    }
    rows_.push_back(std::move(image));
    clear_error();
    if (limit_ == 0) {
        std::size_t bytes = 0;
        for (const FieldDef& fd : def.fields) bytes += std::size_t{fd.element_size} * fd.dim;
        constexpr std::size_t kStatementRows = 64;  // the largest statement of many rows
        limit_ = std::clamp(kImageBytes / std::max<std::size_t>(bytes, 1) / kStatementRows * kStatementRows,
                            kStatementRows, kRows);
    }
    return rows_.size() >= limit_ ? Flush() : Level::Benign;
}

Level InsertBatch::Flush() {
    if (rows_.empty()) return Level::Benign;
    FileManager& f = file_;
    std::vector<RecordImage> rows = std::move(rows_);
    rows_.clear();
    highest_.clear();
    // The images go back to the spares however the write ends.
    struct Spare {
        std::vector<RecordImage>& rows;
        std::vector<RecordImage>& spare;
        ~Spare() {
            for (RecordImage& r : rows) spare.push_back(std::move(r));
        }
    } give_back{rows, spare_};
    if (f.held_by_units_ > 0) return f.refuse_held_write();
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    std::vector<const void*> records;
    records.reserve(rows.size());
    for (const RecordImage& r : rows) records.push_back(r.get());
    std::vector<std::int64_t> numbers;
    if (Outcome o = b->insert_rows(f.file_, records, numbers); !o.ok()) {
        std::string file = f.name_;
        if (o.code == kDuplicateKey && !o.key.empty()) file = f.prefix_ + ":" + o.key;
        const Level l = f.fail(o.code, o.driver_code, o.driver_message, file);
        if (errorcode() == kDuplicateKey)
            error_manager().ReportDuplicateKey(errorfile());
        else
            error_manager().ReportFileError("Inserting", f.name_);
        return l;
    }
    // The log takes each written image rather than a copy; the spares are its old ones.
    for (std::size_t i = 0; i < rows.size(); ++i) note_insert_taking(f.file_, numbers[i], rows[i].held());
    clear_error();
    return Level::Benign;
}

Level DeleteBatch::Add() {
    FileManager& f = file_;
    if (f.held_by_units_ > 0) return f.refuse_held_write();
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    if (f.row_ == 0 || !b->in_transaction() || !f.unchanged_since_read()) return f.Delete();
    rows_.push_back(f.row_);
    f.row_ = 0;
    clear_error();
    return rows_.size() >= InsertBatch::kRows ? Flush() : Level::Benign;
}

Level DeleteBatch::Flush() {
    if (rows_.empty()) return Level::Benign;
    FileManager& f = file_;
    std::vector<std::int64_t> rows = std::move(rows_);
    rows_.clear();
    if (f.held_by_units_ > 0) return f.refuse_held_write();
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    if (Outcome o = b->erase_rows(f.file_, rows); !o.ok()) {
        const Level l =
            f.fail(o.code == kRecordNotFound ? kRecordChanged : o.code, o.driver_code, o.driver_message);
        error_manager().ReportFileError("Deleting", f.name_);
        return l;
    }
    for (std::int64_t row : rows) note_write(f.file_, WriteKind::Delete, row);
    clear_error();
    return Level::Benign;
}

namespace {

// The rows of a file whose images fill about bytes.
std::size_t rows_in(const FileDef& file, std::size_t bytes) {
    std::size_t size = 0;
    for (const FieldDef& f : file.fields) size += std::size_t{f.element_size} * f.dim;
    return std::max<std::size_t>(256, bytes / std::max<std::size_t>(1, size));
}

}  // namespace

KeptRows::KeptRows(FileManager& file, Key key, std::size_t limit)
    : file_(file),
      outer_(file.kept_),
      key_(key.index),
      limit_(limit ? limit : rows_in(file.file_, kBytes)),
      seen_(write_count(file.file_)) {
    file_.kept_ = this;
    kept_rows().push_back(this);
}

void KeptRows::touch(Kept& k) {
    used_.splice(used_.begin(), used_, k.used);
    while (rows_.size() > limit_) forget_least_used();
}

void KeptRows::forget_least_used() {
    forget(rows_.find(*used_.back()));
}

void KeptRows::forget(std::unordered_map<std::string, Kept>::iterator it) {
    used_.erase(it->second.used);
    if (it->second.walk == walks_) forgot_in_walk_ = true;
    // The image is made over for the next row kept: a row of many texts costs more to make anew.
    spare_ = std::move(it->second.image);
    rows_.erase(it);
    ++forgotten_;
    complete_ = false;
}

void KeptRows::forget() {
    if (const auto it = rows_.find(key_of(file_.buffer_)); it != rows_.end()) forget(it);
}

KeptRows::~KeptRows() {
    file_.kept_ = outer_;
    auto& list = kept_rows();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Any encoding that tells keys apart will do: it never leaves the process. Numbers as their
// bytes, texts by their length; asked at every fetch and row walked.
std::string KeptRows::key_of(const void* record) const {
    const FileDef& def = file_.file_;
    const KeyDef& k = def.keys[static_cast<std::size_t>(key_)];
    std::string out;
    const auto put = [&out](char kind, const void* bytes, std::size_t size) {
        out += kind;
        out.append(static_cast<const char*>(bytes), size);
    };
    for (const KeyPart& p : k.parts) {
        const FieldDef& f = def.fields[p.field];
        Cell c;
        f.codec->to_cell(f.element(const_cast<void*>(record)), f, c);
        switch (c.kind) {
            case Cell::Kind::Null:
                out += 'n';
                break;
            case Cell::Kind::Integer:
                put('i', &c.integer, sizeof c.integer);
                break;
            case Cell::Kind::Real:
                put('r', &c.real, sizeof c.real);
                break;
            case Cell::Kind::Text:
            case Cell::Kind::Blob: {
                std::string_view t = c.text;
                while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
                const auto size = static_cast<std::uint32_t>(t.size());
                put('t', &size, sizeof size);
                const std::size_t at = out.size();
                out += t;
                if (k.nocase())
                    for (std::size_t i = at; i < out.size(); ++i)
                        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
                break;
            }
        }
    }
    return out;
}

bool KeptRows::trusted(const Kept& k) const {
    const Backend* b = thread_backend();
    return b && k.stamp.transaction != 0 && k.stamp.transaction == b->transaction_number() &&
           k.stamp.rollbacks == rollback_count() && !row_written_since(file_.file_, k.row, k.stamp.writes);
}

// Keys may repeat: a fetch finds the lowest row of the key, so a row is kept only where it is that
// one. Found: it is. Walked: the first met of its key in a forward walk is. Written (by any
// manager of the file): the row written is when it was kept for its key before, in this
// transaction, is lower than the one kept (its key changed to that one's), or is the only one of
// a key no row had when every row is known.
bool KeptRows::keep(const void* record, std::int64_t row, const ReadStamp& read, How how,
                    const std::vector<std::uint16_t>* fields) {
    if (row == 0 || read.transaction == 0) return false;
    const std::string key = key_of(record);
    auto it = rows_.find(key);
    // A row kept whole stays so; one kept in part gives way to the row read again.
    if (how == Walked && it != rows_.end() && trusted(it->second) && it->second.fields.empty()) {
        it->second.walk = walks_;
        return false;
    }
    if (how == Walked && it == rows_.end() && forgot_in_walk_) return false;
    if (how == Written) {
        // A key no row had: the row is the only one with it when every row is known.
        if (it == rows_.end() && !complete()) return false;
        if (it == rows_.end()) how = Found;
    }
    if (how == Written) {
        const Kept& k = it->second;
        const bool same =
            k.row == row && k.stamp.transaction == read.transaction && k.stamp.rollbacks == read.rollbacks;
        if (k.row == row && !same) {
            used_.erase(k.used);
            rows_.erase(it);
            return false;
        }
        if (!same && row > k.row) return false;
    }
    if (it == rows_.end()) {
        it = rows_.try_emplace(key).first;
        it->second.used = used_.insert(used_.begin(), &it->first);
    }
    Kept& k = it->second;
    k.row = row;
    k.stamp = read;
    k.walk = walks_;
    if (!k.image) k.image = spare_ ? std::move(spare_) : RecordImage(file_.file_);
    file_.file_.ops.copy(k.image.get(), record);
    if (fields)
        k.fields = *fields;
    else
        k.fields.clear();
    touch(k);
    return true;
}

// The write just noted, kept at once: when it is the only one not looked at yet and its image
// was kept, the next catch_up would only copy the same image again.
void KeptRows::keep_written(const void* record, std::int64_t row, const ReadStamp& read) {
    const std::uint64_t now = write_count(file_.file_);
    if (keep(record, row, read, Written) && seen_ + 1 == now) seen_ = now;
}

KeptRows::Answer KeptRows::serve() {
    catch_up();
    const auto it = rows_.find(key_of(file_.buffer_));
    if (it == rows_.end()) return complete() ? Absent : Unknown;
    if (!trusted(it->second)) return Unknown;
    Kept& k = it->second;
    const bool in_part = !k.fields.empty();
    if (in_part) {
        // Only a fetch of fields the row was read with: a whole read goes to the database.
        const std::vector<std::uint16_t>& wanted = file_.read_fields_;
        if (!file_.fetch_in_part_ || wanted.empty() ||
            !std::all_of(wanted.begin(), wanted.end(), [&](std::uint16_t f) {
                return std::binary_search(k.fields.begin(), k.fields.end(), f);
            }))
            return Unknown;
    }
    file_.file_.ops.copy(file_.buffer_, k.image.get());
    file_.walking_in_part_ = in_part;  // no image of a row read in part
    file_.remember(k.row, k.stamp);
    file_.walking_in_part_ = false;
    file_.partial_ = in_part;
    used_.splice(used_.begin(), used_, k.used);
    return Served;
}

// Asked of a row about to be used: it counts as used now, so that rows kept next push out others.
bool KeptRows::holds_whole() {
    catch_up();
    const auto it = rows_.find(key_of(file_.buffer_));
    if (it == rows_.end() || !it->second.fields.empty() || !trusted(it->second)) return false;
    used_.splice(used_.begin(), used_, it->second.used);
    return true;
}

bool KeptRows::complete() const {
    const Backend* b = thread_backend();
    return complete_ && b && complete_stamp_.transaction == b->transaction_number() &&
           complete_stamp_.rollbacks == rollback_count();
}

// This thread's writes of the file since last looked at: new rows and changed keys are taken in
// (a row new to its key is the one a fetch finds when every row is known); a write not known
// row by row, or one the log no longer holds, leaves the rows no longer all known.
void KeptRows::catch_up() {
    const std::uint64_t now = write_count(file_.file_);
    if (now == seen_) return;
    std::vector<const WriteNote*> notes;
    const bool told = writes_since(file_.file_, seen_, notes);
    seen_ = now;
    if (!told) {
        complete_ = false;
        return;
    }
    const Backend* b = thread_backend();
    for (const WriteNote* n : notes) {
        if (n->kind == WriteKind::Delete) continue;  // the row kept is no longer trusted
        if (!n->after || n->kind == WriteKind::Unknown) {
            complete_ = false;
            continue;
        }
        const ReadStamp stamp{b ? b->transaction_number() : 0, n->number, rollback_count()};
        if (n->kind == WriteKind::Update) {
            keep(n->after, n->row, stamp, Written);
        } else if (complete() && !rows_.count(key_of(n->after))) {
            keep(n->after, n->row, stamp, Found);
        }
    }
}

void KeptRows::walk_began() {
    walk_from_ = file_.StampNow();
    walk_forgotten_ = forgotten_;
    ++walks_;
    forgot_in_walk_ = false;
    walking_ = true;
}

void KeptRows::walk_ended() {
    if (!walking_) return;
    walking_ = false;
    const ReadStamp now = file_.StampNow();
    // Every row was met and is still kept, and none written meanwhile.
    if (now.transaction == 0 || now.transaction != walk_from_.transaction ||
        now.writes != walk_from_.writes || now.rollbacks != walk_from_.rollbacks ||
        forgotten_ != walk_forgotten_)
        return;
    catch_up();
    if (forgotten_ != walk_forgotten_) return;
    complete_ = true;
    complete_stamp_ = now;
}

std::vector<std::uint16_t> FileManager::field_indexes(std::span<const std::string_view> fields) const {
    std::vector<std::uint16_t> read;
    const auto& all = file_.fields;
    for (std::string_view name : fields) {
        const auto it =
            std::find_if(all.begin(), all.end(), [&](const FieldDef& f) { return iequal(f.name, name); });
        if (it == all.end()) throw std::logic_error("no field " + std::string(name) + " in " + name_);
        read.push_back(static_cast<std::uint16_t>(it - all.begin()));
    }
    return read;
}

FieldsRead::FieldsRead(FileManager& file, std::span<const std::string_view> fields, Reads reads)
    : file_(file), outer_(file.read_fields_), outer_fetches_(file.fetch_in_part_) {
    file_.read_fields_ = file.field_indexes(fields);
    file_.fetch_in_part_ = reads == AndFetches;
    file_.fetch_key_ = -1;
    file_.walk_key_ = -1;
    // Rows read ahead hold the other fields; the walk goes on from where it stands.
    if (file_.walk_) file_.walk_->drop();
}

FieldsRead::~FieldsRead() {
    file_.read_fields_ = std::move(outer_);
    file_.fetch_in_part_ = outer_fetches_;
    file_.fetch_key_ = -1;
    file_.walk_key_ = -1;
    if (file_.walk_) file_.walk_->drop();
}

DeferredUpdates::DeferredUpdates() {
    if (Backend* b = thread_backend()) on_ = b->defer_updates(true).ok();
}

DeferredUpdates::~DeferredUpdates() {
    if (Backend* b = thread_backend(); b && on_) (void)b->defer_updates(false);
}

Level FileManager::Insert() {
    const Level l = TryInsert();
    if (l != Level::Benign) {
        if (errorcode() == kDuplicateKey) {
            error_manager().ReportDuplicateKey(errorfile());
        } else {
            error_manager().ReportFileError("Inserting", name_);
        }
    }
    return l;
}

// Update and delete act on the row last read only while it is still as it was read: the read,
// the comparison and the write are one unit, so no other station writes in between.
Level FileManager::write_checked(bool deleting, bool merge) {
    if (held_by_units_ > 0) return refuse_held_write();
    if (UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    if (row_ == 0 || partial_) return fail(kRecordNotAvailable);
    if (!deleting)
        if (const Level l = check_storable(); l != Level::Benign) return l;
    // Inside a transaction the lock is held already and one statement needs no undo of its own.
    std::optional<UnitOfWork> work;
    if (!b->in_transaction()) {
        work.emplace(UnitOfWork::Quiet{}, std::initializer_list<FileManager*>{this}, kWriteWaitSeconds);
        if (!*work) return fail(kFileLocked, fileerrorcode(), fileerror());
    }
    Outcome o;
    // The row as stored: the record as read while nothing can have changed it (saved_ is taken
    // anew only after the write), else read again into scratch_.
    const void* stored = nullptr;
    if (unchanged_since_read() && saved_ && saved_current_) {
        stored = saved_.get();
    } else {
        if (!scratch_) scratch_ = RecordImage(file_);
        o = b->read(file_, row_, scratch_.get());
        if (o.ok() && saved_ && saved_current_ && compare_records(file_, scratch_.get(), saved_.get()) != 0) {
            if (std::string both; !merge || deleting || !merge_changes(scratch_.get(), both))
                o = Outcome{kRecordChanged, {}, both, {}};
        }
        if (o.code == kRecordNotFound) o.code = kRecordChanged;  // deleted by another station
        stored = scratch_.get();
    }
    if (o.ok()) o = deleting ? b->erase(file_, row_) : b->update_changed(file_, row_, buffer_, stored);
    // Taken before the commit below, which writes nothing of this file.
    const std::vector<std::uint16_t>* changed = deleting || !o.ok() ? nullptr : b->fields_changed();
    if (!o.ok()) {
        if (work) (void)work->Rollback();
        std::string file = name_;
        if (o.code == kDuplicateKey && !o.key.empty()) file = prefix_ + ":" + o.key;
        return fail(o.code, o.driver_code, o.driver_message, file);
    }
    if (work && work->Commit() != Level::Benign) return Level::Fatal;
    if (deleting) {
        note_write(file_, WriteKind::Delete, row_, nullptr, stored);
        row_ = 0;
    } else {
        note_write(file_, WriteKind::Update, row_, buffer_, stored, changed);
        remember(row_, StampNow());
        for (KeptRows* k : kept_rows())
            if (&k->file_.file_ == &file_) k->keep_written(buffer_, row_, stamp_);
    }
    clear_error();
    return Level::Benign;
}

Level FileManager::TryUpdate() {
    return write_checked(false);
}

Level FileManager::TryUpdateChanged() {
    return write_checked(false, true);
}

bool FileManager::merge_changes(const void* stored, std::string& both) {
    const auto differs = [](const FieldDef& f, const void* a, const void* b) {
        for (int e = 0; e < f.dim; ++e)
            if (f.codec->compare(f.element(a, e), f.element(b, e)) != 0) return true;
        return false;
    };
    std::vector<std::uint16_t> ours;
    for (std::size_t i = 0; i < file_.fields.size(); ++i) {
        const FieldDef& f = file_.fields[i];
        if (!differs(f, buffer_, saved_.get())) continue;
        ours.push_back(static_cast<std::uint16_t>(i));
        // both stations making a field the same value (a figure the form works out again) agree
        if (differs(f, stored, saved_.get()) && differs(f, buffer_, stored))
            both += (both.empty() ? "" : ", ") + std::string(f.name);
    }
    if (!both.empty()) return false;
    RecordImage mine(file_);
    file_.ops.copy(mine.get(), buffer_);
    file_.ops.copy(buffer_, stored);
    copy_fields(file_, buffer_, mine.get(), ours);
    return true;
}

Level FileManager::Update() {
    const Level l = TryUpdate();
    if (l != Level::Benign) {
        if (errorcode() == kDuplicateKey) {
            error_manager().ReportDuplicateKey(errorfile());
        } else {
            error_manager().ReportFileError("Saving", name_);
        }
    }
    return l;
}

Level FileManager::TryDelete() {
    return write_checked(true);
}

Level FileManager::Delete() {
    const Level l = TryDelete();
    if (l != Level::Benign) error_manager().ReportFileError("Deleting", name_);
    return l;
}

// ----- sequential reading -----

ReadAhead& FileManager::walk() {
    if (!walk_) {
        walk_ = std::make_unique<ReadAhead>(std::vector<FileManager*>{this});
        walk_->set_batches(kFirstBatch, kMaxBatch, 4);
        walk_->set_shape([this](Query& q) {
            q.fields = read_fields_;
            if (order_ != Order::Key) return;
            for (const std::int64_t v : same_) q.equal.push_back(Cell::of(v));
            if (highest_) q.high = Cell::of(*highest_);
            const KeyDef& k = file_.keys[static_cast<std::size_t>(key_)];
            for (const KeyPart& p : k.parts) {
                q.order.push_back({ColumnRef{0, p.field, 0}, p.descending, k.nocase()});
                // The walk finds its place again by its key's values.
                if (!q.fields.empty() &&
                    std::find(q.fields.begin(), q.fields.end(), p.field) == q.fields.end())
                    q.fields.push_back(p.field);
            }
        });
    }
    return *walk_;
}

Level FileManager::ReadEach(std::span<const std::string_view> fields,
                            const std::function<bool(const void*, std::int64_t)>& each,
                            std::optional<Holding> only) {
    if (UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    Query q;
    q.file = &file_;
    q.fields = field_indexes(fields);
    if (only) {
        const std::string_view field[] = {only->field};
        q.conditions.push_back(Condition{{0, field_indexes(field).front(), 0}, "=", Cell::of(only->value)});
    }
    // In pieces, so a server's answer never holds the whole file.
    q.limit = kReadEachBatch;
    const RecordImage record(file_);
    for (;;) {
        int rows = 0;
        bool stopped = false;
        const Outcome o = b->select(q, [&](const RowReader& r) {
            r.load(0, file_, record.get());
            q.position_row = r.row_number(0);
            ++rows;
            stopped = !each(record.get(), *q.position_row);
            return !stopped;
        });
        if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message);
        if (stopped || rows < q.limit) break;
    }
    clear_error();
    return Level::Benign;
}

void FileManager::Set() {
    order_ = Order::File;
    same_.clear();
    highest_.reset();
    walk().reset();
    if (kept_) kept_->walk_began();
}

void FileManager::Set(Key key) {
    Set();
    order_ = Order::Key;
    key_ = key.index;
    if (kept_) kept_->walking_ = false;
}

void FileManager::Set(Key key, Key) {
    Set(key);
    std::vector<StoredCell> values;
    for (const KeyPart& p : key.def().parts) {
        const FieldDef& f = file_.fields[p.field];
        Cell c;
        f.codec->to_cell(f.element(buffer_), f, c);
        values.push_back(StoredCell::of(c));
    }
    walk().reset_from(std::move(values));
}

void FileManager::Set(Key key, Key start, KeyBound bound) {
    Set(key, start);
    // A text is compared in the database as stored, where a record may hold it otherwise
    // (trailing blanks), and a decimal is stored scaled: only a field of whole numbers is bound
    // on exactly as the caller compares it.
    const auto whole = [&](const KeyPart& p, std::int64_t& v) {
        const FieldDef& f = file_.fields[p.field];
        if (f.type == FieldType::Text || f.type == FieldType::Decimal || f.type == FieldType::Real)
            return false;
        Cell c;
        f.codec->to_cell(f.element(buffer_), f, c);
        v = c.integer;
        return c.kind == Cell::Kind::Integer;
    };
    const auto& parts = key.def().parts;
    const std::size_t same = static_cast<std::size_t>(std::max(bound.same, 0));
    std::int64_t v = 0;
    for (std::size_t i = 0; i < parts.size() && i < same && whole(parts[i], v); ++i) same_.push_back(v);
    if (same_.size() == same && same < parts.size() && !parts[same].descending && bound.highest &&
        whole(parts[same], v))
        highest_ = bound.highest;
}

std::int64_t FileManager::RowsRead() const {
    return walk_ ? walk_->rows_read() : 0;
}

Level FileManager::Next() {
    if (order_ == Order::None) return fail(kRecordNotAvailable);
    if (UseFile() != Level::Benign) return Level::Fatal;
    walking_in_part_ = !read_fields_.empty();
    const Level l = walk().step(false);
    walking_in_part_ = false;
    if (l == Level::Benign && !read_fields_.empty()) {
        partial_ = true;
        if (kept_) {
            kept_->walking_ = false;
            // Walked in part by the kept key: the fields read and the key's serve later fetches of them.
            if (order_ == Order::Key && key_ == kept_->key_)
                kept_->keep(buffer_, row_, stamp_, KeptRows::Walked, &walk_fields());
        }
    } else if (l == Level::Benign && kept_ && (order_ == Order::File || key_ == kept_->key_)) {
        // In record order, or the kept key's, the first row met of each key is the one a fetch finds.
        kept_->keep(buffer_, row_, stamp_, KeptRows::Walked);
    } else if (kept_ && l != Level::Benign && order_ == Order::File && errorcode() == kRecordNotAvailable) {
        kept_->walk_ended();
    }
    return l;
}

const std::vector<std::uint16_t>& FileManager::walk_fields() {
    if (walk_key_ != key_) {
        walk_fields_ = read_fields_;
        for (const KeyPart& p : file_.keys[static_cast<std::size_t>(key_)].parts)
            walk_fields_.push_back(p.field);
        std::sort(walk_fields_.begin(), walk_fields_.end());
        walk_fields_.erase(std::unique(walk_fields_.begin(), walk_fields_.end()), walk_fields_.end());
        walk_key_ = key_;
    }
    return walk_fields_;
}

Level FileManager::Previous() {
    if (order_ == Order::None) return fail(kRecordNotAvailable);
    if (UseFile() != Level::Benign) return Level::Fatal;
    walking_in_part_ = !read_fields_.empty();
    const Level l = walk().step(true);
    walking_in_part_ = false;
    if (l == Level::Benign && !read_fields_.empty()) partial_ = true;
    if (kept_) kept_->walking_ = false;
    return l;
}

Level FileManager::Reget(std::int64_t position) {
    if (UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    Outcome o = b->read(file_, position, buffer_);
    if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message);
    remember(position, StampNow());
    clear_error();
    return Level::Benign;
}

Level FileManager::UpdateFields(std::int64_t position, std::span<const std::string_view> fields) {
    std::vector<std::int64_t> gone;
    const Level l =
        update_fields(std::span<const std::int64_t>(&position, 1), field_indexes(fields), nullptr, gone);
    if (l == Level::Benign && !gone.empty()) return fail(kRecordNotFound);
    return l;
}

Level FileManager::TryFetchFields(Key key, const std::vector<std::uint16_t>& fields) {
    const std::vector<std::uint16_t> outer = std::exchange(read_fields_, fields);
    const bool outer_fetches = std::exchange(fetch_in_part_, true);
    fetch_key_ = -1;
    walk_key_ = -1;
    const Level l = TryFetch(key);
    read_fields_ = outer;
    fetch_in_part_ = outer_fetches;
    fetch_key_ = -1;  // the fields fetched were these
    walk_key_ = -1;
    if (l == Level::Benign) {
        if (!fetched_) fetched_ = RecordImage(file_);
        copy_fields(file_, fetched_.get(), buffer_, fields);
    }
    return l;
}

bool FileManager::KeptWhole() {
    return kept_ && kept_->holds_whole();
}

void FileManager::ForgetKept() {
    if (kept_) kept_->forget();
}

Level FileManager::SaveFields(const std::vector<std::uint16_t>& fields) {
    // Only the fields changed since the fetch are set: the statement binds no more than it must.
    std::vector<std::uint16_t> changed;
    for (const std::uint16_t i : fields) {
        const FieldDef& f = file_.fields[i];
        for (int e = 0; e < f.dim; ++e)
            if (f.codec->compare(f.element(buffer_, e), f.element(fetched_.get(), e)) != 0) {
                changed.push_back(i);
                break;
            }
    }
    std::vector<std::int64_t> gone;
    Level l = Level::Benign;
    if (row_ == 0 || !fetched_)
        l = fail(kRecordNotAvailable);
    else if (!changed.empty())
        l = update_fields(std::span<const std::int64_t>(&row_, 1), std::move(changed), nullptr, gone);
    if (l == Level::Benign && !gone.empty()) l = fail(kRecordChanged);
    if (l != Level::Benign) error_manager().ReportFileError("Saving", name_);
    return l;
}

Level FileManager::UpdateFieldsOfRows(std::span<const std::int64_t> positions,
                                      std::span<const std::string_view> fields,
                                      const std::function<void(std::size_t)>& fill,
                                      std::vector<std::int64_t>* gone) {
    std::vector<std::int64_t> passed_over;
    return update_fields(positions, field_indexes(fields), &fill, gone ? *gone : passed_over);
}

// The one write of some fields into rows: the fields named once, the rows in position order so
// the engine walks its pages forward, one statement for them all.
Level FileManager::update_fields(std::span<const std::int64_t> positions, std::vector<std::uint16_t> named,
                                 const std::function<void(std::size_t)>* fill,
                                 std::vector<std::int64_t>& gone) {
    if (held_by_units_ > 0) return refuse_held_write();
    if (UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    const auto& all = file_.fields;
    std::vector<std::size_t> order(positions.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (!std::is_sorted(positions.begin(), positions.end()))
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t c) { return positions[a] < positions[c]; });
    // Of a position given twice, its last values.
    std::vector<std::size_t> kept;
    std::vector<std::int64_t> rows;
    kept.reserve(order.size());
    rows.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + 1 < order.size() && positions[order[k + 1]] == positions[order[k]]) continue;
        kept.push_back(order[k]);
        rows.push_back(positions[order[k]]);
    }
    std::string overflowed;
    const auto values = [&](std::size_t r) -> const void* {
        if (fill) (*fill)(kept[r]);
        for (const std::uint16_t f : named) {
            const FieldDef& d = all[f];
            for (int e = 0; e < d.dim; ++e)
                if (!d.codec->storable(d.element(buffer_, e), d)) {
                    overflowed = prefix_ + ":" + std::string(d.name);
                    if (d.dim > 1) overflowed += "[" + std::to_string(e + 1) + "]";
                    return nullptr;
                }
        }
        return buffer_;
    };
    std::optional<UnitOfWork> work;
    if (!b->in_transaction()) {
        work.emplace(UnitOfWork::Quiet{}, std::initializer_list<FileManager*>{this}, kWriteWaitSeconds);
        if (!*work) return fail(kFileLocked, fileerrorcode(), fileerror());
    }
    const std::size_t gone_before = gone.size();
    const Outcome o = b->update_fields_of_rows(file_, named, rows, values, gone);
    if (!o.ok()) {
        if (work) (void)work->Rollback();
        gone.resize(gone_before);
        if (!overflowed.empty()) return fail(kFieldOverflow, {}, {}, overflowed);
        return fail(o.code, o.driver_code, o.driver_message);
    }
    if (work && work->Commit() != Level::Benign) return Level::Fatal;
    // No image of a row as written: kept rows and reads of them are not trusted after.
    for (std::size_t r = 0, g = gone_before; r < rows.size(); ++r) {
        if (g < gone.size() && gone[g] == rows[r]) {
            ++g;
            continue;
        }
        note_write(file_, WriteKind::Update, rows[r]);
    }
    clear_error();
    return Level::Benign;
}

std::int64_t FileManager::Records() {
    if (UseFile() != Level::Benign) return 0;
    Backend* b = thread_backend();
    std::int64_t n = 0;
    if (!b) return 0;
    Outcome o = b->count(file_, n);
    if (!o.ok()) {
        fail(o.code, o.driver_code, o.driver_message);
        return 0;
    }
    clear_error();
    return n;
}

Level FileManager::Empty() {
    if (held_by_units_ > 0) return refuse_held_write();
    if (UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    Outcome o = b->empty(file_);
    if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message);
    note_write(file_, WriteKind::Unknown);
    row_ = 0;
    clear_error();
    return Level::Benign;
}

Level FileManager::CopyTo(std::string_view table) {
    if (UseFile() != Level::Benign) return Level::Fatal;
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    Outcome o = b->copy_file(file_, table);
    if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message, table);
    clear_error();
    return Level::Benign;
}

Level FileManager::CopyEach(std::span<const TableCopy> copies) {
    std::vector<Backend::FileCopy> jobs;
    for (const TableCopy& c : copies)
        if (c.file->UseFile() == Level::Benign) jobs.push_back({&c.file->file(), c.table});
    Backend* b = thread_backend();
    if (!b || copies.empty()) return Level::Fatal;
    Outcome o = b->copy_files(jobs);
    if (!o.ok()) return copies[0].file->fail(o.code, o.driver_code, o.driver_message, copies[0].table);
    if (jobs.size() != copies.size()) return Level::Fatal;  // a file that could not be opened said why
    clear_error();
    return Level::Benign;
}

Level FileManager::RebuildKeys() {
    Backend* b = thread_backend();
    if (!b) return Level::Fatal;
    Outcome o = b->rebuild_keys(file_);
    if (!o.ok()) return fail(o.code, o.driver_code, o.driver_message);
    clear_error();
    return Level::Benign;
}

std::optional<Value> FileManager::Get(std::string_view field) const {
    const auto colon = field.find(':');
    if (colon != std::string_view::npos && !iequal(field.substr(0, colon), prefix_)) return std::nullopt;
    return get_field(file_, buffer_, field);
}

bool FileManager::Put(std::string_view field, const Value& value) {
    const auto colon = field.find(':');
    if (colon != std::string_view::npos && !iequal(field.substr(0, colon), prefix_)) return false;
    return set_field(file_, buffer_, field, value);
}

bool FileManager::Changed() const {
    if (!saved_ || !saved_current_) return true;
    return compare_records(file_, buffer_, saved_.get()) != 0;
}

}  // namespace qal::data
