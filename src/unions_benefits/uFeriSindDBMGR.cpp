/*
 * Reads and deletes the holidays of unions, building each statement as text for CommandText, with
 * 0 for selects and 1 for the delete. Chronological lists sort by BDMESDIAFES because BDDIAMESFES
 * starts with the day: as text, "0112" (1 December) would come before "2501" (25 January).
 * DeleteFeri ends by running SelectFeri on the same object.
 */
#include "unions_benefits/uFeriSindDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TFeriSindMGR* TFeriSindMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TFeriSindMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                             std::string("tbFeriSind"), std::string("KRHF_BASE_TFERISIND"), dtFireBird,
                                             prCad ? tpTable : tpFirst0, std::string());
}

// The post mode is tpFirst0 whatever prCad says; prCad picks only the data module. With prCad
// false the result is set up just as by CreateMgr.
TFeriSindMGR* TFeriSindMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TFeriSindMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                             std::string("tbFeriSind"), std::string("KRHF_BASE_TFERISIND"), dtFireBird,
                                             tpFirst0, std::string());
}

void TFeriSindMGR::Select_Calc(const std::string& prCodSind) {
    std::string wSQL = "select * from KRHF_BASE_TFERISIND";
    // Despite its name, prCodSind is a complete condition such as "BDCODSINTRAB = 4", not a bare
    // code.
    if (!prCodSind.empty()) wSQL += " where " + prCodSind;
    CommandText(wSQL + " order by BDMESDIAFES DESC", 0);
}

void TFeriSindMGR::SelectFeri(int prSind) {
    CommandText("select * from " + FTableNamePhysicist + " where (BDCODSINTRAB = " + IntToStr(prSind) + ")", 0);
}

void TFeriSindMGR::SelectFeriSind(int prSind) {
    CommandText("select BDCODSINTRAB, BDDIAMESFES, BDTIPFER from KRHF_BASE_TFERISIND where (BDCODSINTRAB = " +
                    IntToStr(prSind) + ") " + "order by BDMESDIAFES",
                0);
}

void TFeriSindMGR::DeleteFeri(int prSind) {
    CommandText("delete from " + FTableNamePhysicist + " where (BDCODSINTRAB = " + IntToStr(prSind) + ")", 1);
    // Without this select the object would be left on the delete statement instead of on the
    // union's rows.
    SelectFeri(prSind);
}

void TFeriSindMGR::Select_Consulta(int prCodSind) {
    // The join leaves out holidays whose union is not in KRH_BASE_TSINDTRAB. The blank at the end
    // matters, as "order by" may follow directly.
    std::string wSQL = "select SFS.BDCODSINTRAB, SFS.BDDIAMESFES, SFS.BDTIPFER, SFS.BDMESDIAFES, SIND.BDDESCSINTRAB "
                       "from KRHF_BASE_TFERISIND SFS, KRH_BASE_TSINDTRAB SIND where SFS.BDCODSINTRAB = "
                       "SIND.BDCODSINTRAB ";
    if (prCodSind != 0) wSQL += " and SFS.BDCODSINTRAB = " + IntToStr(prCodSind) + " ";
    CommandText(wSQL + "order by SFS.BDCODSINTRAB,SFS.BDMESDIAFES", 0);
}

}  // namespace ondrel
