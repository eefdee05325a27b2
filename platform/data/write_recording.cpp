#include "platform/data/write_recording.h"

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

}  // namespace

struct WriteRecording::Change {
    Change(const FileDef& f, std::int64_t r)
        : file(&f), row(r), before(nullptr, f.ops.destroy), after(nullptr, f.ops.destroy) {}
    const FileDef* file;
    std::int64_t row;
    Net net = Net::Nothing;
    Image before, after;
};

WriteRecording::WriteRecording() = default;

WriteRecording::~WriteRecording() {
    if (t_recording == this) t_recording = nullptr;
}

void WriteRecording::start() {
    pending_.clear();
    pending_index_.clear();
    pending_unrecorded_.clear();
    t_recording = this;
}

void WriteRecording::keep() {
    for (const auto& c : pending_)
        if (c->net != Net::Nothing)
            merge(kept_, kept_index_, *c->file, c->net, c->row, c->after.get(), c->before.get());
    if (unrecorded_.empty()) unrecorded_ = pending_unrecorded_;
    drop();
}

void WriteRecording::drop() {
    pending_.clear();
    pending_index_.clear();
    pending_unrecorded_.clear();
    if (t_recording == this) t_recording = nullptr;
}

bool WriteRecording::recording() const {
    return t_recording == this;
}

bool WriteRecording::empty() const {
    for (const auto& c : kept_)
        if (c->net != Net::Nothing) return false;
    return unrecorded_.empty();
}

void WriteRecording::clear() {
    drop();
    kept_.clear();
    kept_index_.clear();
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
    const Net net = kind == WriteKind::Insert   ? Net::Inserted
                    : kind == WriteKind::Update ? Net::Updated
                                                : Net::Deleted;
    merge(pending_, pending_index_, file, net, row, after, before);
}

// One more write of a row joined to what is known of it: the row's first image and its latest.
void WriteRecording::merge(Changes& changes, Index& index, const FileDef& file, Net kind, std::int64_t row,
                           const void* after, const void* before) {
    const auto key = std::make_pair(&file, row);
    const auto it = index.find(key);
    if (it == index.end()) {
        auto c = std::make_unique<Change>(file, row);
        c->net = kind;
        if (kind != Net::Inserted) c->before = image_of(file, before);
        if (kind != Net::Deleted) c->after = image_of(file, after);
        index[key] = c.get();
        changes.push_back(std::move(c));
        return;
    }
    Change& c = *it->second;
    if (c.net == Net::Inserted && kind == Net::Updated) {
        c.after = image_of(file, after);
    } else if (c.net == Net::Inserted && kind == Net::Deleted) {
        c.net = Net::Nothing;  // added and removed again: nothing to put back
        c.after.reset();
        index.erase(it);
    } else if (c.net == Net::Updated && kind == Net::Updated) {
        c.after = image_of(file, after);
    } else if (c.net == Net::Updated && kind == Net::Deleted) {
        c.net = Net::Deleted;
        c.after.reset();
    } else if (c.net == Net::Deleted && kind == Net::Inserted) {
        c.net = Net::Updated;  // the row's number given again
        c.after = image_of(file, after);
    } else {
        c.net = kind;  // cannot follow on from what is known: a fresh change of the row
        c.before = kind != Net::Inserted ? image_of(file, before) : Image(nullptr, file.ops.destroy);
        c.after = kind != Net::Deleted ? image_of(file, after) : Image(nullptr, file.ops.destroy);
    }
}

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
    Outcome failed;
    for (auto it = kept_.rbegin(); it != kept_.rend() && failed.ok(); ++it) {
        const Change& c = **it;
        const FileDef& file = *c.file;
        if (c.net == Net::Nothing) continue;
        if (c.net == Net::Deleted) {
            std::int64_t row = 0;
            Outcome o = b->insert(file, c.before.get(), row);
            if (o.code == kDuplicateKey)
                blocked(file, {}, Image(nullptr, file.ops.destroy));
            else if (!o.ok())
                failed = o;
            else
                note_write(file, WriteKind::Insert, row, c.before.get());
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
        if (c.net == Net::Inserted) {
            if (const auto changed = differing_fields(file, current.get(), c.after.get()); !changed.empty()) {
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
        const auto ours = differing_fields(file, c.before.get(), c.after.get());
        const auto theirs = differing_fields(file, current.get(), c.after.get());
        if (!theirs.empty()) {
            blocked(file, field_names(file, theirs), std::move(current));
            continue;
        }
        if (ours.empty()) continue;
        Image put_back = image_of(file, current.get());
        copy_fields(file, put_back.get(), c.before.get(), ours);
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
    kept_index_.clear();
    return answer;
}

}  // namespace qal::data
