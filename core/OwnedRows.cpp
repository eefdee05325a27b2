#include "core/OwnedRows.h"

#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::core {
namespace {

// Row positions first: deleting while walking the key would move the walk.
std::vector<std::int64_t> rows_of(data::FileManager& f, const data::Key& key, std::vector<Value> range) {
    std::vector<std::int64_t> rows;
    data::View view(f);
    view.Order(key);
    view.Range(std::move(range));
    if (view.Open() != data::Level::Benign) return rows;
    while (view.Next() == data::Level::Benign) rows.push_back(f.Position());
    view.Close();
    return rows;
}

std::vector<Value> note_range(const OwnerKind& kind, std::uint32_t id) {
    return {Value(std::string(kind.notes_file)), Value(std::to_string(id))};
}

std::vector<Value> image_range(std::string_view type, std::uint32_t id) {
    return {Value(std::string(type)), Value(static_cast<long long>(id))};
}

}  // namespace

bool HasOwnedRows(const OwnerKind& kind, std::uint32_t id) {
    const NotesRecord keep_note = NOTE;
    const ImagesRecord keep_image = IMG;
    bool found = !rows_of(Access_Notes(), NOTE_KEYENTITYID, note_range(kind, id)).empty();
    for (const auto type : kind.images)
        if (!type.empty() && !found)
            found = !rows_of(Access_Images(), IMG_KEYTYPENUMERICID, image_range(type, id)).empty();
    NOTE = keep_note;
    IMG = keep_image;
    return found;
}

bool RemoveOwnedRows(const OwnerKind& kind, std::uint32_t id, std::vector<std::string>& failures) {
    const std::size_t before = failures.size();
    auto& notes = Access_Notes();
    for (const auto row : rows_of(notes, NOTE_KEYENTITYID, note_range(kind, id)))
        if (notes.Reget(row) == data::Level::Benign && notes.TryDelete() != data::Level::Benign)
            failures.push_back(clip(data::error()) + " Deleting Notes");
    auto& images = Access_Images();
    for (const auto type : kind.images) {
        if (type.empty()) continue;
        for (const auto row : rows_of(images, IMG_KEYTYPENUMERICID, image_range(type, id))) {
            if (images.Reget(row) != data::Level::Benign) continue;
            // the stored file is only set aside: it goes for good once its row has
            if (ProcedureTable::instance().find("REMOVEIMAGEFILE"))
                (void)ProcedureTable::instance().call("REMOVEIMAGEFILE");
            if (images.Reget(row) == data::Level::Benign && images.TryDelete() != data::Level::Benign)
                failures.push_back(clip(data::error()) + " Deleting Images");
        }
    }
    return failures.size() == before;
}

}  // namespace qal::core
