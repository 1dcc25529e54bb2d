# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop, the software centre and the manual say about pathlo. Lists
# inside a value (keywords) are written with commas.

set(tovik_pathlo_title "Pathlo")
set(tovik_pathlo_generic "Dot-following exercise")
set(tovik_pathlo_comment "Follow moving dots and crossing lines; trains eye movement and visual tracking")
set(tovik_pathlo_summary "Follow the dots and the lines")
set(tovik_pathlo_keywords "dots,lines,tracking,eye movement,shapes,children,school")
set(tovik_pathlo_exercise "At the first two levels three white dots run around the outline of a shape that is never drawn whole, and the child clicks the button that names the shape. At levels 3 to 5 crossing lines join the letters A to D to the numbers 1 to 4, and the child types the four pairs, as in A3 B2 C4 D1, into the grey box and presses Enter.")
set(tovik_pathlo_answer "given with the shape buttons or typed into the grey box")
