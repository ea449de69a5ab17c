#!/usr/bin/env bash
# Builds the import tests' Word fixture from its flat OpenDocument source with
# LibreOffice (installed by scripts/setup). Run it again after editing the source;
# the result is committed so the tests need no office suite.
set -euo pipefail
cd "$(dirname "$0")"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
soffice -env:UserInstallation="file://$profile" --headless --convert-to docx:"MS Word 2007 XML" --outdir . thesis.fodt >/dev/null
ls -l thesis.docx
