// Entry locks of the suite: a screen's entries locked for a company over a range of dates.
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

bool TSQLMGR::TemBloqueioDeLancamentos(int prCodEmp, TDateTime prData, const std::string& prFormulario,
                                       int /*prTipo*/, int /*prOpcao*/) {
    // A screen is named by its class name with or without the leading "T".
    std::string wForm = UpperCase(prFormulario);
    if (!wForm.empty() && wForm[0] == 'T') wForm.erase(0, 1);
    Open("select first 1 BDCODBLOQ from TBLOQUEIO_LANCAMENTOS where (BDCODEMP = ? or BDCODEMP = 0) "
         "and upper(BDFORMULARIO) = ? and ? between BDDATAINI and BDDATAFIM",
         {Variant(prCodEmp), Variant(wForm), Variant(DateOf(prData))});
    return !Eof();
}

bool TSQLMGR::VerificaBloqueioLancamento(TDAOFactory* /*prMgr*/, int prCodEmp, TDateTime prData,
                                         const std::string& prFormulario, int prTipo, int prOpcao) {
    TSQLMGRDoPool q;
    return q->TemBloqueioDeLancamentos(prCodEmp, prData, prFormulario, prTipo, prOpcao);
}

std::string TSQLMGR::GetMsgBloqueioFormulario(const std::string& prFormulario, TDateTime prData, int /*prOpcao*/) {
    return "Lançamentos bloqueados para a data " + FormataData(prData, DDMMYYYY_SEP) + " (tela " + prFormulario +
           "). Verifique o bloqueio de lançamentos.";
}

}  // namespace ondrel
