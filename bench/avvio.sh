#!/usr/bin/env bash
# Start-up as a whole process, under a virtual X display: the program against a bare Qt window
# of the same size showing the same picture, time to the first window mapped, in many
# interleaved runs.
#
#   bench/avvio.sh [BUILD_FOLDER] [RUNS] [DISPLAY_NUMBER]
#
# The program runs on a fresh user folder each time the script runs (no Tikets.dat, no
# settings), with no window manager, so that only the two programs are measured.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
volte=${2:-60}
schermo=${3:-99}

cmake --build "$build" --target tornamatica bench_avvio finestra_nuda >/dev/null

utente=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$utente"' EXIT
Xvfb ":$schermo" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$schermo" ] && break
  sleep 0.1
done

export DISPLAY=":$schermo" QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$utente/config" XDG_DATA_HOME="$utente/data" XDG_CACHE_HOME="$utente/cache"
export XDG_RUNTIME_DIR="$utente/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cartella="$build/Tornamatica"
"$build/bench/bench_avvio" "$volte" \
  "$build/bench/finestra_nuda" "$cartella/intro.bmp" -- "$cartella/tornamatica"
