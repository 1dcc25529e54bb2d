# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop, the software centre and the manual say about gapwise. Lists
# inside a value (keywords) are written with commas.

set(tovik_gapwise_title "Gapwise")
set(tovik_gapwise_generic "Missing-characters exercise")
set(tovik_gapwise_comment "Fill in the characters missing from a row; trains visual attention and memory for letters and numbers")
set(tovik_gapwise_summary "Fill in the missing characters")
set(tovik_gapwise_keywords "letters,numbers,missing,attention,memory,children,school")
set(tovik_gapwise_exercise "A row of letters or numbers, or at the last level a short passage, stands above a red line, and the same material stands below it with some characters left out. The child types the missing characters into the grey box and presses Enter.")
set(tovik_gapwise_answer "typed into the grey box")
