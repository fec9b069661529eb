#pragma once
// The configurable report's evaluator. A report is a list of numbered columns, each a pay item or
// a formula over the RCONF_* variables; for one company selection and one competence month the
// parser loads, in a few wide statements, every stored result the report's formulas need
// (payroll results and pay items of the fourteen payroll kinds, registration data, IRRF bases,
// GPS amounts, the FGTS fine of terminations, provisions), answers the variables of the current
// person row from them by key search, and turns each person's cells into the unified datasets:
// titles, cells, and totals per competence, per cost centre or sector and per company.
//
// Order of use: create with the column formulas and set the selection; VerificaUsoDaos; the
// unified datasets and their titles; then per competence TrocaCompetenciaCarregaDaos and, per
// person row, the row's properties, DefineDemitido, CalculaColunas, CriaCdsColunasValoresUnificado
// and VerificaLancaInconsistenciaProvisoes.
//
// The codes CodRel, CodEmp, CodCol and CodAut reach SQL text: their setters accept whole numbers
// only (EConvertError otherwise). FiltroEmp, FiltroCol and FiltroAut are SQL conditions written by
// our own classes (on the bare columns BDCODEMP, BDCODCOL, BDCODTER).
#include <cstdint>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "parser/uParserImpostoQEV.h"

namespace ondrel {

class TClientDataSet;
class TComboBox;
class TCalculoGPS;
class TDAOFactory;
class TKRH_BASE_TRELCONF_ITENSMGR;
class TRH_COLCONMGR;
class TSQLMGR;
class TStringList;
class TTercMGR;
class TfrStatusProcesso;

// A set of payroll kinds (TTabelaCalculoRH ordinals, the TABCALC of the result rows).
using TTabelasRCONF = uint16_t;
constexpr TTabelasRCONF TabCalc(int prTabela) { return TTabelasRCONF(1u << prTabela); }

class TParserRCONF : public TParserImpostoQEV {
public:
    // prListaFormulas: the formula texts of the report's columns (kept, not copied, not owned).
    TParserRCONF(TComponent* AOwner, TStringList* prListaFormulas);
    ~TParserRCONF() override;
    std::string ClassName() const override { return "TParserRCONF"; }

    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override;

    // ---- selection (set by the host before loading)
    const std::string& GetCodRel() const { return FCodRel; }
    void SetCodRel(const std::string& prValor);
    const std::string& GetCodEmp() const { return FCodEmp; }
    void SetCodEmp(const std::string& prValor);
    std::string FiltroEmp, FiltroCol, FiltroAut;
    int RefAtual = 0, RefIni = 0, RefFim = 0;
    std::string StrRefAtual;
    TTipoAgrupamento AgrupaPor = ttaEmpresa;
    TSituacaoFuncionario SitCol = tcTodosFuncionarios;
    TTipoComboOrdenacao Ordem = coCodigo;
    std::string CC, Cla, Sind, Fuc;
    bool BasesIRRFBruto = false, IRPorCompetencia = false, UtilizaModeloUnificado = false;
    bool ApenasTotalizarCCSet = false, ApenasTotCC_ApresentarSetor = false, ApresentarRef = false;
    bool PossuiColunaVerbas = false;
    TComboBox* cbTipoFolha = nullptr;
    TRH_COLCONMGR* DaoColaboradores = nullptr;   // the host's person rows (not owned)

    // ---- current person row
    std::string TipoCol;   // "2" an autonomous worker
    const std::string& GetCodCol() const { return FCodCol; }
    void SetCodCol(const std::string& prValor);
    const std::string& GetCodAut() const { return FCodAut; }
    void SetCodAut(const std::string& prValor);
    std::string Nome, Cpf, NumPis;
    std::string CodCCSetor = "0", DescCCSetor;
    int CodSetor = 0;
    std::string DescSetor;
    bool Demitido = false;
    bool ColPossuiDAODadosCadastraisCol = true, ColPossuiDAOFolhasCalc = true, ColPossuiDAOVerbasCalc = true,
         ColPossuiDAOVerbasCalcComp13 = false, ColPossuiDAOProcCustos = true, ColPossuiDaoIRRF = true;

