#pragma once
// The per-employee calculation context: the contract rows of the selected employees for a
// competence month with the union in force (KRH_EMP_TCOL_VINC), its name and the class group of the
// worker class in force. What the acquisition-period engine reads of it.
#include <string>

#include "core/uRHTypes.h"
#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TCOLCON.h"

namespace ondrel {

class TParCalculo;
class TTabelasCalculo;
class TParserFormulaQEV;

class TRHCOLAB_CONTR : public TTabela_KRH_EMP_TCOLCON {
public:
    using TTabela_KRH_EMP_TCOLCON::TTabela_KRH_EMP_TCOLCON;
    std::string ClassName() const override { return "TRHCOLAB_CONTR"; }

    // dmRHEmpresaConsulta, dataset "tbColCon_RH", table KRH_EMP_TCOLCON, post mode 0.
    static TRHCOLAB_CONTR* CreateMgr(TComponent* prOwner);

    // Opens the contracts of the employees that the company and employee conditions ("BDCODEMP =
    // n", "BDCODCOL = n"; empty: all) and the situation filter select for the month prRef, ordered
    // by company and employee. With prParCalculo, wFiltraRescisoes 99 and wFiltraTransferencias 99
    // keep terminated and transferred employees; other values leave out those terminated or
    // transferred before the month. The union condition (on VINC.BDCODSINTRAB) restricts by the
    // union in force.
    void Select_Sp_ColCon(int prRef, const std::string& prEmpresa, const std::string& prColaborador,
                          const std::string& prSindicato, const std::string& prClasse, const std::string& prFuncao,
                          const std::string& prCentroCusto, TTabelasCalculo* prTabelas, TParCalculo* prParCalculo,
                          TSituacaoFuncionario prSituacao, bool prEscala = false, bool prFlag2 = false,
                          TDateTime prData = TDateTime());

    virtual TParserFormulaQEV* GetParser() { return nullptr; }

    int GetCodSind() const;
    std::string GetDescSind() const;
    TClasseFunc GetClasse() const;
    TDateTime GetDataIniPerAquis() const { return GetDATAINIAQUICOL(); }
    int GetContrCol() const { return GetCONTRCOL(); }

    int FReferencia = 0;
    bool FCarregaTodos = false;
};

}  // namespace ondrel
