#!/bin/sh
# Draws the window's icon, title banner and button glyphs, and the menu icons. The PNGs are
# committed; run this again (needs ImageMagick and the Carlito font) only to change the artwork.
set -e
cd "$(dirname "$0")"

# A Scrabble-like tile: cream square, dark letter, small score.
tile() { # size letter score out
    s=$1; m=$((s - 2))
    convert -size "${s}x${s}" xc:none \
        -fill '#7a5a2a' -draw "roundrectangle 1,2 $m,$((m + 1)) 4,4" \
        -fill '#f3e2b3' -stroke '#b89a5a' -draw "roundrectangle 0,0 $((m)),$((m - 1)) 4,4" \
        -stroke none -fill '#20303a' -font Carlito-Bold -pointsize $((s * 3 / 4)) \
        -gravity center -annotate +0-1 "$2" \
        -font Carlito-Bold -pointsize $((s / 4 + 1)) -gravity southeast -annotate +3+2 "$3" \
        "$4"
}

tile 32 V 4 icon.png

# Banner 313 x 78: teal gradient, a row of tiles spelling the name, a tag line.
convert -size 313x78 gradient:'#0b5c66-#103c4c' \
    -fill none -stroke '#00ffff' -strokewidth 1 -draw "roundrectangle 1,1 311,76 8,8" banner-bg.png
x=14
# French tile values.
for ls in V4 O1 C3 A1 B3 R1 E1 L1; do
    tile 30 "${ls%?}" "${ls#?}" t.png
    convert banner-bg.png t.png -geometry "+$x+9" -composite banner-bg.png
    x=$((x + 36))
done
convert banner-bg.png -fill '#bff7f7' -font Carlito-Italic -pointsize 15 \
    -gravity south -annotate +0+8 'Le vérificateur de mots du Scrabble français' banner.png
rm -f t.png banner-bg.png

# Glyphs, 16 x 16, drawn on transparent ground.
g() { convert -size 16x16 xc:none -strokewidth 2 "$@"; }
g -stroke '#d02020' -draw 'line 3,3 12,12' -draw 'line 12,3 3,12' close.png
g -stroke '#1060c0' -fill '#8ec8ff' -strokewidth 1 -draw 'circle 7.5,7.5 7.5,1' \
    -fill none -draw 'ellipse 7.5,7.5 3,6.5 0,360' -draw 'line 1,7.5 14,7.5' site.png
g -stroke none -fill '#1060c0' -draw 'circle 7.5,7.5 7.5,0.5' \
    -fill white -font Carlito-Bold -pointsize 14 -gravity center -annotate +0+0 '?' help.png
g -stroke '#108020' -fill none -draw 'polyline 2,8 6,12 13,3' check.png
g -stroke '#a04010' -strokewidth 1 -fill '#f0a080' -draw 'polygon 2,11 8,3 14,8 9,14 5,14' \
    -fill '#ffffff' -draw 'polygon 2,11 5,7 10,11 7,14 5,14' erase.png
g -stroke '#204080' -strokewidth 2 -draw 'line 2,3 13,3' -draw 'line 2,7 13,7' \
    -draw 'line 2,11 13,11' -strokewidth 1 -draw 'line 2,14 9,14' list.png
g -stroke none -fill '#204080' -font Carlito-Bold -pointsize 15 -gravity center \
    -annotate +0+0 'A' -stroke '#204080' -strokewidth 1 -draw 'line 1,14 14,14' letter.png
g -stroke none -fill '#204080' -font Carlito-Bold -pointsize 9 -draw "text 0,7 'A'" \
    -draw "text 0,16 'Z'" -stroke '#108020' -strokewidth 2 -draw 'line 11,1 11,12' \
    -strokewidth 1 -fill '#108020' -draw 'polygon 7,11 15,11 11,15' sort.png
g -stroke '#204080' -strokewidth 1 -fill '#ffffff' -draw 'ellipse 7.5,8 7,4.5 0,360' \
    -fill '#1060c0' -stroke none -draw 'circle 7.5,8 7.5,5' -fill '#000000' \
    -draw 'circle 7.5,8 7.5,6.5' look.png
# The advanced search: a magnifying glass over a cream tile's letter.
g -stroke '#204080' -strokewidth 2 -fill '#f3e2b3' -draw 'circle 6.5,6.5 6.5,1.5' \
    -stroke none -fill '#20303a' -font Carlito-Bold -pointsize 8 -draw "text 4,9.5 'A'" \
    -stroke '#7a5a2a' -strokewidth 3 -draw 'line 10.5,10.5 14.5,14.5' search.png

# The program's icon for the desktop menus (hicolor theme): the same tile as icon.png, drawn
# at each size so that it stays sharp; the small score is left out where it would be a smudge.
app_icon() { # size out
    s=$1; r=$((s / 8)); d=$((s / 32 > 1 ? s / 32 : 1)); m=$((s - 1 - d))
    convert -size "${s}x${s}" xc:none \
        -fill '#7a5a2a' -draw "roundrectangle $d,$((d * 2)) $((m + d)),$((m + d)) $r,$r" \
        -fill '#f3e2b3' -stroke '#b89a5a' -strokewidth $((s / 32 > 1 ? s / 32 : 1)) \
        -draw "roundrectangle 0,0 $m,$((m - d)) $r,$r" \
        -stroke none -fill '#20303a' -font Carlito-Bold -pointsize $((s * 3 / 4)) \
        -gravity center -annotate "+0-$((s / 32))" V \
        $([ "$s" -ge 32 ] && echo "-font Carlito-Bold -pointsize $((s / 4 + 1)) -gravity southeast -annotate +$((s * 3 / 32 + 1))+$((s / 16 + d)) 4") \
        "$2"
}
for size in 16 32 48 64 128 256; do
    app_icon "$size" "icon-$size.png"
done
# Training: two cream tiles like flash cards, the front one ticked in green.
g -stroke '#7a5a2a' -strokewidth 1 -fill '#e6d09a' -draw 'roundrectangle 5,0 15,10 2,2' \
    -fill '#f3e2b3' -draw 'roundrectangle 0,4 10,14 2,2' \
    -stroke '#108020' -strokewidth 2 -fill none -draw 'polyline 2,9 4.5,11.5 8.5,6' train.png
# Duplicate: a corner of the board, a red triple word square, a pink double and a cream tile.
g -stroke '#1f6e4a' -strokewidth 1 -fill '#d9e8d0' -draw 'rectangle 0,0 15,15' \
    -fill '#c82a2a' -draw 'rectangle 0,0 5,5' -fill '#f2a6b0' -draw 'rectangle 5,5 10,10' \
    -fill '#f3e2b3' -stroke '#7a5a2a' -draw 'roundrectangle 9,9 15,15 1,1' duplicate.png
