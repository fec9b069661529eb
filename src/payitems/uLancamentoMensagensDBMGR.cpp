/*
 * Checks whether a message assignment already exists and opens the datasets of assignments and
 * payslip texts. Apart from the check, which runs on a manager of its own, the methods load their
 * result into this manager, replacing the previous one. Where the result depends on a month,
 * SetCompentencia is called before the statement opens, and the payslip datasets get their index
 * once loaded.
 */
#include "payitems/uLancamentoMensagensDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"

namespace ondrel {

// Runs on a temporary manager, so the record being edited in this one keeps its position and
// pending values.
bool TLancamentoMensagensMGR::ExisteUnique(int prCODEMP, int prCODCOL, int prCODMEN, int prREFLAN,
                                           const Variant& prCHAVELAN, int prTIPOFOLHA) {
    std::unique_ptr<TLancamentoMensagensMGR> q(CreateMgr(nullptr, false));
    std::string wSQL = "select BDCHAVELAN from KRH_EMP_TLANMENSAGENS where BDCODEMP = " + IntToStr(prCODEMP) +
                       " and BDCODCOL = " + IntToStr(prCODCOL) + " and BDCODMEN = " + IntToStr(prCODMEN) +
                       " and BDREFLAN = " + IntToStr(prREFLAN) + " and BDTIPOFOLHA = " + IntToStr(prTIPOFOLHA);
    // Leaves out the row being edited. Without this, saving an unchanged assignment would find
    // itself and be reported as a duplicate.
    if (!prCHAVELAN.IsNullOrEmpty()) wSQL += " and BDCHAVELAN <> " + IntToStr(prCHAVELAN.AsInt64());
    q->CommandText(wSQL, 0);
    return !q->IsEmpty();
}

void TLancamentoMensagensMGR::GetConsultaMensagens(const std::string& prWhere) {
    SetCompentencia(GetRefMicro());
    // The outer joins keep an assignment whose company, employee or message has no match, with
    // null descriptions. Types 1 to 4 have their own text; any other value, null included, reads
    // 'Folha normal'.
    CommandText("select LAN.BDCODEMP, EMP.BDNOMEMP, LAN.BDCODCOL, COL.BDNOMCOL, LAN.BDCHAVELAN, LAN.BDCODMEN, "
                "LAN.BDREFLAN, MEN.BDDESCMEN, "
                "CASE LAN.BDTIPOFOLHA WHEN 1 THEN 'Férias' WHEN 2 THEN 'Adiantamento de 13º salário' "
                "WHEN 3 THEN '13º salário' WHEN 4 THEN 'Adiantamento salarial' ELSE 'Folha normal' END BDTIPOFOL, "
                "LAN.BDTIPOFOLHA from KRH_EMP_TLANMENSAGENS LAN "
                "left outer join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = LAN.BDCODEMP) "
                "left outer join VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = LAN.BDCODEMP and "
                "COL.BDCODCOL = LAN.BDCODCOL) "
                "left outer join KRH_BASE_TMENSAGENS MEN on (MEN.BDCODMEN = LAN.BDCODMEN) " +
                    prWhere + " order by LAN.BDCODEMP,LAN.BDCODCOL,LAN.BDCHAVELAN",
                0);
}

// Both keys are compared as given: 0 is not a wildcard here, unlike in the installment queries. It
// sets no competence, as it reads only the assignment table.
void TLancamentoMensagensMGR::GetConsultaMensagens(int prCODEMP, int prCODCOL) {
    CommandText("select BDCODEMP, BDCODCOL, BDCHAVELAN, BDCODMEN, BDREFLAN from KRH_EMP_TLANMENSAGENS where "
                "BDCODEMP = " +
                    IntToStr(prCODEMP) + " and BDCODCOL = " + IntToStr(prCODCOL) +
                    " order by BDCODEMP, BDCODCOL, BDCHAVELAN",
                0);
}

void TLancamentoMensagensMGR::Select_ReciboMensal(const std::string& prEmpresas, const std::string& prColaboradores,
                                                  int prRef, int prTipoFolha) {
    const std::string wEmpresas = AnsiReplaceStrEmpresa(UpperCase(prEmpresas), "BDCODEMP", "COL.BDCODEMP");
    // The employee condition may name both columns, so both are qualified with COL, the alias
    // expected where the procedure uses the text.
    const std::string wColaboradores = AnsiReplaceStrEmpresa(
        AnsiReplaceStrEmpresa(UpperCase(prColaboradores), "BDCODCOL", "COL.BDCODCOL"), "BDCODEMP", "COL.BDCODEMP");
    // The conditions travel as text arguments: quoted, so that no condition ends the call.
    const std::string wSQL = "select X.BDCODEMP,X.BDCODCOL, X.BDTXTMEN from SPRH_MENSAGENS_RECIBO(" +
                             IntToStr(prRef) + ", " + QuotedStr(wEmpresas) + ", " + QuotedStr(wColaboradores) + ", " +
                             IntToStr(prTipoFolha) + ") X";
    SalvaTextoArquivoProjeto("SQLMensagensRecibos.txt", wSQL);
    SetCompentencia(prRef);
    CommandText(wSQL, 0);
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL");
}

void TLancamentoMensagensMGR::Select_ReciboMensalEmpresaRef(const std::string& prEmpresas, int prRef) {
    // The inner join drops companies whose second message has no row in the message table.
    std::string wSQL = "select EMP.BDCODEMP, EMP.BDCODMEN2 BDCODMEN, Y.BDTXTMEN from VW_KRHF_BASE_TEMPVINC EMP "
                       "join KRH_BASE_TMENSAGENS Y on (Y.BDCODMEN = EMP.BDCODMEN2) where EMP.BDCODMEN2 is not null";
    // A blank condition means every company; the test also avoids a dangling "and".
    if (!Trim(prEmpresas).empty())
        wSQL += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmpresas), "BDCODEMP", "EMP.BDCODEMP");
    // The statement does not contain prRef, so this call is the only way the month reaches the
    // query.
    SetCompentencia(prRef);
    CommandText(wSQL, 0);
    SetIndexFieldNamesProperty("BDCODEMP");
}

}  // namespace ondrel