    // ---- datasets (made on first load with the parser as owner; a host may hand its own in)
    TSQLMGR* DAOFolhasCalc = nullptr;
    TSQLMGR* DAOVerbasCalc = nullptr;
    TSQLMGR* DAOVerbasCalcComp13 = nullptr;
    TRH_COLCONMGR* FDAODadosCadastraisCol = nullptr;
    TTercMGR* FDAODadosCadastraisTerc = nullptr;
    TRH_COLCONMGR* DaoIRRF = nullptr;
    TSQLMGR* FDaoIrFaixasMGR = nullptr;
    TRH_COLCONMGR* DAOProcCustos = nullptr;
    TSQLMGR* DAOGRRFNormal = nullptr;
    TSQLMGR* DAOGRRFComp = nullptr;
    TSQLMGR* DAOProvFer = nullptr;
    TSQLMGR* DAOProv13 = nullptr;
    TClientDataSet* CdsGps = nullptr;
    TClientDataSet* CdsGpsComp = nullptr;
    TClientDataSet* CdsGps13 = nullptr;
    TCalculoGPS* FGps = nullptr;
    TCalculoGPS* FGpsComp = nullptr;
    TCalculoGPS* FGps13 = nullptr;
    TKRH_BASE_TRELCONF_ITENSMGR* DAOColunas = nullptr;

    TStringList* ListaFormulas = nullptr;
    TStringList* FListaFormulasString = nullptr;
    TStringList* FSLCamposPATRONAL = nullptr;
    TStringList* FSLCamposTERC = nullptr;
    TStringList* FSLCamposProvFer = nullptr;
    TStringList* FSLCamposProvFerEncarg = nullptr;
    TStringList* FSLCamposProv13Encarg = nullptr;

    // ---- load flags (VerificaUsoDaos)
    bool FCarregarDaoFormulasDadosCadastraisCol = false, FCarregarDaoFormulasFolhasCalc = false,
         FCarregarDaoFormulasIRRF = false, FCarregarDaoFormulasProcCustos = false,
         FCarregarDaoFormulasApuracaoGPS = false, FCarregarDaoFormulasGRRF = false,
         FCarregarDaoFormulasProvFer = false, FCarregarDaoFormulasProv13 = false,
         FCarregarDaoFormulasTodasVerbas = false, FCarregarDaoFormulasVerbasCalc = false,
         FCarregarDaoFormulasVerbasCalcComp13 = false;
    bool ExisteTodasVerbas = false, ExisteMaisUmaRef = false;

    // ---- log, cancel and layout state
    std::string LogCalc;
    bool Cancelado = false;
    int QtdeColunas = 0, MaxQtdeColunas = 0, QtdeTamanhoColunasStr = 0, MaxQtdeTamanhoColunasStr = 0;
    int FQtdeTamStrIni = 0, FQtdeColStrIni = 0, ColunasApenasTot = 0, TamColStrApenasTot = 3;
    int FIndiceValorSrintList = -1;
    TStringList* SLTamanhoColunas = nullptr;

    // ---- unified datasets
    TClientDataSet* CdsColunasTitulos = nullptr;
    TClientDataSet* CdsColunasTitulosConfig = nullptr;
    TClientDataSet* CdsColunasValores = nullptr;
    TClientDataSet* CdsTodasVerTotCCSet = nullptr;
    TClientDataSet* CdsTodasVerTotRef = nullptr;
    TClientDataSet* CdsTodasVerTotEmp = nullptr;

    // ---- analysis of the formula list
    void VerificaUsoDaos();
    bool ExisteUsoFormulas(const std::vector<std::string>& prSLFormulas) const;
    bool ExisteUsoFormulasIRRF() const;
    bool ExisteUsoFormulasBaseIRRFBruta() const;
    bool ExisteUsoFormulasGRRF() const;
    bool ExisteUsoFormulasApuracaoGPS() const;
    bool ExisteUsoFormulasProcCustos() const;
    bool ExisteUsoFormulasFolhasCalc() const;
    bool ExisteUsoFormulasVerbasCalc() const;
    bool ExisteUsoFormulasVerbasCalcComp13() const;
    bool ExisteUsoFormulasProvFer() const;
    bool ExisteUsoFormulasProv13() const;
    bool ExisteUsoFormulasTodasVerbas() const;
    bool ExisteUsoFormulasTotalVerbas() const;
    bool ExisteUsoFormulasString() const;
    bool fEhFormulaString(const std::string& prFormula) const;
    static bool EhFormulaTodasVerbas(const std::string& prFormula);
    static int fTamanhoFormulaStr(const std::string& prFormula);
    static bool fEhClaComp13(const std::string& prClaVer);
    bool fEhIntermitente() const;
    void DefineDemitido();
    void pDefineListaFormulasString();

