#pragma once
// Shared utilities of the HR module: the Portuguese texts of the shared enumerations and the
// filling of lists and combo boxes from an enumeration's type information.
#include <cstdint>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/TypInfo.h"

namespace ondrel {

class TComboBox;
class TComponent;
class TStrings;
class TDateTime_QEV;
class TDllImages_RH;
class TDllReport_RH;

// Street types of the eSocial address: tlNenhum, then one value per street-type word in the
// order of GetESTipoLogradouro's table. Its values live in a namespace of their own because
// tlOutros is also a value of TTipoLocalAcidente: write them TTipoLogradouro::tlRua.
namespace esocial_qev {
#define ONDREL_LIST_TTipoLogradouro(X) \
    X(tlNenhum) X(tlAeroporto) X(tlAlameda) X(tlArea) X(tlAvenida) X(tlBalneario) \
    X(tlBeco) X(tlBloco) X(tlCampo) X(tlChacara) X(tlColonia) X(tlCondominio) \
    X(tlConjunto) X(tlDistrito) X(tlEsplanada) X(tlEstacao) X(tlEstrada) X(tlFavela) \
    X(tlFazenda) X(tlFeira) X(tlGaleria) X(tlGranja) X(tlJardim) X(tlLadeira) \
    X(tlLago) X(tlLagoa) X(tlLargo) X(tlLoteamento) X(tlMorro) X(tlNucleo) \
    X(tlOutros) X(tlParque) X(tlPassarela) X(tlPatio) X(tlPraca) X(tlPraia) \
    X(tlQuadra) X(tlRecanto) X(tlResidencial) X(tlRodovia) X(tlRua) X(tlSetor) \
    X(tlSitio) X(tlTravessa) X(tlTrecho) X(tlTrevo) X(tlVale) X(tlVereda) \
    X(tlVia) X(tlViaduto) X(tlViela) X(tlVila)
ONDREL_ENUM_NAMES(TTipoLogradouro, uint8_t, ONDREL_LIST_TTipoLogradouro)
}  // namespace esocial_qev
using esocial_qev::TTipoLogradouro;

// Texts of the shared enumerations and lists filled from type information. Every operation takes
// a value's ordinal as stored in the database, so an ordinal outside the declaration still yields
// the enumeration's text for "any other" value.
class TPreencheCombosRH {
public:
    // Clears the list, then appends the text of every value of the enumeration (AddListaTipo).
    static void SetListaTipo(TStrings& prLista, PTypeInfo prType);
    // Appends the text of every value of the enumeration, in declaration order, without clearing.
    // Types the list does not know append nothing.
    static void AddListaTipo(TStrings& prLista, PTypeInfo prType);
    // Clears the combo's items, appends the text of every value and selects the first item.
    static void combo(TComboBox* prCombo, PTypeInfo prType);

    // Payroll types of the framework (TTipoCalculoRH) and of its calculation combos.
    static std::string GetDescTipoFolha(int prOrd) { return Desc<TTipoCalculoRH>(prOrd); }
    static std::string GetDescTipoComboCalc(int prOrd) { return Desc<TTipoComboCalc>(prOrd); }

    // The unit of a worker's pay for an ordinal of TColTipoCol: "Dia", "Hora" or "Mês".
    static std::string GetDescColTipoPagto(int prOrd);
    // Description of an admission kind (KRH_BASE_TTIPOMOV); empty when the code has no row.
    static std::string GetDescTipoAdmCol(TComponent* prOwner, int prCod);
    // Ordinal of the first TTipoCheckListBoxCalc value whose text equals prItem, ASCII letters
    // compared without case (accented letters as they stand); 0 when none matches.
    static int GetIndexTipoFolhaCheckList(const std::string& prItem);

