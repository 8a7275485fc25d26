#!/usr/bin/env bash
# Makes the Debian package of a build tree in a temporary folder and checks it as an installer
# and a practitioner meet it: its control fields and maintainer scripts, its files, lintian,
# and the programs of the unpacked package at work on a new program folder.
#   bash package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -uo pipefail

build=$1 source=$2 version=$3
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The unpacked programs must not see the caller's own folders.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

passed=0
failed=0
check() {  # DESCRIPTION COMMAND...: counts the command's success
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}
contains() { grep -qF -- "$2" <<<"$1"; }
quiet() { "$@" >/dev/null 2>&1; }
equals() { [ "$1" = "$2" ] || { echo "  expected \"$2\", got \"$1\""; return 1; }; }

# --- the package ---------------------------------------------------------------------------
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "0 passed, 1 failed"
    exit 1
fi
deb="$work/out/tork_${version}_${arch}.deb"
check "the package is named tork_${version}_${arch}.deb" test -f "$deb"
[ -f "$deb" ] || { echo "$passed passed, $failed failed"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
check "Package is tork" equals "$(field Package)" tork
check "Version is the project's" equals "$(field Version)" "$version"
check "Architecture is the machine's" equals "$(field Architecture)" "$arch"
check "Maintainer is named" contains "$(field Maintainer)" "<"
depends=$(field Depends)
# From dpkg-shlibdeps: the libraries the programs link, each with a version.
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libhidapi-hidraw0 libudev1 libstdc++6; do
    check "Depends names $library with a version" grep -qE "(^|, )${library//+/\\+} \(>= [^)]+\)" <<<"$depends"
done
# What Qt only loads at run time.
check "Depends names the SQLite driver of Qt" contains "$depends" "libqt6sql6-sqlite"
check "Depends names the platform plugins of Qt" contains "$depends" "qt6-qpa-plugins"
recommends=$(field Recommends)
check "Recommends names Qt's own translations" contains "$recommends" "qt6-translations-l10n"
check "Recommends names a font with the Chinese characters" contains "$recommends" "fonts-arphic-uming | fonts-noto-cjk"
check "dpkg-deb -I describes the package" contains "$(dpkg-deb -I "$deb")" "Description: meridian energy analysis"

# The maintainer scripts reload the udev rules after install and removal.
dpkg-deb -e "$deb" "$work/control"
for script in postinst postrm; do
    check "$script is executable" test -x "$work/control/$script"
    check "$script is sound shell" sh -n "$work/control/$script"
    check "$script reloads the udev rules" grep -q "udevadm control --reload-rules" "$work/control/$script"
    check "$script triggers the hidraw devices" grep -q "udevadm trigger --subsystem-match=hidraw" "$work/control/$script"
done

# --- its files -----------------------------------------------------------------------------
listing=$(dpkg-deb -c "$deb")
paths=$(awk '{print $6}' <<<"$listing")
for path in \
    ./usr/bin/tork ./usr/bin/tork-tool \
    ./usr/share/tork/KaSpa_60.mdb ./usr/share/tork/torkE.mdb ./usr/share/tork/torkKA.mdb \
    ./usr/share/tork/Data/PLh1.bmp ./usr/share/tork/Data/CRf6.bmp ./usr/share/tork/Data/kabkmg.msi \
    ./usr/share/tork/icons/tork-logo.png ./usr/share/tork/profiles/balanced.json \
    ./usr/share/tork/translations/tork_de.qm ./usr/share/tork/translations/tork_zh_TW.qm \
    ./usr/lib/udev/rules.d/70-tork.rules \
    ./usr/share/applications/tork.desktop \
    ./usr/share/man/man1/tork.1.gz ./usr/share/man/man1/tork-tool.1.gz \
    ./usr/share/bash-completion/completions/tork-tool \
    ./usr/share/doc/tork/copyright ./usr/share/doc/tork/changelog.gz; do
    check "the package holds $path" grep -qxF -- "$path" <<<"$paths"
done
for size in 16 22 24 32 48 64 128 256; do
    check "the package holds the ${size}x${size} icon" grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/tork.png" <<<"$paths"
done
check "the package holds one AppStream file" equals "$(grep -c '^./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$paths")" 1
check "the package holds the 72 point pictures" equals "$(grep -c '^./usr/share/tork/Data/.*\.bmp$' <<<"$paths")" 72
check "the package holds the 4 chart backgrounds" equals "$(grep -c '^./usr/share/tork/Data/.*\.msi$' <<<"$paths")" 4
check "every file lies under /usr" equals "$(grep -v -e '^\./$' -e '^\./usr/' <<<"$paths")" ""
check "nothing lies under /usr/local" equals "$(grep -c '^\./usr/local' <<<"$paths")" 0
check "every file belongs to root" equals "$(awk '$2 != "root/root"' <<<"$listing")" ""
check "the program's icon folder links to the icon theme" \
    grep -qE '^l.* \./usr/share/tork/icons/hicolor -> \.\./\.\./icons/hicolor$' <<<"$listing"

