#pragma once

// Qt's own file dialog writes file sizes and dates in the forms of the system's locale, whatever
// the program's default locale. Once this is called, the detail list of every file dialog the
// program shows writes them in the forms of the default locale, which follows the interface
// language. Calling it again changes nothing.
void showFileDialogsInDefaultLocale();