    // ---- loading
    void TrocaCompetenciaCarregaDaos(int prReferencia, TfrStatusProcesso* prBarraProgresso);
    void CarregaDAODadosCadastraisCol();
    void CarregaDAODadosCadastraisTerc();
    void CarregaDaoTerc() { CarregaDAODadosCadastraisTerc(); }
    void VerificaUsoDaoDadosTerc() { CarregaDAODadosCadastraisTerc(); }
    void CarregaDaoFolhas();
    void CarregaDaoVerbas(bool prTodasVerbasTitulosPeriodos);
    void CarregaDaoVerbasComp13();
    void CarregaDaoGRRFNormal();
    void CarregaDaoGRRFComp();
    void CarregaDaoIrFaixa();
    void CarregaDaoIRRF();
    void CarregaDAOsImpostos();
    void CarregaDAOProcCustos();
    void CarregaDaoProvFer();
    void CarregaDaoProv13();
    void CarregaDaosProvisoes();
    void CarregaDadosGPS();
    // Statements opened by the loaders since creation (what a competence costs).
    int QtdeComandos() const { return FQtdeComandos; }

    // ---- SQL
    std::string getSQLFolhas() const;
    std::string getSQLVerbas(bool prTodasVerbasTitulosPeriodos) const;
    std::string getSQLVerbasComp13() const;
    std::string getSqlGRRFNormal() const;
    std::string getSqlGRRFComp() const;
    std::string getSqlProv13() const;
    std::string getSqlProvFer() const;
    std::string getSqlIrFaixa() const;
    std::string getSqlDadosTerc() const;
    std::string fCarregaCampoCCustoTomSetor(bool prApenasSetor) const;
    std::string fCarregaLeftJoinCCTom() const;
    std::string fGetCampoCodSetor(const std::string& prApelido) const;
    std::string fFiltroWhereColTer(const std::string& prApelido, bool prSoCodCol, bool prSoCodTer) const;

    // ---- variables: summing routines
    double CalculaVerba(TSQLMGR* prDao, const std::string& prClaVer, TTabelasRCONF prTabelasCalc,
                        bool prRefPgto, bool prRetornaBase, bool prApenasProventos, bool prSomarInformativas,
                        int prCalcTipoAvulsa);
    double CalculaVerbaAvulsa(const std::string& prClaVer, int prCalcTipoAvulsa, bool prApenasProventos);
    Currency CalculaCampoFolha(TTabelasRCONF prTabelasCalculo, const std::string& prCampoFolha,
                               bool prFormulasIRRF, bool prRefPagtoSempre, bool prApenasRescisao);
    Currency RetornaTOTAL_TodasVerbas(bool prProventos, bool prDescontos, bool prApenasIncidInssFgts,
                                      TTabelasRCONF prTabelasCalc, bool prApenasInforProv,
                                      bool prApenasInforDesc);
    Currency GetSALMAT_TiposFolha(TTabelasRCONF prTabelasCalc);
    Currency GetVALORFGTSFolhaNor(bool prApenasRescisao);
    Currency GetVALORFGTSFolhaComp(bool prApenasRescisao);
    Currency GetCampoDaoIRRFBaseBruta(const std::string& prCampo);
    Currency TotalizaCampoDaoProcCustos(const std::string& prCampo);
    Currency AplicaRateioCCusto(Currency prValor);
    Currency RetornaValorCdsGPS(TClientDataSet* prCdsGps, const std::string& prCampo, bool prTotalizador,
                                const TStringList* prSLCampos, const std::string& prExtCampo);
    static Currency fValorPositivo(Currency prCurrency) { return prCurrency < Currency() ? -prCurrency : prCurrency; }
    void VerificaLancaInconsistenciaProvisoes();
    bool SearchKeyDadosDao(TDAOFactory* prDao);
    bool SearchKeyDadosDaoCC(TDAOFactory* prDao);
    bool SearchKeyDadosDaoTerc(TDAOFactory* prDao);
    bool SearchKeyDadosDaoTipoCol(TDAOFactory* prDao);
    // The value of one RCONF_* variable by name (numeric variables; 0 for an unknown name).
    Currency ValorVariavel(const std::string& prNome);
    std::string ValorVariavelString(const std::string& prNome);

