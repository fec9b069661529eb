/*
 * Deletes or lists payroll results stored after a termination date, and lists results and events
 * for a base date, by building SQL text. The caller passes the company and employee conditions as
 * ready SQL fragments, which TConsultaFolhasFiltro joins in front of a statement's own condition.
 * The deletion is one script, made whole by GetScriptFolhasPosteriores before
 * Delete_FolhasPosteriores runs it. The checking methods instead open one select after another on
 * this same record, so each result has to be turned into message text before the next CommandText
 * replaces its rows.
 */
#include "calc/uConsultaFolhasDBMGR.h"

#include <cstdio>
#include <vector>

#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {
// The filter of the statements: each fragment given joined behind " where " by " and ", and the
// joiner that comes before the statement's own condition.
struct TConsultaFolhasFiltro {
    std::string Filtro;
    std::string Juncao = " where ";
    // With "BDCODEMP = 1" and "BDCODCOL = 7" the filter becomes " where BDCODEMP = 1 and BDCODCOL
    // = 7" and the joiner " and ". The fragments go in as they are, so one holding an "or" needs
    // its own parentheses, because "and" binds tighter. An empty fragment is left out.
    TConsultaFolhasFiltro(const std::string& prEmpresa, const std::string& prColaborador) {
        if (!prEmpresa.empty()) {
            Filtro += Juncao + prEmpresa;
            Juncao = " and ";
        }
        if (!prColaborador.empty()) {
            Filtro += Juncao + prColaborador;
            Juncao = " and ";
        }
    }
    // Ends in the joiner, so a condition must follow in every statement. With both fragments empty
    // it is just " where ", which leaves that condition as the only limit.
    std::string W() const { return Filtro + Juncao; }
};

// On the last day of a month nothing of that month is left after the date, and the callers then
// use the strict comparison even when asked to include the month.
bool ConsultaFolhasUltimoDia(TDateTime prData) {
    return DayOf(prData) == DaysInMonth(prData);
}

// A competence yyyymm as mm/yyyy.
std::string ConsultaFolhasRef(int prRef) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%04d", prRef % 100, prRef / 100);
    return b;
}

// Day first, for message text. The dates pasted into the SQL are formatted month first instead, so
// the two must not be exchanged.
std::string ConsultaFolhasData(TDateTime prData) { return FormataData(prData, TTypeFormatoData::DDMMYYYY_SEP); }

bool ConsultaFolhasDonoRescisao(TComponent* prOwner) {
    if (!prOwner) return false;
    // The owner is recognised by class name alone, so renaming one of these forms changes which
    // 13th-salary advances are deleted and listed. The constants have to be in capitals to match
    // the UpperCase result.
    const std::string c = UpperCase(prOwner->ClassName());
    return c == "TFRLANCARESCISAOCALCULO" || c == "TFRLANCAMENTORESCISAOCOLABORADOR";
}
}  // namespace

TConsultaFolhasMGR* TConsultaFolhasMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TConsultaFolhasMGR>(prOwner, "dmRHEmpresaConsulta", "tbConsultaFolhas",
                                                   "KRHF_EMP_TFOLHANORMAL", dtFireBird, tpTable, std::string());
}

bool TConsultaFolhasMGR::Inicializa() {
    TConsultaFolhas::Inicializa();
    FSomenteAd13 = false;
    return true;
}

