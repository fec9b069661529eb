#pragma once
// The HR formula parser: the formula language of the parser base over the data of one employee
// that its owner binds to it (calculation context, company parameters, vacations, leaves,
// absences, holidays, schedules). GetValue answers the HR names from one table (name -> number,
// built once), and every costly answer is kept in the base's memo list for the competence: the
// first value stored for a key is the one every later formula of the competence sees.
//
// Memo keys are the competence, the function name (extended with the current pay item's code for
// the absence wrappers, with the argument text or the acquisition period where a function takes
// them), and company and employee codes only when the owner is the annual configurable
// consultation screen, which evaluates one parser over many employees. Everywhere else the parser
// empties its memo when the context stands on another employee than the one it was filled for.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/uDateTime_QEV.h"
#include "parser/uParserImpostoQEV.h"

namespace ondrel {

class TClientDataSet;
class TDAOFactory;
class TEmpCalc;
class TFeriadosMGR;
class TListasTrabalhoFolga;
class TPrepFNMGR;
class TRHCOLAB_CONTR;
class TRHF_COLCON_MVINCMGR;
class TVerbaCalc;
class TVerbasCalc;
class TFormulaCalc;
class TStrings;

// Holder or dependant (Titular, Dependente): the first argument of the health-plan functions.
using TTypeConvenio = TTypeConvenioSaude;

class TParserFormulaRH : public TParserImpostoQEV {
public:
    explicit TParserFormulaRH(TComponent* AOwner);
    ~TParserFormulaRH() override;
    std::string ClassName() const override { return "TParserFormulaRH"; }

    // ---- virtual operations, in slot order
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override;
    // Empties the memo, the evaluation period and the current pay item.
    void Clear() override;
    // The competence; also its first and last day and its year and month.
    void SetReferencia(int prReferencia) override;
    TCALCGPS_OBJ* CriaObjCalcGps(TComponent* AOwner) override;
    // What the person had withheld elsewhere, once per employee (see FMemoImpostos).
    Currency BaseINSSOutros() override;
    Currency ValorINSSOutros() override;
    virtual void SetVerbasCalc(TVerbasCalc* prVerbas) { FVerbasCalc = prVerbas; }
    virtual void SetVerbasEspeciais(TVerbasCalc* prVerbas) { FVerbasEspeciais = prVerbas; }
    virtual void SetVerbasManuais(TVerbasCalc* prVerbas) { FVerbasManuais = prVerbas; }
    // The competence against which service time is measured.
    virtual int CompetenciaTempoServico() { return FReferencia; }

    // ---- setters
    void SetDaoSit(TDAOFactory* prDaoSit) { FDAOSit = prDaoSit; }
    void SetVerbaAtual(TVerbaCalc* prVerba) { FVerbaAtual = prVerba; }
    void SetPerAquiIni(const TDateTime_QEV* prData) { FPerAquiIni->SetData(prData ? prData->GetData().Val : 0.0); }
    void SetPerAquiFim(const TDateTime_QEV* prData) { FPerAquiFim->SetData(prData ? prData->GetData().Val : 0.0); }

    // ---- helpers
    int GetCODEMP() const;
    int GetCODCOL() const;
    // The current pay item's code as text; empty without one or when its code is 0.
    std::string GetCodVerbaAtu() const;
    std::string GetCampoSQLColGPS() const;
    // Positions the company parameters on the context's company.
    void FindEmpresa();
    // The owner is the annual configurable consultation screen (memo keys carry the employee).
    bool EhConsultaAnualConfiguravel() const;
    TDateTime DataNascimento() const;
    int DiasDoMes() const;
    // Day of the month of the contract's transfer date when it falls in the competence, else 0.
    int DiaTransEnt() const;
    bool TransEntMes() const { return DiaTransEnt() != 0; }

    // ---- pay items whose formula failed
    // A pay item of the employee under calculation whose formula failed: a formula that reads it
    // (valorverbaoutra, or a tax base or the family-allowance base it counts in) fails too,
    // naming it, instead of reading 0 for it. Forgotten by LimpaVerbasComErro and once the context
    // stands on another employee.
    void MarcaVerbaComErro(int prVerba);
    void LimpaVerbasComErro() { FVerbasComErro.clear(); }
    void ContaNaBase(const TVerbaCalc& prVerba) override;
    // Raises when prVerba is one of the employee's pay items whose formula failed.
    void VerificaVerbaCalculada(int prVerba) const;

