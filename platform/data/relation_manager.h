#pragma once
// Relation manager: a file with the files related to it. Opening opens them all (counted);
// deleting or changing a parent record applies the rules of each relation to its children.
//
//   Relate_PRTaxTbl().Open();
//   Relate_PRTaxTbl().Delete();   // cascades to the table's PRTaxItm lines
#include <cstdint>
#include <span>

#include "platform/data/errors.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"

namespace qal::data {

enum class Rule : std::uint8_t { None, Restrict, Cascade, Clear };

struct LinkPair {
    std::uint16_t parent_field;
    std::uint16_t child_field;
};

// One parent-to-children relation: the child key's leading components are the child fields
// of the links.
struct RelationDef {
    const FileDef* parent;
    const FileDef* child;
    std::uint16_t child_key;
    std::span<const LinkPair> links;
    Rule on_update;
    Rule on_delete;
};

// Adds relations to the process's list (kept by address: static tables).
void declare_relations(std::span<const RelationDef> relations);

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
    FileManager& file_;
    std::vector<FileManager*> opened_;
};

// The calling thread's relation manager of a file manager.
RelationManager& relate(FileManager& file);

}  // namespace qal::data
