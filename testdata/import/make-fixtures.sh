#!/usr/bin/env bash
# Builds the import tests' fixtures from thesis.fodt with LibreOffice and qpdf
# (both installed by scripts/setup): the Word file, and a password-protected PDF
# of the same text. Run it again after editing the source; the results are
# committed so the tests need no office suite.
set -euo pipefail
cd "$(dirname "$0")"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
soffice -env:UserInstallation="file://$profile" --headless --convert-to docx:"MS Word 2007 XML" --outdir . thesis.fodt >/dev/null
soffice -env:UserInstallation="file://$profile" --headless --convert-to pdf --outdir "$profile" thesis.fodt >/dev/null
qpdf --encrypt segreto segreto 256 -- "$profile/thesis.pdf" locked.pdf
ls -l thesis.docx locked.pdf