// Only builds the statements; nothing runs here. Their order matters, since the rows that depend
// on a result are found through the result itself and have to go before it.
std::vector<std::string> TConsultaFolhasMGR::GetScriptFolhasPosteriores(const std::string& prEmpresa,
                                                                      const std::string& prColaborador,
                                                                      TDateTime prDataRescisao, bool prIncluiMesAtual,
                                                                      bool prExclui13) {
    const TConsultaFolhasFiltro f(prEmpresa, prColaborador);
    const std::string w = f.W();
    // Decides whether the termination month itself is hit. For March 15 with the month included,
    // the reference test is >= 202403; for March 31, or without the month, it is > 202403. As
    // yyyymm numbers the references compare in calendar order, 202312 before 202401.
    const std::string op = (prIncluiMesAtual && !ConsultaFolhasUltimoDia(prDataRescisao)) ? ">=" : ">";
    const std::string ref = IntToStr(TDateTime_QEV::GetAnoMes(prDataRescisao));
    const std::string data = "'" + FormataData(prDataRescisao, TTypeFormatoData::MMDDYYYY_SEP) + "'";
    // The pay-item rows (and other rows) of a result go with it: deleted first, for the results the
    // result's own statement deletes.
    auto dependentes = [&](const std::string& prTabelaDep, const std::string& prTabela, const std::string& prCond,
                           const std::vector<std::string>& prChave) {
        // Gives, for instance, delete from KRHF_EMP_TVERBAFN DEP where exists (select 1 from
        // KRHF_EMP_TFOLHANORMAL RES where ... BDREFFN > 202403 and RES.BDCODEMP = DEP.BDCODEMP
        // ...). The key columns are added with "and", so a prCond with an "or" must come in
        // parentheses, as c5 does.
        std::string s = "delete from " + prTabelaDep + " DEP where exists (select 1 from " + prTabela + " RES" + w +
                        prCond;
        for (const auto& c : prChave) s += " and RES." + c + " = DEP." + c;
        return s + ")";
    };
    std::vector<std::string> s;
    // Complementary payrolls go by payment date when the month is included, otherwise by reference
    // or by the normal payroll they are linked to. With 202403 as the limit, one of 202402 linked
    // to 202404 is deleted too. The COALESCE makes a null link read as 0, no link.
    if (prIncluiMesAtual)
        s.push_back("delete from KRHF_EMP_TFOLHACOMP " + w + " (BDDATAPAGFC  " + op + " " + data + ")");
    else
        s.push_back("delete from KRHF_EMP_TFOLHACOMP " + w + " ((BDREFFN " + op + " " + ref + ") or" +
                    " ((COALESCE(BDREFVINCFN,0) <> 0) and (BDREFVINCFN > " + ref + ")))");
    if (prIncluiMesAtual)
        s.push_back("delete from KRHF_EMP_TFOLTOMCOMP " + w + " (BDDATAPAGFC " + op + " " + data + ")");
    else
        s.push_back("delete from KRHF_EMP_TFOLTOMCOMP " + w + " ((BDREFTOMADOR " + op + " " + ref + ") or" +
                    " ((COALESCE(BDREFVINCFN,0) <> 0) and (BDREFVINCFN > " + ref + "))) ");
    // The same condition serves the pay items and the payrolls, so exactly the items of the
    // deleted payrolls go.
    const std::string c3 = " BDREFFN " + op + " " + ref;
    s.push_back(dependentes("KRHF_EMP_TVERBAFN", "KRHF_EMP_TFOLHANORMAL", c3, {"BDCODEMP", "BDCODCOL", "BDREFFN"}));
    s.push_back("delete from KRHF_EMP_TFOLHANORMAL " + w + c3);
    const std::string c4 = " BDREFTOMADOR " + op + " " + ref;
    s.push_back(dependentes("KRHF_EMP_TVERBATOMADOR", "KRHF_EMP_TFOLHATOMADOR", c4,
                            {"BDCODEMP", "BDCODCOL", "BDREFTOMADOR", "BDORDEM"}));
    s.push_back("delete from KRHF_EMP_TFOLHATOMADOR " + w + c4);
    // A vacation goes when its enjoyment starts past the limit or when BDREFPAGABOFE is a later
    // month; the second test also catches rows without a start date. That test stays strict even
    // when op is ">=".
    const std::string c5 = " ((BDINIPERGOZOFE is not null and BDINIPERGOZOFE " + op + data +
                           ") or (BDREFPAGABOFE > " + ref + ")) ";
    for (const char* t : {"KRH_EMP_TFERIASREF", "KRHF_EMP_TVERBARFE", "KRHF_EMP_TVERBAFE", "KRH_EMP_TFERIAS_BCALC",
                          "KRH_EMP_TFERIAS_COLETIVAS"})
        s.push_back(dependentes(t, "KRH_EMP_TFERIAS", c5, {"BDCODEMP", "BDCODCOL", "BDINIPERAQUISFE", "BDCODFE"}));
    s.push_back("delete from KRH_EMP_TFERIAS " + w + c5);
    // The payment date has to be later than the termination in both cases. When the month is not
    // included the reference must be later too, so an advance of the termination month paid after
    // that date stays.
    if (prIncluiMesAtual)
        s.push_back("delete from KRHF_EMP_TADSAL " + w + " ((BDDATAAD is not null and BDDATAAD > " + data + ")) ");
    else
        s.push_back("delete from KRHF_EMP_TADSAL " + w + " BDREFAD " + op + ref +
                    " and ((BDDATAAD is not null and BDDATAAD > " + data + ")) ");
    // From the termination forms, without the current month, the advances go by reference, the
    // termination month's own included; otherwise op is applied to the payment date.
    if (prExclui13) {
        if (ConsultaFolhasDonoRescisao(Owner()) && !prIncluiMesAtual)
            s.push_back("delete from KRHF_EMP_TA13SAL " + w + " (BDREFA13 >= " + ref + ")");
        else
            s.push_back("delete from KRHF_EMP_TA13SAL " + w + " (BDDATAPGTOA13 " + op + " " + data + ")");
    }
    if (prIncluiMesAtual)
        s.push_back("delete from KRHF_EMP_TC13SAL " + w + " (BDDATAPGTOC13 " + op + " " + data + ")");
    else
        s.push_back("delete from KRHF_EMP_TC13SAL " + w + " BDREF13 " + op + ref);
    s.push_back("delete from KRHF_EMP_T13SAL " + w + " BDREF13 " + op + ref);
    // Adds the 13th salaries paid after the date whose reference the statement above did not
    // reach.
    if (prExclui13) s.push_back("delete from KRHF_EMP_T13SAL " + w + " BDDATAPGTO13 > " + data);
    s.push_back("delete from KRHF_EMP_TPREPFN " + w + " BDDATAENTRADA " + op + data);
    return s;
}

