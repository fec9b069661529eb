/*
 * Turns payroll codes, dates and hours into the texts, numbers and SQL pieces that screens,
 * reports and queries need. The list and combo fillers share one table of enumerations, the hour
 * conversions work on the decimal text of a value, and the employee filters go from a situation to
 * a procedure name, then to its day arguments and then to a join. Functions that read the database
 * create a query manager, read it and release it before they return. Unmatched input mostly gives
 * a neutral value such as an empty text, zero or a default kind. The stopwatch keeps its start
 * mark between calls, so it has to be started before it is read.
 */
#include "core/uUtil_RH.h"

#include <chrono>
#include <cmath>
#include <memory>

#include "core/uClasses_RH.h"
#include "core/uConstsRH.h"
#include "core/uConstsTabelas.h"
#include "framework/Classes.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// The enumerations that lists and combos know, with the filler each appears in. Limit > 0 keeps
// only the first Limit values.
struct TKnownType {
    // Lookup key, compared by pointer, so TypeInfo has to give the same pointer here and at the
    // caller.
    PTypeInfo Type;
    bool InList;
    bool InCombo;
    // Zero means no limit. The limit counts values from ordinal 0, so 2 keeps ordinals 0 and 1.
    int Limit;
};

// An enumeration missing from this table fills nothing, without an error, so a new one shown on a
// screen needs a row here. The two flags are independent: TTipoComboCalc fills lists but not
// combos, and TTipoHorario does the reverse.
constexpr TKnownType KnownTypes[] = {
    {TypeInfo<TTipoCalculoRH>(), true, true, 0},
    {TypeInfo<TTipoComboCalc>(), true, false, 0},
    {TypeInfo<TComboAceiteIntermitente>(), true, true, 0},
    {TypeInfo<TAdvogadoEscritorioDirf>(), true, true, 0},
    {TypeInfo<TAmbitoAcordoJudicialRT>(), true, true, 0},
    {TypeInfo<TVerbaBaseSF>(), true, true, 0},
    {TypeInfo<TCampoCalcVerbasMediaSind>(), true, true, 0},
    {TypeInfo<TClasseFunc>(), true, true, 0},
    {TypeInfo<TColCabelo>(), true, true, 0},
    {TypeInfo<TColDef>(), true, true, 0},
    {TypeInfo<TColFormaPag>(), true, true, 0},
    {TypeInfo<TColIncAdic>(), true, true, 0},
    {TypeInfo<TColModoPag>(), true, true, 0},
    {TypeInfo<TColModoPagPixTpCh>(), true, true, 0},
    {TypeInfo<TColOlhos>(), true, true, 0},
    {TypeInfo<TColRaca>(), true, true, 0},
    {TypeInfo<TColTipoCol>(), true, true, 0},
    {TypeInfo<TColTipoSangue>(), true, true, 0},
    {TypeInfo<TColPeriodoFormaPag>(), true, false, 0},
    {TypeInfo<TFormaCalcAdiantamentoSalarialGeral>(), true, true, 0},
    {TypeInfo<TTipoComboConfImpServ>(), true, true, 0},
    {TypeInfo<TConfigFichaMedias>(), true, true, 0},
    {TypeInfo<TComboDiaSemanaIntermitente>(), true, true, 0},
    {TypeInfo<TFrequenciaExpCAGED>(), false, true, 0},
    {TypeInfo<TColGrauInst>(), true, true, 0},
    {TypeInfo<TGrauParentesco>(), true, true, 0},
    {TypeInfo<TGruPSit>(), true, true, 0},
    {TypeInfo<TTipoHipLeg>(), false, true, 0},
    {TypeInfo<TTipoHorario>(), false, true, 0},
    {TypeInfo<TIndHorarioNoturno>(), true, true, 0},
    {TypeInfo<TIndicadorRendimentosAcumuladamente>(), true, true, 0},
    {TypeInfo<TIndicativoAdmissao>(), false, true, 0},
    {TypeInfo<TIndicativoFGTSDesligamento>(), false, true, 0},
    {TypeInfo<TIndObra>(), true, true, 0},
    {TypeInfo<TTipoIntervalo>(), false, true, 0},
    {TypeInfo<TTipoLimiteMedias13>(), true, true, 0},
    {TypeInfo<TComboTrabIntermitente>(), true, true, 0},
    {TypeInfo<TMesRescisaoMediasSind>(), true, true, 0},
    {TypeInfo<TModeloFichaRegistro>(), true, true, 0},
    {TypeInfo<TMotivoContratacao>(), true, true, 0},
    {TypeInfo<TOpcoesNaoInformadoSimNao>(), true, true, 0},
    {TypeInfo<TColNatOcup>(), true, true, 0},
    {TypeInfo<TNaturezaEstagio>(), true, true, 0},
    {TypeInfo<TNivelEstagio>(), true, true, 0},
    {TypeInfo<TOrigemASO>(), true, true, 0},
    {TypeInfo<TOrigemCAT>(), true, true, 0},
    {TypeInfo<TOrigemPPP>(), true, true, 0},
    {TypeInfo<TTipoQCeSocial>(), true, true, 0},
    {TypeInfo<TColRegimeTrab>(), true, true, 0},
    {TypeInfo<TRelatorioPrepSit>(), true, true, 0},
    {TypeInfo<TColSexo>(), true, true, 0},
    {TypeInfo<TSindFerPeriodo>(), true, true, 0},
    {TypeInfo<TSindMedFer>(), true, true, 0},
    {TypeInfo<TSitFerias>(), true, true, 0},
    {TypeInfo<TSituacaoFuncionario>(), true, true, 0},
    {TypeInfo<TSituacaoVerbas>(), true, true, 0},
    {TypeInfo<TStatusRegistroAlocacao>(), true, true, 0},
    {TypeInfo<TTipoLancamentoAlocacao>(), true, true, 0},
    {TypeInfo<TSubGruPSit>(), true, true, 0},
    {TypeInfo<TTetoRemuneratorio>(), true, true, 0},
    {TypeInfo<TTipo_1_3_Ferias>(), true, true, 0},
    {TypeInfo<TTipoAcertoCaged>(), true, true, 0},
    {TypeInfo<TTipoExportacaoCaged>(), true, true, 0},
    {TypeInfo<TTipoMovimentacaoCaged>(), true, true, 0},
    {TypeInfo<TTipoAcidente>(), true, true, 0},
    {TypeInfo<TTipoCAT>(), true, true, 0},
    {TypeInfo<TTipoEmitente>(), true, true, 0},
    {TypeInfo<TTipoLocalAcidente>(), true, true, 0},
    {TypeInfo<TTipoArea>(), true, true, 0},
    {TypeInfo<TTipoASO>(), true, true, 0},
    {TypeInfo<TTipoResultASO>(), true, true, 0},
    {TypeInfo<TTipoCalcPensaoCol>(), true, true, 2},
    {TypeInfo<TTipoCalculoFicha>(), true, true, 0},
    {TypeInfo<TVerbaProvDesc>(), true, true, 0},
    {TypeInfo<TTipoComboExpKalt>(), true, true, 0},
    {TypeInfo<TColTipoConta>(), true, true, 0},
    {TypeInfo<TTipoContribuicao>(), true, true, 0},
    {TypeInfo<TTipoDadosGRRF>(), true, true, 0},
    {TypeInfo<TTipoRemessaGRRF>(), true, true, 0},
    {TypeInfo<TTipoDSRFalta>(), true, true, 0},
    {TypeInfo<TTipoVerbaFalta>(), true, true, 0},
    {TypeInfo<TTipoCalculoGRCS>(), true, true, 0},
    {TypeInfo<TComboTipoHorarioIntermitente>(), true, true, 0},
    {TypeInfo<TVerbaIncidencia>(), true, true, 0},
    {TypeInfo<TVerbaTipoRef>(), true, true, 0},
    {TypeInfo<TTipoIniciativa>(), true, true, 0},
    {TypeInfo<TTipoLateralidade>(), true, true, 0},
    {TypeInfo<TTipoOrgaoClasse>(), true, true, 0},
    {TypeInfo<TTipoJornada>(), true, true, 0},
    {TypeInfo<TTipoMediaSind>(), true, true, 0},
    {TypeInfo<TTipoMediaSindExc>(), true, true, 0},
    {TypeInfo<TSindTipoRange>(), true, true, 0},
    {TypeInfo<TTipoNotificacaoCol>(), true, true, 0},
    {TypeInfo<TTipoNotificacaoRel>(), true, true, 0},
    {TypeInfo<TTipoParcelamento>(), false, true, 0},
    {TypeInfo<TTipoProcessoRra>(), false, true, 0},
    {TypeInfo<TTipoProcessoJudicialRT>(), true, true, 0},
    {TypeInfo<TTipoRemuneracaoRT>(), true, true, 0},
    {TypeInfo<TTipoReciboFerias>(), true, true, 0},
    {TypeInfo<TTipoRegimeJornadaTrabalho>(), true, true, 0},
    {TypeInfo<TTipoRegimePrevidenciario>(), true, true, 0},
    {TypeInfo<TTipoRegimePrevidenciarioSind>(), true, true, 0},
    {TypeInfo<TTipoRegimeTrabalhista>(), true, true, 0},
    {TypeInfo<TTipoRegimeTrabalhistaSind>(), true, true, 0},
    {TypeInfo<TTipoVerBS>(), true, true, 0},
    {TypeInfo<TTomDados>(), true, true, 0},
    {TypeInfo<TTomTipo>(), true, true, 0},
    {TypeInfo<TTipoContratante>(), false, true, 0},
    {TypeInfo<TTipoInclusContrat>(), false, true, 0},
    {TypeInfo<TTipoAlerta>(), true, true, 0},
    {TypeInfo<TColVincEmp>(), true, true, 0},
    {TypeInfo<TFiltroPisCaixa>(), true, true, 0},
    {TypeInfo<TModeloPisCaixa>(), true, true, 0},
    {TypeInfo<TLiminarAvisoPrevioIndenizadoST>(), true, true, 0},
    {TypeInfo<TTipoCertidaoCivil>(), true, true, 0},
    {TypeInfo<TTipoRelParcelamentos>(), true, true, 0},
};

