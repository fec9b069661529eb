/*
 * Looks up each covered pay item in the mirror rows of the chosen calculation types and gathers a
 * warning line for each one not found. The setters supply the inputs before Execute, which loads
 * the rows and passes each miss to ReportaVerba. The lines collect in FTextoLog, which serves both
 * as the duplicate check and as the body of the log entry that Finaliza writes. The company must
 * be set before that flush, which the destructor also runs.
 */
#include "calc/uVerificaEspelhosVerba.h"

#include "calc/uVerbasCalc.h"
#include "framework/Forms.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uLogEvent.h"
#include "payitems/uCalcVEspDBMGR.h"

namespace ondrel {

const char* const cVERBAS_CLASS[28] = {
    "0.001",   "0.002",   "0.005",   "0.006",   "0.001.1", "0.001.2", "0.001.3", "0.003.0", "5.001.0", "5.001.1",
    "5.001.2", "5.014.0", "5.010.0", "5.010.1", "5.010.2", "5.012.0", "5.012.1", "5.012.2", "6.001.0", "6.001.1",
    "6.001.2", "6.010.0", "6.010.1", "6.010.2", "6.012.0", "6.012.1", "6.012.2", "6.014.0"};

namespace {

// Whole codes are compared, not prefixes. Level 2 "0.005" is covered whatever its level 3, while
// "5.001" with "5.001.3" is not, as neither text is in the table.
bool VerificaEspelhosClasseCoberta(const std::string& prNivel2, const std::string& prNivel3) {
    for (const char* c : cVERBAS_CLASS)
        if (prNivel2 == c || prNivel3 == c) return true;
    return false;
}

}  // namespace

TVerificaEspelhosVerba::TVerificaEspelhosVerba(TComponent* AOwner)
    : TComponent(AOwner), FOwner(AOwner), FForm(AOwner) {
    // The nearest form among the owner and its owners; without one the walk ends on the topmost
    // owner and the title stays empty.
    if (TForm* wForm = GetFormMaisProximo(AOwner)) {
        FForm = wForm;
        FTituloProcesso = wForm->Caption();
    } else {
        while (FForm && FForm->Owner()) FForm = FForm->Owner();
    }
    Inicializa();
}

TVerificaEspelhosVerba::~TVerificaEspelhosVerba() {
    // The flush writes to the database; a failure there must not escape a destructor.
    try {
        // Warnings still pending at destruction are written here, so a caller that never flushes
        // does not lose them.
        Finaliza();
    } catch (...) {
    }
    FLogEvent.reset();
    FTextoLog.reset();
}

void TVerificaEspelhosVerba::Inicializa() {
    if (!FTextoLog) FTextoLog = std::make_unique<TStringList>();
    FCodEmp = 0;
}

void TVerificaEspelhosVerba::Execute() {
    delete FDAOCalcVEsp;
    // Cleared before the new manager is made, so that an exception there does not leave a freed
    // pointer for the next Execute to delete again.
    FDAOCalcVEsp = nullptr;
    FDAOCalcVEsp = TCalcVEspMGR::CreateMgr(this, false);
    FDAOCalcVEsp->SelectCalc(FTipoCalc);
    if (!FVerbas) return;
    for (int i = 0; i < FVerbas->Count(); ++i) {
        TVerbaCalc* wVerba = FVerbas->GetItem(i);
        if (!wVerba) continue;
        if (!VerificaEspelhosClasseCoberta(wVerba->ClaVerNivel(2), wVerba->ClaVerNivel(3))) continue;
        int wCod = wVerba->CodVer();
        // Only the code is searched, because SelectCalc has already been given the calculation
        // types.
        if (!FDAOCalcVEsp->SearchKey("BDCODVER", {Variant(wCod)})) ReportaVerba(wCod, wVerba->DescVer());
    }
}

void TVerificaEspelhosVerba::ReportaVerba(int prCodVer, const std::string& prDescVer) {
    std::string wMsg = "A verba " + IntToStr(prCodVer) + " - " + prDescVer + " não possui espelho configurado";
    if (FTipoCalc.Contains(tcalcComplemento13)) wMsg += " para complemento de 13º. ";
    wMsg += " Verifique a configuração espelho da verba.";
    wMsg += "(Configurações / Verbas correspondentes nos itens dos calculos)";
    const std::string wLinha = "  -  " + wMsg;
    // Tested before either destination is written, so a repeat reaches neither. The text includes
    // the 13th-complement wording, so the same item can be reported once with it and once without.
    if (FTextoLog->IndexOf(wLinha) >= 0) return;
    if (FInconsistencias) FInconsistencias->Add_Atencao(wMsg);
    FTextoLog->Add(wLinha);
}

void TVerificaEspelhosVerba::Finaliza() {
    if (!FTextoLog || FTextoLog->Count() == 0) return;
    // FForm may be a plain component or null when no form was found. The cast fails for both, and
    // the entry then gets an empty name.
    FLogEvent = std::make_unique<TLogEvent>(nullptr, "", dynamic_cast<TForm*>(FForm) ? FForm->Name : std::string());
    FLogEvent->SetTipoAcao(logProcesso);
    FLogEvent->SetTipoImpressao(-1);
    FLogEvent->SetDadosPrincipais("BDCODEMP", Variant(FCodEmp));
    FTextoLog->Insert(0, "** Apresentado inconsistências no processo de " + FTituloProcesso + " **");
    FTextoLog->Add("** Fim inconsistências **");
    FLogEvent->AddAcao(*FTextoLog);
    FLogEvent->Logger();
    FLogEvent->InicializaVariaveis();
    // Emptying the lines makes a second flush do nothing, and lets a later Execute report the same
    // items again.
    FTextoLog->Clear();
}

}  // namespace ondrel