    // ---- contract and employee values
    bool ContemCodigo(int prCodigo, const TArgs& Args);
    Currency GetValorOutrasVerbas(const TArgs& Args) const;
    std::string fMontaDataCalculo(const TArgs& Args) const;
    bool fMotivoSituacao(const TArgs& Args);
    int GetRefFimSit(int prCodSit);
    Currency GetIndiceAvPrev();

    // ---- absences: the engine and its wrappers
    Currency fCalcFaltas(const std::string& prFormula, const TDateTime_QEV* prPerIni = nullptr,
                         const TDateTime_QEV* prPerFim = nullptr);
    Currency DiasFalJust();
    Currency DiasFalNaoJust();
    Currency DiasFalNaoJustIndev();
    Currency DiasFalSusp();
    Currency DiasFaltasDSR();
    Currency DiasFaltasDSRIndev();
    Currency FalDsrSusp();
    Currency Folgas();
    Currency DiasFalSuspPeriodo();
    Currency DiasFaltasNJPeriodo();
    Currency DiasFaltasNJPeriodoIndev();
    Currency DiasFaltasJPeriodo();
    Currency HoraFalJust();
    Currency HoraFalNaoJust();
    Currency HoraFalNaoJustIndev();
    Currency HorasFaltasDiasQuad();
    Currency HorasFaltasDiasIndevQuad();
    Currency FaltasHorasJust();
    Currency FaltasHorasNaoJust();
    Currency HorasFaltasDSR();
    Currency HorasFaltasDSRIndev();
    Currency HoraFaltasJPeriodo();
    Currency HoraFaltasNJPeriodo();
    Currency HoraFaltasNJPeriodoIndev();
    Currency FaltasHorasJPeriodo();
    Currency FaltasHorasNJPeriodo();
    // Whether the employee has an absence entry on the date that is not undue; FHrsFaltas gets
    // the hours of those that are hour entries.
    bool IsFalta(TDateTime prData);
    // Whether the date is a holiday for the employee (the context's company and union).
    bool IsFeriado(TDateTime prData);
    bool IsFeriado(TDateTime prData, int prCodEmp, int prCodSind);

    // ---- weekday absences and totals
    Currency fDiasFaltasDomJ();
    Currency fDiasFaltasSegJ();
    Currency fDiasFaltasTerJ();
    Currency fDiasFaltasQuaJ();
    Currency fDiasFaltasQuiJ();
    Currency fDiasFaltasSexJ();
    Currency fDiasFaltasSabJ();
    Currency fDiasFaltasDomNJ();
    Currency fDiasFaltasSegNJ();
    Currency fDiasFaltasTerNJ();
    Currency fDiasFaltasQuaNJ();
    Currency fDiasFaltasQuiNJ();
    Currency fDiasFaltasSexNJ();
    Currency fDiasFaltasSabNJ();
    // Whole-day absences between two dates given as dd/mm/yyyy texts: prTipo 0 the justified,
    // any other value the unjustified. Raises on a text that is not a date.
    Currency fCalcTotalFaltasDias(int prTipo, const std::string& prDataIni, const std::string& prDataFim);
    Currency TotalFaltasJustificadasDias(const std::string& prDataIni, const std::string& prDataFim);
    Currency TotalFaltasNaoJustificadasDias(const std::string& prDataIni, const std::string& prDataFim);
    // The competence month's whole-day absence entries that are not justified.
    Currency fCalcFaltasMes();
    Currency DiasFaltasNJMes() { return fCalcFaltasMes(); }

