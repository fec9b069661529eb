/*
 * Reads and writes the links between domestic rubrics (BDCODIGO) and pay items (BDCODVER), either
 * straight on the table or through a manager created in memory mode. The selections take one
 * rubric and differ in how much of the pay item they join in. Links are written pair by pair, and
 * removed either for a whole rubric or by comparison with a dataset, where one method composes the
 * delete and another runs it.
 */
#include "esocial/uVerbasConfigRubricaeSocialDomesticaDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TVerbasConfigRubricaeSocialDomesticaMGR* TVerbasConfigRubricaeSocialDomesticaMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TVerbasConfigRubricaeSocialDomesticaMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TRUBRICAS_DOM_VER"),
                                      std::string("KRH_BASE_TRUBRICAS_DOM_VER"), dtFireBird, tpTable, std::string(""));
}

TVerbasConfigRubricaeSocialDomesticaMGR* TVerbasConfigRubricaeSocialDomesticaMGR::CreateMgr_Memory(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TVerbasConfigRubricaeSocialDomesticaMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TRUBRICAS_DOM_VER"),
                                      std::string("KRH_BASE_TRUBRICAS_DOM_VER"), dtFireBird, tpMemory, std::string("BDCODVER"));
}

bool TVerbasConfigRubricaeSocialDomesticaMGR::Inicializa() {
    TVerbasConfigRubricaeSocialDomestica::Inicializa();
    return true;
}

void TVerbasConfigRubricaeSocialDomesticaMGR::SelectVerbas(int prGrupo) {
    CommandText("select * from KRH_BASE_TRUBRICAS_DOM_VER where BDCODIGO = " + IntToStr(prGrupo), 0);
}

void TVerbasConfigRubricaeSocialDomesticaMGR::SelectConsultaVerbas(int prGrupo) {
    CommandText("select x.*, y.BDDESCVER from KRH_BASE_TRUBRICAS_DOM_VER x join KRH_BASE_TVERBAS y on (y.BDCODVER = "
                "x.BDCODVER) where x.BDCODIGO = " +
                    IntToStr(prGrupo) + " order by x.BDCODIGO ",
                0);
}

void TVerbasConfigRubricaeSocialDomesticaMGR::SelectConfigVerbas(int prCodigo) {
    // A null incidence shows as "Não": null > 0 is not true in SQL, so the case falls to its else.
    // Both joins are inner, so a link is listed only if its pay item is in KRH_BASE_TVERBAS and in
    // the view.
    CommandText("select X.BDCODIGO, X.BDCODVER, X.BDCODVER as \"Código\", Y.BDDESCVER, Y.BDDESCVER as \"Descrição da "
                "verba\", Z.BDINSSVER, case when Z.BDINSSVER > 0 then 'Sim' else 'Não' end as \"INSS\", Z.BDFGTSVER, "
                "case when Z.BDFGTSVER > 0 then 'Sim' else 'Não' end as \"FGTS\", Z.BDIRVER, case when Z.BDIRVER > 0 "
                "then 'Sim' else 'Não' end as \"IRRF\" from KRH_BASE_TRUBRICAS_DOM_VER X join KRH_BASE_TVERBAS Y on "
                "(Y.BDCODVER = X.BDCODVER) join VW_KRH_BASE_TVERBAS_REF Z on (Z.BDCODVER = Y.BDCODVER) where X.BDCODIGO = " +
                    IntToStr(prCodigo),
                0);
}

void TVerbasConfigRubricaeSocialDomesticaMGR::InsertConfigVerbas(int prCodigo, int prCodVer) {
    CommandText("insert into KRH_BASE_TRUBRICAS_DOM_VER (BDCODIGO, BDCODVER) values (" + IntToStr(prCodigo) + "," +
                    IntToStr(prCodVer) + ")",
                true);
}

void TVerbasConfigRubricaeSocialDomesticaMGR::DeleteConfigVerbas(int prCodigo) {
    CommandText("delete from KRH_BASE_TRUBRICAS_DOM_VER where BDCODIGO = " + IntToStr(prCodigo), true);
}

std::string TVerbasConfigRubricaeSocialDomesticaMGR::GetSQLDeleteRegistro(TClientDataSet* prCliente) {
    // With no rows there would be no condition to put after "where", so the empty text stands for
    // nothing to delete.
    if (!prCliente || !prCliente->Active() || prCliente->IsEmpty()) return "";
    // Rows of one rubric need not be consecutive: each rubric's pay items are gathered over the
    // whole dataset, so that split rows of a rubric do not delete each other's links.
    std::vector<int> rubricas;
    // Runs parallel to rubricas: listas[i] holds the comma-separated pay items of rubricas[i], so
    // both must grow together.
    std::vector<std::string> listas;
    // The walk uses the caller's own cursor and leaves it past the last row.
    for (prCliente->First(); !prCliente->Eof(); prCliente->Next()) {
        const int rubrica = prCliente->FieldByName("BDCODIGO").AsInteger();
        size_t i = 0;
        while (i < rubricas.size() && rubricas[i] != rubrica) ++i;
        // A new rubric receives its first pay item in this same pass, so no list stays empty and
        // "not in ()" is never written.
        if (i == rubricas.size()) {
            rubricas.push_back(rubrica);
            listas.emplace_back();
        }
        if (!listas[i].empty()) listas[i] += ",";
        listas[i] += IntToStr(prCliente->FieldByName("BDCODVER").AsInteger());
    }
    std::string wCondicao;
    for (size_t i = 0; i < rubricas.size(); ++i) {
        if (!wCondicao.empty()) wCondicao += " or ";
        // Rows (5,10), (7,20), (5,11) give 5 the list "10,11" and 7 the list "20": links of 5
        // other than 10 and 11 go, and so do links of 7 other than 20. The parentheses keep each
        // list tied to its own rubric across the "or".
        wCondicao += " ((BDCODIGO  = " + IntToStr(rubricas[i]) + ") and BDCODVER not in (" + listas[i] + ")) ";
    }
    return "delete from KRH_BASE_TRUBRICAS_DOM_VER where " + wCondicao;
}

void TVerbasConfigRubricaeSocialDomesticaMGR::DeleteRegistro(TClientDataSet* prCliente) {
    const std::string wSQL = GetSQLDeleteRegistro(prCliente);
    if (!wSQL.empty()) CommandText(wSQL, true);
}

}  // namespace ondrel