// The result points into the static table, so it stays valid and must not be freed. Null means the
// type is unknown to both fillers.
const TKnownType* FindKnown(PTypeInfo prType) {
    for (const auto& k : KnownTypes)
        if (k.Type == prType) return &k;
    return nullptr;
}

// Appends the text of every value, walking the ordinals until a value name no longer maps back to
// its ordinal.
void AppendTexts(TStrings& prDest, PTypeInfo prType, bool prCombo) {
    const TKnownType* k = FindKnown(prType);
    // An unknown type and one not flagged for this filler end the same way: nothing is added and
    // the caller is not told.
    if (!k || !(prCombo ? k->InCombo : k->InList)) return;
    for (int i = 0;; ++i) {
        // There is no stored count to loop over. Past the last value the name no longer converts
        // back to i, and that mismatch is what ends the loop.
        if (GetEnumValue(prType, GetEnumName(prType, i)) != i) break;
        // With a limit of 2, ordinals 0 and 1 have been added when i reaches 2 and the loop stops.
        if (k->Limit > 0 && i >= k->Limit) break;
        // Values go in by ordinal without gaps, so in a destination that started empty the item
        // index equals the ordinal.
        prDest.Add(EnumText(prType, i));
    }
}

}  // namespace

// Clearing comes first, so a type the table does not know leaves the list empty and not with its
// former lines.
void TPreencheCombosRH::SetListaTipo(TStrings& prLista, PTypeInfo prType) {
    prLista.Clear();
    AddListaTipo(prLista, prType);
}

// Keeps the lines already there. The index of a new line is then its ordinal plus the earlier line
// count, which matters to callers that turn an index back into a value.
void TPreencheCombosRH::AddListaTipo(TStrings& prLista, PTypeInfo prType) {
    AppendTexts(prLista, prType, false);
}

void TPreencheCombosRH::combo(TComboBox* prCombo, PTypeInfo prType) {
    // A null combo is accepted and ignored, so callers need not test for a control that is absent.
    if (!prCombo) return;
    prCombo->Clear();
    AppendTexts(prCombo->Items(), prType, true);
    prCombo->SetItemIndex(0);
}

// Takes the stored ordinal. The two hourly kinds share one text, and any ordinal not listed,
// including one out of range, reads as monthly.
std::string TPreencheCombosRH::GetDescColTipoPagto(int prOrd) {
    switch (prOrd) {
        case ctcDiarista: return "Dia";
        case ctcHorista:
        case ctcHorista_especial: return "Hora";
        default: return "Mês";
    }
}

std::string TPreencheCombosRH::GetDescTipoAdmCol(TComponent* prOwner, int prCod) {
    // The unique_ptr releases the manager on each way out, so the text has to be copied into the
    // returned string before the function ends.
    std::unique_ptr<TSQLMGR> wMgr(TSQLMGR::CreateMgr(prOwner));
    std::string wSQL = "select * from ";
    wSQL += C_TB_KRH_BASE_TTIPOMOV;
    wSQL += " where  BDCODTIPOMOV = ";
    wSQL += IntToStr(prCod);
    wMgr->CommandText(wSQL);
    // A code without a row gives an empty text, so the field is read only when there is a current
    // row.
    if (wMgr->IsEmpty()) return std::string();
    return wMgr->FieldByName("BDDESCTIPOMOV").AsString();
}

// Compares the display texts without regard to case and returns the position. Zero is the answer
// both for the first entry and for a text that matches none, so callers cannot tell the two apart.
int TPreencheCombosRH::GetIndexTipoFolhaCheckList(const std::string& prItem) {
    const std::string item = UpperCase(prItem);
    for (int i = 0; i < EnumCount<TTipoCheckListBoxCalc>(); ++i)
        if (UpperCase(GetDescTipoFolhaCheckList(i)) == item) return i;
    return 0;
}

// ================================================================ hours, dates, ages and rounding
namespace {

// Whole part and fraction digits of a value written as Currency text ("8,3" -> "8" and "3").
// False when the text has no decimal comma.
bool PartesCurrency(double prValor, std::string& prInteiro, std::string& prFracao) {
    // Going through Currency text gives the decimal digits as a person would write them, without
    // the binary noise of a double. Trailing zeros are lost on the way, so 8,30 arrives here as
    // "8,3".
    const std::string wTexto = CurrToStr(Currency(prValor));
    const size_t p = wTexto.find(DecimalSeparator);
    // Both outputs are left untouched in this case; the callers return the value unchanged and do
    // not read them.
    if (p == std::string::npos) return false;
    prInteiro = wTexto.substr(0, p);
    prFracao = wTexto.substr(p + 1);
    return true;
}

// Needed because a fraction is read by position: 5 hundredths must become "05", as ",5" would mean
// 50. Text already long enough is returned whole and never cut.
std::string PadEsquerdaZeros(const std::string& prTexto, int prTamanho) {
    return Length(prTexto) >= prTamanho ? prTexto : StringOfChar('0', prTamanho - Length(prTexto)) + prTexto;
}

// Nearest whole number, ties to even, without touching the processor's rounding mode.
double ArredondaParMaisProximo(double x) {
    const double fl = std::floor(x);
    const double diff = x - fl;
    if (diff > 0.5) return fl + 1;
    if (diff < 0.5) return fl;
    // An exact half goes to the even neighbour: 2,5 has floor 2, which is even, and gives 2, while
    // 3,5 has floor 3 and gives 4. For -2,5 the floor is -3, which is odd, so the result is -2.
    return std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
}

}  // namespace

// The helper takes the later date first, the reverse of these parameters. The months and days
// functions below swap them in the same way, so the order must be kept when calling the helpers
// directly.
int fQtdAnos(TDateTime prDataInicial, TDateTime prDataAtual) {
    return YearsBetween_QEV(prDataAtual, prDataInicial);
}

int fQtdMeses(TDateTime prDataInicial, TDateTime prDataAtual) {
    return MonthsBetween_QEV(prDataAtual, prDataInicial);
}

int fQtdDias(TDateTime prDataInicial, TDateTime prDataAtual) {
    return DaysBetween_QEV(prDataAtual, prDataInicial, false);
}