    // ---- day-off lists kept per employee
    TListasTrabalhoFolga* fGetListaTrabalhoFolgaEscala(int prReferencia, const TDateTime_QEV* prDataFim,
                                                       const TDateTime_QEV* prDataFimOriginal);
    TListasTrabalhoFolga* GetListaFolgasAlternadas(TDAOFactory* prDao, const TDateTime_QEV* prDataFinalPeriodo);
    bool fValidaDataListaDiasTrabalhadosFolgados(const TStrings* prListaDatas, const std::string& prData) const;
    // The weekly time table of the employee: option 0 the worked weekdays, 1 the weekly-rest
    // weekday (255 without one); the hours it gives for the weekday of a date.
    uint8_t QtdDiasSemanaTrabalhadosQuadro(int prOpcao) const;
    Currency QuantidadeHorasDia(TDateTime prData) const;

    // ---- memo protocol: competence first, then the key; company and employee travel only under
    // the annual configurable consultation (prPorColaborador).
    const TFormulaCalc* BuscaMemo(int prCompetencia, std::string_view prChave, bool prPorColaborador);
    void GravaMemo(int prCompetencia, std::string_view prChave, bool prPorColaborador, const Variant& prValor);

    // ---- data links (not owned)
    TVerbasCalc* FVerbasCalc = nullptr;
    TVerbasCalc* FVerbasEspeciais = nullptr;
    TVerbasCalc* FVerbasOutras = nullptr;
    TVerbasCalc* FVerbasManuais = nullptr;
    TRHCOLAB_CONTR* FColCon = nullptr;
    TDAOFactory* FDAOFal = nullptr;
    TDAOFactory* FDAOSit = nullptr;
    TDAOFactory* FDAOFer = nullptr;
    TDAOFactory* FDAOFerRef = nullptr;
    TFeriadosMGR* FDAOFeri = nullptr;
    TDAOFactory* FDAOEmp = nullptr;   // always a TEmpCalc
    TRHF_COLCON_MVINCMGR* FDAOConCon_MVinc = nullptr;
    TDAOFactory* FDAOFeriSind = nullptr;
    TDAOFactory* FDAOQHDias = nullptr;
    TDAOFactory* FDAOQHDiasHN = nullptr;
    TVerbaCalc* FVerbaAtual = nullptr;
    // The pay items MarcaVerbaComErro named, and the employee (company, code) they belong to.
    std::vector<int> FVerbasComErro;
    std::pair<int, int> FColaboradorVerbasComErro{0, 0};
    TDAOFactory* FDAOSalHorEsp = nullptr;
    TDAOFactory* FDAOItinerarios = nullptr;
    TDAOFactory* FDAOConvRefeicao = nullptr;
    TDAOFactory* FDAOApValeTrans = nullptr;
    TDAOFactory* FDAOApValeRef = nullptr;
    TDAOFactory* FDAOConvSaude = nullptr;
    TDAOFactory* FDAOConvSaudeFormula = nullptr;

    // ---- competence and periods (owned date objects)
    TDateTime_QEV* FPriDiaRef;
    TDateTime_QEV* FUltDiaRef;
    int FAnoCalc = 0, FMesCalc = 0;
    TDateTime_QEV* FPerIni;
    TDateTime_QEV* FPerFim;
    TDateTime_QEV* FPerAquiIni;
    TDateTime_QEV* FPerAquiFim;
    bool FIntegral = false;
    int FTotPerAquisLista = 0;
    TDAOFactory* FDAOFeriEmp = nullptr;
    TDAOFactory* FDAOFaixasSaude = nullptr;
    // Day-off lists of a shift rotation and of alternating days off, kept for the employee they
    // were built for.
    std::unique_ptr<TListasTrabalhoFolga> FListasTrabalhoFolgaEscala;
    std::unique_ptr<TListasTrabalhoFolga> FListaFolgaAlternada;
    TPrepFNMGR* FDAOPrepFolhaNormal = nullptr;
    TDAOFactory* FDAOFalPer = nullptr;
    int64_t FReferenciaPag = 0;
    int FTipoColSQL = 0;
    TDateTime FDataIniSit, FDataFimSit, FDataFimAfast;
    TDateTime FDtIniSitMat, FDtIniSitMatEmp, FDtIniSitProMatEmp, FDtIniSitAuxDoe, FDtIniSitDoe15, FDtIniSitDoeAts,
        FDtIniSitDoTrab, FDtIniSitAcTrab, FDtIniSitAcTb15, FDtIniSitAcTbAts, FDtIniSitMilita, FDtIniSitApsInv,
        FDtIniSitSindic, FDtIniSitLincen, FDtIniSitOutras, FDtIniSitCovid19, FDtPagtoFerias, FDtIniSitLicenRemun;
    int FCodColSitAnt = 0;
    Currency FHrsFaltas;

