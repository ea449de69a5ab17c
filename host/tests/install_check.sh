#!/bin/sh
# Installs into a throwaway prefix and checks what the desktop will read: the
# application entry, the .folium file type and the icon.
set -eu
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/folium"
desktop-file-validate "$prefix/share/applications/app.folium.desktop.desktop"
grep -q '^MimeType=application/x-folium;' "$prefix/share/applications/app.folium.desktop.desktop"
test -s "$prefix/share/icons/hicolor/scalable/apps/app.folium.desktop.svg"
update-mime-database "$prefix/share/mime"
grep -q '^application/x-folium:\*\.folium$' "$prefix/share/mime/globs"
echo "install layout ok"