// The answer depends on today's date and on average year and month lengths, so it can turn over
// some days away from the birthday.
int fIdade(TDateTime prDataNasc) {
    // Years of 365,6 days written with two decimals; the decimals read as months of 30,47 days.
    const double wAnos = (Date().Val - prDataNasc.Val) / 365.6;
    const std::string wTexto = Format("%0.2f", {wAnos});
    const size_t p = wTexto.find(DecimalSeparator);
    const std::string wInteiro = p == std::string::npos ? wTexto : wTexto.substr(0, p);
    // The format writes two decimals, so the digits after the separator are hundredths of a year:
    // "05" is 5, not 50.
    const int wDecimais = p == std::string::npos ? 0 : StrToInt(wTexto.substr(p + 1));
    int wMeses = 0;
    // At 95 hundredths the sum gives 11,40 and rounds to 11 months; at 96 it gives 11,52 and
    // rounds to 12. The top value, 99, gives 11,88, so 12 is never exceeded.
    if (wDecimais != 0) wMeses = int(ArredondaParMaisProximo(wDecimais * 365.6 / 100 / 30.47));
    // A birth date less than a year ahead of today is written as "-0" and some decimals. The sign
    // means nothing on a zero, so the whole part is read as 0.
    int wIdade = StrToInt(wInteiro == "-0" ? std::string("0") : wInteiro);
    // Twelve months make a full year: 10,96 years count as 11, while 10,95 stay 10.
    if (wMeses == 12) ++wIdade;
    return wIdade;
}

Currency Arredonda(double prValor, int prCasasDecimais) { return ArredondaQEV(prValor, prCasasDecimais); }

Currency Corta(double prValor, int prCasasDecimais) { return CortaQEV(prValor, prCasasDecimais); }

double ArredondaExtended(double prValor, int prCasasDecimais) {
    // Towards plus infinity at the decimal. The scaled value is taken as written first, so that
    // a value that has no further decimals (1,23 at two) is not pushed up by binary noise.
    const double wFator = std::pow(10.0, prCasasDecimais);
    // At two decimals 1,231 becomes 123,1. Its nearest whole number is 123, too far off to be
    // noise, so the ceiling 124 is used and the result is 1,24. For -1,239 the ceiling of -123,9
    // is -123, which gives -1,23.
    const double wEscalado = prValor * wFator;
    const double wInteiro = ArredondaParMaisProximo(wEscalado);
    // The margin grows with the value because the error of a double does too. The lower bound of 1
    // keeps it from shrinking to almost nothing for values near zero.
    const double wTolerancia = 1e-9 * std::max(1.0, std::fabs(wEscalado));
    const double wResultado = std::fabs(wEscalado - wInteiro) <= wTolerancia ? wInteiro : std::ceil(wEscalado);
    return wResultado / wFator;
}

// Rounds to whole units, not to cents: 12,7 becomes 13, and an exact half goes to the even side,
// so 2,5 becomes 2.
Currency DoubleToCurrency(double prValue) { return Currency(ArredondaParMaisProximo(prValue)); }

// Drops the decimals as well, by rounding, so passing a value through here does not preserve its
// cents.
double CurrencyToDouble(Currency prValue) { return double(Round(prValue)); }

// Reads the decimals as minutes and returns decimal hours: 8,30 (8 h 30 min) becomes 8,50. The
// formulas assume minutes from 0 to 59 written with at most two digits. The sign stays in the
// whole-part text, so a negative value keeps it while the minutes are worked out unsigned.
double HorasToValor(double prHoras, bool prArredondar) {
    std::string wInteiro, wFracao;
    // A whole number of hours has no minutes to convert and goes back as it came.
    if (!PartesCurrency(prHoras, wInteiro, wFracao)) return prHoras;
    const int64_t wMinutos = StrToInt64(wFracao);
    if (wMinutos != 0) {
        // Restores the zero that the Currency text dropped: "3" stands for 30 minutes. Five
        // minutes come as "05", already two digits, and are left alone.
        if (Length(wFracao) == 1) wFracao += "0";
        const int64_t f = StrToInt64(wFracao);
        // Integer arithmetic stands in for the division: 20f / 12 equals f / 0,6, and the added 6
        // is the half that makes the truncation round. 20 minutes give 406 / 12 = 33, hence ",33";
        // without rounding the same 20 give 333333. The padding matters for 5 minutes, which give
        // 8 and must be written ",08".
        if (prArredondar) {
            // round(f / 0,6): f / 0,6 never falls halfway between two whole numbers.
            wFracao = PadEsquerdaZeros(IntToStr((20 * f + 6) / 12), 2);
        } else {
            // Whole part of f / 0,6 × 10000; its fraction is a third or two, so rounding it to
            // four decimals first never reaches the next whole number.
            wFracao = PadEsquerdaZeros(IntToStr(f * 50000 / 3), 6);
        }
    }
    // The parts are joined with the same separator that split them, and the reading back as
    // Currency limits the unrounded six digits to the decimals that type holds.
    return StrToCurr(wInteiro + DecimalSeparator + wFracao).ToDouble();
}

// The inverse of HorasToValor: decimals of an hour become minutes, so 8,75 gives 8,45. It expects
// at most two decimals, since the digits are taken as hundredths. The highest, 99, gives 59
// minutes, so the result never shows 60.
double ValorToHoras(double prValor) {
    std::string wInteiro, wFracao;
    if (!PartesCurrency(prValor, wInteiro, wFracao)) return prValor;
    if (StrToInt64(wFracao) > 0) {
        while (Length(wFracao) < 2) wFracao += "0";
        // Here 12f / 20 equals f × 0,6 and the added 10 is the half for rounding: 50 gives 610 /
        // 20 = 30, and 8 gives 106 / 20 = 5, padded to "05".
        const int64_t f = StrToInt64(wFracao);
        // round(f × 0,6): never halfway either.
        wFracao = PadEsquerdaZeros(IntToStr((12 * f + 10) / 20), 2);
    }
    return StrToCurr(wInteiro + DecimalSeparator + wFracao).ToDouble();
}

int DateToRefInt(const std::string& prData) {
    // An absent date, empty or in the zero form of a blank date field, gives reference 0 and never
    // reaches the number conversion.
    if (prData.empty() || prData == "00/00/0000") return 0;
    // With a slash the text is taken as day, month and four-digit year at fixed positions:
    // "15/03/2024" gives 202403. Day and month need both digits, or the positions shift.
    if (Pos("/", prData) > 0) return StrToInt(Copy(prData, 7, 4) + Copy(prData, 4, 2));
    // Without a slash the year comes first and the month follows directly: "20240315" also gives
    // 202403.
    return StrToInt(Copy(prData, 1, 4) + Copy(prData, 5, 2));
}

// Goes through the text form, so it relies on DateToStr writing two-digit days and months and a
// four-digit year.
int DateToRefInt(TDateTime prData) { return DateToRefInt(DateToStr(prData)); }

// ================================================================ calendar, schedules and companies

bool EhFeriado(TComponent* prOwner, TDateTime prData) {
    TDateTime_QEV wData(nullptr, prData.Val);
    std::unique_ptr<TFeriadosMGR> wMgr(TFeriadosMGR::CreateMgr(prOwner, false));
    // The procedure takes a range of months. The day's own month is passed as both ends, and the
    // where clause then narrows the result to the single day.
    const std::string wMes = wData.GetParseToStr(YYYYMM);
    wMgr->CommandText("select * from SP_TFERIADOS(" + wMes + "," + wMes + ") where BDDATAFER = " +
                      QuotedStr(wData.GetParseToStr(MMDDYYYY_SEP)));
    // One row for the day is enough; which holiday it is does not matter here.
    return !wMgr->IsEmpty();
}

bool EhFeriado(TComponent* prOwner, const std::string& prData) { return EhFeriado(prOwner, StrToDate(prData)); }

