#pragma once
// Manager of the unions' stability rules (KRH_BASE_TPREPESTAB): the settings listing, the rules
// that apply to a leave being entered, and the stabilities still running at the notice date of
// the terminations of a month, which the calculation reads.
//
// Company, employee and union fragments are conditions on BDCODEMP, BDCODCOL and BDCODSINTRAB
// built by the system's own classes (the employee one may be the multi-selection fragment).
#include <string>

#include "core/uRHTypes.h"
#include "leaves/uPrepEstabDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TPrepEstabMGR : public TMgrFamiliaRH<TPrepEstabMGR, TPrepEstab> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TPrepEstabMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TPREPESTAB";
    static constexpr const char* kDataSet = "tbPrepEstab";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // dmRHCadastro when prCad, else dmRHConsulta: post mode 0, and 3 for CreateMgrFirst0.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    bool Inicializa() override {
        TPrepEstab::Inicializa();
        return true;
    }

    // Every rule (of the union prCodSind; 0: of all unions) with the union's and the pay item's
    // descriptions, by union, kind and situation group.
    void getConsultaPrepEstab(int prCodSind);
    // At competence prRef: the rules of the employee's union, each with the group (BDGRUPOSIT)
    // of the situation type prCodSit.
    void Select_ControlaLancamentoSituacao(int prEmp, int prCol, int prCodSit, int prRef);
    // The stabilities at the notice date of the terminations of month prRefRescisao (the
    // preview's for trcPrevia): per employee and rule with a pay item, the stability end
    // BDDATAETB (null when none runs), from the employee's leaves, CIPA mandates and vacations,
    // and from the leaves of the contract an employee was transferred from.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                        int prRefRescisao, TTipoRescisaoCalculo prTipoRescisao);
    static std::string GetSQLCalculo(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                     int prRefRescisao, TTipoRescisaoCalculo prTipoRescisao);
};

}  // namespace ondrel
