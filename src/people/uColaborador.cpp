/*
 * Sorts workers into kinds by class-group number, turns stored codes into Portuguese texts and
 * combo lists, and builds the SQL that loads people for a calculation. Nothing here runs a query
 * or keeps state: the members are static and the SQL builders return text for the caller to
 * execute. The combo filler mostly reuses the same text functions that describe a single code, so
 * list and description agree. The two builders that take free conditions first rewrite the column
 * names to the procedure's aliases, then check the length, then quote, and finally place each
 * value by position in the procedure call.
 */
#include "people/uColaborador.h"

#include <vector>

#include "core/uRHTypes.h"
#include "core/uUtil_RH.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPreencheCombos_QEV.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// Text of a declared value, empty for any other ordinal.
template <class E>
std::string ColaboradorTextoDeclarado(int prOrd, std::string (*prTexto)(int)) {
    // The range test runs before the call, so prTexto never sees an undeclared ordinal and cannot
    // answer with a default text of its own. Ordinals count from 0, so with five declared values 4
    // is the last accepted and 5 gives an empty string.
    return (prOrd >= 0 && prOrd < EnumCount<E>()) ? prTexto(prOrd) : std::string();
}

// A competence month given as text: whole digits only, written back as the number.
std::string ColaboradorRefSQL(const std::string& prRef) { return IntToStr(StrToInt(Trim(prRef))); }

// A condition argument of the calculation procedures: refused when longer than the procedures
// take (cutting it would select other people), null when empty, else a quoted text literal.
std::string ColaboradorFiltroParam(const std::string& prFiltro, const char* prNome) {
    // Callers pass the condition already rewritten, so the alias prefixes count towards the limit:
    // each BDCODEMP turned into COLCON.BDCODEMP adds 7 characters. The quotes added below are not
    // counted. A text of exactly kMaxFiltroCalculo characters still passes.
    const size_t n = prFiltro.size();
    if (n > TColaborador::kMaxFiltroCalculo)
        throw Exception(std::string("O filtro de ") + prNome + " tem " + IntToStr(int(n)) + " caracteres, mais que os " +
                        IntToStr(int(TColaborador::kMaxFiltroCalculo)) +
                        " aceitos pela consulta do cálculo. Selecione menos " + prNome + ".");
    // The word null goes out unquoted, so the procedure receives a real SQL null and not a text
    // that reads "null".
    return prFiltro.empty() ? std::string("null") : QuotedStr(prFiltro);
}

// An employee condition rewritten onto the procedure's alias, exact case. A condition over the
// employee edit's multi-selection names the columns of its own sub-select, which stay as they are.
std::string ColaboradorReescreve(const std::string& prFiltro, const std::string& prCampo,
                                 const std::string& prNovo) {
    // Upper case serves only this search for the marker; the rewriting works on the original text,
    // so literals inside the condition keep their case.
    if (Pos("TEMP_FILTRO_COLCON_REL", UpperCase(prFiltro)) > 0)
        return QualificaCampoExterno(prFiltro, prCampo, prNovo);
    return StrTran(prFiltro, prCampo, prNovo);
}

// Month comes before day: 5 March 2024 is written as '03/05/2024'. There is no case for an unset
// date here; a date that may be missing has to go through ColaboradorDataOuNull.
std::string ColaboradorDataSQL(TDateTime prData) { return QuotedStr(FormatDateTime("mm/dd/yyyy", prData)); }

// A zero Val counts as "no date" and becomes an unquoted null. The period limits of
// SQLConsultaAutonomo use this, so either end of the period can be left out.
std::string ColaboradorDataOuNull(TDateTime prData) {
    return prData.Val == 0 ? std::string("null") : ColaboradorDataSQL(prData);
}

