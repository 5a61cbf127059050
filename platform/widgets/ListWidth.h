#pragma once
// Drop-down lists keep the width their dialog gives them unless an entry
// would be cut: Qt's frame and arrow take more of a narrow list than the
// borders the dialogs were laid out for, so such a list grows to the right
// until its widest entry, and the text it shows, read whole.
class QComboBox;

namespace platform {

// The pixels the closed list gives the text it shows.
int ListTextRoom(const QComboBox& list);

// Widens `list` whenever it is shown, its font changes or its entries or
// shown text change, so that they all fit; it never becomes narrower than
// the width it was given.
void KeepListEntriesWhole(QComboBox* list);

}  // namespace platform
