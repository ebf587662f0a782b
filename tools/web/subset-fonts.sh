#!/usr/bin/env bash
# Writes the two fonts of the browser page into DIR, cut down to the characters the game can
# show: its own texts are plain ASCII with the ellipsis of "Finding an opponent…", names are
# letters and digits; the rest of Latin-1, the common quotes and dashes and the replacement mark
# are kept for any text a stored file may hold. The page downloads about 50 KB of fonts instead
# of about 735 KB. Uses fontTools (Debian's python3-fonttools).
#   tools/web/subset-fonts.sh FONT_FOLDER DIR
set -euo pipefail
from=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
characters="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2022,U+2026,U+FFFD"
for font in DejaVuSans DejaVuSans-Bold; do
    if [ "$from/$font.ttf" -nt "$out/$font.ttf" ]; then
        # Debian's fontTools is for Debian's own python3, whatever python3 comes first on PATH.
        /usr/bin/python3 -m fontTools.subset "$from/$font.ttf" --unicodes="$characters" \
            --output-file="$out/$font.ttf" 2> >(grep -v "FFTM NOT subset" >&2)
    fi
done
