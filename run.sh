#!/usr/bin/env bash
# Installs what the build needs (Debian), builds, and starts the editor on the given files.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
quillgrid_install_packages
quillgrid_build build RelWithDebInfo
app=build/src/app/quillgrid
if [ ! -x "$app" ]; then
  echo "The program was not built: $app is missing." >&2
  exit 1
fi
exec "$app" "$@"
