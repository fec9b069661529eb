#pragma once
// Manager of the periods of Verde e Amarelo contracts (KRH_EMP_TVERDE_AMARELO): the consultation
// and edit lists, and what the screens ask of an employee's periods (whether one exists, the
// days already used, the first start, the last end, a period inside given dates). Every
// operation first sets the competence to the host's current month.
#include <memory>
#include <string>

#include "framework/DateUtils.h"
#include "people/uKRH_EMP_TVERDE_AMARELODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TVERDE_AMARELOMGR : public TMgrFamiliaRH<TKRH_EMP_TVERDE_AMARELOMGR, TKRH_EMP_TVERDE_AMARELO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TVERDE_AMARELOMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TVERDE_AMARELO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TVERDE_AMARELO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    // CreateMgr(prOwner, prCad, prIntegracao = false).
    using TMgrFamiliaRH::CreateMgr;

    // Code, start, end and days of the periods, by start: every company's when prEmp is 0, else
    // the company's, and the employee's when prCol is not 0 too.
    void Select_Consulta(int prEmp, int prCol);
    static std::string GetSQLSelect_Consulta(int prEmp, int prCol);
    // The same, and under a company the period prCont when it is not 0.
    void Select_Edit(int prEmp, int prCol, int prCont);
    static std::string GetSQLSelect_Edit(int prEmp, int prCol, int prCont);

    // Whether the period exists; prData receives its start (0 without a row).
    bool ContratoExiste(int prEmp, int prCol, int prCon, TDateTime& prData);
    // Days of the employee's periods other than prCodCon (every period when prCodCon is 0).
    int QuantidadeDiasContrato(int prEmp, int prCol, int prCodCon);
    // Start of the first period and end of the last; 0 when the employee has none.
    TDateTime DataInicialContratos(int prEmp, int prCol);
    TDateTime DataFinalUltimoContrato(int prEmp, int prCol);
    // Whether a period lies wholly inside the given dates ("mm/dd/yyyy"; a period that only
    // overlaps them is not reported). A text that is not such a date raises an exception.
    bool ExisteContratoNoPeriodo(int prEmp, int prCol, const std::string& prDatIni, const std::string& prDatFim);
    static std::string GetSQLExisteContratoNoPeriodo(int prEmp, int prCol, const std::string& prDatIni,
                                                     const std::string& prDatFim);

private:
    // Opens a statement on a plain manager of this manager's data module.
    std::unique_ptr<TSQLMGR> AbreConsultaVerdeAmarelo(const std::string& prSQL);
};

}  // namespace ondrel
