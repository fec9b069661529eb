// The configurable report's evaluator: creation from the column formulas, the analysis of which
// datasets the formulas need, and the loading of a competence month.
#include "parser/uParserRCONF.h"

#include <algorithm>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uStatusProcesso.h"
#include "parser/uCalcGps.h"
#include "parser/uCodigoInteiroSQL.h"
#include "parser/uKRH_BASE_TRELCONF_ITENSDBMGR.h"
#include "people/uTercDBMGR.h"

namespace ondrel {

namespace {

// Formulas whose value is text. pDefineListaFormulasString copies them into the parser's own list
// and fEhFormulaString tests against them. A name added here also needs its size in
// fTamanhoFormulaStr, which gives 0 for a name it does not list.
const std::vector<std::string> RconfNomesString = {
    "RCONF_CODIGO", "RCONF_NOME", "RCONF_DATA_ADMISSAO", "RCONF_DATA_INICIO", "RCONF_COD_FUNCAO", "RCONF_FUNCAO",
    "RCONF_COD_CCUSTO", "RCONF_CCUSTO", "RCONF_COD_SETOR", "RCONF_SETOR", "RCONF_NUM_PIS", "RCONF_CPF"};

// The order is fixed: ExisteUsoFormulasBaseIRRFBruta takes the first eight entries as the IRRF
// bases. A base added after RCONF_BASEIRRF_COMP would be left out of that test, and a value name
// put before it would be taken for a base.
const std::vector<std::string> RconfUsoIRRF = {
    "RCONF_BASEIRRF_TOT", "RCONF_BASEIRRF_NORMAL", "RCONF_BASEIRRF_ADTO", "RCONF_BASEIRRF_FER", "RCONF_BASEIRRF_13",
    "RCONF_BASEIRRF_COMP_13", "RCONF_BASEIRRF_AVULSA", "RCONF_BASEIRRF_COMP", "RCONF_VALORIRRF",
    "RCONF_VALORIRRF_NORMAL", "RCONF_VALORIRRF_ADTO", "RCONF_VALORIRRF_FER", "RCONF_VALORIRRF_13",
    "RCONF_VALORIRRF_COMP_13", "RCONF_VALORIRRF_AVULSA", "RCONF_VALORIRRF_COMP"};
// Searched as substrings by ExisteUsoFormulas, so a short name also finds the longer ones that
// start with it: RCONF_VALORFGTS is found in RCONF_VALORFGTS_RESC_7186. The IRRF names not listed
// here are added by ExisteUsoFormulasFolhasCalc.
const std::vector<std::string> RconfUsoFolhas = {
    "RCONF_BASEINSS_TOT", "RCONF_BASEIRRF_TOT", "RCONF_BASEFGTS_TOT", "RCONF_VALORINSS", "RCONF_VALORIRRF",
    "RCONF_VALORFGTS", "RCONF_BASEINSS_NORMAL", "RCONF_BASEINSS_13", "RCONF_BASEINSS_COMP13",
    "RCONF_VALORINSS_NORMAL", "RCONF_VALORINSS_13", "RCONF_VALORINSS_COMP13", "RCONF_BASEFGTS_NORMAL",
    "RCONF_BASEFGTS_COMP", "RCONF_BASEFGTS_ADT13", "RCONF_BASEFGTS_13", "RCONF_BASEFGTS_COMP13",
    "RCONF_VALORFGTS_NORMAL", "RCONF_VALORFGTS_13_DEM", "RCONF_VALORFGTS_COMP", "RCONF_VALORFGTS_ADT13",
    "RCONF_VALORFGTS_13", "RCONF_VALORFGTS_COMP13", "RCONF_VALORFGTS_RESC", "RCONF_VALORFGTS_RESC_7186"};
const std::vector<std::string> RconfUsoGPS = {
    "RCONF_GPS", "RCONF_PIS", "RCONF_INSSPATRONALCOL", "RCONF_INSSPATRONALEMP", "RCONF_INSSPATRONAL",
    "RCONF_INSSPATRONAL_13", "RCONF_INSSPATRONAL_COMP", "RCONF_INSSPATRONAL_FOL", "RCONF_RAT", "RCONF_RAT_13",
    "RCONF_RAT_COMP", "RCONF_RAT_FOL", "RCONF_RAT_APO", "RCONF_TERC", "RCONF_TERC_13", "RCONF_TERC_COMP",
    "RCONF_TERC_FOL"};
// RCONF_TOTPROV_COMP is also found inside RCONF_TOTPROV_COMP_13, so a formula with the longer name
// loads both DAOVerbasCalc and DAOVerbasCalcComp13.
const std::vector<std::string> RconfUsoVerbas = {
    "RCONF_TOTDESC", "RCONF_TOTDESC_NORM", "RCONF_TOTDESC_SERV", "RCONF_TOTDESC_COMP", "RCONF_TOTPROV",
    "RCONF_TOTPROV_FER", "RCONF_TOTPROV_COMP", "RCONF_TOTPROV_13", "RCONF_TOTPROV_AVULSA", "RCONF_TOTPROV_AVULSA_PLR",
    "RCONF_TOTPROV_ADTO", "RCONF_TOTPROV_NORM", "RCONF_TOTPROV_SERV", "RCONF_LIQUIDO", "RCONF_LIQUIDO_NORM",
    "RCONF_LIQUIDO_SERV", "RCONF_LIQUIDO_NORM_ATIVOS", "RCONF_LIQUIDO_COMP", "RCONF_LIQUIDO_COMP_ATIVOS",
    "RCONF_LIQUIDO_AVULSA", "RCONF_LIQUIDO_AVULSA_PLR", "RCONF_SALMAT", "RCONF_SALMAT_NORM", "RCONF_SALMAT_13",
    "RCONF_SALFAM", "RCONF_SALFAM_NORM", "RCONF_SALFAM_13", "RCONF_VAL13SALARIO", "RCONF_VALABONOFERIAS",
    "RCONF_VALFERIAS", "RCONF_VALORHE", "RCONF_VALUMTERCOABONO", "RCONF_VALUMTERCORESC"};
// This list and the ones below it are compared with whole entries by RconfFormulaInteira:
// RCONF_PROVISAO_FER alone in a column counts, RCONF_PROVISAO_FER*2 does not.
const std::vector<std::string> RconfUsoProvFer = {"RCONF_PROVISAO_FER", "RCONF_PROVISAO_FER_ENCARG"};
const std::vector<std::string> RconfUsoProv13 = {"RCONF_PROVISAO_13", "RCONF_PROVISAO_13_ENCARG"};
const std::vector<std::string> RconfUsoTodasVerbas = {
    "RCONF_TODAS_VERBAS_REM_DES_INC", "RCONF_TODAS_VERBAS_PROV", "RCONF_TODAS_VERBAS_DESC",
    "RCONF_TODAS_VERBAS_INFOR_PROV", "RCONF_TODAS_VERBAS_INFOR_DESC"};
const std::vector<std::string> RconfUsoTotalVerbas = {
    "RCONF_TOTAL_VERBAS_REM_DES_INC", "RCONF_TOTAL_VERBAS_PROV", "RCONF_TOTAL_VERBAS_DESC",
    "RCONF_TOTAL_VERBAS_INFOR_PROV", "RCONF_TOTAL_VERBAS_INFOR_DESC"};

// True when an entry of the list equals one of the names; ExisteUsoFormulas, by contrast, finds a
// name anywhere inside an entry. A null list gives false.
bool RconfFormulaInteira(const TStringList* prLista, const std::vector<std::string>& prNomes) {
    if (!prLista) return false;
    for (int i = 0; i < prLista->Count(); ++i)
        if (std::find(prNomes.begin(), prNomes.end(), (*prLista)[i]) != prNomes.end()) return true;
    return false;
}

// Deleting a null pointer does nothing, so members that were not created can be passed. The
// pointer is taken by reference and left null, so a later load creates the object again.
template <class T>
void RconfLibera(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

// The formula list is borrowed: the destructor does not free it. It is bound in the initialiser
// list because the tests in the body search it. The field lists are created just for the formula
// groups present now; a formula added to the list later does not create them here.
TParserRCONF::TParserRCONF(TComponent* AOwner, TStringList* prListaFormulas)
    : TParserImpostoQEV(AOwner), ListaFormulas(prListaFormulas) {
    pDefineListaFormulasString();
    if (ExisteUsoFormulasApuracaoGPS()) {
        CriaSLCampos(FSLCamposTERC, {"bdvalsaledu", "bdvalincra", "bdvalsenai", "bdvalsesi", "bdvalsenac", "bdvalsesc",
                                     "bdvalsebrae", "bdvaldpc", "bdvalfunaero", "bdvalsenar", "bdvalsest",
                                     "bdvalsenat", "bdvalsescoop"});
        CriaSLCampos(FSLCamposPATRONAL, {"bdvalfunemp", "bdvalproemp", "bdvalautemp"});
    }
    if (ExisteUsoFormulasProvFer()) {
        CriaSLCampos(FSLCamposProvFer, {"BDFERIASPFER", "BDUMTERCOPFER"});
        CriaSLCampos(FSLCamposProvFerEncarg, {"BDFGTSPFER", "BDINSSPFER", "BDTERCFPASPFER", "BDCNAERATPFER"});
    }
    if (ExisteUsoFormulasProv13()) CriaSLCampos(FSLCamposProv13Encarg, {"BDFGTSP13", "BDINSSP13", "BDTERCFPASP13", "BDCNAERATP13"});
}

// The managers and GPS objects are created in this class with a null owner, so no owning component
// frees them and each needs its line here. ListaFormulas, cbTipoFolha and DaoColaboradores are
// used by this class but not released.
TParserRCONF::~TParserRCONF() {
    RconfLibera(DAOFolhasCalc);
    RconfLibera(DAOVerbasCalc);
    RconfLibera(DAOVerbasCalcComp13);
    RconfLibera(FDAODadosCadastraisCol);
    RconfLibera(FDAODadosCadastraisTerc);
    RconfLibera(DaoIRRF);
    RconfLibera(FDaoIrFaixasMGR);
    RconfLibera(DAOProcCustos);
    RconfLibera(DAOGRRFNormal);
    RconfLibera(DAOGRRFComp);
    RconfLibera(DAOProvFer);
    RconfLibera(DAOProv13);
    RconfLibera(CdsGps);
    RconfLibera(CdsGpsComp);
    RconfLibera(CdsGps13);
    RconfLibera(FGps);
    RconfLibera(FGpsComp);
    RconfLibera(FGps13);
    RconfLibera(DAOColunas);
    RconfLibera(FListaFormulasString);
    RconfLibera(FSLCamposPATRONAL);
    RconfLibera(FSLCamposTERC);
    RconfLibera(FSLCamposProvFer);
    RconfLibera(FSLCamposProvFerEncarg);
    RconfLibera(FSLCamposProv13Encarg);
    RconfLibera(SLTamanhoColunas);
    RconfLibera(CdsColunasTitulos);
    RconfLibera(CdsColunasTitulosConfig);
    RconfLibera(CdsColunasValores);
    RconfLibera(CdsTodasVerTotCCSet);
    RconfLibera(CdsTodasVerTotRef);
    RconfLibera(CdsTodasVerTotEmp);
}

// The codes are kept as text, and FCodEmp is joined to the SQL filter in CarregaDadosGPS, so each
// setter passes its value through CodigoInteiroSQL before storing it.
void TParserRCONF::SetCodRel(const std::string& prValor) { FCodRel = CodigoInteiroSQL(prValor); }
void TParserRCONF::SetCodEmp(const std::string& prValor) { FCodEmp = CodigoInteiroSQL(prValor); }
void TParserRCONF::SetCodCol(const std::string& prValor) { FCodCol = CodigoInteiroSQL(prValor); }
void TParserRCONF::SetCodAut(const std::string& prValor) { FCodAut = CodigoInteiroSQL(prValor); }

// The pointer comes by reference so that the first call can create the list; a further call
// empties and refills the same object.
void TParserRCONF::CriaSLCampos(TStringList*& prLista, const std::vector<std::string>& prCampos) {
    if (prLista)
        prLista->Clear();
    else
        prLista = new TStringList();
    for (const std::string& c : prCampos) prLista->Add(c);
}

// Appends without clearing, unlike CriaSLCampos, so a second call would add the twelve names
// again; the constructor calls it once.
void TParserRCONF::pDefineListaFormulasString() {
    if (!FListaFormulasString) FListaFormulasString = new TStringList();
    for (const std::string& n : RconfNomesString) FListaFormulasString->Add(n);
}

// ---------------------------------------------------------------- analysis

bool TParserRCONF::ExisteUsoFormulas(const std::vector<std::string>& prSLFormulas) const {
    if (!ListaFormulas) return false;
    // An entry may be a whole expression, so the name is looked for anywhere in it:
    // RCONF_TOTPROV-RCONF_TOTDESC matches both names. The comparison is case-sensitive.
    for (const std::string& n : prSLFormulas)
        for (int i = 0; i < ListaFormulas->Count(); ++i)
            if ((*ListaFormulas)[i].find(n) != std::string::npos) return true;
    return false;
}
bool TParserRCONF::ExisteUsoFormulasIRRF() const { return ExisteUsoFormulas(RconfUsoIRRF); }
// Just the bases count here, hence the first eight entries of RconfUsoIRRF, and the answer is
// false whenever BasesIRRFBruto is off.
bool TParserRCONF::ExisteUsoFormulasBaseIRRFBruta() const {
    return BasesIRRFBruto && ExisteUsoFormulas(std::vector<std::string>(RconfUsoIRRF.begin(), RconfUsoIRRF.begin() + 8));
}
bool TParserRCONF::ExisteUsoFormulasGRRF() const { return ExisteUsoFormulas({"RCONF_MULTAFGTS"}); }
bool TParserRCONF::ExisteUsoFormulasApuracaoGPS() const { return ExisteUsoFormulas(RconfUsoGPS); }
// RCONF_MULTAFGTS is also tested by ExisteUsoFormulasGRRF, so that one name loads both the cost
// data and the two GRRF datasets.
bool TParserRCONF::ExisteUsoFormulasProcCustos() const {
    return ExisteUsoFormulas({"RCONF_MULTAFGTS", "RCONF_SALBRUTO", "RCONF_VALRESCISAO"});
}
bool TParserRCONF::ExisteUsoFormulasFolhasCalc() const {
    return ExisteUsoFormulasIRRF() || ExisteUsoFormulas(RconfUsoFolhas);
}
// A pay-item column needs this data even when no formula names it, so PossuiColunaVerbas answers
// before the list is searched.
bool TParserRCONF::ExisteUsoFormulasVerbasCalc() const { return PossuiColunaVerbas || ExisteUsoFormulas(RconfUsoVerbas); }
bool TParserRCONF::ExisteUsoFormulasVerbasCalcComp13() const {
    return PossuiColunaVerbas || ExisteUsoFormulas({"RCONF_TOTPROV_COMP_13"});
}
bool TParserRCONF::ExisteUsoFormulasProvFer() const { return RconfFormulaInteira(ListaFormulas, RconfUsoProvFer); }
bool TParserRCONF::ExisteUsoFormulasProv13() const { return RconfFormulaInteira(ListaFormulas, RconfUsoProv13); }
bool TParserRCONF::ExisteUsoFormulasTodasVerbas() const { return RconfFormulaInteira(ListaFormulas, RconfUsoTodasVerbas); }
bool TParserRCONF::ExisteUsoFormulasTotalVerbas() const { return RconfFormulaInteira(ListaFormulas, RconfUsoTotalVerbas); }
bool TParserRCONF::ExisteUsoFormulasString() const { return RconfFormulaInteira(ListaFormulas, RconfNomesString); }
bool TParserRCONF::fEhFormulaString(const std::string& prFormula) const {
    return std::find(RconfNomesString.begin(), RconfNomesString.end(), prFormula) != RconfNomesString.end();
}
// 19 is the length of the prefix, so the two have to change together. A formula shorter than the
// prefix compares unequal.
bool TParserRCONF::EhFormulaTodasVerbas(const std::string& prFormula) {
    return prFormula.compare(0, 19, "RCONF_TODAS_VERBAS_") == 0;
}
// Gives a size class from 1 to 3 by exact name and covers the twelve names of RconfNomesString.
// Other formulas, numeric ones included, get 0.
int TParserRCONF::fTamanhoFormulaStr(const std::string& prFormula) {
    static const std::vector<std::string> um = {"RCONF_CODIGO",     "RCONF_DATA_ADMISSAO", "RCONF_DATA_INICIO",
                                                "RCONF_COD_FUNCAO", "RCONF_COD_CCUSTO",    "RCONF_COD_SETOR",
                                                "RCONF_CPF"};
    static const std::vector<std::string> dois = {"RCONF_FUNCAO", "RCONF_CCUSTO", "RCONF_SETOR", "RCONF_NUM_PIS"};
    if (std::find(um.begin(), um.end(), prFormula) != um.end()) return 1;
    if (std::find(dois.begin(), dois.end(), prFormula) != dois.end()) return 2;
    if (prFormula == "RCONF_NOME") return 3;
    return 0;
}
bool TParserRCONF::fEhClaComp13(const std::string& prClaVer) {
    return (!prClaVer.empty() && prClaVer[0] == '6') || prClaVer.compare(0, 9, "9.001.0.5") == 0 ||
           prClaVer.compare(0, 9, "9.010.1.4") == 0;
}
bool TParserRCONF::fEhIntermitente() const {
    // No open dataset, no row or a missing column gives false, so a DaoColaboradores loaded
    // without the two category columns is accepted. Both values must match: category 4 with an
    // eSocial code other than 111 is false.
    if (!DaoColaboradores || !DaoColaboradores->Active() || DaoColaboradores->IsEmpty()) return false;
    TField* cat = DaoColaboradores->FindField("BDCATEGORIACOL");
    TField* es = DaoColaboradores->FindField("BDCATEGORIAESOCIAL");
    return cat && es && cat->AsInteger() == 4 && es->AsInteger() == 111;
}

// Turns the formula tests into the flags TrocaCompetenciaCarregaDaos reads, so it has to run
// before a month is loaded and again when the formulas change. Registration data is loaded
// whatever the formulas are.
void TParserRCONF::VerificaUsoDaos() {
    FCarregarDaoFormulasDadosCadastraisCol = true;
    FCarregarDaoFormulasFolhasCalc = ExisteUsoFormulasFolhasCalc();
    FCarregarDaoFormulasIRRF = ExisteUsoFormulasIRRF();
    FCarregarDaoFormulasProcCustos = ExisteUsoFormulasProcCustos();
    FCarregarDaoFormulasApuracaoGPS = ExisteUsoFormulasApuracaoGPS();
    FCarregarDaoFormulasGRRF = ExisteUsoFormulasGRRF();
    FCarregarDaoFormulasProvFer = ExisteUsoFormulasProvFer();
    FCarregarDaoFormulasProv13 = ExisteUsoFormulasProv13();
    FCarregarDaoFormulasTodasVerbas = ExisteUsoFormulasTodasVerbas();
    // Reads the flag assigned just above, so the two assignments have to stay in this order.
    FCarregarDaoFormulasVerbasCalc = FCarregarDaoFormulasTodasVerbas || ExisteUsoFormulasVerbasCalc();
    FCarregarDaoFormulasVerbasCalcComp13 = ExisteUsoFormulasVerbasCalcComp13();
}

void TParserRCONF::DefineDemitido() {
    // Cleared first, so an employee who is not found, or a report without registration data,
    // counts as not terminated and the previous employee's answer does not stay behind.
    Demitido = false;
    if (ColPossuiDAODadosCadastraisCol && FDAODadosCadastraisCol && SearchKeyDadosDao(FDAODadosCadastraisCol))
        Demitido = !FDAODadosCadastraisCol->FN("BDDATARESCISAO").IsNull();
}

// ---------------------------------------------------------------- loading

TSQLMGR* TParserRCONF::CriaSQLMGR(TSQLMGR*& prDao) {
    // Made without an owner, so the destructor has to release it. Later months reuse the same
    // manager, which the reference parameter stores in the caller's member.
    if (!prDao) prDao = TSQLMGR::CreateMgr(nullptr);
    return prDao;
}

void TParserRCONF::AbreComando(TDAOFactory* prDao, const std::string& prSQL) {
    // Counts the command before it is handed over. Loads that call a manager's own select method
    // do not come through here and raise FQtdeComandos themselves.
    ++FQtdeComandos;
    prDao->CommandText(prSQL);
}

void TParserRCONF::TrocaCompetenciaCarregaDaos(int prReferencia, TfrStatusProcesso* prBarraProgresso) {
    RefAtual = prReferencia;
    // 202403 becomes 03/2024; a number with fewer than six digits is shown as it is.
    const std::string r = std::to_string(prReferencia);
    StrRefAtual = r.size() >= 6 ? r.substr(4, 2) + "/" + r.substr(0, 4) : r;
    const std::string wBase = "Carregando dados para os valores das colunas " + StrRefAtual;
    // The progress bar is optional: with a null pointer the labels are skipped and the loads still
    // run.
    auto rotulo = [&](const std::string& prSufixo) {
        if (prBarraProgresso) prBarraProgresso->SetLabel1(wBase + prSufixo);
    };
    if (prBarraProgresso) {
        prBarraProgresso->SetLabel1(wBase + "...");
        prBarraProgresso->SetPosTerceiro(0);
    }
    rotulo("... Dados de IRRF...");
    CarregaDAOsImpostos();
    if (FCarregarDaoFormulasDadosCadastraisCol) {
        rotulo("... Dados cadastrais...");
        CarregaDAODadosCadastraisCol();
        CarregaDAODadosCadastraisTerc();
    }
    if (FCarregarDaoFormulasFolhasCalc) {
        rotulo("... Folhas calculadas...");
        CarregaDaoFolhas();
    }
    if (FCarregarDaoFormulasProcCustos) {
        rotulo("... Folhas calculadas...");
        CarregaDAOProcCustos();
    }
    if (FCarregarDaoFormulasApuracaoGPS) {
        rotulo("...");
        if (prBarraProgresso) {
            prBarraProgresso->SetLabel2("Carregando dados de GPS... Isto pode demorar alguns segundos...");
            prBarraProgresso->SetTerceiroVisivel(true);
        }
        CarregaDadosGPS();
    }
    if (FCarregarDaoFormulasGRRF) {
        rotulo("... Dados de GRRF...");
        CarregaDaoGRRFNormal();
        CarregaDaoGRRFComp();
    }
    if (FCarregarDaoFormulasProvFer) {
        rotulo("... Provisão de férias...");
        CarregaDaoProvFer();
    }
    if (FCarregarDaoFormulasProv13) {
        rotulo("... Provisão de décimo terceiro...");
        CarregaDaoProv13();
    }
    if (UtilizaModeloUnificado || FCarregarDaoFormulasVerbasCalc) {
        rotulo("... Verbas calculadas...");
        CarregaDaoVerbas(false);
    }
    if (FCarregarDaoFormulasVerbasCalcComp13) {
        rotulo("... Verbas calculadas de complemento de décimo...");
        CarregaDaoVerbasComp13();
    } else {
        // Dropped so that rows of an earlier month, loaded while the flag was on, are not read as
        // this month's.
        RconfLibera(DAOVerbasCalcComp13);
    }
    if (prBarraProgresso) prBarraProgresso->SetLabel2("");
    // The counts found on entry are merged into the maxima before the reset, so the maxima keep
    // the largest count met so far: 5, 8 and 6 on three successive calls leave 8.
    MaxQtdeColunas = std::max(MaxQtdeColunas, QtdeColunas);
    QtdeColunas = 0;
    MaxQtdeTamanhoColunasStr = std::max(MaxQtdeTamanhoColunasStr, QtdeTamanhoColunasStr);
    QtdeTamanhoColunasStr = 0;
    ExisteTodasVerbas = ExisteUsoFormulasTodasVerbas();
}

void TParserRCONF::CarregaDAOsImpostos() {
    if (!ExisteUsoFormulasIRRF()) return;
    if (!DaoIRRF) DaoIRRF = TRH_COLCONMGR::CreateMgr(nullptr, true, false);
    CarregaDaoIRRF();
    CarregaDaoIrFaixa();
}

void TParserRCONF::CarregaDAODadosCadastraisCol() {
    if (!FDAODadosCadastraisCol) FDAODadosCadastraisCol = TRH_COLCONMGR::CreateMgr(nullptr, false, false);
    ++FQtdeComandos;
    FDAODadosCadastraisCol->SelectDadosCadastrais(FCodEmp, RefAtual, AgrupaPor, FiltroCol);
}

void TParserRCONF::CarregaDAODadosCadastraisTerc() {
    if (!FDAODadosCadastraisTerc) FDAODadosCadastraisTerc = TTercMGR::CreateMgr(nullptr, false);
    // With FCodAut at 0 the manager exists, but no command is run for it.
    if (FCodAut != "0") AbreComando(FDAODadosCadastraisTerc, getSqlDadosTerc());
}

void TParserRCONF::CarregaDaoFolhas() {
    // The text is saved before the command runs, so it can still be looked at when the command
    // raises.
    const std::string sql = getSQLFolhas();
    SalvaTextoArquivoProjeto("RConf sql folhas.sql", sql);
    SalvaTextoArquivoProjeto("RelConfiguravel FOLHAS.sql", sql);
    AbreComando(CriaSQLMGR(DAOFolhasCalc), sql);
}

// The monthly load passes false; the flag goes to getSQLVerbas and changes nothing else here. The
// closing First puts the dataset on its first row for its readers.
void TParserRCONF::CarregaDaoVerbas(bool prTodasVerbasTitulosPeriodos) {
    const std::string sql = getSQLVerbas(prTodasVerbasTitulosPeriodos);
    SalvaTextoArquivoProjeto("RConf sql verbas.sql", sql);
    AbreComando(CriaSQLMGR(DAOVerbasCalc), sql);
    DAOVerbasCalc->First();
}

void TParserRCONF::CarregaDaoVerbasComp13() {
    const std::string sql = getSQLVerbasComp13();
    SalvaTextoArquivoProjeto("RConf sql verbas comp13.sql", sql);
    AbreComando(CriaSQLMGR(DAOVerbasCalcComp13), sql);
    DAOVerbasCalcComp13->First();
}

void TParserRCONF::CarregaDaoGRRFNormal() {
    const std::string sql = getSqlGRRFNormal();
    SalvaTextoArquivoProjeto("RConf getSqlGRRFNormal.sql", sql);
    SalvaTextoArquivoProjeto("RelConfiguravel GRRF Normal.sql", sql);
    AbreComando(CriaSQLMGR(DAOGRRFNormal), sql);
}

void TParserRCONF::CarregaDaoGRRFComp() {
    const std::string sql = getSqlGRRFComp();
    SalvaTextoArquivoProjeto("RelConfiguravel GRRF Comp.sql", sql);
    AbreComando(CriaSQLMGR(DAOGRRFComp), sql);
}

void TParserRCONF::CarregaDaoIrFaixa() { AbreComando(CriaSQLMGR(FDaoIrFaixasMGR), getSqlIrFaixa()); }

void TParserRCONF::CarregaDaoIRRF() {
    if (!DaoIRRF) DaoIRRF = TRH_COLCONMGR::CreateMgr(nullptr, true, false);
    ++FQtdeComandos;
    DaoIRRF->GetSqlRelBasesIRRFNovo(0, FiltroCol, RefAtual, RefAtual, false, false, tcTodosFuncionarios, false, false,
                                    FiltroAut, false, "", "", FiltroEmp, "", true, IRPorCompetencia, true);
}

void TParserRCONF::CarregaDAOProcCustos() {
    if (!DAOProcCustos) DAOProcCustos = TRH_COLCONMGR::CreateMgr(nullptr, false, false);
    ++FQtdeComandos;
    DAOProcCustos->Select_RelatorioCustoColaborador_7186(FiltroEmp, FiltroCol, FiltroAut, RefAtual, SitCol, Ordem, CC,
                                                         Cla, Sind, Fuc, true, EhAgrupamentoCC());
}

void TParserRCONF::CarregaDaoProvFer() {
    const std::string sql = getSqlProvFer();
    SalvaTextoArquivoProjeto("RelConfiguravel PROV FER.sql", sql);
    AbreComando(CriaSQLMGR(DAOProvFer), sql);
}

void TParserRCONF::CarregaDaoProv13() {
    const std::string sql = getSqlProv13();
    SalvaTextoArquivoProjeto("RelConfiguravel PROV 13.sql", sql);
    AbreComando(CriaSQLMGR(DAOProv13), sql);
}

void TParserRCONF::CarregaDaosProvisoes() {
    // The formulas are tested here directly, so this does not depend on the flags set by
    // VerificaUsoDaos.
    if (ExisteUsoFormulasProvFer()) CarregaDaoProvFer();
    if (ExisteUsoFormulasProv13()) CarregaDaoProv13();
}

void TParserRCONF::CarregaDadosGPS() {
    if (!ExisteUsoFormulasApuracaoGPS()) return;
    // One calculation and its dataset. The calculation object is kept between months, so the
    // settings are assigned again on each run; one left out would keep its earlier value.
    auto run = [&](TCalculoGPS*& prGps, TClientDataSet*& prCds, TTipoComboCalc prTipo) {
        if (!prGps) prGps = new TCalculoGPS(nullptr);
        TCalculoGPS& g = *prGps;
        const bool wComp = prTipo == ccFolhaComplementar;
        g.FPrevia = false;
        g.FSefip = true;
        g.FFiltroEmp = "emp.BDCODEMP = " + FCodEmp;
        g.FComboTipoCalculo = cbTipoFolha;
        // The combo is shared by the three runs, so it is set before each calculation; the last
        // run leaves it at 0.
        if (cbTipoFolha) cbTipoFolha->SetItemIndex(wComp ? 2 : 0);
        // The complementary run passes 0 as its reference month and leaves the competence to
        // FFiltroRefPagto; the other two runs set both to RefAtual.
        g.FFiltroRef = wComp ? 0 : RefAtual;
        g.FRelatorioESocial = !wComp;
        g.FFiltroRefPagto = RefAtual;
        g.FFiltroTipoCalc = prTipo;
        g.FTipoGps = prTipo == cc13Salario ? 2 : 1;
        g.FSitCol = 1;
        g.FJoinCol.clear();
        // A filter that contains a list with " in " is replaced by an empty one, so the
        // calculation is not narrowed by it; other filters are passed on unchanged.
        g.FFiltroCol = FiltroCol.find(" in ") == std::string::npos ? FiltroCol : "";
        g.FFiltroAut = FiltroAut.find(" in ") == std::string::npos ? FiltroAut : "";
        g.FRelatorio5011 = true;
        ++FQtdeComandos;
        TClientDataSet* novo = g.ExecutaCalcGps(true, true);
        // When the calculation hands back the dataset already held, it must not be freed; a
        // different one takes its place, and the old one is released first.
        if (prCds != novo) RconfLibera(prCds);
        prCds = novo;
        if (prCds) prCds->SetIndexFieldNames("BDCODEMP;BDTIPOREG;BDCODCOL;BDCODTER");
    };
    // Each run has its own object and dataset, so the three results of the month stay available
    // side by side.
    run(FGps, CdsGps, ccTodos);
    run(FGpsComp, CdsGpsComp, ccFolhaComplementar);
    run(FGps13, CdsGps13, cc13Salario);
}

}  // namespace ondrel