    // ---- vacation days: the engine, its wrappers and the smaller vacation questions
    Currency fDiasFerias(const std::string& prFormula);
    Currency DiasFer();
    Currency DiasFerDobroMes();
    Currency DiasFerMes();
    Currency DiasFerMesAntTrans();
    Currency DiasAb();
    Currency DiasAbDobroMes();
    Currency DiasAbMes();
    Currency DiasAcordoFer();
    Currency DiasAcordoFerMes();
    Currency DiasLicRemFerMes();
    // The month's vacation days for an entry on or before the vacation's payment date, else 0.
    Currency DiasFerProp(TDateTime prDataIniLan);
    // Ordinal of the acquisition period under evaluation.
    int QtdPerAquis();
    // The union's vacation bonus percentage, 33.3333 without one.
    Currency PercUmTerco();
    // Whether the date is a union or company holiday that counts in a vacation of that kind.
    bool EhAcordoFeriadoFerias(const TDateTime_QEV* prData, bool prColetivas);
    // Days of an interval: whole days, or (prMesCalc) those that fall in the competence month.
    int16_t DiasIntervalo(TDateTime prDataIni, TDateTime prDataFim, bool prMesCalc);

    // ---- situation days: the engine, its wrappers, the waiting period and the day tests
    // All situation counts of the competence in one walk; Args (may be nil) restricts the
    // disability, other and extended employer maternity counts to the listed situation codes.
    int fDiasSituacao(const std::string& prFormula, const TArgs* Args);
    int DiasSit();
    int DiasSitMes();
    int DiasSitMat();
    int DiasSitMatMes();
    int DiasSitMatEmp();
    int DiasSitMatEmpMes();
    int DiasSitProMatEmp(const TArgs* Args);
    int DiasSitProMatEmpMes(const TArgs* Args);
    int DiasSitAuxDoe();
    int DiasSitAuxDoe15();
    int DiasSitAuxDoeAtestado();
    int DiasSitDoeRelTrab();
    int DiasSitAciTrab();
    int DiasSitAciTrab15();
    int DiasSitAciTrabAtestado();
    int DiasSitServMil();
    int DiasSitApoInval(const TArgs* Args);
    int DiasSitMandSind();
    int DiasSitLicSemVenc();
    int DiasSitOutras(const TArgs* Args);
    int DiasSitLicenRemun();
    int DiasSitCovid19();
    int fDiasCarenciaSit();
    int fDiasCarenciaSitMes();
    int fDiasCarenciaSitSal();
    int fDiasCarenciaSitMesSal();
    int fDiasCarenciaSitDSRMes();
    int fDiasCarenciaSitDSR();
    // Situation days of the month of the kinds whose current situation started on or after the date.
    Currency DiasSitProp(TDateTime prDataIniLan);
    bool EstaEmSit(const TDateTime_QEV* prData, bool prGrupoCarencia);
    bool EstaEmAtestado(const TDateTime_QEV* prData);
    bool EstaEmFerias(const TDateTime_QEV* prData);
    bool EstaEmFeriasColetivas(const TDateTime_QEV* prData);
    bool EstaEmSitMes(int prAAAAMM);
    // The waiting-period groups: accident and sickness within the employer-paid days.
    static bool GetEhCarencia(int prGrupoSit);
    // The statement of the isolation days an employee had before the month.
    std::string SQLCovid19() const;
    // ---- notice, contributions, floor wage, social-security values and seniority
    // Notice days owed on termination: 30, three more per year of service from 13/10/2011 (at
    // most 60 more) when the employer or an agreement ends the contract, the union's rules.
    int GetDiasAvisoPrevio(TIniPResc prIniciativa, TDateTime prDataRescisao);
    virtual int GetDiasAvisoTrabalhado() { return 0; }
    virtual int GetDiasAvisoIndenizado() { return 0; }
    bool GetEXPINIESOCIAL();
    Currency PisoSalarial(int prRef);
    Variant GetVALPADMATFAM(const std::string& prsp);
    Currency GetVALSALFAM();
    Currency GetVALSALMAT();
    Currency GetVALSEGURADOS();
    Currency GetVALSEGURADOSPROLAB();
    Currency GetVALSEGURADOSTERC() { return Currency(); }
    Currency GetVALINSSPATCOL();
    Currency GetVALINSSPATPRO();
    Currency GetVALINSSPATTERC() { return Currency(); }
    Currency GetVALTERC();
    Currency GetVALTERCOUTROS() { return Currency(); }
    Currency GetVALRAT();
    Currency GetVALRATAPO();
    Currency GetVALBCINSS();
    Currency GetVALNOTAFISCAL();
    // The procedures' kind argument for the payroll kind.
    int TipoFolhaGPS() const;
    int16_t Idade();
    int16_t fAnosDecorridos(const TArgs& Args);
    int16_t TempoAdic();
    int16_t TempoServ();
    int TempoServDias();
    int16_t TempoServMeses();
    Currency fPercGorj();
    Currency fPercLimiDescPar();
    // Whole years spent in the listed job functions up to the competence.
    int GetTempoFuncao(const TArgs& Args);
    std::string GetSQLTempoFuncao() const;
    // A social-security value of the table, memoised under its formula name.
    Currency ValorPrevidencia(int prFuncao);

