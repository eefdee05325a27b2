/*
 * Applies the rules between parent and child files when a parent record is deleted or updated, and
 * opens or closes a file with its relatives. Relations sit in one process-wide list behind a
 * mutex, while managers belong to a thread. A write runs apply_then, which opens a unit of work,
 * lets apply send each relation to for_children, then writes the parent itself. A cascading delete
 * re-enters through relate(child).Delete(), so deeper levels follow their own rules. The parent
 * must have been read first, since its saved image says which children are its own.
 */
#include "platform/data/relation_manager.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/transaction.h"

namespace qal::data {

namespace {

// Holds addresses, not copies, so each declared RelationDef must stay alive and in place for the
// rest of the process. The mutex guards the vector after construction.
struct Relations {
    Relations() {
        for (const RelationDef& d : declared_relations()) all.push_back(&d);
    }
    std::mutex mutex;
    std::vector<const RelationDef*> all;
};

Relations& relations() {
    static Relations r;
    return r;
}

// Returns copies so the lock is gone before the caller acts: a cascading delete comes back here
// while the outer loop still runs, and std::mutex cannot be taken twice by one thread. A file
// related to itself is listed once even with both flags set.
std::vector<RelationDef> relations_of(const FileDef& file, bool as_parent, bool as_child) {
    Relations& r = relations();
    std::lock_guard lock(r.mutex);
    std::vector<RelationDef> found;
    for (const RelationDef* d : r.all)
        if ((as_parent && d->parent == &file) || (as_child && d->child == &file)) found.push_back(*d);
    return found;
}

// Compares through the parent field's codec, so what counts as a change is that codec's notion of
// equality, not the raw bytes.
bool links_changed(const RelationDef& d, const void* now, const void* before) {
    for (const LinkPair& l : d.links) {
        const FieldDef& f = d.parent->fields[l.parent_field];
        if (f.codec->compare(f.element(now), f.element(before)) != 0) return true;
    }
    return false;
}

// Goes through a Value, read by the parent's codec and stored by the child's, so the two fields
// need not share a storage type.
void copy_links(const RelationDef& d, const void* parent, void* child) {
    for (const LinkPair& l : d.links) {
        const FieldDef& pf = d.parent->fields[l.parent_field];
        const FieldDef& cf = d.child->fields[l.child_field];
        cf.codec->set(cf.element(child), cf, pf.codec->get(pf.element(parent), pf));
    }
}

void copy_fixed(const RelationDef& d, void* child) {
    for (const LinkValue& v : d.fixed) {
        const FieldDef& cf = d.child->fields[v.child_field];
        cf.codec->set(cf.element(child), cf, Value(std::string(v.value)));
    }
}

// A blank parent (a locality without an id, a table numbered 0) must not claim the rows
// that carry blank or zero links because they belong to no parent of this kind.
bool blank_links(const RelationDef& d, const void* parent) {
    for (const LinkPair& l : d.links) {
        const FieldDef& pf = d.parent->fields[l.parent_field];
        const Value v = pf.codec->get(pf.element(parent), pf);
        // One filled link is enough: links of 0 and 7 make a real parent, while 0 and an empty
        // text do not. A relation without links counts as blank, so no rule runs for it.
        if (pf.type == FieldType::Text ? !clip(v.as_text()).empty() : !v.as_decimal().is_zero()) return false;
    }
    return true;
}

// Compares as text because the linked fields may have different codecs.
bool same_links(const RelationDef& d, const void* parent, const void* child) {
    for (const LinkValue& v : d.fixed) {
        const FieldDef& cf = d.child->fields[v.child_field];
        if (text_compare(v.value, cf.codec->get(cf.element(child), cf).as_text()) != 0) return false;
    }
    for (const LinkPair& l : d.links) {
        const FieldDef& pf = d.parent->fields[l.parent_field];
        const FieldDef& cf = d.child->fields[l.child_field];
        if (text_compare(pf.codec->get(pf.element(parent), pf).as_text(),
                         cf.codec->get(cf.element(child), cf).as_text()) != 0)
            return false;
    }
    return true;
}

// Applies rule to each child of the parent record whose link values are in parent_values;
// new_values (for updates) gives the links' new values.
Level for_children(const RelationDef& d, Rule rule, const void* parent_values, const void* new_values) {
    if (!d.child->access || blank_links(d, parent_values)) return Level::Benign;
    FileManager& child = d.child->access();
    if (child.UseFile() != Level::Benign) return Level::Fatal;
    // The walk below overwrites the child manager's buffer, which the caller may be using, so its
    // contents are set aside and put back after the loop, also when a rule refuses or a write
    // fails.
    RecordImage keep(*d.child);
    d.child->ops.copy(keep.get(), child.buffer());
    child.Clear();
    copy_fixed(d, child.buffer());
    copy_links(d, parent_values, child.buffer());
    const Key key{d.child, d.child_key};
    child.Set(key, key);
    Level result = Level::Benign;
    // Fixed and link values lead the child key, so one parent's children lie together and the
    // first record with other values ends the walk.
    while (child.Next() == Level::Benign && same_links(d, parent_values, child.buffer())) {
        if (rule == Rule::Restrict) {
            set_error(kReferenced, child.name());
            result = Level::Fatal;
            break;
        }
        if (rule == Rule::Cascade && !new_values) {
            // Goes through the child's relation manager rather than its file manager, so the
            // child's own children are handled before it is deleted.
            if ((result = relate(child).Delete()) != Level::Benign) break;
            continue;
        }
        if (rule == Rule::Cascade) {
            copy_links(d, new_values, child.buffer());
        } else {
            // Rule::Clear detaches the child: its link fields become blank or zero, the fixed
            // values stay and the record is kept.
            for (const LinkPair& l : d.links) {
                const FieldDef& cf = d.child->fields[l.child_field];
                cf.codec->set(cf.element(child.buffer()), cf,
                              cf.type == FieldType::Text ? Value("") : Value(0));
            }
        }
        if ((result = child.TryUpdate()) != Level::Benign) break;
    }
    d.child->ops.copy(child.buffer(), keep.get());
    // Only success clears the error; after a failure it must survive for apply_then to pick up.
    if (result == Level::Benign) clear_error();
    return result;
}

}  // namespace

void declare_relations(std::span<const RelationDef> list) {
    Relations& r = relations();
    std::lock_guard lock(r.mutex);
    // Matching by address makes declaring the same table twice harmless.
    for (const RelationDef& d : list)
        if (std::find(r.all.begin(), r.all.end(), &d) == r.all.end()) r.all.push_back(&d);
}

// The map holds pointers, so a returned reference stays valid when nested calls add managers and
// the map rehashes.
RelationManager& relate(FileManager& file) {
    thread_local std::unordered_map<FileManager*, std::unique_ptr<RelationManager>> map;
    auto& slot = map[&file];
    if (!slot) slot = std::make_unique<RelationManager>(file);
    return *slot;
}

Level RelationManager::Open() {
    if (file_.Open() != Level::Benign) return Level::Fatal;
    opened_.clear();
    // Related files, through parents and children alike, each opened once.
    std::vector<const FileDef*> seen{&file_.file()};
    // The list grows while it is walked, hence the index. If A is parent of B and B of C, opening
    // A adds B in the first round and C in the second.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (const RelationDef& d : relations_of(*seen[i], true, true)) {
            const FileDef* other = d.parent == seen[i] ? d.child : d.parent;
            if (std::find(seen.begin(), seen.end(), other) != seen.end() || !other->access) continue;
            seen.push_back(other);
            FileManager& m = other->access();
            if (m.Open() != Level::Benign) return Level::Fatal;
            opened_.push_back(&m);
        }
    }
    return Level::Benign;
}

