#!/bin/bash
# Two stations make their W-2 electronic files at once on one company (a copy of the demo's):
# two host calls at a time, each running its own definition from the W-2 list. Each file
# is whole and its own: records of 512 characters and CR LF in the order RA RE (RW [RO])... RT
# [RU] RF, its own submitter's user id in RA, RT counting its RW records, RF the total; owner-only;
# no work copy left in the company folder or beside the files.
#   two_w2_efiles.sh QALPR DEMO_COMPANY SCRIPTS_FOLDER
set -u
qalpr=$1 demo=$2 here=$3
work=$(mktemp -d /tmp/qw2.XXXXXX) || exit 1  # short: a definition keeps folder and file in 60
trap 'rm -rf "$work"' EXIT
co=$work/co files=$work/files
mkdir "$files" "$co"
"$qalpr" copy-company "$demo" "$co" >"$work/copy.log" 2>&1 || { cat "$work/copy.log"; exit 1; }
sed "s|@FOLDER@|$files|g" "$here/two_w2_efiles_setup.script" >"$work/setup.script"
"$qalpr" call "$co" BrowseW2Limits --script "$work/setup.script" >"$work/setup.log" 2>&1 ||
  { cat "$work/setup.log"; exit 1; }
for n in One Two; do
  sed "s|@TITLE@|Station $n|g" "$here/two_w2_efiles_run.script" >"$work/run$n.script"
done
# Each station makes its file three times over, the other's runs going on beside its own.
station() {
  for round in 1 2 3; do
    "$qalpr" call "$co" BrowseW2Limits --script "$work/run$1.script" >"$work/$1.$round.log" 2>&1 || return 1
    # The demo year's overtime goes in box 12 code TT, which the file has no place for yet: the
    # file is saved, not called ready.
    grep -q "Electronic file was saved as" "$work/$1.$round.log" || return 1
  done
}
station One & one=$!
station Two & two=$!
wait $one; rc_one=$?
wait $two; rc_two=$?
if [ $rc_one -ne 0 ] || [ $rc_two -ne 0 ]; then
  cat "$work"/*.[123].log
  exit 1
fi
python3 - "$files/W2one.txt" ONE11111 "$files/W2two.txt" TWO22222 <<'PY' || exit 1
import os, stat, sys
args = sys.argv[1:]
for path, user in zip(args[0::2], args[1::2]):
    data = open(path, 'rb').read()
    mode = stat.S_IMODE(os.stat(path).st_mode)
    assert mode == 0o600, (path, oct(mode))
    assert len(data) % 514 == 0, (path, len(data))
    recs = [data[i:i + 514] for i in range(0, len(data), 514)]
    assert all(r[512:] == b'\r\n' for r in recs), path
    kinds = [r[:2].decode() for r in recs]
    assert kinds[:2] == ['RA', 'RE'] and kinds[-1] == 'RF', (path, kinds[:2], kinds[-1])
    assert kinds.count('RA') == 1 and kinds.count('RF') == 1 and kinds.count('RT') == 1, path
    assert recs[0][11:19].decode() == user, (path, recs[0][11:19])
    rw = kinds.count('RW')
    rt = recs[kinds.index('RT')]
    assert int(rt[2:9]) == rw, (path, rt[2:9], rw)
    assert int(recs[-1][7:16]) == rw, (path, recs[-1][7:16], rw)
    assert rw > 0, path
    wages = sum(int(r[187:198]) for r in recs if r[:2] == b'RW')
    assert int(rt[9:24]) == wages, (path, rt[9:24], wages)
print('both files whole')
PY
left=$(find "$co" "$files" \( -name 'W2.txt' -o -name '*.part*' \) -print)
if [ -n "$left" ]; then
  printf 'work files left:\n%s\n' "$left"
  exit 1
fi
echo "two stations' electronic files each whole"
