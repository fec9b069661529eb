#pragma once
// Exams listed on the health certificates (KRH_EMP_TCOL_ASO_EXAME): one certificate's exams and
// the exam report.
#include <string>

#include "safety/uASODBMGR.h"
#include "safety/uASO_ExamesDB.h"

namespace ondrel {

class TASO_ExamesMGR : public TMgrFamiliaRH<TASO_ExamesMGR, TASO_Exames> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TASO_ExamesMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCOL_ASO_EXAME";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOL_ASO_EXAME";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;

    void Select_Consulta(int prCodEmp, int prCodCol, int prCodAso);
    void Select_Edit(int prCodEmp, int prCodCol, int prCodAso, int prCodExame);
    // Each exam once with its own certificate's date and type, in key order; true when it lists
    // something.
    bool GetSelectRelatorio(const std::string& prEmpresa, const std::string& prColaborador, TDateTime prDataIni,
                            TDateTime prDataFim, int prTipoExame, TSituacaoFuncionario prSituacao,
                            const std::string& prSindicato, const std::string& prClasse,
                            const std::string& prFuncao);
    static std::string GetSQLRelatorio(const TFiltroRelatorioASO& prFiltro);
};

}  // namespace ondrel