    static std::string GetComboFormaCalcAdiantamentoSalarialGeral(int prOrd) { return Desc<TFormaCalcAdiantamentoSalarialGeral>(prOrd); }
    static std::string GetDescAceiteIntermitente(int prOrd) { return Desc<TComboAceiteIntermitente>(prOrd); }
    static std::string GetDescAdvogadoEscritorioDirf(int prOrd) { return Desc<TAdvogadoEscritorioDirf>(prOrd); }
    static std::string GetDescAmbitoAcordoJudicialRT(int prOrd) { return Desc<TAmbitoAcordoJudicialRT>(prOrd); }
    static std::string GetDescBaseSF(int prOrd) { return Desc<TVerbaBaseSF>(prOrd); }
    static std::string GetDescCampoCalcVerbasMediaSind(int prOrd) { return Desc<TCampoCalcVerbasMediaSind>(prOrd); }
    static std::string GetDescClasseFunc(int prOrd) { return Desc<TClasseFunc>(prOrd); }
    static std::string GetDescColCabelo(int prOrd) { return Desc<TColCabelo>(prOrd); }
    static std::string GetDescColDef(int prOrd) { return Desc<TColDef>(prOrd); }
    static std::string GetDescColFormaPag(int prOrd) { return Desc<TColFormaPag>(prOrd); }
    static std::string GetDescColIncAdic(int prOrd) { return Desc<TColIncAdic>(prOrd); }
    static std::string GetDescColModoPag(int prOrd) { return Desc<TColModoPag>(prOrd); }
    static std::string GetDescColModoPagPixTpCh(int prOrd) { return Desc<TColModoPagPixTpCh>(prOrd); }
    static std::string GetDescColOlhos(int prOrd) { return Desc<TColOlhos>(prOrd); }
    static std::string GetDescColPeriodoFormaPag(int prOrd) { return Desc<TColPeriodoFormaPag>(prOrd); }
    static std::string GetDescColRaca(int prOrd) { return Desc<TColRaca>(prOrd); }
    static std::string GetDescColTipoCol(int prOrd) { return Desc<TColTipoCol>(prOrd); }
    static std::string GetDescColTipoSangue(int prOrd) { return Desc<TColTipoSangue>(prOrd); }
    static std::string GetDescComboImpServ(int prOrd) { return Desc<TTipoComboConfImpServ>(prOrd); }
    static std::string GetDescCondicaoIngresso(int prOrd) { return Desc<TColCondicaoIngresso>(prOrd); }
    static std::string GetDescConfigFichaMedias(int prOrd) { return Desc<TConfigFichaMedias>(prOrd); }
    static std::string GetDescDiaSemanaIntermitente(int prOrd) { return Desc<TComboDiaSemanaIntermitente>(prOrd); }
    static std::string GetDescFrequenciaExpCAGED(int prOrd) { return Desc<TFrequenciaExpCAGED>(prOrd); }
    static std::string GetDescGrauInst(int prOrd) { return Desc<TColGrauInst>(prOrd); }
    static std::string GetDescGrauParentesco(int prOrd) { return Desc<TGrauParentesco>(prOrd); }
    static std::string GetDescGrupoSit(int prOrd) { return Desc<TGruPSit>(prOrd); }
    static std::string GetDescHipLeg(int prOrd) { return Desc<TTipoHipLeg>(prOrd); }
    static std::string GetDescHorario(int prOrd) { return Desc<TTipoHorario>(prOrd); }
    static std::string GetDescIndHorarioNoturno(int prOrd) { return Desc<TIndHorarioNoturno>(prOrd); }
    static std::string GetDescIndicadorRendimentosAcumuladamente(int prOrd) { return Desc<TIndicadorRendimentosAcumuladamente>(prOrd); }
    static std::string GetDescIndicativoAdmissao(int prOrd) { return Desc<TIndicativoAdmissao>(prOrd); }
    static std::string GetDescIndicativoFGTSDesligamento(int prOrd) { return Desc<TIndicativoFGTSDesligamento>(prOrd); }
    static std::string GetDescIndObra(int prOrd) { return Desc<TIndObra>(prOrd); }
    static std::string GetDescIntervalo(int prOrd) { return Desc<TTipoIntervalo>(prOrd); }
    static std::string GetDescLimiteMedias13(int prOrd) { return Desc<TTipoLimiteMedias13>(prOrd); }
    static std::string GetDescLocalTrabIntermitente(int prOrd) { return Desc<TComboTrabIntermitente>(prOrd); }
    static std::string GetDescMesRescisaoMediasSind(int prOrd) { return Desc<TMesRescisaoMediasSind>(prOrd); }
    static std::string GetDescModeloFichaRegistro(int prOrd) { return Desc<TModeloFichaRegistro>(prOrd); }
    static std::string GetDescMotivoContratacao(int prOrd) { return Desc<TMotivoContratacao>(prOrd); }
    static std::string GetDescNaoInformadoSimNao(int prOrd) { return Desc<TOpcoesNaoInformadoSimNao>(prOrd); }
    static std::string GetDescNatOcupCol(int prOrd) { return Desc<TColNatOcup>(prOrd); }
    static std::string GetDescNaturezaEstagio(int prOrd) { return Desc<TNaturezaEstagio>(prOrd); }
    static std::string GetDescNivelEstagio(int prOrd) { return Desc<TNivelEstagio>(prOrd); }
    static std::string GetDescOrigemASO(int prOrd) { return Desc<TOrigemASO>(prOrd); }
    static std::string GetDescOrigemCAT(int prOrd) { return Desc<TOrigemCAT>(prOrd); }
    static std::string GetDescOrigemPPP(int prOrd) { return Desc<TOrigemPPP>(prOrd); }
    static std::string GetDescOrigemVerbas(int prOrd) { return Desc<TOrVerba>(prOrd); }
    static std::string GetDescPlanoSegregacao(int prOrd) { return Desc<TColPlanoSegregacao>(prOrd); }
    static std::string GetDescQCeSocial(int prOrd) { return Desc<TTipoQCeSocial>(prOrd); }
    static std::string GetDescRegimeTrab(int prOrd) { return Desc<TColRegimeTrab>(prOrd); }
    static std::string GetDescRelatorioPrepSit(int prOrd) { return Desc<TRelatorioPrepSit>(prOrd); }
    static std::string GetDescSexo(int prOrd) { return Desc<TColSexo>(prOrd); }
    static std::string GetDescSindFeriasPeriodo(int prOrd) { return Desc<TSindFerPeriodo>(prOrd); }
    static std::string GetDescSindMedFer(int prOrd) { return Desc<TSindMedFer>(prOrd); }
    static std::string GetDescSitFerias(int prOrd) { return Desc<TSitFerias>(prOrd); }
    static std::string GetDescSituacaoFuncionario(int prOrd) { return Desc<TSituacaoFuncionario>(prOrd); }
    static std::string GetDescSituacaoVerbas(int prOrd) { return Desc<TSituacaoVerbas>(prOrd); }
    static std::string GetDescStatusLancamentoAlocacao(int prOrd) { return Desc<TStatusRegistroAlocacao>(prOrd); }
    static std::string GetDescSubGrupoSit(int prOrd) { return Desc<TSubGruPSit>(prOrd); }
    static std::string GetDescTempoResidencia(int prOrd) { return Desc<TColTempoResidencia>(prOrd); }
    static std::string GetDescTetoRemuneratorio(int prOrd) { return Desc<TTetoRemuneratorio>(prOrd); }
    static std::string GetDescTipo_1_3_Ferias(int prOrd) { return Desc<TTipo_1_3_Ferias>(prOrd); }
    static std::string GetDescTipoAcertoCaged(int prOrd) { return Desc<TTipoAcertoCaged>(prOrd); }
    static std::string GetDescTipoAcidente(int prOrd) { return Desc<TTipoAcidente>(prOrd); }
    static std::string GetDescTipoArea(int prOrd) { return Desc<TTipoArea>(prOrd); }
    static std::string GetDescTipoASO(int prOrd) { return Desc<TTipoASO>(prOrd); }
    static std::string GetDescTipoCalcPensaoCol(int prOrd) { return Desc<TTipoCalcPensaoCol>(prOrd); }
    static std::string GetDescTipoCalculoFicha(int prOrd) { return Desc<TTipoCalculoFicha>(prOrd); }
    static std::string GetDescTipoCAT(int prOrd) { return Desc<TTipoCAT>(prOrd); }
    static std::string GetDescTipoCodVer(int prOrd) { return Desc<TVerbaProvDesc>(prOrd); }
    static std::string GetDescTipoComboKalt(int prOrd) { return Desc<TTipoComboExpKalt>(prOrd); }
    static std::string GetDescTipoContaCol(int prOrd) { return Desc<TColTipoConta>(prOrd); }
    static std::string GetDescTipoContribuicao(int prOrd) { return Desc<TTipoContribuicao>(prOrd); }
    static std::string GetDescTipoDadosGRRF(int prOrd) { return Desc<TTipoDadosGRRF>(prOrd); }
    static std::string GetDescTipoDSRFalta(int prOrd) { return Desc<TTipoDSRFalta>(prOrd); }
    static std::string GetDescTipoEmitente(int prOrd) { return Desc<TTipoEmitente>(prOrd); }
    static std::string GetDescTipoExportacaoCaged(int prOrd) { return Desc<TTipoExportacaoCaged>(prOrd); }
    static std::string GetDescTipoFolhaCheckList(int prOrd) { return Desc<TTipoCheckListBoxCalc>(prOrd); }
    static std::string GetDescTipoFolhaGRCS(int prOrd) { return Desc<TTipoCalculoGRCS>(prOrd); }
    static std::string GetDescTipoHorarioIntermitente(int prOrd) { return Desc<TComboTipoHorarioIntermitente>(prOrd); }
    static std::string GetDescTipoIncidVerbas(int prOrd) { return Desc<TVerbaIncidencia>(prOrd); }
    static std::string GetDescTipoIniciativa(int prOrd) { return Desc<TTipoIniciativa>(prOrd); }
    static std::string GetDescTipoJornada(int prOrd) { return Desc<TTipoJornada>(prOrd); }
    static std::string GetDescTipoLancamentoAlocacao(int prOrd) { return Desc<TTipoLancamentoAlocacao>(prOrd); }
    static std::string GetDescTipoLateralidade(int prOrd) { return Desc<TTipoLateralidade>(prOrd); }
    static std::string GetDescTipoLocalAcidente(int prOrd) { return Desc<TTipoLocalAcidente>(prOrd); }
    static std::string GetDescTipoMediaSindicato(int prOrd) { return Desc<TTipoMediaSind>(prOrd); }
    static std::string GetDescTipoMediaSindicatoExc(int prOrd) { return Desc<TTipoMediaSindExc>(prOrd); }
    static std::string GetDescTipoMovimentacaoCaged(int prOrd) { return Desc<TTipoMovimentacaoCaged>(prOrd); }
    static std::string GetDescTipoNotificacaoCol(int prOrd) { return Desc<TTipoNotificacaoCol>(prOrd); }
    static std::string GetDescTipoNotificacaoRel(int prOrd) { return Desc<TTipoNotificacaoRel>(prOrd); }
    static std::string GetDescTipoOrgaoClasse(int prOrd) { return Desc<TTipoOrgaoClasse>(prOrd); }
    static std::string GetDescTipoParcelamento(int prOrd) { return Desc<TTipoParcelamento>(prOrd); }
    static std::string GetDescTipoProcesso(int prOrd) { return Desc<TTipoProcessoRra>(prOrd); }
    static std::string GetDescTipoProcessoJudicialRT(int prOrd) { return Desc<TTipoProcessoJudicialRT>(prOrd); }
    static std::string GetDescTipoRangeSindicato(int prOrd) { return Desc<TSindTipoRange>(prOrd); }
    static std::string GetDescTipoReciboFerias(int prOrd) { return Desc<TTipoReciboFerias>(prOrd); }
    static std::string GetDescTipoRefVerbas(int prOrd) { return Desc<TVerbaTipoRef>(prOrd); }
    static std::string GetDescTipoRegimeJornTrabalho(int prOrd) { return Desc<TTipoRegimeJornadaTrabalho>(prOrd); }
    static std::string GetDescTipoRegimePrevidenciario(int prOrd) { return Desc<TTipoRegimePrevidenciario>(prOrd); }
    static std::string GetDescTipoRegimePrevidenciarioSind(int prOrd) { return Desc<TTipoRegimePrevidenciarioSind>(prOrd); }
    static std::string GetDescTipoRegimeTrabalhista(int prOrd) { return Desc<TTipoRegimeTrabalhista>(prOrd); }
    static std::string GetDescTipoRegimeTrabalhistaSind(int prOrd) { return Desc<TTipoRegimeTrabalhistaSind>(prOrd); }
    static std::string GetDescTipoRemessaGRRF(int prOrd) { return Desc<TTipoRemessaGRRF>(prOrd); }
    static std::string GetDescTipoRemuneracaoRT(int prOrd) { return Desc<TTipoRemuneracaoRT>(prOrd); }
    static std::string GetDescTipoResultASO(int prOrd) { return Desc<TTipoResultASO>(prOrd); }
    static std::string GetDescTipoVerbaFalta(int prOrd) { return Desc<TTipoVerbaFalta>(prOrd); }
    static std::string GetDescTipoVerBS(int prOrd) { return Desc<TTipoVerBS>(prOrd); }
    static std::string GetDescTomDados(int prOrd) { return Desc<TTomDados>(prOrd); }
    static std::string GetDescTomTipo(int prOrd) { return Desc<TTomTipo>(prOrd); }
    static std::string GetDescTpContratante(int prOrd) { return Desc<TTipoContratante>(prOrd); }
    static std::string GetDescTpInclusContrat(int prOrd) { return Desc<TTipoInclusContrat>(prOrd); }
    static std::string GetDescTTipoAlerta(int prOrd) { return Desc<TTipoAlerta>(prOrd); }
    static std::string GetDescTTipoPResc(int prOrd) { return Desc<TTipoPResc>(prOrd); }
    static std::string GetDescVincEmpCol(int prOrd) { return Desc<TColVincEmp>(prOrd); }
    static std::string GetFiltroPisCaixa(int prOrd) { return Desc<TFiltroPisCaixa>(prOrd); }
    static std::string GetLiminarAvisoPrevioIndenizadoST(int prOrd) { return Desc<TLiminarAvisoPrevioIndenizadoST>(prOrd); }
    static std::string GetModeloPisCaixa(int prOrd) { return Desc<TModeloPisCaixa>(prOrd); }
    static std::string GetTipoCertidaoCivil(int prOrd) { return Desc<TTipoCertidaoCivil>(prOrd); }
    static std::string GetTipoRelParcelamentos(int prOrd) { return Desc<TTipoRelParcelamentos>(prOrd); }

private:
    template <class E>
    static std::string Desc(int prOrd) {
        return EnumText(TypeInfo<E>(), prOrd);
    }
};

// ================================================================ hours, dates, ages and rounding
// Hours in H,MM form are a double whose first two decimals are minutes (8,30 = 8 h 30 min);
// decimal hours carry a fraction of an hour (8,5 = 8 h 30 min).

// Whole years, months and days from prDataInicial to prDataAtual (calendar counting).
int fQtdAnos(TDateTime prDataInicial, TDateTime prDataAtual);
int fQtdMeses(TDateTime prDataInicial, TDateTime prDataAtual);
int fQtdDias(TDateTime prDataInicial, TDateTime prDataAtual);

// Age in whole years on the system date, counting 365,6 days a year and 30,47 days a month:
// the years with two decimals, plus one when those decimals make twelve months.
int fIdade(TDateTime prDataNasc);

// The value rounded (half away from zero) or cut to that many decimals.
Currency Arredonda(double prValor, int prCasasDecimais);
Currency Corta(double prValor, int prCasasDecimais);
// The value rounded towards plus infinity at that decimal (1,231 to 2 decimals gives 1,24; a
// value that already has no more decimals stays as written).
double ArredondaExtended(double prValor, int prCasasDecimais);
// Both pass through a whole number rounded half to even: no fraction survives (2,5 gives 2).
Currency DoubleToCurrency(double prValue);
double CurrencyToDouble(Currency prValue);

// H,MM to decimal hours: with prArredondar the minutes become two decimals (8,05 gives 8,08),
// without it four (8,05 gives 8,0833). A value without minutes comes back unchanged.
double HorasToValor(double prHoras, bool prArredondar);
// Decimal hours (at most two decimals) back to H,MM: 8,5 gives 8,30.
double ValorToHoras(double prValor);

// Competence month yyyymm of a date text "dd/mm/yyyy" or "yyyymmdd" (0 for an empty text or
// "00/00/0000"; EConvertError when the picked characters are not digits), or of a date.
int DateToRefInt(const std::string& prData);
int DateToRefInt(TDateTime prData);

// ================================================================ calendar, schedules and companies

// Whether the date is a holiday of the database's holiday register (procedure SP_TFERIADOS).
bool EhFeriado(TComponent* prOwner, TDateTime prData);
// The text is read as a date (EConvertError when it is not one).
bool EhFeriado(TComponent* prOwner, const std::string& prData);
// Whether the employee works on the date by the working schedule in force; without any schedule
// every day but Sunday is worked.
bool DiaTrabalhado(TComponent* prOwner, int prEmpresa, int prCol, TDateTime_QEV* prData);
// The same; prTemHorario tells whether the employee has a schedule in force at all.
bool DiaTrabalhadoSeTiverHorario(TComponent* prOwner, int prEmpresa, int prCol, TDateTime_QEV* prData,
                                 bool& prTemHorario);

// "bdcodemp in (head office, branches...)" in the database's order; empty when no company matches.
std::string fRetornaFiliais(TComponent* prOwner, int prCodMatriz);
// The select of the most recent contract per employee from SP_KRH_GET_CODCOL_TELRO; the filter
// goes in as a quoted literal.
std::string fRetornaCodColRecente(const std::string& prFiltro);

// ================================================================ calculation types
TTipoCheckListBoxCalc GetTipoCalculoComboToTipoCalculoCheckListBox(TTipoComboCalc prTipoCalculoCombo);
// Index of the payroll type in the report combo, which lists the types in declaration order.
int GetIndexComboTipoFolhaQevReport(TTipoComboCalc prTipoFolha);
int GetIndexComboTipoFolhaTELRO(TTipoComboCalc prTipoFolha);
// Index of the payroll type in the web report's combo (the report combo's index).
int GetIndexComboTipoFolhaVUZ(TTipoComboCalc prTipoFolha);

// ================================================================ stopwatch
// Monotonic counter (nanoseconds) taken by the last pLigaCronometro; 0 until the first start.
extern int64_t wQueryPerf;
void pLigaCronometro();
// Time since the last start: "12,3456 s" under a minute, else "hh:nn:ss".
std::string fDesligaCronometro();
void ShowDesligaCronometro();

// ================================================================ employee-situation SQL filters
// Text builders only: callers paste the result into their own queries. Day arguments are date
// texts as the database reads them (mm/dd/yyyy); every builder quotes them itself. Every builder
// gives an empty text for tcTodosFuncionarios.

// Call of the situation's selectable procedure: " SP_SOMENTE_ATIVOS('first', 'last') ".
std::string GetFiltroColaboradores(TSituacaoFuncionario prTipoFiltro, const std::string& prPrimeiroDia,
                                   const std::string& prUltimoDia);
std::string GetFiltroMesColaboradores(TSituacaoFuncionario prTipoFiltro, int prReferencia);
// Join of the main query (prApelidoPrincipal) with the situation's procedure under prApelidoFiltro,
// on company and employee (columns default to BDCODEMP / BDCODCOL). The company filter reaches
// only the two procedures that take one.
std::string GetJoinFiltroColaboradores(TSituacaoFuncionario prTipoFiltro, const std::string& prPrimeiroDia,
                                       const std::string& prUltimoDia, const std::string& prApelidoFiltro,
                                       const std::string& prApelidoPrincipal,
                                       const std::string& prCampoEmpresaPrincipal,
                                       const std::string& prCampoColaboradorPrincipal,
                                       const std::string& prFiltroCodigoEmpresa);
std::string GetJoinFiltroMesColaboradores(TSituacaoFuncionario prTipoFiltro, int prReferencia,
                                          const std::string& prApelidoFiltro,
                                          const std::string& prApelidoPrincipal,
                                          const std::string& prCampoEmpresaPrincipal,
                                          const std::string& prCampoColaboradorPrincipal);
// Join for a main table alias keyed by BDCODEMP / BDCODCOL; a month of 0 or less covers all time.
std::string GetJoinFiltroColabSituacao(TSituacaoFuncionario prTipoFiltro, int prAnoMes,
                                       const std::string& prNomeTab);
std::string GetOrderFiltroColabSituacao(TSituacaoFuncionario prTipoFiltro, TTipoComboOrdenacao prOrdemCol,
                                        const std::string& prNomeTab);
std::string GetJoinOrderFiltroColabSituacao(TSituacaoFuncionario prTipoFiltro, int prAnoMes,
                                            TTipoComboOrdenacao prOrdemCol, const std::string& prNomeTab);
// The same situations as a plain select of COLCON.BDCODEMP, COLCON.BDCODCOL (no procedures).
std::string GetFiltroFromColaboradores(TSituacaoFuncionario prTipoFiltro, const std::string& prPrimeiroDia,
                                       const std::string& prUltimoDia, const std::string& prEmp);

// Conditions on the class group BDGRUPOCLA of KRH_BASE_TCLASSE, with a blank at each end.
std::string GetFiltroGrupoClasse_Colaborador();
std::string GetFiltroGrupoClasse_Contribuinte();
std::string GetFiltroGrupoClasse_Terceiro();

// ================================================================ pay-item classifications
// A code matches itself, each of its titles and each code below it; false when either is empty.
bool ComparaClassificacoes(const std::string& prClassif1, const std::string& prClassif2);
bool InClassificaVerba(const std::string& prClassifica, const std::vector<std::string>& prVerbas);
// The first 1, 5, 7, 9 or 13 characters for level 1 to 5; empty for any other level.
std::string ClaVerNivel(const std::string& Classif, uint8_t Value);
bool fVerbaFeriasNivel2(const std::string& prClassificacao);
// Union-fee classifications (by prefix, so a title passes every one of them).
bool IsMensalidadeSindical(const std::string& prClass);
bool IsContribuicaoSindical(const std::string& prClass);
bool IsContribuicaoConfederativa(const std::string& prClass);
bool IsTaxaAssistencial(const std::string& prClass);
bool IsReversaoSalarial(const std::string& prClass);

// ================================================================ code mappings
int CategoriaToCategoriaESocial(TComponent* prOwner, int prCategoria, int prClasse);
int CategoriaESocialToCategoria(TComponent* prOwner, int prCategoria);
int TipoAdmissaoToTipoAdmissaoESocial(int prTipoAdm);
int TipoAdmissaoESocialToTipoAdmissao(int prTipoAdm);

std::string GetESData(TDateTime prData);
TTipoLogradouro GetESTipoLogradouro(const std::string& prTipoLograd);
TEstadoCivilSPEDSocial GetESEstadoCivil(int prEstCiv);
TGrauInstSPEDSocial GetESGrauInstrucao(int prGrauInst);
TPagamentoSPEDSocial GetESPagamento(int prPagamento);
TRacaSPEDSocial GetESRacaCor(int prCor);
TDependenciaSPEDSocial GetESTipoDependencia(int prDependencia, int prIdade, bool prInvalido);

int TipoGrauInstrucaoToGrauInstrucao(TColGrauInst prTipoGrauInstrucao);
TColGrauInst GrauInstrucaoToTipoGrauInstrucao(int prGrauInstrucao);
int TipoJornadaToCodJornada(TTipoJornada prTipoJornada);
TTipoJornada CodJornadaToTipoJornada(int prCodigo);
int RegJorTrabToCodRegime(TTipoRegimeJornadaTrabalho prTipoRegJorTrab);
TTipoRegimeJornadaTrabalho CodRegimeToRegJorTrab(int prCodigo);
bool TipoJornadaSugerido(TTipoRegimeJornadaTrabalho prRegimeJornada, int prTipoDSRDomingo,
                         TTipoJornada& prTipoJornada);
int TColVincEmpToInteger(TColVincEmp prValue);
TColVincEmp IntegerToTColVincEmp(int prValue);

// ================================================================ name checks (on the trimmed text)
bool EspacosEntreNomes(const std::string& prString);
bool PossuiNumeros(const std::string& prString);
bool TodosOsCaracteresIguais(const std::string& prString);
// A run of three or more equal non-digit characters followed by a different non-digit character.
bool CaracteresRepetidos(const std::string& prString);

// ================================================================ calculation parameters
// Which employees and results a calculation select loads.
class TParCalculo : public TObject {
public:
    TParCalculo() = default;
    std::string ClassName() const override { return "TParCalculo"; }
    void Assign(const TParCalculo& prParCalc);

