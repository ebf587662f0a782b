#!/usr/bin/env bash
# Fetches the Debian source packages the browser build compiles (SDL2, FreeType, SDL2_ttf,
# zlib) into DIR, with apt's own signature and checksum checks. apt uses a private state folder
# under DIR, so the machine's own package lists and sources are left as they are.
#   tools/web/fetch-sources.sh DIR
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
apt_dir=$dir/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$apt_dir/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
LIST
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
apt-get "${apt_options[@]}" update -qq
cd "$dir"
for package in libsdl2 freetype libsdl2-ttf zlib; do
    if ! compgen -G "${package}_*.dsc" >/dev/null; then
        # The security archive lists some sources that its mirror does not carry: then the
        # release's own version.
        apt-get "${apt_options[@]}" source -qq "$package" 2>/dev/null ||
            apt-get "${apt_options[@]}" source -qq "$package/bookworm"
    fi
done
ls -d */ | grep -v '^apt/$'
