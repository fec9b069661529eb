#pragma once
// Manager of the absence entries (KRH_EMP_TFALTAS_ITENS): the writes of the monthly time
// evaluation, the deletions by period and by month, the selections of the calculation, the
// formula functions, the acquisition-period engine, the termination receipt and the partner
// export, the hours of an absent day by the employee's schedule, and the checks of imported
// entries.
//
// Dates given as text are month/day/year texts (Select_Edit: day/month/year), written again by
// the date helpers and quoted; a text that is no date is refused (EConvertError). Company and
// employee fragments are conditions on BDCODEMP and BDCODCOL built by the system's own classes.
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/Variants.h"
#include "leaves/uFaltasItensDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TFaltasItensMGR : public TMgrFamiliaRH<TFaltasItensMGR, TFaltasItens> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TFaltasItensMGR() override;
    std::string ClassName() const override { return "TFaltasItensMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TFALTAS_ITENS";
    static constexpr const char* kDataSet = "tbFaltas_Itens";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // Editing: dmRHEmpresaCadastro, post mode 0; query: dmRHEmpresaConsulta, post mode 3.
    // Integration: post mode 1 on the module of prCad, aggregation by item, and an import-side
    // manager ("tbFaltas_ItensImp", post mode 0, same module) that this manager frees.
    static TFaltasItensMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);
    using TMgrFamiliaRH::CreateMgrFirst0;   // post mode 3 on either module
    static TFaltasItensMGR* CreatePeriodoMgr(TComponent* prOwner, bool prCad);
    static TFaltasItensMGR* CreateIntCalcMgr(TComponent* prOwner);
    static TFaltasItensMGR* CreateMediasMgr(TComponent* prOwner);

    // ---- writes
    // Writes one entry, updating the entry of the same company, employee, month, day and kind.
    void UpdateOrInsertFaltas(int prEmp, int prCol, int prRefFal, const std::string& prDataFalta, TTipoFalta prTipoFalta,
                              Currency prFaltas, TTipoDSRFalta prTipoDSRFaltas, TTipoVerbaFalta prTipoVerbaFalta,
                              bool prIndevida, const std::string& prDescIndevida, int prCodTipo);
    // The same values as a plain insert.
    void InsertFaltas(int prEmp, int prCol, int prRefFal, const std::string& prDataFalta, TTipoFalta prTipoFalta,
                      Currency prFaltas, TTipoDSRFalta prTipoDSRFaltas, TTipoVerbaFalta prTipoVerbaFalta,
                      bool prIndevida, const std::string& prDescIndevida, int prCodTipo);
    // Deletes the entries of the company and employee (each when not 0) between the two dates (with
    // prSomenteDataFim: up to the end date) of origin prCodTipo (-1: any). A call that would delete
    // without any condition is refused.
    void DeletePorPeriodo(int prEmp, int prCol, const std::string& prDataIni, const std::string& prDataFim,
                          int prCodTipo, bool prSomenteDataFim);
    // Deletes the entries of the company, employee and month (each when not 0); refused without any.
    void DeletePorReferencia(int prEmp, int prCol, int prRefFal);

    // ---- selections
    void Select_Edit(int prEmp, int prCol, const std::string& prDataFalta);
    void SelectConsulta(int prEmp, int prCol, int prRefFal, bool prSemIndevidas);
    // prDatIni, prDatFim: competence months (yyyymm) as text; the range applies when both are given.
    void SelectFalRef(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                      const std::string& prDatFim);
    // As SelectFalRef, with the entries recorded under the contract an employee was transferred
    // from, reported under the destination.
    void SelectFalRefTrans(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                           const std::string& prDatFim);
    // Every entry of the employees terminated (finally / in the preview) in the month.
    void SelectFalRefRescisao(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
    void SelectFalRefPreviaRescisao(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
    // The entries of a date range (employee 0: all of the company) with those of the transfer
    // origin; with prIntegracoes, each with the CPF and, to delete on the partner's side, the
    // entries sent to it that no longer exist.
    void SelectFaltasPeriodoAquisitivo(int prEmp, int prCol, TDateTime prDataIni, TDateTime prDataFim,
                                       bool prIntegracoes);
    // The unjustified whole-day absences of the range, with those of the transfer origin.
    int SelectCoutFaltasPeriodo(int prEmp, int prCol, TDateTime prDatIni, TDateTime prDatFim);
    // The unjustified whole-day absences of the employees terminated in the range of months.
    void SelectReciboRescisao(const std::string& prCodEmp, const std::string& prCodCol, int prRefI, int prRefF);
    bool SearchCol(int prCodEmp, int prCodCol);

    // The hours of the day by the employee's schedule in force in its month (weekday 0 = Sunday):
    // the sum of the day's entry and exit pairs, to 4 decimals; prHorasDiarias without pairs.
    // After CarregaHorasQuadro, answered from memory for any date; before, one statement a call.
    Currency GetQtdHorasFaltasDia(TDateTime prData, int prEmp, int prCol, Currency prHorasDiarias);
    // Loads, for the company and employee conditions (as SelectFalRef takes them), every schedule
    // link of the employees with its start and the hours of every schedule's weekdays, so that
    // GetQtdHorasFaltasDia answers for any date without asking the database: two statements,
    // whatever the number of employees or of absence dates. With prVinculos, rows already
    // loaded for the same conditions that hold every link of those employees (BDCODEMP,
    // BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH; a link may repeat, as the weekday schedule rows
    // of the whole link history give it), the links are taken from them: one statement.
    void CarregaHorasQuadro(const std::string& prCodEmp, const std::string& prCodCol,
                            TDAOFactory* prVinculos = nullptr);

    // ---- existing entries of an import
    static std::string GetSqlFaltasExistentes(const Variant& prCODEMP, const std::string& prWhere);
    void SetDAOFaltasExistentes(const Variant& prCODEMP, const std::string& prWhere);
    void SetDAOFaltasExistente(TFaltasItensMGR* prDAO) { FDAOFaltasExistentes = prDAO; }
    TFaltasItensMGR* GetDAOFaltasExistentes() const { return FDAOFaltasExistentes; }
    TFaltasItensMGR* GetDAOImportacao() const { return FDAOImportacao.get(); }
    bool GetSubstituirImportacao() const { return FSubstituirImportacao; }
    void SetSubstituirImportacao(bool prValor) { FSubstituirImportacao = prValor; }

    // ---- hooks
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    bool Inicializa() override;

private:
    std::string ValoresFalta(int prEmp, int prCol, int prRefFal, const std::string& prDataFalta,
                             TTipoFalta prTipoFalta, Currency prFaltas, TTipoDSRFalta prTipoDSRFaltas,
                             TTipoVerbaFalta prTipoVerbaFalta, bool prIndevida, const std::string& prDescIndevida,
                             int prCodTipo);

    struct THorasQuadro;
    std::shared_ptr<const THorasQuadro> FHorasQuadro;       // after CarregaHorasQuadro
    TFaltasItensMGR* FDAOFaltasExistentes = nullptr;       // not owned
    std::unique_ptr<TFaltasItensMGR> FDAOImportacao;       // integration only
    bool FSubstituirImportacao = false;
};

}  // namespace ondrel