// Decides in steps: the row of the weekday first, then two exceptions under which a schedule does
// not restrict the days. prTemHorario tells whether the answer came from a schedule or from the
// rule for employees without one. prData is used without a test, so it must not be null.
bool DiaTrabalhadoSeTiverHorario(TComponent* prOwner, int prEmpresa, int prCol, TDateTime_QEV* prData,
                                 bool& prTemHorario) {
    // Set before the query so that the caller also gets a defined value on the early return.
    prTemHorario = false;
    // The query gives a row for each weekday entry of the schedule in force. A missing daily
    // schedule is turned into -1 there, and the tests below depend on that marker.
    std::unique_ptr<TSQLMGR> wMgr(TSQLMGR::CreateMgr(prOwner));
    // The link in force on the day itself (its latest link dated on or before it), not the one in
    // force in the day's month: a schedule starting on the 15th does not judge the 9th.
    wMgr->CommandText(
        "select VINCDIA.BDCODEMP, VINCDIA.BDCODCOL, VINCDIA.BDDATACOL, VINCDIA.BDCODQH, VINCDIA.BDCODPQUA, "
        "TQH.bdDIASEMQH, COALESCE(TQH.bdCODQHH, -1) bdCODQHH "
        "from KRH_EMP_TCOL_VINCDIA VINCDIA "
        "join KRH_BASE_TQH_DIAS TQH on (TQH.BDCODPQUA = VINCDIA.BDCODPQUA and TQH.BDCODQH = VINCDIA.BDCODQH) "
        "where VINCDIA.BDDATACOL = (select max(V.BDDATACOL) from KRH_EMP_TCOL_VINCDIA V where V.BDCODEMP = "
        "VINCDIA.BDCODEMP and V.BDCODCOL = VINCDIA.BDCODCOL and V.BDDATACOL <= " +
        QuotedStr(prData->GetParseToStr(MMDDYYYY_SEP)) + ") "
        "and VINCDIA.BDCODEMP = " + IntToStr(prEmpresa) + " and VINCDIA.BDCODCOL = " + IntToStr(prCol));
    // No schedule in force: every day but Sunday is worked.
    if (wMgr->IsEmpty()) return prData->GetDiaDaSemana() != 1;
    prTemHorario = true;
    // The date class counts weekdays from 1 for Sunday, while the schedule rows count from 0.
    const int wDiaSemana = prData->GetDiaDaSemana() - 1;   // 0 Sunday ... 6 Saturday
    bool wTrabalhado = false;
    for (wMgr->First(); !wMgr->Eof(); wMgr->Next())
        if (wMgr->FieldByName("BDDIASEMQH").AsInteger() == wDiaSemana) {
            // The first row of the weekday decides: it is worked when it has a daily schedule. A
            // weekday without a row leaves the flag false and goes on to the exceptions below.
            wTrabalhado = wMgr->FieldByName("BDCODQHH").AsInteger() != -1;
            break;
        }
    // A schedule with a single weekday row does not restrict the days.
    if (!wTrabalhado) wTrabalhado = wMgr->RecordCount() < 2;
    // Nor does one without any daily schedule.
    if (!wTrabalhado) {
        // Assumes a worked day and takes it back at the first row that has a daily schedule. With
        // Monday to Friday filled and Saturday at -1, Saturday ends as not worked; with -1 in all
        // rows, the day counts as worked.
        wTrabalhado = true;
        // The earlier loop has moved the cursor, so this one has to start again from the first
        // row.
        for (wMgr->First(); !wMgr->Eof(); wMgr->Next())
            if (wMgr->FieldByName("BDCODQHH").AsInteger() != -1) {
                wTrabalhado = false;
                break;
            }
    }
    return wTrabalhado;
}

// For callers that need only the answer; whether a schedule was behind it is dropped.
bool DiaTrabalhado(TComponent* prOwner, int prEmpresa, int prCol, TDateTime_QEV* prData) {
    bool wTemHorario = false;
    return DiaTrabalhadoSeTiverHorario(prOwner, prEmpresa, prCol, prData, wTemHorario);
}

std::string fRetornaFiliais(TComponent* prOwner, int prCodMatriz) {
    std::unique_ptr<TSQLMGR> wMgr(TSQLMGR::CreateMgr(prOwner));
    const std::string wCod = IntToStr(prCodMatriz);
    // The head office is asked for too, so its own code is part of the list even when it has no
    // branches.
    wMgr->CommandText("Select bdcodemp from TEmpresas where bdcodmatriz=" + wCod + " or bdcodemp= " + wCod);
    std::string wResultado;
    // The opening text is written with the first code and the comma before each later one: codes
    // 1, 2 and 3 give "bdcodemp in (1, 2, 3)".
    for (wMgr->First(); !wMgr->Eof(); wMgr->Next())
        wResultado += (wResultado.empty() ? "bdcodemp in (" : ", ") + wMgr->FieldByName("bdcodemp").AsString();
    // Without rows the result stays empty and not "in ()", which would be invalid SQL. A caller
    // that puts it after "where" or "and" has to test for that first.
    if (!wResultado.empty()) wResultado += ")";
    return wResultado;
}

// Builds the text only and runs nothing. The filter travels as one string argument of the
// procedure, so quotes inside it are doubled by QuotedStr and must not be doubled beforehand.
std::string fRetornaCodColRecente(const std::string& prFiltro) {
    return "SELECT TELRO.BDCODEMPORD, TELRO.BDCODEMP, TELRO.BDCODCOL, TELRO.BDCPFCOL, TELRO.BDSTATUS,        "
           "TELRO.BDEMAILCOL, TELRO.BDEMAIL2COL, TELRO.BDNOMCOL FROM SP_KRH_GET_CODCOL_TELRO(" +
           QuotedStr(prFiltro) + ") TELRO";
}

// ================================================================ calculation types

TTipoCheckListBoxCalc GetTipoCalculoComboToTipoCalculoCheckListBox(TTipoComboCalc prTipoCalculoCombo) {
    // Many calculation kinds fold into few check-list entries, so the way back is not unique. Note
    // the split of the termination kinds: ccRescisao goes with the normal payroll,
    // ccRescisaoComplementar with the complementary one. A kind not listed selects clbTodos, so a
    // new one needs a case here to be narrowed.
    switch (prTipoCalculoCombo) {
        case ccFerias:
        case ccFeriasProvisao:
            return clbFerias;
        case ccAd13Salario:
        case cc13Salario:
        case ccComp13Salario:
        case cc13Provisao:
        case ccProvisoes13Ferias:
            return clb13Salario;
        case ccAdSalario:
            return clbAdSalario;
        case ccFolhaComplementar:
        case ccRescisaoComplementar:
        case ccFolhaIntermitenteComplementar:
        case ccFolhaComplementarAgrupada:
            return clbFolhaComplementar;
        case ccPLR:
            return clbPLR;
        case ccFolhaNormal:
        case ccRescisao:
        case ccSituacao:
        case ccFolhaIntermitente:
        case ccCompetenciaeSocial:
            return clbFolhaNormal;
        default:
            return clbTodos;
    }
}

// The combo index is the ordinal itself, so reordering TTipoComboCalc changes the index for all
// three functions of this group.
int GetIndexComboTipoFolhaQevReport(TTipoComboCalc prTipoFolha) { return int(prTipoFolha); }

int GetIndexComboTipoFolhaTELRO(TTipoComboCalc prTipoFolha) { return GetIndexComboTipoFolhaQevReport(prTipoFolha); }

int GetIndexComboTipoFolhaVUZ(TTipoComboCalc prTipoFolha) { return GetIndexComboTipoFolhaQevReport(prTipoFolha); }

// ================================================================ stopwatch

int64_t wQueryPerf = 0;

namespace {
// A steady clock is not affected by changes to the system time, so a measured interval cannot turn
// negative.
int64_t ContadorAtual() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// Ticks per second of ContadorAtual. It has to change together with the unit used there, or the
// times come out wrongly scaled.
constexpr double FrequenciaContador = 1e9;

std::string DoisDigitos(int64_t n) { return n < 10 ? "0" + IntToStr(n) : IntToStr(n); }
}  // namespace

// There is one mark for the whole program: starting again discards the former start, so
// measurements cannot be nested.
void pLigaCronometro() { wQueryPerf = ContadorAtual(); }

std::string fDesligaCronometro() {
    // Rounding to four decimals comes before the test for a minute. So 59,99996 seconds become 60
    // and are shown as "00:01:00", not as "60 s". The mark is not cleared, and a second reading
    // gives the longer time since the same start.
    const double wSegundos = std::round(double(ContadorAtual() - wQueryPerf) / FrequenciaContador * 10000) / 10000;
    if (wSegundos < 60) return FloatToStr(wSegundos) + " s";
    // From a minute on the fraction is cut and not rounded: 125,9 seconds show as "00:02:05".
    int64_t wSeg = int64_t(wSegundos);
    int64_t wMin = 0, wHoras = 0;
    while (wSeg >= 60) {
        wSeg -= 60;
        ++wMin;
    }
    // Runs on the minutes gathered above: 3725 seconds are 62 minutes and 5 seconds, then 1 hour
    // and 2 minutes, shown as "01:02:05".
    while (wMin >= 60) {
        wMin -= 60;
        ++wHoras;
    }
    // A day or more keeps counting hours ("25:00:00").
    return DoisDigitos(wHoras) + ":" + DoisDigitos(wMin) + ":" + DoisDigitos(wSeg);
}

