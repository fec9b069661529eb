// The start of a vacation may not fall in the two days before a holiday or a paid weekly rest
// (Lei 13.467/2017, art. 134, § 3): whether a day is one for an employee.
#include <algorithm>
#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "vacations/uCalendarioFerias.h"
#include "vacations/uFeriasDBMGR.h"

namespace ondrel {

namespace {
const char* kMsgSemQuadroHorarioFerias =
    "Atenção!\r^Este colaborador não possui quadro de horário informado.\r^Conforme a Reforma Trabalhista, Lei "
    "13.467/2017, Artigo 134, § 3º ^É vedado o início das férias no período de dois dias que antecede feriado ou "
    "dia de repouso semanal remunerado.";
}  // namespace

bool TFeriasMGR::IsFeriadoOuDescanco(TComponent* prOwner, int prCodEmp, int prCodCol, TDateTime prData,
                                     bool& prJaMostrouMsgQuadroHorario, bool& prBuscaUltimaData,
                                     TCalendarioFerias* prCalendario) {
    std::unique_ptr<TCalendarioFerias> proprio;
    if (!prCalendario) {
        proprio = std::make_unique<TCalendarioFerias>(prOwner);
        prCalendario = proprio.get();
    }
    const int ref = YearOf(prData) * 100 + MonthOf(prData);
    const TCalendarioFerias::TDescanso& descanso = prCalendario->Descanso(prCodEmp, prCodCol, ref);
    prBuscaUltimaData = descanso.Dias.size() < 3;
    const int diaSemana = DayOfWeek(prData) - 1;   // 0 Sunday to 6 Saturday
    bool result = std::find(descanso.Dias.begin(), descanso.Dias.end(), diaSemana) != descanso.Dias.end();

    if (descanso.SemQuadro) {
        if (prOwner && UpperCase(prOwner->ClassName()) == UpperCase("TfrCalculoIndividualFerias")) {
            if (!prJaMostrouMsgQuadroHorario) DlgInfOk(kMsgSemQuadroHorarioFerias);
            prJaMostrouMsgQuadroHorario = true;
            return false;
        }
        return prCalendario->NaoUtil(prCodEmp, prData);
    }
    if (result) return true;

    result = prCalendario->FeriadoEmpresa(prCodEmp, prData);
    // A day that is only a bank holiday does not count; nor does a holiday of the employee's union.
    if (result && prCalendario->FeriadoBancario(prData)) return false;
    if (result && prCalendario->FeriadoSindicato(prCodEmp, prCodCol, prData)) return false;
    return result;
}

}  // namespace ondrel