// A time of day typed as H:MM or H:MM:SS.
bool ColaboradorHoraValida(const std::string& prHora) {
    // The text is cut at each colon into numbers, then the number of parts and their ranges are
    // checked. "8:30" gives 8 and 30 and passes; "24:00" fails on the hour and "8" fails for
    // having a single part.
    std::vector<int> partes;
    std::string atual;
    // The extra colon closes the last part inside the loop, so no separate step is needed after
    // it. Blank input becomes a lone ":" and is refused as an empty part.
    for (char c : Trim(prHora) + ":") {
        if (c == ':') {
            // An empty part refuses "8::30" and "8:30:". The two-digit limit also keeps the number
            // passed to StrToInt small, so a long run of digits cannot overflow it.
            if (atual.empty() || atual.size() > 2) return false;
            partes.push_back(StrToInt(atual));
            atual.clear();
        } else if (c >= '0' && c <= '9') {
            atual += c;
        } else {
            // Signs and inner spaces end up here, which is why the range checks below need only
            // upper limits.
            return false;
        }
    }
    // The count has to be checked before the parts are indexed; the last return likewise reads
    // partes[2] only when there are three parts.
    if (partes.size() < 2 || partes.size() > 3) return false;
    if (partes[0] > 23 || partes[1] > 59) return false;
    return partes.size() == 2 || partes[2] <= 59;
}

}  // namespace

// Together with IsContribuinte this covers groups 1 to 12. Group 11 is in both lists, so the two
// answers do not exclude each other, and SQLConsulta has to separate that group by the contract
// column. Group 0 is in neither.
bool TColaborador::IsColaborador(int prClasse) {
    switch (prClasse) {
        case 1: case 4: case 5: case 7: case 8: case 9: case 10: case 11: return true;
        default: return false;
    }
}

bool TColaborador::IsContribuinte(int prClasse) {
    switch (prClasse) {
        case 2: case 3: case 6: case 11: case 12: return true;
        default: return false;
    }
}

// A subset of IsColaborador: group 5 answers true to both, so code that treats interns apart must
// test this one first.
bool TColaborador::IsEstagiario(int prClasse) { return prClasse == 5; }

bool TColaborador::IsEstrangeiroNRes(int prClasse) { return prClasse == 11; }

// SQLConsulta writes this same rule in SQL as BDCONTRCOL = 0; a change to one must be made in the
// other.
bool TColaborador::IsContrCol(int prContrCol) { return prContrCol == 0; }

// Codes four apart share a rate. Codes 1 and 5, like 0 and negative values, fall to the default
// and add nothing.
Currency TColaborador::GetRatAposent(int16_t prOcorrencia) {
    switch (prOcorrencia) {
        case 2: case 6: return Currency(12);
        case 3: case 7: return Currency(9);
        case 4: case 8: return Currency(6);
        default: return Currency(0);
    }
}

// ---------------------------------------------------------------- texts

std::string TColaborador::GetDescCabelo(int prOrd) { return TPreencheCombosRH::GetDescColCabelo(prOrd); }
std::string TColaborador::GetDescDef(int prOrd) { return TPreencheCombosRH::GetDescColDef(prOrd); }
std::string TColaborador::GetDescGrauInst(int prOrd) { return TPreencheCombosRH::GetDescGrauInst(prOrd); }
std::string TColaborador::GetDescOlhos(int prOrd) { return TPreencheCombosRH::GetDescColOlhos(prOrd); }
std::string TColaborador::GetDescRaca(int prOrd) { return TPreencheCombosRH::GetDescColRaca(prOrd); }
std::string TColaborador::GetDescTipoSangue(int prOrd) { return TPreencheCombosRH::GetDescColTipoSangue(prOrd); }
std::string TColaborador::GetDescRegimeTrab(int prOrd) { return TPreencheCombosRH::GetDescRegimeTrab(prOrd); }
std::string TColaborador::GetDescPlanoSegregacao(int prOrd) { return TPreencheCombosRH::GetDescPlanoSegregacao(prOrd); }
std::string TColaborador::GetDescNaoInformadoSimNao(int prOrd) {
    return TPreencheCombosRH::GetDescNaoInformadoSimNao(prOrd);
}
std::string TColaborador::GetDescEstCivil(int prOrd) { return GetDescEstadoCivil(prOrd); }

// These four texts come from the enum value names, so renaming a value changes what the user sees.
// The last argument depends on the enum's prefix, 3 for TColSexo and 4 for the others, and must
// match the number given in ComboSexo, ComboTipoCol and ComboFormaPag.
std::string TColaborador::GetDescSexo(int prOrd) { return getStrType(TypeInfo<TColSexo>(), prOrd, 3); }
std::string TColaborador::GetDescTipoCol(int prOrd) { return getStrType(TypeInfo<TColTipoCol>(), prOrd, 4); }
std::string TColaborador::GetDescFormaPag(int prOrd) { return getStrType(TypeInfo<TColFormaPag>(), prOrd, 4); }
std::string TColaborador::GetDescIncAdic(int prOrd) { return getStrType(TypeInfo<TColIncAdic>(), prOrd, 4); }

