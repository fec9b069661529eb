/*
 * Keys a lookup by the chain of master edits and checks that the entry exists. Search runs the
 * inherited date check first, then walks from this edit to its master: an employee edit, or a
 * beneficiary edit whose own master is the employee edit. The company comes from the employee
 * edit's master. The codes gathered go, with the date, to the record class of the kind, and an
 * empty result marks the edit as inconsistent. F9 opens the lookup form of the same kind.
 */
#include "ui/uEdit_Lanc_Dirf.h"

#include <memory>

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "govreports/dirf/uRH_COLCON_ANODBMGR.h"
#include "govreports/dirf/uRH_VALBENEF_DIRFDBMGR.h"
#include "ui/uEdit_ColCon.h"

namespace ondrel {

namespace {
// The constant exists to run its initializer: the registration happens during static
// initialization, before main. RegisterComponents must therefore not depend on globals of other
// source files being ready, as their order is not fixed.
const bool cRegistradoLancDirf = [] {
    RegisterComponents("RH Data Controls", {{"TEdit_Lanc_Dirf", [](TComponent* o) -> TComponent* {
                                                 return new TEdit_Lanc_Dirf(o);
                                             }}});
    return true;
}();

// The value of a code edit, when it holds one.
bool ValorDe(const TEdit* prEdit, int& prValor) {
    // A null edit or one of another class gives a null cast and false. On false prValor is left as
    // it was, so callers set their default, 0, beforehand.
    auto* c = dynamic_cast<const TEdit_Codigo_Padrao*>(prEdit);
    if (!c || !c->ValorInformado()) return false;
    prValor = c->ValorInteger();
    return true;
}

// The company of an employee edit: its master when that is a company edit holding a value.
int EmpresaDoColaborador(const TEdit_ColCon* prColaborador) {
    // Stays 0 when there is no employee edit, its master is not a company edit or that edit holds
    // no value; the query then runs with company 0.
    int empresa = 0;
    auto* e = dynamic_cast<const TEdit_Codigo_Search_QEV*>(prColaborador ? prColaborador->EditMaster() : nullptr);
    if (e && e->TipoCodigo() == tcEmpresas) ValorDe(e, empresa);
    return empresa;
}
}  // namespace

void TEdit_Lanc_Dirf::ChamaConsulta() {
    TPackages_Padrao_QEV formularios(nullptr);
    // A kind other than these two opens no form.
    if (TypeCodeRH() == tcAnoValColab) formularios.CarregaFormParams("TfrConsultaLancamentosDirf", "BDANOFUNC", this);
    else if (TypeCodeRH() == tcAnoValBenef) formularios.CarregaFormParams("TfrConsultaValBenefDirf", "BDANODIRF", this);
}

void TEdit_Lanc_Dirf::KeyDown(Word& prKey, TShiftState prShift) {
    constexpr Word cF9 = 0x78;
    // 0x78 is the virtual key code of F9. The inherited KeyDown is not called, so nothing it does
    // for a key happens here.
    if (prKey == cF9 && !(prShift & (ssShift | ssAlt | ssCtrl))) ChamaConsulta();
}

void TEdit_Lanc_Dirf::Search() {
    TEdit_Date_Search_RH::Search();
    // The entry is not looked up when the user is leaving by Esc, Shift+Tab or the up arrow, or
    // when the inherited check has already marked the edit.
    if (TeclouEsc() || TeclouShiftTab() || TeclouSetaCima() || Inconsistencia()) return;
    if ((TypeCodeRH() != tcAnoValColab && TypeCodeRH() != tcAnoValBenef) || !EditMaster() || Trim(Text()).empty())
        return;
    int empresa = 0, colaborador = 0, beneficiario = 0;
    // Starts true so that a combination for which no query runs, such as tcAnoValBenef with an
    // employee edit as master, is not reported as missing.
    bool existe = true;
    if (auto* col = dynamic_cast<TEdit_ColCon*>(EditMaster())) {
        ValorDe(col, colaborador);
        empresa = EmpresaDoColaborador(col);
        if (TypeCodeRH() == tcAnoValColab) {
            std::unique_ptr<TRH_COLCON_ANOMGR> m(TRH_COLCON_ANOMGR::CreateMgr(nullptr, false));
            m->Select_Edit(empresa, colaborador, GetAno());
            existe = !m->IsEmpty();
        }
    } else if (auto* benef = dynamic_cast<TEdit_Codigo_Search_RH*>(EditMaster())) {
        ValorDe(benef, beneficiario);
        // Without an employee edit above the beneficiary, company and employee both stay 0 in the
        // query.
        auto* col = dynamic_cast<TEdit_ColCon*>(benef->EditMaster());
        if (col) {
            ValorDe(col, colaborador);
            empresa = EmpresaDoColaborador(col);
        }
        if (TypeCodeRH() == tcAnoValBenef) {
            std::unique_ptr<TRH_VALBENEF_DIRFMGR> m(TRH_VALBENEF_DIRFMGR::CreateMgr(nullptr, false));
            m->Select_Edit(empresa, colaborador, beneficiario, GetAnoMes());
            existe = !m->IsEmpty();
        }
    }
    if (!existe && !AceitaNaoCadastrado()) pInconsistencia("Lançamento não existe");
}

}  // namespace ondrel
