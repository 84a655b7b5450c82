# shellcheck shell=bash
# The files that an installation puts under its prefix, one a line, relative to it: exactly
# these, no test program, no measurement build, no stray header. Sourced by the installation
# test and by CI's package check; needs $appid (identite.sh in the build tree).
fichiersinstalles() {
    local hicolor=share/icons/hicolor n
    printf '%s\n' bin/halvoran bin/halvoran-table \
        "share/applications/$appid.desktop" \
        "share/metainfo/$appid.metainfo.xml" \
        share/man/man1/halvoran.1.gz share/man/man1/halvoran-table.1.gz \
        share/doc/halvoran/copyright \
        share/doc/halvoran/changelog.Debian.gz \
        "$hicolor/scalable/apps/$appid.svg"
    for n in $taillesicones; do
        echo "$hicolor/${n}x${n}/apps/$appid.png"
    done
}
# The sizes of the icon's PNG pictures, in pixels.
taillesicones="32 48 64 128 256 512"