std::string TColaborador::GetDescModoPag(int prOrd) { return TPreencheCombosRH::GetDescColModoPag(prOrd); }
std::string TColaborador::GetDescModoPagPixTpCh(int prOrd) {
    return TPreencheCombosRH::GetDescColModoPagPixTpCh(prOrd);
}

// This and the next two go through the range guard, so an undeclared stored code shows as blank.
// combo() uses the same functions, but it only passes ordinals below the type's count.
std::string TColaborador::GetDescNatOcup(int prOrd) {
    return ColaboradorTextoDeclarado<TColNatOcup>(prOrd, &TPreencheCombosRH::GetDescNatOcupCol);
}
std::string TColaborador::GetDescTipoConta(int prOrd) {
    return ColaboradorTextoDeclarado<TColTipoConta>(prOrd, &TPreencheCombosRH::GetDescTipoContaCol);
}
std::string TColaborador::GetDescVincEmp(int prOrd) {
    return ColaboradorTextoDeclarado<TColVincEmp>(prOrd, &TPreencheCombosRH::GetDescVincEmpCol);
}

std::string TColaborador::GetDescRegimePrevidenciario(int prOrd) {
    // Only ordinal 1 is answered here, before delegating. ComboTipoRegPrev does not pass through
    // this method, so a change to this text does not reach that list.
    if (prOrd == 1) return "2 - RPPS - Regime Próprio de Previdência Social";
    return TPreencheCombosRH::GetDescTipoRegimePrevidenciario(prOrd);
}

// ---------------------------------------------------------------- combos

void TColaborador::ComboCabelo(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TColCabelo>()); }
void TColaborador::ComboDef(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TColDef>()); }
void TColaborador::ComboOlhos(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TColOlhos>()); }
void TColaborador::ComboRaca(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TColRaca>()); }
void TColaborador::ComboTipoSangue(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TColTipoSangue>()); }
void TColaborador::ComboIndicativoAdmissao(TComboBox* c) {
    TPreencheCombosRH::combo(c, TypeInfo<TIndicativoAdmissao>());
}
void TColaborador::ComboIndicativoFGTSDesligamento(TComboBox* c) {
    TPreencheCombosRH::combo(c, TypeInfo<TIndicativoFGTSDesligamento>());
}
void TColaborador::ComboMotivoContratacao(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TMotivoContratacao>()); }
void TColaborador::ComboTipoCalcPensaoCol(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TTipoCalcPensaoCol>()); }
void TColaborador::ComboTipoJornada(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TTipoJornada>()); }
void TColaborador::ComboTipoProcesso(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TTipoProcessoRra>()); }
void TColaborador::ComboTipoRegistroCivil(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TTipoCertidaoCivil>()); }
void TColaborador::ComboTipoRegJornTrabalho(TComboBox* c) {
    TPreencheCombosRH::combo(c, TypeInfo<TTipoRegimeJornadaTrabalho>());
}
void TColaborador::ComboTipoRegPrev(TComboBox* c) {
    TPreencheCombosRH::combo(c, TypeInfo<TTipoRegimePrevidenciario>());
}
void TColaborador::ComboTipoRegTrab(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TTipoRegimeTrabalhista>()); }
void TColaborador::ComboTpParcelamento(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TTipoParcelamento>()); }
void TColaborador::ComboTpPessoa(TComboBox* c) { TPreencheCombosRH::combo(c, TypeInfo<TAdvogadoEscritorioDirf>()); }
// From here to ComboAbonoPermanencia the boxes are filled by this class's own combo(), which knows
// only the types in its chain. A new method of this kind needs its type added there, or its box
// stays empty.
void TColaborador::ComboGrauInst(TComboBox* c) { combo(c, TypeInfo<TColGrauInst>()); }
void TColaborador::ComboRegimeTrab(TComboBox* c) { combo(c, TypeInfo<TColRegimeTrab>()); }
void TColaborador::ComboPlanoSegregacao(TComboBox* c) { combo(c, TypeInfo<TColPlanoSegregacao>()); }
void TColaborador::ComboIncAdic(TComboBox* c) { combo(c, TypeInfo<TColIncAdic>()); }
void TColaborador::ComboModoPag(TComboBox* c) { combo(c, TypeInfo<TColModoPag>()); }
void TColaborador::ComboModoPagPixTpCh(TComboBox* c) { combo(c, TypeInfo<TColModoPagPixTpCh>()); }
void TColaborador::ComboNatOcup(TComboBox* c) { combo(c, TypeInfo<TColNatOcup>()); }
void TColaborador::ComboTipoConta(TComboBox* c) { combo(c, TypeInfo<TColTipoConta>()); }
void TColaborador::ComboVincEmp(TComboBox* c) { combo(c, TypeInfo<TColVincEmp>()); }
// Three different questions share one yes/no/not-informed type, so a change to its values or texts
// shows in all three boxes.
void TColaborador::ComboTetoRGPS(TComboBox* c) { combo(c, TypeInfo<TOpcoesNaoInformadoSimNao>()); }
void TColaborador::ComboRemCarEfetivo(TComboBox* c) { combo(c, TypeInfo<TOpcoesNaoInformadoSimNao>()); }
void TColaborador::ComboAbonoPermanencia(TComboBox* c) { combo(c, TypeInfo<TOpcoesNaoInformadoSimNao>()); }
void TColaborador::ComboEstCivil(TComboBox* c) { TPreencheCombosQEV::combo(c, TypeInfo<TEstadoCivil>()); }
void TColaborador::ComboSexo(TComboBox* c) { setStrListTypeCombo(TypeInfo<TColSexo>(), c, 3, 0); }
void TColaborador::ComboTipoCol(TComboBox* c) { setStrListTypeCombo(TypeInfo<TColTipoCol>(), c, 4, 0); }
void TColaborador::ComboFormaPag(TComboBox* c) { setStrListTypeCombo(TypeInfo<TColFormaPag>(), c, 4, 0); }

