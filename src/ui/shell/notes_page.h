#pragma once

#include <QString>

namespace kelvor {

class ProgramFolder;

// The address of the page with the rules and notes installed beside the
// program; the help page and the About box link to it.
QString notesPageAddress(const ProgramFolder& folder);

} // namespace kelvor