    // ---- unified datasets, titles, cells and totals
    void CriaDaosCdsUnificado();
    void LimpaDatasetUnificado();
    void CriaCdsColunasTitulosUnificado();
    void pInsereColunasApenasTotalizar(bool prTitulos);
    void CriaTitulosFormula_TodasVerbas(const std::string& prFormula);
    void IncluiCdsTitulos_TodasVerbas(bool prProventos, bool prDescontos, bool prApenasIncidInssFgts,
                                      bool prIncluir02104, bool prInforProv, bool prInforDesc);
    void InsereCdsTitulosUnificado(int prColuna, int prColunaOriginal, const std::string& prTitulo, int prTipoCodVer,
                                   int prCodVer, const std::string& prClaVer, bool prEhStr, int prTamanhoStr,
                                   bool prEhTodasVerbas);
    void CalculaColunas(TStringList& prSLColunas, TStringList& prSLLog, TfrStatusProcesso* prStatusProc);
    void CriaCdsColunasValoresUnificado(TStringList& prSLValoresCalculados);
    void InsereCdsValoresUnificado(int prColuna, Currency prValor, int prTipoCodVer, int prCodVer,
                                   const std::string& prClaVer, bool prEhStr, int prTamanhoStr,
                                   const std::string& prValorStr);
    void InsereColsTotRef(int prColuna, Currency prValor, bool prInserirDadosVerbasDao, bool prEhStr,
                          int prTamanhoStr, const std::string& prStr);
    void InsereColsTotCCSetor(int prColuna, Currency prValor, bool prInserirDadosVerbasDao, bool prEhStr,
                              int prTamanhoStr, const std::string& prStr);
    void InsereColsTotEmp(int prColuna, Currency prValor, bool prInserirDadosVerbasDao, bool prEhStr,
                          int prTamanhoStr, const std::string& prStr);
    void CriaValoresFormula_TodasVerbas(const std::string& prFormula, Currency& prValorTotal);
    void IncluiCdsValores_TodasVerbas(Currency& prValorTotal);
    void AtualizaParametrosTotConformeTitulos(int prColuna, bool& prEhStr, int& prTamanhoStr);

    // A cell's amount as the column calculation writes it (a point as the decimal separator,
    // whatever the locale) and read back.
    static std::string TextoCelula(Currency prValor);
    static Currency ValorCelula(const std::string& prTexto);

private:
    void CriaSLCampos(TStringList*& prLista, const std::vector<std::string>& prCampos);
    TSQLMGR* CriaSQLMGR(TSQLMGR*& prDao);
    void AbreComando(TDAOFactory* prDao, const std::string& prSQL);
    bool EhAgrupamentoCC() const { return AgrupaPor == ttaCentroCusto || AgrupaPor == ttaCCustoSetor; }
    std::string PrimeiroDiaSQL() const;
    std::string UltimoDiaSQL() const;
    // Registration row of the person (person key under its guard).
    bool PosicionaCadastro();
    bool EncontradoFolhasCC();
    Currency SomaProvisao(bool prFerias, const TStringList* prCampos);
    Currency MinimoIRRF(Currency prValor);
    Currency GPSCampos(TClientDataSet* prCds, const std::vector<std::string>& prSufixos, bool prPatronal);
    Currency GPSTerc(TClientDataSet* prCds, const std::vector<std::string>& prSufixos);
    Currency SomaVerbasFerias13(bool prDecimo);
    bool PosicionaColunas();
    void InsereTotal(TClientDataSet* prCds, int prNivel, int prColuna, Currency prValor, bool prInserirDadosVerbasDao,
                     bool prEhStr, int prTamanhoStr, const std::string& prStr);

    std::string FCodRel, FCodEmp = "0", FCodCol = "0", FCodAut = "0";
    int FQtdeComandos = 0;
    bool FTotalizar = false;        // the report has a totalised column
    std::string FFormulaTodasVerbas;
    int FColunaRelAtual = 0;   // report column of the all-pay-items expansion under way
};

}  // namespace ondrel
