#pragma once

#include <QString>

namespace kelvor {

class AppFilePath;

// The address of the page with the rules and notes installed beside the
// program; the help page and the About box link to it.
QString notesPageAddress(const AppFilePath& files);

} // namespace kelvor
