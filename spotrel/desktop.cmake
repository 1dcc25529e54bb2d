# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop, the software centre and the manual say about spotrel. Lists
# inside a value (keywords) are written with commas.

set(tovik_spotrel_title "Spotrel")
set(tovik_spotrel_generic "Letter-finding exercise")
set(tovik_spotrel_comment "Find every copy of a letter in a sentence; trains visual attention in reading")
set(tovik_spotrel_summary "Find every copy of a letter")
set(tovik_spotrel_keywords "letters,reading,attention,finding,children,school")
set(tovik_spotrel_exercise "A short passage is shown, and the child clicks, in reading order, every place where a given letter or group of letters occurs. Each one found turns red.")
set(tovik_spotrel_answer "given by clicking in the passage")
