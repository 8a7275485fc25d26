#!/usr/bin/env bash
# Sets up T.O.R.K. on Debian 12 and then starts the program, runs every test or makes the package.
#   bash tools/setup.sh run      install, build, start the program (simulated instrument, demo folder)
#   bash tools/setup.sh test     install, build, run every test
#   bash tools/setup.sh package  install, build for /usr in build-package/, make and check the .deb
#   bash tools/setup.sh sanitize install, build every test with AddressSanitizer and
#                                UndefinedBehaviorSanitizer in build-sanitize/, run them
#   bash tools/setup.sh fuzz [SECONDS]  install clang, build the fuzz targets, run each SECONDS
# Safe to run again: installed packages and an existing build are reused.
set -euo pipefail

mode="${1:-}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TORK_BUILD_DIR:-$root/build}"
step="starting"
trap 'echo "tools/setup.sh: failed while ${step} (exit $?)" >&2' ERR

case "$mode" in
  run|test|package|sanitize|fuzz) ;;
  *) echo "usage: bash tools/setup.sh run|test|package|sanitize|fuzz" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql libpq-dev qt6-qpa-plugins libgl-dev
  libhidapi-dev libudev-dev libcups2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  umockdev libumockdev-dev
  fonts-liberation fonts-wine fonts-dejavu-core fonts-droid-fallback fonts-arphic-uming
  poppler-utils sqlite3 xvfb xauth xdg-utils openbox x11-utils
  help2man man-db dpkg-dev file lintian desktop-file-utils appstream bash-completion
)
# The tests run the records against a throwaway database server of their own, check the
# verified connection to it with certificates of a test authority that openssl makes, and read
# the CSV exports back with Python's csv module.
if [ "$mode" = test ] || [ "$mode" = sanitize ]; then packages+=(postgresql-15 openssl python3); fi
# They check the FHIR bundles with a validator that runs on Node.js (any Node.js with npm will do).
if { [ "$mode" = test ] || [ "$mode" = sanitize ]; } && ! { command -v node && command -v npm; } >/dev/null; then
  packages+=(nodejs npm)
fi
# The fuzz targets need clang with libFuzzer and its sanitizer runtimes, and llvm-symbolizer
# for readable reports.
if [ "$mode" = fuzz ]; then packages+=(clang libclang-rt-14-dev llvm); fi

step="installing Debian packages"
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "tools/setup.sh: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

step="configuring the build"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so a fresh clone elsewhere reuses the compiler cache.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true

if [ "$mode" = package ]; then
  # A build of its own for /usr with Debian's hardening flags; the tests are not part of it.
  build="${TORK_PACKAGE_BUILD_DIR:-$root/build-package}"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_INSTALL_PREFIX=/usr -DTORK_BUILD_TESTS=OFF -DTORK_BUILD_BENCH=OFF
  else
    cmake "$build" >/dev/null
  fi

  step="building"
  cmake --build "$build" -j "$(nproc)"

  step="making the package"
  cpack --config "$build/CPackConfig.cmake" -B "$build"
  version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
  deb="$build/tork_${version}_$(dpkg --print-architecture).deb"
  test -f "$deb"

  step="checking the package (desktop entry, AppStream metadata, lintian)"
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  dpkg-deb -x "$deb" "$scratch"
  desktop-file-validate "$scratch/usr/share/applications/tork.desktop"
  appstreamcli validate --no-net "$scratch"/usr/share/metainfo/*.metainfo.xml
  lintian --allow-root --fail-on error --info "$deb"

  echo "The package is $deb"
  echo "Install it with: apt install $deb"
  exit 0
fi

if [ "$mode" = fuzz ]; then
  step="fuzzing"
  shift
  exec bash "$root/tools/fuzz.sh" "$@"
fi

sanitizing=()
if [ "$mode" = sanitize ]; then
  # A build of its own: every library and test with the sanitizers, no benchmarks.
  build="${TORK_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
  sanitizing=(-DTORK_SANITIZE="address;undefined" -DTORK_BUILD_BENCH=OFF)
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${sanitizing[@]}"
else
  cmake "$build" >/dev/null
fi

step="building"
if [ "$mode" = run ]; then
  # A first start needs the program, the tool and the delivered data, not the tests and benchmarks.
  cmake --build "$build" -j "$(nproc)" --target tork_program
else
  cmake --build "$build" -j "$(nproc)"
fi

if [ "$mode" = test ] || [ "$mode" = sanitize ]; then
  step="installing the FHIR validator of the tests (npm ci in tests/fhir-validator)"
  validator="$root/tests/fhir-validator"
  if [ ! -f "$validator/node_modules/.package-lock.json" ] || [ "$validator/package-lock.json" -nt "$validator/node_modules/.package-lock.json" ]; then
    (cd "$validator" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi

if [ "$mode" = test ]; then
  step="running the tests"
  cd "$build"
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
  exit 0
fi

if [ "$mode" = sanitize ]; then
  step="running the tests under the sanitizers"
  cd "$build"
  # Leaks of the system's own libraries (fonts, X) are not ours; tools/lsan.supp names them.
  # alloc_dealloc_mismatch=0: libstdc++ 12 frees std::stable_sort's temporary buffer in a way
  # the check mistakes for free() of new'd memory. verify_asan_link_order=0: the instrument
  # tests run under umockdev, whose preload library comes before the sanitizer runtime.
  # No strict_string_checks: the X keyboard library strndup()s names that have no NUL.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:alloc_dealloc_mismatch=0:verify_asan_link_order=0"
  export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # The package tests check the packaging, not the code: the default run has them.
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -LE package --timeout 900
  exit 0
fi

step="starting the program"
demo="$root/demo-program-folder"
args=(--simulate --program-folder "$demo")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop display found; starting the program on a virtual display (xvfb-run)."
  exec xvfb-run -a "$build/src/ui/tork" "${args[@]}"
fi
exec "$build/src/ui/tork" "${args[@]}"
