// The summary record (690 bytes) read back into labelled fields.
#pragma once

#include <string>
#include <vector>

namespace kt772cli {

struct LinhaMapa {
    std::string rotulo;
    std::string valor;    // Latin-1 bytes as the record holds them
};

std::vector<LinhaMapa> LeMapa(const std::string& registro);

} // namespace kt772cli
