// A Windows error code in the system's words, for the tools' messages.
#pragma once

#include <string>

namespace kt772 {

// The system's text for erro without its final stop, and the code:
// "Access is denied (5)"; semTexto ("system error") where it has none.
std::string TextoErroWindows(long long erro, const char* semTexto);

} // namespace kt772