// Picks a text function by comparing type descriptors, then calls it once for each ordinal of the
// type. A null box is ignored.
void TColaborador::combo(TComboBox* prCombo, PTypeInfo prType) {
    if (!prCombo) return;
    prCombo->Clear();
    std::string (*texto)(int) = nullptr;
    // Most entries point at this class's own GetDesc functions, which keeps the list equal to the
    // single text. TColIncAdic is different: its list uses TPreencheCombosRH::GetDescColIncAdic,
    // while GetDescIncAdic returns the enum value name.
    if (prType == TypeInfo<TColTipoSangue>()) texto = &GetDescTipoSangue;
    else if (prType == TypeInfo<TColGrauInst>()) texto = &GetDescGrauInst;
    else if (prType == TypeInfo<TColRegimeTrab>()) texto = &GetDescRegimeTrab;
    else if (prType == TypeInfo<TColPlanoSegregacao>()) texto = &GetDescPlanoSegregacao;
    else if (prType == TypeInfo<TOpcoesNaoInformadoSimNao>()) texto = &GetDescNaoInformadoSimNao;
    else if (prType == TypeInfo<TColIncAdic>()) texto = &TPreencheCombosRH::GetDescColIncAdic;
    else if (prType == TypeInfo<TColNatOcup>()) texto = &GetDescNatOcup;
    else if (prType == TypeInfo<TColVincEmp>()) texto = &GetDescVincEmp;
    else if (prType == TypeInfo<TColModoPag>()) texto = &GetDescModoPag;
    else if (prType == TypeInfo<TColModoPagPixTpCh>()) texto = &GetDescModoPagPixTpCh;
    else if (prType == TypeInfo<TColTipoConta>()) texto = &GetDescTipoConta;
    else if (prType == TypeInfo<TIndicativoFGTSDesligamento>()) texto = &TPreencheCombosRH::GetDescIndicativoFGTSDesligamento;
    // The box has already been cleared at this point, so an unknown type leaves it empty instead
    // of showing the previous items.
    if (!texto) return;
    // Items are added in ordinal order from 0, so in an unsorted box the item index is also the
    // ordinal of the value.
    for (int i = 0; i < prType->Count; ++i) prCombo->Items().Add(texto(i));
    prCombo->SetItemIndex(0);
}

// ---------------------------------------------------------------- SQL texts

