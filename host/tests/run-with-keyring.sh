#!/bin/sh
# Runs a test command against a throwaway Secret Service: a private session bus
# and a gnome-keyring whose files live in a temporary HOME, so the developer's
# own keyring is never read or written.
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
export HOME="$tmp/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export FOLIUM_TEST_KEYRING=1
unset DISPLAY WAYLAND_DISPLAY
# A password on stdin creates and unlocks the login keyring, which becomes the
# default collection; without it storing would wait on a prompt no one answers.
# It must not be empty: gnome-keyring then creates no keyring at all.
# The daemon's output goes nowhere so it holds none of the caller's pipes.
dbus-run-session -- sh -c '
  printf "folium-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || exit 1
  "$@"
' sh "$@"
