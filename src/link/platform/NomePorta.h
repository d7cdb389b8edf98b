// Port names as applications write them, and the devices they name on POSIX.
#pragma once

#include <string>
#include <string_view>

namespace kt772 {

// n for "COMn" (any case, n from 1 to 256, no leading zero), else 0.
unsigned NumeroCom(std::string_view nome);

// The device a port name opens on POSIX: a path (a name with a '/') as it
// stands; "COMn" as /dev/ttyS<n-1>, the way Wine maps them; any other name
// under /dev ("ttyUSB0" is /dev/ttyUSB0), never a file of the working folder.
std::string CaminhoPosix(std::string_view nome);

} // namespace kt772