std::string TColaborador::SQLConsulta(TTipoColFiltroClasse prTipo) {
    // For tcfcColaborador the groups kept are 1, 4, 5, 7, 8, 9 and 10, giving "(bdGRUPOCLA = 1 or
    // ... or bdGRUPOCLA = 10 or COLCON.BDCONTRCOL = 0) or (bdGRUPOCLA = 11 and COLCON.BDCONTRCOL =
    // 0)". The "or" at the outer level has no parentheses around it, so a query that joins this
    // with "and" must add its own.
    std::string s;
    for (int g = 0; g <= 12; ++g) {
        // Group 11 is held back from the employee list because its number alone does not decide:
        // it is selected there only together with contract 0, in the clause added below.
        bool kept = (prTipo == tcfcColaborador && IsColaborador(g) && !IsEstrangeiroNRes(g)) ||
                    (prTipo == tcfcContribuinte && IsContribuinte(g)) ||
                    (prTipo == tcfcEstagiario && IsEstagiario(g));
        if (!kept) continue;
        s += s.empty() ? "(" : " or ";
        s += "bdGRUPOCLA = " + IntToStr(g);
    }
    // tcfcTodos matches no group and ends here. The result is truly empty, not a quoted empty
    // literal, so callers can test it with empty().
    if (s.empty()) return "";
    if (prTipo == tcfcContribuinte) {
        // The parenthesis closes the group list before the "and", so the contract test applies to
        // every group and not just the last one. Group 11 therefore counts as a contributor only
        // when BDCONTRCOL is not 0.
        s += ")";
        s += " and ( COLCON.BDCONTRCOL <> 0)";
    } else {
        s += " or COLCON.BDCONTRCOL = 0";
        s += ")";
        s += " or (bdGRUPOCLA = ";
        s += "11";
        s += " and COLCON.BDCONTRCOL = 0) ";
    }
    return QuotedStr(s);
}

std::string TColaborador::SQLConsultaColaboradores(const std::string& prRef, const std::string& prCodEmp,
                                                   const std::string& prCodCol, const std::string& prCodSin,
                                                   const std::string& prCodCla, const std::string& prCodFuc,
                                                   const TTabelasCalculo& prTabelas,
                                                   const TParCalculo& prFiltroCalc) {
    // Converting to a number and back refuses a month that is not an integer before it enters the
    // SQL, and lets the text go in without quotes. The date below is derived from the same number,
    // so the two month arguments cannot disagree.
    const std::string wRef = ColaboradorRefSQL(prRef);
    const TDateTime wUlt = TDateTime_QEV::GetDataUltimoDia(nullptr, StrToInt(wRef));
    const TTabelasCalculo& T = prTabelas;
    const TParCalculo& F = prFiltroCalc;
    // The procedure takes these 32 values by position: five conditions, the month, a date,
    // eighteen table selectors and seven filters. Swapping two selectors would still be valid SQL
    // but would read other tables. The list is evaluated from left to right, so when several
    // conditions are too long the error names the first.
    const std::vector<std::string> args = {
        ColaboradorFiltroParam(ColaboradorReescreve(prCodEmp, "BDCODEMP", "COLCON.BDCODEMP"), "empresas"),
        ColaboradorFiltroParam(ColaboradorReescreve(prCodCol, "BDCODCOL", "COLCON.BDCODCOL"), "colaboradores"),
        ColaboradorFiltroParam(StrTran(prCodSin, "BDCODSINTRAB", "COL_VINC.BDCODSINTRAB"), "sindicatos"),
        ColaboradorFiltroParam(StrTran(prCodCla, "BDCODCLA", "COLCON_VINC.BDCODCLA"), "classes"),
        ColaboradorFiltroParam(StrTran(prCodFuc, "BDCODTFUC", "COL_DIAVINC.BDCODTFUC"), "funções"),
        wRef,
        QuotedStr(FormataData(wUlt, MMDDYYYY_SEP)),
        IntToStr(T.wColcon), IntToStr(T.wColcon_doc), IntToStr(T.wCol_doc), IntToStr(T.wCol_hist),
        IntToStr(T.wCol_parent), IntToStr(T.wCol_fis), IntToStr(T.wCon_doc), IntToStr(T.wColcon_vinc),
        IntToStr(T.wCol_vinc), IntToStr(T.wColcon_banco), IntToStr(T.wColcon_calc), IntToStr(T.wColcon_fgtsgps),
        IntToStr(T.wColcon_mvinc), IntToStr(T.wCol_adm), IntToStr(T.wCol_calc), IntToStr(T.wCol_histf),
        IntToStr(T.wCon_vinc), IntToStr(T.wColCon_dia),
        IntToStr(F.wFiltraRescisoes), IntToStr(F.wFiltraTransferencias), IntToStr(F.wFiltraSituacoes),
        IntToStr(F.wFiltraFerias), IntToStr(F.wFiltra13Salario), IntToStr(F.wFiltraFolhaNormal),
        IntToStr(F.wRefFolhaNormal)};
    std::string s = "select * from krh_sp_colcon(";
    // The comma goes before every argument except the first, which leaves no trailing comma to
    // remove.
    for (size_t i = 0; i < args.size(); ++i) s += (i ? "," : "") + args[i];
    return s + ")";
}

