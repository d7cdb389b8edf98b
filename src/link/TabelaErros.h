// The table of error codes: name and meaning of every code the library can
// store. Header-only, so that the tools compile the same table without linking
// anything of the library's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kt772.h"

namespace kt772 {

struct DescricaoErro {
    int32_t codigo;
    const char* nome;         // the constant's name without the KT772_ERRO_ prefix
    const char* significado;  // one line, for people
};

#define KT772_ERRO(nome, significado) DescricaoErro{KT772_ERRO_##nome, #nome, significado}

// Every code the library can store, in ascending order.
inline constexpr DescricaoErro TabelaErros[] = {
    KT772_ERRO(SEM_NOME_PORTA, "the settings text names no port"),
    KT772_ERRO(PORTA_FECHADA, "no port is open when a frame is to be sent"),
    KT772_ERRO(FILA_CHEIA, "1000 reply blocks wait; another one cannot be stored"),
    KT772_ERRO(TEMPO_ESGOTADO, "the poll budget ran out before the reply was complete"),
    KT772_ERRO(INDICADOR_OU_SELETOR, "item sale flag not '0' or '1', or extended selector not '0' to '3'"),
    KT772_ERRO(ALIQUOTA, "the tax code is not valid"),
    KT772_ERRO(DIGITOS, "a digit field is empty or holds a character that is not allowed"),
    KT772_ERRO(TEXTO_CAMPO, "a text field is not valid (replaced by the command's own code)"),
    KT772_ERRO(QUANTIDADE, "a quantity is not valid"),
    KT772_ERRO(PRIMEIRO_VALOR, "the first value of an item sale, or an item number, is not valid"),
    KT772_ERRO(SEGUNDO_VALOR, "the second value of an item sale is not valid"),
    KT772_ERRO(DESCRICAO, "the description of an item sale is not valid"),
    KT772_ERRO(TEXTO_DOIS_CARACTERES, "the two-character text of an item sale is not valid"),
    KT772_ERRO(CODIGO_ITEM, "the item code of an item sale is not valid"),
    KT772_ERRO(OPCAO, "an option is out of range"),
    KT772_ERRO(VALOR_DOZE_DIGITOS, "an amount field is not valid"),
    KT772_ERRO(LETRA_OU_TIPO, "a letter or kind is out of range"),
    KT772_ERRO(TEXTO_COMANDO, "a text field of a command is not valid"),
    KT772_ERRO(LETRA, "a letter is not 'A' to 'P'"),
    KT772_ERRO(NUMERO_SEIS_DIGITOS, "a 6-digit number field is not valid"),
    KT772_ERRO(TIPO_LEITURA, "the reading type of a fiscal memory reading is not '0' to '7'"),
    KT772_ERRO(DATA_HORA, "a date or date and time is not valid"),
    KT772_ERRO(FORMATO_DATA, "the date layout is not '0' to '3' (replaced by the caller's code)"),
    KT772_ERRO(SELETOR_RETRANSMISSAO, "the retransmission selector is not '1' to '9'"),
    KT772_ERRO(TAXA_ALIQUOTA, "the tax rate to load is not valid"),
    KT772_ERRO(SEGUNDO_CARACTERE, "the second character of a message setting is not a letter"),
    KT772_ERRO(SELETOR_ALIQUOTA, "the selector of a tax rate to load is not a letter"),
    KT772_ERRO(LETRAS_INTERVENCAO, "a letter of an intervention is not a letter"),
    KT772_ERRO(NUMERO, "an intervention number, bank number or cheque amount is not valid"),
    KT772_ERRO(CANAL, "the cheque channel is not '0' or '1'"),
    KT772_ERRO(ENDERECO_BLOCO, "the memory block address is not a valid hexadecimal text"),
    KT772_ERRO(DIGITO_ESTENDIDA, "the digit of an extended item sale is not '3' to '7'"),
};

#undef KT772_ERRO

inline constexpr std::size_t QuantidadeErros = sizeof TabelaErros / sizeof TabelaErros[0];

// The entry for codigo, or nullptr when it is not a code of the table.
constexpr const DescricaoErro* ProcuraErro(int32_t codigo)
{
    for (const DescricaoErro& d : TabelaErros) {
        if (d.codigo == codigo) return &d;
    }
    return nullptr;
}

} // namespace kt772