    // ---- health plans: fees and co-payments of the holder or the dependants, age-band prices
    Currency GetValConvenio(TTypeConvenio prTipoConvenio, bool prCoPart, const TArgs& Args);
    Currency GetValOperadora(TTypeConvenio prTipoConvenio, bool prCoPart, int prOperadora);
    Currency GetValOperadorasTipoConvenios(TTypeConvenio prTipoConvenio, bool prCoPart, const TArgs& Args);
    Currency GetValFaixasSaude(const TArgs& Args);
    Currency GetValFaixasSaudeDep(const TArgs& Args);

    // ---- meal and transport vouchers (the caller owns the client dataset; its fields are redefined)
    Currency fValRefeicao();
    Currency fValRefeicaoDia();
    Currency fValTrans();
    void SetApuracaoValeRefeicao(TClientDataSet* prClientDataSet);
    void SetApuracaoValeRefeicao(TClientDataSet* prClientDataSet, TDateTime prDataFinal, TDateTime prDataInicial);
    void SetApuracaoValeTransporte(TClientDataSet* prClientDataSet);
    std::array<Currency, 8> ContaDiasVale(TDateTime prIni, TDateTime prFim, bool prTransporte);
    void LimitaPeriodoColaborador(TDateTime& prIni, TDateTime& prFim);
    Currency ValorRefeicao(bool prSoUnitario);
    // ---- day counts: one walk over closing period and month stores every count of the family
    int8_t fCalcDias(const std::string& prFormula);
    int8_t DiasUteis();
    int8_t DiasUteisMes();
    int8_t DiasUteisSal();
    int8_t DiasUteisFerias();
    int8_t DiasUteisFeriasSal();
    int8_t Dom();
    int8_t DomFer();
    int8_t DomMes();
    int8_t DomSal();
    int8_t DomFerias();
    int8_t DomFeriasSal();
    int8_t Sab();
    int8_t SabFer();
    int8_t SabMes();
    int8_t SabSal();
    int8_t SabFerias();
    int8_t SabFeriasSal();
    int8_t SabFerSal();
    int8_t SabFerIFerSit();
    int8_t SabFerIFerSitSal();
    int8_t FeriMes();
    int8_t FeriDiasUteis();
    int8_t FeriDiasUteisFerias();
    int8_t FeriDiasUteisFeriasSal();
    int8_t DSRDezivovizi();
    int DiasUteisIntegral();
    int DiasDSRIntegral();
    int8_t DiasSitUteis();
    int8_t DiasSitUteis15();
    int8_t DiasSitUteisMes();
    int8_t DiasSitSab();
    int8_t DiasSitSab15();
    int8_t DiasSitSabMes();
    int8_t DiasSitDomFeri();
    int8_t DiasSitDomFeri15();
    int8_t DiasSitDomFeriMes();
    // Weekday 2 (Monday) to 6 (Friday): all days of the weekday in the month, or its working days.
    int DiasSemana(int prDS);
    int DiasSemanaUteis(int prDS);
    // Scheduled hours of the closing period and of the month.
    Currency HorasTrabalhadas();
    Currency HorasTrabalhadasMes();

