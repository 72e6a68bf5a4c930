#pragma once

// On Linux Qt names an editable combo box by its current text, so a reader
// would hear "ジャケット" where the box is "種別". This makes a combo box
// that was given an accessible name report it, its text staying its value.
void installComboBoxAccessible();