void ShowDesligaCronometro() { DlgInfOk(fDesligaCronometro()); }

// ================================================================ employee-situation SQL filters
namespace {

// Procedure of each situation; empty for "all employees" and any other ordinal.
std::string ProcedimentoSituacao(TSituacaoFuncionario prTipo) {
    // The empty name is the sign by which the callers leave out the filter. A new situation needs
    // its case here and, if its procedure takes other arguments, one in ArgumentosDias too.
    switch (prTipo) {
        case tcSomenteAtivos: return "SP_SOMENTE_ATIVOS";
        case tcSomenteDemitidos: return "SP_SOMENTE_DEMITIDOS";
        case tcSomenteAdmMes: return "SP_SOMENTE_ADMITIDOS_MES";
        case tcSomenteDemMes: return "SP_SOMENTE_DEMITIDOS_MES";
        case tcAtivosSemDemitidosMes: return "SP_ATIVOS_SEM_DEMITIDOS_MES";
        case tcAtivosSemDemComTransf: return "SP_ATI_SEM_DEM_COM_TRANSF";
        case tcAtivosSemAfastMesInteiro: return "SP_ATI_SEM_AFAST_MES_INT";
        case tcAfastadosMesInteiro: return "SP_AFASTADOS_MES_INTEIRO";
        default: return "";
    }
}

// The arguments of the situation's procedure: the quoted days ("last" only for the dismissed).
std::string ArgumentosDias(TSituacaoFuncionario prTipo, const std::string& prPrimeiroDia,
                           const std::string& prUltimoDia) {
    // This procedure has a single parameter. Passing both days, as for the others, would not match
    // its signature.
    if (prTipo == tcSomenteDemitidos) return QuotedStr(prUltimoDia);
    return QuotedStr(prPrimeiroDia) + ", " + QuotedStr(prUltimoDia);
}

}  // namespace

std::string GetFiltroColaboradores(TSituacaoFuncionario prTipoFiltro, const std::string& prPrimeiroDia,
                                   const std::string& prUltimoDia) {
    const std::string wProc = ProcedimentoSituacao(prTipoFiltro);
    // An empty result means no restriction, so the caller has to handle the absence of a source
    // and not place it blindly after "from".
    if (wProc.empty()) return "";
    return " " + wProc + "(" + ArgumentosDias(prTipoFiltro, prPrimeiroDia, prUltimoDia) + ") ";
}

std::string GetFiltroMesColaboradores(TSituacaoFuncionario prTipoFiltro, int prReferencia) {
    // The month reference is expanded to its first and last day, in the month-first order in which
    // the queries here write dates.
    TReferencia_QEV wRef(nullptr, prReferencia);
    return GetFiltroColaboradores(prTipoFiltro, wRef.GetPriDiaToStr(MMDDYYYY_SEP), wRef.GetUltDiaToStr(MMDDYYYY_SEP));
}

std::string GetJoinFiltroColaboradores(TSituacaoFuncionario prTipoFiltro, const std::string& prPrimeiroDia,
                                       const std::string& prUltimoDia, const std::string& prApelidoFiltro,
                                       const std::string& prApelidoPrincipal,
                                       const std::string& prCampoEmpresaPrincipal,
                                       const std::string& prCampoColaboradorPrincipal,
                                       const std::string& prFiltroCodigoEmpresa) {
    const std::string wProc = ProcedimentoSituacao(prTipoFiltro);
    // With no procedure there is no join, so the result can be appended to a query without testing
    // the situation.
    if (wProc.empty()) return "";
    // Empty column names fall back to the usual ones, which lets most callers pass nothing; only a
    // main table with other names has to give them.
    const std::string wCampoEmp = prCampoEmpresaPrincipal.empty() ? "BDCODEMP" : prCampoEmpresaPrincipal;
    const std::string wCampoCol = prCampoColaboradorPrincipal.empty() ? "BDCODCOL" : prCampoColaboradorPrincipal;
    std::string wSQL = " join " + wProc + "(" + ArgumentosDias(prTipoFiltro, prPrimeiroDia, prUltimoDia);
    // Just these two procedures receive a third argument here. For the others a company filter
    // that was passed in is ignored, so it must be applied elsewhere in the query.
    if ((prTipoFiltro == tcAtivosSemDemitidosMes || prTipoFiltro == tcAtivosSemDemComTransf) &&
        !prFiltroCodigoEmpresa.empty())
        wSQL += "," + QuotedStr(prFiltroCodigoEmpresa);
    wSQL += ") ";
    // The join uses company and employee code together, since an employee is identified by the
    // pair. It is an inner join: employees the procedure does not return disappear from the main
    // query.
    wSQL += " " + prApelidoFiltro + " on (" + prApelidoFiltro + ".BDCODEMP = " + prApelidoPrincipal + "." + wCampoEmp +
            " and " + prApelidoFiltro + ".BDCODCOL = " + prApelidoPrincipal + "." + wCampoCol + ") ";
    return wSQL;
}

std::string GetJoinFiltroMesColaboradores(TSituacaoFuncionario prTipoFiltro, int prReferencia,
                                          const std::string& prApelidoFiltro,
                                          const std::string& prApelidoPrincipal,
                                          const std::string& prCampoEmpresaPrincipal,
                                          const std::string& prCampoColaboradorPrincipal) {
    TReferencia_QEV wRef(nullptr, prReferencia);
    // The company filter is passed empty, so this monthly form never sends the third argument.
    return GetJoinFiltroColaboradores(prTipoFiltro, wRef.GetPriDiaToStr(MMDDYYYY_SEP),
                                      wRef.GetUltDiaToStr(MMDDYYYY_SEP), prApelidoFiltro, prApelidoPrincipal,
                                      prCampoEmpresaPrincipal, prCampoColaboradorPrincipal, "");
}

std::string GetJoinFiltroColabSituacao(TSituacaoFuncionario prTipoFiltro, int prAnoMes,
                                       const std::string& prNomeTab) {
    // Limits wide enough to take in any date, used when no month is given. They keep the procedure
    // call valid with no separate form for an open period.
    std::string wPrimeiroDia = "01/01/0001", wUltimoDia = "12/31/9999";
    if (prAnoMes > 0) {
        // Reference 202402 gives 02/01/2024 and 02/29/2024.
        TReferencia_QEV wRef(nullptr, prAnoMes);
        wPrimeiroDia = FormatDateTime("MM/DD/YYYY", wRef.GetPriDiaToDate());
        wUltimoDia = FormatDateTime("MM/DD/YYYY", wRef.GetUltDiaToDate());
    }
    // The tcTodosFuncionarios case leaves before any join is built, so the main query keeps all
    // its rows.
    if (prTipoFiltro == tcTodosFuncionarios) return "";
    if (prTipoFiltro == tcAfastadosMesInteiro) {
        // The leave rows themselves: two qualifying leaves give two rows of the main query.
        std::string wSQL = " join KRH_EMP_TSITCOL Y on(Y.BDCODEMP = " + prNomeTab + ".BDCODEMP and " +
                           "                           Y.BDCODCOL = " + prNomeTab + ".BDCODCOL and ";
        // Without a month, only leaves still open count. With one, a leave also counts when it
        // ends on or after the last day of that month.
        if (prAnoMes == 0)
            wSQL += "                           Y.BDDATAFIMSIT is null)";
        else
            wSQL += "                          (Y.BDDATAFIMSIT >= " + QuotedStr(wUltimoDia) + " or Y.BDDATAFIMSIT is null))";
        return wSQL;
    }
    // The aliases are fixed, "x" here and "Y" in the branch above, so the main query must not use
    // them for its own tables.
    return GetJoinFiltroColaboradores(prTipoFiltro, wPrimeiroDia, wUltimoDia, "x", prNomeTab, "BDCODEMP", "BDCODCOL", "");
}

std::string GetOrderFiltroColabSituacao(TSituacaoFuncionario /*prTipoFiltro*/, TTipoComboOrdenacao prOrdemCol,
                                        const std::string& prNomeTab) {
    // Starts without a blank, so the text placed before it must end in a blank or a closing
    // parenthesis.
    std::string wSQL = "order by " + prNomeTab + ".BDCODEMP";
    if (prOrdemCol == coAlfabetica) wSQL += ", " + prNomeTab + ".BDNOMCOL";
    // The employee code comes last in both orders. It settles equal names, so the sequence within
    // a company is the same from run to run.
    return wSQL + ", " + prNomeTab + ".BDCODCOL";
}

