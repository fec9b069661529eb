/*
 * Turns one X-macro list per enumeration into the enumeration, its value names and, for the lists
 * that carry them, its display texts. RH_ENUM and RH_ENUM_NAMES hand the list to the framework
 * macro and then give the new type the next numbered Slot, fixed at compile time. RHTypesAll later
 * walks those slots by index, so the position of a declaration in this header is its position in
 * that list, and an enumeration inserted in the middle moves all the later ones. Within a list the
 * position of a value is its ordinal: a new value goes at the end, because inserting or reordering
 * changes the meaning of ordinals already stored.
 */
#pragma once
// Shared enumerations, sets and small declarations of the HR module. Each enumeration is declared
// once: its values in declaration order (the ordinal is what the database stores), its value
// names (type information) and, where the module shows it, the Portuguese text of each value and
// of any other ordinal.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/TypInfo.h"

namespace ondrel {

// Forward declarations are enough here: these three types appear below only behind a pointer or a
// reference, so the header does not pull in their definitions. Code that calls a TOnGetValueParser
// or uses what a TArrayDAOFactorys points to must include the full types itself.
class TObject;
// Used only as the element type of TArrayDAOFactorys, a vector of raw pointers: destroying or
// clearing that vector does not delete the factories, so their lifetime has to be managed
// elsewhere.
class TDAOFactory;
// Passed by non-const reference in TOnGetValueParser, so the handler writes its result into the
// caller's object; the returned bool tells the caller whether that object was given a value.
class Variant;

// Every enumeration of this unit is also listed in RHTypesAll() (type information in declaration
// order), so the whole vocabulary can be walked. RH_ENUM / RH_ENUM_NAMES number their enumerations
// by their place in this header: use them here only (elsewhere, ONDREL_ENUM / ONDREL_ENUM_NAMES).
namespace rhtypes_detail {
// Compile-time table from a declaration index to type information. This primary template stands
// for an index with no enumeration, and each registration below adds an explicit specialisation
// for its own index. The specialisations must all be seen before anything reads Slot<I> for their
// index, which holds because CollectSlots in the .cpp instantiates them only after including this
// whole header.
template <int N>
struct Slot {
    // Null marks an unused index. CollectSlots asks for indexes 0 to 399 and drops the null ones,
    // so indexes past the last enumeration, or a gap in the numbering, add nothing to RHTypesAll.
    static constexpr PTypeInfo Info = nullptr;
};
// Records the counter just before the first enumeration, since headers included earlier may
// already have advanced __COUNTER__. Slot indexes are taken relative to it: if this line receives
// 7, the first registration receives 8 and gets 8 - 7 - 1 = 0, the second receives 9 and gets 1.
// It must therefore stay above every RH_ENUM and RH_ENUM_NAMES use; any other use of __COUNTER__
// between them would consume a number and leave an empty slot.
inline constexpr int CounterBase = __COUNTER__;
}  // namespace rhtypes_detail

// Specialises the slot of one enumeration. N is the counter value taken by the calling macro, and
// subtracting CounterBase and 1 makes it a zero-based index. The macro reopens rhtypes_detail, so
// it has to be expanded directly inside namespace ondrel: there the nested namespace is the one
// that holds Slot, and T is found in the enclosing namespace. TypeInfo<T>() has to be usable in a
// constant expression, because Info is constexpr.
#define ONDREL_RH_REGISTER_(T, N)                                                           \
    namespace rhtypes_detail {                                                               \
    template <>                                                                              \
    struct Slot<N - CounterBase - 1> {                                                       \
        static constexpr PTypeInfo Info = TypeInfo<T>();                                     \
    };                                                                                       \
    }
// For enumerations whose list entries carry a display text: T is the type, U its underlying
// integer, OTHER the text for an ordinal outside the list, and LIST the X-macro. The enumeration
// is declared first because the registration that follows names T and its type information. One
// expansion takes one counter value here, so each enumeration gets one slot. U must be wide enough
// for the last ordinal, which is why the two longest classification levels use uint16_t instead of
// uint8_t.
#define RH_ENUM(T, U, OTHER, LIST)                                                          \
    ONDREL_ENUM(T, U, OTHER, LIST)                                                           \
    ONDREL_RH_REGISTER_(T, __COUNTER__)
// For enumerations without display texts: the list entries have a single argument and there is no
// OTHER. It draws from the same counter as RH_ENUM, so both kinds share one numbering and appear
// in RHTypesAll interleaved exactly as they are declared. Moving an enumeration from this macro to
// RH_ENUM requires a text in every X entry of its list.
#define RH_ENUM_NAMES(T, U, LIST)                                                           \
    ONDREL_ENUM_NAMES(T, U, LIST)                                                            \
    ONDREL_RH_REGISTER_(T, __COUNTER__)

// Type information of every enumeration of this unit, in declaration order.
const std::vector<PTypeInfo>& RHTypesAll();

// ================================================================ payroll kinds of the framework

// Payroll (calculation) type.
#define RH_LIST_TTipoCalculoRH(X)                                                           \
    X(tcalcTodos, "Todos")                                                                   \
    X(tcalcFolhaNormal, "Folha normal")                                                      \
    X(tcalcAdiantaSalario, "Adiantamento salarial")                                          \
    X(tcalcAdianta13, "Adiantamento de 13º salário")                                         \
    X(tcalc13Salario, "13º salário")                                                         \
    X(tcalcComplemento13, "Complemento de 13º salário")                                      \
    X(tcalcFerias, "Férias")                                                                 \
    X(tcalcPLR, "PLR")                                                                       \
    X(tcalcFolhaComplementar, "Folha complementar")                                          \
    X(tcalcRescisao, "Rescisão")                                                             \
    X(tcalcMedias, "Médias")
// Ordinals run from 0 (tcalcTodos) to 10 (tcalcMedias), and an ordinal above 10 reads "Não
// informado". Zero means all payrolls, not an absent value, so a zero-initialised variable selects
// everything. The numbers are not interchangeable with those of the other payroll enumerations in
// this header: the normal payroll is 1 here, but 6 in TTabelaCalculoRH, 0 in TTipoCalculoFicha and
// 8 in TTipoCalcRecontabilizacao. Convert by value name, never by casting the ordinal.
RH_ENUM(TTipoCalculoRH, uint8_t, "Não informado", RH_LIST_TTipoCalculoRH)
using TTipoCalculosRH = TSet<TTipoCalculoRH>;

// Payroll type of the calculation combos.
#define RH_LIST_TTipoComboCalc(X)                                                           \
    X(ccTodos, "Todos")                                                                      \
    X(ccFolhaNormal, "Folha normal")                                                         \
    X(ccFerias, "Férias")                                                                    \
    X(ccAd13Salario, "Adiantamento de 13º salário")                                          \
    X(cc13Salario, "13º salário")                                                            \
    X(ccComp13Salario, "Complemento de 13º salário")                                         \
    X(ccAdSalario, "Adiantamento salarial")                                                  \
    X(ccFolhaComplementar, "Folha complementar")                                             \
    X(ccPLR, "Folha avulsa")                                                                 \
    X(ccRescisao, "Rescisão")                                                                \
    X(ccSituacao, "Situação")                                                                \
    X(ccFeriasProvisao, "Provisão de férias")                                                \
    X(cc13Provisao, "Provisão de 13º salário")                                               \
    X(ccProvisoes13Ferias, "Provisões de 13º salário e férias")                              \
    X(ccRescisaoComplementar, "Rescisão complementar")                                       \
    X(ccFolhaIntermitente, "Folha intermitente")                                             \
    X(ccFolhaIntermitenteComplementar, "Folha intermitente complementar")                    \
    X(ccFolhaComplementarAgrupada, "Folha complementar agrupada")                            \
    X(ccCompetenciaeSocial, "Competência eSocial")
// Agrees with TTipoCalculoRH only in part, which makes a cast between them look right for some
// values. Ordinals 0, 1, 3, 4, 5 and 9 mean the same payroll in both, but 2 is Férias here and the
// salary advance there, 6 is the reverse, 7 is the complementary payroll here and PLR there, 8 is
// again the reverse, and 10 is Situação here and Médias there. Values 11 to 18 exist only here.
// ccPLR also shows "Folha avulsa", while tcalcPLR shows "PLR", so the texts cannot be used to
// match the two either.
RH_ENUM(TTipoComboCalc, uint8_t, "Não informado", RH_LIST_TTipoComboCalc)

// Payroll kind of a stored result row (column TABCALC holds the ordinal).
#define RH_LIST_TTabelaCalculoRH(X)                                                         \
    X(ttabCalcAdto13) X(ttabCalc13) X(ttabCalcComp13) X(ttabCalcAdto) X(ttabCalcAvulsa)      \
    X(ttabCalcFerias) X(ttabCalcNormal) X(ttabCalcIntermitente) X(ttabCalcTomador)           \
    X(ttabCalcTomadorIntermitente) X(ttabCalcComp) X(ttabCalcCompIntermitente)               \
    X(ttabCalcCompTomador) X(ttabCalcServicos)
RH_ENUM_NAMES(TTabelaCalculoRH, uint8_t, RH_LIST_TTabelaCalculoRH)
using TTabelasCalculoRH = TSet<TTabelaCalculoRH>;

// Labour-lawsuit data of the framework. Ordinal 0 is "not informed".
#define RH_LIST_TTipoProcessoJudicialRT(X) \
    X(tpjrtNaoInformado, "0 - Não informado") \
    X(tpjrtProcessoJudicial, "1 - Processo Judicial") \
    X(tpjrtDemandaCCP_NINTER, "2 - Demanda submetida à CCP ou ao NINTER")
// The digit that opens each text equals the ordinal (0, 1, 2), so a new value has to keep list
// position and digit in step. An ordinal outside the list, such as 3, gets the same text as
// tpjrtNaoInformado; the displayed text alone therefore does not tell an unknown stored number
// from a real "not informed", and code that needs the difference must test the ordinal.
RH_ENUM(TTipoProcessoJudicialRT, uint8_t, "0 - Não informado", RH_LIST_TTipoProcessoJudicialRT)

#define RH_LIST_TAmbitoAcordoJudicialRT(X) \
    X(aajrtNaoInformado, "0 - Não informado") \
    X(aajrtEmpresa, "1 - Empresa") \
    X(aajrtSindicato, "2 - Sindicato") \
    X(aajrtNINTER, "3 - NINTER")
RH_ENUM(TAmbitoAcordoJudicialRT, uint8_t, "0 - Não informado", RH_LIST_TAmbitoAcordoJudicialRT)

#define RH_LIST_TTipoRemuneracaoRT(X) \
    X(trrtNaoInformado, "0 - Não informado") \
    X(trrtPorHora, "1 - Por hora") \
    X(trrtPorDia, "2 - Por dia") \
    X(trrtPorSemana, "3 - Por semana") \
    X(trrtPorQuinzena, "4 - Por quinzena") \
    X(trrtPorMes, "5 - Por mês") \
    X(trrtPorTarefa, "6 - Por tarefa") \
    X(trrtNaoAplicavel, "7 - Não aplicável (exclusivamente variável)")
RH_ENUM(TTipoRemuneracaoRT, uint8_t, "0 - Não informado", RH_LIST_TTipoRemuneracaoRT)

// ================================================================ payroll types

// Payroll types of the pay-item record card. Its texts use the ordinal indicator ("13º salário").
#define RH_LIST_TTipoCalculoFicha(X) \
    X(tcfFolhaNormal, "Folha normal") \
    X(tcfRescisao, "Rescisão") \
    X(tcfRescisao13, "Rescisão 13º salário") \
    X(tcfFolhaComp, "Folha complementar") \
    X(tcfFolhaCompResc, "Rescisão complementar") \
    X(tcfFolhaCompResc13, "Rescisão complementar 13º salário") \
    X(tcfAdSal, "Adiantamento salarial") \
    X(tcfFerias, "Férias") \
    X(tcf13Salario, "13º salário") \
    X(tcfCompl13, "Complemento de 13º salário") \
    X(tcfFolhaAvulsa, "Folha avulsa") \
    X(tcfAdto13Salario, "Adiantamento de 13º salário")
RH_ENUM(TTipoCalculoFicha, uint8_t, "Não informado", RH_LIST_TTipoCalculoFicha)

// Payroll types of the calculation-type check list. Its texts use the degree sign ("13° salário");
// clbPLR reads "Folha avulsa" and clbTodos has no text of its own.
#define RH_LIST_TTipoCheckListBoxCalc(X) \
    X(clbFolhaNormal, "Folha normal") \
    X(clbFolhaComplementar, "Folha complementar") \
    X(clbServicos, "Serviços") \
    X(clbFerias, "Férias") \
    X(clbAdSalario, "Adiantamento salarial") \
    X(clbAd13Salario, "Adiantamento 13° salário") \
    X(clb13Salario, "13° salário") \
    X(clbComp13Salario, "Complemento 13° salário") \
    X(clbPLR, "Folha avulsa") \
    X(clbRescisao, "Rescisão") \
    X(clbSituacao, "Situação") \
    X(clbTodos, "Não informado") \
    X(clbTransferencia, "Transferência") \
    X(clbRescisaoComplementar, "Rescisão complementar") \
    X(clbTransferenciaComplementar, "Transferência complementar") \
    X(clbRRA, "RRA") \
    X(clbAluguel, "Aluguel")
RH_ENUM(TTipoCheckListBoxCalc, uint8_t, "Não informado", RH_LIST_TTipoCheckListBoxCalc)
using TTiposCheckListBoxCalc = TSet<TTipoCheckListBoxCalc>;

// The entries have one argument because this list goes to RH_ENUM_NAMES: these values have names
// in the type information but no Portuguese text. Their order is the ordinal, from tcrNaoInformado
// = 0 to tcrFolhaNormalTomador = 9, so a new kind belongs after the last one.
#define RH_LIST_TTipoCalcRecontabilizacao(X) \
    X(tcrNaoInformado) X(tcrAdiantamento) X(tcrAdianta13) X(tcrDecimoTerc) X(tcrComplemento13) \
    X(tcrAutonomos) X(tcrFerias) X(tcrFolhaAvulsa) X(tcrFolhaNormal) X(tcrFolhaNormalTomador)
// Unlike TTipoCalculoRH and TTipoComboCalc, where 0 means all payrolls, 0 here means not informed,
// so a zero-initialised variable selects no payroll kind. The other ordinals follow their own
// order too: the salary advance is 1, vacation 6, the separate payroll 7 and the normal payroll 8,
// against 2, 6, 7 and 1 in TTipoCalculoRH. Vacation coincides by number, the normal payroll does
// not, so a conversion needs an explicit mapping for each value.
RH_ENUM_NAMES(TTipoCalcRecontabilizacao, uint8_t, RH_LIST_TTipoCalcRecontabilizacao)

#define RH_LIST_TReferenciaConsultaCalculo(X) \
    X(rccNenhum) X(rccMesAtual) X(rccTodosOsMeses) X(rccAnoAtual)
RH_ENUM_NAMES(TReferenciaConsultaCalculo, uint8_t, RH_LIST_TReferenciaConsultaCalculo)

#define RH_LIST_TTipoRescisaoCalculo(X) \
    X(trcNormal) X(trcPrevia) X(trcComplementar)
RH_ENUM_NAMES(TTipoRescisaoCalculo, uint8_t, RH_LIST_TTipoRescisaoCalculo)

// ================================================================ pay items

#define RH_LIST_TVerbaProvDesc(X) \
    X(vpdProvento, "Provento") \
    X(vpdDesconto, "Desconto") \
    X(vpdOutrosProventos, "Informativas proventos") \
    X(vpdOutrosDescontos, "Informativas descontos")
RH_ENUM(TVerbaProvDesc, uint8_t, "Não informado", RH_LIST_TVerbaProvDesc)

#define RH_LIST_TTipoCodVer(X) \
    X(tcvProventos) X(tcvDescontos) X(tcvTodos)
RH_ENUM_NAMES(TTipoCodVer, uint8_t, RH_LIST_TTipoCodVer)

#define RH_LIST_TSomaCalc(X) \
    X(scProvento) X(scDesconto) X(scLiquido)
RH_ENUM_NAMES(TSomaCalc, uint8_t, RH_LIST_TSomaCalc)

#define RH_LIST_TVerbaIncidencia(X) \
    X(viNao_Incide, "Não incide") \
    X(viFolha_Normal, "Folha normal") \
    X(viFerias, "Férias") \
    X(vi13_Salario, "13º salário")
RH_ENUM(TVerbaIncidencia, uint8_t, "Não informado", RH_LIST_TVerbaIncidencia)
using TVerbaIncidencias = TSet<TVerbaIncidencia>;

// The list has no "none" entry: the first value, ordinal 0, is already a real kind of reference.
// Adding an empty value at the front would move Valor from 0 to 1 and shift every stored ordinal
// after it.
#define RH_LIST_TVerbaTipoRef(X) \
    X(vtfValor, "Valor") \
    X(vtfHora, "Hora") \
    X(vtfDia, "Dia") \
    X(vtfQuantidade, "Quantidade") \
    X(vtfPercentual, "Percentual")
// A zero-initialised variable reads "Valor"; the text "Não informado" appears only for an ordinal
// above 4, so a missing reference kind must be recognised before the number is converted. Hour and
// day also stand in the opposite order to TTipoVerbaFalta: here Hora is 1 and Dia is 2, there Dia
// is 0 and Hora is 1. Casting between the two would turn an hour reference into the right value by
// chance, but a day (2) into an ordinal that TTipoVerbaFalta does not have, shown as "Nenhum".
RH_ENUM(TVerbaTipoRef, uint8_t, "Não informado", RH_LIST_TVerbaTipoRef)

#define RH_LIST_TVerbaBaseSF(X) \
    X(vsfNao_Incide, "Não incide") \
    X(vsfIntegral, "Integral") \
    X(vsfProporcional, "Proporcional")
RH_ENUM(TVerbaBaseSF, uint8_t, "Não informado", RH_LIST_TVerbaBaseSF)

#define RH_LIST_TTipoVerbaFalta(X) \
    X(tvfDia, "Dia") \
    X(tvfHora, "Horas")
RH_ENUM(TTipoVerbaFalta, uint8_t, "Nenhum", RH_LIST_TTipoVerbaFalta)

#define RH_LIST_TSituacaoVerbas(X) \
    X(tsvCalcula, "Calcula verba") \
    X(tsvSitMesTodo, "Não calcula para mês inteiro em situação") \
    X(tsvSit1DiaMes, "Não calcula para situação de pelo menos 1 dia") \
    X(tsvSitMesTodoCarencia, "Não calcula para afastados o mês todo, exceto os dias pagos pela empresa")
RH_ENUM(TSituacaoVerbas, uint8_t, "Não informado", RH_LIST_TSituacaoVerbas)

// Origin of a calculated pay item.
#define RH_LIST_TOrVerba(X) \
    X(tovNenhum, "") \
    X(tovSind, "Sindicato") \
    X(tovCC, "Tomador/centro de custo") \
    X(tovFuc, "Função") \
    X(tovEmp, "Empresa") \
    X(tovCol, "Colaborador/contribuinte") \
    X(tovPRes, "Rescisão") \
    X(tovPlanLanc, "Planilha de lançamentos") \
    X(tovCartaoPonto, "Cartão ponto") \
    X(tovPlanLancRateio, "Planilha de tomador/centro de custo") \
    X(tovVerbEmp, "Verbas por empresa") \
    X(tovEspelho, "Espelho de cálculo") \
    X(tovFaltas, "Faltas") \
    X(tovPSit, "Situação/afastamento") \
    X(tovTerc, "Terceiro") \
    X(tovPlanTerc, "Planilha de terceiros") \
    X(tovDepPensao, "Pensão para dependentes") \
    X(tovParcelamento, "Parcelamentos") \
    X(tovPlanLancValor, "Planilha de lançamentos") \
    X(tovPlanLancRateioValor, "Planilha de tomador/centro de custo") \
    X(tovCalculoAdSal, "Adiantamento salarial") \
    X(tovCalculoFerias, "Férias") \
    X(tovnSind, "Sindicato (Verbas não)") \
    X(tovnCC, "Tomador/centro de custo (Verbas não)") \
    X(tovnFuc, "Função (Verbas não)") \
    X(tovnEmp, "Empresa (Verbas não)") \
    X(tovnCol, "Colaborador/contribuinte (Verbas não)") \
    X(tovnPRes, "Rescisão (Verbas não)") \
    X(tovnTerc, "Terceiro (Verbas não)") \
    X(tovnSituacao, "Cadastro de verbas (Situação/afastamento)") \
    X(tovPlanoSaude, "Plano de saúde (Convênio)") \
    X(tovReembolsoPlanoSaude, "") \
    X(tovCreditoTrabalhador, "Crédito do trabalhador")
RH_ENUM(TOrVerba, uint8_t, "", RH_LIST_TOrVerba)

#define RH_LIST_TPagamentoDifSal(X) \
    X(cpNao_informado) X(cpFolha_normal) X(cpFolha_normal_parcelamento) X(cpFolha_complementar) \
    X(cpFolha_complementar_parcelamento)
RH_ENUM_NAMES(TPagamentoDifSal, uint8_t, RH_LIST_TPagamentoDifSal)

// Mirror pay items of calculation items.
#define RH_LIST_TVerbaEspelho(X) \
    X(veAdSalario) X(veSitMat) X(veSitMatEmp) X(veSitDoenca) X(veSitDoencaTrab) \
    X(veSitDoenca15Dias) X(veSitAcidente) X(veSitAcidente15Dias) X(veSitMilitar) \
    X(veSitSindical) X(veSitInvalidez) X(veSitOutrasSit) X(ve13Ad) X(ve13) X(ve13Compl) \
    X(ve13AdSitMatEmp) X(ve13AdSitDoenca) X(ve13AdSitDoencaTrab) X(ve13AdSitAcidente) \
    X(ve13AdSitMilitar) X(ve13SitMatEmp) X(ve13SitDoenca) X(ve13SitDoencaTrab) \
    X(ve13SitAcidente) X(ve13SitMilitar) X(ve13ComplSitMatEmp) X(ve13ComplSitDoenca) \
    X(ve13ComplSitDoencaTrab) X(ve13ComplSitAcidente) X(ve13ComplSitMilitar) X(veFerias) \
    X(veFeriasAbPec) X(veFeriasDobro) X(veFeriasAbPecDobro) X(veFeriasFol) X(veFeriasFolAbPec) \
    X(veFeriasFolDobro) X(veFeriasFolAbPecDobro) X(veFeriasFolCompl) X(veFeriasFolAbPecCompl) \
    X(veResc) X(veRescInd) X(veResc13) X(veResc13Ind) X(veResc13Sit) X(veResc13SitAcidente) \
    X(veRescFerias) X(veRescFeriasInd) X(veRescFeriasVenc) X(veRescFeriasDobro)
RH_ENUM_NAMES(TVerbaEspelho, uint8_t, RH_LIST_TVerbaEspelho)

// ================================================================ classification

#define RH_LIST_TNivelClassificacaoVerba(X) \
    X(ncv_1) X(ncv_2) X(ncv_3) X(ncv_4) X(ncv_5) X(ncv_todos)
RH_ENUM_NAMES(TNivelClassificacaoVerba, uint8_t, RH_LIST_TNivelClassificacaoVerba)

// ================================================================ bases, taxes and guides

#define RH_LIST_TTipoBase(X) \
    X(baseNenhum) X(baseINSS) X(baseFGTS) X(baseIRRF) X(baseSalFamilia) X(baseHorasExtras) \
    X(baseRais) X(basePIS) X(baseGRRF)
RH_ENUM_NAMES(TTipoBase, uint8_t, RH_LIST_TTipoBase)

#define RH_LIST_TTipoVerBS(X) \
    X(vbsVerbas, "Verbas") \
    X(vbsFGTS, "FGTS") \
    X(vbsINSSEmpresa, "INSS empresa")
RH_ENUM(TTipoVerBS, uint8_t, "Não informado", RH_LIST_TTipoVerBS)

#define RH_LIST_TTypeCalcINSS(X) \
    X(tciNormal) X(tciUltimaFaixa) X(tciPercFixo) X(tciUltimaFaixaPercFixo) \
    X(tciNormalFaixaPercFixo)
RH_ENUM_NAMES(TTypeCalcINSS, uint8_t, RH_LIST_TTypeCalcINSS)

#define RH_LIST_TTipoBaseAutonomos(X) \
    X(baOutros) X(baINSS) X(baIR)
RH_ENUM_NAMES(TTipoBaseAutonomos, uint8_t, RH_LIST_TTipoBaseAutonomos)

#define RH_LIST_TGeradorFormulasGps(X) \
    X(tgerfGpsINSSPatronal) X(tgerfGpsRAT) X(tgerfGpsTERC)
RH_ENUM_NAMES(TGeradorFormulasGps, uint8_t, RH_LIST_TGeradorFormulasGps)

#define RH_LIST_TTipoCalcTipo(X) \
    X(tctNenhum) X(tctIR)
RH_ENUM_NAMES(TTipoCalcTipo, uint8_t, RH_LIST_TTipoCalcTipo)

#define RH_LIST_TConfigFichaMedias(X) \
    X(cfmHE, "Ficha de horas extras") \
    X(cfmRV, "Ficha de rendimentos variáveis") \
    X(cfmHN, "Ficha de horas normais") \
    X(cfmOUT, "Não informado")
RH_ENUM(TConfigFichaMedias, uint8_t, "Não informado", RH_LIST_TConfigFichaMedias)

#define RH_LIST_TTipoFolhaVerbasRais(X) \
    X(tfRaisFicha) X(tfRaisFN) X(tfRaisFC) X(tfRaisA13) X(tfRais13) X(tfRaisFA)
RH_ENUM_NAMES(TTipoFolhaVerbasRais, uint8_t, RH_LIST_TTipoFolhaVerbasRais)

#define RH_LIST_TFormaCalcAdiantamentoSalarialGeral(X) \
    X(tpValor, "Valor") \
    X(tpPercentual, "Percentual") \
    X(tpPercentualProporcional, "Percentual Proporcional")
RH_ENUM(TFormaCalcAdiantamentoSalarialGeral, uint8_t, "Percentual Proporcional", RH_LIST_TFormaCalcAdiantamentoSalarialGeral)

#define RH_LIST_TTipoOrigemBaseFGTS(X) \
    X(tpOrigemManual) X(tpOrigemGuia)
RH_ENUM_NAMES(TTipoOrigemBaseFGTS, uint8_t, RH_LIST_TTipoOrigemBaseFGTS)

// ================================================================ installments, health plans, alimony and income-tax statements

#define RH_LIST_TTipoParcelamento(X) \
    X(tpaCompetencia, "Competência") \
    X(tpaPercentual, "Percentual")
RH_ENUM(TTipoParcelamento, uint8_t, "", RH_LIST_TTipoParcelamento)

#define RH_LIST_TTipoRelParcelamentos(X) \
    X(relparTodos, "Todas as parcelas") \
    X(relparAteCompetencia, "Parcelas já descontadas") \
    X(relparRestantes, "Parcelas restantes") \
    X(relparMesAtual, "Competência atual")
RH_ENUM(TTipoRelParcelamentos, uint8_t, "Não informado", RH_LIST_TTipoRelParcelamentos)

#define RH_LIST_TTypeConvenioSaude(X) \
    X(Titular) X(Dependente)
RH_ENUM_NAMES(TTypeConvenioSaude, uint8_t, RH_LIST_TTypeConvenioSaude)

#define RH_LIST_TTipoImpPlanSaude(X) \
    X(ipsPadrao) X(ipsAmil) X(ipsBSP)
RH_ENUM_NAMES(TTipoImpPlanSaude, uint8_t, RH_LIST_TTipoImpPlanSaude)

#define RH_LIST_TTipoCalcPensaoCol(X) \
    X(tcpenNormal, "Normal") \
    X(tcpenRFB, "Conforme RFB") \
    X(tcpenIndet, "Não informado") \
    X(tcpenOutros, "Não informado")
RH_ENUM(TTipoCalcPensaoCol, uint8_t, "Não informado", RH_LIST_TTipoCalcPensaoCol)

#define RH_LIST_TTipoProcessoRra(X) \
    X(cpAdministrativo, "1-Administrativo") \
    X(cpJudicial, "2-Judicial")
RH_ENUM(TTipoProcessoRra, uint8_t, "", RH_LIST_TTipoProcessoRra)

#define RH_LIST_TIndicadorRendimentosAcumuladamente(X) \
    X(rraDeclarante, "Pago pelo declarante") \
    X(rraJustica, "Pago pela justiça")
RH_ENUM(TIndicadorRendimentosAcumuladamente, uint8_t, "Não informado", RH_LIST_TIndicadorRendimentosAcumuladamente)

#define RH_LIST_TAdvogadoEscritorioDirf(X) \
    X(aedPFisica, "Pessoa física") \
    X(aedPJuridica, "Pessoa jurídica")
RH_ENUM(TAdvogadoEscritorioDirf, uint8_t, "Não informado", RH_LIST_TAdvogadoEscritorioDirf)

// ================================================================ worker classes and selections

#define RH_LIST_TClasseFunc(X) \
    X(cfNenhum, "Não informado") \
    X(cfEmpregado, "Empregado") \
    X(cfEmpregador, "Empregador") \
    X(cfAutonomo, "Autônomo") \
    X(cfAposentado, "Aposentado") \
    X(cfEstagiario, "Estagiário") \
    X(cfFacultativo, "Facultativo") \
    X(cfDomestico, "Doméstico") \
    X(cfTemporario, "Temporário") \
    X(cfDirigenteSindical, "Dirigente sindical") \
    X(cfServidorPublico, "Servidor público") \
    X(cfEstrangeiroNaoResidente, "Estrangeiro - não residente") \
    X(cfSocioCotista, "Sócio cotista")
RH_ENUM(TClasseFunc, uint8_t, "Não informado", RH_LIST_TClasseFunc)
using TClasseFuncs = TSet<TClasseFunc>;

// The value for all kinds is last here, at ordinal 3, while the payroll enumerations above that
// have such a value at the front use 0 for it. A kind added after cctTodos keeps the stored
// ordinals but also ends up above it, so code must not treat cctTodos as the highest ordinal or
// loop up to it expecting every kind.
#define RH_LIST_TTipoColConTerc(X) \
    X(cctColaborador) X(cctContribuinte) X(cctTerceiro) X(cctTodos)
// Zero is cctColaborador, so a variable left at zero narrows a selection to employees instead of
// including everyone; a caller that wants no restriction has to set cctTodos explicitly. With
// names only and no texts, a screen that shows these kinds must supply its own captions.
RH_ENUM_NAMES(TTipoColConTerc, uint8_t, RH_LIST_TTipoColConTerc)

#define RH_LIST_TSituacaoFuncionario(X) \
    X(tcSomenteAtivos, "Somente os ativos") \
    X(tcTodosFuncionarios, "Todos") \
    X(tcSomenteDemitidos, "Somente os demitidos") \
    X(tcSomenteAdmMes, "Somente admitidos no mês") \
    X(tcSomenteDemMes, "Somente demitidos no mês") \
    X(tcAtivosSemDemitidosMes, "Ativos sem demitidos no mês") \
    X(tcAtivosSemDemComTransf, "Ativos sem demitidos com transferência no mês") \
    X(tcAtivosSemAfastMesInteiro, "Ativos sem afastados no mês inteiro") \
    X(tcAfastadosMesInteiro, "Afastados o mês inteiro")
RH_ENUM(TSituacaoFuncionario, uint8_t, "Não informado", RH_LIST_TSituacaoFuncionario)
using TSituacoesFuncionario = TSet<TSituacaoFuncionario>;

// ================================================================ personal data

#define RH_LIST_TColSexo(X) \
    X(csFeminino, "Feminino") \
    X(csMasculino, "Masculino")
// There is no value for an unknown sex: 0 is Feminino and 1 is Masculino, and "Não informado" is
// only the text of an ordinal from 2 up. A zero-initialised field therefore reads as Feminino, so
// an empty column must be handled before conversion. This differs from TColRaca, TColTipoSangue,
// TColCabelo and TColOlhos just below, where ordinal 0 itself means not informed and zero is a
// harmless default.
RH_ENUM(TColSexo, uint8_t, "Não informado", RH_LIST_TColSexo)

#define RH_LIST_TColRaca(X) \
    X(crNao_informado, "Não informado") \
    X(crBranco, "Branco") \
    X(crPreto, "Preto") \
    X(crAmarelo, "Amarelo") \
    X(crPardo, "Pardo") \
    X(crIndigena, "Indígena")
RH_ENUM(TColRaca, uint8_t, "Não informado", RH_LIST_TColRaca)

#define RH_LIST_TColTipoSangue(X) \
    X(ctsNao_informado, "Não informado") \
    X(ctsAP, "A+") \
    X(ctsAN, "A-") \
    X(ctsBP, "B+") \
    X(ctsBN, "B-") \
    X(ctsABP, "AB+") \
    X(ctsABN, "AB-") \
    X(ctsOP, "O+") \
    X(ctsON, "O-")
RH_ENUM(TColTipoSangue, uint8_t, "Não informado", RH_LIST_TColTipoSangue)

#define RH_LIST_TColCabelo(X) \
    X(ccNao_informado, "Não informado") \
    X(ccPreto, "Pretos") \
    X(ccCastanhos, "Castanhos") \
    X(ccLoiros, "Loiros") \
    X(ccRuivos, "Ruivos") \
    X(ccBranco, "Brancos")
RH_ENUM(TColCabelo, uint8_t, "Não informado", RH_LIST_TColCabelo)

#define RH_LIST_TColOlhos(X) \
    X(coNao_informado, "Não informado") \
    X(coCastanhos, "Castanhos") \
    X(coAzuis, "Azuis") \
    X(coVerdes, "Verdes") \
    X(coPretos, "Pretos")
RH_ENUM(TColOlhos, uint8_t, "Não informado", RH_LIST_TColOlhos)

#define RH_LIST_TColDef(X) \
    X(cdNenhuma, "Nenhuma") \
    X(cdFisica, "Física") \
    X(csAuditiva, "Auditiva") \
    X(cdVisual, "Visual") \
    X(cdMental, "Mental") \
    X(cdReabilitado, "Reabilitado") \
    X(cdMultipla, "Múltipla") \
    X(cdMobilidadeReduzida, "Mobilidade reduzida") \
    X(cdIntelectual, "Intelectual")
RH_ENUM(TColDef, uint8_t, "Nenhuma", RH_LIST_TColDef)

#define RH_LIST_TColGrauInst(X) \
    X(cgiAnalfabeto, "01 - Analfabeto, inclusive o que, embora tenha recebido instrução, não se alfabetizou") \
    X(cgiPrimInc, "02 - Até o 5º ano incompleto do ensino fundamental (antiga 4ª série) ou que se tenha alfabetizado sem ter frequentado escola regular") \
    X(cgiPrimCom, "03 - 5º ano completo do ensino fundamental") \
    X(cgiGinInc, "04 - Do 6º ao 9º ano do ensino fundamental incompleto (antiga 5ª a 8ª série)") \
    X(cgiGinCom, "05 - Ensino fundamental completo") \
    X(cgiColInc, "06 - Ensino médio incompleto") \
    X(cgiColmCom, "07 - Ensino médio completo") \
    X(cgiSupInc, "08 - Educação superior incompleta") \
    X(cgiSupCom, "09 - Educação superior completa") \
    X(cgiPos, "10 - Mestrado") \
    X(cgiMestrado, "11 - Doutorado") \
    X(cgiDoutorado, "12 - Pós-graduado") \
    X(cgiPosDoutorado, "13 - Pós-doutorado")
RH_ENUM(TColGrauInst, uint8_t, "99 - Não informado", RH_LIST_TColGrauInst)

#define RH_LIST_TColCondicaoIngresso(X) \
    X(cciNaoInformado, "Não informado") \
    X(cciRefug, "Refugiado") \
    X(cciSolicRefug, "Solicitante de refúgio") \
    X(cciPermBrasFam, "Permanência no Brasil em razão de reunião familiar") \
    X(cciBenefMerc, "Beneficiado pelo acordo entre países do Mercosul") \
    X(cciDepAgDip, "Dependente de agente diplomático e/ou consular de países que mantêm acordo de reciprocidade para o exercício de atividade remunerada no Brasil") \
    X(cciBenefAmiz, "Beneficiado pelo Tratado de Amizade, Cooperação e Consulta entre a República Federativa do Brasil e a República Portuguesa") \
    X(cciOutros, "Outra condição")
RH_ENUM(TColCondicaoIngresso, uint8_t, "Não informado", RH_LIST_TColCondicaoIngresso)

#define RH_LIST_TColTempoResidencia(X) \
    X(ctrNaoInformado, "Não Informado") \
    X(ctrPrazoInd, "Prazo indeterminado") \
    X(ctrPrazoDet, "Prazo Determinado")
RH_ENUM(TColTempoResidencia, uint8_t, "Não informado", RH_LIST_TColTempoResidencia)

// ================================================================ employment link, payment and regimes

#define RH_LIST_TColVincEmp(X) \
    X(cve10, "10 - Trabalhador urbano vinculado a empregador pessoa jurídica por contrato de trabalho regido pela CLT , por prazo indeterminado.") \
    X(cve15, "15 - Trabalhador urbano vinculado a empregador pessoa física por contrato de trabalho regido pela CLT , por prazo indeterminado.") \
    X(cve20, "20 - Trabalhador rural vinculado a empregador pessoa jurídica por contrato de trabalho regido pela lei nº 5.889/73, por prazo indeterminado.") \
    X(cve25, "25 - Trabalhador rural vinculado a empregador pessoa física por contrato de trabalho regido pela lei nº 5.889/73, por prazo indeterminado.") \
    X(cve30, "30 - Servidor regido pelo regime jurídico único (federal, estadual e municipal) e militar, vinculado a regime próprio de previdência.") \
    X(cve31, "31 - Servidor regido pelo regime jurídico único (federal, estadual e municipal) e militar, vinculado a regime geral de Previdência Social.") \
    X(cve35, "35 - Servidor público não-efetivo (demissível ad nutum ).") \
    X(cve40, "40 - Trabalhador avulso (trabalho administrado pelo sindicato da categoria ou pelo órgão gestor de mão-de-obra) para o qual é devido depósito de FGTS – CF 88, art. 7o, inciso III.") \
    X(cve50, "50 - Trabalhador temporário, regido pela lei no 6.019, de 3 de janeiro de 1974.") \
    X(cve55, "55 - Aprendiz contratado na forma dos arts. 429 ou 430 da CLT, com redações dadas pela lei n.º 10.097, de 19 de dezembro de 2000.") \
    X(cve60, "60 - Trabalhador urbano vinculado a empregador pessoa jurídica por contrato de trabalho regido pela CLT , por tempo determinado ou obra certa.") \
    X(cve65, "65 - Trabalhador urbano vinculado a empregador pessoa física por contrato de trabalho regido pela CLT , por tempo determinado ou obra certa.") \
    X(cve70, "70 - Trabalhador rural vinculado a empregador pessoa jurídica por contrato de trabalho regido pela lei nº 5.889/73, por prazo determinado.") \
    X(cve75, "75 - Trabalhador rural vinculado a empregador pessoa física por contrato de trabalho regido pela lei nº 5.889/73, por prazo determinado.") \
    X(cve80, "80 - Diretor sem vínculo empregatício para o qual a empresa/entidade tenha optado por recolhimento ao FGTS.") \
    X(cve90, "90 - Contrato de trabalho por prazo determinado, regido pela lei no 9.601, de 21 de janeiro de 1998.") \
    X(cve95, "95 - Contrato de trabalho por tempo determinado, regido pela lei no. 8.745, de 9 de dezembro de 1993, com redação dada pela lei no. 9.849, de 26 de outubro de 1999.") \
    X(cve96, "96 - Contrato de trabalho por prazo determinado, regido por lei estadual.") \
    X(cve97, "97 - Contrato de trabalho por prazo determinado, regido por lei municipal.")
RH_ENUM(TColVincEmp, uint8_t, "Não informado", RH_LIST_TColVincEmp)

#define RH_LIST_TColNatOcup(X) \
    X(cno1, "1 - Empregado em empresa do setor privado") \
    X(cno2, "2 - Profissional liberal ou trabalhador sem vínculo empregatício") \
    X(cno3, "3 - Empregador titular ou proprietário de empresa") \
    X(cno4, "4 - Servidor público da administração direta") \
    X(cno5, "5 - Servidor público de autarquia e fundação") \
    X(cno6, "6 - Funcionário de empresa pública de economia mista") \
    X(cno7, "7 - Declarante auferiu rend. capital, inclusive aluguel") \
    X(cno8, "8 - Aposentado ou pensionista") \
    X(cno9, "9 - Outros")
RH_ENUM(TColNatOcup, uint8_t, "Não informado", RH_LIST_TColNatOcup)

#define RH_LIST_TColTipoCol(X) \
    X(ctcMensalista, "Mensalista") \
    X(ctcDiarista, "Diarista") \
    X(ctcHorista, "Horista") \
    X(ctcComissionado, "Comissionado") \
    X(ctcHorista_especial, "Horista especial")
RH_ENUM(TColTipoCol, uint8_t, "Não informado", RH_LIST_TColTipoCol)

#define RH_LIST_TColFormaPag(X) \
    X(cfpMensal, "Mensal") \
    X(cfpQuinzenal, "Quinzenal") \
    X(cfpDiario, "Diário") \
    X(cfpSemanal, "Semanal")
RH_ENUM(TColFormaPag, uint8_t, "Não informado", RH_LIST_TColFormaPag)

#define RH_LIST_TColPeriodoFormaPag(X) \
    X(cpfpMes, "Mês") \
    X(cpfpQuinzena, "Quinzena") \
    X(cpfpDia, "Dia") \
    X(cpfpSemana, "Semana")
RH_ENUM(TColPeriodoFormaPag, uint8_t, "Não informado", RH_LIST_TColPeriodoFormaPag)

#define RH_LIST_TColIncAdic(X) \
    X(ciaNenhum, "Nenhum") \
    X(ciaSalario_base, "Salário base") \
    X(ciaSalario_minimo, "Salário mínimo") \
    X(ciaPiso_salarial, "Piso salarial") \
    X(ciaBase_sindical, "Base sindical")
RH_ENUM(TColIncAdic, uint8_t, "Não informado", RH_LIST_TColIncAdic)

#define RH_LIST_TColTipoConta(X) \
    X(ctccConta_corrente, "Conta corrente") \
    X(ctccPoupanca, "Poupança") \
    X(ctccConta_salario, "Conta salário")
RH_ENUM(TColTipoConta, uint8_t, "Não informado", RH_LIST_TColTipoConta)

#define RH_LIST_TColModoPag(X) \
    X(cmpDep_em_Conta, "Depósito em conta") \
    X(cmpDinheiro, "Dinheiro") \
    X(cmpCheque, "Cheque") \
    X(cmpOrdem_de_pagto, "Ordem de pagamento") \
    X(cmpPIX, "Pix")
RH_ENUM(TColModoPag, uint8_t, "Não informado", RH_LIST_TColModoPag)

#define RH_LIST_TColModoPagPixTpCh(X) \
    X(cmpptcTelefone, "Telefone") \
    X(cmpptcEmail, "e-mail") \
    X(cmpptcCpfCnpj, "CPF/CNPJ") \
    X(cmpptcChaveAleatoria, "Chave aleatória") \
    X(cmpptcDadosBancarios, "Dados bancários")
RH_ENUM(TColModoPagPixTpCh, uint8_t, "", RH_LIST_TColModoPagPixTpCh)

#define RH_LIST_TColRegimeTrab(X) \
    X(rtNaoInformado, "0 - Não informado") \
    X(rtCLT, "1 - CLT - Consolidação das Leis de Trabalho e legislações trabalhistas específicas") \
    X(rtEstatutario, "2 - Estatutário/legislações específicas (servidor temporário, militar, agente político, etc.)")
RH_ENUM(TColRegimeTrab, uint8_t, "99 - Não informado", RH_LIST_TColRegimeTrab)

#define RH_LIST_TColPlanoSegregacao(X) \
    X(psNaoInformado, "Não informado") \
    X(psSem, "0 - Sem segregação da massa") \
    X(psFundoCapitalizacao, "1 - Fundo em capitalização") \
    X(psFundoReparticao, "2 - Fundo em repartição") \
    X(psTesouro, "3 - Mantido pelo Tesouro")
RH_ENUM(TColPlanoSegregacao, uint8_t, "Não informado", RH_LIST_TColPlanoSegregacao)

#define RH_LIST_TOpcoesNaoInformadoSimNao(X) \
    X(OpcNaoInformado, "Não informado") \
    X(OpcSim, "Sim") \
    X(OpcNao, "Não")
RH_ENUM(TOpcoesNaoInformadoSimNao, uint8_t, "", RH_LIST_TOpcoesNaoInformadoSimNao)

#define RH_LIST_TTipoRegimeTrabalhista(X) \
    X(trgCLT, "1 - CLT - Consolidação das Leis de Trabalho") \
    X(trgRJU, "2 - RJU - Regime Jurídico Único") \
    X(trgRJP, "3 - RJP - Regime Jurídico Próprio")
RH_ENUM(TTipoRegimeTrabalhista, uint8_t, "Não informado", RH_LIST_TTipoRegimeTrabalhista)

#define RH_LIST_TTipoRegimePrevidenciario(X) \
    X(trpRGPS, "1 - RGPS - Regime Geral da Previdência Social") \
    X(trpRPPS, "2 - RPPS - Regime Próprio de Previdência Social, Regime dos Parlamentares e Sistema de Proteção dos Militares dos Estados/DF") \
    X(trpRPPE, "3 - RPPE - Regime Próprio de Previdência Social no Exterior")
RH_ENUM(TTipoRegimePrevidenciario, uint8_t, "Não informado", RH_LIST_TTipoRegimePrevidenciario)

#define RH_LIST_TTipoRegimeJornadaTrabalho(X) \
    X(trjtHOR, "1 - Submetidos a horário de trabalho (Cap. II da CLT)") \
    X(trjtI1A62CLT, "2 - Atividade externa especificada no Inciso I do Art. 62 da CLT") \
    X(trjtI2A62CLT, "3 - Funções especificadas no Inciso II do Art. 62 da CLT") \
    X(trjtI3A62CLT, "4 - Empregados em regime de teletrabalho, inciso III do Art. 62 da CLT")
RH_ENUM(TTipoRegimeJornadaTrabalho, uint8_t, "Não informado", RH_LIST_TTipoRegimeJornadaTrabalho)

#define RH_LIST_TTipoJornada(X) \
    X(tjNaoInformado, "Não informado") \
    X(tjDiarioFolgaFixa, "1 - Excluído no eSocial Simplificado - Jornada com horário diário e folga fixos") \
    X(tj12x36, "2 - Jornada 12 x 36 (12 horas de trabalho seguidas de 36 horas ininterruptas de descanso)") \
    X(tjDiarioFolgavariavel, "3 - Jornada com horário diário fixo e folga variável") \
    X(tjDiarioFolgaVarDom, "4 - Jornada com horário diário fixo e folga fixa (no domingo)") \
    X(tjDiarioFolgaVarExDom, "5 - Jornada com horário diário fixo e folga fixa (exceto no domingo)") \
    X(tjDiarioFolgaVarSemanaDom, "6 - Jornada com horário diário fixo e folga fixa (em outro dia da semana), com folga adicional periódica no domingo") \
    X(tjTurnoIninterrupto, "7 - Turno ininterrupto de revezamento") \
    X(tjDemaisTipos, "9 - Demais tipos de jornada")
RH_ENUM(TTipoJornada, uint8_t, "", RH_LIST_TTipoJornada)

#define RH_LIST_TIndicativoAdmissao(X) \
    X(tiaNormal, "1 - Normal") \
    X(tiaDecAcaoFiscal, "2 - Decorrente de ação fiscal") \
    X(tiaDecDecisaoJudicial, "3 - Decorrente de decisão judicial")
RH_ENUM(TIndicativoAdmissao, uint8_t, "Não informado", RH_LIST_TIndicativoAdmissao)

#define RH_LIST_TIndicativoFGTSDesligamento(X) \
    X(tifdNaoExiste, "0 - Não existe pensão alimentícia") \
    X(tifdPercentual, "1 - Percentual de pensão alimentícia") \
    X(tifdValor, "2 - Valor de pensão alimentícia") \
    X(tifdPercentualValor, "3 - Percentual e valor de pensão alimentícia")
RH_ENUM(TIndicativoFGTSDesligamento, uint8_t, "", RH_LIST_TIndicativoFGTSDesligamento)

#define RH_LIST_TTypeDocumentoRH(X) \
    X(drhNenhum) X(drhPIS) X(drhTitEleitor) X(drhCPFMultVinc) X(drhCPFTrabalhador) \
    X(drhCPFTrabalhadorDIRF) X(drhCPFBenefDIRF) X(drhCPF_DIRF) X(drhCPFImpFicha5002)
RH_ENUM_NAMES(TTypeDocumentoRH, uint8_t, RH_LIST_TTypeDocumentoRH)

#define RH_LIST_TTipoCertidaoCivil(X) \
    X(tccNaoInformada, "Não informado") \
    X(tccNascimento, "Certidão de nascimento") \
    X(tccCasamento, "Certidão de casamento") \
    X(tccIndigena, "Certidão de nascimento indígena") \
    X(tccObito, "Certidão de óbito")
RH_ENUM(TTipoCertidaoCivil, uint8_t, "Não informado", RH_LIST_TTipoCertidaoCivil)

// ================================================================ dependants

// Kinship of a dependant; the last two values have no text of their own.
#define RH_LIST_TGrauParentesco(X) \
    X(gpdpnFilho_ou_filha, "Filho ou filha") \
    X(gpdpnConjuge, "Cônjuge") \
    X(gpdpnPai_ou_mae, "Pai ou mãe") \
    X(gpdpnOutros, "Agregado/Outros") \
    X(gpdpnEnteado_ou_Enteada, "Enteado ou enteada") \
    X(gpdpnIrmao_Neto_Bisneto, "Irmão, neto ou bisneto") \
    X(gpdpnMenor_Pobre, "Menor pobre") \
    X(gpdpnIncapaz_Tutor, "Incapaz") \
    X(gpdpnEx_Conjuge, "Ex-cônjuge") \
    X(gpdpnCompanheiro, "Companheiro") \
    X(gpdpnFilho_Enteado_Univer_2grau, "Não informado") \
    X(gpdpnIrmao_neto_bisneto_Univer_2grau, "Não informado")
RH_ENUM(TGrauParentesco, uint8_t, "Não informado", RH_LIST_TGrauParentesco)

#define RH_LIST_TOrigemDependente(X) \
    X(odCadDep) X(odCadColCon)
RH_ENUM_NAMES(TOrigemDependente, uint8_t, RH_LIST_TOrigemDependente)

#define RH_LIST_TTipoRelatorioDependentes(X) \
    X(trdDependenteIR) X(trdDependenteSF) X(trdDependenteSFsimplificado) \
    X(trdTermoResponsabilidade)
RH_ENUM_NAMES(TTipoRelatorioDependentes, uint8_t, RH_LIST_TTipoRelatorioDependentes)

// ================================================================ special contracts, notices and cost allocation

#define RH_LIST_TNaturezaEstagio(X) \
    X(neObrigatorio, "Obrigatório") \
    X(neNaoObrigatorio, "Não obrigatório")
RH_ENUM(TNaturezaEstagio, uint8_t, "Não informado", RH_LIST_TNaturezaEstagio)

#define RH_LIST_TNivelEstagio(X) \
    X(nveFundamental, "Fundamental") \
    X(nveMedio, "Médio") \
    X(nveProfissional, "Formação profissional") \
    X(nveSuperior, "Superior") \
    X(nveEspecial, "Especial") \
    X(nveMaeSocial, "Mãe social (Lei 7644 de 1987)")
RH_ENUM(TNivelEstagio, uint8_t, "Não informado", RH_LIST_TNivelEstagio)

#define RH_LIST_TMotivoContratacao(X) \
    X(tmcSubst, "1 - Necessidade transitório de substituição de seu pessoal regular") \
    X(tmcExtra, "2 - Acréscimo extraordinário de serviços")
RH_ENUM(TMotivoContratacao, uint8_t, "Não informado", RH_LIST_TMotivoContratacao)

#define RH_LIST_TTipoHipLeg(X) \
    X(tpHLSubstituicao, "1 - Necessidade de substituição transitória de pessoal permanente") \
    X(tpHLDemanda, "2 - Demanda complementar de serviços.")
RH_ENUM(TTipoHipLeg, uint8_t, "Não informado", RH_LIST_TTipoHipLeg)

#define RH_LIST_TTipoInclusContrat(X) \
    X(tpICSemFiliais, "1 - Locais sem filiais") \
    X(tpICEstudoMercado, "2 - Estudo de mercado") \
    X(tpICSuperior3Meses, "3 - Contratação superior a 3 meses")
RH_ENUM(TTipoInclusContrat, uint8_t, "Não informado", RH_LIST_TTipoInclusContrat)

#define RH_LIST_TTipoContratante(X) \
    X(tpCCentro, "Tomador") \
    X(tpCContrante, "Contratante")
RH_ENUM(TTipoContratante, uint8_t, "Não informado", RH_LIST_TTipoContratante)

#define RH_LIST_TComboTrabIntermitente(X) \
    X(tbiLocalEmpresa, "0 - Prestação de serviço no estabelecimento da empresa") \
    X(tbiUmLocalForaEmpresa, "1 - Prestação de serviços em apenas um local e fora do estabelecimento do empregador") \
    X(tbiVariosLocaisForaEmpresa, "2 - Prestação de serviços de natureza externa ou em mais de um local")
RH_ENUM(TComboTrabIntermitente, uint8_t, "Não informado", RH_LIST_TComboTrabIntermitente)

#define RH_LIST_TComboAceiteIntermitente(X) \
    X(taiRecusado, "Recusado") \
    X(taiSemRetorno, "Sem Retorno") \
    X(taiAceito, "Aceito")
RH_ENUM(TComboAceiteIntermitente, uint8_t, "Não informado", RH_LIST_TComboAceiteIntermitente)

#define RH_LIST_TComboDiaSemanaIntermitente(X) \
    X(tdsiNenhum, "Nenhum") \
    X(tdsiDomingo, "Domingo") \
    X(tdsiSegunda, "Segunda-feira") \
    X(tdsiTerca, "Terça-feira") \
    X(tdsiQuarta, "Quarta-feira") \
    X(tdsiQuinta, "Quinta-feira") \
    X(tdsiSexta, "Sexta-feira") \
    X(tdsiSabado, "Sábado")
RH_ENUM(TComboDiaSemanaIntermitente, uint8_t, "Não informado", RH_LIST_TComboDiaSemanaIntermitente)

#define RH_LIST_TComboTipoHorarioIntermitente(X) \
    X(cthiDiasAlternados, "Dias alternados") \
    X(cthiTodosOsDias, "Todos os dias")
RH_ENUM(TComboTipoHorarioIntermitente, uint8_t, "Não informado", RH_LIST_TComboTipoHorarioIntermitente)

#define RH_LIST_TTipoVerificacaoIntermitente(X) \
    X(TfaRelatorio) X(TfaCalculo)
RH_ENUM_NAMES(TTipoVerificacaoIntermitente, uint8_t, RH_LIST_TTipoVerificacaoIntermitente)

#define RH_LIST_TTipoRetornoInconsistenciaIntermitente(X) \
    X(TfaUnica) X(TfaVarias)
RH_ENUM_NAMES(TTipoRetornoInconsistenciaIntermitente, uint8_t, RH_LIST_TTipoRetornoInconsistenciaIntermitente)

#define RH_LIST_TTipoNotificacaoCol(X) \
    X(tncAdvertencia, "Advertência") \
    X(tncSuspensao, "Suspensão")
RH_ENUM(TTipoNotificacaoCol, uint8_t, "Não informado", RH_LIST_TTipoNotificacaoCol)

#define RH_LIST_TTipoNotificacaoRel(X) \
    X(tnrTodas, "Todas") \
    X(tnrAdvertencia, "Advertência") \
    X(tnrSuspensao, "Suspensão")
RH_ENUM(TTipoNotificacaoRel, uint8_t, "Não informado", RH_LIST_TTipoNotificacaoRel)

#define RH_LIST_TTipoLancamentoAlocacao(X) \
    X(tlaDias, "Dias") \
    X(tlaHoras, "Horas") \
    X(tlaPercentual, "Percentual")
RH_ENUM(TTipoLancamentoAlocacao, uint8_t, "Não informado", RH_LIST_TTipoLancamentoAlocacao)

#define RH_LIST_TStatusRegistroAlocacao(X) \
    X(sraNenhum, "Aguardando") \
    X(sraInclusao, "Inclusão") \
    X(sraEdicao, "Alteração") \
    X(sraExclusao, "Exclusao")
RH_ENUM(TStatusRegistroAlocacao, uint8_t, "Não informado", RH_LIST_TStatusRegistroAlocacao)

// ================================================================ leaves and absences

#define RH_LIST_TGruPSit(X) \
    X(gpsMaternidade, "Salário maternidade") \
    X(gpsDoenca, "Auxílio doença") \
    X(gpsAciTrab, "Acidente de trabalho") \
    X(gpsMilitar, "Serviço militar") \
    X(gpsMaternidadeEmp, "Salário maternidade empresa") \
    X(gpsAciTrab15, "Acidente de trabalho menor/igual a carência vigente") \
    X(gpsDoencaTrab, "Auxílio doença (relacionado ao trabalho)") \
    X(gpsLicensa, "Licença sem vencimentos") \
    X(gpsDoenca15, "Auxílio doença menor/igual a carência vigente") \
    X(gpsSindical, "Mandato sindical") \
    X(gpsApoInvalidez, "Aposentadoria por invalidez") \
    X(gpsOutras, "Outras situações") \
    X(gpsLicenRemun, "Licença remunerada")
RH_ENUM(TGruPSit, uint8_t, "Não informado", RH_LIST_TGruPSit)

#define RH_LIST_TSubGruPSit(X) \
    X(sgpsNenhum, "Não se aplica") \
    X(sgpsNormal, "Normal") \
    X(sgpsMatProrroga15, "Prorrogação maternidade até 15 dias") \
    X(sgpsMatProrroga60, "Prorrogação maternidade até 60 dias")
RH_ENUM(TSubGruPSit, uint8_t, "Não informado", RH_LIST_TSubGruPSit)

#define RH_LIST_TRelatorioPrepSit(X) \
    X(relpsMesInteiroEmite, "Emite recibo para afastados o mês inteiro") \
    X(relpsMesInteiroNaoEmite, "Não emite recibo para afastados o mês inteiro")
RH_ENUM(TRelatorioPrepSit, uint8_t, "Não Informado", RH_LIST_TRelatorioPrepSit)

#define RH_LIST_TTipoFalta(X) \
    X(tfJustificada) X(tfNao_justificada) X(tfSuspensao) X(tfFolga) X(tfNenhuma)
RH_ENUM_NAMES(TTipoFalta, uint8_t, RH_LIST_TTipoFalta)

#define RH_LIST_TTipoDSRFalta(X) \
    X(tdfDias, "Dia") \
    X(tdfHoras, "Horas") \
    X(tdfNenhuma, "Nenhum")
RH_ENUM(TTipoDSRFalta, uint8_t, "Nenhum", RH_LIST_TTipoDSRFalta)

// ================================================================ vacations

#define RH_LIST_TTipoFerias(X) \
    X(tfProporcionais) X(tfVencidas) X(tfDobro)
RH_ENUM_NAMES(TTipoFerias, uint8_t, RH_LIST_TTipoFerias)

#define RH_LIST_TSitFerias(X) \
    X(tsfNormal, "Não altera período") \
    X(tsfPerdaPeriodo, "Perde período") \
    X(tsfProlongaPeriodo, "Prorroga período")
RH_ENUM(TSitFerias, uint8_t, "Não informado", RH_LIST_TSitFerias)

#define RH_LIST_TTipoReciboFerias(X) \
    X(trfAvisoReciboAbono, "Aviso recibo e abono") \
    X(trfAvisoRecibo, "Aviso e recibo") \
    X(trfSomenteAviso, "Somente aviso") \
    X(trfSomenteRecibo, "Somente recibo") \
    X(trfSomenteAbono, "Somente abono")
RH_ENUM(TTipoReciboFerias, uint8_t, "Não informado", RH_LIST_TTipoReciboFerias)

#define RH_LIST_TTipo_1_3_Ferias(X) \
    X(t1_3_fFerias, "1/3 férias") \
    X(t1_3_fAbono, "1/3 abono pecuniário") \
    X(t1_3_fFeriasDobro, "1/3 férias em dobro") \
    X(t1_3_fAbonoDobro, "1/3 abono pecuniário em dobro")
RH_ENUM(TTipo_1_3_Ferias, uint8_t, "1/3 férias", RH_LIST_TTipo_1_3_Ferias)

#define RH_LIST_TTipoFeriasSind(X) \
    X(tfTodas) X(tfColetivas) X(tfNormais)
RH_ENUM_NAMES(TTipoFeriasSind, uint8_t, RH_LIST_TTipoFeriasSind)

#define RH_LIST_TSindFerPeriodo(X) \
    X(sfpAPartirAdmissao, "A partir da admissão") \
    X(sfpDentroPeriodoAquis, "Dentro do período aquisitivo") \
    X(sfpAPartirAdicTempServ, "A partir do adicional de tempo de serviço")
RH_ENUM(TSindFerPeriodo, uint8_t, "Não informado", RH_LIST_TSindFerPeriodo)

#define RH_LIST_TSindMedFer(X) \
    X(smfMesTrab, "Últimos meses trabalhados") \
    X(smfMesAqui, "Dentro do período aquisitivo")
RH_ENUM(TSindMedFer, uint8_t, "Não informado", RH_LIST_TSindMedFer)

// ================================================================ terminations and transfers

#define RH_LIST_TIniPResc(X) \
    X(iprColaborador) X(iprEmpresa) X(iprAcordo)
RH_ENUM_NAMES(TIniPResc, uint8_t, RH_LIST_TIniPResc)

#define RH_LIST_TTipoPResc(X) \
    X(iprRescisao, "Rescisão") \
    X(iprTransferencia, "Transferência")
RH_ENUM(TTipoPResc, uint8_t, "Não informado", RH_LIST_TTipoPResc)

#define RH_LIST_TAvPResc(X) \
    X(aprIndenizado) X(aprTrabalhado) X(aprDescontado) X(aprDispensado) X(aprSem_Data)
RH_ENUM_NAMES(TAvPResc, uint8_t, RH_LIST_TAvPResc)

#define RH_LIST_TGRPResc(X) \
    X(gprExpSEFIP) X(gprEmitirGRRF) X(gprExSEFIP_EmGRRF)
RH_ENUM_NAMES(TGRPResc, uint8_t, RH_LIST_TGRPResc)

#define RH_LIST_TLiminarAvisoPrevioIndenizadoST(X) \
    X(apisNaoPossui, "Não possui") \
    X(apisConformeEmpresa, "Conforme cadastro de empresa") \
    X(apisSegurados, "Segurados") \
    X(apisPatronal, "Patronal") \
    X(apisAmbos, "Segurados e patronal") \
    X(apisSegurados13, "Segurados 13º salário") \
    X(apisPatronal13, "Patronal e 13º salário") \
    X(apisAmbos13, "Segurados e patronal e 13º salário")
RH_ENUM(TLiminarAvisoPrevioIndenizadoST, uint8_t, "Não informado", RH_LIST_TLiminarAvisoPrevioIndenizadoST)

// ================================================================ unions and the union-contribution guide

#define RH_LIST_TTipoContribuicao(X) \
    X(tcTodos, "Todos") \
    X(tcContribuicaoSocial, "Contribuição social") \
    X(tcMensalidadeSindical, "Mensalidade sindical") \
    X(tcContribuicaoConfederativa, "Contribuição confederativa") \
    X(tcTaxaAssistencial, "Taxa assistencial") \
    X(tcReversaoSalarial, "Reversão salarial")
RH_ENUM(TTipoContribuicao, uint8_t, "Não informado", RH_LIST_TTipoContribuicao)

#define RH_LIST_TTipoContrSind(X) \
    X(tcsAtual) X(tcsPosterior)
RH_ENUM_NAMES(TTipoContrSind, uint8_t, RH_LIST_TTipoContrSind)

#define RH_LIST_TTipoEstabilidadeSind(X) \
    X(esSituacao) X(esCipa) X(esFerias)
RH_ENUM_NAMES(TTipoEstabilidadeSind, uint8_t, RH_LIST_TTipoEstabilidadeSind)

#define RH_LIST_TSindTipoRange(X) \
    X(strSemRange, "Sem faixa") \
    X(strMesesComMedia, "Meses com valores para médias") \
    X(strMaiores, "Meses com os maiores valores") \
    X(strUltimos, "Últimos meses")
RH_ENUM(TSindTipoRange, uint8_t, "Não informado", RH_LIST_TSindTipoRange)

#define RH_LIST_TTipoMediaSind(X) \
    X(tmsFerias, "Férias") \
    X(tms13Salario, "13º salário") \
    X(tmsSituacao, "Situação/afastamento") \
    X(tmsAvisoPrevio, "Aviso prévio")
RH_ENUM(TTipoMediaSind, uint8_t, "Não informado", RH_LIST_TTipoMediaSind)

#define RH_LIST_TMesRescisaoMediasSind(X) \
    X(mrms1DiaTrabalhado, "Pelo menos 1 dia trabalhado no mês") \
    X(mrms15DiasTrabalhados, "Pelo menos 15 dias trabalhados no mês") \
    X(mrmsSempre, "Sempre incluir o mês da rescisão")
RH_ENUM(TMesRescisaoMediasSind, uint8_t, "Não informado", RH_LIST_TMesRescisaoMediasSind)

#define RH_LIST_TCampoCalcVerbasMediaSind(X) \
    X(cvmsReferenciaAuxiliar, "Referência auxiliar") \
    X(cvmsReferencia, "Referência") \
    X(cvmsValor, "Valor")
RH_ENUM(TCampoCalcVerbasMediaSind, uint8_t, "Não informado", RH_LIST_TCampoCalcVerbasMediaSind)

#define RH_LIST_TTipoLimiteMedias13(X) \
    X(lm13Ano, "Ano corrente") \
    X(lm13MesesMedias, "Meses para médias")
RH_ENUM(TTipoLimiteMedias13, uint8_t, "Não informado", RH_LIST_TTipoLimiteMedias13)

#define RH_LIST_TTipoGRCS(X) \
    X(tgEmpresas) X(tgColaboradores)
RH_ENUM_NAMES(TTipoGRCS, uint8_t, RH_LIST_TTipoGRCS)

#define RH_LIST_TTipoCalculoGRCS(X) \
    X(tcalcGRCSFolhaNormal, "Folha normal") \
    X(tcalcGRCS13Salario, "13° salário") \
    X(tcalcGRCSAdianta13, "Adiantamento 13° salário") \
    X(tcalcGRCSComplemento13, "Complemento 13° salário")
RH_ENUM(TTipoCalculoGRCS, uint8_t, "Não informado", RH_LIST_TTipoCalculoGRCS)

#define RH_LIST_TTipoAgrupamento(X) \
    X(ttaEmpresa) X(ttaCentroCusto) X(ttaSetor) X(ttaCCustoSetor)
RH_ENUM_NAMES(TTipoAgrupamento, uint8_t, RH_LIST_TTipoAgrupamento)

#define RH_LIST_TTipoRegimeTrabalhistaSind(X) \
    X(trgsNaoInfo, "0 - Não informado") \
    X(trgsCLT, "1 - CLT - Consolidação das Leis de Trabalho e legislações trabalhistas específicas") \
    X(trgsEsta, "2 - Estatutário/legislações específicas (servidor temporário, militar, agente político, etc.)")
RH_ENUM(TTipoRegimeTrabalhistaSind, uint8_t, "Não informado", RH_LIST_TTipoRegimeTrabalhistaSind)

#define RH_LIST_TTipoRegimePrevidenciarioSind(X) \
    X(trpsNaoInfo, "0 - Não informado") \
    X(trpsRGPS, "1 - RGPS - Regime Geral da Previdência Social") \
    X(trpsRPPS, "2 - RPPS - Regime Próprio de Previdência Social") \
    X(trpsRPPE, "3 - RPPE - Regime Próprio de Previdência Social no Exterior")
RH_ENUM(TTipoRegimePrevidenciarioSind, uint8_t, "Não informado", RH_LIST_TTipoRegimePrevidenciarioSind)

#define RH_LIST_TTipoMediaSindExc(X) \
    X(tmsAvisoPrevioExc, "Aviso prévio")
RH_ENUM(TTipoMediaSindExc, uint8_t, "Não informado", RH_LIST_TTipoMediaSindExc)

// ================================================================ schedules

#define RH_LIST_TTipoHorario(X) \
    X(tpQHHFixo, "Fixo") \
    X(tpQHHFlexivel, "Flexível")
RH_ENUM(TTipoHorario, uint8_t, "Não informado", RH_LIST_TTipoHorario)

#define RH_LIST_TTipoIntervalo(X) \
    X(tpQHHIntFixo, "Fixo") \
    X(tpQHHIntVariavel, "Variável")
RH_ENUM(TTipoIntervalo, uint8_t, "Não informado", RH_LIST_TTipoIntervalo)

#define RH_LIST_TTipoDiaQuadroHorario(X) \
    X(dqhTrabalhado) X(dqhDescanso) X(dqhCompensado) X(dqhNenhum)
RH_ENUM_NAMES(TTipoDiaQuadroHorario, uint8_t, RH_LIST_TTipoDiaQuadroHorario)

#define RH_LIST_TIndHorarioNoturno(X) \
    X(ihnNaoInformado, "Não informado") \
    X(ihnSim, "Sim") \
    X(ihnNao, "Não")
RH_ENUM(TIndHorarioNoturno, uint8_t, "", RH_LIST_TIndHorarioNoturno)

// ================================================================ eSocial

#define RH_LIST_TMotivoEvento(X) \
    X(dsInclusao) X(dsAlteracao) X(dsRetificacao) X(dsExclusao)
RH_ENUM_NAMES(TMotivoEvento, uint8_t, RH_LIST_TMotivoEvento)

#define RH_LIST_TTetoRemuneratorio(X) \
    X(vtrNenhum, "Não informado") \
    X(vtrSim, "Sim") \
    X(vtrNao, "Não")
RH_ENUM(TTetoRemuneratorio, uint8_t, "", RH_LIST_TTetoRemuneratorio)

#define RH_LIST_TTipoQCeSocial(X) \
    X(qcNenhum, "Não informado") \
    X(qcQualificacaoPendente, "Qualificação pendente") \
    X(qcErroQualificacao, "Não qualificado") \
    X(qcQualificado, "Qualificado") \
    X(qcAguardandoIntegracao, "Aguardando integração")
RH_ENUM(TTipoQCeSocial, uint8_t, "Não informado", RH_LIST_TTipoQCeSocial)

// Parts of the eSocial entry screens that a screen shows or hides.
#define RH_LIST_TComponenteModular(X) \
    X(dsApuracao) X(dsColaborador) X(dsAutonomo) X(dsVerba) X(dsPlanoHorario) X(dsQuadroHorario) \
    X(dsHorario) X(dsPlanoFuncao) X(dsFuncao) X(dsProcesso) X(dsPlanoCentroCusto) X(dsTomador) \
    X(dsContrato) X(dsAvisoPrevio) X(dsDataCancel) X(dsMotivoCancel) X(dsObservacao) \
    X(dsPanelModular) X(dsMovimentacao1200) X(dsMovimentacao1210) X(dsTransmitirDCTFWEB) \
    X(dsExclusao1250) X(dsMovimentacao1260) X(dsMovimentacao1270) X(dsMovimentacao1280) \
    X(dsGrupoMovimentacao) X(dsDataEfeito) X(dsDataTermino) X(dsCAT) X(dsGeraFap) X(dsASO) \
    X(dsRefFimValid) X(dsTetoRemun) X(dsNenhum) X(dsPPP) X(dsCNPJProp) X(dsChaveProcRT) \
    X(dsExamToxic) X(dsVerbaNegativa)
RH_ENUM_NAMES(TComponenteModular, uint8_t, RH_LIST_TComponenteModular)

// ================================================================ FGTS termination guide and service takers

#define RH_LIST_TTipoRemessaGRRF(X) \
    X(trg2_GRRF, "2-GRRF") \
    X(trg4_ComMov, "4-Comunicar movimentação") \
    X(trg5_ExtResc, "5-CSE Extrato rescisório") \
    X(trg6_EmiTRCT, "6-Emissão do TRCT") \
    X(trg7_SimCalc, "7-Simular cálculo GRRF")
RH_ENUM(TTipoRemessaGRRF, uint8_t, "Não informado", RH_LIST_TTipoRemessaGRRF)

#define RH_LIST_TTipoDadosGRRF(X) \
    X(tdgCompetencia, "Por competência") \
    X(tdgDataPagamento, "Por data de pagamento")
RH_ENUM(TTipoDadosGRRF, uint8_t, "Não informado", RH_LIST_TTipoDadosGRRF)

#define RH_LIST_TTomDados(X) \
    X(tmdNenhum, "Nenhum") \
    X(tmdGPS_GRRF, "GPS/GRRF") \
    X(tmdGRRF, "GRRF") \
    X(tmdProvisoes, "Provisões") \
    X(tmdGPS_Provisoes, "GPS/Provisões") \
    X(tmdGRRF_Provisoes, "GRRF/Provisões") \
    X(tmdGPS_GRRF_Provisoes, "GPS/GRRF/Provisões")
RH_ENUM(TTomDados, uint8_t, "Não informado", RH_LIST_TTomDados)

#define RH_LIST_TTomTipo(X) \
    X(tmtConstrucao_Civil_155, "155 - Construção civil") \
    X(tmtServico_150, "150 - Tomador de serviços") \
    X(tmtProjeto, "Projeto")
RH_ENUM(TTomTipo, uint8_t, "Não informado", RH_LIST_TTomTipo)

#define RH_LIST_TIndObra(X) \
    X(tioEmpTotal, "Empreitada total") \
    X(tioEmpParcial, "Empreitada parcial") \
    X(tioSubemp, "Subempreitada")
RH_ENUM(TIndObra, uint8_t, "Não informado", RH_LIST_TIndObra)

// ================================================================ CAGED, PIS enrolment and register sheet

#define RH_LIST_TTipoExportacaoCaged(X) \
    X(tecOriginal, "Original") \
    X(tecAcerto, "Acerto")
RH_ENUM(TTipoExportacaoCaged, uint8_t, "Não informado", RH_LIST_TTipoExportacaoCaged)

#define RH_LIST_TTipoMovimentacaoCaged(X) \
    X(tmcAdmissao, "Admissão") \
    X(tmcRescisao, "Rescisão") \
    X(tmcTransferenciaEntrada, "Transferência entrada") \
    X(tmcTransferenciaSaida, "Transferência saída") \
    X(tmcPeriodico, "Periódico")
RH_ENUM(TTipoMovimentacaoCaged, uint8_t, "Não informado", RH_LIST_TTipoMovimentacaoCaged)

#define RH_LIST_TTipoAcertoCaged(X) \
    X(tacExclusao, "Exclusão") \
    X(tacInclusao, "Inclusão")
RH_ENUM(TTipoAcertoCaged, uint8_t, "Não informado", RH_LIST_TTipoAcertoCaged)

#define RH_LIST_TFrequenciaExpCAGED(X) \
    X(fecMensal, "Mensal") \
    X(fecDiario, "Diário")
RH_ENUM(TFrequenciaExpCAGED, uint8_t, "Não informado", RH_LIST_TFrequenciaExpCAGED)

#define RH_LIST_TModeloPisCaixa(X) \
    X(mpcEmpresa, "Empresa") \
    X(mpcEscritorio, "Escritório")
RH_ENUM(TModeloPisCaixa, uint8_t, "Não informado", RH_LIST_TModeloPisCaixa)

#define RH_LIST_TArquivoPisCaixa(X) \
    X(apc1Empresa_Empresa) X(apc1Empresa_Escritorio) X(apcNEmpresas_Empresa) \
    X(apcNEmpresas_Escritorio)
RH_ENUM_NAMES(TArquivoPisCaixa, uint8_t, RH_LIST_TArquivoPisCaixa)

#define RH_LIST_TFiltroPisCaixa(X) \
    X(fpcSemPis, "Colaboradores sem PIS/NIT") \
    X(fpcTodos, "Todos os colaboradores") \
    X(fpcComPis, "Colaboradores com PIS/NIT")
RH_ENUM(TFiltroPisCaixa, uint8_t, "Não informado", RH_LIST_TFiltroPisCaixa)

#define RH_LIST_TModeloFichaRegistro(X) \
    X(tmfrRegistroColaborador, "Registro de colaboradores") \
    X(tmfrRegistroColaboradorVerso, "Registro de colaboradores - verso")
RH_ENUM(TModeloFichaRegistro, uint8_t, "Não informado", RH_LIST_TModeloFichaRegistro)

// ================================================================ occupational health and safety

#define RH_LIST_TTipoArea(X) \
    X(taUrbana, "Urbana") \
    X(taRural, "Rural")
RH_ENUM(TTipoArea, uint8_t, "Não informado", RH_LIST_TTipoArea)

#define RH_LIST_TTipoLocalAcidente(X) \
    X(tlOutros, "Outros") \
    X(tlEstabEmpregador, "Estabelecimento do empregador no Brasil") \
    X(tlEmpPrestServico, "Estabelecimento de terceiros onde o empregador presta serviços") \
    X(tlViaPublica, "Via pública") \
    X(tlAreaRural, "Área rural") \
    X(tlEmbarcacoes, "Embarcações") \
    X(tlExterior, "Estabelecimento do empregador no exterior")
RH_ENUM(TTipoLocalAcidente, uint8_t, "Não informado", RH_LIST_TTipoLocalAcidente)

#define RH_LIST_TTipoCAT(X) \
    X(tcInicio, "Início") \
    X(tcReabertura, "Reabertura") \
    X(tcComunicacaoObito, "Comunicação óbito")
RH_ENUM(TTipoCAT, uint8_t, "Não informado", RH_LIST_TTipoCAT)

#define RH_LIST_TTipoAcidente(X) \
    X(taTipico, "Típico") \
    X(taDoenca, "Doença") \
    X(taTrajeto, "Trajeto")
RH_ENUM(TTipoAcidente, uint8_t, "Não informado", RH_LIST_TTipoAcidente)

#define RH_LIST_TTipoEmitente(X) \
    X(teEmpregador, "Empregador") \
    X(teSindicato, "Sindicato") \
    X(teMedico, "Médico") \
    X(teSegurado, "Segurado") \
    X(teAutoridade, "Autoridade") \
    X(teDependente, "Dependente do colaborador") \
    X(teEmpregadorDomestico, "Empregador doméstico")
RH_ENUM(TTipoEmitente, uint8_t, "Não informado", RH_LIST_TTipoEmitente)

#define RH_LIST_TTipoIniciativa(X) \
    X(tiRegistrador, "Iniciativa do registrador") \
    X(tiOrdemJudicial, "Ordem judicial") \
    X(tiOrgaoFiscalizador, "Determinação de órgão fiscalizador")
RH_ENUM(TTipoIniciativa, uint8_t, "Não informado", RH_LIST_TTipoIniciativa)

#define RH_LIST_TTipoLateralidade(X) \
    X(tldNaoAplicavel, "Não Aplicável") \
    X(tldEsquerda, "Esquerda") \
    X(tldDireita, "Direita") \
    X(tldAmbas, "Ambas")
RH_ENUM(TTipoLateralidade, uint8_t, "Não informado", RH_LIST_TTipoLateralidade)

#define RH_LIST_TTipoOrgaoClasse(X) \
    X(tocCRM, "CRM") \
    X(tocRMS, "RMS") \
    X(tocCRO, "CRO") \
    X(tocCREA, "CREA") \
    X(tocOutros, "Outros")
RH_ENUM(TTipoOrgaoClasse, uint8_t, "Não informado", RH_LIST_TTipoOrgaoClasse)

// Kind of occupational health certificate. The character after the leading exam code is a no-break
// space.
#define RH_LIST_TTipoASO(X) \
    X(asoNaoInformado, "Não informado") \
    X(asoAdmissional, "0\u00A0- Exame médico admissional") \
    X(asoPeriodico, "1\u00A0- Exame médico periódico, conforme Norma Regulamentadora 07 - NR-07 e/ou planejamento do PCMSO") \
    X(asoRetorno, "2\u00A0- Exame médico de retorno ao trabalho") \
    X(asoMudanca, "3\u00A0- Exame médico de mudança de função ou de mudança de risco ocupacional") \
    X(asoMonitorizacao, "4\u00A0- Exame médico de monitoração pontual, não enquadrado nos demais casos") \
    X(asoDemissional, "9\u00A0- Exame médico demissional")
RH_ENUM(TTipoASO, uint8_t, "Não informado", RH_LIST_TTipoASO)

#define RH_LIST_TTipoResultASO(X) \
    X(rasoNaoInformado, "Não informado") \
    X(rasoApto, "1 - Apto") \
    X(rasoInapto, "2 - Inapto")
RH_ENUM(TTipoResultASO, uint8_t, "Não informado", RH_LIST_TTipoResultASO)

#define RH_LIST_TOrigemASO(X) \
    X(oasoManual, "Lançamento manual") \
    X(oasoArquivoXML, "Importação de arquivo padrão XML") \
    X(oasoBRMed, "Importação através de integração BR Med")
RH_ENUM(TOrigemASO, uint8_t, "", RH_LIST_TOrigemASO)

#define RH_LIST_TOrigemCAT(X) \
    X(ocatManual, "Lançamento manual") \
    X(ocatArquivoXML, "Importação de arquivo padrão XML")
RH_ENUM(TOrigemCAT, uint8_t, "", RH_LIST_TOrigemCAT)

#define RH_LIST_TOrigemPPP(X) \
    X(opppManual, "Lançamento manual") \
    X(opppArquivoXML, "Importação de arquivo padrão XML") \
    X(opppAutodeclaracao, "Lançamento automático - Autodeclaração") \
    X(oppBRMed, "Importação através de integração BR Med")
RH_ENUM(TOrigemPPP, uint8_t, "", RH_LIST_TOrigemPPP)

#define RH_LIST_TTipoImportacaoSST(X) \
    X(ttiXML) X(ttiBRMed)
RH_ENUM_NAMES(TTipoImportacaoSST, uint8_t, RH_LIST_TTipoImportacaoSST)

// ================================================================ search kinds, linked edits, uploads and bank files

// Kind of code a code-search edit looks up; ordinals reach 198, so a kind kept in one byte is
// unsigned.
#define RH_LIST_TTypeCodeRH(X) \
    X(tcNenhumRH) X(tcCBO) X(tcClasse) X(tcFuncaoPlanoFuncao) X(tcQH) X(tcQuadro) X(tcQHHorario) \
    X(tcHorario) X(tcVerbas) X(tcVerbasApelido) X(tcCalcTipo) X(tcCalcItens) X(tcCalcVerbasEsp) \
    X(tcSindTrab) X(tcRespEmpresa) X(tcColaborador) X(tcContribuinte) X(tcColCon) \
    X(tcDependente) X(tcMotAumSal) X(tcMotFGTS) X(tcMotRAIS) X(tcMotCAGED) X(tcSaque) \
    X(tcPrepResc) X(tcPrepSit) X(tcPrepTran) X(tcMotRAISSit) X(tcTomador) X(tcTerceiro) \
    X(tcHorarioDia) X(tcVerbasEmpresa) X(tcLancamentoMensagens) X(tcSindFerias) \
    X(tcLancBenefIncapacidade) X(tcLancamentoCAT) X(tcLancamentoCATTestemunha) \
    X(tcDependenteRPA) X(tcServicoAutonomo) X(tcServicoAutonomoPeriodo) X(tcPlanoMediasSind) \
    X(tcTipoMediasSind) X(tcItensMediasSind) X(tcHistoricoColaborador) X(tcSindAvPrev) \
    X(tcTomadorCadastro) X(tcHomologaNetResc) X(tcTomadorEmpresa) X(tcSalHorEsp) \
    X(tcBeneficiarioDirf) X(tcAnoValColab) X(tcAnoValBenef) X(tcItinerario) X(tcRDE) X(tcRDT) \
    X(tcRubricas) X(tcOperadoraSaude) X(tcColabConvenios) X(tcDepConvenios) X(tcRDESefip) \
    X(tcRDTSefip) X(tcRDTSefipMov) X(tcRDTS5) X(tcDepPensao) X(tcPrepMovimentacao) \
    X(tcFaltasCol) X(tcPlanoConfVerbas) X(tcItensPlanoConfVerbas) X(tcConvenioRefeicao) \
    X(tcServicoAutonomoCadastro) X(tcPlanosPlanoSaude) X(tcOrdemFaixaPlanoSaude) \
    X(tcOperadoraSaudeEmp) X(tcConvenioOperadoraSaude) X(tcTipoConvenioOperadoraSaude) \
    X(tcOperadoraSaudeDestaque) X(tcParcelamentos) X(tcParcelamentosItens) X(tcTipoFolhaAvulsa) \
    X(tcFeriadosRH) X(tcVerbasEmpresaPadrao) X(tcRefFatPBM) X(tcFatRecPBM) X(tcAcertoCaged) \
    X(tcMandCipa) X(tcSindDoc) X(tcVerbasRubricas) X(tcProcessoDirf) X(tcProcessoDirfItem) \
    X(tcFichaRegistroColab) X(tcNotificacao) X(tcNotificacaoTestemunha) X(tcPlanoLayoutPLanc) \
    X(tcNaturezaVerba) X(tcGrupoReciboRescisaoMTE) X(tcRubricaESocial) \
    X(tcLancamentoCATPCorpoAtingida) X(tcLancamentoCATAgCausador) X(tcTipoLotacao) \
    X(tcMotSitESocial) X(tcMotRescESocial) X(tcDoencaCID) X(tcMedico) X(tcASO) X(tcASOExames) \
    X(tcClassMediaSind) X(tcEstagio) X(tcInstEstagio) X(tcAgenteEstagio) \
    X(tcLancamentoCATAtestado) X(tcASOAgenteQuimico) X(tcASOAnalise) X(tcASOMonitBiologico) \
    X(tcLancamentoEstabilidade) X(tcLancamentoCondDifTrab) X(tcNFComercProdRural) X(tcCadAcConv) \
    X(tcTemporario) X(tcTemporarioCPFSubs) X(tcDependenteSaude) X(tcLancFatorRisco) \
    X(tcRiscoOcupacional) X(tcLancFatorRiscoEPI) X(tcPlanoTrocaVerbas) X(tcVerbasTroca) \
    X(tcSindTrabIndices) X(tcSindTrabPerc) X(tcSindTrabPercRef) X(tcTributacaoSN) \
    X(tcPrepSitDia) X(tcVerbasPD) X(tcServicoAutonomoFF) X(tcStatusQC) X(tcAvisoPrevio) \
    X(tcAmbienteTrabalho) X(tcMotRescESocialDom) X(tcCATDescNatL) X(tcCATDpnCol) X(tcCATMedAssi) \
    X(tcAutPublica) X(tcCATOrigem) X(tcExameTox) X(tcMotEntESocial) X(tcCadPrevComplementar) \
    X(tcLancPrevComplementar) X(tcCatESocialPadrao) X(tcContratoTrabIntermitente) \
    X(tcEntidadeAdicionada) X(tcInstEstagioEntAdic) X(tcCalcItensPadrao) X(tcIntermitenteAceite) \
    X(tcIntermitenteQHDias) X(tcConfImpServ) X(tcIncidenciaINSS) X(tcIncidenciaFGTS) \
    X(tcIncidenciaIRRF) X(tcIncidenciaSind) X(tcFpasTercPadrao) X(tcContratoTrabVerdeAmarelo) \
    X(tcTrabAvulsoNaoPortuario) X(tcSomenteTomadores) X(tcBusinessSegment) \
    X(tcPlanoAlertaVencimentos) X(tcProcDiagESocial) X(tcTreinamentoESocial) X(tcTreinamento) \
    X(tcColaboradorESocial) X(tcLancaCondAmbTrabRH) X(tcCPRP) X(tcTipoRevezamento) \
    X(tcCodArqJSONRH) X(tcCodArqJSONRHRegerar) X(tcRT_ProcessoTrabalhista) X(tcRT_TeorDecisao) \
    X(tcRT_Lancamento) X(tcRT_Dependente) X(tcRT_VinculoOrdem) X(tcRT_Contrato) \
    X(tcRT_Categoria) X(tcRT_Repercussao) X(tcRT_Pagamento) X(tcRT_Remuneracao) \
    X(tcRT_CodigoReceita) X(tcRT_CodigoReceitaIRRF) X(tcClassifTributExterior) \
    X(tcRelatorioConfiguravel) X(tcDownloadeSocial) X(tcDefEstabDown) X(tcParcelaRRA) \
    X(tcCodigoAdvogado) X(tcColDownloadeSocial) X(tcIntegraAPI) X(tcOrigemReembolso) \
    X(tcIncidenciaPIS) X(tcTipoProcAutomatizado) X(tcProcessosAutomatizados) \
    X(tcCamposImportadosDownload) X(tcPrepSitPD) X(tcPrepSitDiaPD)
RH_ENUM_NAMES(TTypeCodeRH, uint8_t, RH_LIST_TTypeCodeRH)

#define RH_LIST_TLinkTypeRH(X) \
    X(ltIntegerSearchRH) X(ltStringSearchRH) X(ltMaskSearchRH) X(ltNenhumRH) X(ltDateSearchRH) \
    X(ltReferenciaSearchRH) X(ltVerbaSearch) X(ltDocRH) X(ltSaqueFgts) X(ltClassificacaoVerbaRH) \
    X(ltComboTipoCalculoRH)
RH_ENUM_NAMES(TLinkTypeRH, uint8_t, RH_LIST_TLinkTypeRH)

#define RH_LIST_TTipoCampoKalvo(X) \
    X(ttcDefault) X(ttcInteger) X(ttcNumeric) X(ttcString) X(ttcDate) X(ttcBlobImage) \
    X(ttcHoras_HH_MM)
RH_ENUM_NAMES(TTipoCampoKalvo, uint8_t, RH_LIST_TTipoCampoKalvo)

#define RH_LIST_TStatusImpKalvo(X) \
    X(tsKalvo_Pendente) X(tsKalvo_Cancelado) X(tsKalvo_Importado) X(tsKalvo_Automatismo)
RH_ENUM_NAMES(TStatusImpKalvo, uint8_t, RH_LIST_TStatusImpKalvo)

#define RH_LIST_TTipoDadosFast(X) \
    X(tdfText) X(tdfNumeric) X(tdfData)
RH_ENUM_NAMES(TTipoDadosFast, uint8_t, RH_LIST_TTipoDadosFast)

#define RH_LIST_TTipoExportacaoBanco(X) \
    X(teSimples) X(teHeaderArquivo) X(teHeaderArquivoeLote) X(teHeaderArquivoLoteCabecalho)
RH_ENUM_NAMES(TTipoExportacaoBanco, uint8_t, RH_LIST_TTipoExportacaoBanco)

#define RH_LIST_TTipoResultContexto(X) \
    X(tsCodigoCamaraCentralizadora) X(tsCodigoHistoricoConta) X(tsCondicaoQuebraLote) \
    X(tsConvenioEmpresaBanco) X(tsDensidadeDeGravacao) X(tsFinalidadeDocTed) X(tsFormaPagamento) \
    X(tsHorarioEnvioTED) X(tsNewSequencialHeader) X(tsObservacaoLayout) X(tsQtdContas) \
    X(tsSeuNumero) X(tsTipoDoc) X(tsVersaoHeaderArquivo) X(tsVersaoHeaderLote) \
    X(tsVersaoHeaderComprovante)
RH_ENUM_NAMES(TTipoResultContexto, uint8_t, RH_LIST_TTipoResultContexto)

// ================================================================ export options and alerts

#define RH_LIST_TTipoAlerta(X) \
    X(tcNao, "Não informado") \
    X(tcAniversariantes, "Aniversariantes") \
    X(tcAniversarioTempoServico, "Aniversário por tempo de serviço") \
    X(tcASOSperiodicos, "ASOS periódicos") \
    X(tcAtestadoEscolaridadeDependentes, "Atestado de escolaridade dos dependentes") \
    X(tcAvisoPrevioTrabalhado, "Aviso prévio trabalhado") \
    X(tcCarteiraVacinacaoDependentes, "Carteira de vacinação dos dependentes") \
    X(tcCarteiraNacionalHabilitacaoM, "Carteira Nacional de Habilitação (Motoristas)") \
    X(tcCarteiraNacionalHabilitacaoTC, "Carteira Nacional de Habilitação (Todos os colaboradores)") \
    X(tcCertificadoDigital, "Certificado digital") \
    X(tcContratoAprendiz, "Contrato de aprendiz") \
    X(tcContratoEstagio, "Contrato de estágio") \
    X(tcContratoDeterminado, "Contrato determinado") \
    X(tcContratoExperiencia, "Contrato de experiência") \
    X(tcDissidioColetivo, "Dissídio coletivo (conforme data base do sindicato)") \
    X(tcEstabilidadeAfastamentos, "Estabilidade de afastamentos") \
    X(tcFeriasVencimentoPri, "Férias 1º vencimento") \
    X(tcFeriasVencimentoSeg, "Férias 2º vencimento") \
    X(tcOrgaoClasse, "Órgão de classe") \
    X(tcPagamentoFerias, "Pagamento de férias") \
    X(tcPagamentoRescisao, "Pagamento de rescisão") \
    X(tcProrrogacaoContratoExperiencia, "Prorrogação do contrato de experiência") \
    X(tcProrrogacaoDoContratoDeterminado, "Prorrogação do contrato determinado")
RH_ENUM(TTipoAlerta, uint8_t, "Não informado", RH_LIST_TTipoAlerta)

#define RH_LIST_TTipoComboConfImpServ(X) \
    X(cisTamanhoFixo, "Campos de tamanho fixo") \
    X(cisPosicoes, "Campos variáveis, com separador")
RH_ENUM(TTipoComboConfImpServ, uint8_t, "Não informado", RH_LIST_TTipoComboConfImpServ)

#define RH_LIST_TTipoComboExpKalt(X) \
    X(kaltCompetencia, "Competência") \
    X(kaltPagamento, "Pagamento")
RH_ENUM(TTipoComboExpKalt, uint8_t, "Não informado", RH_LIST_TTipoComboExpKalt)

// ================================================================ pay-item classification tree

// The four upper levels of the dotted pay-item classification. The text of each value is its
// code ("0", "0.001", "0.001.0", "0.001.0.0"); the none value and the few values that stand
// for no code have the empty text. The declaration order is not the order of the codes.

#define RH_LIST_TClasseVerbaNivel1(X) \
    X(cvN1_Nenhuma, "") \
    X(cvN1_FolhaNormal, "0") \
    X(cvN1_PLR, "1") \
    X(cvN1_AdtoSalarial, "2") \
    X(cvN1_Ferias, "3") \
    X(cvN1_Adto13Salario, "4") \
    X(cvN1_13Salario, "5") \
    X(cvN1_Comp13Salario, "6") \
    X(cvN1_Rescisao, "7") \
    X(cvN1_Situacao, "8") \
    X(cvN1_Automaticas, "9")
RH_ENUM(TClasseVerbaNivel1, uint8_t, "", RH_LIST_TClasseVerbaNivel1)

#define RH_LIST_TClasseVerbaNivel2(X) \
    X(cvN2_Nenhuma, "") \
    X(cvN2_Salarios, "0.001") \
    X(cvN2_Adicionais, "0.002") \
    X(cvN2_AuxiliosPremiosGratificacoes, "0.003") \
    X(cvN2_Obrigacoes, "0.004") \
    X(cvN2_DSR, "0.005") \
    X(cvN2_HorasExtras, "0.006") \
    X(cvN2_Faltas, "0.007") \
    X(cvN2_Vales, "0.008") \
    X(cvN2_Adiantamentos, "0.009") \
    X(cvN2_Gerais, "0.010") \
    X(cvN2_Carencia_Situacao, "0.020") \
    X(cvN2_Obrigacoes_IR, "0.030") \
    X(cvN2_IR_Outros_Auxilios, "0.040") \
    X(CVN2_Parcelamentos, "0.070") \
    X(cvN2_DemonstrativoFerias, "0.100") \
    X(cvN2_Demonstrativo1_3Ferias, "0.110") \
    X(cvN2_DemonstrativoAbonoPecuniario, "0.120") \
    X(cvN2_Demonstrativo1_3AbonoPecuniario, "0.130") \
    X(cvN2_DemonstrativoFeriasEmDobro, "0.140") \
    X(cvN2_Demonstrativo1_3FeriasEmDobro, "0.150") \
    X(cvN2_DemonstrativoAbonoPecEmDobro, "0.160") \
    X(cvN2_Demonstrativo1_3AbonoPecEmDobro, "0.170") \
    X(cvN2_FeriasPagamentoEmFolha, "0.180") \
    X(cvN2_DescontoFeriasPagas, "0.190") \
    X(cvN2_DemonstrativoAd13PagoNasFerias, "0.191") \
    X(cvN2_Adto13SalarioPagoEmFolha, "0.200") \
    X(cvN2_Complementos, "0.210") \
    X(cvN2_Complemento_Folha_Normal, "0.400") \
    X(cvN2_Complemento_Adicionais, "0.410") \
    X(cvN2_Complemento_Auxilios_Premios, "0.420") \
    X(cvN2_Complemento_Obrigacoes, "0.430") \
    X(cvN2_Complemento_DSR, "0.440") \
    X(cvN2_Complemento_Horas_Extras, "0.450") \
    X(cvN2_Complemento_Faltas, "0.460") \
    X(cvN2_Complemento_Vales, "0.470") \
    X(cvN2_Comp13SalarioFN, "0.601") \
    X(cvN2_Comp13SitMaternidadeEmpresaFN, "0.610") \
    X(cvN2_Comp13SitAcidenteTrabalhoFN, "0.612") \
    X(cvN2_Comp13SitAuxilioDoencaFN, "0.614") \
    X(cvN2_Comp13SitDoencaRelacTrabalhoFN, "0.616") \
    X(cvN2_Comp13SitServicoMilitarFN, "0.618") \
    X(cvN2_Comp13SitOutrasSituacoesFN, "0.620") \
    X(cvN2_Desconto13SalarioFN, "0.680") \
    X(cvN2_DescontoSitComp13SalarioFN, "0.690") \
    X(cvN2_DemonstrativoDespesaMedicaFerias, "0.700") \
    X(cvN2_DemonstrativoFeriasObrigacoes, "0.710") \
    X(cvN2_FaltasIndevidas, "0.715") \
    X(cvN2_Intermitente, "0.800") \
    X(cvN2_Reembolsos, "0.850") \
    X(cvN2_Informativas, "0.855") \
    X(cvN2_Bolsa_Medico, "0.910") \
    X(cvN2_Juros_Mora, "0.920") \
    X(cvN2_PLR, "1.001") \
    X(cvN2_PLR_ObrigacoesIR, "1.040") \
    X(cvN2_PLR_ObrigacoesSindicais, "1.050") \
    X(cvN2_AdtoSalarial, "2.001") \
    X(cvN2_AdtoSalarial_Com_IR, "2.002") \
    X(cvN2_AdtoSalarial_Cred_Trab_Com_IR, "2.003") \
    X(cvN2_Ferias, "3.001") \
    X(cvN2_1_3Ferias, "3.002") \
    X(cvN2_AbonoPecuniario, "3.003") \
    X(cvN2_1_3AbonoPecuniario, "3.004") \
    X(cvN2_FeriasEmDobro, "3.005") \
    X(cvN2_1_3FeriasEmDobro, "3.006") \
    X(cvN2_AbonoPecuniarioEmDobro, "3.007") \
    X(cvN2_1_3AbonoPecEmDobro, "3.008") \
    X(cvN2_FeriasProvidenciaComplementar, "3.009") \
    X(cvN2_DespesaMedicaFerias, "3.010") \
    X(cvN2_FeriasObrigacoes, "3.040") \
    X(cvN2_Adto13Salario, "4.001") \
    X(cvN2_Adto13ProvidenciaComplementar, "4.009") \
    X(cvN2_Adto13SitMaternidadeEmpresa, "4.010") \
    X(cvN2_Adto13SitAcidenteTrabalho, "4.012") \
    X(cvN2_Adto13SitAuxilioDoenca, "4.014") \
    X(cvN2_Adto13SitDoencaRelacTrabalho, "4.016") \
    X(cvN2_Adto13SitServicoMilitar, "4.018") \
    X(cvN2_Adto13SitOutrasSituacoes, "4.020") \
    X(cvN2_Adto13Obrigacoes, "4.047") \
    X(cvN2_DescontoSitAdto13Salario, "4.090") \
    X(cvN2_Adto13SitMaternidadeProgEmpresa, "4.410") \
    X(cvN2_Adto13_Bolsa_Medico, "4.420") \
    X(cvN2_13Salario, "5.001") \
    X(cvN2_13ProvidenciaComplementar, "5.009") \
    X(cvN2_13SitMaternidadeEmpresa, "5.010") \
    X(cvN2_13SitAcidenteTrabalho, "5.012") \
    X(cvN2_13SitAuxilioDoenca, "5.014") \
    X(cvN2_13SitDoencaRelacTrabalho, "5.016") \
    X(cvN2_13SitServicoMilitar, "5.018") \
    X(cvN2_13SitOutrasSituacoes, "5.020") \
    X(cvN2_13SalObrigacoes, "5.070") \
    X(cvN2_DescontoAdto13Salario, "5.080") \
    X(cvN2_DescontoSit13Salario, "5.090") \
    X(cvN2_13SitMaternidadeProgEmpresa, "5.510") \
    X(cvN2_13_Bolsa_Medico, "5.520") \
    X(cvN2_Comp13Salario, "6.001") \
    X(cvN2_Comp13ProvidenciaComplementar, "6.009") \
    X(cvN2_Comp13SitMaternidadeEmpresa, "6.010") \
    X(cvN2_Comp13SitAcidenteTrabalho, "6.012") \
    X(cvN2_Comp13SitAuxilioDoenca, "6.014") \
    X(cvN2_Comp13SitDoencaRelacTrabalho, "6.016") \
    X(cvN2_Comp13SitServicoMilitar, "6.018") \
    X(cvN2_Comp13SitOutrasSituacoes, "6.020") \
    X(cvN2_Comp13SalObrigacoes, "6.070") \
    X(cvN2_Desconto13Salario, "6.080") \
    X(cvN2_DescontoSitComp13Salario, "6.090") \
    X(cvN2_Comp13SitMaternidadeProgEmpresa, "6.610") \
    X(cvN2_Comp13_Bolsa_Medico, "6.620") \
    X(cvN2_Rescisao, "7.001") \
    X(cvN2_RescisaoFeriasProporc, "7.010") \
    X(cvN2_DescontosFerias, "7.011") \
    X(cvN2_Rescisao1_3FeriasProporc, "7.012") \
    X(cvN2_RescisaoFeriasProporcIndenizadas, "7.020") \
    X(cvN2_Rescisao1_3FeriasProporcIndeniz, "7.021") \
    X(cvN2_RescisaoFeriasVencidas, "7.030") \
    X(cvN2_Rescisao1_3FeriasVencidas, "7.031") \
    X(cvN2_RescisaoFeriasEmDobro, "7.032") \
    X(cvN2_Rescisao1_3FeriasEmDobro, "7.033") \
    X(cvN2_Rescisao13Salario, "7.050") \
    X(cvN2_Rescisao13SalarioIndenizado, "7.060") \
    X(cvN2_RescisaoDesconto13Salario, "7.061") \
    X(cvN2_Rescisao13SitMaternidadeEmpresa, "7.070") \
    X(cvN2_RescisaoDescontoSitMaternidadeEmp, "7.071") \
    X(cvN2_Rescisao13SitAcidenteTrabalho, "7.080") \
    X(cvN2_RescisaoDescontoSitAcidenteTrab, "7.081") \
    X(cvN2_Rescisao13SitServicoMilitar, "7.090") \
    X(cvN2_RescisaoDescontoSitServicoMilit, "7.091") \
    X(cvN2_Rescisao13SitMatEmpresaCidada, "7.170") \
    X(cvN2_Rescisao13SitMaternidadeProgEmpresa, "7.710") \
    X(cvN2_Rescisao13_Bolsa_Medico, "7.720") \
    X(cvN2_SituacaoMaternidade, "8.001") \
    X(cvN2_SituacaoMaternidadeEmpresa, "8.005") \
    X(cvN2_SituacaoAuxilioDoenca, "8.010") \
    X(cvN2_SituacaoAuxilioDoencaMenor15, "8.015") \
    X(cvN2_SituacaoDoencaRelacTrabalho, "8.020") \
    X(cvN2_SituacaoAcidenteTrabalho, "8.030") \
    X(cvN2_SituacaoAcidenteTrabalhoMenor15, "8.035") \
    X(cvN2_SituacaoServicoMilitar, "8.040") \
    X(cvN2_SituacaoAposentadoriaInvalidez, "8.050") \
    X(cvN2_SituacaoMadatoSindical, "8.055") \
    X(CVN2_SituacaoLicencaSemVencimentos, "8.060") \
    X(cvN2_SituacaoProMaternidadeEmpresa, "8.070") \
    X(cvN2_SituacaoOutrasSituacoes, "8.080") \
    X(cvN2_SituacaoDescontos, "8.090") \
    X(cvN2_Arredondamentos, "9.001") \
    X(cvN2_Estouro, "9.002") \
    X(cvN2_Impostos, "9.010") \
    X(cvN2_SalarioFamilia, "9.050") \
    X(cvN2_ValoresIndevidosGPS, "9.060")
RH_ENUM(TClasseVerbaNivel2, uint8_t, "", RH_LIST_TClasseVerbaNivel2)

#define RH_LIST_TClasseVerbaNivel3(X) \
    X(cvN3_Nenhuma, "") \
    X(cvN3_SalarioMensal, "0.001.0") \
    X(cvN3_SalarioHora, "0.001.1") \
    X(cvN3_SalarioSemanal, "0.001.2") \
    X(cvN3_RendimentosVariaveis, "0.001.3") \
    X(cvN3_LicencaRemunerada, "0.001.4") \
    X(cvN3_Acordo, "0.001.5") \
    X(cvN3_Adicionais, "0.002.0") \
    X(cvN3_Auxilios, "0.003.0") \
    X(cvN3_Obrigacoes_Sindicais, "0.004.0") \
    X(cvN3_DSR, "0.005.0") \
    X(cvN3_HorasExtras, "0.006.0") \
    X(cvN3_FaltasNaoJustificadas, "0.007.0") \
    X(cvN3_FaltasJustificadas, "0.007.1") \
    X(cvN3_DSRFaltas, "0.007.2") \
    X(cvN3_FaltasSuspensaoDisciplinar, "0.007.3") \
    X(cvN3_Vales, "0.008.0") \
    X(cvN3_Adiantamentos, "0.009.0") \
    X(cvN3_Gerais_Proventos, "0.010.0") \
    X(cvN3_Gerais_Descontos, "0.010.1") \
    X(cvN3_Carencia_Situacao, "0.020.0") \
    X(cvN3_Pensoes, "0.030.0") \
    X(cvN3_Despesas_IR, "0.030.1") \
    X(cvN3_IR_Auxilios, "0.040.0") \
    X(cvN3_Parcelamentos_Diversos, "0.070.0") \
    X(cvN3_Parcelamento_eConsignado, "0.070.1") \
    X(cvN3_DemonstrativoFerias, "0.100.0") \
    X(cvN3_DemonstrativoFeriasAdicionais, "0.100.1") \
    X(cvN3_DemonstrativoFeriasMedias, "0.100.2") \
    X(cvN3_DemonstrativoFeriasParcelamentos, "0.100.3") \
    X(cvN3_DemonstrativoFeriasEConsignado, "0.100.4") \
    X(cvN3_DemonstrativoFeriasAgrupadas, "0.100.9") \
    X(cvN3_Demonstrativo1_3Ferias, "0.110.0") \
    X(cvN3_DemonstrativoAbonoPecuniario, "0.120.0") \
    X(cvN3_DemonstrativoAbonoPecAdicionais, "0.120.1") \
    X(cvN3_DemonstrativoAbonoPecMedias, "0.120.2") \
    X(cvN3_DemonstrativoAbonoPecAgrupado, "0.120.9") \
    X(cvN3_Demonstrativo1_3AbonoPecuniario, "0.130.0") \
    X(cvN3_DemonstrativoFeriasEmDobro, "0.140.0") \
    X(cvN3_DemonstrativoFeriasEmDobroAdic, "0.140.1") \
    X(cvN3_DemonstrativoFeriasEmDobroMedias, "0.140.2") \
    X(cvN3_DemonstrativoFeriasEmDobroAgrup, "0.140.9") \
    X(cvN3_Demonstrativo1_3FeriasEmDobro, "0.150.0") \
    X(cvN3_DemonstrativoAbonoPecuniarioDobro, "0.160.0") \
    X(cvN3_DemonstrativoAbonoPecDobroAdic, "0.160.1") \
    X(cvN3_DemonstrativoAbonoPecDobroMedias, "0.160.2") \
    X(cvN3_DemonstrativoAbonoPecDobroAgrup, "0.160.9") \
    X(cvN3_Demonstrativo1_3AbonoPecDobro, "0.170.0") \
    X(cvN3_Ferias1_12Avos, "0.180.0") \
    X(cvN3_1_3FeriasPagamentoEmFolha, "0.180.1") \
    X(cvN3_DescontoFerias, "0.190.0") \
    X(cvN3_DescontoAbonoPecuniario, "0.190.1") \
    X(cvN3_DemonstrativoAd13PagoNasFerias, "0.191.0") \
    X(cvN3_DemonstrativoAd13Adicionais, "0.191.1") \
    X(cvN3_DemonstrativoAd13Medias, "0.191.2") \
    X(cvN3_DemonstrativoAd13Agrupado, "0.191.9") \
    X(cvN3_Adto13SalarioPagoEmFolha, "0.200.0") \
    X(cvN3_ComplementoFerias, "0.210.0") \
    X(cvN3_1_3ComplementoFerias, "0.210.1") \
    X(cvN3_ComplementoAbonoPecuniario, "0.210.2") \
    X(cvN3_1_3ComplementoAbonoPec, "0.210.3") \
    X(cvN3_Complemento_13_na_Folha_Normal, "0.210.4") \
    X(cvN3_Complemento_Salario_Mensal, "0.400.0") \
    X(cvN3_Complemento_Salario_Hora, "0.400.1") \
    X(cvN3_Complemento_Salario_Semanal, "0.400.2") \
    X(cvN3_Complemento_Rendimentos_Var, "0.400.3") \
    X(cvN3_Complemento_Licensa_Remunerada, "0.400.4") \
    X(cvN3_Complemento_Acordo, "0.400.5") \
    X(cvN3_Complemento_Adicionais, "0.410.0") \
    X(cvN3_Complemento_Auxilios, "0.420.0") \
    X(cvN3_Complemento_Obrigacoes, "0.430.0") \
    X(cvN3_Complemento_DSR, "0.440.0") \
    X(cvN3_Complemento_Horas_Extras, "0.450.0") \
    X(cvN3_Complemento_Faltas, "0.460.0") \
    X(cvN3_Complemento_Vales, "0.470.0") \
    X(cvN3_Comp13SalarioFN, "0.601.0") \
    X(cvN3_Comp13SalarioAdicionaisFN, "0.601.1") \
    X(cvN3_Comp13SalarioMediasFN, "0.601.2") \
    X(cvN3_Comp13ObrigacoesIRFN, "0.601.8") \
    X(cvN3_Comp13SalarioAgrupadoFN, "0.601.9") \
    X(cvN3_Comp13SitMatEmpresaFN, "0.610.0") \
    X(cvN3_Comp13SitMatEmpresaAdicionaisFN, "0.610.1") \
    X(cvN3_Comp13SitMatEmpresaMediasFN, "0.610.2") \
    X(cvN3_Comp13SitMatEmpresaAgrupadaFN, "0.610.9") \
    X(cvN3_Comp13SitAcidTrabalhoFN, "0.612.0") \
    X(cvN3_Comp13SitAcidTrabalhoAdicionaisFN, "0.612.1") \
    X(cvN3_Comp13SitAcidTrabalhoMediasFN, "0.612.2") \
    X(cvN3_Comp13SitAcidTrabalhoAgrupadaFN, "0.612.9") \
    X(cvN3_Comp13SitAuxDoencaFN, "0.614.0") \
    X(cvN3_Comp13SitDoeRelTrabalhoFN, "0.616.0") \
    X(cvN3_Comp13SitDoeRelTrabalhoAdicFN, "0.616.1") \
    X(cvN3_Comp13SitDoeRelTrabalhoMediasFN, "0.616.2") \
    X(cvN3_Comp13SitDoeRelTrabalhoAgrupadaFN, "0.616.9") \
    X(cvN3_Comp13SitServMilitarFN, "0.618.0") \
    X(cvN3_Comp13SitServMilitarAdicionaisFN, "0.618.1") \
    X(cvN3_Comp13SitServMilitarMediasFN, "0.618.2") \
    X(cvN3_Comp13SitServMilitarAgrupadaFN, "0.618.9") \
    X(cvN3_Comp13SitOutrasSituacoesFN, "0.620.0") \
    X(cvN3_Comp13SitOutrasSituacoesAdicFN, "0.620.1") \
    X(cvN3_Comp13SitOutrasSituacoesMediasFN, "0.620.2") \
    X(cvN3_Comp13SitOutrasSituacoesAgrFN, "0.620.9") \
    X(cvN3_Desconto13SalarioFN, "0.680.0") \
    X(cvN3_Comp13DescontoSituacoesFN, "0.690.0") \
    X(cvN3_DemonstrativoDespesaMedicaFerias, "0.700.0") \
    X(cvN3_DemonstrativoFeriasObrigSindicais, "0.710.0") \
    X(cvN3_FaltasNaoJustificadasIndevidas, "0.715.0") \
    X(cvN3_DSRFaltasIndevidas, "0.715.2") \
    X(cvN3_IntermitenteSalario, "0.800.0") \
    X(cvN3_DSRIntermitenteSalario, "0.800.1") \
    X(cvN3_IntermitenteIndenizado, "0.800.6") \
    X(cvN3_ReembolsoRPA, "0.850.0") \
    X(cvN3_BancoDeHoras, "0.855.0") \
    X(cvN3_VerbasNegativas, "0.855.1") \
    X(cvN3_Bolsa_Medico, "0.910.0") \
    X(cvN3_Juros_Mora, "0.920.0") \
    X(cvN3_PLR, "1.001.0") \
    X(cvN3_PLR_Pensoes, "1.040.0") \
    X(cvN3_PLR_ObrigacoesSindicais, "1.050.0") \
    X(cvN3_AdtoSalarial, "2.001.0") \
    X(cvN3_AdtoSalarialObrigacoesIR, "2.001.1") \
    X(cvN3_AdtoSalarial_Com_IR, "2.002.0") \
    X(cvN3_AdtoSalarialObrigacoesIR2, "2.002.1") \
    X(cvN3_AdtoSalarialParcelamentos, "2.002.2") \
    X(cvN3_AdtoSalarial_Cred_Trab_Com_IR, "2.003.0") \
    X(cvN3_Ferias, "3.001.0") \
    X(cvN3_FeriasAdicionais, "3.001.1") \
    X(cvN3_FeriasMedias, "3.001.2") \
    X(cvN3_FeriasParcelamentos, "3.001.3") \
    X(cvN3_FeriasParcelamentoEConsignado, "3.001.4") \
    X(cvN3_FeriasObrigacoesIR, "3.001.8") \
    X(cvN3_FeriasAgrupadas, "3.001.9") \
    X(cvN3_1_3Ferias, "3.002.0") \
    X(cvN3_AbonoPecuniario, "3.003.0") \
    X(cvN3_AbonoPecuniarioAdicionais, "3.003.1") \
    X(cvN3_AbonoPecuniarioMedias, "3.003.2") \
    X(cvN3_AbonoPecuniarioAgrupado, "3.003.9") \
    X(cvN3_1_3AbonoPecuniario, "3.004.0") \
    X(cvN3_FeriasEmDobro, "3.005.0") \
    X(cvN3_FeriasEmDobroAdicionais, "3.005.1") \
    X(cvN3_FeriasEmDobroMedias, "3.005.2") \
    X(cvN3_FeriasEmDobroAgrupadas, "3.005.9") \
    X(cvN3_1_3FeriasEmDobro, "3.006.0") \
    X(cvN3_AbonoPecuniarioDobro, "3.007.0") \
    X(cvN3_AbonoPecuniarioDobroAdicionais, "3.007.1") \
    X(cvN3_AbonoPecuniarioDobroMedias, "3.007.2") \
    X(cvN3_AbonoPecuniarioDobroAgrupado, "3.007.9") \
    X(cvN3_1_3AbonoPecuniarioDobro, "3.008.0") \
    X(cvN3_FeriasProvidenciaComplementar, "") \
    X(cvN3_DespesaMedicaFerias, "3.010.0") \
    X(cvN3_FeriasObrigacoesSindicais, "3.040.0") \
    X(cvN3_Adto13Salario, "4.001.0") \
    X(cvN3_Adto13SalarioAdicionais, "4.001.1") \
    X(cvN3_Adto13SalarioMedias, "4.001.2") \
    X(cvN3_Adto13SalarioObrigacoesIR, "4.001.8") \
    X(cvN3_Adto13SalarioAgrupado, "4.001.9") \
    X(cvN3_Adto13ProvidenciaComplementar, "") \
    X(cvN3_Adto13SitMatEmpresa, "4.010.0") \
    X(cvN3_Adto13SitMatEmpresaAdicionais, "4.010.1") \
    X(cvN3_Adto13SitMatEmpresaMedias, "4.010.2") \
    X(cvN3_Adto13SitMatEmpresaAgrupada, "4.010.9") \
    X(cvN3_Adto13SitAcidTrabalho, "4.012.0") \
    X(cvN3_Adto13SitAcidTrabalhoAdicionais, "4.012.1") \
    X(cvN3_Adto13SitAcidTrabalhoMedias, "4.012.2") \
    X(cvN3_Adto13SitAcidTrabalhoAgrupada, "4.012.9") \
    X(cvN3_Adto13SitAuxDoenca, "4.014.0") \
    X(cvN3_Adto13SitDoeRelTrabalho, "4.016.0") \
    X(cvN3_Adto13SitDoeRelTrabalhoAdicionais, "4.016.1") \
    X(cvN3_Adto13SitDoeRelTrabalhoMedias, "4.016.2") \
    X(cvN3_Adto13SitDoeRelTrabalhoAgrupada, "4.016.9") \
    X(cvN3_Adto13SitServMilitar, "4.018.0") \
    X(cvN3_Adto13SitServMilitarAdicionais, "4.018.1") \
    X(cvN3_Adto13SitServMilitarMedias, "4.018.2") \
    X(cvN3_Adto13SitServMilitarAgrupado, "4.018.9") \
    X(cvN3_Adto13SitOutSituacoes, "4.020.0") \
    X(cvN3_Adto13SitOutSituacoesAdicionais, "4.020.1") \
    X(cvN3_Adto13SitOutSituacoesMedias, "4.020.2") \
    X(cvN3_Adto13SitOutSituacoesAgrupada, "4.020.9") \
    X(cvN3_Adto13ObrigacoesSindicais, "4.047.0") \
    X(cvN3_Adto13DescontoSituacoes, "4.090.0") \
    X(cvN3_Adto13SitMatProEmpresa, "4.410.0") \
    X(cvN3_Adto13SitMatProEmpresaAdicionais, "4.410.1") \
    X(cvN3_Adto13SitMatProEmpresaMedias, "4.410.2") \
    X(cvN3_Adto13SitMatProEmpresaAgrupada, "4.410.9") \
    X(cvN3_Adto13_Bolsa_Medico, "4.420.0") \
    X(cvN3_13Salario, "5.001.0") \
    X(cvN3_13SalarioAdicionais, "5.001.1") \
    X(cvN3_13SalarioMedias, "5.001.2") \
    X(cvN3_13SalarioObrigacoesIR, "5.001.8") \
    X(cvN3_13SalarioAgrupado, "5.001.9") \
    X(cvN3_13ProvidenciaComplementar, "") \
    X(cvN3_13SitMatEmpresa, "5.010.0") \
    X(cvN3_13SitMatEmpresaAdicionais, "5.010.1") \
    X(cvN3_13SitMatEmpresaMedias, "5.010.2") \
    X(cvN3_13SitMatEmpresaAgrupada, "5.010.9") \
    X(cvN3_13SitAcidTrabalho, "5.012.0") \
    X(cvN3_13SitAcidTrabalhoAdicionais, "5.012.1") \
    X(cvN3_13SitAcidTrabalhoMedias, "5.012.2") \
    X(cvN3_13SitAcidTrabalhoAgrupada, "5.012.9") \
    X(cvN3_13SitAuxDoenca, "5.014.0") \
    X(cvN3_13SitDoeRelTrabalho, "5.016.0") \
    X(cvN3_13SitDoeRelTrabalhoAdicionais, "5.016.1") \
    X(cvN3_13SitDoeRelTrabalhoMedias, "5.016.2") \
    X(cvN3_13SitDoeRelTrabalhoAgrupada, "5.016.9") \
    X(cvN3_13SitServMilitar, "5.018.0") \
    X(cvN3_13SitServMilitarAdicionais, "5.018.1") \
    X(cvN3_13SitServMilitarMedias, "5.018.2") \
    X(cvN3_13SitServMilitarAgrupado, "5.018.9") \
    X(cvN3_13SitOutSituacoes, "5.020.0") \
    X(cvN3_13SitOutSituacoesAdicionais, "5.020.1") \
    X(cvN3_13SitOutSituacoesMedias, "5.020.2") \
    X(cvN3_13SitOutSituacoesAgrupada, "5.020.9") \
    X(cvN3_13SalObrigacoesSindicais, "5.070.0") \
    X(cvN3_DescontoAdto13Salario, "5.080.0") \
    X(cvN3_13DescontoSituacoes, "5.090.0") \
    X(cvN3_13SitMatProEmpresa, "5.510.0") \
    X(cvN3_13SitMatProEmpresaAdicionais, "5.510.1") \
    X(cvN3_13SitMatProEmpresaMedias, "5.510.2") \
    X(cvN3_13SitMatProEmpresaAgrupada, "5.510.9") \
    X(cvN3_13_Bolsa_Medico, "5.520.0") \
    X(cvN3_Comp13Salario, "6.001.0") \
    X(cvN3_Comp13SalarioAdicionais, "6.001.1") \
    X(cvN3_Comp13SalarioMedias, "6.001.2") \
    X(cvN3_Comp13ObrigacoesIR, "6.001.8") \
    X(cvN3_Comp13SalarioAgrupado, "6.001.9") \
    X(cvN3_Comp13ProvidenciaComplementar, "") \
    X(cvN3_Comp13SitMatEmpresa, "6.010.0") \
    X(cvN3_Comp13SitMatEmpresaAdicionais, "6.010.1") \
    X(cvN3_Comp13SitMatEmpresaMedias, "6.010.2") \
    X(cvN3_Comp13SitMatEmpresaAgrupada, "6.010.9") \
    X(cvN3_Comp13SitAcidTrabalho, "6.012.0") \
    X(cvN3_Comp13SitAcidTrabalhoAdicionais, "6.012.1") \
    X(cvN3_Comp13SitAcidTrabalhoMedias, "6.012.2") \
    X(cvN3_Comp13SitAcidTrabalhoAgrupada, "6.012.9") \
    X(cvN3_Comp13SitAuxDoenca, "6.014.0") \
    X(cvN3_Comp13SitDoeRelTrabalho, "6.016.0") \
    X(cvN3_Comp13SitDoeRelTrabalhoAdicionais, "6.016.1") \
    X(cvN3_Comp13SitDoeRelTrabalhoMedias, "6.016.2") \
    X(cvN3_Comp13SitDoeRelTrabalhoAgrupada, "6.016.9") \
    X(cvN3_Comp13SitServMilitar, "6.018.0") \
    X(cvN3_Comp13SitServMilitarAdicionais, "6.018.1") \
    X(cvN3_Comp13SitServMilitarMedias, "6.018.2") \
    X(cvN3_Comp13SitServMilitarAgrupado, "6.018.9") \
    X(cvN3_Comp13OutrasSituacoes, "6.020.0") \
    X(cvN3_Comp13OutrasSituacoesAdicionais, "6.020.1") \
    X(cvN3_Comp13OutrasSituacoesMedias, "6.020.2") \
    X(cvN3_Comp13OutrasSituacoesAgrupada, "6.020.9") \
    X(cvN3_Comp13SalObrigacoesSindicais, "6.070.0") \
    X(cvN3_Desconto13Salario, "6.080.0") \
    X(cvN3_Comp13DescontoSituacoes, "6.090.0") \
    X(cvN3_Comp13SitMatProEmpresa, "6.610.0") \
    X(cvN3_Comp13SitMatProEmpresaAdicionais, "6.610.1") \
    X(cvN3_Comp13SitMatProEmpresaMedias, "6.610.2") \
    X(cvN3_Comp13SitMatProEmpresaAgrupada, "6.610.9") \
    X(cvN3_Comp13_Bolsa_Medico, "6.620.0") \
    X(cvN3_RescisaoSaldoSalario, "7.001.0") \
    X(cvN3_RescisaoMultasIndenizacoes, "7.001.1") \
    X(cvN3_RescisaoAvisoPrevioDescontado, "7.001.2") \
    X(cvN3_RescisaoAvisoPrevioIndenizado, "7.001.3") \
    X(cvN3_RescisaoEConsignado, "7.001.4") \
    X(cvN3_RescisaoFeriasProporc, "7.010.0") \
    X(cvN3_RescisaoFeriasProporcAdicionais, "7.010.1") \
    X(cvN3_RescisaoFeriasProporcMedias, "7.010.2") \
    X(cvN3_RescisaoFeriasProporcAgrup, "7.010.9") \
    X(cvN3_RescisaoDescontoFerias, "7.011.0") \
    X(cvN3_Rescisao1_3FeriasProproc, "7.012.0") \
    X(cvN3_RescisaoFeriasProporcIndeniz, "7.020.0") \
    X(cvN3_RescisaoFeriasProporcAdicIndeniz, "7.020.1") \
    X(cvN3_RescisaoFeriasProporcMediasIndeniz, "7.020.2") \
    X(cvN3_RescisaoFeriasProporcAgrupIndeniz, "7.020.9") \
    X(cvN3_Rescisao1_3FeriasProprocIndeniz, "7.021.0") \
    X(cvN3_RescisaoFeriasVencidas, "7.030.0") \
    X(cvN3_RescisaoFeriasVencidasAdicionais, "7.030.1") \
    X(cvN3_RescisaoFeriasVencidasMedias, "7.030.2") \
    X(cvN3_RescisaoFeriasVencidasAgrup, "7.030.9") \
    X(cvN3_Rescisao1_3FeriasVencidas, "7.031.0") \
    X(cvN3_RescisaoFeriasDobro, "7.032.0") \
    X(cvN3_RescisaoFeriasDobroAdicionais, "7.032.1") \
    X(cvN3_RescisaoFeriasDobroMedias, "7.032.2") \
    X(cvN3_RescisaoFeriasDobroAgrup, "7.032.9") \
    X(cvN3_Rescisao1_3FeriasDobro, "7.033.0") \
    X(cvN3_Rescisao13Salario, "7.050.0") \
    X(cvN3_Rescisao13SalarioAdicionais, "7.050.1") \
    X(cvN3_Rescisao13SalarioMedias, "7.050.2") \
    X(cvN3_Rescisao13SalarioAgrupado, "7.050.9") \
    X(cvN3_Rescisao13SalarioIndeniz, "7.060.0") \
    X(cvN3_Rescisao13SalarioAdicionaisIndeniz, "7.060.1") \
    X(cvN3_Rescisao13SalarioMediasIndeniz, "7.060.2") \
    X(cvN3_Rescisao13SalarioAgrupadoIndeniz, "7.060.9") \
    X(cvN3_RescisaoDesconto13Salario, "7.061.0") \
    X(cvN3_RescisaoDiferenca13SalarioPago, "7.061.1") \
    X(cvN3_RescisaoDesconto13SalarioMatEmp, "7.061.2") \
    X(cvN3_Rescisao13SitMatEmpresa, "7.070.0") \
    X(cvN3_Rescisao13SitMatEmpresaAdicionais, "7.070.1") \
    X(cvN3_Rescisao13SitMatEmpresaMedias, "7.070.2") \
    X(cvN3_Rescisao13SitMatEmpresaAgrupada, "7.070.9") \
    X(cvN3_RescisaoDesconto13SitMatEmpresa, "7.071.0") \
    X(cvN3_Rescisao13SitAcidTrabalho, "7.080.0") \
    X(cvN3_Rescisao13SitAcidTrabAdicionais, "7.080.1") \
    X(cvN3_Rescisao13SitAcidTrabMedias, "7.080.2") \
    X(cvN3_Rescisao13SitAcidTrabAgrupada, "7.080.9") \
    X(cvN3_RescisaoDesconto13SitAcidTrabalho, "7.081.0") \
    X(cvN3_Rescisao13SitServMilitar, "7.090.0") \
    X(cvN3_Rescisao13SitServMilAdicionais, "7.090.1") \
    X(cvN3_Rescisao13SitServMilMedias, "7.090.2") \
    X(cvN3_Rescisao13SitServMilAgrupada, "7.090.9") \
    X(cvN3_RescisaoDesconto13SitServMilitar, "7.091.0") \
    X(cvN3_Rescisao13SitMatEmpCidada, "7.170.0") \
    X(cvN3_Rescisao13SitMatEmpCidadaAdics, "7.170.1") \
    X(cvN3_Rescisao13SitMatEmpCidadaMedias, "7.170.2") \
    X(cvN3_Rescisao13SitMatEmpCidadaAgrupada, "7.170.9") \
    X(cvN3_Rescisao13SitMatProEmpresa, "7.710.0") \
    X(cvN3_Rescisao13SitMatProEmpresaAdicionais, "7.710.1") \
    X(cvN3_Rescisao13SitMatProEmpresaMedias, "7.710.2") \
    X(cvN3_Rescisao13SitMatProEmpresaAgrupada, "7.710.9") \
    X(cvN3_Rescisao13_Bolsa_Medico, "7.720.0") \
    X(cvN3_SituacaoMaternidadeSalario, "8.001.0") \
    X(cvN3_SituacaoMaternidadeAdicionais, "8.001.1") \
    X(cvN3_SituacaoMaternidadeMedias, "8.001.2") \
    X(cvN3_SituacaoMaternidadeAgrupada, "8.001.9") \
    X(cvN3_SituacaoMatEmpresaSalario, "8.005.0") \
    X(cvN3_SituacaoMatEmpresaAdicionais, "8.005.1") \
    X(cvN3_SituacaoMatEmpresaMedias, "8.005.2") \
    X(cvN3_SituacaoMatEmpresaAgrupada, "8.005.9") \
    X(cvN3_SituacaoAuxDoencaSalario, "8.010.0") \
    X(cvN3_SituacaoAuxDoencaAdicionais, "8.010.1") \
    X(cvN3_SituacaoAuxDoencaMedias, "8.010.2") \
    X(cvN3_SituacaoAuxDoencaAgrupada, "8.010.9") \
    X(cvN3_SituacaoAuxDoenca15DiasSalario, "8.015.0") \
    X(cvN3_SituacaoAuxDoenca15DiasAdicionais, "8.015.1") \
    X(cvN3_SituacaoAuxDoenca15DiasMedias, "8.015.2") \
    X(cvN3_SituacaoAuxDoenca15DiasSemIncid, "8.015.3") \
    X(cvN3_SituacaoAuxDoenca15DiasSemIncidAd, "8.015.4") \
    X(cvN3_SituacaoAuxDoenca15DiasAgrupada, "8.015.9") \
    X(cvN3_SituacaoDoeRelTrabSalario, "8.020.0") \
    X(cvN3_SituacaoDoeRelTrabAdicionais, "8.020.1") \
    X(cvN3_SituacaoDoeRelTrabMedias, "8.020.2") \
    X(cvN3_SituacaoDoeRelTrabAgrupada, "8.020.9") \
    X(cvN3_SituacaoAcidTrabalhoSalario, "8.030.0") \
    X(cvN3_SituacaoAcidTrabalhoAdicionais, "8.030.1") \
    X(cvN3_SituacaoAcidTrabalhoMedias, "8.030.2") \
    X(cvN3_SituacaoAcidTrabalhoAgrupada, "8.030.9") \
    X(cvN3_SituacaoAcidTrab15DiasSalario, "8.035.0") \
    X(cvN3_SituacaoAcidTrab15DiasAdicionais, "8.035.1") \
    X(cvN3_SituacaoAcidTrab15DiasMedias, "8.035.2") \
    X(cvN3_SituacaoAcidTrab15DiasSemIncid, "8.035.3") \
    X(cvN3_SituacaoAcidTrab15DiasSemIncidAdic, "8.035.4") \
    X(cvN3_SituacaoAcidTrab15DiasAgrupada, "8.035.9") \
    X(cvN3_SituacaoServMilitarSalario, "8.040.0") \
    X(cvN3_SituacaoServMilitarAdicionais, "8.040.1") \
    X(cvN3_SituacaoServMilitarMedias, "8.040.2") \
    X(cvN3_SituacaoServMilitarAgrupada, "8.040.9") \
    X(cvN3_SituacaoAposInvalidSalario, "8.050.0") \
    X(cvN3_SituacaoAposInvalidAdicionais, "8.050.1") \
    X(cvN3_SituacaoAposInvalidMedias, "8.050.2") \
    X(cvN3_SituacaoAposInvalidAgrupada, "8.050.9") \
    X(cvN3_SituacaoMandatoSindSalario, "8.055.0") \
    X(cvN3_SituacaoMandatoSindAdicionais, "8.055.1") \
    X(cvN3_SituacaoMandatoSindMedias, "8.055.2") \
    X(cvN3_SituacaoMandatoSindAgrupada, "8.055.9") \
    X(cvN3_SituacaoLicencaSemVencSalario, "8.060.0") \
    X(cvN3_SituacaoProMatEmpresaSalario, "8.070.0") \
    X(cvN3_SituacaoProMatEmpresaAdicionais, "8.070.1") \
    X(cvN3_SituacaoProMatEmpresaMedias, "8.070.2") \
    X(cvN3_SituacaoProMatEmpresaAgrupada, "8.070.9") \
    X(cvN3_SituacaoOutrasSitSalario, "8.080.0") \
    X(cvN3_SituacaoOutrasSitAdicionais, "8.080.1") \
    X(cvN3_SituacaoOutrasSitMedias, "8.080.2") \
    X(cvN3_SituacaoOutrasSitAgrupada, "8.080.9") \
    X(cvN3_SituacaoDescontosRefMaternidade, "8.090.0") \
    X(cvN3_SituacaoDescontosRefDoenca, "8.090.1") \
    X(cvN3_SituacaoDescontosRefAcidTrab, "8.090.2") \
    X(cvN3_SituacaoDescontosRefDiversas, "8.090.3") \
    X(cvN3_ArredondamentoProvento, "9.001.0") \
    X(cvN3_ArredondamentoDesconto, "9.001.1") \
    X(cvN3_ArredondamentoOutros, "9.001.2") \
    X(cvN3_EstouroProvento, "9.002.0") \
    X(cvN3_EstouroDesconto, "9.002.1") \
    X(cvN3_INSS, "9.010.0") \
    X(cvN3_IRRF, "9.010.1") \
    X(cvN3_ISS, "9.010.2") \
    X(cvN3_SalarioFamilia, "9.050.0") \
    X(cvN3_ValoresIndevidosGPSFN, "9.060.0") \
    X(cvN3_ValoresIndevidosGPS13, "9.060.1") \
    X(cvN3_AdiantamentosParcels, "0.009.1")
RH_ENUM(TClasseVerbaNivel3, uint16_t, "", RH_LIST_TClasseVerbaNivel3)

#define RH_LIST_TClasseVerbaNivel4(X) \
    X(cvN4_Nenhuma, "") \
    X(cvN4_Salarios, "0.001.0.0") \
    X(cvN4_SalarioHora, "0.001.1.0") \
    X(cvN4_SalarioSemanal, "0.001.2.0") \
    X(cvN4_RendimentosVariaveis, "0.001.3.0") \
    X(cvN4_LicencaRemunerada, "0.001.4.0") \
    X(cvN4_AcordoFeriado, "0.001.5.0") \
    X(cvN4_AdicionalInsalubridade, "0.002.0.0") \
    X(cvN4_AdicionalPericulosidade, "0.002.0.1") \
    X(cvN4_AdicionalNoturno, "0.002.0.2") \
    X(cvN4_AdicionalTempoServico, "0.002.0.3") \
    X(cvN4_AdicionalOutros, "0.002.0.4") \
    X(cvN4_PremiosGratificacoes, "0.003.0.0") \
    X(cvN4_Beneficios, "0.003.0.1") \
    X(cvN4_Despesas, "0.003.0.2") \
    X(cvN4_Mensalidade_Sindical, "0.004.0.0") \
    X(cvN4_Contrib_Sindical, "0.004.0.1") \
    X(cvN4_Contrib_Confederativa, "0.004.0.2") \
    X(cvN4_Taxa_Assistencial, "0.004.0.3") \
    X(cvN4_Reversao_Salarial, "0.004.0.4") \
    X(cvN4_Subvencao_Patronal, "0.004.0.5") \
    X(cvN4_Subsidio_Conjuge, "0.004.0.6") \
    X(cvN4_DSRSalario, "0.005.0.0") \
    X(cvN4_DSRRendimentosVariaveis, "0.005.0.1") \
    X(cvN4_DSRHorasExtras, "0.005.0.2") \
    X(cvN4_DSRSalarioSemanal, "0.005.0.3") \
    X(cvN4_DSRHoristaEspecial, "0.005.0.4") \
    X(cvN4_DSROutras, "0.005.0.5") \
    X(cvN4_HENormais, "0.006.0.0") \
    X(cvN4_HENoturnas, "0.006.0.1") \
    X(cvN4_FaltasNaoJustificadasDia, "0.007.0.0") \
    X(cvN4_FaltasNaoJustificadasHoras, "0.007.0.1") \
    X(cvN4_FaltasJustificadasDia, "0.007.1.0") \
    X(cvN4_FaltasJustificadasHoras, "0.007.1.1") \
    X(cvN4_DSRFaltasDia, "0.007.2.0") \
    X(cvN4_DSRFaltasHoras, "0.007.2.1") \
    X(cvN4_DSRFaltasSuspensaoDisciplinar, "0.007.2.2") \
    X(cvN4_FaltasSuspensaoDisciplinar, "0.007.3.0") \
    X(cvN4_ValeTransporte, "0.008.0.0") \
    X(cvN4_ValeRefeicao, "0.008.0.2") \
    X(cvN4_ValeFarmacia, "0.008.0.5") \
    X(cvN4_AdiantamentosVales, "0.008.0.7") \
    X(cvN4_AdiantamentoSalarial, "0.009.0.0") \
    X(cvN4_AdiantamentoSalarialIR, "0.009.0.1") \
    X(cvN4_AdiantamentoSalarialObrigacoesIR, "0.009.0.8") \
    X(cvN4_AdiantamentoSalarialParcDiversos, "0.009.1.0") \
    X(cvN4_AdiantamentoSalarialCredTrab, "0.009.1.1") \
    X(cvN4_AdiantamentoSalarialCredTrabIR, "") \
    X(cvN4_Gerais_Proventos, "0.010.0.0") \
    X(cvN4_Gerais_Descontos, "0.010.1.0") \
    X(cvN4_Situacao_Atestado, "0.020.0.0") \
    X(cvN4_Pensoes_Judiciais, "0.030.0.0") \
    X(cvN4_Pensoes_Alimenticias, "0.030.0.1") \
    X(cvN4_Despesas_Medicas, "0.030.1.0") \
    X(cvN4_Alugueis_IR, "0.030.1.1") \
    X(cvN4_Previdencia_Privada_IR, "0.030.1.2") \
    X(cvN4_Diarias, "0.040.0.0") \
    X(cvN4_Ajuda_de_Custos, "0.040.0.1") \
    X(cvN4_Lucro_Pessoa_Juridica, "0.040.0.2") \
    X(cvN4_Auxilio_Moradia, "0.040.0.3") \
    X(cvN4_Parcelamentos_Proventos, "0.070.0.0") \
    X(cvN4_Parcelamentos_Descontos, "0.070.0.1") \
    X(cvN4_ParcelamentoEConsignadoDesconto, "0.070.1.1") \
    X(cvN4_DemonstrativoFerias, "0.100.0.0") \
    X(cvN4_DemonstrativoFeriasOutras, "0.100.0.1") \
    X(cvN4_DemonstrativoFeriasAgrupada, "0.100.0.2") \
    X(cvN4_DemonstrativoFeriasAdicInsalub, "0.100.1.0") \
    X(cvN4_DemonstrativoFeriasAdicPericul, "0.100.1.1") \
    X(cvN4_DemonstrativoFeriasAdicNoturno, "0.100.1.2") \
    X(cvN4_DemonstrativoFeriasAdicTempServ, "0.100.1.3") \
    X(cvN4_DemonstrativoFeriasAdicOutros, "0.100.1.4") \
    X(cvN4_DemonstrativoFeriasAdicAgrup, "0.100.1.9") \
    X(cvN4_DemonstrativoFeriasMediaHE, "0.100.2.0") \
    X(cvN4_DemonstrativoFeriasMediaDSRHE, "0.100.2.1") \
    X(cvN4_DemonstrativoFeriasMediaRV, "0.100.2.2") \
    X(cvN4_DemonstrativoFeriasMediaDSRRV, "0.100.2.3") \
    X(cvN4_DemonstrativoFeriasMediaAgrup, "0.100.2.9") \
    X(cvN4_DemonstrativoFeriasParcProventos, "0.100.3.0") \
    X(cvN4_DemonstrativoFeriasParcDescontos, "0.100.3.1") \
    X(cvN4_DemonstrativoFeriasEConsignadoDesc, "0.100.4.1") \
    X(cvN4_DemonstrativoFerAgrupadas, "0.100.9.9") \
    X(cvN4_Demonstrativo1_3Ferias, "0.110.0.0") \
    X(cvN4_DemonstrativoAbonoPec, "0.120.0.0") \
    X(cvN4_DemonstrativoAbonoPecOutras, "0.120.0.1") \
    X(cvN4_DemonstrativoAbonoPecAgrupada, "0.120.0.2") \
    X(cvN4_DemonstrativoAbonoPecAdicInsalub, "0.120.1.0") \
    X(cvN4_DemonstrativoAbonoPecAdicPericul, "0.120.1.1") \
    X(cvN4_DemonstrativoAbonoPecAdicNoturno, "0.120.1.2") \
    X(cvN4_DemonstrativoAbonoPecAdicTempServ, "0.120.1.3") \
    X(cvN4_DemonstrativoAbonoPecAdicOutros, "0.120.1.4") \
    X(cvN4_DemonstrativoAbonoPecAdicAgrup, "0.120.1.9") \
    X(cvN4_DemonstrativoAbonoPecMediaHE, "0.120.2.0") \
    X(cvN4_DemonstrativoAbonoPecMediaDSRHE, "0.120.2.1") \
    X(cvN4_DemonstrativoAbonoPecMediaRV, "0.120.2.2") \
    X(cvN4_DemonstrativoAbonoPecMediaDSRRV, "0.120.2.3") \
    X(cvN4_DemonstrativoAbonoPecMediaAgrup, "0.120.2.9") \
    X(cvN4_DemonstrativoAbPecAgrupadas, "0.120.9.9") \
    X(cvN4_Demonstrativo1_3AbonoPec, "0.130.0.0") \
    X(cvN4_DemonstrativoFeriasDob, "0.140.0.0") \
    X(cvN4_DemonstrativoFeriasDobOutras, "0.140.0.1") \
    X(cvN4_DemonstrativoFeriasDobAgrupada, "0.140.0.2") \
    X(cvN4_DemonstrativoFeriasDobAdicInsalub, "0.140.1.0") \
    X(cvN4_DemonstrativoFeriasDobAdicPericul, "0.140.1.1") \
    X(cvN4_DemonstrativoFeriasDobAdicNoturno, "0.140.1.2") \
    X(cvN4_DemonstrativoFeriasDobAdicTempServ, "0.140.1.3") \
    X(cvN4_DemonstrativoFeriasDobAdicOutros, "0.140.1.4") \
    X(cvN4_DemonstrativoFeriasDobAdicAgrup, "0.140.1.9") \
    X(cvN4_DemonstrativoFeriasDobMediaHE, "0.140.2.0") \
    X(cvN4_DemonstrativoFeriasDobMediaDSRHE, "0.140.2.1") \
    X(cvN4_DemonstrativoFeriasDobMediaRV, "0.140.2.2") \
    X(cvN4_DemonstrativoFeriasDobMediaDSRRV, "0.140.2.3") \
    X(cvN4_DemonstrativoFeriasDobMediaAgrup, "0.140.2.9") \
    X(cvN4_DemonstrativoFerDobAgrupadas, "0.140.9.9") \
    X(cvN4_Demonstrativo1_3FeriasDob, "0.150.0.0") \
    X(cvN4_DemonstrativoAboPecDob, "0.160.0.0") \
    X(cvN4_DemonstrativoAboPecDobOutras, "0.160.0.1") \
    X(cvN4_DemonstrativoAboPecDobAgrupada, "0.160.0.2") \
    X(cvN4_DemonstrativoAboPecDobAdicInsalub, "0.160.1.0") \
    X(cvN4_DemonstrativoAboPecDobAdicPericul, "0.160.1.1") \
    X(cvN4_DemonstrativoAboPecDobAdicNoturno, "0.160.1.2") \
    X(cvN4_DemonstrativoAboPecDobAdicTempServ, "0.160.1.3") \
    X(cvN4_DemonstrativoAboPecDobAdicOutros, "0.160.1.4") \
    X(cvN4_DemonstrativoAboPecDobAdicAgrup, "0.160.1.9") \
    X(cvN4_DemonstrativoAboPecDobMediaHE, "0.160.2.0") \
    X(cvN4_DemonstrativoAboPecDobMediaDSRHE, "0.160.2.1") \
    X(cvN4_DemonstrativoAboPecDobMediaRV, "0.160.2.2") \
    X(cvN4_DemonstrativoAboPecDobMediaDSRRV, "0.160.2.3") \
    X(cvN4_DemonstrativoAboPecDobMediaAgrup, "0.160.2.9") \
    X(cvN4_DemonstrativoAbPecDobAgrupadas, "0.160.9.9") \
    X(cvN4_Demonstrativo1_3AboPecDob, "0.170.0.0") \
    X(cvN4_FeriasPgtoFolhaIntegral, "0.180.0.0") \
    X(cvN4_FeriasPgtoFolhaProporc, "0.180.0.1") \
    X(cvN4_1_3FeriasPgtoFolha, "0.180.1.0") \
    X(cvN4_DescontoFerias, "0.190.0.0") \
    X(cvN4_DescontoAbonoPec, "0.190.1.0") \
    X(cvN4_DemonstrativoAd13Salario, "0.191.0.0") \
    X(cvN4_DemonstrativoAd13SalarioOutros, "0.191.0.1") \
    X(cvN4_DemonstrativoAd13SalarioAgrupado, "0.191.0.9") \
    X(cvN4_DemonstrativoAd13AdicInsalub, "0.191.1.0") \
    X(cvN4_DemonstrativoAd13AdicPericul, "0.191.1.1") \
    X(cvN4_DemonstrativoAd13AdicNoturno, "0.191.1.2") \
    X(cvN4_DemonstrativoAd13AdicTempServ, "0.191.1.3") \
    X(cvN4_DemonstrativoAd13OutrosAdic, "0.191.1.4") \
    X(cvN4_DemonstrativoAd13AdicAgrup, "0.191.1.9") \
    X(cvN4_DemonstrativoAd13MediaHE, "0.191.2.0") \
    X(cvN4_DemonstrativoAd13MediaDSRHE, "0.191.2.1") \
    X(cvN4_DemonstrativoAd13MediaRV, "0.191.2.2") \
    X(cvN4_DemonstrativoAd13MediaDSRRV, "0.191.2.3") \
    X(cvN4_DemonstrativoAd13MediaAgrup, "0.191.2.9") \
    X(cvN4_DemonstrativoAd13Agrupado, "0.191.9.9") \
    X(cvN4_Adto13PgtoFolhaIntegral, "0.200.0.0") \
    X(cvN4_Adto13PgtoFolhaProporc, "0.200.0.1") \
    X(cvN4_ComplementoFerias, "0.210.0.0") \
    X(cvN4_1_3ComplementoFerias, "0.210.1.0") \
    X(cvN4_ComplementoAbonoPec, "0.210.2.0") \
    X(cvN4_1_3ComplementoAbonoPec, "0.210.3.0") \
    X(cvN4_Complemento_13_na_Folha_Normal, "0.210.4.0") \
    X(cvN4_Complemento_Salario, "0.400.0.0") \
    X(cvN4_Complemento_Salario_Hora, "0.400.1.0") \
    X(cvN4_Complemento_Salario_Semanal, "0.400.2.0") \
    X(cvN4_Complemento_Rendimentos_Var, "0.400.3.0") \
    X(cvN4_Complemento_Licensa_Remunerada, "0.400.4.0") \
    X(cvN4_Complemento_Acordo_Feriado, "0.400.5.0") \
    X(cvN4_Complemento_Adic_Insalubridade, "0.410.0.0") \
    X(cvN4_Complemento_Adic_Periculosidade, "0.410.0.1") \
    X(cvN4_Complemento_Adic_Noturno, "0.410.0.2") \
    X(cvN4_Complemento_Adic_Tempo_Serv, "0.410.0.3") \
    X(cvN4_Complemento_Outros_Adicionais, "0.410.0.4") \
    X(cvN4_Complemento_Premios_Gratificacoes, "0.420.0.0") \
    X(cvN4_Complemento_Beneficios, "0.420.0.1") \
    X(cvN4_Complemento_Despesas, "0.420.0.2") \
    X(cvN4_Complemento_Obrigacoes_Sindicais, "0.430.0.0") \
    X(cvN4_Complemento_Pensoes, "0.430.0.1") \
    X(cvN4_Complemento_DSR_Salario, "0.440.0.0") \
    X(cvN4_Complemento_DSR_Rend_Variaveis, "0.440.0.1") \
    X(cvN4_Complemento_DSR_Horas_Extras, "0.440.0.2") \
    X(cvN4_Complemento_DSR_Salario_Semanal, "0.440.0.3") \
    X(cvN4_Complemento_DSR_Horista_Especial, "0.440.0.4") \
    X(cvN4_Complemento_Horas_Extras, "0.450.0.0") \
    X(cvN4_Complemento_Horas_Extras_Noturnas, "0.450.0.1") \
    X(cvN4_Complemento_Faltas_Nao_Just, "0.460.0.0") \
    X(cvN4_Complemento_Faltas_Just, "0.460.0.1") \
    X(cvN4_Complemento_DSR_Faltas, "0.460.0.2") \
    X(cvN4_Complemento_Vale_Transporte, "0.470.0.0") \
    X(cvN4_Complemento_Vale_Refeicao, "0.470.0.2") \
    X(cvN4_Complemento_Vale_Farmacia, "0.470.0.5") \
    X(cvN4_Complemento_Adiantamentos_Vales, "0.470.0.7") \
    X(cvN4_Comp13SalarioFN, "0.601.0.0") \
    X(cvN4_Comp13OutrosFN, "0.601.0.1") \
    X(cvN4_Comp13SalarioAgrupadoFN, "0.601.0.9") \
    X(cvN4_Comp13AdicionalInsalubFN, "0.601.1.0") \
    X(cvN4_Comp13AdicionalPericulFN, "0.601.1.1") \
    X(cvN4_Comp13AdicionalNoturnoFN, "0.601.1.2") \
    X(cvN4_Comp13AdicionalTempServFN, "0.601.1.3") \
    X(cvN4_Comp13AdicionalOutrosFN, "0.601.1.4") \
    X(cvN4_Comp13AdicionalAgrupadoFN, "0.601.1.9") \
    X(cvN4_Comp13MediaHEFN, "0.601.2.0") \
    X(cvN4_Comp13MediaDSRHEFN, "0.601.2.1") \
    X(cvN4_Comp13MediaRVFN, "0.601.2.2") \
    X(cvN4_Comp13MediaDSRRVFN, "0.601.2.3") \
    X(cvN4_Comp13PensoesJudiciaisFN, "0.601.8.0") \
    X(cvN4_Comp13PensoesAlimenticiasFN, "0.601.8.1") \
    X(cvN4_Comp13PrevComplementarFN, "0.601.8.2") \
    X(cvN4_Comp13MediaAgrupadaFN, "0.601.2.9") \
    X(cvN4_Comp13AgrupadoFN, "0.601.9.9") \
    X(cvN4_Comp13MatEmpresaFN, "0.610.0.0") \
    X(cvN4_Comp13MatEmpresaAdicInsalubFN, "0.610.1.0") \
    X(cvN4_Comp13MatEmpresaAdicPericulFN, "0.610.1.1") \
    X(cvN4_Comp13MatEmpresaAdicNoturnoFN, "0.610.1.2") \
    X(cvN4_Comp13MatEmpresaAdicTempServFN, "0.610.1.3") \
    X(cvN4_Comp13MatEmpresaAdicOutrosFN, "0.610.1.4") \
    X(cvN4_Comp13MatEmpresaAdicAgrupadoFN, "0.610.1.9") \
    X(cvN4_Comp13MatEmpresaMediaHEFN, "0.610.2.0") \
    X(cvN4_Comp13MatEmpresaMediaDSRHEFN, "0.610.2.1") \
    X(cvN4_Comp13MatEmpresaMediaRVFN, "0.610.2.2") \
    X(cvN4_Comp13MatEmpresaMediaDSRRVFN, "0.610.2.3") \
    X(cvN4_Comp13MatEmpresaMediaAgrupadaFN, "0.610.2.9") \
    X(cvN4_Comp13MatEmpresaAgrupadoFN, "0.610.9.9") \
    X(cvN4_Comp13AciTrabalhoFN, "0.612.0.0") \
    X(cvN4_Comp13AciTrabalhoAdicInsalubFN, "0.612.1.0") \
    X(cvN4_Comp13AciTrabalhoAdicPericulFN, "0.612.1.1") \
    X(cvN4_Comp13AciTrabalhoAdicNoturnoFN, "0.612.1.2") \
    X(cvN4_Comp13AciTrabalhoAdicTempServFN, "0.612.1.3") \
    X(cvN4_Comp13AciTrabalhoAdicOutrosFN, "0.612.1.4") \
    X(cvN4_Comp13AciTrabalhoAdicAgrupadoFN, "0.612.1.9") \
    X(cvN4_Comp13AciTrabalhoMediaHEFN, "0.612.2.0") \
    X(cvN4_Comp13AciTrabalhoMediaDSRHEFN, "0.612.2.1") \
    X(cvN4_Comp13AciTrabalhoMediaRVFN, "0.612.2.2") \
    X(cvN4_Comp13AciTrabalhoMediaDSRRVFN, "0.612.2.3") \
    X(cvN4_Comp13AciTrabalhoMediaAgrupadaFN, "0.612.2.9") \
    X(cvN4_Comp13AciTrabalhoAgrupadoFN, "0.612.9.9") \
    X(cvN4_Comp13AuxDoencaFN, "0.614.0.0") \
    X(cvN4_Comp13DoeRelTrabFN, "0.616.0.0") \
    X(cvN4_Comp13DoeRelTrabAdicInsalubFN, "0.616.1.0") \
    X(cvN4_Comp13DoeRelTrabAdicPericulFN, "0.616.1.1") \
    X(cvN4_Comp13DoeRelTrabAdicNoturnoFN, "0.616.1.2") \
    X(cvN4_Comp13DoeRelTrabAdicTempServFN, "0.616.1.3") \
    X(cvN4_Comp13DoeRelTrabAdicOutrosFN, "0.616.1.4") \
    X(cvN4_Comp13DoeRelTrabAdicAgrupadoFN, "0.616.1.9") \
    X(cvN4_Comp13DoeRelTrabMediaHEFN, "0.616.2.0") \
    X(cvN4_Comp13DoeRelTrabMediaDSRHEFN, "0.616.2.1") \
    X(cvN4_Comp13DoeRelTrabMediaRVFN, "0.616.2.2") \
    X(cvN4_Comp13DoeRelTrabMediaDSRRVFN, "0.616.2.3") \
    X(cvN4_Comp13DoeRelTrabMediaAgrupadaFN, "0.616.2.9") \
    X(cvN4_Comp13DoeRelTrabAgrupadoFN, "0.616.9.9") \
    X(cvN4_Comp13ServMilitarFN, "0.618.0.0") \
    X(cvN4_Comp13ServMilitarAdicInsalubFN, "0.618.1.0") \
    X(cvN4_Comp13ServMilitarAdicPericulFN, "0.618.1.1") \
    X(cvN4_Comp13ServMilitarAdicNoturnoFN, "0.618.1.2") \
    X(cvN4_Comp13ServMilitarAdicTempServFN, "0.618.1.3") \
    X(cvN4_Comp13ServMilitarAdicOutrosFN, "0.618.1.4") \
    X(cvN4_Comp13ServMilitarAdicAgrupadoFN, "0.618.1.9") \
    X(cvN4_Comp13ServMilitarMediaHEFN, "0.618.2.0") \
    X(cvN4_Comp13ServMilitarMediaDSRHEFN, "0.618.2.1") \
    X(cvN4_Comp13ServMilitarMediaRVFN, "0.618.2.2") \
    X(cvN4_Comp13ServMilitarMediaDSRRVFN, "0.618.2.3") \
    X(cvN4_Comp13ServMilitarMediaAgrupadaFN, "0.618.2.9") \
    X(cvN4_Comp13ServMilitarAgrupadoFN, "0.618.9.9") \
    X(cvN4_Comp13OutrasSituacoesFN, "0.620.0.0") \
    X(cvN4_Comp13OutrasSituacoesAdicInsalubFN, "0.620.1.0") \
    X(cvN4_Comp13OutrasSituacoesAdicPericulFN, "0.620.1.1") \
    X(cvN4_Comp13OutrasSituacoesAdicNoturnoFN, "0.620.1.2") \
    X(cvN4_Comp13OutrasSituacoesAdicTempSerFN, "0.620.1.3") \
    X(cvN4_Comp13OutrasSituacoesAdicOutrosFN, "0.620.1.4") \
    X(cvN4_Comp13OutrasSituacoesAdicAgrFN, "0.620.1.9") \
    X(cvN4_Comp13OutrasSituacoesMediaHEFN, "0.620.2.0") \
    X(cvN4_Comp13OutrasSituacoesMediaDSRHEFN, "0.620.2.1") \
    X(cvN4_Comp13OutrasSituacoesMediaRVFN, "0.620.2.2") \
    X(cvN4_Comp13OutrasSituacoesMediaDSRRVFN, "0.620.2.3") \
    X(cvN4_Comp13OutrasSituacoesMediaAgrFN, "0.620.2.9") \
    X(cvN4_Comp13OutrasSituacoesAgrupadaFN, "0.620.9.9") \
    X(cvN4_Comp13Desconto13SalarioFN, "0.680.0.0") \
    X(cvN4_Comp13DescontoAciTrabalhoFN, "0.690.0.0") \
    X(cvN4_Comp13DescontoAuxDoencaFN, "0.690.0.1") \
    X(cvN4_Comp13DescontoDoeRelTrabFN, "0.690.0.2") \
    X(cvN4_Comp13DescontoServMilitarFN, "0.690.0.3") \
    X(cvN4_Comp13DescontoOutSituacoesFN, "0.690.0.4") \
    X(cvN4_DemonstrativoDespesaMedicaFerias, "0.700.0.0") \
    X(cvN4_DemFeriasMensalidadeSindical, "0.710.0.0") \
    X(cvN4_DemFeriasContribuicaoSindical, "0.710.0.1") \
    X(cvN4_DemFeriasContribuicaoConfederativa, "0.710.0.2") \
    X(cvN4_DemFeriasTaxaAssistencial, "0.710.0.3") \
    X(cvN4_DemFeriasReversaoSalarial, "0.710.0.4") \
    X(cvN4_DemFeriasSubvencaoPatronal, "0.710.0.5") \
    X(cvN4_DemFeriasSubsidioConjuge, "0.710.0.6") \
    X(cvN4_FaltasNaoJustificadasDiaIndevidas, "0.715.0.0") \
    X(cvN4_FaltasNaoJustificadasHorasIndev, "0.715.0.1") \
    X(cvN4_DSRFaltasDiaIndevidas, "0.715.2.0") \
    X(cvN4_DSRFaltasHorasIndevidas, "0.715.2.1") \
    X(cvN4_IntermitenteSalario, "0.800.0.0") \
    X(cvN4_DSRIntermitenteSalario, "0.800.1.0") \
    X(cvN4_IntermitenteIndenizadoFerias, "0.800.6.0") \
    X(cvN4_IntermitenteIndenizadoUmTercFerias, "0.800.6.1") \
    X(cvN4_IntermitenteIndenizado13Salario, "0.800.6.2") \
    X(cvN4_ReembolsoRPA, "0.850.0.0") \
    X(cvN4_ReembolsoPlanoSaude, "0.850.1.0") \
    X(cvN4_BancoDeHorasCredito, "0.855.0.0") \
    X(cvN4_BancoDeHorasDebito, "0.855.0.1") \
    X(cvN4_BancoDeHorasSaldoCredito, "0.855.0.2") \
    X(cvN4_BancoDeHorasSaldoDebito, "0.855.0.3") \
    X(cvN4_VerbasNegativasProventos, "0.855.1.0") \
    X(cvN4_VerbasNegativasDescontos, "0.855.2.0") \
    X(cvN4_Bolsa_Medico, "0.910.0.0") \
    X(cvN4_Juros_Mora, "0.920.0.0") \
    X(cvN4_PLR, "1.001.0.0") \
    X(cvN4_PLR_PensoesJudiciais, "1.040.0.0") \
    X(cvN4_PLR_PensoesAlimenticias, "1.040.0.1") \
    X(cvN4_PLR_MesalidadeSindical, "1.050.0.0") \
    X(cvN4_PLR_ContribuicaoSindical, "1.050.0.1") \
    X(cvN4_PLR_ContribuicaoConfederativa, "1.050.0.2") \
    X(cvN4_PLR_TaxaAssistencial, "1.050.0.3") \
    X(cvN4_PLR_ReversaoSalarial, "1.050.0.4") \
    X(cvN4_PLR_SubvencaoPatronal, "1.050.0.5") \
    X(cvN4_PLR_SubsidioConjuge, "1.050.0.6") \
    X(cvN4_AdtoSalario, "2.001.0.0") \
    X(cvN4_AdtoSalarioPensaoJudicial, "2.001.1.0") \
    X(cvN4_AdtoSalarioPensaoAlimenticia, "2.001.1.1") \
    X(cvN4_AdtoSalario_Com_IR, "2.002.0.0") \
    X(cvN4_AdtoSalarioPensaoJudicial2, "2.002.1.0") \
    X(cvN4_AdtoSalarioPensaoAlimenticia2, "2.002.1.1") \
    X(cvN4_AdtoSalarioParcelamentosDiversos, "2.002.2.0") \
    X(cvN4_AdtoSalarioCreditoTrabalhador, "2.002.2.1") \
    X(cvN4_AdtoSalario_Cred_Trab_Com_IR, "2.003.0.0") \
    X(cvN4_FeriasSalario, "3.001.0.0") \
    X(cvN4_FeriasOutras, "3.001.0.1") \
    X(cvN4_FeriasAdicionalInsalub, "3.001.1.0") \
    X(cvN4_FeriasAdicionalPericul, "3.001.1.1") \
    X(cvN4_FeriasAdicionalNoturno, "3.001.1.2") \
    X(cvN4_FeriasAdicionalTempServ, "3.001.1.3") \
    X(cvN4_FeriasAdicionalOutros, "3.001.1.4") \
    X(cvN4_FeriasAdicionalAgrupado, "3.001.1.9") \
    X(cvN4_FeriasMediaHE, "3.001.2.0") \
    X(cvN4_FeriasMediaDSRHE, "3.001.2.1") \
    X(cvN4_FeriasMediaRV, "3.001.2.2") \
    X(cvN4_FeriasMediaDSRRV, "3.001.2.3") \
    X(cvN4_FeriasMediaAgrupada, "3.001.2.9") \
    X(cvN4_FeriasParcelamentoProvento, "3.001.3.0") \
    X(cvN4_FeriasParcelamentoDesconto, "3.001.3.1") \
    X(cvN4_FeriasEConsignadoDesconto, "3.001.4.1") \
    X(cvN4_FeriasPensoesJudiciais, "3.001.8.0") \
    X(cvN4_FeriasPensoesAlimenticias, "3.001.8.1") \
    X(cvN4_FeriasAgrupadas, "3.001.9.9") \
    X(cvN4_1_3Ferias, "3.002.0.0") \
    X(cvN4_AbonoPecSalario, "3.003.0.0") \
    X(cvN4_AbonoPecOutras, "3.003.0.1") \
    X(cvN4_AbonoPecAdicionalInsalub, "3.003.1.0") \
    X(cvN4_AbonoPecAdicionalPericul, "3.003.1.1") \
    X(cvN4_AbonoPecAdicionalNoturno, "3.003.1.2") \
    X(cvN4_AbonoPecAdicionalTempServ, "3.003.1.3") \
    X(cvN4_AbonoPecAdicionalOutros, "3.003.1.4") \
    X(cvN4_AbonoPecAdicionalAgrupado, "3.003.1.9") \
    X(cvN4_AbonoPecMediaHE, "3.003.2.0") \
    X(cvN4_AbonoPecMediaDSRHE, "3.003.2.1") \
    X(cvN4_AbonoPecMediaRV, "3.003.2.2") \
    X(cvN4_AbonoPecMediaDSRRV, "3.003.2.3") \
    X(cvN4_AbonoPecMediaAgrupada, "3.003.2.9") \
    X(cvN4_AbonoPecAgrupadas, "3.003.9.9") \
    X(cvN4_1_3AbonoPec, "3.004.0.0") \
    X(cvN4_FeriasDobroSalario, "3.005.0.0") \
    X(cvN4_FeriasDobroOutras, "3.005.0.1") \
    X(cvN4_FeriasDobroAdicionalInsalub, "3.005.1.0") \
    X(cvN4_FeriasDobroAdicionalPericul, "3.005.1.1") \
    X(cvN4_FeriasDobroAdicionalNoturno, "3.005.1.2") \
    X(cvN4_FeriasDobroAdicionalTempServ, "3.005.1.3") \
    X(cvN4_FeriasDobroAdicionalOutros, "3.005.1.4") \
    X(cvN4_FeriasDobroAdicionalAgrupado, "3.005.1.9") \
    X(cvN4_FeriasDobroMediaHE, "3.005.2.0") \
    X(cvN4_FeriasDobroMediaDSRHE, "3.005.2.1") \
    X(cvN4_FeriasDobroMediaRV, "3.005.2.2") \
    X(cvN4_FeriasDobroMediaDSRRV, "3.005.2.3") \
    X(cvN4_FeriasDobroMediaAgrupada, "3.005.2.9") \
    X(cvN4_FeriasDobroAgrupadas, "3.005.9.9") \
    X(cvN4_1_3FeriasDobro, "3.006.0.0") \
    X(cvN4_AbonoPecDobroSalario, "3.007.0.0") \
    X(cvN4_AbonoPecDobroOutras, "3.007.0.1") \
    X(cvN4_AbonoPecDobroAdicionalInsalub, "3.007.1.0") \
    X(cvN4_AbonoPecDobroAdicionalPericul, "3.007.1.1") \
    X(cvN4_AbonoPecDobroAdicionalNoturno, "3.007.1.2") \
    X(cvN4_AbonoPecDobroAdicionalTempServ, "3.007.1.3") \
    X(cvN4_AbonoPecDobroAdicionalOutros, "3.007.1.4") \
    X(cvN4_AbonoPecDobroAdicionalAgrupado, "3.007.1.9") \
    X(cvN4_AbonoPecDobroMediaHE, "3.007.2.0") \
    X(cvN4_AbonoPecDobroMediaDSRHE, "3.007.2.1") \
    X(cvN4_AbonoPecDobroMediaRV, "3.007.2.2") \
    X(cvN4_AbonoPecDobroMediaDSRRV, "3.007.2.3") \
    X(cvN4_AbonoPecDobroMediaAgrupada, "3.007.2.9") \
    X(cvN4_AbonoPecDobroAgrupadas, "3.007.9.9") \
    X(cvN4_1_3AbonoPecDobro, "3.008.0.0") \
    X(cvN4_FeriasProvidenciaComplementar, "") \
    X(cvN4_DespesaMedicaFerias, "3.010.0.0") \
    X(cvN4_FeriasMensalidadeSindical, "3.040.0.0") \
    X(cvN4_FeriasContribuicaoSindical, "3.040.0.1") \
    X(cvN4_FeriasContribuicaoConfederativa, "3.040.0.2") \
    X(cvN4_FeriasTaxaAssistencial, "3.040.0.3") \
    X(cvN4_FeriasReversaoSalarial, "3.040.0.4") \
    X(cvN4_FeriasSubvencaoPatronal, "3.040.0.5") \
    X(cvN4_FeriasSubsidioConjuge, "3.040.0.6") \
    X(cvN4_Adto13Salario, "4.001.0.0") \
    X(cvN4_Adto13Outros, "4.001.0.1") \
    X(cvN4_Adto13SalarioAgrupado, "4.001.0.9") \
    X(cvN4_Adto13AdicionalInsalub, "4.001.1.0") \
    X(cvN4_Adto13AdicionalPericul, "4.001.1.1") \
    X(cvN4_Adto13AdicionalNoturno, "4.001.1.2") \
    X(cvN4_Adto13AdicionalTempServ, "4.001.1.3") \
    X(cvN4_Adto13AdicionalOutros, "4.001.1.4") \
    X(cvN4_Adto13AdicionalAgrupado, "4.001.1.9") \
    X(cvN4_Adto13MediaHE, "4.001.2.0") \
    X(cvN4_Adto13MediaDSRHE, "4.001.2.1") \
    X(cvN4_Adto13MediaRV, "4.001.2.2") \
    X(cvN4_Adto13MediaDSRRV, "4.001.2.3") \
    X(cvN4_Adto13MediaAgrupada, "4.001.2.9") \
    X(cvN4_Adto13PensoesJudiciais, "4.001.8.0") \
    X(cvN4_Adto13PensoesAlimenticias, "4.001.8.1") \
    X(cvN4_Adto13Agrupado, "4.001.9.9") \
    X(cvN4_Adto13ProvidenciaComplementar, "") \
    X(cvN4_Adto13MatEmpresa, "4.010.0.0") \
    X(cvN4_Adto13MatEmpresaAdicionalInsalub, "4.010.1.0") \
    X(cvN4_Adto13MatEmpresaAdicionalPericul, "4.010.1.1") \
    X(cvN4_Adto13MatEmpresaAdicionalNoturno, "4.010.1.2") \
    X(cvN4_Adto13MatEmpresaAdicionalTempServ, "4.010.1.3") \
    X(cvN4_Adto13MatEmpresaAdicionalOutros, "4.010.1.4") \
    X(cvN4_Adto13MatEmpresaAdicionalAgrupado, "4.010.1.9") \
    X(cvN4_Adto13MatEmpresaMediaHE, "4.010.2.0") \
    X(cvN4_Adto13MatEmpresaMediaDSRHE, "4.010.2.1") \
    X(cvN4_Adto13MatEmpresaMediaRV, "4.010.2.2") \
    X(cvN4_Adto13MatEmpresaMediaDSRRV, "4.010.2.3") \
    X(cvN4_Adto13MatEmpresaMediaAgrupada, "4.010.2.9") \
    X(cvN4_Adto13MatEmpresaAgrupado, "4.010.9.9") \
    X(cvN4_Adto13AciTrabalho, "4.012.0.0") \
    X(cvN4_Adto13AciTrabalhoAdicionalInsalub, "4.012.1.0") \
    X(cvN4_Adto13AciTrabalhoAdicionalPericul, "4.012.1.1") \
    X(cvN4_Adto13AciTrabalhoAdicionalNoturno, "4.012.1.2") \
    X(cvN4_Adto13AciTrabalhoAdicionalTempServ, "4.012.1.3") \
    X(cvN4_Adto13AciTrabalhoAdicionalOutros, "4.012.1.4") \
    X(cvN4_Adto13AciTrabalhoAdicionalAgrupado, "4.012.1.9") \
    X(cvN4_Adto13AciTrabalhoMediaHE, "4.012.2.0") \
    X(cvN4_Adto13AciTrabalhoMediaDSRHE, "4.012.2.1") \
    X(cvN4_Adto13AciTrabalhoMediaRV, "4.012.2.2") \
    X(cvN4_Adto13AciTrabalhoMediaDSRRV, "4.012.2.3") \
    X(cvN4_Adto13AciTrabalhoMediaAgrupada, "4.012.2.9") \
    X(cvN4_Adto13AciTrabalhoAgrupado, "4.012.9.9") \
    X(cvN4_Adto13AuxDoenca, "4.014.0.0") \
    X(cvN4_Adto13DoeRelTrab, "4.016.0.0") \
    X(cvN4_Adto13DoeRelTrabAdicionalInsalub, "4.016.1.0") \
    X(cvN4_Adto13DoeRelTrabAdicionalPericul, "4.016.1.1") \
    X(cvN4_Adto13DoeRelTrabAdicionalNoturno, "4.016.1.2") \
    X(cvN4_Adto13DoeRelTrabAdicionalTempServ, "4.016.1.3") \
    X(cvN4_Adto13DoeRelTrabAdicionalOutros, "4.016.1.4") \
    X(cvN4_Adto13DoeRelTrabAdicionalAgrupado, "4.016.1.9") \
    X(cvN4_Adto13DoeRelTrabMediaHE, "4.016.2.0") \
    X(cvN4_Adto13DoeRelTrabMediaDSRHE, "4.016.2.1") \
    X(cvN4_Adto13DoeRelTrabMediaRV, "4.016.2.2") \
    X(cvN4_Adto13DoeRelTrabMediaDSRRV, "4.016.2.3") \
    X(cvN4_Adto13DoeRelTrabMediaAgrupada, "4.016.2.9") \
    X(cvN4_Adto13DoeRelTrabAgrupado, "4.016.9.9") \
    X(cvN4_Adto13ServMilitar, "4.018.0.0") \
    X(cvN4_Adto13ServMilitarAdicionalInsalub, "4.018.1.0") \
    X(cvN4_Adto13ServMilitarAdicionalPericul, "4.018.1.1") \
    X(cvN4_Adto13ServMilitarAdicionalNoturno, "4.018.1.2") \
    X(cvN4_Adto13ServMilitarAdicionalTempServ, "4.018.1.3") \
    X(cvN4_Adto13ServMilitarAdicionalOutros, "4.018.1.4") \
    X(cvN4_Adto13ServMilitarAdicionalAgrupado, "4.018.1.9") \
    X(cvN4_Adto13ServMilitarMediaHE, "4.018.2.0") \
    X(cvN4_Adto13ServMilitarMediaDSRHE, "4.018.2.1") \
    X(cvN4_Adto13ServMilitarMediaRV, "4.018.2.2") \
    X(cvN4_Adto13ServMilitarMediaDSRRV, "4.018.2.3") \
    X(cvN4_Adto13ServMilitarMediaAgrupada, "4.018.2.9") \
    X(cvN4_Adto13ServMilitarAgrupado, "4.018.9.9") \
    X(cvN4_Adto13OutrasSituacoes, "4.020.0.0") \
    X(cvN4_Adto13OutrasSituacoesAdicInsalub, "4.020.1.0") \
    X(cvN4_Adto13OutrasSituacoesAdicPericul, "4.020.1.1") \
    X(cvN4_Adto13OutrasSituacoesAdicNoturno, "4.020.1.2") \
    X(cvN4_Adto13OutrasSituacoesAdicTempServ, "4.020.1.3") \
    X(cvN4_Adto13OutrasSituacoesAdicOutros, "4.020.1.4") \
    X(cvN4_Adto13OutrasSituacoesAdicAgrupado, "4.020.1.9") \
    X(cvN4_Adto13OutrasSituacoesMediaHE, "4.020.2.0") \
    X(cvN4_Adto13OutrasSituacoesMediaDSRHE, "4.020.2.1") \
    X(cvN4_Adto13OutrasSituacoesMediaRV, "4.020.2.2") \
    X(cvN4_Adto13OutrasSituacoesMediaDSRRV, "4.020.2.3") \
    X(cvN4_Adto13OutrasSituacoesMediaAgrupada, "4.020.2.9") \
    X(cvN4_Adto13OutrasSituacoesAgrupado, "4.020.9.9") \
    X(cvN4_Adto13MensalidadeSindical, "4.047.0.0") \
    X(cvN4_Adto13ContribuicaoSindical, "4.047.0.1") \
    X(cvN4_Adto13ContribuicaoConfederativa, "4.047.0.2") \
    X(cvN4_Adto13TaxaAssistencial, "4.047.0.3") \
    X(cvN4_Adto13ReversaoSalarial, "4.047.0.4") \
    X(cvN4_Adto13SubvencaoPatronal, "4.047.0.5") \
    X(cvN4_Adto13SubsidioConjuge, "4.047.0.6") \
    X(cvN4_Adto13DescontoAciTrabalho, "4.090.0.0") \
    X(cvN4_Adto13DescontoAuxDoenca, "4.090.0.1") \
    X(cvN4_Adto13DescontoDoeRelTrab, "4.090.0.2") \
    X(cvN4_Adto13DescontoServMilitar, "4.090.0.3") \
    X(cvN4_Adto13DescontoOutSituacoes, "4.090.0.4") \
    X(cvN4_Adto13MatProEmpresa, "4.410.0.0") \
    X(cvN4_Adto13MatProEmpAdicionalInsalub, "4.410.1.0") \
    X(cvN4_Adto13MatProEmpAdicionalPericul, "4.410.1.1") \
    X(cvN4_Adto13MatProEmpAdicionalNoturno, "4.410.1.2") \
    X(cvN4_Adto13MatProEmpAdicionalTempServ, "4.410.1.3") \
    X(cvN4_Adto13MatProEmpAdicionalOutros, "4.410.1.4") \
    X(cvN4_Adto13MatProEmpAdicionalAgrupado, "4.410.1.9") \
    X(cvN4_Adto13MatProEmpMediaHE, "4.410.2.0") \
    X(cvN4_Adto13MatProEmpMediaDSRHE, "4.410.2.1") \
    X(cvN4_Adto13MatProEmpMediaRV, "4.410.2.2") \
    X(cvN4_Adto13MatProEmpMediaDSRRV, "4.410.2.3") \
    X(cvN4_Adto13MatProEmpMediaAgrupada, "4.410.2.9") \
    X(cvN4_Adto13MatProEmpAgrupado, "4.410.9.9") \
    X(cvN4_Adto13_Bolsa_Medico, "4.420.0.0") \
    X(cvN4_13SalSalario, "5.001.0.0") \
    X(cvN4_13SalOutros, "5.001.0.1") \
    X(cvN4_13SalSalarioAgrupado, "5.001.0.9") \
    X(cvN4_13SalAdicionalInsalub, "5.001.1.0") \
    X(cvN4_13SalAdicionalPericul, "5.001.1.1") \
    X(cvN4_13SalAdicionalNoturno, "5.001.1.2") \
    X(cvN4_13SalAdicionalTempServ, "5.001.1.3") \
    X(cvN4_13SalAdicionalOutros, "5.001.1.4") \
    X(cvN4_13SalAdicionalAgrupado, "5.001.1.9") \
    X(cvN4_13SalMediaHE, "5.001.2.0") \
    X(cvN4_13SalMediaDSRHE, "5.001.2.1") \
    X(cvN4_13SalMediaRV, "5.001.2.2") \
    X(cvN4_13SalMediaDSRRV, "5.001.2.3") \
    X(cvN4_13SalMediaAgrupada, "5.001.2.9") \
    X(cvN4_13SalPensoesJudiciais, "5.001.8.0") \
    X(cvN4_13SalPensoesAlimenticias, "5.001.8.1") \
    X(cvN4_13SalPrevComplementar, "5.001.8.2") \
    X(cvN4_13SalAgrupado, "5.001.9.9") \
    X(cvN4_13ProvidenciaComplementar, "") \
    X(cvN4_13SalMatEmpresa, "5.010.0.0") \
    X(cvN4_13SalMatEmpresaAdicionalInsalub, "5.010.1.0") \
    X(cvN4_13SalMatEmpresaAdicionalPericul, "5.010.1.1") \
    X(cvN4_13SalMatEmpresaAdicionalNoturno, "5.010.1.2") \
    X(cvN4_13SalMatEmpresaAdicionalTempServ, "5.010.1.3") \
    X(cvN4_13SalMatEmpresaAdicionalOutros, "5.010.1.4") \
    X(cvN4_13SalMatEmpresaAdicionalAgrupado, "5.010.1.9") \
    X(cvN4_13SalMatEmpresaMediaHE, "5.010.2.0") \
    X(cvN4_13SalMatEmpresaMediaDSRHE, "5.010.2.1") \
    X(cvN4_13SalMatEmpresaMediaRV, "5.010.2.2") \
    X(cvN4_13SalMatEmpresaMediaDSRRV, "5.010.2.3") \
    X(cvN4_13SalMatEmpresaMediaAgrupada, "5.010.2.9") \
    X(cvN4_13SalMatEmpresaAgrupado, "5.010.9.9") \
    X(cvN4_13SalAciTrabalho, "5.012.0.0") \
    X(cvN4_13SalAciTrabalhoAdicionalInsalub, "5.012.1.0") \
    X(cvN4_13SalAciTrabalhoAdicionalPericul, "5.012.1.1") \
    X(cvN4_13SalAciTrabalhoAdicionalNoturno, "5.012.1.2") \
    X(cvN4_13SalAciTrabalhoAdicionalTempServ, "5.012.1.3") \
    X(cvN4_13SalAciTrabalhoAdicionalOutros, "5.012.1.4") \
    X(cvN4_13SalAciTrabalhoAdicionalAgrupado, "5.012.1.9") \
    X(cvN4_13SalAciTrabalhoMediaHE, "5.012.2.0") \
    X(cvN4_13SalAciTrabalhoMediaDSRHE, "5.012.2.1") \
    X(cvN4_13SalAciTrabalhoMediaRV, "5.012.2.2") \
    X(cvN4_13SalAciTrabalhoMediaDSRRV, "5.012.2.3") \
    X(cvN4_13SalAciTrabalhoMediaAgrupada, "5.012.2.9") \
    X(cvN4_13SalAciTrabalhoAgrupado, "5.012.9.9") \
    X(cvN4_13SalAuxDoenca, "5.014.0.0") \
    X(cvN4_13SalDoeRelTrab, "5.016.0.0") \
    X(cvN4_13SalDoeRelTrabAdicionalInsalub, "5.016.1.0") \
    X(cvN4_13SalDoeRelTrabAdicionalPericul, "5.016.1.1") \
    X(cvN4_13SalDoeRelTrabAdicionalNoturno, "5.016.1.2") \
    X(cvN4_13SalDoeRelTrabAdicionalTempServ, "5.016.1.3") \
    X(cvN4_13SalDoeRelTrabAdicionalOutros, "5.016.1.4") \
    X(cvN4_13SalDoeRelTrabAdicionalAgrupado, "5.016.1.9") \
    X(cvN4_13SalDoeRelTrabMediaHE, "5.016.2.0") \
    X(cvN4_13SalDoeRelTrabMediaDSRHE, "5.016.2.1") \
    X(cvN4_13SalDoeRelTrabMediaRV, "5.016.2.2") \
    X(cvN4_13SalDoeRelTrabMediaDSRRV, "5.016.2.3") \
    X(cvN4_13SalDoeRelTrabMediaAgrupada, "5.016.2.9") \
    X(cvN4_13SalDoeRelTrabAgrupado, "5.016.9.9") \
    X(cvN4_13SalServMilitar, "5.018.0.0") \
    X(cvN4_13SalServMilitarAdicionalInsalub, "5.018.1.0") \
    X(cvN4_13SalServMilitarAdicionalPericul, "5.018.1.1") \
    X(cvN4_13SalServMilitarAdicionalNoturno, "5.018.1.2") \
    X(cvN4_13SalServMilitarAdicionalTempServ, "5.018.1.3") \
    X(cvN4_13SalServMilitarAdicionalOutros, "5.018.1.4") \
    X(cvN4_13SalServMilitarAdicionalAgrupado, "5.018.1.9") \
    X(cvN4_13SalServMilitarMediaHE, "5.018.2.0") \
    X(cvN4_13SalServMilitarMediaDSRHE, "5.018.2.1") \
    X(cvN4_13SalServMilitarMediaRV, "5.018.2.2") \
    X(cvN4_13SalServMilitarMediaDSRRV, "5.018.2.3") \
    X(cvN4_13SalServMilitarMediaAgrupada, "5.018.2.9") \
    X(cvN4_13SalServMilitarAgrupado, "5.018.9.9") \
    X(cvN4_13SalOutrasSituacoes, "5.020.0.0") \
    X(cvN4_13SalOutrasSituacoesAdicInsalub, "5.020.1.0") \
    X(cvN4_13SalOutrasSituacoesAdicPericul, "5.020.1.1") \
    X(cvN4_13SalOutrasSituacoesAdicNoturno, "5.020.1.2") \
    X(cvN4_13SalOutrasSituacoesAdicTempServ, "5.020.1.3") \
    X(cvN4_13SalOutrasSituacoesAdicOutros, "5.020.1.4") \
    X(cvN4_13SalOutrasSituacoesAdicAgrupado, "5.020.1.9") \
    X(cvN4_13SalOutrasSituacoesMediaHE, "5.020.2.0") \
    X(cvN4_13SalOutrasSituacoesMediaDSRHE, "5.020.2.1") \
    X(cvN4_13SalOutrasSituacoesMediaRV, "5.020.2.2") \
    X(cvN4_13SalOutrasSituacoesMediaDSRRV, "5.020.2.3") \
    X(cvN4_13SalOutrasSituacoesMediaAgrupada, "5.020.2.9") \
    X(cvN4_13SalOutrasSituacoesAgrupado, "5.020.9.9") \
    X(cnN4_13SalMensalidadeSindical, "5.070.0.0") \
    X(cnN4_13SalContribuicaoSindical, "5.070.0.1") \
    X(cnN4_13SalContribuicaoConfederativa, "5.070.0.2") \
    X(cnN4_13SalTaxaAssistencial, "5.070.0.3") \
    X(cnN4_13SalReversaoSalarial, "5.070.0.4") \
    X(cnN4_13SalSubvencaoPatronal, "5.070.0.5") \
    X(cnN4_13SalSubsidioConjuge, "5.070.0.6") \
    X(cvN4_13SalDescontoAdto13Salario, "5.080.0.0") \
    X(cvN4_13SalDescontoAdto13SalarioSit, "5.080.0.1") \
    X(cvN4_13SalDescontoAciTrabalho, "5.090.0.0") \
    X(cvN4_13SalDescontoAuxDoenca, "5.090.0.1") \
    X(cvN4_13SalDescontoDoeRelTrab, "5.090.0.2") \
    X(cvN4_13SalDescontoServMilitar, "5.090.0.3") \
    X(cvN4_13SalDescontoOutSituacoes, "5.090.0.9") \
    X(cvN4_13MatProEmpresa, "5.510.0.0") \
    X(cvN4_13MatProEmpAdicionalInsalub, "5.510.1.0") \
    X(cvN4_13MatProEmpAdicionalPericul, "5.510.1.1") \
    X(cvN4_13MatProEmpAdicionalNoturno, "5.510.1.2") \
    X(cvN4_13MatProEmpAdicionalTempServ, "5.510.1.3") \
    X(cvN4_13MatProEmpAdicionalOutros, "5.510.1.4") \
    X(cvN4_13MatProEmpAdicionalAgrupado, "5.510.1.9") \
    X(cvN4_13MatProEmpMediaHE, "5.510.2.0") \
    X(cvN4_13MatProEmpMediaDSRHE, "5.510.2.1") \
    X(cvN4_13MatProEmpMediaRV, "5.510.2.2") \
    X(cvN4_13MatProEmpMediaDSRRV, "5.510.2.3") \
    X(cvN4_13MatProEmpMediaAgrupada, "5.510.2.9") \
    X(cvN4_13MatProEmpAgrupado, "5.510.9.9") \
    X(cvN4_13_Bolsa_Medico, "5.520.0.0") \
    X(cvN4_Comp13Salario, "6.001.0.0") \
    X(cvN4_Comp13Outros, "6.001.0.1") \
    X(cvN4_Comp13SalarioAgrupado, "6.001.0.9") \
    X(cvN4_Comp13AdicionalInsalub, "6.001.1.0") \
    X(cvN4_Comp13AdicionalPericul, "6.001.1.1") \
    X(cvN4_Comp13AdicionalNoturno, "6.001.1.2") \
    X(cvN4_Comp13AdicionalTempServ, "6.001.1.3") \
    X(cvN4_Comp13AdicionalOutros, "6.001.1.4") \
    X(cvN4_Comp13AdicionalAgrupado, "6.001.1.9") \
    X(cvN4_Comp13MediaHE, "6.001.2.0") \
    X(cvN4_Comp13MediaDSRHE, "6.001.2.1") \
    X(cvN4_Comp13MediaRV, "6.001.2.2") \
    X(cvN4_Comp13MediaDSRRV, "6.001.2.3") \
    X(cvN4_Comp13PensoesJudiciais, "6.001.8.0") \
    X(cvN4_Comp13PensoesAlimenticias, "6.001.8.1") \
    X(cvN4_Comp13PrevComplementar, "6.001.8.2") \
    X(cvN4_Comp13MediaAgrupada, "6.001.2.9") \
    X(cvN4_Comp13Agrupado, "6.001.9.9") \
    X(cvN4_Comp13ProvidenciaComplementar, "") \
    X(cvN4_Comp13MatEmpresa, "6.010.0.0") \
    X(cvN4_Comp13MatEmpresaAdicionalInsalub, "6.010.1.0") \
    X(cvN4_Comp13MatEmpresaAdicionalPericul, "6.010.1.1") \
    X(cvN4_Comp13MatEmpresaAdicionalNoturno, "6.010.1.2") \
    X(cvN4_Comp13MatEmpresaAdicionalTempServ, "6.010.1.3") \
    X(cvN4_Comp13MatEmpresaAdicionalOutros, "6.010.1.4") \
    X(cvN4_Comp13MatEmpresaAdicionalAgrupado, "6.010.1.9") \
    X(cvN4_Comp13MatEmpresaMediaHE, "6.010.2.0") \
    X(cvN4_Comp13MatEmpresaMediaDSRHE, "6.010.2.1") \
    X(cvN4_Comp13MatEmpresaMediaRV, "6.010.2.2") \
    X(cvN4_Comp13MatEmpresaMediaDSRRV, "6.010.2.3") \
    X(cvN4_Comp13MatEmpresaMediaAgrupada, "6.010.2.9") \
    X(cvN4_Comp13MatEmpresaAgrupado, "6.010.9.9") \
    X(cvN4_Comp13AciTrabalho, "6.012.0.0") \
    X(cvN4_Comp13AciTrabalhoAdicionalInsalub, "6.012.1.0") \
    X(cvN4_Comp13AciTrabalhoAdicionalPericul, "6.012.1.1") \
    X(cvN4_Comp13AciTrabalhoAdicionalNoturno, "6.012.1.2") \
    X(cvN4_Comp13AciTrabalhoAdicionalTempServ, "6.012.1.3") \
    X(cvN4_Comp13AciTrabalhoAdicionalOutros, "6.012.1.4") \
    X(cvN4_Comp13AciTrabalhoAdicionalAgrupado, "6.012.1.9") \
    X(cvN4_Comp13AciTrabalhoMediaHE, "6.012.2.0") \
    X(cvN4_Comp13AciTrabalhoMediaDSRHE, "6.012.2.1") \
    X(cvN4_Comp13AciTrabalhoMediaRV, "6.012.2.2") \
    X(cvN4_Comp13AciTrabalhoMediaDSRRV, "6.012.2.3") \
    X(cvN4_Comp13AciTrabalhoMediaAgrupada, "6.012.2.9") \
    X(cvN4_Comp13AciTrabalhoAgrupado, "6.012.9.9") \
    X(cvN4_Comp13AuxDoenca, "6.014.0.0") \
    X(cvN4_Comp13DoeRelTrab, "6.016.0.0") \
    X(cvN4_Comp13DoeRelTrabAdicionalInsalub, "6.016.1.0") \
    X(cvN4_Comp13DoeRelTrabAdicionalPericul, "6.016.1.1") \
    X(cvN4_Comp13DoeRelTrabAdicionalNoturno, "6.016.1.2") \
    X(cvN4_Comp13DoeRelTrabAdicionalTempServ, "6.016.1.3") \
    X(cvN4_Comp13DoeRelTrabAdicionalOutros, "6.016.1.4") \
    X(cvN4_Comp13DoeRelTrabAdicionalAgrupado, "6.016.1.9") \
    X(cvN4_Comp13DoeRelTrabMediaHE, "6.016.2.0") \
    X(cvN4_Comp13DoeRelTrabMediaDSRHE, "6.016.2.1") \
    X(cvN4_Comp13DoeRelTrabMediaRV, "6.016.2.2") \
    X(cvN4_Comp13DoeRelTrabMediaDSRRV, "6.016.2.3") \
    X(cvN4_Comp13DoeRelTrabMediaAgrupada, "6.016.2.9") \
    X(cvN4_Comp13DoeRelTrabAgrupado, "6.016.9.9") \
    X(cvN4_Comp13ServMilitar, "6.018.0.0") \
    X(cvN4_Comp13ServMilitarAdicionalInsalub, "6.018.1.0") \
    X(cvN4_Comp13ServMilitarAdicionalPericul, "6.018.1.1") \
    X(cvN4_Comp13ServMilitarAdicionalNoturno, "6.018.1.2") \
    X(cvN4_Comp13ServMilitarAdicionalTempServ, "6.018.1.3") \
    X(cvN4_Comp13ServMilitarAdicionalOutros, "6.018.1.4") \
    X(cvN4_Comp13ServMilitarAdicionalAgrupado, "6.018.1.9") \
    X(cvN4_Comp13ServMilitarMediaHE, "6.018.2.0") \
    X(cvN4_Comp13ServMilitarMediaDSRHE, "6.018.2.1") \
    X(cvN4_Comp13ServMilitarMediaRV, "6.018.2.2") \
    X(cvN4_Comp13ServMilitarMediaDSRRV, "6.018.2.3") \
    X(cvN4_Comp13ServMilitarMediaAgrupada, "6.018.2.9") \
    X(cvN4_Comp13ServMilitarAgrupado, "6.018.9.9") \
    X(cvN4_Comp13OutrasSituacoes, "6.020.0.0") \
    X(cvN4_Comp13OutrasSituacoesAdicInsalub, "6.020.1.0") \
    X(cvN4_Comp13OutrasSituacoesAdicPericul, "6.020.1.1") \
    X(cvN4_Comp13OutrasSituacoesAdicNoturno, "6.020.1.2") \
    X(cvN4_Comp13OutrasSituacoesAdicTempServ, "6.020.1.3") \
    X(cvN4_Comp13OutrasSituacoesAdicOutros, "6.020.1.4") \
    X(cvN4_Comp13OutrasSituacoesAdicAgrupado, "6.020.1.9") \
    X(cvN4_Comp13OutrasSituacoesMediaHE, "6.020.2.0") \
    X(cvN4_Comp13OutrasSituacoesMediaDSRHE, "6.020.2.1") \
    X(cvN4_Comp13OutrasSituacoesMediaRV, "6.020.2.2") \
    X(cvN4_Comp13OutrasSituacoesMediaDSRRV, "6.020.2.3") \
    X(cvN4_Comp13OutrasSituacoesMediaAgrupada, "6.020.2.9") \
    X(cvN4_Comp13OutrasSituacoesAgrupada, "6.020.9.9") \
    X(cvN4_Comp13SalMensalidadeSindical, "6.070.0.0") \
    X(cvN4_Comp13SalContribuicaoSindical, "6.070.0.1") \
    X(cvN4_Comp13SalContribuicaoFederativa, "6.070.0.2") \
    X(cvN4_Comp13SalTaxaAssistencial, "6.070.0.3") \
    X(cvN4_Comp13SalReversaoSalarial, "6.070.0.4") \
    X(cvN4_Comp13SalSubvencaoPatronal, "6.070.0.5") \
    X(cvN4_Comp13SalSubsidioConjuge, "6.070.0.6") \
    X(cvN4_Comp13Desconto13Salario, "6.080.0.0") \
    X(cvN4_Comp13DescontoAciTrabalho, "6.090.0.0") \
    X(cvN4_Comp13DescontoAuxDoenca, "6.090.0.1") \
    X(cvN4_Comp13DescontoDoeRelTrab, "6.090.0.2") \
    X(cvN4_Comp13DescontoServMilitar, "6.090.0.3") \
    X(cvN4_Comp13DescontoOutSituacoes, "6.090.0.4") \
    X(cvN4_Comp13MatProEmpresa, "6.610.0.0") \
    X(cvN4_Comp13MatProEmpAdicionalInsalub, "6.610.1.0") \
    X(cvN4_Comp13MatProEmpAdicionalPericul, "6.610.1.1") \
    X(cvN4_Comp13MatProEmpAdicionalNoturno, "6.610.1.2") \
    X(cvN4_Comp13MatProEmpAdicionalTempServ, "6.610.1.3") \
    X(cvN4_Comp13MatProEmpAdicionalOutros, "6.610.1.4") \
    X(cvN4_Comp13MatProEmpAdicionalAgrupado, "6.610.1.9") \
    X(cvN4_Comp13MatProEmpMediaHE, "6.610.2.0") \
    X(cvN4_Comp13MatProEmpMediaDSRHE, "6.610.2.1") \
    X(cvN4_Comp13MatProEmpMediaRV, "6.610.2.2") \
    X(cvN4_Comp13MatProEmpMediaDSRRV, "6.610.2.3") \
    X(cvN4_Comp13MatProEmpMediaAgrupada, "6.610.2.9") \
    X(cvN4_Comp13MatProEmpAgrupado, "6.610.9.9") \
    X(cvN4_Comp13_Bolsa_Medico, "6.620.0.0") \
    X(cvN4_RescisaoSaldoSalario, "7.001.0.0") \
    X(cvN4_RescisaoDiversos, "7.001.0.7") \
    X(cvN4_RescisaoMultas, "7.001.1.0") \
    X(cvN4_RescisaoIndenizacoes, "7.001.1.1") \
    X(cvN4_RescisaoDescansoIndenizado, "7.001.1.2") \
    X(cvN4_RescisaoTerminoContrato, "7.001.1.3") \
    X(cvN4_RescisaoIndenizacaoBEm, "7.001.1.4") \
    X(cvN4_RescisaoAvisoPrevioDescontado, "7.001.2.0") \
    X(cvN4_RescisaoAvisoPrevioDescAdicIns, "7.001.2.1") \
    X(cvN4_RescisaoAvisoPrevioDescAdicPer, "7.001.2.2") \
    X(cvN4_RescisaoAvisoPrevioDescAdicNot, "7.001.2.3") \
    X(cvN4_RescisaoAvisoPrevioDescAdicionais, "7.001.2.4") \
    X(cvN4_RescisaoAvisoPrevioDescMediaHE, "7.001.2.5") \
    X(cvN4_RescisaoAvisoPrevioDescMediaDSRHE, "7.001.2.6") \
    X(cvN4_RescisaoAvisoPrevioDescMediaRV, "7.001.2.7") \
    X(cvN4_RescisaoAvisoPrevioDescMediaDSRRV, "7.001.2.8") \
    X(cvN4_RescisaoAvisoPrevioDescMedias, "7.001.2.9") \
    X(cvN4_RescisaoAvisoPrevioIndenizado, "7.001.3.0") \
    X(cvN4_RescisaoAvisoPrevioAdicInsalub, "7.001.3.1") \
    X(cvN4_RescisaoAvisoPrevioAdicPericul, "7.001.3.2") \
    X(cvN4_RescisaoAvisoPrevioAdicNoturno, "7.001.3.3") \
    X(cvN4_RescisaoAvisoPrevioAdicionais, "7.001.3.4") \
    X(cvN4_RescisaoAvisoPrevioMediaHE, "7.001.3.5") \
    X(cvN4_RescisaoAvisoPrevioMediaDSRHE, "7.001.3.6") \
    X(cvN4_RescisaoAvisoPrevioMediaRV, "7.001.3.7") \
    X(cvN4_RescisaoAvisoPrevioMediaDSRRV, "7.001.3.8") \
    X(cvN4_RescisaoAvisoPrevioMedias, "7.001.3.9") \
    X(cvN4_RescisaoEConsignadoDesconto, "7.001.4.1") \
    X(cvN4_RescisaoFeriasProporc, "7.010.0.0") \
    X(cvN4_RescisaoFeriasProporcAdicInsalub, "7.010.1.0") \
    X(cvN4_RescisaoFeriasProporcAdicPericul, "7.010.1.1") \
    X(cvN4_RescisaoFeriasProporcAdicNoturno, "7.010.1.2") \
    X(cvN4_RescisaoFeriasProporcAdicTempServ, "7.010.1.3") \
    X(cvN4_RescisaoFeriasProporcAdicOutros, "7.010.1.4") \
    X(cvN4_RescisaoFeriasProporcAdicAgrup, "7.010.1.9") \
    X(cvN4_RescisaoFeriasProporcMediaHE, "7.010.2.0") \
    X(cvN4_RescisaoFeriasProporcMediaDSRHE, "7.010.2.1") \
    X(cvN4_RescisaoFeriasProporcMediaRV, "7.010.2.2") \
    X(cvN4_RescisaoFeriasProporcMediaDSRRV, "7.010.2.3") \
    X(cvN4_RescisaoFeriasProporcMediaAgrup, "7.010.2.9") \
    X(cvN4_RescisaoFeriasProporcAgrupadas, "7.010.9.9") \
    X(cvN4_RescisaoDescontoFeriasPgtoFolha, "7.011.0.0") \
    X(cvN4_Rescisao1_3FeriasProporc, "7.012.0.0") \
    X(cvN4_RescisaoFeriasPropInd, "7.020.0.0") \
    X(cvN4_RescisaoFeriasPropIndAdicInsalub, "7.020.1.0") \
    X(cvN4_RescisaoFeriasPropIndAdicPericul, "7.020.1.1") \
    X(cvN4_RescisaoFeriasPropIndAdicNoturno, "7.020.1.2") \
    X(cvN4_RescisaoFeriasPropIndAdicTempServ, "7.020.1.3") \
    X(cvN4_RescisaoFeriasPropIndAdicOutros, "7.020.1.4") \
    X(cvN4_RescisaoFeriasPropIndAdicAgrup, "7.020.1.9") \
    X(cvN4_RescisaoFeriasPropIndMediaHE, "7.020.2.0") \
    X(cvN4_RescisaoFeriasPropIndMediaDSRHE, "7.020.2.1") \
    X(cvN4_RescisaoFeriasPropIndMediaRV, "7.020.2.2") \
    X(cvN4_RescisaoFeriasPropIndMediaDSRRV, "7.020.2.3") \
    X(cvN4_RescisaoFeriasPropIndMediaAgrup, "7.020.2.9") \
    X(cvN4_RescisaoFeriasPropIndAgrupadas, "7.020.9.9") \
    X(cvN4_Rescisao1_3FeriasPropInd, "7.021.0.0") \
    X(cvN4_RescisaoFeriasVenc, "7.030.0.0") \
    X(cvN4_RescisaoFeriasVencAdicInsalub, "7.030.1.0") \
    X(cvN4_RescisaoFeriasVencAdicPericul, "7.030.1.1") \
    X(cvN4_RescisaoFeriasVencAdicNoturno, "7.030.1.2") \
    X(cvN4_RescisaoFeriasVencAdicTempServ, "7.030.1.3") \
    X(cvN4_RescisaoFeriasVencAdicOutros, "7.030.1.4") \
    X(cvN4_RescisaoFeriasVencAdicAgrup, "7.030.1.9") \
    X(cvN4_RescisaoFeriasVencMediaHE, "7.030.2.0") \
    X(cvN4_RescisaoFeriasVencMediaDSRHE, "7.030.2.1") \
    X(cvN4_RescisaoFeriasVencMediaRV, "7.030.2.2") \
    X(cvN4_RescisaoFeriasVencMediaDSRRV, "7.030.2.3") \
    X(cvN4_RescisaoFeriasVencMediaAgrup, "7.030.2.9") \
    X(cvN4_RescisaoFeriasVencAgrupadas, "7.030.9.9") \
    X(cvN4_Rescisao1_3FeriasVenc, "7.031.0.0") \
    X(cvN4_RescisaoFeriasDobro, "7.032.0.0") \
    X(cvN4_RescisaoFeriasDobroAdicInsalub, "7.032.1.0") \
    X(cvN4_RescisaoFeriasDobroAdicPericul, "7.032.1.1") \
    X(cvN4_RescisaoFeriasDobroAdicNoturno, "7.032.1.2") \
    X(cvN4_RescisaoFeriasDobroAdicTempServ, "7.032.1.3") \
    X(cvN4_RescisaoFeriasDobroAdicOutros, "7.032.1.4") \
    X(cvN4_RescisaoFeriasDobroAdicAgrup, "7.032.1.9") \
    X(cvN4_RescisaoFeriasDobroMediaHE, "7.032.2.0") \
    X(cvN4_RescisaoFeriasDobroMediaDSRHE, "7.032.2.1") \
    X(cvN4_RescisaoFeriasDobroMediaRV, "7.032.2.2") \
    X(cvN4_RescisaoFeriasDobroMediaDSRRV, "7.032.2.3") \
    X(cvN4_RescisaoFeriasDobroMediaAgrup, "7.032.2.9") \
    X(cvN4_RescisaoFeriasDobroAgrupadas, "7.032.9.9") \
    X(cvN4_Rescisao1_3FeriasDobro, "7.033.0.0") \
    X(cvN4_Rescisao13Salario, "7.050.0.0") \
    X(cvN4_Rescisao13SalAdicionalInsalub, "7.050.1.0") \
    X(cvN4_Rescisao13SalAdicionalPericul, "7.050.1.1") \
    X(cvN4_Rescisao13SalAdicionalNoturno, "7.050.1.2") \
    X(cvN4_Rescisao13SalAdicionalTempServ, "7.050.1.3") \
    X(cvN4_Rescisao13SalAdicionalOutros, "7.050.1.4") \
    X(cvN4_Rescisao13SalAdicionalAgrupado, "7.050.1.9") \
    X(cvN4_Rescisao13SalMediaHE, "7.050.2.0") \
    X(cvN4_Rescisao13SalMediaDSRHE, "7.050.2.1") \
    X(cvN4_Rescisao13SalMediaRV, "7.050.2.2") \
    X(cvN4_Rescisao13SalMediaDSRRV, "7.050.2.3") \
    X(cvN4_Rescisao13SalMediaAgrupada, "7.050.2.9") \
    X(cvN4_Rescisao13SalAgrupado, "7.050.9.9") \
    X(cvN4_Rescisao13SalarioIndenizado, "7.060.0.0") \
    X(cvN4_Rescisao13SalIndAdicionalInsalub, "7.060.1.0") \
    X(cvN4_Rescisao13SalIndAdicionalPericul, "7.060.1.1") \
    X(cvN4_Rescisao13SalIndAdicionalNoturno, "7.060.1.2") \
    X(cvN4_Rescisao13SalIndAdicionalTempServ, "7.060.1.3") \
    X(cvN4_Rescisao13SalIndAdicionalOutros, "7.060.1.4") \
    X(cvN4_Rescisao13SalIndAdicionalAgrupado, "7.060.1.9") \
    X(cvN4_Rescisao13SalIndMediaHE, "7.060.2.0") \
    X(cvN4_Rescisao13SalIndMediaDSRHE, "7.060.2.1") \
    X(cvN4_Rescisao13SalIndMediaRV, "7.060.2.2") \
    X(cvN4_Rescisao13SalIndMediaDSRRV, "7.060.2.3") \
    X(cvN4_Rescisao13SalIndMediaAgrupada, "7.060.2.9") \
    X(cvN4_Rescisao13SalIndAgrupado, "7.060.9.9") \
    X(cvN4_RescisaoDescontoAdto13PgtoFolha, "7.061.0.0") \
    X(cvN4_RescisaoDescontoAdto13Pago, "7.061.0.1") \
    X(cvN4_RescisaoDesconto13SalPago, "7.061.0.2") \
    X(cvN4_RescisaoDiferencaPgto13Sal, "7.061.1.0") \
    X(cvN4_RescisaoDesconto13SalMatEmpPago, "7.061.2.0") \
    X(cvN4_Rescisao13SalMatEmpresa, "7.070.0.0") \
    X(cvN4_Rescisao13SalMatEmpAdicInsalub, "7.070.1.0") \
    X(cvN4_Rescisao13SalMatEmpAdicPericul, "7.070.1.1") \
    X(cvN4_Rescisao13SalMatEmpAdicNoturno, "7.070.1.2") \
    X(cvN4_Rescisao13SalMatEmpAdicTempServ, "7.070.1.3") \
    X(cvN4_Rescisao13SalMatEmpAdicOutros, "7.070.1.4") \
    X(cvN4_Rescisao13SalMatEmpAdicAgrup, "7.070.1.9") \
    X(cvN4_Rescisao13SalMatEmpMediaHE, "7.070.2.0") \
    X(cvN4_Rescisao13SalMatEmpMediaDSRHE, "7.070.2.1") \
    X(cvN4_Rescisao13SalMatEmpMediaRV, "7.070.2.2") \
    X(cvN4_Rescisao13SalMatEmpMediaDSRRV, "7.070.2.3") \
    X(cvN4_Rescisao13SalMatEmpMediaAgrup, "7.070.2.9") \
    X(cvN4_Rescisao13SalMatEmpAgrupada, "7.070.9.9") \
    X(cvN4_RescisaoDesconto13SalMatEmpresa, "7.071.0.0") \
    X(cvN4_Rescisao13SalAciTrabalho, "7.080.0.0") \
    X(cvN4_Rescisao13SalAciTrabAdicInsalub, "7.080.1.0") \
    X(cvN4_Rescisao13SalAciTrabAdicPericul, "7.080.1.1") \
    X(cvN4_Rescisao13SalAciTrabAdicNoturno, "7.080.1.2") \
    X(cvN4_Rescisao13SalAciTrabAdicTempServ, "7.080.1.3") \
    X(cvN4_Rescisao13SalAciTrabAdicOutros, "7.080.1.4") \
    X(cvN4_Rescisao13SalAciTrabAdicAgrup, "7.080.1.9") \
    X(cvN4_Rescisao13SalAciTrabMediaHE, "7.080.2.0") \
    X(cvN4_Rescisao13SalAciTrabMediaDSRHE, "7.080.2.1") \
    X(cvN4_Rescisao13SalAciTrabMediaRV, "7.080.2.2") \
    X(cvN4_Rescisao13SalAciTrabMediaDSRRV, "7.080.2.3") \
    X(cvN4_Rescisao13SalAciTrabMediaAgrup, "7.080.2.9") \
    X(cvN4_Rescisao13SalAciTrabAgrupada, "7.080.9.9") \
    X(cvN4_RescisaoDesconto13SalAciTrabalho, "7.081.0.0") \
    X(cvN4_Rescisao13SalServMilitar, "7.090.0.0") \
    X(cvN4_Rescisao13SalServMilAdicInsalub, "7.090.1.0") \
    X(cvN4_Rescisao13SalServMilAdicPericul, "7.090.1.1") \
    X(cvN4_Rescisao13SalServMilAdicNoturno, "7.090.1.2") \
    X(cvN4_Rescisao13SalServMilAdicTempServ, "7.090.1.3") \
    X(cvN4_Rescisao13SalServMilAdicOutros, "7.090.1.4") \
    X(cvN4_Rescisao13SalServMilAdicAgrup, "7.090.1.9") \
    X(cvN4_Rescisao13SalServMilMediaHE, "7.090.2.0") \
    X(cvN4_Rescisao13SalServMilMediaDSRHE, "7.090.2.1") \
    X(cvN4_Rescisao13SalServMilMediaRV, "7.090.2.2") \
    X(cvN4_Rescisao13SalServMilMediaDSRRV, "7.090.2.3") \
    X(cvN4_Rescisao13SalServMilMediaAgrup, "7.090.2.9") \
    X(cvN4_Rescisao13SalServMilAgrupada, "7.090.9.9") \
    X(cvN4_RescisaoDesconto13SalServMilitar, "7.091.0.0") \
    X(cvN4_Rescisao13SalMatEmpCidada, "7.170.0.0") \
    X(cvN4_Rescisao13SalMatEmpCidAdicInsalub, "7.170.1.0") \
    X(cvN4_Rescisao13SalMatEmpCidAdicPericul, "7.170.1.1") \
    X(cvN4_Rescisao13SalMatEmpCidAdicNoturno, "7.170.1.2") \
    X(cvN4_Rescisao13SalMatEmpCidAdicTempServ, "7.170.1.3") \
    X(cvN4_Rescisao13SalMatEmpCidAdicOutros, "7.170.1.4") \
    X(cvN4_Rescisao13SalMatEmpCidAdicAgrup, "7.170.1.9") \
    X(cvN4_Rescisao13SalMatEmpCidMediaHE, "7.170.2.0") \
    X(cvN4_Rescisao13SalMatEmpCidMediaDSRHE, "7.170.2.1") \
    X(cvN4_Rescisao13SalMatEmpCidMediaRV, "7.170.2.2") \
    X(cvN4_Rescisao13SalMatEmpCidMediaDSRRV, "7.170.2.3") \
    X(cvN4_Rescisao13SalMatEmpCidMediaAgrup, "7.170.2.9") \
    X(cvN4_Rescisao13SalMatEmpCidAgrupada, "7.170.9.9") \
    X(cvN4_Rescisao13MatProEmpresa, "7.710.0.0") \
    X(cvN4_Rescisao13MatProEmpAdicionalInsalub, "7.710.1.0") \
    X(cvN4_Rescisao13MatProEmpAdicionalPericul, "7.710.1.1") \
    X(cvN4_Rescisao13MatProEmpAdicionalNoturno, "7.710.1.2") \
    X(cvN4_Rescisao13MatProEmpAdicionalTempServ, "7.710.1.3") \
    X(cvN4_Rescisao13MatProEmpAdicionalOutros, "7.710.1.4") \
    X(cvN4_Rescisao13MatProEmpAdicionalAgrupado, "7.710.1.9") \
    X(cvN4_Rescisao13MatProEmpMediaHE, "7.710.2.0") \
    X(cvN4_Rescisao13MatProEmpMediaDSRHE, "7.710.2.1") \
    X(cvN4_Rescisao13MatProEmpMediaRV, "7.710.2.2") \
    X(cvN4_Rescisao13MatProEmpMediaDSRRV, "7.710.2.3") \
    X(cvN4_Rescisao13MatProEmpMediaAgrupada, "7.710.2.9") \
    X(cvN4_Rescisao13MatProEmpAgrupado, "7.710.9.9") \
    X(cvN4_Rescisao13_Bolsa_Medico, "7.720.0.0") \
    X(cvN4_SituacaoMaternidade, "8.001.0.0") \
    X(cvN4_SituacaoMaternidadeAdicInsalub, "8.001.1.0") \
    X(cvN4_SituacaoMaternidadeAdicPericul, "8.001.1.1") \
    X(cvN4_SituacaoMaternidadeAdicNoturno, "8.001.1.2") \
    X(cvN4_SituacaoMaternidadeAdicTempServ, "8.001.1.3") \
    X(cvN4_SituacaoMaternidadeAdicOutros, "8.001.1.4") \
    X(cvN4_SituacaoMaternidadeAdicAgrup, "8.001.1.9") \
    X(cvN4_SituacaoMaternidadeMediaHE, "8.001.2.0") \
    X(cvN4_SituacaoMaternidadeMediaDSRHE, "8.001.2.1") \
    X(cvN4_SituacaoMaternidadeMediaRV, "8.001.2.2") \
    X(cvN4_SituacaoMaternidadeMediaDSRRV, "8.001.2.3") \
    X(cvN4_SituacaoMaternidadeMediaAgrup, "8.001.2.9") \
    X(cvN4_SituacaoMatEmpresa, "8.005.0.0") \
    X(cvN4_SituacaoMatEmpresaAdicInsalub, "8.005.1.0") \
    X(cvN4_SituacaoMatEmpresaAdicPericul, "8.005.1.1") \
    X(cvN4_SituacaoMatEmpresaAdicNoturno, "8.005.1.2") \
    X(cvN4_SituacaoMatEmpresaAdicTempServ, "8.005.1.3") \
    X(cvN4_SituacaoMatEmpresaAdicOutros, "8.005.1.4") \
    X(cvN4_SituacaoMatEmpresaAdicAgrup, "8.005.1.9") \
    X(cvN4_SituacaoMatEmpresaMediaHE, "8.005.2.0") \
    X(cvN4_SituacaoMatEmpresaMediaDSRHE, "8.005.2.1") \
    X(cvN4_SituacaoMatEmpresaMediaRV, "8.005.2.2") \
    X(cvN4_SituacaoMatEmpresaMediaDSRRV, "8.005.2.3") \
    X(cvN4_SituacaoMatEmpresaMediaAgrup, "8.005.2.9") \
    X(cvN4_SituacaoMatEmpresaMdAgrup, "8.005.9.9") \
    X(cvN4_SituacaoAuxDoenca, "8.010.0.0") \
    X(cvN4_SituacaoAuxDoencaAdicInsalub, "8.010.1.0") \
    X(cvN4_SituacaoAuxDoencaAdicPericul, "8.010.1.1") \
    X(cvN4_SituacaoAuxDoencaAdicNoturno, "8.010.1.2") \
    X(cvN4_SituacaoAuxDoencaAdicTempServ, "8.010.1.3") \
    X(cvN4_SituacaoAuxDoencaAdicOutros, "8.010.1.4") \
    X(cvN4_SituacaoAuxDoencaAdicAgrup, "8.010.1.9") \
    X(cvN4_SituacaoAuxDoencaMediaHE, "8.010.2.0") \
    X(cvN4_SituacaoAuxDoencaMediaDSRHE, "8.010.2.1") \
    X(cvN4_SituacaoAuxDoencaMediaRV, "8.010.2.2") \
    X(cvN4_SituacaoAuxDoencaMediaDSRRV, "8.010.2.3") \
    X(cvN4_SituacaoAuxDoencaMediaAgrup, "8.010.2.9") \
    X(cvN4_SituacaoAuxDoenca15, "8.015.0.0") \
    X(cvN4_SituacaoAuxDoenca15AdicInsalub, "8.015.1.0") \
    X(cvN4_SituacaoAuxDoenca15AdicPericul, "8.015.1.1") \
    X(cvN4_SituacaoAuxDoenca15AdicNoturno, "8.015.1.2") \
    X(cvN4_SituacaoAuxDoenca15AdicTempServ, "8.015.1.3") \
    X(cvN4_SituacaoAuxDoenca15AdicOutros, "8.015.1.4") \
    X(cvN4_SituacaoAuxDoenca15AdicAgrup, "8.015.1.9") \
    X(cvN4_SituacaoAuxDoenca15MediaHE, "8.015.2.0") \
    X(cvN4_SituacaoAuxDoenca15MediaDSRHE, "8.015.2.1") \
    X(cvN4_SituacaoAuxDoenca15MediaRV, "8.015.2.2") \
    X(cvN4_SituacaoAuxDoenca15MediaDSRRV, "8.015.2.3") \
    X(cvN4_SituacaoAuxDoenca15MediaAgrup, "8.015.2.9") \
    X(cvN4_SituacaoAuxDoenca15SemIncidSal, "8.015.3.0") \
    X(cvN4_SituacaoAuxDoenca15SemIncidAdIns, "8.015.4.0") \
    X(cvN4_SituacaoAuxDoenca15SemIncidAdPer, "8.015.4.1") \
    X(cvN4_SituacaoAuxDoenca15SemIncidAdNot, "8.015.4.2") \
    X(cvN4_SituacaoAuxDoenca15SemIncidAdServ, "8.015.4.3") \
    X(cvN4_SituacaoAuxDoenca15SemIncidAdOut, "8.015.4.4") \
    X(cvN4_SituacaoDoeRelTrab, "8.020.0.0") \
    X(cvN4_SituacaoDoeRelTrabAdicInsalub, "8.020.1.0") \
    X(cvN4_SituacaoDoeRelTrabAdicPericul, "8.020.1.1") \
    X(cvN4_SituacaoDoeRelTrabAdicNoturno, "8.020.1.2") \
    X(cvN4_SituacaoDoeRelTrabAdicTempServ, "8.020.1.3") \
    X(cvN4_SituacaoDoeRelTrabAdicOutros, "8.020.1.4") \
    X(cvN4_SituacaoDoeRelTrabAdicAgrup, "8.020.1.9") \
    X(cvN4_SituacaoDoeRelTrabMediaHE, "8.020.2.0") \
    X(cvN4_SituacaoDoeRelTrabMediaDSRHE, "8.020.2.1") \
    X(cvN4_SituacaoDoeRelTrabMediaRV, "8.020.2.2") \
    X(cvN4_SituacaoDoeRelTrabMediaDSRRV, "8.020.2.3") \
    X(cvN4_SituacaoDoeRelTrabMediaAgrup, "8.020.2.9") \
    X(cvN4_SituacaoAciTrabalho, "8.030.0.0") \
    X(cvN4_SituacaoAciTrabalhoAdicInsalub, "8.030.1.0") \
    X(cvN4_SituacaoAciTrabalhoAdicPericul, "8.030.1.1") \
    X(cvN4_SituacaoAciTrabalhoAdicNoturno, "8.030.1.2") \
    X(cvN4_SituacaoAciTrabalhoAdicTempServ, "8.030.1.3") \
    X(cvN4_SituacaoAciTrabalhoAdicOutros, "8.030.1.4") \
    X(cvN4_SituacaoAciTrabalhoAdicAgrup, "8.030.1.9") \
    X(cvN4_SituacaoAciTrabalhoMediaHE, "8.030.2.0") \
    X(cvN4_SituacaoAciTrabalhoMediaDSRHE, "8.030.2.1") \
    X(cvN4_SituacaoAciTrabalhoMediaRV, "8.030.2.2") \
    X(cvN4_SituacaoAciTrabalhoMediaDSRRV, "8.030.2.3") \
    X(cvN4_SituacaoAciTrabalhoMediaAgrup, "8.030.2.9") \
    X(cvN4_SituacaoAciTrabalho15, "8.035.0.0") \
    X(cvN4_SituacaoAciTrabalho15AdicInsalub, "8.035.1.0") \
    X(cvN4_SituacaoAciTrabalho15AdicPericul, "8.035.1.1") \
    X(cvN4_SituacaoAciTrabalho15AdicNoturno, "8.035.1.2") \
    X(cvN4_SituacaoAciTrabalho15AdicTempServ, "8.035.1.3") \
    X(cvN4_SituacaoAciTrabalho15AdicOutros, "8.035.1.4") \
    X(cvN4_SituacaoAciTrabalho15AdicAgrup, "8.035.1.9") \
    X(cvN4_SituacaoAciTrabalho15MediaHE, "8.035.2.0") \
    X(cvN4_SituacaoAciTrabalho15MediaDSRHE, "8.035.2.1") \
    X(cvN4_SituacaoAciTrabalho15MediaRV, "8.035.2.2") \
    X(cvN4_SituacaoAciTrabalho15MediaDSRRV, "8.035.2.3") \
    X(cvN4_SituacaoAciTrabalho15MediaAgrup, "8.035.2.9") \
    X(cvN4_SituacaoAciTrabalho15SemIncidSal, "8.035.3.0") \
    X(cvN4_SituacaoAciTrabalho15SemIncidAdIns, "8.035.4.0") \
    X(cvN4_SituacaoAciTrabalho15SemIncidAdPer, "8.035.4.1") \
    X(cvN4_SituacaoAciTrabalho15SemIncidAdNot, "8.035.4.2") \
    X(cvN4_SituacaoAciTrabalho15SemIncidAdSer, "8.035.4.3") \
    X(cvN4_SituacaoAciTrabalho15SemIncidAdOut, "8.035.4.4") \
    X(cvN4_SituacaoAciTrabalho15SemIncidAdAgr, "8.035.9.9") \
    X(cvN4_SituacaoServMilitar, "8.040.0.0") \
    X(cvN4_SituacaoServMilitarAdicInsalub, "8.040.1.0") \
    X(cvN4_SituacaoServMilitarAdicPericul, "8.040.1.1") \
    X(cvN4_SituacaoServMilitarAdicNoturno, "8.040.1.2") \
    X(cvN4_SituacaoServMilitarAdicTempServ, "8.040.1.3") \
    X(cvN4_SituacaoServMilitarAdicOutros, "8.040.1.4") \
    X(cvN4_SituacaoServMilitarAdicAgrup, "8.040.1.9") \
    X(cvN4_SituacaoServMilitarMediaHE, "8.040.2.0") \
    X(cvN4_SituacaoServMilitarMediaDSRHE, "8.040.2.1") \
    X(cvN4_SituacaoServMilitarMediaRV, "8.040.2.2") \
    X(cvN4_SituacaoServMilitarMediaDSRRV, "8.040.2.3") \
    X(cvN4_SituacaoServMilitarMediaAgrup, "8.040.2.9") \
    X(cvN4_SituacaoApoInvalidez, "8.050.0.0") \
    X(cvN4_SituacaoApoInvalidezAdicInsalub, "8.050.1.0") \
    X(cvN4_SituacaoApoInvalidezAdicPericul, "8.050.1.1") \
    X(cvN4_SituacaoApoInvalidezAdicNoturno, "8.050.1.2") \
    X(cvN4_SituacaoApoInvalidezAdicTempServ, "8.050.1.3") \
    X(cvN4_SituacaoApoInvalidezAdicOutros, "8.050.1.4") \
    X(cvN4_SituacaoApoInvalidezAdicAgrup, "8.050.1.9") \
    X(cvN4_SituacaoApoInvalidezMediaHE, "8.050.2.0") \
    X(cvN4_SituacaoApoInvalidezMediaDSRHE, "8.050.2.1") \
    X(cvN4_SituacaoApoInvalidezMediaRV, "8.050.2.2") \
    X(cvN4_SituacaoApoInvalidezMediaDSRRV, "8.050.2.3") \
    X(cvN4_SituacaoApoInvalidezMediaAgrup, "8.050.2.9") \
    X(cvN4_SituacaoMandatoSind, "8.055.0.0") \
    X(cvN4_SituacaoMandatoSindAdicInsalub, "8.055.1.0") \
    X(cvN4_SituacaoMandatoSindAdicPericul, "8.055.1.1") \
    X(cvN4_SituacaoMandatoSindAdicNoturno, "8.055.1.2") \
    X(cvN4_SituacaoMandatoSindAdicTempServ, "8.055.1.3") \
    X(cvN4_SituacaoMandatoSindAdicOutros, "8.055.1.4") \
    X(cvN4_SituacaoMandatoSindAdicAgrup, "8.055.1.9") \
    X(cvN4_SituacaoMandatoSindMediaHE, "8.055.2.0") \
    X(cvN4_SituacaoMandatoSindMediaDSRHE, "8.055.2.1") \
    X(cvN4_SituacaoMandatoSindMediaRV, "8.055.2.2") \
    X(cvN4_SituacaoMandatoSindMediaDSRRV, "8.055.2.3") \
    X(cvN4_SituacaoMandatoSindMediaAgrup, "8.055.2.9") \
    X(cvN4_SituacaoLicencaSemVencimentos, "8.060.0.0") \
    X(cvN4_SituacaoProMatEmpresa, "8.070.0.0") \
    X(cvN4_SituacaoProMatEmpresaAdicInsalub, "8.070.1.0") \
    X(cvN4_SituacaoProMatEmpresaAdicPericul, "8.070.1.1") \
    X(cvN4_SituacaoProMatEmpresaAdicNoturno, "8.070.1.2") \
    X(cvN4_SituacaoProMatEmpresaAdicTempServ, "8.070.1.3") \
    X(cvN4_SituacaoProMatEmpresaAdicOutros, "8.070.1.4") \
    X(cvN4_SituacaoProMatEmpresaAdicAgrup, "8.070.1.9") \
    X(cvN4_SituacaoProMatEmpresaMediaHE, "8.070.2.0") \
    X(cvN4_SituacaoProMatEmpresaMediaDSRHE, "8.070.2.1") \
    X(cvN4_SituacaoProMatEmpresaMediaRV, "8.070.2.2") \
    X(cvN4_SituacaoProMatEmpresaMediaDSRRV, "8.070.2.3") \
    X(cvN4_SituacaoProMatEmpresaMediaAgrup, "8.070.2.9") \
    X(cvN4_SituacaoProMatEmpresaMdAgrup, "8.070.9.9") \
    X(cvN4_SituacaoOutras, "8.080.0.0") \
    X(cvN4_SituacaoOutrasAdicInsalub, "8.080.1.0") \
    X(cvN4_SituacaoOutrasAdicPericul, "8.080.1.1") \
    X(cvN4_SituacaoOutrasAdicNoturno, "8.080.1.2") \
    X(cvN4_SituacaoOutrasAdicTempServ, "8.080.1.3") \
    X(cvN4_SituacaoOutrasAdicOutros, "8.080.1.4") \
    X(cvN4_SituacaoOutrasAdicAgrup, "8.080.1.9") \
    X(cvN4_SituacaoOutrasMediaHE, "8.080.2.0") \
    X(cvN4_SituacaoOutrasMediaDSRHE, "8.080.2.1") \
    X(cvN4_SituacaoOutrasMediaRV, "8.080.2.2") \
    X(cvN4_SituacaoOutrasMediaDSRRV, "8.080.2.3") \
    X(cvN4_SituacaoOutrasMediaAgrup, "8.080.2.9") \
    X(cvN4_SituacaoDescontoMaternidade, "8.090.0.0") \
    X(cvN4_SituacaoDescontoMaternidadeEmp, "8.090.0.1") \
    X(cvN4_SituacaoDescontoDoenca, "8.090.1.0") \
    X(cvN4_SituacaoDescontoDoenca15Dias, "8.090.1.1") \
    X(cvN4_SituacaoDescontoDoencaTrab, "8.090.1.2") \
    X(cvN4_SituacaoDescontoAcidTrab, "8.090.2.0") \
    X(cvN4_SituacaoDescontoAcidTrab15Dias, "8.090.2.1") \
    X(cvN4_SituacaoDescontoServicoMilitar, "8.090.3.1") \
    X(cvN4_SituacaoDescontoAposentInvalidez, "8.090.3.2") \
    X(cvN4_SituacaoDescontoMandatoSindical, "8.090.3.3") \
    X(cvN4_SituacaoDescontoLicSemVencimentos, "8.090.3.4") \
    X(cvN4_SituacaoDescontoOutrasSituacoes, "8.090.3.9") \
    X(cvN4_ArredProvFolhaNormal, "9.001.0.0") \
    X(cvN4_ArredProvAdtoSalarial, "9.001.0.1") \
    X(cvN4_ArredProvFerias, "9.001.0.2") \
    X(cvN4_ArredProvAdto13Salario, "9.001.0.3") \
    X(cvN4_ArredProv13Salario, "9.001.0.4") \
    X(cvN4_ArredProvComp13Salario, "9.001.0.5") \
    X(cvN4_ArredProvDemonstrativoFerias, "9.001.0.6") \
    X(cvN4_ArredProvPagoAd13Salario, "9.001.0.7") \
    X(cvN4_ArredProvPago13Salario, "9.001.0.8") \
    X(cvN4_ArredProv13SalarioComplemento, "9.001.0.9") \
    X(cvN4_ArredProvAdtoSalarioFN, "9.001.0.A") \
    X(cvN4_ArredDescFolhaNormal, "9.001.1.0") \
    X(cvN4_ArredDescAdtoSalarial, "9.001.1.1") \
    X(cvN4_ArredDescFerias, "9.001.1.2") \
    X(cvN4_ArredDescAdto13Salario, "9.001.1.3") \
    X(cvN4_ArredDesc13Salario, "9.001.1.4") \
    X(cvN4_ArredDescComp13Salario, "9.001.1.5") \
    X(cvN4_ArredDescDemonstrativoFerias, "9.001.1.6") \
    X(cvN4_ArredDescDescAd13Salario, "9.001.1.7") \
    X(cvN4_ArredDescDesc13Salario, "9.001.1.8") \
    X(cvN4_ArredDesc13SalarioComplemento, "9.001.1.9") \
    X(cvN4_ArredDescAdtoSalarioFN, "9.001.1.A") \
    X(cvN4_ArredProvFolhaComplementar, "9.001.2.0") \
    X(cvN4_ArredDescFolhaComplementar, "9.001.2.1") \
    X(cvN4_EstouroProventoFolhaNormal, "9.002.0.0") \
    X(cvN4_EstouroProventoFerias, "9.002.0.1") \
    X(cvN4_EstouroProventoAd13Salario, "9.002.0.2") \
    X(cvN4_EstouroProvento13Salario, "9.002.0.3") \
    X(cvN4_EstouroProventoComp13Salario, "9.002.0.4") \
    X(cvN4_EstouroDescontoFolhaNormal, "9.002.1.0") \
    X(cvN4_EstouroDescontoFerias, "9.002.1.1") \
    X(cvN4_EstouroDescontoAd13Salario, "9.002.1.3") \
    X(cvN4_EstouroDesconto13Salario, "9.002.1.4") \
    X(cvN4_EstouroDescontoFolhaComplementar, "9.002.1.5") \
    X(cvN4_EstouroDesconto13CompFolhaNormal, "9.002.1.9") \
    X(cvN4_INSSFolhaNormal, "9.010.0.0") \
    X(cvN4_INSSFerias, "9.010.0.1") \
    X(cvN4_INSSFeriasFolha, "9.010.0.2") \
    X(cvN4_INSS13Salario, "9.010.0.3") \
    X(cvN4_INSSCompl13Salario, "9.010.0.4") \
    X(cvN4_OutrasEntidades, "9.010.0.5") \
    X(cvN4_INSSCompl13SalarioFN, "9.010.0.6") \
    X(cvN4_INSS13SalarioRescisao, "9.010.0.7") \
    X(cvN4_INSSOutrasBases, "9.010.0.8") \
    X(cvN4_INSSSEST, "9.010.0.9") \
    X(cvN4_INSSSENAT, "9.010.0.A") \
    X(cvN4_IRRFFolhaNormal, "9.010.1.0") \
    X(cvN4_IRRFFerias, "9.010.1.1") \
    X(cvN4_IRRFFeriasFolha, "9.010.1.2") \
    X(cvN4_IRRF13Salario, "9.010.1.3") \
    X(cvN4_IRRFCompl13Salario, "9.010.1.4") \
    X(cvN4_IRRFAdtoSalarial, "9.010.1.5") \
    X(cvN4_IRRFPLR, "9.010.1.6") \
    X(cvN4_IRRF13SalarioRescisao, "9.010.1.7") \
    X(cvN4_IRRFAdtoSalarialRecolhido, "9.010.1.8") \
    X(cvN4_IRRFOutrasBases, "9.010.1.9") \
    X(cvN4_IRRFCompl13SalarioFN, "9.010.1.A") \
    X(cvN4_ISS, "9.010.2.0") \
    X(cvN4_SalFamFolhaNormal, "9.050.0.0") \
    X(cvN4_SalFamFerias, "9.050.0.1") \
    X(cvN4_SalFamSituacao, "9.050.0.2") \
    X(cvN4_SalFamIndevido, "9.060.0.0") \
    X(cvN4_OutrosIndevido, "9.060.0.2") \
    X(cvN4_OutrosIndevido13, "9.060.1.2")
RH_ENUM(TClasseVerbaNivel4, uint16_t, "", RH_LIST_TClasseVerbaNivel4)

// ================================================================ enumerations of the framework's eSocial classes and reports

// Print order of the report screens.
#define RH_LIST_TTipoComboOrdenacao(X) \
    X(coCodigo, "Código") \
    X(coAlfabetica, "Alfabética") \
    X(coData, "Data")
RH_ENUM(TTipoComboOrdenacao, uint8_t, "", RH_LIST_TTipoComboOrdenacao)

#define RH_LIST_TEstadoCivilSPEDSocial(X) \
    X(ecNenhum) X(ecSolteiro) X(ecCasado) X(ecDivorciado) X(ecSeparado) X(ecViuvo)
RH_ENUM_NAMES(TEstadoCivilSPEDSocial, uint8_t, RH_LIST_TEstadoCivilSPEDSocial)

#define RH_LIST_TGrauInstSPEDSocial(X) \
    X(giNenhum) X(giAnalfabeto) X(giFund5AnoIncomp) X(giFund5AnoComp) X(giFund6a9AnoIncomp) \
    X(giFundComp) X(giMedioIncomp) X(giMedioComp) X(giSuperiorIncomp) X(giSuperiorComp)      \
    X(giPosGradComp) X(giMestradoComp) X(giDoutoradoComp)
RH_ENUM_NAMES(TGrauInstSPEDSocial, uint8_t, RH_LIST_TGrauInstSPEDSocial)

#define RH_LIST_TPagamentoSPEDSocial(X) \
    X(paNenhum) X(paPorHora) X(paPorDia) X(paPorSemana) X(paPorQuinzena) X(paPorMes) \
    X(paPorTarefa) X(paExclusivamenteVariavel)
RH_ENUM_NAMES(TPagamentoSPEDSocial, uint8_t, RH_LIST_TPagamentoSPEDSocial)

#define RH_LIST_TRacaSPEDSocial(X) \
    X(raNenhum) X(raBranca) X(raNegra) X(raParda) X(raAmarela) X(raIndigena) X(raNaoinformado)
RH_ENUM_NAMES(TRacaSPEDSocial, uint8_t, RH_LIST_TRacaSPEDSocial)

#define RH_LIST_TDependenciaSPEDSocial(X) \
    X(deNenhum) X(deConjuge) X(deCompanheiroComFilhoOuMais5Anos) X(deFilhoEnteado)     \
    X(deFilhoEnteadoEstudante) X(deIrmaoNetoBisneto) X(deIrmaoNetoBisnetoEstudante)    \
    X(dePaisAvosBisavos) X(deMenorPobre) X(deIncapacitado) X(deExConjuge) X(deAgregadoOutros)
RH_ENUM_NAMES(TDependenciaSPEDSocial, uint8_t, RH_LIST_TDependenciaSPEDSocial)

// ================================================================ other declarations

// Event by which a formula parser asks its owner for the value of a named identifier; true when a
// value was supplied.
using TOnGetValueParser = std::function<bool(const std::string& Identifer, Variant& Value, TObject*& Args)>;

using TArrayDAOFactorys = std::vector<TDAOFactory*>;
using TArrayOfString = std::vector<std::string>;

}  // namespace ondrel
