#!/usr/bin/env bash
# Builds the Debian package of BUILD_DIR and checks it as an administrator
# would meet it: the files it installs, its dependencies, its desktop entry,
# that the packaged program finds its driver library, and what its postinst
# and postrm do to a (scratch) root on first installation, an upgrade and a
# purge.
# Usage: check_package.sh BUILD_DIR PROGRAM_DIR GROUP
set -uo pipefail
build=$1
program_dir=$2
group=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAILED: cpack" >&2; exit 1; }
deb=$(ls "$work"/out/*.deb)

# The files: the program folder, the defaults of a first installation, the
# desktop entry and its icon; the presets and the .chm when the build has them.
expected=(
  "$program_dir/tallyo" "$program_dir/libvarnel.so" "$program_dir/tallyo-help.html"
  "$program_dir/defaults/CARD.CFG"
  /usr/share/applications/tallyo.desktop /usr/share/icons/hicolor/scalable/apps/tallyo.svg)
[ -e "$build/bin/tallyo.chm" ] && expected+=("$program_dir/tallyo.chm")
if [ -d "$build/bin/카드설정파일" ]; then
  while IFS= read -r f; do expected+=("$program_dir/카드설정파일/$f"); done \
    < <(cd "$build/bin/카드설정파일" && find . -type f -printf '%P\n')
fi
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t --no-recursion | sed -n 's|^\./|/|; /[^/]$/p' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "package files differ: $(diff <(echo "$wanted") <(echo "$actual"))"

depends=$(dpkg-deb -f "$deb" Depends)
for package in qt6-translations-l10n fonts-nanum libqt6widgets6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

root=$work/root
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/tallyo.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
LC_ALL=C.UTF-8 grep -qP '^Name=.*\p{Hangul}' "$desktop" || fail "the desktop entry's name is not Korean"
exec_path=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_path" = "$program_dir/tallyo" ] && [ -x "$root$exec_path" ] ||
  fail "Exec=$exec_path is not the packaged program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -e "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon named $icon"

# The program finds the driver library beside itself, wherever the folder is.
# (ldd's whole output first: grep -q leaving early would make pipefail see a SIGPIPE.)
libraries=$(ldd "$root$program_dir/tallyo")
grep -qF "libvarnel.so => $root$program_dir/libvarnel.so" <<<"$libraries" ||
  fail "the packaged program does not find the packaged libvarnel.so"

# The maintainer scripts on a scratch root (dpkg's DPKG_ROOT): the group, the
# shared folder, the starting configuration, an upgrade that keeps the users'
# files, and a purge that keeps the upload files.
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: the maintainer script checks change owners and need root"
else
  postinst=$work/control/postinst
  dpkg-deb -e "$deb" "$work/control"
  system_groups=$(cat /etc/group)
  mkdir -p "$root/etc"
  printf 'root:x:0:\n' >"$root/etc/group"
  printf 'root:*::\n' >"$root/etc/gshadow"
  folder=$root$program_dir
  DPKG_ROOT=$root sh "$postinst" configure || fail "postinst (first installation)"
  gid=$(awk -F: -v g="$group" '$1 == g { print $3 }' "$root/etc/group")
  [ -n "$gid" ] || fail "postinst made no group $group"
  [ "$(stat -c '%g %a' "$folder")" = "$gid 2775" ] ||
    fail "program folder: $(stat -c '%g %a' "$folder"), not group $gid mode 2775"
  [ "$(cat "$folder/varnel.cfg")" = 0 ] || fail "varnel.cfg: $(cat "$folder/varnel.cfg")"
  cmp -s "$folder/CARD.CFG" "$folder/defaults/CARD.CFG" || fail "CARD.CFG is not the default"
  for f in varnel.cfg CARD.CFG; do
    [ "$(stat -c '%g %A' "$folder/$f")" = "$gid -rw-rw-r--" ] ||
      fail "$f: $(stat -c '%g %A' "$folder/$f")"
  done

  # A user's settings and upload files from before an upgrade.
  printf 'changed' >"$folder/CARD.CFG"
  chmod 644 "$folder/CARD.CFG"
  mkdir -m 755 "$folder/VELMOR"
  printf 'B\r\n' >"$folder/VELMOR/a.CSV"
  chmod 644 "$folder/VELMOR/a.CSV"
  DPKG_ROOT=$root TALLYO_SCHOOL_KIND=1 sh "$postinst" configure || fail "postinst (upgrade)"
  [ "$(cat "$folder/CARD.CFG")" = changed ] || fail "the upgrade replaced CARD.CFG"
  [ "$(cat "$folder/varnel.cfg")" = 0 ] || fail "the upgrade replaced varnel.cfg"
  [ "$(stat -c '%g %A' "$folder/CARD.CFG")" = "$gid -rw-rw-r--" ] || fail "CARD.CFG not shared"
  [ "$(stat -c '%g %A' "$folder/VELMOR")" = "$gid drwxrwsr-x" ] ||
    fail "VELMOR: $(stat -c '%g %A' "$folder/VELMOR")"
  [ "$(stat -c '%g %A' "$folder/VELMOR/a.CSV")" = "$gid -rw-rw-r--" ] ||
    fail "VELMOR/a.CSV: $(stat -c '%g %A' "$folder/VELMOR/a.CSV")"
  [ "$(grep -c "^$group:" "$root/etc/group")" = 1 ] || fail "the upgrade added the group again"

  # A high school's first installation.
  rm "$folder/varnel.cfg"
  DPKG_ROOT=$root TALLYO_SCHOOL_KIND=1 sh "$postinst" configure || fail "postinst (high school)"
  [ "$(cat "$folder/varnel.cfg")" = 1 ] || fail "varnel.cfg for a high school: $(cat "$folder/varnel.cfg")"

  # Purging removes the configuration and keeps the upload files.
  DPKG_ROOT=$root sh "$work/control/postrm" purge || fail "postrm purge"
  for f in varnel.cfg CARD.CFG; do [ ! -e "$folder/$f" ] || fail "purge left $f"; done
  [ -e "$folder/VELMOR/a.CSV" ] || fail "purge removed the upload files"

  [ "$(cat /etc/group)" = "$system_groups" ] || fail "the maintainer scripts changed this machine's groups"
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "package $(basename "$deb"): files, desktop entry, library lookup and postinst as expected"
