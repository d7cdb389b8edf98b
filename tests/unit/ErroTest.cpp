// The table of error codes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "link/Erro.h"

namespace kt772 {
namespace {

TEST(ErrorTable, HoldsExactlyTheCodesTheLibraryStores)
{
    std::set<int32_t> esperados = {0x20000001, 0x20000002, 0x20000003, 0x20000004, 0x2000002C, 0x2000003C};
    for (int32_t c = 0x20000010; c <= 0x20000029; ++c) esperados.insert(c);
    ASSERT_EQ(esperados.size(), 32u);

    std::set<int32_t> achados;
    int32_t anterior = 0;
    for (std::size_t i = 0; i < QuantidadeErros; ++i) {
        const DescricaoErro& d = TabelaErros[i];
        EXPECT_GT(d.codigo, anterior) << "ascending order";
        anterior = d.codigo;
        achados.insert(d.codigo);
        EXPECT_FALSE(std::string(d.nome).empty());
        EXPECT_FALSE(std::string(d.significado).empty());
        EXPECT_EQ(ProcuraErro(d.codigo), &d);
    }
    EXPECT_EQ(achados, esperados);
}

TEST(ErrorTable, NamesAreTheConstantsNames)
{
    EXPECT_STREQ(ProcuraErro(KT772_ERRO_SEM_NOME_PORTA)->nome, "SEM_NOME_PORTA");
    EXPECT_STREQ(ProcuraErro(KT772_ERRO_DIGITO_ESTENDIDA)->nome, "DIGITO_ESTENDIDA");
}

TEST(ErrorTable, UnknownValuesAreNotFound)
{
    for (int32_t c : {0, -1, 0x20000000, 0x20000005, 0x2000000F, 0x2000002A, 0x2000002B, 0x2000003B, 0x2000003D}) {
        EXPECT_EQ(ProcuraErro(c), nullptr) << std::hex << c;
    }
}

} // namespace
} // namespace kt772
