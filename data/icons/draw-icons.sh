#!/bin/sh
# Draws the PNG icons, the same picture as vorlentia.svg, with ImageMagick
# (Debian: imagemagick). Run from this folder after changing the picture.
set -eu
convert-im6.q16 -size 256x256 xc:none \
    -fill '#202020' -draw 'roundrectangle 20,28 236,228 10,10' \
    -fill '#f4d21f' -draw 'roundrectangle 28,36 228,220 4,4' \
    -fill '#1f3fbf' -draw 'roundrectangle 28,36 228,76 4,4' -draw 'rectangle 28,64 228,76' \
    -fill '#e8e8e8' -draw 'roundrectangle 190,46 216,66 3,3' \
    -stroke '#202020' -strokewidth 6 \
    -fill '#ffffff' -draw 'roundrectangle 48,96 208,126 3,3' -draw 'roundrectangle 48,146 76,174 3,3' \
    -fill '#e8e8e8' -draw 'roundrectangle 112,144 208,184 6,6' \
    -stroke '#1f3fbf' -fill none -draw 'polyline 54,160 61,168 72,150' \
    -stroke '#202020' -strokewidth 4 -fill '#d02020' -draw 'rectangle 196,172 224,200' \
    png32:vorlentia-256.png
for size in 16 32 48 64 128; do
    convert-im6.q16 vorlentia-256.png -filter Lanczos -resize "${size}x$size" "png32:vorlentia-$size.png"
done