std::string TColaborador::SQLConsultaAutonomo(const std::string& prRef, const std::string& prCodEmp,
                                              const std::string& prCodCol, const std::string& prServ,
                                              const std::string& prCodCla, const std::string& prCodTpcc,
                                              TDateTime prDataInicial, TDateTime prDataFinal,
                                              const TTabelasCalculo& prTabelas, const TParCalculo&,
                                              int prFiltroLoteImportacao, bool prIsCalc) {
    const TTabelasCalculo& T = prTabelas;
    // Sixteen positional values. The first three conditions are upper-cased so that column names
    // typed in lower case are found, which also upper-cases any literal in them; the class
    // condition must already be in upper case. The worker column changes name as well as alias,
    // from BDCODCOL to tserv.BDCODter. With prIsCalc, 0 replaces the wColcon_mvinc selector, and a
    // negative import batch is also sent as 0.
    const std::vector<std::string> args = {
        ColaboradorFiltroParam(StrTran(UpperCase(prCodEmp), "BDCODEMP", "tserv.BDCODEMP"), "empresas"),
        ColaboradorFiltroParam(StrTran(UpperCase(prCodCol), "BDCODCOL", "tserv.BDCODter"), "autônomos"),
        ColaboradorFiltroParam(StrTran(UpperCase(prServ), "BDCODSERV", "tserv.BDCODSERV"), "serviços"),
        ColaboradorFiltroParam(StrTran(prCodCla, "BDCODCLA", "COLCON_VINC.BDCODCLA"), "classes"),
        ColaboradorRefSQL(prRef),
        ColaboradorDataOuNull(prDataInicial),
        ColaboradorDataOuNull(prDataFinal),
        IntToStr(T.wColcon), IntToStr(T.wColcon_doc), IntToStr(T.wColcon_vinc), IntToStr(T.wColcon_banco),
        IntToStr(T.wColcon_calc), IntToStr(T.wColcon_fgtsgps), prIsCalc ? std::string("0") : IntToStr(T.wColcon_mvinc),
        IntToStr(T.wColCon_dia),
        prFiltroLoteImportacao >= 0 ? IntToStr(prFiltroLoteImportacao) : std::string("0")};
    // The case expression picks BDCODLOTACAO in order: the service taker's code when it has a lot
    // and a non-empty code, then the company's own, then that of the MAT company. The nulls are
    // cast so that the placeholder columns have a definite type.
    std::string s = std::string("select serv.BDCODATVM, ") + "'FALSE'" + " bdlannovo " +
                    ",serv.BDNRDOC,serv.bdcodcid,serv.BDPERCISS,cc.bdctalon, serv.bdcodserv,serv.bdcodcentro "
                    ",serv.bdcodtpcc,calc.*, cast(null as date) bddatatrf, " +
                    "emp.BDSITEMP, ter.BDINATIVO, ter.BDUTILIZADESCSIMPLIFICADO, 0 BDPERCGORJ, empr.BDEXPINIESOCIAL, "
                    "0 BDCODPTRAN, SERV.BDVALORSERV, CALC.BDCATEGORIAESOCIAL, EMP.BDNOMEMP " +
                    ",emp.BDCODCENTROS,'' bddtaposent,calc.bdcodcla, serv.BDDATACONTABILIZACAO, "
                    "SERV.BDLOTEIMPORTACAO, " +
                    "case " +
                    "when TPCC.BDCODLOT > 0 and coalesce(TPCC.BDCODLOTACAO, '') <> '' then TPCC.BDCODLOTACAO " +
                    "when coalesce(EMPR.BDCODLOTACAO, null) is not null and coalesce(EMPR.BDCODLOTACAO, '') <> '' "
                    "then EMPR.BDCODLOTACAO " +
                    "else MAT.BDCODLOTACAO " + "end BDCODLOTACAO, cast(null as BOOLEAN) as BDAULISTA ";
    s += "from KRH_SP_SERV_TERC (";
    for (size_t i = 0; i < args.size(); ++i) s += (i ? "," : "") + args[i];
    s += ") calc";
    // An inner join: a row of the procedure without a matching stored service is dropped. The
    // company and worker joins after it are outer, so missing data there leaves null columns and
    // keeps the service.
    s += std::string(" join krh_base_tservterc serv on (serv.bdcodter = calc.bdcodcol and serv.bdcodemp = "
                     "calc.bdcodemp and serv.bdcodserv = calc.bdcodserv)") +
         " left outer join VW_TEMPRESAS_REF emp on (serv.bdcodemp = emp.bdcodemp)" +
         "left outer join VW_TTERCEIRO TER on (SERV.BDCODTER = TER.BDCODTER)" +
         " left outer join TEMPRESAS EMPR on (serv.bdcodemp = empr.bdcodemp)";
    // With a cost-centre condition the join is inner, so services outside it disappear; without
    // one it is outer, and services with no cost centre stay with a null bdctalon. This condition
    // goes into the select itself and not into a procedure argument, so the length limit is not
    // applied to it.
    if (!prCodTpcc.empty())
        s += " join centros_tpcc cc on (serv.bdcodcentro = cc.bdcodcentro and serv.bdcodtpcc = cc.bdcodtpcc and " +
             StrTran(UpperCase(prCodTpcc), "BDCODTPCC", "CC.BDCODTPCC") + ") ";
    else
        s += " left outer join centros_tpcc cc on (serv.bdcodcentro = cc.bdcodcentro and serv.bdcodtpcc = "
             "cc.bdcodtpcc) ";
    // The procedure takes its arguments from the SERV row, so this join must come after serv. In
    // the MAT join, coalesce makes a company without BDCODMATRIZ its own head company.
    s += std::string("left outer join KRHF_SP_TOMADOR(SERV.BDCODTPCC, SERV.BDCODCENTRO) TPCC on (TPCC.BDCODCENCUS = "
                     "SERV.BDCODTPCC and TPCC.BDCODCENTRO = SERV.BDCODCENTRO) ") +
         "left outer join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(EMPR.BDCODMATRIZ, EMPR.BDCODEMP) ";
    SalvaTextoArquivoProjeto("SelectCalculoAutonomo.sql", s);
    return s;
}

