#!/usr/bin/env bash
# The program as a package installs it, run from a folder outside the build and the sources: the
# installed host's demo on a fresh company until the step named, every step till then done (the
# federal tables, posting, paychecks, the e-mail and the designed layouts read shipped files).
#   installed_demo.sh install BUILD WORK STEP   cmake --install BUILD --prefix WORK/prefix
#   installed_demo.sh deb BUILD WORK STEP       cpack -G DEB in BUILD, the package unpacked in WORK/root
set -euo pipefail
how=$1
build=$2
work=$3
last=$4
rm -rf "$work"
mkdir -p "$work/elsewhere"

case "$how" in
  install)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
    prefix=$work/prefix
    ;;
  deb)
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") >"$work/cpack.log" ||
      { cat "$work/cpack.log"; exit 1; }
    deb=$(ls "$work"/package/*.deb)
    dpkg-deb --info "$deb" | grep -q '^ Depends: ' ||
      { echo "installed_demo.sh: the package names no dependencies" >&2; exit 1; }
    dpkg-deb -x "$deb" "$work/root"
    prefix=$work/root/usr
    # What Debian expects of a package: its copyright and changelog, the README and the example
    # scripts, stripped programs, no ldconfig run for a module only the host loads, and lintian.
    for f in copyright changelog.gz README.md host-scripts.md examples/post_demo_batch.script; do
      [ -f "$prefix/share/doc/qalpr/$f" ] || { echo "installed_demo.sh: usr/share/doc/qalpr/$f is missing" >&2; exit 1; }
    done
    gzip -t "$prefix/share/doc/qalpr/changelog.gz"
    for f in "$prefix"/lib/qalpr/libqalpr.so "$prefix/bin/qalpr" "$prefix/bin/EmailClient"; do
      file -L "$f" | grep -q ', stripped' || { echo "installed_demo.sh: $f is not stripped" >&2; exit 1; }
    done
    dpkg-deb -e "$deb" "$work/control"
    if grep -rq ldconfig "$work/control"; then
      echo "installed_demo.sh: the package runs ldconfig for a private module" >&2
      exit 1
    fi
    command -v lintian >/dev/null || { echo "installed_demo.sh: lintian is missing (scripts/setup.sh)" >&2; exit 1; }
    lintian --fail-on error --allow-root "$deb" >"$work/lintian.log" 2>&1 ||
      { cat "$work/lintian.log"; echo "installed_demo.sh: lintian found errors" >&2; exit 1; }
    ;;
esac

for f in bin/qalpr bin/EmailClient; do
  [ -x "$prefix/$f" ] || { echo "installed_demo.sh: $f was not installed" >&2; exit 1; }
done

cd "$work/elsewhere"
"$prefix/bin/qalpr" demo co >demo.log 2>&1 &
pid=$!
until grep -q "^$last  *done\$" demo.log; do
  if ! kill -0 "$pid" 2>/dev/null; then
    cat demo.log
    echo "installed_demo.sh: the installed demo ended before its step \"$last\"" >&2
    exit 1
  fi
  sleep 1
done
{ kill -KILL "$pid" && wait "$pid"; } 2>/dev/null || true
cat demo.log
if grep -q ' FAILED$' demo.log; then
  echo "installed_demo.sh: a step of the installed demo failed" >&2
  exit 1
fi
echo "installed demo done"
