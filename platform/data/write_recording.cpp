#include "platform/data/write_recording.h"

#include <algorithm>
#include <map>

#include "platform/data/errors.h"

namespace qal::data {

namespace {

thread_local WriteRecording* t_recording = nullptr;

using Image = std::unique_ptr<void, void (*)(void*)>;

Image image_of(const FileDef& file, const void* record) {
    Image p(file.ops.create(), file.ops.destroy);
    if (record) file.ops.copy(p.get(), record);
    return p;
}

std::vector<std::uint16_t> differing_fields(const FileDef& file, const void* a, const void* b) {
    std::vector<std::uint16_t> out;
    for (std::size_t f = 0; f < file.fields.size(); ++f) {
        const FieldDef& fd = file.fields[f];
        for (int e = 0; e < fd.dim; ++e)
            if (fd.codec->compare(fd.element(a, e), fd.element(b, e)) != 0) {
                out.push_back(static_cast<std::uint16_t>(f));
                break;
            }
    }
    return out;
}

std::vector<std::string> field_names(const FileDef& file, const std::vector<std::uint16_t>& fields) {
    std::vector<std::string> out;
    for (std::uint16_t f : fields) out.emplace_back(file.fields[f].name);
    return out;
}

// The engine's own words for a failed step, else its code.
std::string failure_text(const Outcome& o) {
    if (!o.driver_message.empty()) return o.driver_message;
    return "error " + std::to_string(o.code);
}

// A row's fields as the cells the database stores, one after another, in an entry.
void encode_row(const FileDef& file, const void* record, SpillWriter& out) {
    for (const FieldDef& f : file.fields)
        for (int e = 0; e < f.dim; ++e) {
            Cell c;
            f.codec->to_cell(f.element(record, e), f, c);
            out.unsigned_number(static_cast<std::uint8_t>(c.kind));
            if (c.kind == Cell::Kind::Integer)
                out.signed_number(c.integer);
            else if (c.kind == Cell::Kind::Real)
                out.packed(c.real);
            else if (c.textual())
                out.text(c.text);
        }
}

Image decode_row(const FileDef& file, std::string_view bytes) {
    Image p(file.ops.create(), file.ops.destroy);
    SpillReader in(bytes);
    for (const FieldDef& f : file.fields)
        for (int e = 0; e < f.dim; ++e) {
            Cell c;
            c.kind = static_cast<Cell::Kind>(in.unsigned_number());
            if (c.kind == Cell::Kind::Integer)
                c.integer = in.signed_number();
            else if (c.kind == Cell::Kind::Real)
                c.real = in.packed<double>();
            else if (c.textual())
                c.text = in.text();
            f.codec->from_cell(f.element(p.get(), e), f, c);
        }
    return p;
}

enum class Net : std::uint8_t { Inserted, Updated, Deleted, Nothing };

constexpr std::uint64_t kNone = static_cast<std::uint64_t>(-1);
// The entries gathered before they go to the spill file as one record.
constexpr std::size_t kChunkBytes = 64 * 1024;

// A row's net change over the recorded writes: the entries holding its first image and its latest.
struct Change {
    const FileDef* file = nullptr;
    std::int64_t row = 0;
    Net net = Net::Nothing;
    std::uint64_t before = kNone, after = kNone;
};

}  // namespace

// An entry: the file's place, the row, the kind, then the image before and the image after, each
// as its bytes (empty when there is none).
struct WriteRecording::Write {
    std::size_t file_place = 0;  // in files_
    WriteKind kind = WriteKind::Unknown;
    std::int64_t row = 0;
    std::string_view before, after;  // valid until the next read
};

WriteRecording::WriteRecording() = default;

WriteRecording::~WriteRecording() {
    if (t_recording == this) t_recording = nullptr;
}

void WriteRecording::start() {
    drop();
    t_recording = this;
}

void WriteRecording::keep() {
    seal_chunk();
    kept_.insert(kept_.end(), pending_.begin(), pending_.end());
    if (unrecorded_.empty()) unrecorded_ = pending_unrecorded_;
    drop();
}

void WriteRecording::drop() {
    pending_.clear();
    chunk_.clear();
    pending_unrecorded_.clear();
    if (t_recording == this) t_recording = nullptr;
}

void WriteRecording::seal_chunk() {
    if (chunk_.empty()) return;
    chunks_.push_back(chunk_);
    pending_.push_back(chunks_.size() - 1);
    chunk_.clear();
}

bool WriteRecording::recording() const {
    return t_recording == this;
}

bool WriteRecording::empty() const {
    return kept_.empty() && unrecorded_.empty();
}

void WriteRecording::clear() {
    drop();
    kept_.clear();
    chunks_.clear();
    unrecorded_.clear();
    blocked_rows_.clear();
}

void WriteRecording::note(const FileDef& file, WriteKind kind, std::int64_t row, const void* after,
                          const void* before) {
    if (t_recording) t_recording->add(file, kind, row, after, before);
}

void WriteRecording::add(const FileDef& file, WriteKind kind, std::int64_t row, const void* after,
                         const void* before) {
    const bool known =
        row != 0 && ((kind == WriteKind::Insert && after) || (kind == WriteKind::Update && after && before) ||
                     (kind == WriteKind::Delete && before));
    if (!known) {
        if (pending_unrecorded_.empty()) pending_unrecorded_ = std::string(file.name);
        return;
    }
    auto place = std::find(files_.begin(), files_.end(), &file);
    if (place == files_.end()) place = files_.insert(files_.end(), &file);
    scratch_.clear();
    SpillWriter out(scratch_);
    out.unsigned_number(static_cast<std::uint64_t>(place - files_.begin()));
    out.unsigned_number(static_cast<std::uint8_t>(kind));
    out.signed_number(row);
    std::string image;
    for (const void* record :
         {kind == WriteKind::Insert ? nullptr : before, kind == WriteKind::Delete ? nullptr : after}) {
        image.clear();
        if (record) {
            SpillWriter row_out(image);
            encode_row(file, record, row_out);
        }
        out.text(image);
    }
    SpillWriter(chunk_).text(scratch_);
    if (chunk_.size() >= kChunkBytes) seal_chunk();
}

WriteRecording::Write WriteRecording::read(std::uint64_t entry) const {
    SpillReader in(chunks_.at(kept_.at(entry >> 32)).substr(entry & 0xffffffffu));
    return parse(in.text());
}

WriteRecording::Write WriteRecording::parse(std::string_view entry) {
    SpillReader in(entry);
    Write w;
    w.file_place = in.unsigned_number();
    w.kind = static_cast<WriteKind>(in.unsigned_number());
    w.row = in.signed_number();
    w.before = in.text();
    w.after = in.text();
    return w;
}

namespace {

// One more write of a row joined to what is known of it: the row's first image and its latest.
void merge(std::vector<Change>& changes,
           std::map<std::pair<const FileDef*, std::int64_t>, std::size_t>& index, const FileDef& file,
           Net kind, std::int64_t row, std::uint64_t entry) {
    const auto key = std::make_pair(&file, row);
    const auto it = index.find(key);
    if (it == index.end()) {
        Change c{&file, row, kind};
        if (kind != Net::Inserted) c.before = entry;
        if (kind != Net::Deleted) c.after = entry;
        index[key] = changes.size();
        changes.push_back(c);
        return;
    }
    Change& c = changes[it->second];
    if (c.net == Net::Inserted && kind == Net::Updated) {
        c.after = entry;
    } else if (c.net == Net::Inserted && kind == Net::Deleted) {
        c.net = Net::Nothing;  // added and removed again: nothing to put back
        c.after = kNone;
        index.erase(it);
    } else if (c.net == Net::Updated && kind == Net::Updated) {
        c.after = entry;
    } else if (c.net == Net::Updated && kind == Net::Deleted) {
        c.net = Net::Deleted;
        c.after = kNone;
    } else if (c.net == Net::Deleted && kind == Net::Inserted) {
        c.net = Net::Updated;  // the row's number given again
        c.after = entry;
    } else {
        c.net = kind;  // cannot follow on from what is known: a fresh change of the row
        c.before = kind != Net::Inserted ? entry : kNone;
        c.after = kind != Net::Deleted ? entry : kNone;
    }
}

}  // namespace

WriteRecording::Reversal WriteRecording::reverse() {
    Reversal answer;
    blocked_rows_.clear();
    if (!unrecorded_.empty()) {
        answer.unrecorded = unrecorded_;
        return answer;
    }
    drop();
    Backend* b = thread_backend();
    if (!b || b->in_transaction()) {
        answer.failure = b ? "a transaction is open already" : error();
        return answer;
    }
    if (Outcome o = b->begin(Backend::kInsertRowsWaitMs); !o.ok()) {
        answer.failure = failure_text(o);
        return answer;
    }
    const auto blocked = [&](const FileDef& file, std::vector<std::string> fields, Image current) {
        answer.blocked.push_back({&file, std::move(fields), current.get()});
        if (current) blocked_rows_.push_back(std::move(current));
    };
    // The net change of each row the run wrote, in the order the rows were first written.
    std::vector<Change> changes;
    {
        std::map<std::pair<const FileDef*, std::int64_t>, std::size_t> index;
        for (std::size_t c = 0; c < kept_.size(); ++c) {
            const std::string_view chunk = chunks_.at(kept_[c]);
            for (std::string_view rest = chunk; !rest.empty();) {
                const std::uint64_t at = (static_cast<std::uint64_t>(c) << 32) | (chunk.size() - rest.size());
                const std::string_view entry = SpillReader(rest).text();
                rest.remove_prefix(static_cast<std::size_t>(entry.data() + entry.size() - rest.data()));
                const Write w = parse(entry);
                const Net net = w.kind == WriteKind::Insert   ? Net::Inserted
                                : w.kind == WriteKind::Update ? Net::Updated
                                                              : Net::Deleted;
                merge(changes, index, *files_.at(w.file_place), net, w.row, at);
            }
        }
    }
    const auto image = [this](const FileDef& file, std::uint64_t entry, bool after) {
        const Write w = read(entry);
        return decode_row(file, after ? w.after : w.before);
    };
    Outcome failed;
    for (auto it = changes.rbegin(); it != changes.rend() && failed.ok(); ++it) {
        const Change& c = *it;
        const FileDef& file = *c.file;
        if (c.net == Net::Nothing) continue;
        if (c.net == Net::Deleted) {
            const Image before = image(file, c.before, false);
            std::int64_t row = 0;
            Outcome o = b->insert(file, before.get(), row);
            if (o.code == kDuplicateKey)
                blocked(file, {}, Image(nullptr, file.ops.destroy));
            else if (!o.ok())
                failed = o;
            else
                note_write(file, WriteKind::Insert, row, before.get());
            continue;
        }
        Image current = image_of(file, nullptr);
        Outcome o = b->read(file, c.row, current.get());
        if (o.code == kRecordNotFound) {
            blocked(file, {}, Image(nullptr, file.ops.destroy));
            continue;
        }
        if (!o.ok()) {
            failed = o;
            continue;
        }
        const Image after = image(file, c.after, true);
        if (c.net == Net::Inserted) {
            if (const auto changed = differing_fields(file, current.get(), after.get()); !changed.empty()) {
                blocked(file, field_names(file, changed), std::move(current));
                continue;
            }
            if (o = b->erase(file, c.row); !o.ok())
                failed = o;
            else
                note_write(file, WriteKind::Delete, c.row, nullptr, current.get());
            continue;
        }
        // A row another station changed since, in any field, is theirs now: its other fields may
        // follow from the ones the run wrote (a void of the run's paycheck).
        const Image before = image(file, c.before, false);
        const auto ours = differing_fields(file, before.get(), after.get());
        const auto theirs = differing_fields(file, current.get(), after.get());
        if (!theirs.empty()) {
            blocked(file, field_names(file, theirs), std::move(current));
            continue;
        }
        if (ours.empty()) continue;
        Image put_back = image_of(file, current.get());
        copy_fields(file, put_back.get(), before.get(), ours);
        if (o = b->update_changed(file, c.row, put_back.get(), current.get()); !o.ok())
            failed = o;
        else
            note_write(file, WriteKind::Update, c.row, put_back.get(), current.get());
    }
    if (!failed.ok() || !answer.blocked.empty()) {
        (void)b->rollback();
        note_rollback();
        if (!failed.ok()) answer.failure = failure_text(failed);
        return answer;
    }
    if (Outcome o = b->commit(); !o.ok()) {
        note_rollback();
        answer.failure = failure_text(o);
        return answer;
    }
    answer.done = true;
    kept_.clear();
    chunks_.clear();
    return answer;
}

}  // namespace qal::data