std::string GetJoinOrderFiltroColabSituacao(TSituacaoFuncionario prTipoFiltro, int prAnoMes,
                                            TTipoComboOrdenacao prOrdemCol, const std::string& prNomeTab) {
    // The order clause follows the join directly, which leaves no place for a where clause between
    // them. A query with its own conditions has to take the two parts separately.
    return GetJoinFiltroColabSituacao(prTipoFiltro, prAnoMes, prNomeTab) +
           GetOrderFiltroColabSituacao(prTipoFiltro, prOrdemCol, prNomeTab);
}

// Builds the selection from the tables themselves, as a full select of company and employee, where
// GetFiltroColaboradores calls a procedure. The cases differ in which table leads and in whether
// the day limits are strict, so a change from < to <= moves people dismissed on a boundary day.
std::string GetFiltroFromColaboradores(TSituacaoFuncionario prTipoFiltro, const std::string& prPrimeiroDia,
                                       const std::string& prUltimoDia, const std::string& prEmp) {
    const std::string F = QuotedStr(prPrimeiroDia);
    const std::string L = QuotedStr(prUltimoDia);
    // The company condition is put in upper case so that the column is found however it was typed,
    // then tied to the outer table: "bdcodemp in (1, 2)" becomes " and COLCON.BDCODEMP in (1, 2)".
    // The column must come without an alias, or it would end up with two.
    const std::string E =
        prEmp.empty() ? std::string() : " and " + StringReplace(UpperCase(prEmp), "BDCODEMP", "COLCON.BDCODEMP", rfReplaceAll);
    const std::string wContratos = "select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TCOLCON COLCON where ";
    // The terminations table takes the same alias as the contracts table, so the company condition
    // fits either of them.
    const std::string wRescisoes = "select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TRESCISAO COLCON where ";
    // Strictly before the first day: for March, a dismissal on 02/28 excludes the employee, while
    // one on 03/01 or later does not.
    const std::string wSemRescisaoAntes =
        " and not exists (select X.BDCODEMP, X.BDCODCOL from KRH_EMP_TRESCISAO X "
        "where X.BDCODEMP = COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL and X.BDDATARESCISAO < " + F + ") ";
    const std::string wAdmitidos = wContratos + "COLCON.BDDATAADMCOL <= " + L;
    switch (prTipoFiltro) {
        case tcSomenteAtivos:
            return wAdmitidos + " " + E + wSemRescisaoAntes;
        case tcSomenteDemitidos:
            // The first day plays no part: everyone dismissed up to the last day is included,
            // however long ago.
            return wRescisoes + "COLCON.BDDATARESCISAO <= " + L + E;
        case tcSomenteAdmMes:
            return wContratos + "COLCON.BDDATAADMCOL >= " + F + " and COLCON.BDDATAADMCOL <= " + L + E;
        case tcSomenteDemMes:
            return wRescisoes + "COLCON.BDDATARESCISAO >= " + F + " and COLCON.BDDATARESCISAO <= " + L + E;
        case tcAtivosSemDemitidosMes:
            // Differs from the plain active filter in the limit: a dismissal up to and including
            // the last day excludes, so people dismissed within the period are left out as well.
            return wAdmitidos + " " + E +
                   " and not exists (select X.BDCODEMP, X.BDCODCOL from KRH_EMP_TRESCISAO X "
                   "where X.BDCODEMP = COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL and X.BDDATARESCISAO <= " +
                   L + ") ";
        case tcAtivosSemDemComTransf:
            // A dismissal by the last day excludes, unless VW_TRANSFERIDOS has the employee with a
            // date before the first day. The outer parentheses are needed so that this "or" does
            // not cancel the admission and company conditions.
            return wAdmitidos + " " + E +
                   " and (not exists "
                   "(select X.BDCODEMP, X.BDCODCOL from VW_DEMITIDOS X "
                   "where X.BDCODEMP = COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL and X.BDDATARESCISAO <= " +
                   L + ") or (exists (select W.BDCODEMP, W.BDCODCOL from VW_TRANSFERIDOS W "
                   "where W.BDCODEMP = COLCON.BDCODEMP and W.BDCODCOL = COLCON.BDCODCOL and W.BDDATARESCISAO < " +
                   F + ")))";
        case tcAtivosSemAfastMesInteiro:
            // Excludes those whose leave covers the whole period, from the first day or earlier to
            // the last day or later, or still open. For March, a leave from 03/01 to 03/31
            // excludes and one from 03/02 does not. Only situations with a BDCODVER count.
            return wAdmitidos + E + wSemRescisaoAntes +
                   " and not exists (select Y.BDCODEMP, Y.BDCODCOL from KRH_EMP_TSITCOL Y "
                   "join KRH_BASE_TPREPSIT Z on (Z.BDCODSIT = Y.BDCODSIT) "
                   "where Y.BDCODEMP = COLCON.BDCODEMP and Y.BDCODCOL = COLCON.BDCODCOL and Y.BDDATAINISIT <= " +
                   F + " and (Y.BDDATAFIMSIT is null or Y.BDDATAFIMSIT >= " + L + ") and Z.BDCODVER is not null)";
        case tcAfastadosMesInteiro:
            // Uses the same limits for the leave but does not look at BDCODVER. It is therefore
            // not the exact opposite of the case above: a leave whose situation has no BDCODVER
            // puts the employee in both results.
            return wAdmitidos + " " + E + wSemRescisaoAntes +
                   " and exists (select Y.BDCODEMP, Y.BDCODCOL from KRH_EMP_TSITCOL Y where Y.BDCODEMP = "
                   "COLCON.BDCODEMP and Y.BDCODCOL = COLCON.BDCODCOL and Y.BDDATAINISIT <= " +
                   F + " and (Y.BDDATAFIMSIT >= " + L + " or Y.BDDATAFIMSIT is null)) ";
        default:
            return "";
    }
}

// The three group lists overlap: 11 is in all of them, 2 in the first two and 3 in the last two.
// Adding up results filtered by each would count some people twice. The column has no alias, so it
// must be unambiguous in the query.
std::string GetFiltroGrupoClasse_Colaborador() { return " BDGRUPOCLA in (1,4,5,7,8,10,9,2,11) "; }
std::string GetFiltroGrupoClasse_Contribuinte() { return " BDGRUPOCLA in (2,3,12,11) "; }
std::string GetFiltroGrupoClasse_Terceiro() { return " BDGRUPOCLA in (3,11) "; }

// ================================================================ pay-item classifications

bool ComparaClassificacoes(const std::string& prClassif1, const std::string& prClassif2) {
    // An empty classification matches nothing; without this test a length of zero would make it
    // equal to everything.
    if (prClassif1.empty() || prClassif2.empty()) return false;
    std::string a = Trim(prClassif1), b = Trim(prClassif2);
    const int n = std::min(Length(a), Length(b));
    a = Trim(Copy(a, 1, n));
    b = Trim(Copy(b, 1, n));
    return a == b;
}

// One match is enough, and an entry may be a root that stands for all its subdivisions. An empty
// list gives false.
bool InClassificaVerba(const std::string& prClassifica, const std::vector<std::string>& prVerbas) {
    for (const auto& v : prVerbas)
        if (ComparaClassificacoes(prClassifica, v)) return true;
    return false;
}

std::string ClaVerNivel(const std::string& Classif, uint8_t Value) {
    static constexpr int wTamanhos[] = {0, 1, 5, 7, 9, 13};
    if (Value < 1 || Value > 5) return "";
    // A code shorter than its level is returned whole, so the result does not prove that the level
    // exists.
    return Copy(Classif, 1, wTamanhos[Value]);
}

bool fVerbaFeriasNivel2(const std::string& prClassificacao) {
    static const char* const wCodigos[] = {"0.100", "0.110", "0.120", "0.130", "0.140",
                                           "0.150", "0.160", "0.170", "0.710"};
    for (const char* c : wCodigos)
        if (prClassificacao == c) return true;
    return false;
}