Level RelationManager::Close() {
    for (FileManager* m : opened_) m->Close();
    opened_.clear();
    return file_.Close();
}

Level RelationManager::apply(bool deleting) {
    const void* before = file_.Saved();
    if (!before) {
        set_error(kRecordNotAvailable, file_.name());
        return Level::Notify;
    }
    for (const RelationDef& d : relations_of(file_.file(), true, false)) {
        const Rule rule = deleting ? d.on_delete : d.on_update;
        if (rule == Rule::None) continue;
        if (!deleting && !links_changed(d, file_.buffer(), before)) continue;
        // Children are looked up by the old link values, which they still carry. A null last
        // argument is what marks a deletion for for_children.
        if (for_children(d, rule, before, deleting ? nullptr : file_.buffer()) != Level::Benign)
            return Level::Fatal;
    }
    return Level::Benign;
}

Level RelationManager::apply_then(bool deleting, Level (FileManager::*write)()) {
    // Inside the caller's transaction a failure must undo this change alone: a savepoint.
    UnitOfWork work(UnitOfWork::Quiet{}, {&file_});
    if (!work) return Level::Fatal;
    // The parent's buffer is its own; children are read through their managers.
    Level l = apply(deleting);
    // The parent is written only after every rule has passed, so a restricting relation stops it
    // untouched.
    if (l == Level::Benign) l = (file_.*write)();
    if (l == Level::Benign) return work.Commit();
    // The error is copied out before the rollback, which may set one of its own, and then restored
    // so the caller sees the original cause.
    const std::string file = errorfile();
    const int code = errorcode();
    const std::string driver_code = fileerrorcode(), driver_message = fileerror();
    (void)work.Rollback();
    set_error(code, file, driver_code, driver_message);
    return l;
}

Level RelationManager::Delete() {
    return apply_then(true, &FileManager::TryDelete);
}

Level RelationManager::Update() {
    return apply_then(false, &FileManager::TryUpdate);
}

}  // namespace qal::data
