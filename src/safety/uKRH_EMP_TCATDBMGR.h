#pragma once
// Work-accident reports (KRH_EMP_TCAT): the consultation, the report data of the CAT print with or
// without the witnesses (each report with its first two witnesses side by side), the duplicate
// test and new report numbers from the application server.
#include <memory>
#include <string>

#include "framework/DBClient.h"
#include "framework/uEdits_QEV.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_EMP_TCATDB.h"

namespace ondrel {

class TKRH_EMP_TCATMGR : public TMgrFamiliaRH<TKRH_EMP_TCATMGR, TKRH_EMP_TCAT> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TKRH_EMP_TCATMGR() override;
    std::string ClassName() const override { return "TKRH_EMP_TCATMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCAT";
    static constexpr const char* kDataSet = "TBKRH_EMP_TCAT";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;

    bool Inicializa() override;

    // The edits of the report screen (not owned): company, employee (multi-selection), report
    // number and competence month.
    TEdit_Codigo_Search* GetCodEmp() const { return FCodEmp; }
    void SetCodEmp(TEdit_Codigo_Search* prEdit) { FCodEmp = prEdit; }
    TEdit_Codigo_Search* GetCodCol() const { return FCodCol; }
    void SetCodCol(TEdit_Codigo_Search* prEdit) { FCodCol = prEdit; }
    TEdit_Codigo_Search* GetChaveCAT() const { return FChaveCAT; }
    void SetChaveCAT(TEdit_Codigo_Search* prEdit) { FChaveCAT = prEdit; }
    TEdit_Date_Padrao_QEV* GetRefCAT() const { return FRefCAT; }
    void SetRefCAT(TEdit_Date_Padrao_QEV* prEdit) { FRefCAT = prEdit; }

    // Opens the reports with their descriptions. prWhere is the screen's condition on BDCODEMP,
    // BDCODCOL and BDCHAVE; company 0 and employee 0 mean every one.
    void GetConsultaCAT(const std::string& prWhere);
    static std::string GetSQLConsultaCAT(const std::string& prWhere);

    // The report data of the edits: without witnesses in DataSetCAT (a new manager owned by
    // prOwner), with witnesses in DataSetTestemunhaCAT.
    void GetSQLCAT(TComponent* prOwner, bool prTestemunhas);
    // The texts of both selects, from the edits.
    std::string GetSQLCATRelatorio() const;
    std::string GetSQLCATTestemunhas() const;
    // Creates the witness client dataset, or empties it.
    void MontaCDSTestemunha();
    TClientDataSet* GetDataSetCAT() const;
    TClientDataSet* GetDataSetTestemunhaCAT() const { return FDataSetCAT_TestemunhaCAT2; }
    void SetClientDataSetNil();

    // True when the employee has a report of that kind and accident date that is not marked
    // excluded. prDATAACIDENTE is a date ("mm/dd/yyyy" or "yyyy-mm-dd", quoted or not); empty:
    // false; a text that is no date raises before anything runs.
    bool GetLancamentoDuplicado(int prCODEMP, int prCODCOL, int prTIPOCAT, const std::string& prDATAACIDENTE);

    // The next free report number of the employee, from the application server.
    static int GetCHAVE_Servidor(int prCodEmp, int prCodCol);

private:
    TEdit_Codigo_Search* FCodEmp = nullptr;
    TEdit_Codigo_Search* FCodCol = nullptr;
    TEdit_Codigo_Search* FChaveCAT = nullptr;
    TEdit_Date_Padrao_QEV* FRefCAT = nullptr;
    TDAOFactory* FDataSetCAT = nullptr;
    TDAOFactory* FDataSetCAT_Testemunha = nullptr;
    TClientDataSet* FDataSetCAT_TestemunhaCAT2 = nullptr;
};

}  // namespace ondrel
