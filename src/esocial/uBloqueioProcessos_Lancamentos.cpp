/*
 * Checks whether a payroll month is closed in eSocial, asks the user whether to go on, and builds
 * the event that reopens it. ExisteFechamento first reloads the payment flag and matrix code from
 * the database. GeraReaberturaEvt uses those fields without querying, so the check must run first
 * for the same company and month.
 */
#include "esocial/uBloqueioProcessos_Lancamentos.h"

#include <memory>

#include "esocial/uevtFechaReabreEvPerMirto.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

int TBloqueioProcessos_Lancamentos::IncrementarReferencia(int prReferencia) {
    int ano = prReferencia / 100, mes = prReferencia % 100;
    // 202312 splits into 2023 and 12; 13 wraps to 1, giving 202401.
    if (++mes > 12) {
        mes = 1;
        ++ano;
    }
    return ano * 100 + mes;
}

void TBloqueioProcessos_Lancamentos::VerificaFechamentoEmpresa() {
    TSQLMGRDoPool q;
    // Takes the latest parameter row not after FReferencia: with rows 202301 and 202306, reference
    // 202305 uses 202301.
    q->CommandText("select X.BDPAGEMP, coalesce(Z.BDCODMATRIZ, 0) BDCODMATRIZ from KRHF_BASE_TEMPCALC X left outer join "
                   "TEMPRESAS Z on (Z.BDCODEMP = X.BDCODEMP) where X.BDCODEMP = " +
                       IntToStr(FCodigoEmpresa) + " and " + "X.BDREFEMP = (select max(Y.BDREFEMP) " +
                       "from KRHF_BASE_TEMPCALC Y " + "where Y.BDCODEMP = X.BDCODEMP and " +
                       "Y.BDREFEMP <= " + IntToStr(FReferencia) + ")",
                   0);
    // Resetting both fields keeps a previous company's values from lingering.
    if (q->IsEmpty()) {
        FPagamentoMesPosterior = false;
        FCodigoMatriz = 0;
        return;
    }
    // Only a stored 0 means payment in the following month; null leaves the flag false.
    FPagamentoMesPosterior = !q->FieldByName("BDPAGEMP").IsNull() && q->FieldByName("BDPAGEMP").AsInteger() == 0;
    FCodigoMatriz = q->FieldByName("BDCODMATRIZ").AsInteger();
}

std::string TBloqueioProcessos_Lancamentos::MensagemFechamento() {
    return "Este período encontra-se fechado no eSocial, para alterar/excluir o lançamento é necessário realizar o "
           "processo de reabertura do eSocial.\r\rSe deseja alterar ou excluir o lançamento selecione \"Sim\" \r"
           "Se deseja consultar o lançamento selecione \"Não\" ";
}

bool TBloqueioProcessos_Lancamentos::ExisteFechamento() {
    FApresentouMensagemFechamento = false;
    VerificaFechamentoEmpresa();
    if (!TevtFechaEvPerMirto::EstaFechado(nullptr, FCodigoEmpresa, MesVerificado(), false)) return false;
    // Lets callers tell a refusal from an open month, since both return false.
    FApresentouMensagemFechamento = true;
    return DlgConfSimNaoEsc(MensagemFechamento(), 0, 1) == mrYes;
}

bool TBloqueioProcessos_Lancamentos::GeraReaberturaEvt() {
    std::unique_ptr<TevtReabreEvPerMirto> evt(new TevtReabreEvPerMirto(nullptr));
    evt->FCodigoEmpresa = FCodigoMatriz != 0 ? FCodigoMatriz : FCodigoEmpresa;
    // An unset reference (-1) yields -1 or 0, so no date is assigned.
    const int mes = MesVerificado();
    // The first day of the month, built from its numbers whatever the locale's date format.
    if (mes > 0) evt->FDataEvento = EncodeDate(mes / 100, mes % 100, 1);
    evt->SetForcarInclusao(true);
    evt->FApuracaoAnual = false;
    return evt->Execute();
}

}  // namespace ondrel
