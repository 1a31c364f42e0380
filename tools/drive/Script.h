#pragma once

#include <iosfwd>
#include <string>

#include "drive/Session.h"

namespace drive {

/// Carries out a script, one command a line, and prints its reports to `out`.
/// The first bad line ends it with a `DriveError` that names the line.
void RunScript(Session& session, std::istream& script, std::ostream& out);

/// Every command, with what it takes and what it does.
std::string DescribeCommands();

}  // namespace drive
