#pragma once
// What the four detail managers of an accident report share: the row check with its message
// prefix, the edits of the calling screen that name the report, the entry screen opened by class
// name and the loading of that screen's edits.
#include <memory>
#include <string>
#include <vector>

#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPackagesUtil.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace cat_detalhes {

// The row check: company, then employee, each message after the prefix; nothing in integration
// mode (the importer's rows get only the inherited checks).
void ValidaLinhaCAT(TDAOFactory* prMgr, TInconsistencias_QEV* prLista, const std::string& prPrefixo, int prCodEmp,
                    int prCodCol, const std::vector<std::string>& prChaves);
// "Empresa: " and the company, "Colaborador:" and the employee.
std::vector<std::string> ChavesCAT(int prCodEmp, int prCodCol);
// The code of an edit as text, "" without one.
std::string TextoEdit(const TEdit_Codigo_Search* prEdit);

}  // namespace cat_detalhes

// A detail manager with the report's edits of the calling screen (not owned).
template <class TSelf, class TRecord>
class TMgrDetalheCAT : public TMgrFamiliaRH<TSelf, TRecord> {
public:
    using TMgrFamiliaRH<TSelf, TRecord>::TMgrFamiliaRH;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    bool Inicializa() override {
        TRecord::Inicializa();
        FCODEMP_MGR = nullptr;
        FCHAVE_MGR = nullptr;
        FCODCOL_MGR = nullptr;
        return true;
    }
    void SetCODEMPMGR(TEdit_Codigo_Search* prEdit) { FCODEMP_MGR = prEdit; }
    void SetCHAVEMGR(TEdit_Codigo_Search* prEdit) { FCHAVE_MGR = prEdit; }
    void SetCODCOLMGR(TEdit_Codigo_Search* prEdit) { FCODCOL_MGR = prEdit; }

    std::vector<std::string> GetArrayCategoryInconsistencia() override {
        TRecord::GetArrayCategoryInconsistencia();
        return cat_detalhes::ChavesCAT(this->GetCODEMP(), this->GetCODCOL());
    }
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override {
        TRecord::GetInconsistenciaRegistroDAO(prLista);
        cat_detalhes::ValidaLinhaCAT(this, prLista, TSelf::kPrefixo, this->GetCODEMP(), this->GetCODCOL(),
                                     GetArrayCategoryInconsistencia());
    }

    // Opens the table's entry screen with the manager as its parameter.
    TComponent* Show() {
        return TPackagesUtil::CarregaFormParamsObj(TSelf::kTela, this->Owner(), {this}, 0, 0);
    }

protected:
    TEdit_Codigo_Search* FCODEMP_MGR = nullptr;
    TEdit_Codigo_Search* FCHAVE_MGR = nullptr;
    TEdit_Codigo_Search* FCODCOL_MGR = nullptr;

    // Company and employee of the screen's edits into the entry screen's edits, and the report
    // number: the calling screen's, or 0 without one.
    void CarregaEmpresaColaborador(TEdit_Codigo_Search* prCODEMP, TEdit_Codigo_Search* prCODCOL) {
        if (FCODEMP_MGR && FCODEMP_MGR->ValorInformado()) prCODEMP->Vale(FCODEMP_MGR->ValorInteger()); else prCODEMP->Clear();
        if (FCODCOL_MGR && FCODCOL_MGR->ValorInformado()) prCODCOL->Vale(FCODCOL_MGR->ValorInteger()); else prCODCOL->Clear();
    }
};

}  // namespace ondrel