namespace {
// The union-fee roots end in ".0" and the test's digit.
bool TestaTaxaSindical(const std::string& prClass, char prDigito) {
    static const char* const wRaizes[] = {"0.004", "0.710", "4.047", "5.070", "6.070", "1.050"};
    for (const char* r : wRaizes)
        if (ComparaClassificacoes(prClass, std::string(r) + ".0." + prDigito)) return true;
    return false;
}
}  // namespace

bool IsMensalidadeSindical(const std::string& prClass) { return TestaTaxaSindical(prClass, '0'); }
bool IsContribuicaoSindical(const std::string& prClass) { return TestaTaxaSindical(prClass, '1'); }
bool IsContribuicaoConfederativa(const std::string& prClass) { return TestaTaxaSindical(prClass, '2'); }
bool IsTaxaAssistencial(const std::string& prClass) { return TestaTaxaSindical(prClass, '3'); }
bool IsReversaoSalarial(const std::string& prClass) { return TestaTaxaSindical(prClass, '4'); }

// ================================================================ code mappings

int CategoriaToCategoriaESocial(TComponent* prOwner, int prCategoria, int prClasse) {
    int wGrupo = 0;
    // Without a class the database is not asked. A class that is not found leaves group 0, so the
    // category alone decides.
    if (prClasse >= 1) {
        std::unique_ptr<TSQLMGR> wMgr(TSQLMGR::CreateMgr(prOwner));
        wMgr->CommandText("select BDGRUPOCLA from KRH_BASE_TCLASSE where BDCODCLA = " + IntToStr(prClasse));
        if (!wMgr->IsEmpty()) wGrupo = wMgr->FieldByName("BDGRUPOCLA").AsInteger();
    }
    // Order matters: the class comes before its group, and both come before the category, which is
    // ignored when either applies.
    if (prClasse == 3) return 723;
    if (wGrupo == 5) return 901;
    switch (prCategoria) {
        case 2: return 203;
        case 4: return 106;
        case 5: return 721;
        case 6: return 104;
        case 7: return 103;
        case 11: return 722;
        case 12: return 304;
        // Categories that share a code here cannot be told apart on the way back.
        case 13: case 14: return 701;
        case 15: case 16: case 23: return 711;
        case 17: case 24: return 731;
        case 18: return 734;
        case 19: return 303;
        case 20: return 306;
        case 21: return 301;
        case 22: return 702;
        case 25: return 734;
        case 26: return 401;
        default: return 101;
    }
}

// Undoes the category table only. Where several categories share a code one is chosen, so 14 goes
// out as 701 and comes back as 13. Codes set by class or group, 723 and 901, have no case and fall
// to 1.
int CategoriaESocialToCategoria(TComponent* /*prOwner*/, int prCategoria) {
    switch (prCategoria) {
        case 103: return 7;
        case 104: return 6;
        case 106: return 4;
        case 203: return 2;
        case 301: return 21;
        case 303: return 19;
        case 304: return 12;
        case 306: return 20;
        case 401: return 26;
        case 701: return 13;
        case 702: return 22;
        case 711: return 15;
        case 721: return 5;
        case 722: return 11;
        case 731: return 17;
        case 734: return 18;
        case 735: return 25;
        default: return 1;
    }
}

int TipoAdmissaoToTipoAdmissaoESocial(int prTipoAdm) {
    // Several admission types share a code, so the function below returns one type for each: 3
    // goes out as 2 and comes back as 4, and 12 goes out as 4 and comes back as 9.
    if (prTipoAdm == 3 || prTipoAdm == 4) return 2;
    if (prTipoAdm >= 9 && prTipoAdm <= 13) return 4;
    return 1;
}

int TipoAdmissaoESocialToTipoAdmissao(int prTipoAdm) {
    if (prTipoAdm == 2) return 4;
    if (prTipoAdm == 4) return 9;
    return 2;
}

std::string GetESData(TDateTime prData) {
    // Zero or less stands for no date and gives an empty text, not the calendar's starting day.
    if (prData.Val <= 0) return "";
    return DateTimeToStr(prData);
}

TTipoLogradouro GetESTipoLogradouro(const std::string& prTipoLograd) {
    static const char* const wPalavras[] = {
        "AEROPORTO", "ALAMEDA", "ÁREA", "AVENIDA", "BALNEÁRIO", "BECO", "BLOCO", "CAMPO", "CHÁCARA",
        "COLÔNIA", "CONDOMÍNIO", "CONJUNTO", "DISTRITO", "ESPLANADA", "ESTAÇÃO", "ESTRADA", "FAVELA",
        "FAZENDA", "FEIRA", "GALERIA", "GRANJA", "JARDIM", "LADEIRA", "LAGO", "LAGOA", "LARGO",
        "LOTEAMENTO", "MORRO", "NÚCLEO", "OUTROS", "PARQUE", "PASSARELA", "PÁTIO", "PRAÇA", "PRAIA",
        "QUADRA", "RECANTO", "RESIDENCIAL", "RODOVIA", "RUA", "SETOR", "SÍTIO", "TRAVESSA", "TRECHO",
        "TREVO", "VALE", "VEREDA", "VIA", "VIADUTO", "VIELA", "VILA"};
    // The position plus 1 becomes the ordinal, so the words must follow the order of the
    // enumeration: "ÁREA" at position 2 gives ordinal 3. This check covers the count only; two
    // swapped words would still compile.
    static_assert(std::size(wPalavras) + 1 == size_t(EnumCount<TTipoLogradouro>()));
    // The plain upper-case function handles only unaccented letters, which would leave words such
    // as "Praça" without a match.
    const std::string wTexto = AnsiUpperCase(prTipoLograd);
    // The whole text has to match. An abbreviation or a word followed by a street name gives
    // tlNenhum.
    for (size_t i = 0; i < std::size(wPalavras); ++i)
        if (wTexto == wPalavras[i]) return TTipoLogradouro(i + 1);
    return TTipoLogradouro::tlNenhum;
}

TEstadoCivilSPEDSocial GetESEstadoCivil(int prEstCiv) {
    switch (prEstCiv) {
        case 0: return ecSolteiro;
        case 1: return ecCasado;
        case 2: return ecDivorciado;
        case 3: return ecViuvo;
        case 4: return ecSeparado;
        default: return ecNenhum;
    }
}

TGrauInstSPEDSocial GetESGrauInstrucao(int prGrauInst) {
    // The target numbers the same levels one higher: 0 becomes ordinal 1 and 11 becomes 12. Both
    // enumerations have to keep the same order for the cast to hold.
    if (prGrauInst >= 0 && prGrauInst <= 11) return TGrauInstSPEDSocial(prGrauInst + 1);
    // Post-doctorate is reported as a completed doctorate and so is handled apart from the shift.
    if (prGrauInst == cgiPosDoutorado) return giDoutoradoComp;
    return giNenhum;
}

TPagamentoSPEDSocial GetESPagamento(int prPagamento) {
    switch (prPagamento) {
        case cfpMensal: return paPorMes;
        case cfpQuinzenal: return paPorQuinzena;
        case cfpDiario: return paPorDia;
        case cfpSemanal: return paPorSemana;
        default: return paNenhum;
    }
}

TRacaSPEDSocial GetESRacaCor(int prCor) {
    switch (prCor) {
        case 1: return raBranca;
        case 2: return raNegra;
        case 3: return raAmarela;
        case 4: return raParda;
        case 5: return raIndigena;
        default: return raNaoinformado;
    }
}

TDependenciaSPEDSocial GetESTipoDependencia(int prDependencia, int prIdade, bool prInvalido) {
    // Incapacity is tested first and outweighs both relationship and age.
    if (prInvalido) return deIncapacitado;
    switch (prDependencia) {
        case gpdpnFilho_ou_filha:
        case gpdpnEnteado_ou_Enteada:
            // Up to 20 years gives the plain kind, 21 to 23 the student kind, 24 or more none. Age
            // alone decides; whether the dependant studies is for the caller to check.
            return prIdade < 21 ? deFilhoEnteado : prIdade <= 23 ? deFilhoEnteadoEstudante : deNenhum;
        case gpdpnConjuge: return deConjuge;
        case gpdpnPai_ou_mae: return dePaisAvosBisavos;
        case gpdpnOutros: return deAgregadoOutros;
        case gpdpnIrmao_Neto_Bisneto:
            return prIdade < 21 ? deIrmaoNetoBisneto : prIdade <= 23 ? deIrmaoNetoBisnetoEstudante : deNenhum;
        case gpdpnMenor_Pobre: return deMenorPobre;
        case gpdpnIncapaz_Tutor: return deIncapacitado;
        case gpdpnEx_Conjuge: return deExConjuge;
        case gpdpnCompanheiro: return deCompanheiroComFilhoOuMais5Anos;
        default: return deNenhum;
    }
}

