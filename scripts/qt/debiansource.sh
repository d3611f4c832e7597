# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Fetches a Debian source package into a folder, from the source entries that match
# the machine's own package entries, read into lists of apt's own there, so that the
# machine's configuration stays as it is. Sourced by the scripts that need Qt's sources:
#   debian_source FOLDER PACKAGE=VERSION [APT_GET_SOURCE_OPTIONS...]
# leaves the package's files (and, unless --download-only is given, the unpacked tree
# with Debian's patches applied) in FOLDER, and apt's logs in FOLDER/apt.
debian_source() {
    local folder=$1 package=$2
    shift 2
    local apt="$folder/apt"
    mkdir -p "$apt/lists/partial" "$apt/sources.list.d"
    : >"$apt/sources.list"
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        case "$file" in
            *.sources) sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/${file##*/}" ;;
            *) sed -n 's/^deb /deb-src /p' "$file" >>"$apt/sources.list" ;;
        esac
    done
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                   -o "Dir::State::Lists=$apt/lists")
    apt-get "${options[@]}" update >"$apt/update.log" 2>&1 \
        || { echo "Could not read the source package lists: $apt/update.log" >&2; return 1; }
    (cd "$folder" && apt-get "${options[@]}" source --only-source "$@" "$package" >"$apt/source.log" 2>&1) \
        || { echo "Could not fetch Debian's source of $package: $apt/source.log" >&2; tail -5 "$apt/source.log" >&2; return 1; }
}
