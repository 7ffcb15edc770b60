# Shared by ./play, ./test and .ci/run: installs what is missing, and builds.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  librecast-dev libbox2d-dev libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  fonts-quicksand fonts-noto-color-emoji
  abcmidi fluidsynth sox musescore-general-soundfont-small
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool xfonts-base
)

# install_packages PACKAGE...
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. The build needs your system's equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please have these packages installed, then try again: ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER TARGET, from the top of the repository
build() {
  install_packages "${GAME_PACKAGES[@]}"
  cmake --preset "$1" --log-level=WARNING -DPAWS_WERROR="${PAWS_WERROR:-OFF}" >/dev/null
  cmake --build "$2" --target "$3" >&2
}
