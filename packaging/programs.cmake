# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop, the software centre and the manual say about each
# program. Lists inside a value (keywords) are written with commas.

set(tovik_gapwise_title "Gapwise")
set(tovik_gapwise_generic "Missing-characters exercise")
set(tovik_gapwise_comment "Fill in the characters missing from a row; trains visual attention and memory for letters and numbers")
set(tovik_gapwise_summary "Fill in the missing characters")
set(tovik_gapwise_keywords "letters,numbers,missing,attention,memory,children,school")
set(tovik_gapwise_exercise "A row of letters or numbers, or at the last level a short passage, stands above a red line, and the same material stands below it with some characters left out. The child types the missing characters into the grey box and presses Enter.")
set(tovik_gapwise_answer "typed into the grey box")

set(tovik_pathlo_title "Pathlo")
set(tovik_pathlo_generic "Dot-following exercise")
set(tovik_pathlo_comment "Follow moving dots and crossing lines; trains eye movement and visual tracking")
set(tovik_pathlo_summary "Follow the dots and the lines")
set(tovik_pathlo_keywords "dots,lines,tracking,eye movement,shapes,children,school")
set(tovik_pathlo_exercise "At the first two levels three white dots run around the outline of a shape that is never drawn whole, and the child clicks the button that names the shape. At levels 3 to 5 crossing lines join the letters A to D to the numbers 1 to 4, and the child types the four pairs, as in A3 B2 C4 D1, into the grey box and presses Enter.")
set(tovik_pathlo_answer "given with the shape buttons or typed into the grey box")

set(tovik_spotrel_title "Spotrel")
set(tovik_spotrel_generic "Letter-finding exercise")
set(tovik_spotrel_comment "Find every copy of a letter in a sentence; trains visual attention in reading")
set(tovik_spotrel_summary "Find every copy of a letter")
set(tovik_spotrel_keywords "letters,reading,attention,finding,children,school")
set(tovik_spotrel_exercise "A short passage is shown, and the child clicks, in reading order, every place where a given letter or group of letters occurs. Each one found turns red.")
set(tovik_spotrel_answer "given by clicking in the passage")

set(tovik_mirrix_title "Mirrix")
set(tovik_mirrix_generic "Mirrored-characters exercise")
set(tovik_mirrix_comment "Spot the characters written the wrong way round; trains telling letters from their mirror images")
set(tovik_mirrix_summary "Spot the mirrored characters")
set(tovik_mirrix_keywords "mirror,letters,reversal,reading,attention,children,school")
set(tovik_mirrix_exercise "Characters, words or sentences are shown in which some characters face the wrong way. The child clicks those characters in reading order.")
set(tovik_mirrix_answer "given by clicking in the passage")

set(tovik_truvex_title "Truvex")
set(tovik_truvex_generic "Real-words exercise")
set(tovik_truvex_comment "Pick out the real words among misspelt and made-up ones; trains careful reading")
set(tovik_truvex_summary "Pick out the real words")
set(tovik_truvex_keywords "words,spelling,reading,made-up words,children,school")
set(tovik_truvex_exercise "A short sentence mixes real words with misspellings and made-up words. At levels 1 to 3 the child clicks the real words in reading order; at levels 4 and 5 the child types the correct sentence into the grey box and presses Enter.")
set(tovik_truvex_answer "given by clicking in the sentence or typed into the grey box")
