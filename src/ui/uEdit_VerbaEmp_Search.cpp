/*
 * Narrows the pay-item edit to a list of classification prefixes. Search lets the inherited checks
 * run first and goes on only if they leave the edit consistent. It then selects the pay items
 * under the allowed prefixes and looks for the typed code among them. If it is absent, the message
 * lists each allowed prefix with its description.
 */
#include "ui/uEdit_VerbaEmp_Search.h"

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {
const bool cRegistradoVerbaEmpSearch = [] {
    RegisterComponents("RH Data Controls", {{"TEdit_VerbaEmp_Search", [](TComponent* o) -> TComponent* {
                                                 return new TEdit_VerbaEmp_Search(o);
                                             }}});
    return true;
}();
}  // namespace

void TEdit_VerbaEmp_Search::ChamaConsulta() {
    TPackages_Padrao_QEV formularios(this);
    if (EhPadrao()) formularios.CarregaFormParams("TfrConsultaVerbasPD", "BDCODVERPD", this);
    else formularios.CarregaFormParams("TfrConsultaVerbas", "BDCODVER", this);
}

void TEdit_VerbaEmp_Search::Search() {
    TEdit_Verba_Search::Search();
    if (!ValorInformado() || Trim(Text()).empty() || Inconsistencia() || TeclouEsc()) return;
    const std::string s = Sufixo();
    const TStringList& lista = *FListaClassificacoes;
    // The space after each table name separates it from the "where" added below.
    std::string sql = "select BDCODVER" + s + ", BDDESCVER" + s + ", BDCLAVER" + s + " from " +
                      (EhPadrao() ? "KRH_BASE_TVERBAS_PADRAO " : "KRH_BASE_TVERBAS ");
    // Prefixes "1.01" and "2" give: where BDCLAVER like '1.01%' or BDCLAVER like '2%'. The match
    // is by characters, not by tree level. An empty list adds no condition, so the search covers
    // the whole table.
    if (lista.Count() > 0) {
        sql += "where ";
        for (int i = 0; i < lista.Count(); ++i)
            sql += (i ? " or " : "") + ("BDCLAVER" + s) + " like " + QuotedStr(lista[i] + "%");
    }
    const int codigo = ValorInteger();
    std::string descricao;
    bool achou = false;
    TDAOFactory& l = Leitor(sql);
    for (l.First(); !l.Eof() && !achou; l.Next())
        achou = l.FieldByName("BDCODVER" + s).AsInteger() == codigo;
    if (achou) return;
    // Leitor reuses one reader per kind, so this query replaces the rows that l was reading.
    TDAOFactory& v = Leitor(std::string("select BDDESCVER") + s + " from " + Tabela() + " where BDCODVER" + s + " = " +
                            IntToStr(codigo));
    // The description is copied out now because DescricaoDaClasse, called below for each prefix,
    // runs its own query on the same reader.
    if (!v.IsEmpty()) descricao = v.FieldByName("BDDESCVER" + s).AsString();
    std::string msg = "A verba " + IntToStr(codigo) + "-" + descricao + " não pertence a uma das classificações abaixo:";
    for (int i = 0; i < lista.Count(); ++i) msg += "\r-" + lista[i] + "-" + DescricaoDaClasse(lista[i]);
    pInconsistencia(msg);
}

}  // namespace ondrel
