#!/usr/bin/env python3
"""Walks a demo company's folders as the files' receivers would read them and fails on what
leaks: a file holding a demo employee's Social Security number that group or others may read, a
PDF or a mail capture so readable, and any work file a run left behind.

    demo_walk.py COMPANY_FOLDER

The folders walked: the company folder (its PDF, mail and check-file folders lie inside it) and
the demo's scratch folders in this user's temporary folder, which are named after the company
folder's path."""
import email
import email.policy
import os
import re
import stat
import subprocess
import sys
import tempfile

SSN = re.compile(rb"900-?00-?02\d\d")
# The company's database is guarded as the company folder is, not as a file handed on.
DATABASE = re.compile(r"^company\.db(-wal|-shm|-journal)?$")
WORK = [re.compile(p) for p in (r"\.part", r"\.tmp$", r"^W2\.txt$", r"^TempW2s.*\.pdf$", r"^W2_Emp_.*\.pdf$")]


def fnv1a(text):
    h = 2166136261
    for b in text.encode():
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return "%08x" % h


def scratch_folders(company):
    """The demo's folder of the user's own under the home (the company folder is walked anyway)."""
    home = os.environ.get("HOME") or ""
    stem = os.path.join(home, ".qalpr-demo-%s-%s" % (fnv1a(company), os.geteuid()))
    if not home or not os.path.isdir(home):
        return []
    out = [p for p in [stem] if os.path.isdir(p)]
    out += [os.path.join(home, n) for n in os.listdir(home) if n.startswith(os.path.basename(stem) + "-")]
    return out


def texts(path, data):
    """The file's bytes, and what its receiver reads of it: a PDF's text, a message's parts."""
    yield data
    if data.startswith(b"%PDF"):
        r = subprocess.run(["pdftotext", "-q", path, "-"], capture_output=True)
        yield r.stdout
    if path.endswith(".eml"):
        msg = email.message_from_bytes(data, policy=email.policy.default)
        for part in msg.walk():
            payload = part.get_payload(decode=True)
            if payload:
                yield payload


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    company = sys.argv[1]
    faults = []
    walked = 0
    for top in [company] + scratch_folders(company):
        for folder, dirs, files in os.walk(top):
            for name in files:
                path = os.path.join(folder, name)
                st = os.lstat(path)
                if not stat.S_ISREG(st.st_mode):
                    continue
                walked += 1
                shared = st.st_mode & (stat.S_IRGRP | stat.S_IROTH)
                captured = folder.endswith("_files")  # a message's attachments, as received
                if any(w.search(name) for w in WORK) and not captured:
                    faults.append("work file left: " + path)
                if not shared or DATABASE.match(name):
                    continue
                mode = "%o" % (st.st_mode & 0o777)
                if name.lower().endswith((".pdf", ".eml")) or "Mail" in folder:
                    faults.append("readable by others (%s): %s" % (mode, path))
                    continue
                with open(path, "rb") as f:
                    data = f.read()
                if any(SSN.search(t) for t in texts(path, data)):
                    faults.append("an SSN readable by others (%s): %s" % (mode, path))
    for f in faults:
        print(f)
    print("%d files walked, %d faults" % (walked, len(faults)))
    return 1 if faults or walked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