    uint8_t wFiltraRescisoes = 0;        // 99: no restriction by terminations
    uint8_t wFiltraTransferencias = 0;   // 99: no restriction by transfers out
    uint8_t wFiltraSituacoes = 0;
    uint8_t wFiltraFerias = 0;
    uint8_t wFiltraFolhaNormal = 0;
    uint8_t wFiltra13Salario = 0;
    bool wRecalcula = false;
    int wRefFolhaNormal = 0;
    bool wFiltraEmpComp1312 = false;
    bool wFiltraComp13Geral = false;
    int wIntermitentes = 0;              // 0 all, 1 other contracts only, 2 intermittent only
    bool wCompSomenteAdmissao = false;
    std::string wCentrodeCusto;
    std::string wSindicato;
    std::string wClasse;
    std::string wFuncao;
    int wCodigoRescisao = 0;
    int wTipoAvisoPrevio = 0;
};

// Flags (1 load, 0 not) of the contract tables a calculation select loads.
class TTabelasCalculo : public TObject {
public:
    TTabelasCalculo() = default;
    std::string ClassName() const override { return "TTabelasCalculo"; }

    uint8_t wColcon = 0;
    uint8_t wColcon_doc = 0;
    uint8_t wCol_doc = 0;
    uint8_t wCol_hist = 0;
    uint8_t wCol_parent = 0;
    uint8_t wCol_fis = 0;
    uint8_t wCon_doc = 0;
    uint8_t wColcon_vinc = 0;
    uint8_t wCol_vinc = 0;
    uint8_t wColcon_banco = 0;
    uint8_t wColcon_calc = 0;
    uint8_t wColcon_fgtsgps = 0;
    uint8_t wColcon_mvinc = 0;
    uint8_t wCol_adm = 0;
    uint8_t wCol_calc = 0;
    uint8_t wCol_histf = 0;
    uint8_t wCon_vinc = 0;
    uint8_t wColCon_dia = 0;
};

// A salary or working-time reduction in force at a termination.
class TReducao : public TComponent {
public:
    explicit TReducao(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TReducao"; }

    void SetEmpresa(int prValue) { FCodEmp = prValue; }
    void SetColaborador(int prValue) { FColaborador = prValue; }
    void SetCodMAS(int prValue) { FCodMAS = prValue; }
    void SetSemRedSal(Currency prValue) { FSemRedSal = prValue; }
    void SetMesRedSal(Currency prValue) { FMesRedSal = prValue; }
    void SetIsRedJor(bool prValue) { FIsRedJor = prValue; }
    void SetDataFimRedSal(TDateTime prValue) { FDataFimRedSal = prValue; }
    void SetDiaRedSal(Currency prValue) { FDiaRedSal = prValue; }
    void SetIsRedSal(bool prValue) { FIsRedSal = prValue; }
    void SetDataIniRedSal(TDateTime prValue) { FDataIniRedSal = prValue; }
    void SetPercRedSal(Currency prValue) { FPercRedSal = prValue; }

    int FCodEmp = 0;
    int FColaborador = 0;
    int FCodMAS = 0;
    Currency FSemRedSal;
    Currency FMesRedSal;
    bool FIsRedJor = false;
    TDateTime FDataFimRedSal;
    Currency FDiaRedSal;
    bool FIsRedSal = false;
    TDateTime FDataIniRedSal;
    Currency FPercRedSal;
};

// ================================================================ resource libraries

// The one instance of each HR resource library (uClasses_RH), loaded on the first call.
TDllImages_RH* FLoadDll_RH();
TDllReport_RH* FDllReport_RH();

}  // namespace ondrel