void TConsultaFolhasMGR::Delete_FolhasPosteriores(const std::string& prEmpresa, const std::string& prColaborador,
                                                  TDateTime prDataRescisao, bool prIncluiMesAtual, bool prExclui13) {
    // A blank company would leave the deletes limited only by employee and date, or by date alone,
    // across all companies. A blank employee is accepted and means every employee the company
    // condition covers.
    if (Trim(prEmpresa).empty())
        throw EConsultaFolhas(
            "Exclusão das folhas posteriores à rescisão sem empresa informada: nenhum cálculo foi excluído.");
    const std::string wErro = Executa_Script(
        GetScriptFolhasPosteriores(prEmpresa, prColaborador, prDataRescisao, prIncluiMesAtual, prExclui13),
        DataModuleName());
    if (!wErro.empty()) throw Exception(wErro);
}

void TConsultaFolhasMGR::Select_Rescisao_FolhasPosteriores(const std::string& prEmpresa,
                                                           const std::string& prColaborador, int prRefRescisao) {
    FSomenteAd13 = false;
    // Puts the condition together by hand: both fragments joined by "and", or the one given, and
    // with neither just the reference test. The rows stay open in this record for the caller, and
    // no message is written.
    std::string c = prEmpresa;
    if (!prEmpresa.empty() && !prColaborador.empty()) c += " and " + prColaborador;
    else if (prEmpresa.empty()) c = prColaborador;
    if (!c.empty()) c += " and ";
    c += " BDREFFN > " + IntToStr(prRefRescisao);
    CommandText("select * from VW_UNION_FN_TOMADOR  where " + c, 0);
}