int TipoGrauInstrucaoToGrauInstrucao(TColGrauInst prTipoGrauInstrucao) {
    // Ordinal plus 1, the reverse of the function below. Anything outside the range gives 1, which
    // is read back as cgiAnalfabeto.
    if (prTipoGrauInstrucao >= cgiPrimInc && prTipoGrauInstrucao <= cgiPosDoutorado) return int(prTipoGrauInstrucao) + 1;
    return 1;
}

TColGrauInst GrauInstrucaoToTipoGrauInstrucao(int prGrauInstrucao) {
    if (prGrauInstrucao >= 2 && prGrauInstrucao <= 13) return TColGrauInst(prGrauInstrucao - 1);
    return cgiAnalfabeto;
}

int TipoJornadaToCodJornada(TTipoJornada prTipoJornada) {
    switch (prTipoJornada) {
        case tjNaoInformado: return 0;
        case tjDiarioFolgaFixa: return 1;
        case tj12x36: return 2;
        case tjDiarioFolgavariavel: return 3;
        case tjDiarioFolgaVarDom: return 4;
        case tjDiarioFolgaVarExDom: return 5;
        case tjDiarioFolgaVarSemanaDom: return 6;
        case tjTurnoIninterrupto: return 7;
        // The codes jump from 7 to 9, so this kind cannot follow the ordinal and has its own line
        // in both directions.
        case tjDemaisTipos: return 9;
        default: return -1;
    }
}

TTipoJornada CodJornadaToTipoJornada(int prCodigo) {
    // The cast relies on ordinals 1 to 7 matching the codes of the switch above. Inserting a kind
    // in the middle of the enumeration would break this function while the switch stayed right.
    if (prCodigo >= 1 && prCodigo <= 7) return TTipoJornada(prCodigo);
    if (prCodigo == 9) return tjDemaisTipos;
    return tjNaoInformado;
}

int RegJorTrabToCodRegime(TTipoRegimeJornadaTrabalho prTipoRegJorTrab) {
    switch (prTipoRegJorTrab) {
        case trjtHOR: return 1;
        case trjtI1A62CLT: return 2;
        case trjtI2A62CLT: return 3;
        case trjtI3A62CLT: return 4;
        default: return -1;
    }
}

TTipoRegimeJornadaTrabalho CodRegimeToRegJorTrab(int prCodigo) {
    switch (prCodigo) {
        case 2: return trjtI1A62CLT;
        case 3: return trjtI2A62CLT;
        case 4: return trjtI3A62CLT;
        // Code 1 and any unknown code both give trjtHOR, so the -1 of the function above does not
        // come back as an error.
        default: return trjtHOR;
    }
}

bool TipoJornadaSugerido(TTipoRegimeJornadaTrabalho prRegimeJornada, int prTipoDSRDomingo,
                         TTipoJornada& prTipoJornada) {
    // A suggestion exists for one regime only, and only when the Sunday rest is a day of rest or
    // not informed.
    if (prRegimeJornada == trjtHOR &&
        (prTipoDSRDomingo == C_TIPODSR_NAO_INFORMADO || prTipoDSRDomingo == C_TIPODSR_DESCANSO)) {
        prTipoJornada = tjDiarioFolgaVarDom;
        return true;
    }
    // The output is written in this case too, so a value the caller held before the call does not
    // survive a false result.
    prTipoJornada = tjNaoInformado;
    return false;
}

namespace {
// Indexed by the ordinal of TColVincEmp, so the order must follow the enumeration: ordinal 5 is
// code 31. The check below compares the counts, not the order.
constexpr int wNumerosVincEmp[] = {10, 15, 20, 25, 30, 31, 35, 40, 50, 55, 60, 65, 70, 75, 80, 90, 95, 96, 97};
static_assert(std::size(wNumerosVincEmp) == size_t(EnumCount<TColVincEmp>()));
}  // namespace

int TColVincEmpToInteger(TColVincEmp prValue) {
    const int i = int(prValue);
    // An ordinal outside the table gives 0, which is not one of the codes.
    return i >= 0 && i < int(std::size(wNumerosVincEmp)) ? wNumerosVincEmp[i] : 0;
}

TColVincEmp IntegerToTColVincEmp(int prValue) {
    for (size_t i = 0; i < std::size(wNumerosVincEmp); ++i)
        if (wNumerosVincEmp[i] == prValue) return TColVincEmp(i);
    // A number without an entry gives cve97 and no error, so the 0 of the function above comes
    // back as cve97.
    return cve97;
}

// ================================================================ name checks

bool EspacosEntreNomes(const std::string& prString) { return Pos("  ", Trim(prString)) > 0; }

bool PossuiNumeros(const std::string& prString) {
    for (char c : Trim(prString))
        if (c >= '0' && c <= '9') return true;
    return false;
}

bool TodosOsCaracteresIguais(const std::string& prString) {
    const std::string s = Trim(prString);
    const int n = Length(s);
    // A name that is empty or only blanks counts as all equal, so callers that reject such names
    // reject this one as well.
    if (n == 0) return true;
    // Characters are compared as strings because one may take several bytes. The comparison is
    // exact, so "Aaa" is not all equal.
    const std::string wPrimeiro = Copy(s, 1, 1);
    for (int i = 2; i <= n; ++i)
        if (Copy(s, i, 1) != wPrimeiro) return false;
    return true;
}

bool CaracteresRepetidos(const std::string& prString) {
    const std::string s = Trim(prString);
    const int n = Length(s);
    bool wResultado = false;
    std::string wRun;      // characters of the current run, all equal
    int wTamanhoRun = 0;
    for (int i = 1; i <= n && !wResultado; ++i) {
        const std::string c = Copy(s, i, 1);
        // The size test comes first since a character of several bytes is not a digit. Digits end
        // the current run and never form one, so "1000" is not reported.
        if (c.size() == 1 && c[0] >= '0' && c[0] <= '9') {
            wRun.clear();
            wTamanhoRun = 0;
        } else if (wTamanhoRun > 0 && c == wRun) {
            ++wTamanhoRun;
        } else {
            // The run is judged when a different character follows it, and it needs three or more:
            // in "JOAAAO" the last O closes a run of 3 and gives true, while the two N of "ANNA"
            // do not.
            wResultado = wTamanhoRun > 2;
            wRun = c;
            wTamanhoRun = 1;
        }
    }
    return wResultado;
}

// ================================================================ calculation parameters

void TParCalculo::Assign(const TParCalculo& prParCalc) {
    // Copies field by field, so a field added to TParCalculo needs a line here, or the target
    // keeps its former value after the call.
    wFiltraRescisoes = prParCalc.wFiltraRescisoes;
    wFiltraTransferencias = prParCalc.wFiltraTransferencias;
    wFiltraSituacoes = prParCalc.wFiltraSituacoes;
    wFiltraFerias = prParCalc.wFiltraFerias;
    wFiltraFolhaNormal = prParCalc.wFiltraFolhaNormal;
    wFiltra13Salario = prParCalc.wFiltra13Salario;
    wRecalcula = prParCalc.wRecalcula;
    wRefFolhaNormal = prParCalc.wRefFolhaNormal;
    wFiltraEmpComp1312 = prParCalc.wFiltraEmpComp1312;
    wFiltraComp13Geral = prParCalc.wFiltraComp13Geral;
    wIntermitentes = prParCalc.wIntermitentes;
    wCompSomenteAdmissao = prParCalc.wCompSomenteAdmissao;
    wCentrodeCusto = prParCalc.wCentrodeCusto;
    wSindicato = prParCalc.wSindicato;
    wClasse = prParCalc.wClasse;
    wFuncao = prParCalc.wFuncao;
    wCodigoRescisao = prParCalc.wCodigoRescisao;
    wTipoAvisoPrevio = prParCalc.wTipoAvisoPrevio;
}

// ================================================================ resource libraries

TDllImages_RH* FLoadDll_RH() { return TDllImages_RH::DLLImagens(); }

TDllReport_RH* FDllReport_RH() { return TDllReport_RH::DLLReport(); }

}  // namespace ondrel
