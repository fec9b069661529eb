// libFuzzer target over the services line reader by stored layout, in both modes: the first bytes
// choose the mode, the separator and the sixteen start and end columns, the rest is the line. The
// reader must never crash; every field it reads is within the line, and the conversions either
// read or refuse.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "imports/uLeitoresImportacao.h"

using namespace ondrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 34) return 0;
    TLayoutLinhaServico l;
    l.Tipo = data[0] & 1;
    static const char* seps[] = {";", ",", "|", "\t", " ; ", ""};
    l.Separador = seps[data[1] % 6];
    for (int f = 0; f < fsTotal; ++f) l.Pos.emplace_back(int(data[2 + 2 * f] % 64) - 4, int(data[3 + 2 * f] % 64) - 4);
    const std::string linha(reinterpret_cast<const char*>(data + 34), size - 34);
    for (bool comEmpresa : {false, true}) {
        TCamposLinhaServico c;
        LeCamposLinhaServico(linha, l, comEmpresa, "1", c);
        for (int f = 0; f < fsTotal; ++f) {
            if (!c.Lido[f]) continue;
            if (l.Tipo == 0 && c.Valor[f].size() > linha.size()) std::abort();
            Currency v;
            TDateTime d;
            (void)LeDecimalServico(c.Valor[f], ",", v);
            (void)LeDecimalServico(c.Valor[f], ".", v);
            (void)LeDataServico(c.Valor[f], "-", d);
            (void)InteiroCampoServico(c.Valor[f]);
        }
    }
    return 0;
}