    // ---- intermittent work: worked hours and days of the contract's service period
    void CalculaHorasTrabIntermitente();

    // ---- night hours: spans of the schedule cut to the union's night window, reduced hours
    Currency fHorasNoturnas(const std::string& prFormula);
    Currency fHorasNoturnasProp(const std::string& prFormula);
    // The night part of one span as decimal hours: entry E and exit S, night window I to F (F past
    // midnight when the window ends the next day) with Fo its end as stored, all as day fractions;
    // with prZeroNoturno an entry at 00:00 is read as inside the window.
    static double HorasNoturnasIntervalo(double E, double S, double I, double F, double Fo, bool prZeroNoturno);

    // ---- union contribution and assistance fee: due in the competence?
    bool ContSind();
    bool ContAssistencial();
    // The month rule shared by both (prTipoCont 0 the union contribution, 1 the assistance fee).
    bool fCalcContS(bool prDescontaContr, int prMesContr, TTipoContrSind prTipoContr, int prTipoCont);
    // Whether the union contribution was already discounted in the year before the competence:
    // the employee's payroll results, those of the transfer origin and the RAIS record card.
    std::string GetSQLContSind();

private:
    // Empties the memo when the context stands on an employee other than the one it was filled
    // for (outside the annual consultation, whose keys carry the employee).
    void VerificaColaboradorMemo();
    // An absence wrapper: key = name + current pay item; on a miss the engine over the month or
    // over the evaluation period (0 without one).
    Currency WrapperFalta(const char* prNome, const char* prChave, bool prPeriodo, int prDecimais);
    Currency WrapperDiaSemana(const char* prNome);
    Currency TotalFaltas(int prTipo, const char* prNome, const std::string& prDataIni, const std::string& prDataFim);
    // The totals' memo key holds both date texts: another range is another total.
    static std::string ChaveTotalFaltas(const char* prNome, const std::string& prDataIni, const std::string& prDataFim);
    bool EhFolga(TDateTime prData, TDateTime prFimJanela);
    bool UsaVerbasSuspensao();
    TEmpCalc* Emp() const;

    // The tax names whose answer holds for the whole of an employee's calculation, called without
    // arguments (the salary names, the dependant counts, the INSS ceiling, the FGTS rate) and what
    // other employments withheld: they read the employee's contract, salaries, dependants and
    // other employments, never his calculated pay items, so they are kept for the context row
    // they were answered on and the competence, and dropped when the context moves to another
    // row, is loaded again or the memo is cleared. The bases and the taxes on them are not kept:
    // they change as pay items are added.
    static constexpr int kMemoImpostos = 9;
    // The taxes on given amounts (inss, irrf, fgts, salfamilia, salariodia, salariominimo) are kept
    // by their arguments' values: with the same arguments the same employee gets the same answer
    // (salfamilia without arguments by the family-allowance base the pay items make at the call).
    struct TChamadaImposto {
        int Funcao = -1;
        std::vector<std::pair<int, int64_t>> Args;   // type and value bits of each argument
        Variant Valor;
    };
    struct TMemoImpostos {
        const TClientDataSet* DS = nullptr;
        int Linha = -1, Referencia = 0;
        uint64_t Versao = 0;
        std::array<Variant, kMemoImpostos> Valores;
        std::array<bool, kMemoImpostos> Tem{};
        std::vector<TChamadaImposto> Chamadas;
    };
    TMemoImpostos FMemoImpostos;
    // Whether the tax context stands on an employee; empties the memo when it stands on another
    // row than the memo's (or the same row of other data or competence).
    bool MemoImpostosValido();
    // A tax on given amounts through the memo; false when the call is not one it keeps.
    bool ImpostoPorArgumentos(const TParserIdent& Identifer, Variant& Value, TArgs& Args);
    template <class F>
    Currency MemoImpostoMoeda(int prSlot, F&& prCalcula);