root="$work/root"
dpkg-deb -x "$deb" "$root"
check "the udev rule is the project's" cmp -s "$root/usr/lib/udev/rules.d/70-tork.rules" "$source/data/udev/70-tork.rules"
check "the desktop entry is valid" desktop-file-validate "$root/usr/share/applications/tork.desktop"
check "the desktop entry starts tork" grep -qx "Exec=tork" "$root/usr/share/applications/tork.desktop"
check "the desktop entry's icon is tork" grep -qx "Icon=tork" "$root/usr/share/applications/tork.desktop"
metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)
check "the AppStream file is valid" appstreamcli validate --no-net "$metainfo"
check "the AppStream file launches the desktop entry" grep -q '<launchable type="desktop-id">tork.desktop</launchable>' "$metainfo"
check "the AppStream release is the project's version" grep -q "<release version=\"$version\"" "$metainfo"
check "the change log's latest entry is this version" equals "$(zcat "$root/usr/share/doc/tork/changelog.gz" | head -n 1)" "tork ($version) unstable; urgency=medium"
check "the completion is sound bash" bash -n "$root/usr/share/bash-completion/completions/tork-tool"

for page in tork tork-tool; do
    file="$root/usr/share/man/man1/$page.1.gz"
    warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
    check "man $page renders without warnings" equals "$warnings" ""
    check "man $page names version $version" grep -q "^\.TH .*\"$page $version\"" <(zcat "$file")
done
tool="$root/usr/bin/tork-tool"
man_tool=$(zcat "$root/usr/share/man/man1/tork-tool.1.gz")
for command in $("$tool" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p'); do
    check "man tork-tool describes the command $command" grep -qx "\.SS $command" <<<"$man_tool"
done
check "man tork describes --simulate" contains "$(zcat "$root/usr/share/man/man1/tork.1.gz")" '\-\-simulate'

# --- the unpacked programs at work ---------------------------------------------------------
check "tork-tool --version" equals "$("$tool" --version)" "tork-tool $version"
check "tork --version" contains "$("$root/usr/bin/tork" --version 2>/dev/null)" "$version"

# A picture that only the unpacked tree has shows that the delivered data comes from there.
cp "$root/usr/share/tork/Data/PLh1.bmp" "$root/usr/share/tork/Data/unpacked-only.bmp"
snapshot() { (cd "$root" && find . -printf '%p %y %s %m\n' | sort && find . -type f -exec md5sum {} + | sort); }
snapshot >"$work/before"

folder="$work/program folder"
upgrade=$("$tool" db upgrade --program-folder "$folder" 2>&1)
status=$?
check "db upgrade on a new program folder succeeds" equals "$status" 0
for name in KaSpa_60.mdb torkE.mdb torkKA.mdb; do
    check "db upgrade copies the delivered $name" contains "$upgrade" "Copied the delivered $name."
    check "the copied $name is the unpacked one" cmp -s "$folder/$name" "$root/usr/share/tork/$name"
done
check "db upgrade takes the pictures of the unpacked tree" cmp -s "$folder/Data/unpacked-only.bmp" "$root/usr/share/tork/Data/unpacked-only.bmp"
check "db upgrade copies all 77 pictures" equals "$(find "$folder/Data" -type f | wc -l)" 77
# File names of the program folder compare without regard to case.
check "db upgrade makes the main database" equals "$(find "$folder" -maxdepth 1 -iname tork6.mdb -size +0 | wc -l)" 1
check "the program folder passes db check" quiet "$tool" db check --program-folder "$folder"
check "nothing was written into the unpacked /usr" cmp -s "$work/before" <(snapshot)
# The unpacked tool finds the translations beside its delivered data.
"$tool" report --language de --out "$work/bericht.pdf" --program-folder "$folder" \
    "$source/tests/fixtures/golden/profile-balanced.input.json" >/dev/null 2>&1
check "the unpacked tork-tool prints a German report" contains "$(pdftotext "$work/bericht.pdf" - 2>/dev/null)" "Körperenergie"

# --- lintian -------------------------------------------------------------------------------
lintian --allow-root --fail-on error --info "$deb" >"$work/lintian.log" 2>&1
status=$?
check "lintian reports no error" equals "$status" 0
sed 's/^/  lintian: /' "$work/lintian.log"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
