#!/usr/bin/env bash
# Draws the product's pictures (assets/img and the window icon) with ImageMagick.
# The results are kept in the repository; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")/../assets"
mkdir -p img
FONT=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
FONT_R=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
AZUL='#0b3d6e'; LARANJA='#f28c28'; VERDE='#198754'; VERMELHO='#dc3545'; AMBAR='#ffc107'; PRIMARIO='#0d6efd'

# Window icon: a thermometer on a blue disc.
convert -size 64x64 xc:none -fill "$AZUL" -draw "circle 32,32 32,2" \
  -fill white -draw "roundrectangle 27,10 37,44 5,5" -draw "circle 32,48 32,38" \
  -fill "$LARANJA" -draw "rectangle 30,24 34,46" -draw "circle 32,48 32,41" logo_Quelmar.png

# Product logo: the thermometer mark and the name.
convert -size 642x237 xc:none \
  -fill "$AZUL" -draw "circle 118,118 118,10" \
  -fill white -draw "roundrectangle 100,38 136,160 18,18" -draw "circle 118,172 118,136" \
  -fill "$LARANJA" -draw "rectangle 110,90 126,170" -draw "circle 118,172 118,147" \
  -font "$FONT" -pointsize 68 -fill "$AZUL" -annotate +252+126 "TERMOVIX" \
  -font "$FONT_R" -pointsize 34 -fill "$LARANJA" -annotate +254+182 "Gestão de Calibração" \
  img/logo-termovix-BAIXA.png

# Splash: the logo on a deep blue card; "Carregando..." is written over it at (231, 440).
convert -size 462x480 gradient:'#134b80'-'#07243f' \
  \( img/logo-termovix-BAIXA.png -resize 400x148 -background white -alpha remove -alpha off \
     -bordercolor white -border 12 \) -gravity north -geometry +0+120 -composite \
  -gravity north -font "$FONT_R" -pointsize 20 -fill '#cfe2ff' -annotate +0+330 "Laboratório de calibração" \
  -fill "$LARANJA" -draw "rectangle 131,395 331,399" img/load_splash.png

# Main window picture: a soft laboratory banner.
convert -size 1000x560 gradient:'#e9f1fa'-'#c9dcf0' \
  -fill '#0b3d6e22' -draw "circle 820,120 820,20" -draw "circle 150,470 150,390" \
  \( img/logo-termovix-BAIXA.png -resize 520x192 \) -gravity center -geometry +0-40 -composite \
  -font "$FONT_R" -pointsize 26 -fill "$AZUL" -gravity center \
  -annotate +0+110 "Calibração de temperatura e pressão" img/fundo.png

# Side-panel foot.
convert img/logo-termovix-BAIXA.png -resize 200x74 img/logo_barra.png

# Button pictures of the furnace download.
convert -size 32x32 xc:none -fill "$AZUL" -draw "ellipse 16,7 12,4 0,360" \
  -draw "rectangle 4,7 28,25" -fill '#4f86c6' -draw "ellipse 16,25 12,4 0,360" \
  -fill white -draw "ellipse 16,7 10,2.5 0,360" img/BD_ICON.png
convert -size 32x32 xc:none -fill "$VERDE" -draw "roundrectangle 3,3 29,29 5,5" \
  -fill white -draw "rectangle 8,18 11,25" -draw "rectangle 14,12 17,25" -draw "rectangle 20,7 23,25" \
  img/res-icon.png

# Progress indicator: twelve frames of a turning arc per colour, and still marks.
spinner() { # colour, output
  local frames=() i
  for i in $(seq 0 11); do
    local a=$((i * 30))
    convert -size 64x64 xc:none -stroke '#dee2e6' -strokewidth 7 -fill none -draw "circle 32,32 32,8" \
      -stroke "$1" -draw "arc 8,8 56,56 $a,$((a + 100))" "/tmp/spin_$i.png"
    frames+=("/tmp/spin_$i.png")
  done
  convert -delay 8 -loop 0 -dispose background "${frames[@]}" "$2"
  rm -f "${frames[@]}"
}
spinner "$PRIMARIO" img/spinner_primary.gif
spinner "$VERDE" img/spinner_success.gif
spinner "$AMBAR" img/spinner_warning.gif

mark() { # colour, drawing, output
  convert -size 64x64 xc:none -fill "$1" -draw "circle 32,32 32,4" -stroke white -strokewidth 7 \
    -fill none -draw "$2" "$3"
}
mark "$VERMELHO" "line 20,20 44,44 line 44,20 20,44" img/spinner_danger.png
mark "$VERDE" "polyline 18,33 28,43 46,22" img/spinner_success.png
convert -size 64x64 xc:none -fill "$AMBAR" -draw "circle 32,32 32,4" -fill white \
  -draw "roundrectangle 28,14 36,38 3,3" -draw "circle 32,47 32,42" img/spinner_warning.png
mark "$VERDE" "polyline 18,33 28,43 46,22" img/v.png
mark "$VERMELHO" "line 20,20 44,44 line 44,20 20,44" img/x.png
# The theme's arrows for spin boxes and drop-down lists (built into the program).
mkdir -p tema
arrows() { # colour, name
  convert -size 9x6 xc:none -fill "$1" -draw "polygon 0,5 8,5 4,1" png32:tema/seta_cima_$2.png
  convert -size 9x6 xc:none -fill "$1" -draw "polygon 0,1 8,1 4,5" png32:tema/seta_baixo_$2.png
}
arrows '#343a40' escura
arrows '#adb5bd' apagada
# The desktop icon of the package at the usual sizes: the window icon drawn at 256 px.
ICONES=../packaging/icons
mkdir -p "$ICONES"
convert -size 256x256 xc:none -fill "$AZUL" -draw "circle 128,128 128,8" \
  -fill white -draw "roundrectangle 108,40 148,176 20,20" -draw "circle 128,192 128,152" \
  -fill "$LARANJA" -draw "rectangle 120,96 136,184" -draw "circle 128,192 128,164" "$ICONES/termovix-256.png"
for n in 16 32 48 64 128; do
  convert "$ICONES/termovix-256.png" -resize ${n}x${n} "$ICONES/termovix-$n.png"
done

echo "assets written"
