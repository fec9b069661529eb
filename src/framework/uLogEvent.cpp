/*
 * Gathers field values and action lines in memory, then writes them as one audit row. Callers fill
 * the entry through SetDadosPrincipais and AddAcao, and Logger stores and empties it. The action
 * and print types survive from one entry to the next until they are set again.
 */
#include "framework/uLogEvent.h"

#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

namespace ondrel {

TLogEvent::TLogEvent(TComponent* AOwner, const std::string& prTabela, const std::string& prFormulario)
    : TComponent(AOwner), FTabela(prTabela), FFormulario(prFormulario) {}

void TLogEvent::SetDadosPrincipais(const std::string& prCampo, const Variant& prValor) {
    // A field set twice keeps its first position and takes the latest value, names being compared
    // without regard to case.
    for (auto& d : FDados)
        if (SameText(d.first, prCampo)) { d.second = prValor; return; }
    FDados.emplace_back(prCampo, prValor);
}

void TLogEvent::AddAcao(const std::string& prLinha) { FAcoes.push_back(prLinha); }

void TLogEvent::AddAcao(const TStrings& prLinhas) {
    for (int i = 0; i < prLinhas.Count(); ++i) FAcoes.push_back(prLinhas[i]);
}

void TLogEvent::InicializaVariaveis() {
    FDados.clear();
    FAcoes.clear();
}

void TLogEvent::Logger() {
    std::string dados;
    Variant codEmp = Variant::MakeNull();
    for (auto& [campo, valor] : FDados) {
        // Fields BDCODEMP 5 and BDTIPO 2 give "BDCODEMP=5; BDTIPO=2".
        if (!dados.empty()) dados += "; ";
        dados += campo + "=" + valor.AsString();
        // The company also gets its own column, which stays null when this field is absent or
        // empty.
        if (SameText(campo, "BDCODEMP")) codEmp = valor;
    }
    std::string acoes;
    for (auto& a : FAcoes) acoes += a + "\r\n";
    TSQLMGRDoPool sql;
    sql->ExecSQL(
        "insert into TLOG_EVENTO (BDCODLOG, BDDATAHORA, BDCODUSUARIO, BDNOMEUSUARIO, BDTABELA, BDFORMULARIO, "
        "BDTIPOACAO, BDTIPOIMPRESSAO, BDCODEMP, BDDADOSPRINCIPAIS, BDACOES) "
        "values (gen_id(GEN_TLOG_EVENTO, 1), current_timestamp, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant(WP_CODIGOUSUARIO), Variant(WP_NOMEUSUARIO), Variant(FTabela), Variant(FFormulario),
         Variant(FTipoAcao), Variant(FTipoImpressao), codEmp.IsNullOrEmpty() ? Variant::MakeNull() : Variant(codEmp.AsInteger()),
         Variant(dados), Variant(acoes)});
    // Reached only when the insert did not raise, so a failed entry keeps its data.
    InicializaVariaveis();
}

}  // namespace ondrel
