#pragma once

// Whether the program's own catalogue, as installed for the interface language, holds a
// translation of the text, one equal to its source included. Qt's lookup gives the source back
// for a text no catalogue has, so only this tells "&File" translated as "&File" from a missing
// "&File". False while no catalogue is installed (English). Kept with the language switch
// (MainWindowLanguage.cpp).
bool programCatalogueHolds(const char* context, const char* source);
