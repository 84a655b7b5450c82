#!/usr/bin/env bash
# Makes the program's pictures from their sources; the results are committed, so the build
# needs no ImageMagick. Run it again after changing halvoran.svg or the logo below.
#   mainicon.png  32 x 32, 16-colour palette PNG (4 bits per pixel), rendered from halvoran.svg
#   mainicon.ico  the same picture for the Windows resource script
#   tolvex.bmp    the logo, 46 x 45, 24 bits per pixel; its rightmost column is red, so a test
#                 can see that the 45 x 45 picture of the window drops it
#   mainicon.rgb, tolvex.rgb  their bare pixels (8-bit red, green, blue, rows from the top), the
#                 program's resources :/MAINICON and :/tolvex
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

convert -background none -density 96 halvoran.svg "$tmp/icone.png"
convert "$tmp/icone.png" -background '#87ceeb' -alpha remove -dither None -colors 16 \
    -define png:bit-depth=4 -define png:color-type=3 -strip PNG8:mainicon.png
convert mainicon.png -type Palette -colors 16 -define icon:auto-resize=32 mainicon.ico

# The logo: an observer's stick on the shore, the Sun half-set behind the sea, and the two
# sight lines of the double sunset.
convert -size 46x45 xc:'#a6caf0' \
    -fill '#ffc20e' -stroke none -draw 'circle 28,27 28,18' \
    -fill '#0b2a6b' -draw 'rectangle 0,27 45,44' \
    -fill '#c8a060' -draw 'polygon 0,27 0,44 14,44 8,27' \
    -fill '#5a3a1a' -draw 'rectangle 5,14 6,30' \
    -stroke '#ffffff' -strokewidth 1 -draw 'line 6,15 38,27' -draw 'line 6,29 38,27' \
    -stroke none -fill '#4f7fd0' -draw 'rectangle 20,33 36,33' -draw 'rectangle 24,37 34,37' \
    -fill '#ff0000' -draw 'rectangle 45,0 45,44' \
    -type TrueColor -compress None BMP3:tolvex.bmp
for image in mainicon.png tolvex.bmp; do
    convert "$image" -depth 8 "RGB:${image%.*}.rgb"
done