    int FEmpMemo = -1, FColMemo = -1;
    // The context row the memo owner was last checked on: while the context stays on it (same
    // rows, same position) the employee cannot have changed.
    const TClientDataSet* FDSMemo = nullptr;
    int FLinhaMemo = -1;
    uint64_t FVersaoMemo = 0;
    // Whether the owner is the annual consultation screen, asked once (the owner does not change).
    mutable int8_t FConsultaAnual = -1;
    // The employee's alternating days off are on (set by each absence run).
    bool FFolgasAlternadasRun = false;
    // The evaluation period the last period run of the absences was made for.
    double FPerIniMemo = -1, FPerFimMemo = -1;
    // The absence runs (uParserRH_Faltas.cpp). What one employee's runs read and count is kept
    // while the employee and the data it comes from stay the same: his entries, the weeks of the
    // competence with the weekly rest they lose, and the counts of each window a run asked for.
    // Every run still leaves the memo as emptied and filled with its values; where the memo holds
    // those same values already, with nothing else but keys the wrappers stored since, the run
    // leaves it as it is and the wrappers treat those keys as gone.
    struct TFaltasRH;
    struct TApuracaoFaltas;
    struct TJanelaFaltas;
    struct TApagaFaltasRH {
        void operator()(TFaltasRH* prFaltas) const;
    };
    std::unique_ptr<TFaltasRH, TApagaFaltasRH> FFaltasRH;
    TFaltasRH& FaltasRH();
    // The employee's absences as read and counted, made again when anything they come from has changed.
    TApuracaoFaltas& ApuracaoFaltas();
    // The counts of the absence window prIni..prFim (an evaluation period, or the competence's).
    const TJanelaFaltas& JanelaFaltas(TApuracaoFaltas& prApuracao, TDateTime prIni, TDateTime prFim);
    // A wrapper's key in the memo: a key the memo holds only because a run left it as it was.
    bool ChaveFaltaSumida(const TFormulaCalc* prEntrada) const;
    // Stores a wrapper's value as GravaMemo does (the first value stays), a key treated as gone
    // taking the new value.
    void GravaMemoFalta(const std::string& prChave, bool prPorColaborador, Currency prValor);
    // ---- vacation days
    // A vacation wrapper: the name in the memo (with the employee under the annual consultation
    // only when prPorColaborador), else a run of the engine.
    Currency WrapperFerias(const char* prNome, bool prPorColaborador);

    // ---- situation days
    int WrapperSituacao(const char* prNome, const TArgs* Args = nullptr);
    // One waiting-period count: 0 recorded days, 1 in the month, 2 less Sundays and holidays,
    // 3 in the month less Sundays and holidays, 4 Sundays and holidays in the month, 5 Sundays and
    // holidays of the whole waiting periods.
    int Carencia(const char* prNome, int prTipo);
    void ContaCovid19(TDateTime prIniSefip, TDateTime prFim, TDateTime prContaDesde, int& prDias);
    bool EhFolha13() const;


    // day counts, intermittent work and night hours
    Variant GetValueDiasNoturnas(int prFuncao);
    int8_t WrapperDias(const char* prNome);
    Currency WrapperHorasTrab(const char* prNome);
    // night hours: both methods share the collection of spans and the day counts
    Currency CalculaHorasNoturnas(const std::string& prFormula, bool prProporcional);
};

// One name the HR parser answers, as the reference of the formula language gives it: the group it
// is listed under, its arguments with their units (empty: none), the kind of its answer (integer,
// money, real, date, truth or text) and what it means. The reference in docs/formulas.md is
// written from these entries by tools/gen_formulas_ref.py.
struct TNomeRHDoc {
    const char* Nome;
    const char* Familia;
    const char* Argumentos;
    const char* Resultado;
    const char* Significado;
};

// Every entry of the function table, in its order; a name registered twice stands twice (the
// first registration answers).
std::vector<TNomeRHDoc> NomesDocumentadosRH();

namespace uParserRH {
// Puts TParserFormulaRH on the designer palette page "RH Parser".
void Register();
}  // namespace uParserRH

}  // namespace ondrel
