#pragma once
// Manager of an employee's recurring pay items (KRHF_EMP_TVSCOL): the writes of the screens and of
// the contract-driven keeper (each either added to a caller's script or run at once with an entry
// of the action log), the copy of one employee's rows onto another, and the queries of the
// calculations and reports over the recurring-item views of the database.
//
// Every write matches a row on its key: company, employee, pay item and start year, month, day.
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "payitems/uVerbasSimColDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TLogEvent;

class TVerbasSimColMGR : public TMgrFamiliaRH<TVerbasSimColMGR, TVerbasSimCol> {
public:
    TVerbasSimColMGR(TComponent* AOwner, const std::string& ADataModule, const std::string& ADataSetName,
                     const std::string& ATableName, TTipoBancoDados ADbType, TTypePost APost,
                     const std::string& ASequenceField);
    ~TVerbasSimColMGR() override;
    std::string ClassName() const override { return "TVerbasSimColMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TVSCOL";
    static constexpr const char* kDataSet = "tbTVSCol";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // Editing module when prCad, else the query module; post mode 0.
    using TMgrFamiliaRH::CreateMgr;

    bool Inicializa() override;

    // The SQL text written in place of the employee code when a write is given employee 0 (an
    // employee whose code the import's script assigns); empty: the number 0 is written.
    const std::string& GetValueSeCodColZerado() const { return FValueSeCodColZerado; }
    void SetValueSeCodColZerado(const std::string& prValor) { FValueSeCodColZerado = prValor; }

    // ---- writes: with a script list the statement (ending with ";") is only added to it; without
    // one it runs at once.
    // One row from a start, with its end (0: none) and formulas; at once, after an action-log entry.
    void InsertVerbaSimCol(int prCodEmp, int prCodCol, int prDiaIni, int prMesIni, int prAnoIni, int prDiaFim,
                           int prMesFim, int prAnoFim, int prCodVer, const std::string& prFormulaRef = "",
                           const std::string& prFormulaVal = "", TStrings* prScript = nullptr);
    // The period of the row of that start (its formulas stay).
    void UpdateVerbaSimCol(int prCodEmp, int prCodCol, int prDiaIni, int prMesIni, int prAnoIni, int prDiaFim,
                           int prMesFim, int prAnoFim, int prCodVer, TStrings* prScript = nullptr);
    // The row of that pay item and start (the end arguments are not read).
    void DeleteVerbaSimCol(int prCodEmp, int prCodCol, int prDiaIni, int prMesIni, int prAnoIni, int prDiaFim,
                           int prMesFim, int prAnoFim, int prCodVer, TStrings* prScript = nullptr);
    // The employee's salary rows (monthly, hourly and weekly salary pay items); at once, with an
    // action-log entry naming them when there are any.
    void DeleteVerbasSal(int prCodEmp, int prCodCol, TStrings* prScript = nullptr);
    // One row with every column, the auxiliary-reference formula included; at once, no log.
    void pInsert(int prCodEmp, int prCodCol, int prCodVer, int prDiaIni, int prMesIni, int prAnoIni, int prDiaFim,
                 int prMesFim, int prAnoFim, const std::string& prFormulaRefAux, const std::string& prFormulaRef,
                 const std::string& prFormulaVal);
    // The target employee's rows replaced by the source's, in one transaction; raises the
    // database's message when it fails (nothing changes then).
    void CopiaVerbas(int prCodEmpOrigem, int prCodColOrigem, int prCodEmpDestino, int prCodColDestino);

    // ---- queries (opened on the manager)
    // Rows of a period through KRH_SP_VERBA_ASSOC_TAB: the employees' own and their company's;
    // the dates are day-first texts (dd/mm/yyyy), the conditions name BDCODEMP and BDCODCOL.
    void SelectCalc(const std::string& prCondEmp, const std::string& prCondCol, const std::string& prDataIni,
                    const std::string& prDataFim);
    // The employees' rows overlapping a period given as integers yyyymmdd.
    void SelectCalc2(const std::string& prCondEmp, const std::string& prCondCol, int prDataIni, int prDataFim);
    // The additions that count for proportional termination amounts (insalubrity, danger, night
    // and other additions) of the employee's own rows and of his union's and job function's,
    // overlapping a period of integers yyyymmdd; the connection's competence is set to the last
    // date's month first.
    void SelectCalcPropResc(int prCodEmp, int prCodCol, int prDataIni, int prDataFim);
    // Listing with names (company 0: all; employee only with a company); the inactive flag does
    // not change the selection.
    void SelectConsulta(int prCodEmp, int prCodCol, bool prInativos);
    // Associated pay items: kind 0 both, 1 the recurring ones, 2 the refused ones; with a
    // competence, rows ending on or after its first day. Another kind opens nothing.
    void Select_RelacaoVerbasAssociadas(const std::string& prCondEmp, const std::string& prCondCol, int prTipo,
                                        int prCompetencia);

    // The period's numbers as text, blanks when 0 (four for years, two for months and days).
    std::string GetANOINIVSCOL_Str();
    std::string GetMESINIVSCOL_Str();
    std::string GetDIAINIVSCOL_Str();
    std::string GetANOFIMVSCOL_Str();
    std::string GetMESFIMVSCOL_Str();
    std::string GetDIAFIMVSCOL_Str();

    TLogEvent* GetLogEvent() const { return FLogEvent; }

private:
    std::string TextoColaborador(int prCodCol) const;
    void Escreve(const std::string& prSQL, TStrings* prScript);

    TLogEvent* FLogEvent = nullptr;   // owned by this manager
    std::unique_ptr<TStringList> FLog;
    std::string FValueSeCodColZerado;
};

}  // namespace ondrel
