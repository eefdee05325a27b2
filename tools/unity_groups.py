#!/usr/bin/env python3
"""Batches a target's sources for a unity (jumbo) build so that no two files of a batch declare the
same file-local name: names in an anonymous namespace, and `static`, `constexpr` or `const` names at
namespace scope, which a unity build puts in one translation unit. Files are taken in order and
each goes into the first batch that has room and none of its names.

    unity_groups.py BATCH_SIZE FILE...

prints one line per file, "<batch> <file>". The reading of C++ is rough (comments, strings and
nesting); a clash it misses shows as a "conflicting declaration" error: rename the file-local
name, or list the file in the folder's QALPR_UNITY_ALONE.
"""
import re
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*|::|\S")
KEYWORDS = {
    "const", "constexpr", "static", "inline", "extern", "struct", "class", "enum", "union", "using",
    "typedef", "template", "typename", "operator", "unsigned", "signed", "long", "short", "int", "char",
    "bool", "double", "float", "void", "auto", "std", "thread_local", "mutable", "volatile", "noexcept",
    "final", "override", "decltype", "sizeof", "return", "namespace", "friend", "virtual", "explicit",
}


def strip(source):
    """The source without comments, string and character literals or preprocessor lines."""
    out = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            j = source.find("\n", i)
            i = n if j < 0 else j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c == "R" and source.startswith('R"', i) and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            j = source.find("(", i + 2)
            delimiter = source[i + 2:j]
            k = source.find(")" + delimiter + '"', j + 1)
            out.append('""')
            i = n if k < 0 else k + len(delimiter) + 2
        elif c in "\"'":
            j = i + 1
            while j < n and source[j] != c:
                j += 2 if source[j] == "\\" else 1
            out.append('""' if c == '"' else "0")
            i = j + 1
        elif c == "#" and (i == 0 or source[source.rfind("\n", 0, i) + 1:i].strip() == ""):
            # A preprocessor line, with its continuations.
            j = i
            while True:
                j = source.find("\n", j)
                if j < 0 or source[j - 1] != "\\":
                    break
                j += 1
            i = n if j < 0 else j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def declared_name(statement):
    """The name a namespace-scope declaration declares, or None."""
    tokens = [t for t in statement if t != "::"]
    if not tokens:
        return None
    head = tokens[0]
    if head in ("struct", "class", "union", "enum"):
        rest = [t for t in tokens[1:] if t not in ("class", "struct", "final")]
        for t in rest:
            if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS:
                return t
            break
        return None
    if head == "using" and len(tokens) > 2 and tokens[2] == "=":
        # Declaring an alias again for the same type is allowed: only another type clashes.
        target = [t for t in tokens[3:] if re.match(r"[A-Za-z_]\w*$", t)]
        return tokens[1] + "=" + (target[-1] if target else "")
    if head == "using" and len(tokens) > 2 and tokens[1] != "namespace" and "=" not in tokens:
        # A using-declaration (using report::ControlKind;) declares the name for what it names.
        names = [t for t in tokens[1:] if re.match(r"[A-Za-z_]\w*$", t)]
        return names[-1] + "=" + "".join(names) if names else None
    if head in ("using", "typedef", "friend", "namespace"):
        return None
    # A macro's use (TEST_F(...), QALPR_WINDOW(...)) declares what the macro makes of its arguments.
    if re.match(r"[A-Z][A-Z0-9_]*$", head) and len(tokens) > 1 and tokens[1] == "(":
        return None
    # The last name before the first "(", "=", "{", "[" or ";" outside angle brackets.
    depth = 0
    last = None
    for t in tokens:
        if t == "<":
            depth += 1
        elif t == ">" and depth:
            depth -= 1
        elif depth == 0 and t in ("(", "=", "{", "[", ";", ":"):
            break
        elif depth == 0 and re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS:
            last = t
    return last


def local_names(source):
    tokens = TOKEN.findall(strip(source))
    names = set()
    scopes = []  # "ns", "anon" or "other"
    statement = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "namespace":
            j = i + 1
            while j < len(tokens) and (tokens[j] == "::" or re.match(r"[A-Za-z_]\w*$", tokens[j])):
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                scopes.append("anon" if j == i + 1 else "ns")
                statement = []
                i = j + 1
                continue
        in_namespace = not scopes or scopes[-1] in ("ns", "anon")
        if t == "{":
            if in_namespace and statement:
                local = scopes and scopes[-1] == "anon"
                if local or statement[0] in ("static", "constexpr", "const", "using"):
                    name = declared_name(statement + ["{"])
                    if name:
                        names.add(name)
            scopes.append("other")
            statement = [] if in_namespace else statement
        elif t == "}":
            if scopes:
                scopes.pop()
            if not scopes or scopes[-1] in ("ns", "anon"):
                statement = []
        elif t == ";":
            if in_namespace and statement:
                local = scopes and scopes[-1] == "anon"
                if local or statement[0] in ("static", "constexpr", "const", "using"):
                    name = declared_name(statement)
                    if name:
                        names.add(name)
            if in_namespace:
                statement = []
        elif in_namespace:
            statement.append(t)
        i += 1
    return names


def clashes(taken, names):
    """Whether a batch holding `taken` (name -> alias target, or None) can take `names` too."""
    for name, target in names.items():
        if name in taken and (target is None or taken[name] != target):
            return True
    return False


def main():
    size = int(sys.argv[1])
    files = []
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8", errors="replace") as f:
            source = strip(f.read())
        names, brought = {}, {}
        for name in local_names(source):
            alias, _, target = name.partition("=")
            names[alias] = target or None
            if target and target.endswith(alias) and target != alias:
                brought[alias] = target  # a using-declaration: using report::ControlKind;
        files.append((path, source, names, brought))

    # A name that using-declarations bring in from different namespaces (report::ControlKind,
    # framework::ControlKind) means, in the files after one of them, what it brought: a file naming
    # it unqualified shares a batch only with files that give it the same meaning.
    targets = {}
    for _, _, _, brought in files:
        for alias, target in brought.items():
            targets.setdefault(alias, set()).add(target)
    ambiguous = {alias for alias, found in targets.items() if len(found) > 1}

    batches = []  # [meanings, taken names, paths]
    for path, source, names, brought in files:
        meanings = {}
        if ambiguous:
            tokens = TOKEN.findall(source)
            for i, t in enumerate(tokens):
                if t in ambiguous and (i == 0 or tokens[i - 1] != "::"):
                    meanings[t] = brought.get(t, "")
        for batch in batches:
            agree = all(batch[0].get(n, m) == m for n, m in meanings.items())
            if agree and len(batch[2]) < size and not clashes(batch[1], names):
                batch[0].update(meanings)
                batch[1].update(names)
                batch[2].append(path)
                break
        else:
            batches.append([dict(meanings), dict(names), [path]])
    for number, (_, _, paths) in enumerate(batches):
        for path in paths:
            print(number, path)


if __name__ == "__main__":
    main()
