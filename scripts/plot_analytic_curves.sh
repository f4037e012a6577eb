#!/usr/bin/env bash
# Plots, with gnuplot, the equations that the reviewed pictures of the
# analytic curves show (tests/core/analytic/curves/data/curves_200.png and
# tests/core/analytic/draw/data/draw_200.png), on the same axis ranges, and
# puts each plot beside its picture, for comparing by eye. Not a test: CI
# never runs it. Output: out/analytic-plots/ (or the folder given).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"
dravix_install_plot_tools

out="${1:-$top/out/analytic-plots}"
mkdir -p "$out"

# Four systems of the curves picture: x in [-3.2, 3.2], y in [-2.2, 2.2];
# then the curves drawn with the mouse, their equations worked out from the
# points the test gives them.
gnuplot <<EOF
set terminal pngcairo size 860,1000 font "DejaVu Sans,9"
set output "$out/curves_gnuplot.png"
set multiplot layout 3,2 title "gnuplot: the same equations"
set xrange [-3.2:3.2]
set yrange [-2.2:2.2]
set xtics 1
set ytics 1
set grid lc rgb "#e0e0e0"
set zeroaxis lt 1 lc rgb "black"
set key off
set samples 2000
red = "#d02020"; blue = "#2060d0"; green = "#109030"
# Each curve over its own parameter range: '+' gives the samples t.
set title "point (1, 2), x + y = 0, y = x^2"
plot sample [t=0:0] '+' using (1):(2) with points pt 7 lc rgb red, \
     [t=-5:5] '+' using (t):(-t) with lines lc rgb blue, \
     [t=-5:5] '+' using (t):(t**2) with lines lc rgb green

set title "x^2/2.5^2 + y^2/1.5^2 = 1, x^2 - y^2 = 1, y = 2^x"
plot sample [t=0:2*pi] '+' using (2.5*cos(t)):(1.5*sin(t)) with lines lc rgb red, \
     [t=-3:3] '+' using (cosh(t)):(sinh(t)) with lines lc rgb blue, \
     [t=-3:3] '+' using (-cosh(t)):(sinh(t)) with lines lc rgb blue, \
     [t=-2:2] '+' using (t):(2**t) with lines lc rgb green

set title "y = sin x, y = arcsin(x)/pi, y = tan x"
plot sample [t=-3.2:3.2] '+' using (t):(sin(t)) with lines lc rgb red, \
     [t=-1:1] '+' using (t):(asin(t)/pi) with lines lc rgb blue, \
     [t=-3.2:3.2] '+' using (t):(abs(cos(t)) > 0.196 ? tan(t) : 1/0) with lines lc rgb green

set title "y = sin(2x)/x, r = 1 + cos w, (3 sin 2t, 2 cos 3t)"
plot sample [t=-3.2:3.2] '+' using (t):(sin(2*t)/t) with lines lc rgb red, \
     [t=0:2*pi] '+' using ((1+cos(t))*cos(t)):((1+cos(t))*sin(t)) with lines lc rgb blue, \
     [t=0:6.3] '+' using (3*sin(2*t)):(2*cos(3*t)) with lines lc rgb green

set title "drawn: point, line, ellipse, parabolas"
# the point (1, 1.5); the line from (-3, -2) to (-1, 1); the ellipse about
# (1.8, -1.6) with a = 1.2, b = 0.7; vertex (-2, -1.5) through (-1.2, 0.5);
# vertex (0.5, 0.5) through (2.5, 2)
pv = 0.8**2 / (2*2.0)
ph = 1.5**2 / (2*2.0)
plot sample [t=0:0] '+' using (1):(1.5) with points pt 7 lc rgb "#d02020", \
     [t=0:1] '+' using (-3 + 2*t):(-2 + 3*t) with lines lc rgb "#2060d0", \
     [t=0:2*pi] '+' using (1.8 + 1.2*cos(t)):(-1.6 + 0.7*sin(t)) with lines lc rgb "#109030", \
     [t=-2.8:-1.2] '+' using (t):(-1.5 + (t+2)**2/(2*pv)) with lines lc rgb "#c06000", \
     [t=-1:2] '+' using (0.5 + (t-0.5)**2/(2*ph)):(t) with lines lc rgb "#8030b0"

set title "drawn: hyperbolas"
# centre (-1.5, 1), vertex (-1.5, 1.5), through (-0.5, 2.1); centre (2, 1),
# vertex (2.5, 1), through (3.1, 1.8)
av = 0.5; bv = sqrt(1.0 / (1.1**2/av**2 - 1)); tv = acosh(1.1/av)
ah = 0.5; bh = sqrt(0.8**2 / (1.1**2/ah**2 - 1)); th = acosh(1.1/ah)
plot sample [t=-tv:tv] '+' using (-1.5 + bv*sinh(t)):(1 + av*cosh(t)) with lines lc rgb "#008080", \
     [t=-tv:tv] '+' using (-1.5 + bv*sinh(t)):(1 - av*cosh(t)) with lines lc rgb "#008080", \
     [t=-th:th] '+' using (2 + ah*cosh(t)):(1 + bh*sinh(t)) with lines lc rgb "#806020", \
     [t=-th:th] '+' using (2 - ah*cosh(t)):(1 + bh*sinh(t)) with lines lc rgb "#806020"
unset multiplot
EOF

# Beside the reviewed pictures, when imagemagick is there.
if command -v montage >/dev/null; then
  montage "$top/tests/core/analytic/curves/data/curves_200.png" "$top/tests/core/analytic/draw/data/draw_200.png" \
          -tile 1x -geometry +0+8 "$out/reference.png"
  montage "$out/reference.png" "$out/curves_gnuplot.png" -tile 2x -geometry +12+0 "$out/side_by_side.png"
fi
echo "Plots in $out"
