# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop, the software centre and the manual say about mirrix. Lists
# inside a value (keywords) are written with commas.

set(tovik_mirrix_title "Mirrix")
set(tovik_mirrix_generic "Mirrored-characters exercise")
set(tovik_mirrix_comment "Spot the characters written the wrong way round; trains telling letters from their mirror images")
set(tovik_mirrix_summary "Spot the mirrored characters")
set(tovik_mirrix_keywords "mirror,letters,reversal,reading,attention,children,school")
set(tovik_mirrix_exercise "Characters, words or sentences are shown in which some characters face the wrong way. The child clicks those characters in reading order.")
set(tovik_mirrix_answer "given by clicking in the passage")
