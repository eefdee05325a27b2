#pragma once
// Relation manager: a file with the files related to it. Opening opens them all (counted);
// deleting or changing a parent record applies the rules of each relation to its children.
//
//   Relate_PRTaxTbl().Open();
//   Relate_PRTaxTbl().Delete();   // cascades to the table's PRTaxItm lines
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/data/errors.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"

namespace qal::data {

enum class Rule : std::uint8_t { None, Restrict, Cascade, Clear };

struct LinkPair {
    std::uint16_t parent_field;
    std::uint16_t child_field;
};

// A child key component that holds the same text for every child of the relation
// (LimList rows of PRLimits carry the file name "PRLimits").
struct LinkValue {
    std::uint16_t child_field;
    std::string_view value;
};

// One parent-to-children relation: the child key's leading components are the child fields
// of the fixed values, then of the links. A parent whose link fields are all blank or zero
// has no children.
struct RelationDef {
    const FileDef* parent;
    const FileDef* child;
    std::uint16_t child_key;
    std::span<const LinkPair> links;
    Rule on_update;
    Rule on_delete;
    std::span<const LinkValue> fixed = {};
};

// Adds relations to the process's list (kept by address: static tables). The relations between
// the declared data files (declared_relations()) are in the list from the start.
void declare_relations(std::span<const RelationDef> relations);
std::span<const RelationDef> declared_relations();

class RelationManager {
  public:
    explicit RelationManager(FileManager& file) : file_(file) {}
    FileManager& file() const { return file_; }

    // Opens the file and, once each, every file related to it (directly or through others).
    Level Open();
    Level Close();
    // Deletes the record last read after applying the delete rules; a restricting relation
    // with children refuses with kReferenced and errorfile() naming the child file.
    Level Delete();
    // Writes the buffer after applying the update rules to children of changed link fields.
    Level Update();

  private:
    Level apply(bool deleting);
    // The children's rules then the parent's own write, in one transaction; inside one already
    // open, under a savepoint so a failure undoes this change alone.
    Level apply_then(bool deleting, Level (FileManager::*write)());
    FileManager& file_;
    std::vector<FileManager*> opened_;
};

// The calling thread's relation manager of a file manager.
RelationManager& relate(FileManager& file);

}  // namespace qal::data
