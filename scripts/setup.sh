# Shared set-up for run.sh, test.sh and bench/run.sh (sourced, not run).
# Qt's own catalogues (qt_de.qm, qtbase_de.qm, ...) translate Qt's texts in a translated interface;
# the CJK fonts draw Chinese, Japanese and Korean texts instead of boxes.
QUILLGRID_PACKAGES=(cmake ninja-build g++ ccache pkg-config zlib1g-dev
  qt6-base-dev qt6-svg-dev qt6-5compat-dev qt6-tools-dev qt6-l10n-tools libgl-dev tzdata
  qt6-image-formats-plugins qt6-translations-l10n fonts-noto-cjk)
# What scripts/screenshot.sh (and so the test "screenshot") needs: a private X server, a window
# manager that frames the windows, and the X tools that wait for a window and grab it.
QUILLGRID_SCREEN_PACKAGES=(xvfb openbox x11-apps x11-utils imagemagick)

quillgrid_jobs() { echo "${QUILLGRID_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

quillgrid_install_packages() {
  local missing=() p
  for p in "${QUILLGRID_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# quillgrid_build DIR BUILD_TYPE [cmake args...]
quillgrid_build() {
  local dir=$1 type=$2; shift 2
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  elif grep -q '^QUILLGRID_XVFB:FILEPATH=.*NOTFOUND' "$dir/CMakeCache.txt" && command -v Xvfb >/dev/null; then
    # Configured before Xvfb was installed: look again, so that the screen test is added.
    cmake "$dir" >/dev/null
  fi
  cmake --build "$dir" -j"$(quillgrid_jobs)"
}
