/*
 * Finds cities and states by code or by text, and opens a company's row for a month. The text
 * lookups normalise their input, try the manager's cache and only then run a bound query through
 * ConsultaCodigoCidade. The select methods open their result in the manager itself.
 */
#include "framework/uCidadeMGR.h"

#include <memory>

#include "framework/SysUtils.h"

namespace ondrel {

TCidadeMGR* TCidadeMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TCidadeMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbCidade", "TCIDADE",
                                           dtFireBird, tpTable, std::string());
}

void TCidadeMGR::GetConsulta(int prCidade) {
    CommandText("select * from TCIDADE where BDCODCID = " + IntToStr(prCidade), 0);
}

int TCidadeMGR::ConsultaCodigoCidade(const std::string& prSQL, const std::vector<Variant>& prParams) {
    // A separate query object, so a lookup leaves the rows open in this manager as they are. The
    // statement must name its result column COD.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->Open(prSQL, prParams);
    return q->Eof() ? 0 : q->FN("COD").AsInteger();
}

int TCidadeMGR::GetCodigoCidade(const std::string& prCidade, const std::string& prSiglaUF) {
    const std::string cidade = AnsiUpperCase(Trim(prCidade)), uf = AnsiUpperCase(Trim(prSiglaUF));
    // The separator keeps the two parts apart in the key: without it "AB" with "C" and "A" with
    // "BC" would share one entry.
    const std::string chave = cidade + "|" + uf;
    auto it = FCacheCidades.find(chave);
    if (it != FCacheCidades.end()) return it->second;
    // A blank name gives 0 without a query. When several cities match, the lowest code wins.
    const int cod = cidade.empty() ? 0
                                   : ConsultaCodigoCidade(
                                         "select first 1 C.BDCODCID COD from TCIDADE C join TUF U on U.BDCODUF = C.BDCODUF "
                                         "where upper(C.BDNOMCID) = ? and upper(U.BDSIGLAUF) = ? order by C.BDCODCID",
                                         {Variant(cidade), Variant(uf)});
    // A 0 is cached too, so a city registered after a failed lookup stays unfound for the life of
    // this manager.
    FCacheCidades[chave] = cod;
    return cod;
}

int TCidadeMGR::GetCodUFSigla(const std::string& prSiglaUF) {
    const std::string uf = AnsiUpperCase(Trim(prSiglaUF));
    auto it = FCacheUF.find(uf);
    if (it != FCacheUF.end()) return it->second;
    const int cod = uf.empty() ? 0
                               : ConsultaCodigoCidade("select first 1 BDCODUF COD from TUF where upper(BDSIGLAUF) = ?",
                                                      {Variant(uf)});
    // As with the cities, a state that was not found is remembered as 0.
    FCacheUF[uf] = cod;
    return cod;
}

TTEMPRESAS_REFMGR* TTEMPRESAS_REFMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TTEMPRESAS_REFMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbTEMPRESAS_REF",
                                                  "TEMPRESAS_REF", dtFireBird, tpTable, std::string());
}

void TTEMPRESAS_REFMGR::Select_Referencia(int prCodEmp, int prRef) {
    // The procedure turns the requested month into the one whose row applies. If it returns no
    // month, the comparison is with null and no row is opened.
    CommandText("select R.* from TEMPRESAS_REF R where R.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and R.BDREFEMP = (select first 1 BDREFEMP from SP_GETREFERENCIA(" +
                    IntToStr(prCodEmp) + ", " + IntToStr(prRef) + "))",
                0);
}

}  // namespace ondrel
