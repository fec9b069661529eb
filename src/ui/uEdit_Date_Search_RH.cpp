/*
 * Checks a typed date against the records of the edit's kind and opens that kind's forms on F4 and
 * F9. The rest of the record's key comes from the chain of master edits: Nivel walks it through
 * MasterDoEdit and reads a whole number at each step. Search passes those numbers to the kind's
 * manager, and an empty result goes to Falta, which warns and sets the inconsistency mark. DoExit
 * then only reports that mark, so Search has to run before it for the report to be current.
 */
#include "ui/uEdit_Date_Search_RH.h"

#include <memory>

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_Search_QEV.h"
#include "framework/uKRH_EMP_TRECLAMATORIA_PGMESMGR.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "leaves/uKRH_BASE_TPREPSIT_DIADBMGR.h"
#include "leaves/uKRH_BASE_TPREPSIT_DIA_PADRAODBMGR.h"
#include "people/uDepPensaoDBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTE_QHDIASDBMGR.h"
#include "unions_benefits/uKRH_BASE_TSINDTRAB_PERCREFDBMGR.h"

namespace ondrel {

namespace {
constexpr Word cF4Data = 0x73, cF9Data = 0x78;

struct TFormulariosData {
    TTypeCodeRH Tipo;
    const char* Cadastro;
    const char* Consulta;
};

// One row for each kind, as KeyDown does not stop at the first match. A null form name makes that
// key do nothing: F4 has no effect for tcTributacaoSN, for one.
const TFormulariosData cFormulariosData[] = {
    {tcDepPensao, "TfrLancamentoPensaoDep", "TfrConsultaPensaoDep"},
    {tcFaltasCol, "TfrLancamentoFaltas", "TfrConsultaFaltas"},
    {tcOrdemFaixaPlanoSaude, nullptr, "TfrConsultaFaixaPlanoSaudeRef"},
    {tcRefFatPBM, nullptr, "TfrConsultaLancamentoFaturamentoPBM"},
    {tcSindTrabPercRef, "TfrCadSindTrabPercRef", "TfrConsultaSindTrabPercRef"},
    {tcTributacaoSN, nullptr, "TfrConsultaTributacaoSN"},
    {tcPrepSitDia, "TfrPrepSituacao", "TfrConsultaPrepSituacaoDia"},
    {tcIntermitenteQHDias, "TfrLancIntermitenteQHDias", "TfrConsIntermitenteQHDias"},
    {tcRT_Pagamento, "TfrProcTrabPagamentoItens", "TfrConsProcTrabPagamentoItens"},
    {tcPrepSitDiaPD, "TfrPrepSituacaoPadrao", "TfrConsultaPrepSituacaoDiaPadrao"},
};

const bool cRegistradoDateSearchRH = [] {
    RegisterComponents("RH Data Controls", {{"TEdit_Date_Search_RH", [](TComponent* o) -> TComponent* {
                                                 return new TEdit_Date_Search_RH(o);
                                             }}});
    return true;
}();
}  // namespace

// The master is declared separately in each family of edits, so the concrete type has to be found
// by casts. An edit of another type ends the chain with null.
TEdit* MasterDoEdit(const TEdit* prEdit) {
    if (auto* c = dynamic_cast<const TEdit_Codigo_Search*>(prEdit)) return c->EditMaster();
    if (auto* d = dynamic_cast<const TEdit_Date_Search*>(prEdit)) return d->EditMaster();
    if (auto* s = dynamic_cast<const TSearchEditEstado*>(prEdit)) return s->EditMaster();
    if (auto* m = dynamic_cast<const TMaskEdit_Documentos_QEV*>(prEdit)) return m->EditMaster();
    return nullptr;
}

// Level 0 is the direct master, level 1 the master's master, and so on. A chain shorter than the
// level asked for gives an empty text, which Nivel then reports as false.
std::string TEdit_Date_Search_RH::TextoNivel(int prNivel) const {
    const TEdit* e = EditMaster();
    for (int i = 0; e && i < prNivel; ++i) e = MasterDoEdit(e);
    return e ? Trim(e->Text()) : std::string();
}

bool TEdit_Date_Search_RH::Nivel(int prNivel, int& prValor) const {
    return TryStrToInt(TextoNivel(prNivel), prValor);
}

void TEdit_Date_Search_RH::KeyDown(Word& prKey, TShiftState prShift) {
    if (!(prShift & (ssShift | ssAlt | ssCtrl)) && (prKey == cF4Data || prKey == cF9Data)) {
        for (const TFormulariosData& f : cFormulariosData) {
            if (f.Tipo != FTipoCodigoRH) continue;
            // Both names may come from the same row, so a kind gains a form by filling in its
            // column in the table alone.
            const char* form = prKey == cF4Data ? f.Cadastro : f.Consulta;
            if (form) {
                std::unique_ptr<TPackages_Padrao_QEV> p(new TPackages_Padrao_QEV(this));
                p->CarregaForm(form, this);
            }
        }
    }
    // Compares the exact class name, so a descendant that returns its own ClassName does not raise
    // the grid event from here.
    if (ClassName() == "TEdit_Date_Search_RH" && OnKeyDownGrid) OnKeyDownGrid(this, prKey, prShift);
}

void TEdit_Date_Search_RH::DoExit() {
    if (ClassName() == "TEdit_Date_Search_RH" && OnExitGrid) OnExitGrid(this, !Inconsistencia());
}

void TEdit_Date_Search_RH::Falta(const char* prMensagem, bool prInformacao) {
    // When unregistered codes are accepted, a missing record gives neither message nor mark, and
    // the date stays consistent.
    if (AceitaNaoCadastrado()) return;
    if (prInformacao) DlgInfOk(prMensagem);
    else DlgWarOk(prMensagem);
    // The mark carries no text because the dialog has just shown the message.
    pInconsistencia("");
}

// Clears the old mark first, so each run judges the date afresh. An early return after the date
// check therefore leaves the edit consistent: a master without a whole number means there is no
// key to look up, not an error.
void TEdit_Date_Search_RH::Search() {
    // The framework's part: a text that is no date of the edit's form is refused.
    LimpaInconsistencia();
    if (InvalidDate()) {
        pInconsistencia("Data inválida!");
        return;
    }
    const bool semData = GetData().Val == 0;
    int l0 = 0, l1 = 0, l2 = 0, l3 = 0;
    switch (FTipoCodigoRH) {
        case tcDepPensao: {
            if (semData || AceitaVazio()) return;
            // The levels are read from the nearest master outwards but passed outermost first:
            // masters holding 7, 20, 5 and 1, counted from the edit, give the call (1, 5, 20, 7,
            // GetAnoMes()). The other kinds with several levels keep the same order.
            if (!Nivel(0, l0) || !Nivel(1, l1) || !Nivel(2, l2) || !Nivel(3, l3)) return;
            std::unique_ptr<TDepPensaoMGR> m(TDepPensaoMGR::CreateMgr(nullptr, false));
            m->Seletc_Edit(l3, l2, l1, l0, GetAnoMes());
            if (m->IsEmpty()) Falta("Não existe lançamento de pensão para esse dependente.");
            break;
        }
        case tcFaltasCol: {
            if (semData || AceitaVazio()) return;
            if (!Nivel(0, l0) || !Nivel(1, l1)) return;
            std::unique_ptr<TFaltasItensMGR> m(TFaltasItensMGR::CreateMgr(nullptr, false));
            m->Select_Edit(l1, l0, Trim(Text()));
            if (m->IsEmpty()) Falta("Não existe falta lançada para esse colaborador.");
            break;
        }
        case tcSindTrabPercRef: {
            if (semData || AceitaVazio()) return;
            if (!Nivel(0, l0)) return;
            std::unique_ptr<TKRH_BASE_TSINDTRAB_PERCREFMGR> m(TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgr(nullptr, false));
            m->Select_Edit(l0, GetAnoMes());
            if (m->IsEmpty()) Falta("Não existe percentual/valor cadastrado para esse sindicato.");
            break;
        }
        case tcPrepSitDia: {
            // From here on an empty date does not end the check, unlike in the kinds above.
            if (!Nivel(0, l0)) return;
            std::unique_ptr<TKRH_BASE_TPREPSIT_DIAMGR> m(TKRH_BASE_TPREPSIT_DIAMGR::CreateMgr(nullptr, false));
            m->Select_Edit(l0);
            if (m->IsEmpty()) Falta("Data de alteração da situação não cadastrada! F4 para cadastrar.", true);
            break;
        }
        case tcPrepSitDiaPD: {
            if (!Nivel(0, l0)) return;
            std::unique_ptr<TKRH_BASE_TPREPSIT_DIA_PADRAOMGR> m(
                TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::CreateMgr(nullptr, false));
            m->Select_Edit(l0, GetData());
            if (m->IsEmpty()) Falta("Data de alteração da situação padrão não existente!", true);
            break;
        }
        case tcIntermitenteQHDias: {
            if (!Nivel(0, l0) || !Nivel(1, l1) || !Nivel(2, l2)) return;
            std::unique_ptr<TKRH_EMP_TINTERMITENTE_QHDIASMGR> m(
                TKRH_EMP_TINTERMITENTE_QHDIASMGR::CreateMgr(nullptr, false));
            // Looks for the full date, where the kinds that pass GetAnoMes() do not tell the days
            // of a month apart.
            m->Select_Edit(l2, l1, l0, GetData());
            if (m->IsEmpty()) Falta("Data não cadastrada para esse contrato.");
            break;
        }
        case tcRT_Pagamento: {
            // Each level counts as 0 when it holds no whole number.
            Nivel(0, l0);
            // The results are ignored on purpose, so the query runs even with a short chain:
            // masters holding 12 and 3 and no third one give (0, 3, 12, GetAnoMes()).
            Nivel(1, l1);
            Nivel(2, l2);
            std::unique_ptr<TKRH_EMP_TRECLAMATORIA_PGMESMGR> m(TKRH_EMP_TRECLAMATORIA_PGMESMGR::CreateMgr(this, false));
            m->Select_Edit(l2, l1, l0, GetAnoMes());
            if (m->IsEmpty()) Falta("Competência não cadastrada.");
            break;
        }
        // Kinds such as tcRefFatPBM and tcTributacaoSN have a lookup form but no check here, so
        // any valid date is accepted for them.
        default:
            break;
    }
}

}  // namespace ondrel
