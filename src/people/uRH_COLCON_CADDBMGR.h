#pragma once
// Manager of the registration by competence month (KRH_EMP_TCOLCON_CAD), and the question the CPF
// edit of the screens asks: which people were active in a period, one row per CPF with one name.
// Employees and contributors (active, or paid in an extra payroll of the period), autonomous
// workers paid in the period and, for income-tax statements, the people of the yearly tax tables,
// of labour claims and of extra payrolls: which of these last three comes in depends on the kind of
// CPF edit that owns the manager (its owner, or its owner's owner).
#include <string>

#include "framework/DateUtils.h"
#include "people/uRH_COLCON_CADDB.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "core/uRHTypes.h"

namespace ondrel {

class TEdit;
class TEdit_Codigo_Search_QEV;
class TEdit_Date_Padrao_QEV;

class TRH_COLCON_CADMGR : public TMgrFamiliaRH<TRH_COLCON_CADMGR, TRH_COLCON_CAD> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_CADMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_CAD";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOLCON_CAD";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    static constexpr const char* kColunaRef = "BDREFCOL";

    // CreateMgr(prOwner, prCad): tpTable. CreateMgrFirst0: tpFirst0 on both modules. CreateMgrRef
    // loads the structure when integrating.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);
    // Runs nothing: the calculation reads the registration elsewhere.
    void Select_Calc(const std::string& prEmp, const std::string& prCol, int prRefRescisao) {}

    // The CPFs active in the period (columns BDCPFCOL and BDNOMCOL). prCodEmp is a condition on
    // BDCODEMP (and BDCODMATRIZ for head offices), empty for every company; a zero date is not
    // given; an empty CPF is every CPF. The competence is the month of prDataFim, or the host's
    // current month without one.
    void Select_CPF_Ativo(const std::string& prCodEmp, TDateTime prDataIni, TDateTime prDataFim,
                          const std::string& prCPF);
    // The same for the edit's check list: columns "CPF" and "Nome".
    void Select_CPF_Ativo_CheckBox(const std::string& prCodEmp, TDateTime prDataIni, TDateTime prDataFim,
                                   const std::string& prCPF);
    // The same from the screen's edits (each may be nil): the company search edit, the start date
    // edit, the CPF edit (its text) and the end date edit.
    void Select_CPF_AtivoObj(TEdit_Codigo_Search_QEV* prEmpresa, TEdit_Date_Padrao_QEV* prData, TEdit* prCPF,
                             TEdit_Date_Padrao_QEV* prDataFim);
    void Select_CPF_Ativo_CheckBoxObj(TEdit_Codigo_Search_QEV* prEmpresa, TEdit_Date_Padrao_QEV* prData,
                                      TEdit* prCPF, TEdit_Date_Padrao_QEV* prDataFim);
    // The CPFs of the stored eSocial S-5002 income-tax rows of the companies chosen, for the
    // import of income-tax data: columns "CPF" and "Nome" for a multi-selection list
    // (prCampoParaMultSelect), BDCPFCOL and BDNOMCOL otherwise.
    void Select_CPF_AtivoObj_Importacao_Ficha_5002(TEdit_Codigo_Search_QEV* prEmpresa, TEdit_Date_Padrao_QEV* prDataIni,
                                                   TEdit_Date_Padrao_QEV* prDataFim, TEdit* prCPF,
                                                   bool prCampoParaMultSelect);

    // The company condition and the period of the edits: the company edit's choice on BDCODEMP
    // (a head-office edit also brings the branches, through BDCODMATRIZ); a start edit holding a
    // year gives 1 January to 31 December of the end edit's year, a month its first day to the
    // last day of the end edit's month, a date that date to the end edit's; without an end edit
    // the start edit gives both ends; without a start edit both dates are 0.
    static void ExtraiDadosCPF(TEdit_Codigo_Search_QEV* prEmpresa, TEdit_Date_Padrao_QEV* prData,
                               TEdit_Date_Padrao_QEV* prEditDataFim, std::string& prCodEmp, TDateTime& prDataIni,
                               TDateTime& prDataFim);
    // For the S-5002 import: the company condition on BDCODEMP, the CPF condition on BDCPF, and the
    // first day of the initial edit's month and the last of the final edit's, each only when the
    // edit holds a competence month (else 0).
    static void ExtraiDadosCPFImportacaoFicha5002(TEdit_Codigo_Search_QEV* prEmpresa,
                                                  TEdit_Date_Padrao_QEV* prCampoReferenciaInicial,
                                                  TEdit_Date_Padrao_QEV* prCampoReferenciaFinal, TEdit* prCampoCPFs,
                                                  std::string& prCodEmpresas, std::string& prCPFs,
                                                  TDateTime& prDataInicial, TDateTime& prDataFinal);

    // The statements.
    std::string GetSQL_CPF_Ativo(const std::string& prCodEmp, TDateTime prDataIni, TDateTime prDataFim,
                                 const std::string& prCPF) const;
    std::string GetSQL_CPF_Ativo_CheckBox(const std::string& prCodEmp, TDateTime prDataIni, TDateTime prDataFim,
                                          const std::string& prCPF) const;
    static std::string GetSQL_CPF_Ativo_Importacao_Ficha_5002(const std::string& prCodEmp, TDateTime prDataIni,
                                                              TDateTime prDataFim, const std::string& prCPF,
                                                              bool prCampoParaMultSelect);

    // Whether the manager's owner, or its owner's owner, is a document edit of that kind.
    bool DonoEhDocumento(TTypeDocumentoRH prTipo) const;

private:
    void DefineCompetenciaCPF(TDateTime prDataFim);
};

}  // namespace ondrel
