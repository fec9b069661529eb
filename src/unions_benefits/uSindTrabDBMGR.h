#pragma once
// The union manager: the registry of workers' unions (KRH_BASE_TSINDTRAB) and, for the payroll, a
// union's calculation row of one competence month (its registry row with the settings in force)
// together with its floor wages, holidays and notice rules, opened at once by SelectCalc.
#include <string>

#include "core/uRHTypes.h"
#include "framework/DateUtils.h"
#include "unions_benefits/uSindTrabDB.h"

namespace ondrel {

class TPisoSindMGR;
class TFeriSindMGR;
class TSindAvPrevMGR;

class TSindTrabMGR : public TSindTrab {
public:
    using TSindTrab::TSindTrab;
    ~TSindTrabMGR() override;
    std::string ClassName() const override { return "TSindTrabMGR"; }

    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbSindTrab"; post mode 0 / 3. The three
    // sub-managers are made by their own factory of the same form, owned by the union manager.
    static TSindTrabMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TSindTrabMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // The union's calculation data for competence month prRef: its calculation row here, its
    // floor wages, holidays and notice rules in the sub-managers; FCodSinTrabAtu := prSind.
    void SelectCalc(int prSind, int prRef);
    // The settings rows in force at prRef of the unions of a where condition (blank: all).
    void SelectCalc(const std::string& prSind, int prRef);
    // One employee's union link with the union's settings at prRef.
    void SelectCalculoIndividual(int prEmpresa, int prColaborador, int prRef);
    // Every union with its city, bank, agency, inactive flag and base date.
    void getConsultaSindTrab();
    void SelectPrepEstab(const std::string& prSind);
    // Unions of the employees of the filtered companies (prEmp: a condition on KRH_EMP_TCOL_VINC)
    // whose name, short name or CNPJ is missing.
    void Select_KALVOSocial(const std::string& prEmp, int prRef);

    // The union-contribution report up to competence month prRef: per company, employee and
    // month the union and confederative contributions of the payroll and of the RAIS card, with
    // the employee's name and union. prEmpresas, prColaboradores: conditions on X.BDCODEMP and
    // X.BDCODCOL (empty: all), which the database refuses unless they are conditions on codes.
    // True when there is a row.
    bool getImpressaoContribuicaoSindical(const std::string& prEmpresas, const std::string& prColaboradores, int prRef);
    // The same report from the union-contribution pay items of the payroll and the RAIS card's
    // union contribution, ordered by company, employee and month. The employee filter counts only
    // together with a company filter.
    bool getImpressContrSind_SomenteVerbaContrSind(const std::string& prEmpresas, const std::string& prColaboradores,
                                                   int prRef);

    // The collective-agreement stability check of a termination on the open settings rows: the
    // message when the compared date (the notice date, else the termination date) falls in the
    // BDESTABST days before the base date; empty otherwise.
    std::string GetVerificaEstabilidadeDataBase(int prCodSind, TDateTime prDataResc, TDateTime prDataAviso);
    // The same check with a manager of its own, on the settings of the compared date's month.
    static std::string VerificaEstabilidadeDataBase(TComponent* prOwner, int prCodSind, TDateTime prDataResc,
                                                    TDateTime prDataAviso);

    // ---- the calculation row (after SelectCalc)
    int GetRefST();
    int GetCodInd();
    int GetVerFeriST();
    int GetVerMulResST();
    int GetMedFerST();
    double GetPerAbFerST();
    int GetDatBaseST();
    int GetEstabST();
    double GetPercNotST();
    int GetMesCSST();
    int GetMesTXASSST();
    int GetFerResCST();
    int GetFerDobST();
    TTipoContrSind GetTipoDescCSST();
    TTipoContrSind GetTipoDescTXASSST();
    int GetPlanoMedias();
    Currency GetBaseAdicST();
    Currency GetPisoSal();
    Currency GetSalMinGar();

    TPisoSindMGR* DAOPisoSind() const { return FDAOPisoSind; }
    TFeriSindMGR* DAOFeriSind() const { return FDAOFeriSind; }
    TSindAvPrevMGR* DAOSindAvPrev() const { return FDAOSindAvPrev; }
    int CodSinTrabAtu() const { return FCodSinTrabAtu; }

    TPisoSindMGR* FDAOPisoSind = nullptr;
    TFeriSindMGR* FDAOFeriSind = nullptr;
    TSindAvPrevMGR* FDAOSindAvPrev = nullptr;
    // The union whose calculation data is open; 0 after creation.
    int FCodSinTrabAtu = 0;

private:
    int Inteiro(const char* prCampo);
    Currency Moeda(const char* prCampo);
};

}  // namespace ondrel
