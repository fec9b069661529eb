/*
 * Builds the SQL that reads dated pay-item attributes and leaves the rows in the manager's own
 * dataset for the caller to walk. The reads for a single month use views whose text names no
 * month, so the month is set on the connection before the statement runs. The consultation reads
 * the table itself and needs no month. The two searches also report whether rows came.
 */
#include "payitems/uVerbasRefDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

bool TVerbasRefMGR::SearchVerba(int prCodVerba, int prReferencia) {
    SetCompentencia(prReferencia);
    CommandText("select * from vw_verbas_ref_atual where BDCODVER = " + IntToStr(prCodVerba), 0);
    return !IsEmpty();
}

bool TVerbasRefMGR::SearchVerbaPorClassificacao(const std::vector<std::string>& prClassificacao, int prReferencia) {
    SetCompentencia(prReferencia);
    // The length test drops classifications of nine characters or fewer, so a grouping level such
    // as "0.001.0" stays out even when a prefix matches it.
    std::string wSQL = "select Y.*, X.BDCLAVER from vw_verbas_ref_atual Y, krh_base_tverbas X "
                       "where Y.BDCODVER = X.BDCODVER and STRLEN(X.BDCLAVER) > 9 ";
    std::string wClausulas;
    for (const auto& e : prClassificacao) {
        std::string wClasse = Trim(e);
        // A blank entry would turn into like '%' and open the search to every classification.
        if (wClasse.empty()) continue;
        wClausulas += (wClausulas.empty() ? "" : " or ") + std::string("(X.BDCLAVER like ") + QuotedStr(wClasse + "%") + ")";
    }
    // The outer parentheses hold the or list together; and binds tighter, so without them the
    // second prefix onwards would escape the join and the length test.
    if (!wClausulas.empty()) wSQL += " and (" + wClausulas + ")";
    wSQL += " order by X.BDCLAVER";
    CommandText(wSQL, 0);
    return !IsEmpty();
}

// The outer joins keep an attribute row whose pay item or incidence code has no match; its joined
// text is then null, since concatenating a null gives null.
void TVerbasRefMGR::SelectConsulta(int prCodVer) {
    std::string wSQL =
        "select R.BDCODVER, V.BDDESCVER, R.BDREFVER, R.BDTIPOCODVER, R.BDINSSVER, R.BDFGTSVER, R.BDIRVER, "
        "R.BDINCIDPISVER, R.BDTIPOREFVER, R.BDBASESFVER, R.BDPISVER, R.BDBASEHEVER, R.BDBASEMAIORVER, R.BDRAISVER, "
        "R.BDBASEGPSVER, R.BDMENORESVER, R.BDPROPVER, R.BDBASEVTVER, R.BDREEMBGPSVER, R.BDHEVER, "
        "R.BDGRAVAFICHAHNVER, R.BDCCPRINCIPALVER, R.BDFORMREFVER, R.BDFORMVALVER, R.BDFORMREFAUXVER, "
        "R.BDDEDFORMREFVER, R.BDDEDFORMVALVER, R.BDDEDFORMREFAUXVER, R.BDFORMINTVER, R.BDRENDISENTOIRVER, "
        "R.BDSIMPLESNACIONAL, R.BDBASE13HN, R.BDBASEFERHN, R.BDBASEAVHN, R.BDPAGAESTOUROVER, R.BDGARANTIAMINVER, "
        "R.BDREMINTERMVER, R.BDBASEDSRHEVER, R.BDBASEDSRRVVER, R.BDBASEDSRHNVER, R.BDBASEDSROUVER, R.BDINDRESC, "
        "R.BDNAOCONVHORASVER, R.BDDESCCOMPULSORIOVER, "
        "R.BDCODINCIDINSS || ' - ' || INSS.BDDESCINSS BDDESCINSS, "
        "R.BDCODINCIDFGTS || ' - ' || FGTS.BDDESCFGTS BDDESCFGTS, "
        "R.BDCODINCIDIRRF || ' - ' || IRRF.BDDESCIRRF BDDESCIRRF, "
        "R.BDCODINCIDPIS || ' - ' || PIS.BDDESCPIS BDDESCPIS "
        "from KRH_BASE_TVERBAS_REF R "
        "left outer join KRH_BASE_TVERBAS V on (V.BDCODVER = R.BDCODVER) "
        "left outer join KRH_ESOCIAL_TINCID_INSS INSS on (INSS.BDCODINSS = R.BDCODINCIDINSS) "
        "left outer join KRH_ESOCIAL_TINCID_FGTS FGTS on (FGTS.BDCODFGTS = R.BDCODINCIDFGTS) "
        "left outer join KRH_ESOCIAL_TINCID_IRRF IRRF on (IRRF.BDCODIRRF = R.BDCODINCIDIRRF) "
        "left outer join KRH_ESOCIAL_TINCID_PIS PIS on (PIS.BDCODPIS = R.BDCODINCIDPIS)";
    if (prCodVer != 0) wSQL += " where R.BDCODVER = " + IntToStr(prCodVer);
    wSQL += " order by R.BDCODVER, R.BDREFVER";
    CommandText(wSQL, 0);
}

void TVerbasRefMGR::Select_RelatorioPlanilhaLancamentos(int prRef) {
    // The statement has no order by, so this index is what orders the rows by pay item.
    SetIndexFieldNamesProperty("BDCODVER");
    SetCompentencia(prRef);
    CommandText("select VERR.BDCODVER, VERR.BDTIPOCODVER, VERR.BDTIPOREFVER from VW_KRH_BASE_TVERBAS_REF VERR ", 0);
}

}  // namespace ondrel
