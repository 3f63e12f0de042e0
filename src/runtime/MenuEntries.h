// SPDX-License-Identifier: MIT
#pragma once

// Menu entries that say their keys. Qt gives a menu entry's shortcut to
// assistive technology only as its key binding, in a form Orca reads as a
// path of mnemonics and leaves unsaid; a sighted user reads "Ctrl+D" beside
// "Data…". In place of Qt's own interface, each entry of a menu is given
// one that describes the entry by its keys, which a screen reader says
// after the entry's name ("Data…, Ctrl+D"), and that is otherwise the
// entry as Qt presents it: a menu item of its menu, named by its text
// without "&" marks, focused while it is the menu's active entry, pressed
// by its press action.

namespace karvelo::runtime {

// Installs the interface for the entries of every menu; once is enough.
void SayMenuKeys();

} // namespace karvelo::runtime
