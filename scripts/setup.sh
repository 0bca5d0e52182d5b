# Sourced by ./run and ./test: installs the Debian packages the build needs when missing and
# configures the build folder.
set -euo pipefail

TW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TW_BUILD="${TW_BUILD:-$TW_ROOT/build}"

TW_PACKAGES=(
  cmake ninja-build g++ clang clang-format pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libdds-dev
  fonts-wqy-microhei fonts-dejavu-core
  poppler-utils xvfb xauth xdotool imagemagick desktop-file-utils
)

tw_install_packages() {
  local missing=()
  for p in "${TW_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then return 0; fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# tw_build <build folder> [extra cmake arguments...]
tw_build() {
  local dir="$1"; shift
  cmake -S "$TW_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
