# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop, the software centre and the manual say about truvex. Lists
# inside a value (keywords) are written with commas.

set(tovik_truvex_title "Truvex")
set(tovik_truvex_generic "Real-words exercise")
set(tovik_truvex_comment "Pick out the real words among misspelt and made-up ones; trains careful reading")
set(tovik_truvex_summary "Pick out the real words")
set(tovik_truvex_keywords "words,spelling,reading,made-up words,children,school")
set(tovik_truvex_exercise "A short sentence mixes real words with misspellings and made-up words. At levels 1 to 3 the child clicks the real words in reading order; at levels 4 and 5 the child types the correct sentence into the grey box and presses Enter.")
set(tovik_truvex_answer "given by clicking in the sentence or typed into the grey box")
