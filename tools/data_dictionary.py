"""Reads the data dictionary (markdown): files, their fields with types, and their keys."""
import re
from dataclasses import dataclass, field as dfield


@dataclass
class Field:
    name: str
    type: str          # as written in the dictionary
    where: str


@dataclass
class Key:
    name: str
    components: str
    uniqueness: str
    named_in: str


@dataclass
class File:
    name: str
    prefix: str
    fields: list = dfield(default_factory=list)
    keys: list = dfield(default_factory=list)


def read(path):
    text = open(path, encoding="utf-8").read()
    files = {}
    for section in re.split(r"^## ", text, flags=re.M)[1:]:
        head = section.split("\n", 1)[0]
        m = re.match(r"`([^`]+)` \(prefix `([^`]+)`\)", head)
        if not m:
            continue
        f = File(m.group(1), m.group(2))
        for line in section.split("\n"):
            if line.startswith("| `"):
                cells = [c.strip() for c in line.strip().strip("|").split("|")]
                name = re.match(r"`([^`]+)`", cells[0]).group(1)
                f.fields.append(Field(name.split(":", 1)[-1], cells[1], cells[-1]))
            elif line.startswith("- `"):
                km = re.match(r"- `([^`]+)` — components: (.*?) — (.*?); unique/duplicates: ([^;]*); named in (.*)", line)
                if km:
                    f.keys.append(Key(km.group(1).split(":", 1)[-1], km.group(2), km.group(4), km.group(5)))
        files[f.name] = f
    return files
