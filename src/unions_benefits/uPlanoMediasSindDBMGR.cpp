/*
 * Lists averages plans and copies one plan's items over another's. The lists open on this manager
 * through CommandText; the copy runs as a two-statement script on the same data module and reports
 * failure by throwing EDatabaseError.
 */
#include "unions_benefits/uPlanoMediasSindDBMGR.h"

#include <vector>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"

namespace ondrel {

TPlanoMediasSindMGR* TPlanoMediasSindMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TPlanoMediasSindMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbPlanoMediasSind"),
        std::string("KRH_BASE_PLANO_MEDIAS_SIND"), dtFireBird, tpTable, std::string());
}

bool TPlanoMediasSindMGR::Inicializa() {
    TPlanoMediasSind::Inicializa();
    return true;
}

void TPlanoMediasSindMGR::Select_Consulta(int prCodPlano) {
    std::string wSQL = "select BDCODPMS, BDDESCPMS from KRH_BASE_PLANO_MEDIAS_SIND ";
    if (prCodPlano != 0) wSQL += "where BDCODPMS = " + IntToStr(prCodPlano) + " ";
    CommandText(wSQL + "order by BDCODPMS", 0);
}

// "where" is added here, so the text must be the bare condition.
void TPlanoMediasSindMGR::Select_Consulta(const std::string& prPlanos) {
    std::string wSQL = "select BDCODPMS, BDDESCPMS from KRH_BASE_PLANO_MEDIAS_SIND ";
    if (!prPlanos.empty()) wSQL += "where " + prPlanos + " ";
    CommandText(wSQL + "order by BDCODPMS", 0);
}

// With plans 1, 2 and 5 and target 0, the items of plan 5 are replaced, so the new plan must be
// saved before the call. Finding that target replaces this manager's open rows. A source without
// items leaves the target with none.
void TPlanoMediasSindMGR::CopiaPlano(int prCodPlano, int prCodPlanoNovo) {
    int wAlvo = prCodPlanoNovo;
    if (wAlvo == 0) {
        CommandText("select COALESCE(MAX(BDCODPMS), 0) BDCODPMS from KRH_BASE_PLANO_MEDIAS_SIND", 0);
        wAlvo = IsEmpty() ? 0 : int(FN("BDCODPMS").AsInteger());
        // No plan at all: the copy goes to plan 1.
        if (wAlvo == 0) wAlvo = 1;
    }
    // Copying a plan onto itself would delete its items and copy nothing back.
    if (wAlvo == prCodPlano) return;
    // One list feeds both the insert and its select, which keeps the columns aligned. The plan's
    // code is left out because the target's is written in its place. A column added to the items
    // table must be added here too, or copies will lack it.
    const std::string wCampos = "BDCODIMS,BDCODTMS,BDCODSIT,BDTIPOIMS,BDMESESIMS,BDMEDFERIMS,BDTIPORANGEIMS,"
                                "BDRANGEIMS,BDTIPOCALCIMS,BDTIPOCOLIMS,BDCONSIDERARMESCALC";
    // The target's items are replaced as a whole: a failed insert leaves them as they were.
    const std::vector<std::string> wScript = {
        "delete from KRH_BASE_ITEMS_MEDIASSIND where BDCODPMS = " + IntToStr(wAlvo),
        "insert into KRH_BASE_ITEMS_MEDIASSIND (BDCODPMS," + wCampos + ") select " + IntToStr(wAlvo) + "," + wCampos +
            " from KRH_BASE_ITEMS_MEDIASSIND where BDCODPMS = " + IntToStr(prCodPlano)};
    const std::string wErro = Executa_Script(wScript, FDataModuleName);
    if (!wErro.empty()) throw EDatabaseError(wErro);
}

}  // namespace ondrel
