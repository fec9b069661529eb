#pragma once
// The documentation a writer gives of its layout: the record kinds, and per record code the field
// names in order, compared without the framework's capitalisation ("^" marks, letter case).
#include <map>
#include <string>
#include <vector>

#include "bank/uExportacaoBancoPadrao.h"
#include "framework/SysUtils.h"

namespace ondrel::test {

inline std::string NomeLayoutComparavel(std::string prNome) {
    std::string r;
    for (char c : prNome)
        if (c != '^') r += c;
    return AnsiUpperCase(Trim(r));
}

inline std::vector<std::string> NomesLayoutComparaveis(const std::vector<std::string>& prNomes) {
    std::vector<std::string> r;
    for (const std::string& n : prNomes) r.push_back(NomeLayoutComparavel(n));
    return r;
}

inline std::map<int, std::vector<std::string>> CamposDocumentados(TExportacaoBancoPadrao& prExportador) {
    std::map<int, std::vector<std::string>> r;
    TClientDataSetMem* l = prExportador.GetLayout();
    for (l->First(); !l->Eof(); l->Next())
        r[int(l->FieldByName("bdregistro").AsFloat())].push_back(NomeLayoutComparavel(l->FieldByName("bdCampo").AsString()));
    return r;
}

inline std::vector<std::string> RegistrosDocumentados(TExportacaoBancoPadrao& prExportador) {
    std::vector<std::string> r;
    TClientDataSetMem* ds = prExportador.GetRegistrosLayout();
    for (ds->First(); !ds->Eof(); ds->Next())
        r.push_back(IntToStr(int(ds->FieldByName("bdregistro").AsFloat())) + " " + ds->FieldByName("Descricao").AsString());
    return r;
}

}  // namespace ondrel::test
