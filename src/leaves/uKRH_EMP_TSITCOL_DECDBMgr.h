#pragma once
// Manager of the derived situations (KRH_EMP_TSITCOL_DEC): the links of one situation, and the
// earlier situations a new leave may derive from - those of the 60 days before it, for the
// screen's list, and those of its chain and of the chains of the earlier situations already
// ticked, for the grid from which the controller adds up the certificate days.
//
// A situation is named in the candidate statements by one text, company, employee, year, month
// and day joined by full stops without leading zeros ("12.345.2024.3.5"), built alike by the
// database (GetChaveSQL) and by the program (GetChave).
#include <string>

#include "framework/DateUtils.h"
#include "leaves/uKRH_EMP_TSITCOL_DECDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TSITCOL_DECMGR : public TMgrFamiliaRH<TKRH_EMP_TSITCOL_DECMGR, TKRH_EMP_TSITCOL_DEC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TSITCOL_DECMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TSITCOL_DEC";
    static constexpr const char* kDataSet = "tbKRH_EMP_TSITCOL_DEC";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr(prOwner, prCad): post mode 0; CreateMgrFirst0(prOwner, prCad): post mode 3 on
    // either module. CreateIntCalcMgr and CreateMediasMgr make the same manager as CreateMgr.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    static TKRH_EMP_TSITCOL_DECMGR* CreateIntCalcMgr(TComponent* prOwner, bool prCad) { return CreateMgr(prOwner, prCad); }
    static TKRH_EMP_TSITCOL_DECMGR* CreateMediasMgr(TComponent* prOwner, bool prCad) { return CreateMgr(prOwner, prCad); }

    bool Inicializa() override {
        TKRH_EMP_TSITCOL_DEC::Inicializa();
        return true;
    }

    // The links of one derived situation, by earlier situation.
    void Select_Sit(int prCodEmp, int prCodCol, TDateTime prDataIniSefip);
    // The candidates of the 60-day window with the screen list's captions and BDREADONLY ("TRUE"
    // when the candidate is already taken by another situation).
    void Select_Possiveis_ListView(int prCodEmp, int prCodCol, TDateTime prDataIniSefip);
    // The candidates of the situation's chain and of the chains of the links being edited.
    void Select_Grid_Cadastro(int prCodEmp, int prCodCol, TDateTime prDataIniSefip, TKRH_EMP_TSITCOL_DECMGR* prDataSet);
    // The situations of the employee that ended from 60 days before the SEFIP start up to it, both
    // included, whose auxiliary certificate does not start on it.
    std::string GetSQL_Possiveis(int prCodEmp, int prCodCol, TDateTime prDataIniSefip);
    // The chain candidates; walks prDataSet from its first row and leaves it at its end.
    std::string GetSQL_Possiveis_DataSet(int prCodEmp, int prCodCol, TDateTime prDataIniSefip,
                                         TKRH_EMP_TSITCOL_DECMGR* prDataSet);
    // The base statement of every candidate list: the employee's situations under the ...DEC
    // names, with the situation that already derives from each (or nulls).
    std::string InternalGetSQL_Possiveis(int prCodEmp, int prCodCol);

    // The key text of a situation as the database builds it from three columns.
    static std::string GetChaveSQL(const std::string& prCampoEmp, const std::string& prCampoCol,
                                   const std::string& prCampoData);
    // The same key built by the program, quoted.
    static std::string GetChave(int prCodEmp, int prCodCol, TDateTime prData);
};

}  // namespace ondrel
