/*
 * Lists the template pay items and restores them into the live catalogue. The listings are put
 * together from shared SQL pieces that rely on the same table aliases. The restore loads the
 * template rows into this manager, then works through a second connection in one transaction: it
 * deletes the later dated rows, then walks the template rows and writes catalogue, attributes and
 * rubric tie for each. Only after the commit does it raise one rubric event per restored pay item.
 * The statements can also be collected as a script, which is saved at the end.
 */
#include "payitems/uVerbasPadraoDBMGR.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uDllImagens_Padrao_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uStatusProcesso.h"
#include "framework/uevtTabRubricaMirto.h"
#include "payitems/uListaCodigos.h"

namespace ondrel {

namespace {

// ---- listings

std::string VerbasPadraoIncidencias(bool prComPIS) {
    // Each description is "code - text". The joins are outer and a concatenation with null is
    // null, so a pay item whose code has no match keeps its row with an empty description.
    std::string s = "select V.*, V.BDCODINCIDFGTS || ' - ' || FG.BDDESCFGTS BDDESCFGTS, "
                    "V.BDCODINCIDINSS || ' - ' || INS.BDDESCINSS BDDESCINSS, "
                    "V.BDCODINCIDIRRF || ' - ' || IR.BDDESCIRRF BDDESCIRRF";
    // This column reads the alias PIS, which exists only when VerbasPadraoJoins is called with the
    // same flag; a listing must pass equal values to both.
    if (prComPIS) s += ", V.BDCODINCIDPIS || ' - ' || PIS.BDDESCPIS BDDESCPIS";
    return s;
}

std::string VerbasPadraoJoins(bool prComPIS) {
    std::string s = " from KRH_BASE_TVERBAS_PADRAO V "
                    "left join KRH_ESOCIAL_TINCID_FGTS FG on (FG.BDCODFGTS = V.BDCODINCIDFGTS) "
                    "left join KRH_ESOCIAL_TINCID_INSS INS on (INS.BDCODINSS = V.BDCODINCIDINSS) "
                    "left join KRH_ESOCIAL_TINCID_IRRF IR on (IR.BDCODIRRF = V.BDCODINCIDIRRF) ";
    if (prComPIS) s += "left join KRH_ESOCIAL_TINCID_PIS PIS on (PIS.BDCODPIS = V.BDCODINCIDPIS) ";
    return s;
}

// Uses the alias V, so it fits only after the text of VerbasPadraoJoins. Rows of one pay item
// within a class come out from the oldest month to the newest.
const char* const kVerbasPadraoOrdem = " order by V.BDCLAVERPD, V.BDCODVERPD, V.BDREFVERPD";

// Prefixes 01 and 02 give (V.BDCLAVERPD like '01%') or (V.BDCLAVERPD like '02%'). An empty list
// gives empty text, so the callers test the count before they write "where"; a caller that adds
// another condition must bracket the result because of the "or".
std::string VerbasPadraoClasses(const TStrings& prLista) {
    std::string s;
    for (int i = 0; i < prLista.Count(); ++i) {
        if (i > 0) s += " or ";
        s += "(V.BDCLAVERPD like " + QuotedStr(lista_codigos::PrefixoClasseVerificado(prLista[i]) + "%") + ")";
    }
    return s;
}

// ---- restore

// How a template value is written into a statement.
enum class TVerbaPadraoValor { Numero, Decimal, Texto, Nua };

// Pairs a column of KRH_BASE_TVERBAS_REF with the template column it is filled from. The names do
// not follow one pattern (some sources have the suffix PD, some have the same name), so both are
// spelled out. The column list, the parameter values and the script text are all built by walking
// this one table, which keeps their order equal.
struct TVerbaPadraoColuna {
    const char* Destino;
    const char* Origem;
    TVerbaPadraoValor Forma;
};

constexpr TVerbaPadraoValor vpN = TVerbaPadraoValor::Numero, vpF = TVerbaPadraoValor::Decimal,
                            vpQ = TVerbaPadraoValor::Texto, vpB = TVerbaPadraoValor::Nua;

// The attribute columns after BDCODVER and BDREFVER, in the statement's order.
const TVerbaPadraoColuna kVerbaPadraoAtributos[] = {
    {"BDTIPOCODVER", "BDTIPOCODVERPD", vpN},
    {"BDINSSVER", "BDINSSVERPD", vpN},
    {"BDFGTSVER", "BDFGTSVERPD", vpN},
    {"BDIRVER", "BDIRVERPD", vpN},
    {"BDTIPOREFVER", "BDTIPOREFVERPD", vpN},
    {"BDBASESFVER", "BDBASESFVERPD", vpN},
    {"BDPISVER", "BDPISVERPD", vpQ},
    {"BDBASEHEVER", "BDBASEHEVERPD", vpQ},
    {"BDBASEMAIORVER", "BDBASEMAIORVERPD", vpQ},
    {"BDRAISVER", "BDRAISVERPD", vpQ},
    {"BDBASEGPSVER", "BDBASEGPSVERPD", vpQ},
    {"BDMENORESVER", "BDMENORESVERPD", vpQ},
    {"BDPROPVER", "BDPROPVERPD", vpQ},
    {"BDBASEVTVER", "BDBASEVTVERPD", vpQ},
    {"BDREEMBGPSVER", "BDREEMBGPSVERPD", vpQ},
    {"BDHEVER", "BDHEVERPD", vpF},
    {"BDGRAVAFICHAHNVER", "BDGRAVAFICHAHNVERPD", vpQ},
    {"BDCCPRINCIPALVER", "BDCCPRINCIPALVERPD", vpQ},
    {"BDFORMREFVER", "BDFORMREFVERPD", vpQ},
    {"BDFORMVALVER", "BDFORMVALVERPD", vpQ},
    {"BDBASEDSRHEVER", "BDBASEDSRHEVERPD", vpQ},
    {"BDBASEDSRRVVER", "BDBASEDSRRVVERPD", vpQ},
    {"BDFORMREFAUXVER", "BDFORMREFAUXVERPD", vpQ},
    {"BDDEDFORMREFAUXVER", "BDDEDFORMREFAUXVERPD", vpQ},
    {"BDDEDFORMREFVER", "BDDEDFORMREFVERPD", vpQ},
    {"BDDEDFORMVALVER", "BDDEDFORMVALVERPD", vpQ},
    {"BDRENDISENTOIRVER", "BDRENDISENTOIRVERPD", vpQ},
    {"BDFORMINTVER", "BDFORMINTVERPD", vpQ},
    {"BDSIMPLESNACIONAL", "BDSIMPLESNACIONALPD", vpQ},
    {"BDBASE13HN", "BDBASE13HNPD", vpQ},
    {"BDBASEFERHN", "BDBASEFERHNPD", vpQ},
    {"BDBASEAVHN", "BDBASEAVHNPD", vpQ},
    {"BDPAGAESTOUROVER", "BDPAGAESTOUROVERPD", vpQ},
    {"BDGARANTIAMINVER", "BDGARANTIAMINVERPD", vpQ},
    {"BDINDRESC", "BDINDRESCPD", vpQ},
    {"BDNAOCONVHORASVER", "BDNAOCONVHORASVERPD", vpQ},
    {"BDBASEDSRHNVER", "BDBASEDSRHNVERPD", vpQ},
    {"BDBASEDSROUVER", "BDBASEDSROUVERPD", vpQ},
    {"BDREMINTERMVER", "BDREMINTERMVERPD", vpQ},
    {"BDCODINCIDINSS", "BDCODINCIDINSS", vpB},
    {"BDCODINCIDFGTS", "BDCODINCIDFGTS", vpB},
    {"BDCODINCIDIRRF", "BDCODINCIDIRRF", vpB},
    {"BDINCIDPISVER", "BDINCIDPISVERPD", vpB},
    {"BDCODINCIDPIS", "BDCODINCIDPIS", vpB},
    {"BDDESCCOMPULSORIOVER", "BDDESCCOMPULSORIOVERPD", vpQ},
};

// The catalogue flags after the situation rule, quoted, in the statement's order.
const char* const kVerbaPadraoFlagsCatalogo[] = {
    "BDBASESALRAISPD",   "BDSITMATVERPD",     "BDSITDOEVERPD",       "BDSITACITRABVERPD", "BDSITMILITARVERPD",
    "BDSITMATEMPVERPD",  "BDSITACITRAB15VERPD", "BDSITDOETRABVERPD", "BDSITLICVENCVERPD", "BDSITDOE15VERPD",
    "BDSITSINDICALVERPD", "BDSITAPOINVVERPD", "BDSITOUTRASPD",       "BDTIPOVERPD",
};

// The first six columns are filled one by one in RestauraVerba and the other fourteen from
// kVerbaPadraoFlagsCatalogo. A column added here needs its value at the same position there and a
// higher parameter count in the call.
const char* const kVerbaPadraoCatalogo =
    "UPDATE OR INSERT INTO KRH_BASE_TVERBAS (BDCODVER,BDAPEVER,BDDESCVER,BDDESCREDVER,BDCLAVER,BDSITVER,"
    "BDBASESALRAIS,BDSITMATVER,BDSITDOEVER,BDSITACITRABVER,BDSITMILITARVER,BDSITMATEMPVER,BDSITACITRAB15VER,"
    "BDSITDOETRABVER,BDSITLICVENCVER,BDSITDOE15VER,BDSITSINDICALVER,BDSITAPOINVVER,BDSITOUTRASVER,BDTIPOVER) "
    "VALUES (";

// A statement's head ("... VALUES (") with prN parameters and its MATCHING clause.
std::string VerbaPadraoParametrizado(const char* prCabecalho, int prN, const char* prMatching) {
    // With prN 3 the result ends in "?,?,?) MATCHING ...". prN must equal the number of columns in
    // the head. MATCHING makes the statement update the row with that key, or insert it when there
    // is none.
    std::string s = prCabecalho;
    for (int i = 0; i < prN; ++i) s += i ? ",?" : "?";
    return s + ") MATCHING " + prMatching + " ";
}

// Built on the first call and kept for the life of the program, so the pointer RestauraVerba takes
// from it stays valid.
const std::string& VerbaPadraoCabecalhoAtributos() {
    static const std::string s = [] {
        std::string c = "UPDATE OR INSERT INTO KRH_BASE_TVERBAS_REF (BDCODVER,BDREFVER";
        for (const auto& col : kVerbaPadraoAtributos) c += std::string(",") + col.Destino;
        return c + ") VALUES (";
    }();
    return s;
}

// Gives the written-out form of a value, used for the script and for statements run as written.
// The bare form adds no quotes, so an empty field leaves nothing between its commas.
std::string VerbaPadraoValor(TDAOFactory& prMgr, const char* prCampo, TVerbaPadraoValor prForma) {
    TField& f = prMgr.FN(prCampo);
    switch (prForma) {
        case TVerbaPadraoValor::Numero: return IntToStr(f.AsInteger());
        case TVerbaPadraoValor::Decimal: return FloatToStrDot(f.AsFloat());
        case TVerbaPadraoValor::Nua: return f.AsString();
        default: return QuotedStr(f.AsString());
    }
}

}  // namespace

// Adds the live rubric of each pay item and its description. Both joins are outer, so a pay item
// without a rubric is still listed.
void TVerbasPadraoMGR::getConsultaVerbasPD() {
    CommandText(VerbasPadraoIncidencias(true) +
                    ", RUB.BDCHAVE, RUBD.BDDESCRICAO BDDESCRICAORUB" + VerbasPadraoJoins(true) +
                    "left join KRH_BASE_TRUBRICAESOCIAL_VER RUB on (RUB.BDCODVER = V.BDCODVERPD) "
                    "left join KRH_BASE_TRUBRICAESOCIAL RUBD on (RUBD.BDCHAVE = RUB.BDCHAVE)" +
                    kVerbasPadraoOrdem,
                0);
}

// With the flag set, only rows of type 1 whose class code is exactly 13 characters long remain;
// otherwise the template is listed whole.
void TVerbasPadraoMGR::getConsultaVerbasPD(bool prVerbasPadroes) {
    std::string wSQL = VerbasPadraoIncidencias(false) + VerbasPadraoJoins(false);
    if (prVerbasPadroes) wSQL += " where V.BDTIPOVERPD = 1 and STRLEN(BDCLAVERPD) = 13";
    CommandText(wSQL + kVerbasPadraoOrdem, 0);
}

// The number is not read; passing one selects this overload, which differs from the next by
// including the PIS columns.
void TVerbasPadraoMGR::GetConsultaVerbasPD(const TStrings& prListaClasses, int) {
    std::string wSQL = VerbasPadraoIncidencias(true) + VerbasPadraoJoins(true);
    if (prListaClasses.Count() > 0) wSQL += " where " + VerbasPadraoClasses(prListaClasses);
    CommandText(wSQL + kVerbasPadraoOrdem, 0);
}

void TVerbasPadraoMGR::GetConsultaVerbasPD(const TStrings& prListaClasses) {
    std::string wSQL = VerbasPadraoIncidencias(false) + VerbasPadraoJoins(false);
    if (prListaClasses.Count() > 0) wSQL += " where (" + VerbasPadraoClasses(prListaClasses) + ") ";
    CommandText(wSQL + kVerbasPadraoOrdem, 0);
}

void TVerbasPadraoMGR::GetVerbasExportacao(const std::string& prVerbas) {
    std::string wSQL = "select * from KRH_BASE_TVERBAS_PADRAO";
    if (!prVerbas.empty()) wSQL += " where " + prVerbas;
    CommandText(wSQL, 0);
}

// Takes a condition written on BDCODVERPD, the template's column name, and renames it for the
// rubric table: BDCODVERPD in (5,7) becomes BDCODVER in (5,7). An empty condition returns the
// whole table.
void TVerbasPadraoMGR::GetRubricasExportacao(const std::string& prVerbas) {
    std::string wSQL = "select BDCHAVE, BDCODVER from KRH_BASE_TRUBRICAES_VER_PD ";
    if (!prVerbas.empty()) wSQL += " where " + StringReplace(prVerbas, "BDCODVERPD", "BDCODVER", {rfReplaceAll});
    CommandText(wSQL, 0);
}

// Descending months with "first 1" leave the latest template row of the pay item, or no row when
// it has none.
void TVerbasPadraoMGR::Select_VerbasRecentes(int prCodVer) {
    CommandText("select first 1 * from KRH_BASE_TVERBAS_PADRAO where BDCODVERPD = " + IntToStr(prCodVer) +
                    " order by BDREFVERPD DESC",
                0);
}

// prCodVer is "0" for the whole template, one code, or codes separated by commas. With prOpcoes 0
// the template is applied from the current month on; with another value the rows go back under the
// template's own months. The result is true only when template rows were found, no write failed
// and the user did not cancel. Rows kept because stored calculations use them do not make it
// false.
bool TVerbasPadraoMGR::RestauraVerba(const std::string& prCodVer, bool prComScript, int prOpcoes) {
    const std::string wLista = Trim(prCodVer);
    const bool wTodas = wLista == "0";
    // The list is later placed unquoted inside the SQL text, so it goes through the check before
    // any statement is built.
    if (!wTodas) lista_codigos::Verificada(wLista, "verbas");
    const bool wVarias = !wTodas && wLista.find(',') != std::string::npos;

    std::unique_ptr<TfrStatusProcesso> wStatus;
    if (wTodas) {
        wStatus = std::make_unique<TfrStatusProcesso>();
        wStatus->SetCaption("Restaurando, aguarde...");
        CommandText("select * from KRH_BASE_TVERBAS_PADRAO order by BDCODVERPD, BDREFVERPD", 0);
    } else {
        if (wVarias) {
            wStatus = std::make_unique<TfrStatusProcesso>();
            wStatus->SetCaption("Restaurando verbas selecionadas, aguarde...");
        }
        CommandText("select * from KRH_BASE_TVERBAS_PADRAO where BDCODVERPD in (" + wLista +
                        ") order by BDCODVERPD, BDREFVERPD",
                    0);
    }
    // A progress window exists only for the whole template or a list, so a single code cannot be
    // cancelled. The maximum is the number of template rows, which matches one step per pass of
    // the loop below.
    if (wStatus) {
        wStatus->SetMaxPrimario(RecordCount());
        wStatus->Mostra();
    }

    // Serves only to reach a connection for the writes, while this manager keeps its own rows open
    // for the loop. wConn refers to the connection obtained through this object, which therefore
    // has to stay alive to the end of the method.
    std::unique_ptr<TDAOFactory> wDAO(
        TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEV", "tbTPCC", "CENTROS_TPCC", dtFireBird, tpTable, std::string()));
    TFBConnection& wConn = wDAO->Connection();
    TStringList wScript;

    // The deletion takes months strictly after this one. With a current month of 202405 the row of
    // 202406 goes and that of 202405 stays, to be overwritten by the restore. With 190001
    // practically the whole dated history goes, since the template brings its own months.
    const int wRefInicial = prOpcoes == 0 ? GetRefMicro() : 190001;
    // The dated rows the run deletes, their columns under the prefix given.
    const auto wCondicao = [&](const std::string& p) {
        if (wTodas) return p + "BDREFVER > " + IntToStr(wRefInicial);
        if (wVarias) return p + "BDCODVER in (" + wLista + ") and " + p + "BDREFVER > " + IntToStr(wRefInicial);
        return p + "BDCODVER = " + (IsEmpty() ? wLista : IntToStr(GetCODVERPD())) + " and " + p + "BDREFVER > " +
               IntToStr(wRefInicial);
    };
    // The same condition, with the prefix "R.", drives the query for rows in use below, so that
    // query examines exactly the rows this statement would delete.
    std::string wDelete = "delete from KRH_BASE_TVERBAS_REF where " + wCondicao("");

    // The restore's own transaction: whatever the connection had pending is written first.
    if (wConn.InTransaction()) wConn.Commit();
    // Starts false when no template row was found, so such a run reports no success even though
    // nothing failed.
    bool wFlag = !IsEmpty();
    bool wCancelado = false;
    struct TVerbaRestaurada {
        int CodVer;
        int Ref;
    };
    std::vector<TVerbaRestaurada> wRestauradas;
    // What the stored calculations keep as it was, one line each, told after the run.
    std::vector<std::string> wMantidas;
    try {
        // The dated rows in force for a stored month that holds their pay item stay (the database
        // refuses their deletion): they are left out of the deletion and named.
        {
            TClientDataSet wEmUso;
            wConn.Query("select R.BDCODVER, R.BDREFVER, V.BDDESCVER, U.BDUSOS from KRH_BASE_TVERBAS_REF R "
                        "left join KRH_BASE_TVERBAS V on (V.BDCODVER = R.BDCODVER) "
                        "cross join KRH_SP_USOS_VERBA_REF(R.BDCODVER, R.BDREFVER, null) U where " + wCondicao("R.") +
                            " and U.BDUSOS <> '' order by R.BDCODVER, R.BDREFVER",
                        {}, wEmUso);
            for (wEmUso.First(); !wEmUso.Eof(); wEmUso.Next()) {
                const int wCod = wEmUso.FieldByName("BDCODVER").AsInteger();
                const int wRef = wEmUso.FieldByName("BDREFVER").AsInteger();
                // Code 12 in use at 202403 adds "and not (BDCODVER = 12 and BDREFVER = 202403)".
                // Without the exclusion one refused row would make the whole deletion fail.
                wDelete += " and not (BDCODVER = " + IntToStr(wCod) + " and BDREFVER = " + IntToStr(wRef) + ")";
                const std::string wDesc = Trim(wEmUso.FieldByName("BDDESCVER").AsString());
                // Turns 202403 into "03/2024"; the zero is added by hand for months below 10.
                const std::string wMes = std::string(wRef % 100 < 10 ? "0" : "") + IntToStr(wRef % 100) + "/" +
                                         IntToStr(wRef / 100);
                wMantidas.push_back("A linha de " + wMes + " da verba " + IntToStr(wCod) +
                                    (wDesc.empty() ? "" : " - " + wDesc) +
                                    " foi mantida: está em vigor em cálculos gravados (" +
                                    wEmUso.FieldByName("BDUSOS").AsString() + ").");
            }
        }
        // Must come before the writes, since rows restored under later months would match its
        // condition too. It does not go through wExecuta, so an error here ends the run with a
        // rollback instead of a warning.
        wConn.Execute(wDelete);
        if (prComScript) {
            // The script commits after each statement, unlike this run, which commits once at the
            // end. A script that stops halfway therefore keeps what it has already done.
            wScript.Add(wDelete + ";");
            wScript.Add("COMMIT WORK;");
        }
        // One write of the run, executed in the transaction with its values as parameters (one
        // prepared statement serves every pay item); prTexto is the same statement written out,
        // for the script, and runs as written when prComoEscrito (a value the parameterised form
        // cannot carry). A failure is warned about and counted, the run goes on (the engine
        // undoes the failing statement alone).
        auto wExecuta = [&](const std::string& prSQLParam, const std::vector<Variant>& prValores,
                            const std::function<std::string()>& prTexto, bool prComoEscrito,
                            const std::string& prAviso) {
            std::string wTexto;
            // The written-out text is built only when the script or this execution needs it, which
            // spares the work for each row of an ordinary run.
            if (prComScript || prComoEscrito) wTexto = prTexto();
            if (prComScript) {
                // Added before the execution, so the script also holds statements the database
                // then refuses.
                wScript.Add(wTexto + ";");
                wScript.Add("COMMIT WORK;");
            }
            try {
                if (prComoEscrito)
                    wConn.Execute(wTexto);
                else
                    wConn.Execute(prSQLParam, prValores);
                return true;
            } catch (const EDatabaseError& e) {
                // A row the stored calculations need as it is (its kind, reference type or
                // income-tax incidence in force for them) stays: named, not a failure.
                const auto* wFB = dynamic_cast<const EFBError*>(&e);
                // The cast gives null for a database error of another class, which then counts as
                // an ordinary failure. A refusal recognised by this exception name leaves wFlag
                // alone and only adds its text to the closing message.
                if (wFB && wFB->ExceptionName == "E_KRH_VERBA_EM_USO") {
                    wMantidas.push_back(wFB->ExceptionText);
                    return false;
                }
                wFlag = false;
                DlgWarOk(prAviso + ":\r" + e.Message);
                return false;
            }
        };

        int wCodAnterior = -1;
        int wRef = wRefInicial;
        bool wCatalogoOk = false;
        std::vector<Variant> wValores;
        First();
        while (!Eof()) {
            // Checked between rows only, so a template row's three writes are not split; the
            // rollback after the loop then undoes the earlier rows and the deletion as well.
            if (wStatus && wStatus->getCancel()) {
                wCancelado = true;
                break;
            }
            const int wCod = GetCODVERPD();
            const std::string wCodTxt = IntToStr(wCod);
            if (wCod != wCodAnterior) {
                // Each pay item starts again from the run's month.
                wRef = wRefInicial;
                wCodAnterior = wCod;
                wCatalogoOk = false;
            }
            // The month only moves forward within a pay item. With a run month of 202405 and
            // template months 202001, 202301 and 202408, the first two are both written at 202405
            // and the third at 202408. The second overwrites the first through MATCHING, so the
            // newer one stands; this depends on the rows being read in ascending month order.
            if (prOpcoes == 0 && GetREFVERPD() > wRef) wRef = GetREFVERPD();
            const int wRefLinha = prOpcoes == 0 ? wRef : GetREFVERPD();

            // Catalogue.
            wValores.assign({Variant(wCod), Variant(FN("BDAPEVERPD").AsString()), Variant(FN("BDDESCVERPD").AsString()),
                             Variant(FN("BDDESCREDVERPD").AsString()), Variant(FN("BDCLAVERPD").AsString()),
                             Variant(FN("BDSITVERPD").AsInteger())});
            // Six values plus these fourteen make the twenty parameters of the statement, in the
            // order of its column list.
            for (const char* f : kVerbaPadraoFlagsCatalogo) wValores.emplace_back(FN(f).AsString());
            // Reads wValores by reference, so it has to run before the vector is refilled for the
            // attributes; wExecuta calls it at once, if at all.
            auto wCatTexto = [&] {
                std::string t = std::string(kVerbaPadraoCatalogo) + wCodTxt;
                // Starts at 1 because the code is already in the text. Index 5 is the situation,
                // the one remaining value written as a number; the others are quoted.
                for (size_t i = 1; i < wValores.size(); ++i)
                    t += "," + (i == 5 ? IntToStr(wValores[i].AsInteger()) : QuotedStr(wValores[i].AsString()));
                return t + ") MATCHING (BDCODVER) ";
            };
            // Runs for each dated row of the pay item, not once per code, so the values of its
            // latest template month are the ones left in the catalogue.
            if (wExecuta(VerbaPadraoParametrizado(kVerbaPadraoCatalogo, 20, "(BDCODVER)"), wValores, wCatTexto, false,
                         "Problemas com a restauração da verba " + wCodTxt))
                wCatalogoOk = true;

            // Attributes. A row without its bare incidence codes runs as written (and the
            // database refuses it, as it refuses the script's line).
            bool wComoEscrito = false;
            wValores.assign({Variant(wCod), Variant(wRefLinha)});
            for (const auto& col : kVerbaPadraoAtributos) {
                TField& f = FN(col.Origem);
                switch (col.Forma) {
                    case TVerbaPadraoValor::Numero: wValores.emplace_back(int(f.AsInteger())); break;
                    case TVerbaPadraoValor::Decimal: wValores.emplace_back(f.AsFloat()); break;
                    case TVerbaPadraoValor::Nua:
                        // One null among the bare codes switches the whole statement to its
                        // written form; the null put in the vector merely keeps the positions
                        // aligned.
                        if (f.IsNull()) wComoEscrito = true;
                        wValores.push_back(f.IsNull() ? Variant::MakeNull() : Variant(int(f.AsInteger())));
                        break;
                    default: wValores.emplace_back(f.AsString()); break;
                }
            }
            auto wAtrTexto = [&] {
                std::string t = VerbaPadraoCabecalhoAtributos() + wCodTxt + "," + IntToStr(wRefLinha);
                for (const auto& col : kVerbaPadraoAtributos) t += "," + VerbaPadraoValor(*this, col.Origem, col.Forma);
                return t + ") MATCHING (BDCODVER,BDREFVER) ";
            };
            // The 47 parameters are the code, the month and the 45 entries of
            // kVerbaPadraoAtributos; a column added to that table must raise this number.
            wExecuta(VerbaPadraoParametrizado(VerbaPadraoCabecalhoAtributos().c_str(), 47, "(BDCODVER,BDREFVER)"),
                     wValores, wAtrTexto, wComoEscrito, "Problemas com a restauração da verba (auxiliar) " + wCodTxt);

            // eSocial tie.
            Variant wChave = wConn.QueryValue("select BDCHAVE from KRH_BASE_TRUBRICAES_VER_PD where BDCODVER = ?",
                                              {Variant(wCod)});
            // Without a template rubric the write is skipped, and a tie the pay item already has
            // in the live table stays as it is.
            if (!wChave.IsNullOrEmpty()) {
                auto wTieTexto = [&] {
                    return " UPDATE OR INSERT INTO KRH_BASE_TRUBRICAESOCIAL_VER (BDCHAVE, BDCODVER) VALUES( (select "
                           "BDCHAVE from KRH_BASE_TRUBRICAES_VER_PD where BDCODVER = " +
                           wCodTxt + "), " + wCodTxt + ")MATCHING (BDCODVER) ";
                };
                wExecuta(" UPDATE OR INSERT INTO KRH_BASE_TRUBRICAESOCIAL_VER (BDCHAVE, BDCODVER) VALUES( (select "
                         "BDCHAVE from KRH_BASE_TRUBRICAES_VER_PD where BDCODVER = ?), ?)MATCHING (BDCODVER) ",
                         {Variant(wCod), Variant(wCod)}, wTieTexto, false,
                         "Problemas com a restauração da verba " + wCodTxt);
            }

            // True once any catalogue write of this pay item has succeeded, even if its attributes
            // or its tie failed.
            if (wCatalogoOk) {
                // Rows of one code are adjacent in the query's order, so comparing with the last
                // entry is enough to keep one entry per pay item, holding the last month reached.
                if (!wRestauradas.empty() && wRestauradas.back().CodVer == wCod)
                    wRestauradas.back().Ref = wRefLinha;
                else
                    wRestauradas.push_back({wCod, wRefLinha});
            }
            if (wStatus) wStatus->IncPrimario();
            Next();
        }
        // Cancelling undoes everything, the deletion included. Writes that failed with a warning
        // do not stop the commit, so the rest of the restore is kept although the result is false.
        if (wCancelado)
            wConn.Rollback();
        else
            wConn.Commit();
    } catch (...) {
        // An error may arrive with no transaction open any more, hence the test. The progress
        // window is closed before the error goes on to the caller, and neither events nor script
        // file follow.
        if (wConn.InTransaction()) wConn.Rollback();
        if (wStatus) wStatus->Fecha();
        throw;
    }
    if (wStatus) wStatus->Fecha();

    if (!wCancelado && !wMantidas.empty()) {
        std::string wTexto = "A restauração manteve o que os cálculos gravados usam:";
        for (const auto& m : wMantidas) wTexto += "\r" + m;
        DlgWarOk(wTexto);
    }

    if (!wCancelado) {
        // Placed after the commit, so a cancelled or aborted run raises no event for data that was
        // undone.
        for (const auto& r : wRestauradas) {
            TevtTabRubricaMirto wEvento(nullptr);
            wEvento.FCodVer = r.CodVer;
            wEvento.FDelete = false;
            wEvento.FAtualizaVerba = true;
            // A last month of 202408 gives 1 August 2024 (202408 / 100 = 2024, remainder 8). With
            // the other options the date is 1 January 1900, matching a restore of the whole
            // history.
            wEvento.FDataEvento = prOpcoes == 0 ? EncodeDate(r.Ref / 100, r.Ref % 100, 1) : EncodeDate(1900, 1, 1);
            wEvento.FAltPosteriores = true;
            wEvento.ExecuteTabela(false);
        }
    }

    // Also reached after a cancel: the file then holds the statements gathered up to that point,
    // though the database kept none of them.
    if (prComScript && wScript.Count() > 0) {
        const std::string wPasta = TDllImagens_Padrao_QEV::PastaExecutavel() + "Temp";
        std::filesystem::create_directories(wPasta);
        wScript.SaveToFile(wPasta + "/SCRIPTVERBASPADRAO.SQL");
    }
    return wFlag && !wCancelado;
}

}  // namespace ondrel
