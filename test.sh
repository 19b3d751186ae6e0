#!/usr/bin/env bash
# Installs what the build and the screen test need (Debian), builds, and runs the whole test suite headless.
# Usage: ./test.sh [extra ctest arguments]   e.g. ./test.sh -L perf
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quillgrid_install_packages "${QUILLGRID_SCREEN_PACKAGES[@]}"
quillgrid_build build RelWithDebInfo
export QT_QPA_PLATFORM=offscreen
cd build
# The large generated-fixture tests (label perf) run only when a label is asked for.
exclude=(-LE perf)
for arg in "$@"; do
  case $arg in -L|-L*|--label-regex|--label-regex=*) exclude=() ;; esac
done
ctest --output-on-failure -j"$(quillgrid_jobs)" "${exclude[@]}" "$@"
