/*
 * Declares the database access for monthly vacation rows and for calculated vacations, each as a
 * record class with a manager derived from it. Because the manager is also the record, one object
 * runs the query and gives access to the fields of the row it stands on. Use goes in a fixed
 * order: create the manager through a static factory method, run one of its selects, then search
 * or read. A later select on the same manager replaces the statement, so values still needed must
 * be read before it.
 */
#pragma once
// A vacation split by competence month (KRH_EMP_TFERIASREF): record, manager and its queries; and
// the read-only record over the rows of the vacation-calculation procedures (TSPFerias).
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TFERIASREF.h"

namespace ondrel {

// Adds nothing to the table record but a name of its own; the inherited constructors let the
// factory build it with the same arguments.
class TFeriasRef : public TTabela_KRH_EMP_TFERIASREF {
public:
    using TTabela_KRH_EMP_TFERIASREF::TTabela_KRH_EMP_TFERIASREF;
};

class TFeriasRefMGR : public TFeriasRef {
public:
    using TFeriasRef::TFeriasRef;
    std::string ClassName() const override { return "TFeriasRefMGR"; }

    // Post mode 0 on the editing module, 3 on the query module; dataset "tbFeriasRef".
    static TFeriasRefMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Uses post mode 3 on both modules, where CreateMgr would give the editing module mode 0.
    static TFeriasRefMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // Has a dataset of its own on the query module, apart from the "tbFeriasRef" used by the other
    // two factory methods.
    static TFeriasRefMGR* CreateMgr_Provisao(TComponent* prOwner);

    void PrepareGravacao();
    void Select_Calc_FolhaAvulsa();
    // Commits or rolls back only while FState is below 2; from 2 up both calls return without
    // doing anything.
    void CommitFeriasRef();
    void RollbackFeriasRef();
    // Run a select for the employee first: the search compares the month and nothing else.
    bool ExisteColaboradorEmFerias(int prRef);
    bool RefFeriasIsNull();
    // Blank texts and a zero month each drop their condition; with all three left out, the
    // statement has no where clause.
    void Select_Calc(const std::string& prEmp, const std::string& prCol, int prRef);
    // Filters by the month in which the vacation is paid, not by the month the row belongs to, and
    // brings BDDATAPAGFE along with the row.
    void Select_CalcPorRefPagto(const std::string& prEmp, const std::string& prCol, int prRefPagto);
    void Select_Provisao(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_Verbas_Provisao(const std::string& prEmp, const std::string& prCol, int prRef);

    // Framework state of the manager (below 2 while the manager's writes may still be ended).
    int FState = 0;
};

// Has no generated table record behind it, so each getter looks its column up by name in the
// current row. A getter therefore works only after a select whose result contains that column.
class TSPFerias : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    int GetCODEMP() { return FN("BDCODEMP").AsInteger(); }
    int GetCODCOL() { return FN("BDCODCOL").AsInteger(); }
    int GetCODFE() { return FN("BDCODFE").AsInteger(); }
    int GetCODVER() { return FN("BDCODVER").AsInteger(); }
    TDateTime GetINIPERAQUISFE() { return FN("BDINIPERAQUISFE").AsDateTime(); }
    TDateTime GetFIMPERAQUISFE() { return FN("BDFIMPERAQUISFE").AsDateTime(); }
    TDateTime GetINIPERGOZOFE() { return FN("BDINIPERGOZOFE").AsDateTime(); }
    TDateTime GetFIMPERGOZOFE() { return FN("BDFIMPERGOZOFE").AsDateTime(); }
    TDateTime GetINIABONOFE() { return FN("BDINIABONOFE").AsDateTime(); }
    TDateTime GetFIMABONOFE() { return FN("BDFIMABONOFE").AsDateTime(); }
    TDateTime GetPERAQUIANTFE() { return FN("BDPERAQUIANTFE").AsDateTime(); }
    TDateTime GetPERAQUINOVOFE() { return FN("BDPERAQUINOVOFE").AsDateTime(); }
    TDateTime GetDATAPAGFE() { return FN("BDDATAPAGFE").AsDateTime(); }
    TDateTime GetDATABAIXAFE() { return FN("BDDATABAIXAFE").AsDateTime(); }
    int GetREFBAIXAFE() { return FN("BDREFBAIXAFE").AsInteger(); }
    int GetQTDGOZOFE() { return FN("BDQTDGOZOFE").AsInteger(); }
    int GetQTDABONOFE() { return FN("BDQTDABONOFE").AsInteger(); }
    int GetSALDOFE() { return FN("BDSALDOFE").AsInteger(); }
    int GetDIASLICFE() { return FN("BDDIASLICFE").AsInteger(); }
    int GetDIASLICFE2() { return FN("BDDIASLICFE2").AsInteger(); }
    int GetFERIADOSFE() { return FN("BDFERIADOSFE").AsInteger(); }
    int GetFERIADOS2FE() { return FN("BDFERIADOS2FE").AsInteger(); }
    double GetFALTASFE() { return FN("BDFALTASFE").AsFloat(); }
    double GetSALBASEFE() { return FN("BDSALBASEFE").AsFloat(); }
    double GetSALBASEHEFE() { return FN("BDSALBASEHEFE").AsFloat(); }
    double GetADICFE() { return FN("BDADICFE").AsFloat(); }
    double GetREFVFE() { return FN("BDREFVFE").AsFloat(); }
    double GetREFAUXVFE() { return FN("BDREFAUXVFE").AsFloat(); }
    double GetVALVFE() { return FN("BDVALVFE").AsFloat(); }
    double GetVAL2VFE() { return FN("BDVAL2VFE").AsFloat(); }
    std::string GetCOLETIVASFE() { return FN("BDCOLETIVASFE").AsString(); }
    std::string GetIGNREFVFE() { return FN("BDIGNREFVFE").AsString(); }
    std::string GetIGNVALVFE() { return FN("BDIGNVALVFE").AsString(); }
    std::string GetIGNREFAVFE() { return FN("BDIGNREFAVFE").AsString(); }
    // Reads the same column as GetIGNREFVFE, as a boolean instead of text; the two getters that
    // follow pair with their text versions in the same way.
    bool GetIGNREFVFEBOOL() { return FN("BDIGNREFVFE").AsBoolean(); }
    bool GetIGNVALVFEBOOL() { return FN("BDIGNVALVFE").AsBoolean(); }
    bool GetIGNREFAVFEBOOL() { return FN("BDIGNREFAVFE").AsBoolean(); }
};

class TSPFeriasMGR : public TSPFerias {
public:
    using TSPFerias::TSPFerias;
    std::string ClassName() const override { return "TSPFeriasMGR"; }
    static TSPFeriasMGR* CreateMgr(TComponent* prOwner);
    // Searches the rows of the last select by company and employee together.
    bool SearchCalculo(int prEmp, int prCol);
    // Takes the codes as text, so that either can be left for StrNull to handle;
    // SelectProcessoCalculo needs one definite company and employee.
    void SelectCalc(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                    const std::string& prDatFim);
    void SelectProcessoCalculo(int prEmp, int prCol, const std::string& prDataIni, const std::string& prDataFim);
};

}  // namespace ondrel