std::string TColaborador::SQLConsultaAutonomoMemory(int prRef, int prCodEmp, int prCodCol, int prServ,
                                                    TDateTime prData, TDateTime prDataPag, const std::string& prHora,
                                                    Currency prValor, int prPlanoCC, int prCC, Currency prPercISS,
                                                    int prCidade, const std::string& prNumDoc, int prATVM,
                                                    bool prLanNovo, TDateTime prDataContabilizacao) {
    std::string wHora = "null";
    // A time with nothing but colons and spaces, such as "  :  ", counts as not given and is sent
    // as null. Anything else must pass the check, so "8:60" raises the exception instead of
    // reaching the database.
    if (!Trim(StrTran(prHora, ":", "")).empty()) {
        if (!ColaboradorHoraValida(prHora)) throw Exception("Hora do serviço inválida: " + prHora + ".");
        wHora = QuotedStr(prHora);
    }
    // This flag governs four places: the first columns, the first branch of the case, and the cc
    // and TPCC joins. They must change together, because the aliases cc and TPCC exist in the
    // query only when it is true.
    const bool wTomador = prCC > 0;
    const std::string wServ = IntToStr(prServ);
    std::string s;
    if (wTomador)
        s = "select cc.bdctalon, " + wServ + " bdcodserv," + IntToStr(prPlanoCC) + " bdcodcentro , " + IntToStr(prCC) +
            " bdcodtpcc ";
    else
        s = "select cast(null as varchar(20)) bdctalon, " + wServ +
            " bdcodserv,cast(null as integer) bdcodcentro , cast(null as integer) bdcodtpcc ";
    s += std::string(", ") + (prLanNovo ? "'TRUE'" : "'FALSE'") + " bdlannovo ";
    s += ", cast(" + IntToStr(prATVM) + " as integer) BDCODATVM ";
    s += ", cast(" + IntToStr(prCidade) + " as integer) bdcodcid ";
    s += ", cast(" + TNumeric_QEV::GetValorDB(prPercISS) + " as numeric(15,6)) BDPERCISS ";
    s += ", " + QuotedStr(prNumDoc) + " BDNRDOC ";
    s += std::string(", cast(null as date) bddatatrf, 0 BDCODPTRAN, SERV.BDVALORSERV, calc.BDCATEGORIAESOCIAL, "
                     "EMP.BDNOMEMP ") +
         ",calc.*, emp.BDSITEMP, ter.BDINATIVO, ter.BDUTILIZADESCSIMPLIFICADO, 0 BDPERCGORJ, empr.BDEXPINIESOCIAL, "
         "CALC.BDCATEGORIAESOCIAL " +
         ", EMP.BDCODCENTROS,'' bddtaposent, " + " calc.BDDATACONTABILIZACAO, " + "case ";
    // Left out without a cost centre, since TPCC is not joined then; the case still has its
    // company branch and its else.
    if (wTomador) s += "when TPCC.BDCODLOT > 0 and coalesce(TPCC.BDCODLOTACAO, '') <> '' then TPCC.BDCODLOTACAO ";
    s += std::string("when coalesce(EMPR.BDCODLOTACAO, null) is not null and coalesce(EMPR.BDCODLOTACAO, '') <> '' "
                     "then EMPR.BDCODLOTACAO ") +
         "else MAT.BDCODLOTACAO " + "end BDCODLOTACAO, cast(null as BOOLEAN) as BDAULISTA ";
    // Nine positional values: company, worker, service, service date, month, payment date, time,
    // amount and accounting date. wHora is already quoted or null and must not be quoted again.
    // The three dates have no null form here, so the caller must supply them.
    s += "from KRH_SP_SERV_TERC_MANUAL(" + IntToStr(prCodEmp) + "," + IntToStr(prCodCol) + "," + wServ + "," +
         ColaboradorDataSQL(prData) + "," + IntToStr(prRef) + "," + ColaboradorDataSQL(prDataPag) + "," + wHora + "," +
         TNumeric_QEV::GetValorDB(prValor) + "," + ColaboradorDataSQL(prDataContabilizacao) + ") calc";
    // Both sides compare with constants, so this looks up one given cost centre. The join is
    // inner: if the pair is not in centros_tpcc, the whole query returns no row.
    if (wTomador)
        s += " join centros_tpcc cc on (" + IntToStr(prPlanoCC) + " = cc.bdcodcentro and " + IntToStr(prCC) +
             " = cc.bdcodtpcc) ";
    // The service may not be stored, so serv is an outer join and BDVALORSERV can be null. emp is
    // reached through serv and is then null too, while TER and EMPR are joined on calc and do not
    // depend on a stored service.
    s += std::string(" left outer join krh_base_tservterc serv on (serv.bdcodter = calc.bdcodcol and serv.bdcodemp = "
                     "calc.bdcodemp and serv.bdcodserv = calc.bdcodserv) ") +
         " left outer join VW_TEMPRESAS_REF emp on (serv.bdcodemp = emp.bdcodemp) " +
         " left outer join VW_TTERCEIRO TER on (CALC.BDCODCOL = TER.BDCODTER) " +
         " left outer join TEMPRESAS EMPR on (CALC.bdcodemp = empr.bdcodemp)";
    // This must follow the cc join, because the procedure's arguments are read from that row.
    if (wTomador)
        s += " left outer join KRHF_SP_TOMADOR(CC.BDCODTPCC, CC.BDCODCENTRO) TPCC on (TPCC.BDCODCENCUS = "
             "CC.BDCODTPCC and TPCC.BDCODCENTRO = CC.BDCODCENTRO) ";
    s += " left outer join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(EMPR.BDCODMATRIZ, EMPR.BDCODEMP)";
    SalvaTextoArquivoProjeto("SelectCalculoAutonomo_Memory.sql", s);
    return s;
}

}  // namespace ondrel
