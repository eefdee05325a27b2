#!/usr/bin/env python3
"""Writes the record declarations of the data module from the manifest and the data dictionary.

    tools/gen_records.py DATA_DICTIONARY.md [platform/data/records/records.manifest]

For each file of the manifest it writes platform/data/records/<File>.h (record buffer type, key
constants, declarations of the tables, the per-thread buffers and file managers, aliases), <File>.cpp
(their definitions) and records/catalog.cpp
(the list of files and the relations between them).
Types and sizes come from the dictionary unless the manifest settles them.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import data_dictionary  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "platform", "data", "records")

SIMPLE = {
    "byte": ("std::uint8_t", "Byte"),
    "short": ("std::int16_t", "Short"),
    "ushort": ("std::uint16_t", "UShort"),
    "long": ("std::int32_t", "Long"),
    "ulong": ("std::uint32_t", "ULong"),
    "real": ("double", "Real"),
    "date": ("qal::Day", "Date"),
    "time": ("qal::Time", "Time"),
}


class ManifestFile:
    def __init__(self, name, prefix):
        self.name, self.prefix = name, prefix
        self.fields = []        # names taken from the dictionary
        self.own = []           # (name, type) declared here
        self.keys = []          # (name, [(field, desc)], flags)
        self.aliases = []       # (name, prefix)
        self.resolved = []      # field names in record order, filled by header()


class Relation:
    def __init__(self, words, where):
        self.parent, self.child, self.key = words[1], words[2], words[3]
        self.links, self.fixed, self.rules = [], [], {"update": "none", "delete": "none"}
        for w in words[4:]:
            name, _, value = w.partition("=")
            if name in self.rules:
                if value not in ("none", "restrict", "cascade", "clear"):
                    sys.exit(f"{where}: unknown rule {w}")
                self.rules[name] = value
            elif value.startswith('"'):
                self.fixed.append((name, value.strip('"')))
            elif value:
                self.links.append((name, value))
            else:
                sys.exit(f"{where}: cannot read {w}")
        if not self.links:
            sys.exit(f"{where}: a relation needs parent=child links")


def read_manifest(path):
    files, types, relations = [], {}, []
    current = None
    for raw in open(path, encoding="utf-8"):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        if words[0] == "file":
            current = ManifestFile(words[1], words[2])
            files.append(current)
        elif words[0] == "alias":
            current.aliases.append((words[1], words[2]))
        elif words[0] == "fields":
            current.fields += words[1:]
        elif words[0] == "field":
            current.own.append((words[1], " ".join(words[2:])))
        elif words[0] == "key":
            flags = [w for w in words[2:] if w in ("unique", "nocase", "autonumber")]
            parts = [(w.lstrip("-"), w.startswith("-")) for w in words[2:] if w not in flags]
            current.keys.append((words[1], parts, flags))
        elif words[0] == "type":
            types[words[1]] = " ".join(words[2:])
        elif words[0] == "relation":
            relations.append(Relation(words, path))
        else:
            sys.exit(f"{path}: cannot read: {raw.strip()}")
    return files, types, relations


def parse_type(text):
    """Dictionary or manifest type -> (C++ type, FieldType, size, places) or None."""
    t = text.split("¦")[0].strip().lower()
    m = re.match(r"text (\d+)", t)
    if m:
        n = int(m.group(1))
        return (f"qal::FixedString<{n}>", "Text", n, 0)
    m = re.match(r"decimal\((\d+|\?),\s*(\d+|\?)\)", t)
    if m:
        p = 15 if m.group(1) == "?" else int(m.group(1))
        s = 2 if m.group(2) == "?" else int(m.group(2))
        return (f"qal::DecimalField<{p}, {s}>", "Decimal", p, s)
    if t.startswith("32-bit integer"):
        return SIMPLE["long"] + (0, 0)
    if t.startswith("16-bit integer"):
        return SIMPLE["short"] + (0, 0)
    word = t.split()[0] if t.split() else ""
    if word in SIMPLE:
        return SIMPLE[word] + (0, 0)
    m = re.search(r'picture "([^"]+)"', text)
    if m:
        pic = m.group(1).lower()
        if pic.startswith("s"):
            n = int(re.sub(r"\D", "", pic) or 20)
            return (f"qal::FixedString<{n}>", "Text", n, 0)
        if pic.startswith("n"):
            places = re.search(r"\.(\d+)", pic)
            s = int(places.group(1)) if places else 0
            return (f"qal::DecimalField<15, {s}>", "Decimal", 15, s)
        if pic.startswith("d"):
            return SIMPLE["date"] + (0, 0)
    return None


def ident(name):
    return re.sub(r"\W", "_", name)


def header(mf, dfile, types, unresolved):
    by_name = {f.name.lower(): f for f in (dfile.fields if dfile else [])}
    fields = []  # (name, cpp, ftype, size, places)
    for name in mf.fields:
        d = by_name.get(name.lower())
        if d is None:
            sys.exit(f"{mf.name}: no field {name} in the dictionary")
        t = types.get(f"{mf.prefix}:{name}") or d.type
        parsed = parse_type(t)
        if parsed is None:
            unresolved.append(f"{mf.prefix}:{name} ({d.type})")
            parsed = ("qal::FixedString<20>", "Text", 20, 0)
        fields.append((name,) + parsed)
    for name, t in mf.own:
        parsed = parse_type(t)
        if parsed is None:
            sys.exit(f"{mf.name}: bad type {t} for {name}")
        fields.append((name,) + parsed)
    index = {f[0].lower(): i for i, f in enumerate(fields)}
    mf.resolved = [f[0] for f in fields]

    rec = f"{mf.name}Record"
    out = [
        "#pragma once",
        f"// Data file {mf.name} (prefix {mf.prefix}). Written by tools/gen_records.py from",
        "// platform/data/records/records.manifest: change the manifest, not this file.",
        "#include <cstdint>",
        "",
        '#include "platform/data/field_table.h"',
        '#include "platform/data/file_manager.h"',
        '#include "platform/data/relation_manager.h"',
        '#include "platform/runtime/datetime.h"',
        '#include "platform/runtime/decimal.h"',
        '#include "platform/runtime/text.h"',
        "",
        "namespace qal {",
        "",
        f"struct {rec} {{",
    ]
    for name, cpp, *_ in fields:
        init = "" if cpp.startswith(("qal::FixedString", "qal::DecimalField")) else " = 0"
        out.append(f"    {cpp} {name}{init};")
    # Special members defined in the file's source: a record of many texts is costly to compile inline.
    out += ["",
            f"    {rec}();",
            f"    {rec}(const {rec}&);",
            f"    {rec}({rec}&&) noexcept;",
            f"    {rec}& operator=(const {rec}&);",
            f"    {rec}& operator=({rec}&&) noexcept;",
            f"    ~{rec}();",
            "};", ""]
    # Only declarations here: the tables, the buffers and their managers are defined once, in the
    # file's own source, so a unit that includes many record headers compiles none of them.
    out.append(f"extern const data::FieldDef {mf.name}_fields[{len(fields)}];")
    out.append(f"extern const data::FileDef {mf.name}_file;")
    src = [
        f"// Data file {mf.name}: its tables, buffers and managers. Written by tools/gen_records.py.",
        f'#include "platform/data/records/{mf.name}.h"',
        "",
        "namespace qal {",
        "",
        f"{rec}::{rec}() = default;",
        f"{rec}::{rec}(const {rec}&) = default;",
        f"{rec}::{rec}({rec}&&) noexcept = default;",
        f"{rec}& {rec}::operator=(const {rec}&) = default;",
        f"{rec}& {rec}::operator=({rec}&&) noexcept = default;",
        f"{rec}::~{rec}() = default;",
        "",
        f"constinit const data::FieldDef {mf.name}_fields[{len(fields)}] = {{",
    ]
    for name, cpp, ftype, size, places in fields:
        args = f'"{name}", data::FieldType::{ftype}'
        if ftype in ("Text", "Decimal"):
            args += f", {size}"
        if ftype == "Decimal":
            args += f", {places}"
        src.append(f"    data::field<&{rec}::{name}>({args}),")
    src.append("};")
    src.append("")
    src.append("namespace {")
    keydefs = []
    for k, (kname, parts, flags) in enumerate(mf.keys):
        items = []
        for p, desc in parts:
            if p.lower() not in index:
                sys.exit(f"{mf.name}: key {kname} names unknown field {p}")
            items.append(f"{{{index[p.lower()]}, {'true' if desc else 'false'}}}")
        src.append(f"constexpr data::KeyPart {mf.name}_key{k}[] = {{{', '.join(items)}}};")
        f = " | ".join("data::k" + {"unique": "Unique", "nocase": "NoCase", "autonumber": "AutoNumber"}[x]
                       for x in flags) or "data::kDuplicates"
        if "autonumber" in flags and "unique" not in flags:
            f += " | data::kUnique"
        keydefs.append(f'    {{"{kname}", {mf.name}_key{k}, {f}}},')
    src.append("}  // namespace")
    if keydefs:
        out.append(f"extern const data::KeyDef {mf.name}_keys[{len(keydefs)}];")
        src.append("")
        src.append(f"constinit const data::KeyDef {mf.name}_keys[{len(keydefs)}] = {{")
        src += keydefs
        src.append("};")
        keys_arg = f"{mf.name}_keys"
    else:
        keys_arg = "{}"
    src.append("")
    src.append(f"constinit const data::FileDef {mf.name}_file{{\"{mf.name}\", \"{mf.prefix}\", {mf.name}_fields, "
               f"{keys_arg}, data::record_ops<{rec}>(), &Access_{mf.name}}};")
    for prefix, name in [(mf.prefix, mf.name)] + [(p, n) for n, p in mf.aliases]:
        for k, (kname, _, _) in enumerate(mf.keys):
            out.append(f"inline constexpr data::Key {ident(prefix)}_{kname}{{&{mf.name}_file, {k}}};")
        out.append(f"extern thread_local {rec} {ident(prefix)};")
        out.append(f"data::FileManager& Access_{name}();")
        out.append(f"data::RelationManager& Relate_{name}();")
        src.append(f"thread_local {rec} {ident(prefix)};")
        src.append(f"data::FileManager& Access_{name}() {{")
        src.append(f'    thread_local data::FileManager m({mf.name}_file, &{ident(prefix)}, "{name}", "{prefix}");')
        src.append("    return m;")
        src.append("}")
        src.append(f"data::RelationManager& Relate_{name}() {{ return data::relate(Access_{name}()); }}")
    src += ["", "}  // namespace qal", ""]
    mf.source = "\n".join(src)
    out += ["", "}  // namespace qal", ""]
    return "\n".join(out)


def relation_tables(files, relations):
    """C++ tables of the relations: links by field index, the child key by its index."""
    by_name = {mf.name: mf for mf in files}

    def field_index(mf, name):
        names = [n.lower() for n in mf.resolved]
        if name.lower() not in names:
            sys.exit(f"relation: {mf.name} has no field {name}")
        return names.index(name.lower())

    out, defs = [], []
    rule = {"none": "None", "restrict": "Restrict", "cascade": "Cascade", "clear": "Clear"}
    for n, r in enumerate(relations):
        parent, child = by_name.get(r.parent), by_name.get(r.child)
        if not parent or not child:
            sys.exit(f"relation: unknown file {r.parent if not parent else r.child}")
        keys = [k[0].lower() for k in child.keys]
        if r.key.lower() not in keys:
            sys.exit(f"relation: {child.name} has no key {r.key}")
        key = child.keys[keys.index(r.key.lower())]
        leading = [p.lower() for p, _ in key[1]]
        wanted = [c.lower() for c, _ in r.fixed] + [c.lower() for _, c in r.links]
        if leading[:len(wanted)] != wanted:
            sys.exit(f"relation {r.parent}-{r.child}: {r.key} does not lead with {' '.join(wanted)}")
        pairs = ", ".join(f"{{{field_index(parent, p)}, {field_index(child, c)}}}" for p, c in r.links)
        out.append(f"constexpr LinkPair kLinks{n}[] = {{{pairs}}};")
        fixed = "{}"
        if r.fixed:
            values = ", ".join(f'{{{field_index(child, c)}, "{v}"}}' for c, v in r.fixed)
            out.append(f"constexpr LinkValue kFixed{n}[] = {{{values}}};")
            fixed = f"kFixed{n}"
        defs.append(f"    {{&{parent.name}_file, &{child.name}_file, {keys.index(r.key.lower())}, kLinks{n}, "
                    f"Rule::{rule[r.rules['update']]}, Rule::{rule[r.rules['delete']]}, {fixed}}},")
    if not defs:
        return ["const std::span<const RelationDef> kRelations;"]
    return out + ["const RelationDef kRelations[] = {"] + defs + ["};"]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    dictionary = data_dictionary.read(sys.argv[1])
    manifest = sys.argv[2] if len(sys.argv) > 2 else os.path.join(OUT, "records.manifest")
    files, types, relations = read_manifest(manifest)
    unresolved = []
    for mf in files:
        text = header(mf, dictionary.get(mf.name), types, unresolved)
        with open(os.path.join(OUT, f"{mf.name}.h"), "w", encoding="utf-8") as f:
            f.write(text)
        with open(os.path.join(OUT, f"{mf.name}.cpp"), "w", encoding="utf-8") as f:
            f.write(mf.source)
    cat = ["// Every declared data file and the relations between them. Written by tools/gen_records.py.",
           '#include "platform/data/database.h"', '#include "platform/data/relation_manager.h"', ""]
    cat += [f'#include "platform/data/records/{mf.name}.h"' for mf in files]
    cat += ["", "namespace qal::data {", "", "namespace {", "const FileDef* const kFiles[] = {"]
    cat += [f"    &{mf.name}_file," for mf in files]
    cat += ["};", "const Accessor kAccessors[] = {"]
    for mf in files:
        cat.append(f'    {{"{mf.prefix}", &Access_{mf.name}}},')
        cat += [f'    {{"{p}", &Access_{n}}},' for n, p in mf.aliases]
    cat += ["};"]
    cat += relation_tables(files, relations)
    cat += ["}  // namespace", "",
            "std::span<const FileDef* const> declared_files() { return kFiles; }",
            "std::span<const Accessor> declared_accessors() { return kAccessors; }",
            "std::span<const RelationDef> declared_relations() { return kRelations; }", "",
            "}  // namespace qal::data", ""]
    with open(os.path.join(OUT, "catalog.cpp"), "w", encoding="utf-8") as f:
        f.write("\n".join(cat))
    written = [os.path.join(OUT, f"{mf.name}{ext}") for mf in files for ext in (".h", ".cpp")]
    written.append(os.path.join(OUT, "catalog.cpp"))
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i"] + written, check=True)
    if unresolved:
        print("types guessed as text 20 (settle them with a 'type' line):", file=sys.stderr)
        for u in unresolved:
            print("  " + u, file=sys.stderr)


if __name__ == "__main__":
    main()