// prMens is input as well as output. Text present on entry selects the compact running style, an
// empty one selects headed, indented blocks. Each section appends to it if it has something to
// list, so a prMens still empty at the end means that nothing was found.
void TConsultaFolhasMGR::Select_Verifica_FolhasPosteriores(const std::string& prEmpresa,
                                                           const std::string& prColaborador, TDateTime prDtRescisao,
                                                           std::string& prMens, bool prIncluiMesAtual,
                                                           bool prInclui13MesAtual, bool prSomenteMesAtual) {
    FSomenteAd13 = false;
    // Read once up front, because prMens fills during the sections and would no longer tell the
    // style.
    const bool wHist = !prMens.empty();
    const TConsultaFolhasFiltro f(prEmpresa, prColaborador);
    const std::string w = f.W();
    std::string op = (prIncluiMesAtual && !ConsultaFolhasUltimoDia(prDtRescisao)) ? ">=" : ">";
    const int wRef = TDateTime_QEV::GetAnoMes(prDtRescisao);
    const std::string ref = IntToStr(wRef);
    const std::string data = "'" + FormataData(prDtRescisao, TTypeFormatoData::MMDDYYYY_SEP) + "'";
    const std::string ind = "    ";
    auto refDe = [&](const char* c) { return ConsultaFolhasRef(FN(c).AsInteger()); };
    auto dataDe = [&](const char* c) { return ConsultaFolhasData(FN(c).AsDateTime()); };
    auto cr = [&] {
        if (!prMens.empty()) prMens += "\r";
    };

    // A. normal payrolls
    if (!prSomenteMesAtual)
        CommandText("select * from VW_UNION_FN_TOMADOR " + w + " (BDREFFN " + op + " " + ref + ")", 0);
    else
        CommandText("select FN.BDCODEMP, FN.BDCODCOL, FN.BDREFFN, FN.BDDATAPGTOFN from KRHF_EMP_TFOLHANORMAL FN " + w +
                        "(BDDATAPGTOFN " + op + " " + data + " and " + "BDREFFN = " + ref + ") " + "union " +
                        "select FNT.BDCODEMP, FNT.BDCODCOL, FNT.BDREFTOMADOR BDREFFN, FNT.BDDATAPGTOFT BDDATAPGTOFN " +
                        "from KRHF_EMP_TFOLHATOMADOR FNT " + w + "(BDDATAPGTOFT " + op + " " + data + " and " +
                        "BDREFTOMADOR = " + ref + ")",
                    0);
    // The month-only select reads the two tables directly; its union renames BDREFTOMADOR and
    // BDDATAPGTOFT so that this loop finds the same column names as in the view.
    if (!IsEmpty()) {
        if (wHist) prMens += "Folha normal/tomador: ";
        else prMens = "-^Folha normal/tomador: \r";
        for (First(); !Eof(); Next()) {
            if (wHist) prMens += refDe("BDREFFN") + " " + "pagamento em " + FN("BDDATAPGTOFN").AsString() + " ";
            else prMens += ind + refDe("BDREFFN") + " pagamento em " + FN("BDDATAPGTOFN").AsString() + "\r";
        }
    }

    // B. complementary payrolls
    if (!prSomenteMesAtual)
        CommandText("select * from VW_UNION_FC_TOMADOR " + w + " ((BDREFFN " + op + " " + ref + ") or" +
                        " ((COALESCE(BDREFVINCFN,0) <> 0) and (BDREFVINCFN > " + ref + ")))",
                    0);
    else
        CommandText("select FC.BDCODEMP, FC.BDCODCOL, FC.BDREFFN, FC.BDREFVINCFN, FC.BDDATAPAGFC from "
                    "KRHF_EMP_TFOLHACOMP FC " + w + "(BDDATAPAGFC " + op + " " + data + " and " + "BDREFFN = " + ref +
                        ") " + "union " +
                        "select FCT.BDCODEMP, FCT.BDCODCOL, FCT.BDREFTOMADOR BDREFFN, FCT.BDREFVINCFN, FCT.BDDATAPAGFC " +
                        "from KRHF_EMP_TFOLTOMCOMP FCT " + w + "(BDDATAPAGFC " + op + " " + data + " and " +
                        "BDREFTOMADOR = " + ref + ")",
                    0);
    if (!IsEmpty()) {
        prMens += wHist ? std::string(" Folha complementar: ") : std::string("-^Folha complementar: ") + "\r";
        for (First(); !Eof(); Next()) {
            // A linked complement is shown with the competence of its normal payroll in place of
            // its own payment date: 202402 linked to 202404 reads as 02/2024 tied to 04/2024.
            const int wVinc = FN("BDREFVINCFN").AsInteger();
            std::string item;
            if (wVinc != 0)
                item = refDe("BDREFFN") + " pagamento vinculado a ^Folha ^Normal de competência " +
                       ConsultaFolhasRef(wVinc) + " ";
            else
                item = refDe("BDREFFN") + " pagamento em " + dataDe("BDDATAPAGFC") + " ";
            prMens += wHist ? item : ind + item + "\r";
        }
    }

    // C. vacations
    CommandText("select * from KRH_EMP_TFERIAS fer " + w + " ((fer.BDINIPERGOZOFE > " + data + ") or" +
                    " (fer.BDFIMPERGOZOFE > " + data + ") or" + " (fer.BDREFPAGABOFE > " + ref + "))",
                0);
    // Vacations are compared strictly and without regard to op or prSomenteMesAtual. One running
    // from the 10th to the 20th is listed for a termination on the 15th, because its end alone is
    // enough.
    if (!IsEmpty()) {
        cr();
        prMens += wHist ? std::string(" Férias/abono: ") : std::string("-^Férias/abono: ") + "\r";
        for (First(); !Eof(); Next()) {
            if (FN("BDINIPERGOZOFE").IsNull()) prMens += ind + refDe("BDREFPAGABOFE") + " ";
            else if (wHist) prMens += " " + dataDe("BDINIPERGOZOFE") + " até " + dataDe("BDFIMPERGOZOFE") + ". ";
            else prMens += ind + dataDe("BDINIPERGOZOFE") + " até " + dataDe("BDFIMPERGOZOFE") + "\r";
        }
    }

    // D. salary advances: every advance paid after the cut-off, whatever order the rows come in
    if (!prSomenteMesAtual)
        CommandText("select * from KRHF_EMP_TADSAL " + w + " (BDREFAD " + op + " " + ref + ")", 0);
    else
        CommandText("select AD.BDCODEMP, AD.BDCODCOL, AD.BDDATAAD, AD.BDREFAD from KRHF_EMP_TADSAL AD " + w +
                        "(AD.BDDATAAD " + op + " " + data + " and " + "AD.BDDATAAD < " +
                        TDateTime_QEV::GetDataUltimoDiaBD(wRef) + ")",
                    0);
    {
        // Items are collected first, since the select by month can include advances paid on or
        // before the termination date; the heading appears only if one remains after the test.
        std::string itens;
        for (First(); !Eof(); Next()) {
            if (FN("BDDATAAD").IsNull() || FN("BDDATAAD").AsDateTime().Val <= prDtRescisao.Val) continue;
            itens += (wHist ? std::string(" ") : ind) + dataDe("BDDATAAD") + " ";
        }
        if (!itens.empty()) {
            cr();
            prMens += wHist ? std::string(" Adiantamento salarial: ") : std::string("-^Adiantamento salarial: ") + "\r";
            prMens += itens;
        }
    }

    // Changed only now, so that sections A to D keep the operator chosen at the top. From here the
    // tests that use op reach the termination month even when it was not included or the date is
    // its last day.
    if (prInclui13MesAtual) op = ">=";
    // E. 13th salary
    if (!prSomenteMesAtual)
        CommandText("select * from KRHF_EMP_T13SAL" + w + " (BDREF13 " + op + " " + ref + ")", 0);
    else
        CommandText("select TDEC.BDCODEMP, TDEC.BDCODCOL, TDEC.BDREF13, TDEC.BDDATAPGTO13 from KRHF_EMP_T13SAL TDEC " +
                        w + "(TDEC.BDDATAPGTO13 " + op + " " + data + " and " + "TDEC.BDREF13 = " + ref + ")",
                    0);
    if (!IsEmpty()) {
        cr();
        prMens += wHist ? std::string("13º salário: ") : std::string("-13º salário: ") + "\r";
        for (First(); !Eof(); Next())
            prMens += (wHist ? std::string() : ind) + " " + refDe("BDREF13") + " pagamento em " +
                      FN("BDDATAPGTO13").AsString() + " ";
    }

    // F. 13th-salary complement
    if (!prSomenteMesAtual)
        CommandText("select * from KRHF_EMP_TC13SAL" + w + " (BDREFC13 " + op + " " + ref + ")", 0);
    else
        CommandText("select TCDEC.BDCODEMP, TCDEC.BDCODCOL, TCDEC.BDREFC13, TCDEC.BDDATAPGTOC13 from "
                    "KRHF_EMP_TC13SAL TCDEC " + w + "(TCDEC.BDDATAPGTOC13 " + op + " " + data + " and " +
                        "TCDEC.BDREFC13 = " + ref + ")",
                    0);
    if (!IsEmpty()) {
        cr();
        prMens += wHist ? std::string(" Complemento de 13º salário: ")
                        : std::string("-^Complemento de 13º salário: ") + "\r";
        for (First(); !Eof(); Next()) {
            if (wHist)
                prMens += " " + refDe("BDREFC13") + " pagamento em " + FN("BDDATAPGTOC13").AsString() + " ";
            else
                prMens += ind + refDe("BDREFC13") + " pagamento em " + FN("BDDATAPGTOC13").AsString();
        }
    }

    // G. 13th-salary advances
    if (!prSomenteMesAtual) {
        // The termination forms look at the reference alone; for other owners the payment date has
        // to pass op as well. The reference test is strict in both, so the termination month's own
        // advance shows up only with prSomenteMesAtual.
        if (ConsultaFolhasDonoRescisao(Owner()))
            CommandText("select * from KRHF_EMP_TA13SAL " + w + " (BDREFA13 >" + " " + ref + ")", 0);
        else
            CommandText("select * from KRHF_EMP_TA13SAL " + w + " ((BDDATAPGTOA13 " + op + " " + data +
                            ") and (BDREFA13 >" + " " + ref + "))",
                        0);
    } else {
        CommandText("select ADEC.BDCODEMP, ADEC.BDCODCOL, ADEC.BDREFA13, ADEC.BDDATAPGTOA13 from KRHF_EMP_TA13SAL "
                    "ADEC " + w + " (ADEC.BDDATAPGTOA13 " + op + " " + data + " and " + "ADEC.BDREFA13 = " + ref +
                        ")",
                    0);
    }
    if (!IsEmpty()) {
        First();
        // Stays true only when these advances are the sole finding and the first of them belongs
        // to the termination month. As the other selects ask for later references, this needs
        // prSomenteMesAtual. Earlier text in prMens, from the caller or another section, resets
        // it.
        FSomenteAd13 = FN("BDREFA13").AsInteger() == wRef;
        if (!prMens.empty()) {
            prMens += "\r";
            FSomenteAd13 = false;
        }
        prMens += wHist ? std::string(" Adiantamento de 13º salário: ")
                        : std::string("-^Adiantamento de 13º salário: ") + "\r";
        for (; !Eof(); Next())
            prMens += (wHist ? std::string() : ind) + " " + refDe("BDREFA13") + " pagamento em " +
                      FN("BDDATAPGTOA13").AsString() + " ";
    }
}

