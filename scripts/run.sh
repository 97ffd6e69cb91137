#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on its embedded default database
# (./DATA/TSNR<year>.GDB, created with the reference data when it does not exist yet).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target korvelika
year=$(date +%Y)
if [ ! -f "DATA/TSNR${year}.GDB" ]; then
  build/release/src/app/korvelika --create-database --year "$year" --folder DATA
fi
exec build/release/src/app/korvelika "$@"