// Unlike in the termination check, prMens is a scratch text here, cleared before each section and
// sent to prInconsistencia by aviso. The full outcome is in that list, which is emptied first; on
// return prMens holds at most the allocations text.
void TConsultaFolhasMGR::Select_Verifica_Folhas_Prov_Evt_Anteriores(const std::string& prEmpresa,
                                                                    const std::string& prColaborador,
                                                                    TDateTime prDtBase, std::string& prMens,
                                                                    TInconsistencias_QEV* prInconsistencia,
                                                                    bool prIncluiMesAtual) {
    const TConsultaFolhasFiltro f(prEmpresa, prColaborador);
    const std::string w = f.W();
    const std::string op = (prIncluiMesAtual && !ConsultaFolhasUltimoDia(prDtBase)) ? "<=" : "<";
    const std::string ref = IntToStr(TDateTime_QEV::GetAnoMes(prDtBase));
    const std::string data = "'" + FormataData(prDtBase, TTypeFormatoData::MMDDYYYY_SEP) + "'";
    auto refDe = [&](const char* c) { return ConsultaFolhasRef(FN(c).AsInteger()); };
    auto dataDe = [&](const char* c) { return ConsultaFolhasData(FN(c).AsDateTime()); };
    // Makes room in a limited list: one place up front and one per warning, so a limit of 10 ends
    // at 13 after two warnings.
    auto limite = [&] {
        // A list without a limit (0) keeps none.
        if (prInconsistencia && prInconsistencia->GetLimiteQuantidadeInconsistencias() > 0)
            prInconsistencia->SetLimiteQuantidadeInconsistencias(
                prInconsistencia->GetLimiteQuantidadeInconsistencias() + 1);
    };
    if (prInconsistencia) prInconsistencia->Clear();
    limite();
    auto aviso = [&] {
        if (prMens.empty()) return;
        limite();
        if (prInconsistencia) prInconsistencia->Add_Atencao(prMens);
    };
    // Takes events with BDSTATUS 2, and those with 7 unless a type 38 row with status 2, 5 or 7
    // names them in BDEVTEXCLUIDO. The filter is repeated inside the subquery, and the company is
    // matched again between EVT and EXC.
    auto evento = [&](const char* prTipo, bool prTestaTerc) {
        CommandText(std::string("select * from KRH_ESOCIAL_TARQUIVO EVT ") + w + " BDCODTIPO in (" + prTipo +
                        ") and " + "BDREFARQ " + op + " " + ref + " and " +
                        "((BDSTATUS = 2) or ((BDSTATUS=7) and not exists(select * " + "from KRH_ESOCIAL_TARQUIVO EXC " +
                        w + "BDCODTIPO in (38) and " + "BDEVENTOEXCLUSAO = " + prTipo + " and " +
                        "EVT.BDCODIGO = EXC.BDEVTEXCLUIDO and " + "EVT.BDCODEMP = EXC.BDCODEMP and " +
                        "EXC.BDSTATUS in (2,5,7))))",
                    0);
        prMens.clear();
        if (IsEmpty()) return;
        // Reads the row the select opened on; a non-zero BDCODTER there ends the section with
        // prMens still empty.
        if (prTestaTerc && TemCampo("BDCODTER") && FN("BDCODTER").AsInteger() != 0) return;
        prMens = std::string("- Eventos S-") + (std::string(prTipo) == "11" ? "1200" : "1210") + ": ";
        for (First(); !Eof(); Next()) prMens += " - " + refDe("BDREFARQ");
        aviso();
    };

    // normal payrolls
    prMens.clear();
    CommandText("select * from VW_UNION_FN_TOMADOR " + w + " (BDREFFN " + op + " " + ref + ")", 0);
    if (!IsEmpty()) {
        prMens = "- Folha normal/tomador: ";
        for (First(); !Eof(); Next()) prMens += " - " + refDe("BDREFFN");
        aviso();
    }
    // complementary payrolls
    prMens.clear();
    CommandText("select * from VW_UNION_FC_TOMADOR " + w + " ((BDREFFN " + op + " " + ref + ") or" +
                    " ((COALESCE(BDREFVINCFN,0) <> 0) and (BDREFVINCFN > " + ref + ")))",
                0);
    if (!IsEmpty()) {
        prMens = "- Folha complementar: ";
        for (First(); !Eof(); Next()) {
            const int wVinc = FN("BDREFVINCFN").AsInteger();
            if (wVinc != 0)
                prMens += " - " + refDe("BDREFFN") + " pagamento vinculado a Folha Normal de competência " +
                          ConsultaFolhasRef(wVinc);
            else
                prMens += " - " + refDe("BDREFFN") + " pagamento em " + dataDe("BDDATAPAGFC");
        }
        aviso();
    }
    // vacations
    prMens.clear();
    CommandText("select * from KRH_EMP_TFERIAS fer " + w + " ((fer.BDINIPERGOZOFE > " + data + ") or" +
                    " (fer.BDFIMPERGOZOFE > " + data + ") or" + " (fer.BDREFPAGABOFE > " + ref + "))",
                0);
    if (!IsEmpty()) {
        prMens = "- Férias/abono: ";
        for (First(); !Eof(); Next()) {
            if (FN("BDINIPERGOZOFE").IsNull()) prMens += " - " + refDe("BDREFPAGABOFE") + " ";
            else prMens += " - " + dataDe("BDINIPERGOZOFE") + " até " + dataDe("BDFIMPERGOZOFE");
        }
        aviso();
    }
    // salary advances: every advance of those months paid after the base date, whatever the row order
    prMens.clear();
    CommandText("select * from KRHF_EMP_TADSAL " + w + " (BDREFAD " + op + " " + ref + ")", 0);
    {
        std::string itens;
        for (First(); !Eof(); Next())
            if (!FN("BDDATAAD").IsNull() && FN("BDDATAAD").AsDateTime().Val > prDtBase.Val)
                itens += " - " + dataDe("BDDATAAD") + " ";
        if (!itens.empty()) {
            prMens = "- Adiantamento salarial: " + itens;
            aviso();
        }
    }
    // 13th-salary advances
    prMens.clear();
    // These advances and the 13th salary below are chosen by payment date but shown by reference,
    // so a month listed can differ from the month of payment. The complement goes by reference
    // throughout.
    CommandText("select * from KRHF_EMP_TA13SAL " + w + " (BDDATAPGTOA13 " + op + " " + data + ")", 0);
    if (!IsEmpty()) {
        prMens = "- Adiantamento de 13º salário: ";
        for (First(); !Eof(); Next()) prMens += " - " + refDe("BDREFA13") + " ";
        aviso();
    }
    // 13th salary
    prMens.clear();
    CommandText("select * from KRHF_EMP_T13SAL" + w + " (BDDATAPGTO13 " + op + " " + data + ")", 0);
    if (!IsEmpty()) {
        prMens = "- 13º salário: ";
        for (First(); !Eof(); Next()) prMens += " - " + refDe("BDREF13") + " " + "\r";
        aviso();
    }
    // 13th-salary complement
    prMens.clear();
    CommandText("select * from KRHF_EMP_TC13SAL" + w + " (BDREFC13 " + op + " " + ref + ")", 0);
    if (!IsEmpty()) {
        prMens = "- Complemento de 13º salário: ";
        for (First(); !Eof(); Next()) prMens += " - " + refDe("BDREFC13");
        aviso();
    }
    // provisions
    prMens.clear();
    // Grouped because a month can have several rows; each reference is then listed once.
    CommandText("select BDREFPFER from KRHF_EMP_TPROVISAOFERIAS" + w + " (BDREFPFER " + op + " " + ref +
                    ") group by BDREFPFER",
                0);
    if (!IsEmpty()) {
        prMens = "- Provisões de férias: ";
        for (First(); !Eof(); Next()) prMens += " - " + refDe("BDREFPFER");
        aviso();
    }
    prMens.clear();
    CommandText("select BDREFP13 from KRHF_EMP_TPROVISAO13" + w + " (BDREFP13 " + op + " " + ref +
                    ") group by BDREFP13",
                0);
    if (!IsEmpty()) {
        prMens = "- Provisões de 13º salário: ";
        for (First(); !Eof(); Next()) prMens += " - " + refDe("BDREFP13");
        aviso();
    }
    // eSocial remuneration and payment events
    evento("11", true);
    evento("14", false);
    // allocations
    prMens.clear();
    CommandText("select * from KRHF_EMP_TPREPFN " + w + " BDDATAENTRADA " + op + " " + data, 0);
    if (!IsEmpty()) {
        prMens = "- Alocações: ";
        for (First(); !Eof(); Next()) prMens += " - " + dataDe("BDDATAENTRADA") + " ";
        aviso();
    }
}

}  // namespace ondrel
