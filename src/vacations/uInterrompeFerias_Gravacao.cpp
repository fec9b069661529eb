// The rewriting of a vacation split or joined by a leave: one row of KRH_EMP_TFERIAS per segment,
// the pay items per segment, the months and the monthly pay items per segment and month, every amount
// taken from the sum over the stored segments and prorated by days, the last segment taking the exact
// remainder. The rows of segments that no longer exist go with their months and pay items, so that
// nothing is left to attach to a later vacation of the same code.
#include <algorithm>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uFeriasRefDBMGR.h"
#include "vacations/uInterrompeFerias.h"

namespace ondrel {

namespace {

// These columns are added up over the stored segments by SelectSUM and then divided among the new
// ones by pAplicaProporcao, so a column listed here is split and one left out is copied to each
// segment at its highest value. BDQTDGOZOFE must stay in the list, because its sum is the total of
// days by which everything is divided.
const std::vector<std::string> cCampos_KRH_EMP_TFERIAS = {
    "BDQTDGOZOFE",   "BDBASEIRFE",      "BDVALORIRFE",   "BDBASEINSSFE",    "BDVALORINSSFE",  "BDBASEFGTSFE",
    "BDVALORFGTSFE", "BDBFGTS13",       "BDFGTS13",      "BDLIQUIDOA13",    "BDBASEIROUTFE",  "BDVALORIROUTFE",
    "BDBASEPISFE",   "BDBRATAPOFE",     "BDLIQUIDO",     "BDVALORFGTSCSFE", "BDBSALFAMFE",    "BDSALFAMFE",
    "BDCREDITOFE",   "BDDEBITOFE",      "BDSALDOFINALSINDFE"};
const std::vector<std::string> cCampos_KRHF_EMP_TVERBAFE = {"BDREFVFE", "BDVALVFE", "BDREFAUXVFE", "BDVALIFE"};
const std::vector<std::string> cCampos_KRH_EMP_TFERIASREF = {
    "BDDIASFERFE",    "BDBASEINSSRFE", "BDVALORINSSRFE",  "BDBASEFGTSRFE", "BDVALORFGTSRFE",
    "BDBFGTS13RFE",   "BDFGTS13RFE",   "BDDIASFERDOBRFE", "BDBASEPISRFE",  "BDBRATAPORFE"};
// These stay out of the summed list, so the aggregate holds their highest value; that value is
// kept in the first month of the first segment and set to zero in the other months.
const std::vector<std::string> cCampos_KRH_EMP_TFERIASREF_PRIMEIRO = {"BDBASEIRRFE", "BDVALORIRRFE", "BDBASEIROUTRFE",
                                                                      "BDVALORIROUTRFE", "BDDEPIRRFE"};
const std::vector<std::string> cCampos_KRHF_EMP_TVERBARFE = {"BDREFVRFE", "BDVALVRFE", "BDREFAUXVRFE", "BDVALIRFE"};
// The vacation code and the month are not part of the key, so the rows of every stored segment,
// and of each of its months, fold into a single aggregate row.
const std::vector<std::string> cChaveFerias = {"BDCODEMP", "BDCODCOL", "BDINIPERAQUISFE"};
const std::vector<std::string> cChaveVerbas = {"BDCODVER", "BDCODEMP", "BDCODCOL", "BDINIPERAQUISFE"};
// Left out of the aggregate, these columns never reach the generated statements: a row that
// already exists keeps its own values for them.
const std::vector<std::string> cIgnoradosFerias = {"BDENVIOUESOCIAL", "BDENVIOUPGTOESOCIAL", "BDIDDEMONSTRATIVO",
                                                   "BDRECIBOESOCIAL", "BDCODEVT",        "BDCODEVTFIM"};

// Pay-item classification prefixes: items of the first segment only, items whose auxiliary
// reference is kept.
const std::vector<std::string> cPrimeiroPer_ClaVer2 = {"3.003", "3.007", "3.004", "3.008", "4.001"};
const std::vector<std::string> cPrimeiroPer_ClaVer4 = {"9.010.1.1"};
// For these items the auxiliary reference is averaged over the stored rows instead of being
// prorated by days.
const std::vector<std::string> cMantemRefAux_ClaVer2 = {"3.002", "3.004", "3.006", "3.008"};
const std::vector<std::string> cMantemRefAux_ClaVer4 = {"9.010.1.1"};
constexpr int kVtfPercentual = 4;

// Compares prefixes of fixed length, five characters for the first list and nine for the second,
// so "3.003.01" matches "3.003". An entry of another length added to either list would not match
// longer classifications.
bool InterFerGravClasse(const std::string& prClaVer, const std::vector<std::string>& prCodigos2,
                        const std::vector<std::string>& prCodigos4) {
    for (const std::string& c : prCodigos2)
        if (prClaVer.substr(0, 5) == c) return true;
    for (const std::string& c : prCodigos4)
        if (prClaVer.substr(0, 9) == c) return true;
    return false;
}

// The comparison ignores case, so the lists match whatever case the database uses for its column
// names.
bool InterFerGravContem(const std::vector<std::string>& prLista, const std::string& prValor) {
    for (const std::string& s : prLista)
        if (SameText(s, prValor)) return true;
    return false;
}

std::string InterFerGravDataSQL(TDateTime prData) { return QuotedStr(TDateTime_QEV::GetDBData(prData)); }

// Gives back the value of one row from a sum over several: a reference of 50 stored in two rows
// sums to 100, and 100 / 2 is 50 again. A zero divisor yields 0.
Currency InterFerGravDivide(Currency prValor, int prDivisor) {
    if (prDivisor == 0) return Currency(0);
    return ArredondaQEV(prValor / Currency(prDivisor), 2);
}

std::string InterFerGravDias(Currency prDias) { return StringReplace(CurrToStr(prDias), ",", ".", {rfReplaceAll}); }

struct TVerbaInterFer {
    std::string ClaVer;
    int TipoRef = 0;
};

}  // namespace

// A column that is not there yet is appended as null and from then on takes part in the statement
// built from the row, even if it was only read. Appending can move the values, so do not keep the
// returned reference across another access by name.
Variant& TInterrompeFerias::TLinhaIF::operator[](const std::string& prColuna) {
    for (size_t i = 0; i < Colunas.size(); ++i)
        if (SameText(Colunas[i], prColuna)) return Valores[i];
    Colunas.push_back(prColuna);
    Valores.push_back(Variant::MakeNull());
    return Valores.back();
}

// Null counts as zero, which lets sums over rows without a value enter the arithmetic.
Currency TInterrompeFerias::TLinhaIF::Num(const std::string& prColuna) {
    const Variant& v = (*this)[prColuna];
    return v.IsNull() ? Currency(0) : Currency(v.AsDouble());
}

// Builds the aggregate from the table's actual columns, so a new column is carried along without a
// change here. The lists are tested in order: key, summed, ignored; whatever is in none of them
// gets MAX. prWhere must bring its own "where" keyword.
void TInterrompeFerias::SelectSUM(TDAOFactory& prMgr, const std::string& prTabela,
                                  const std::vector<std::string>& prChaves, const std::vector<std::string>& prSomados,
                                  const std::vector<std::string>& prIgnorados, const std::string& prWhere) {
    // Returns no rows; it is run only so that the dataset describes the columns of the table.
    prMgr.CommandText("select first 0 * from " + prTabela, 0);
    std::string lista, grupo;
    TClientDataSet& ds = *prMgr.GetInstanceFactory();
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const std::string c = ds.Fields(i).FieldName();
        std::string item;
        if (InterFerGravContem(prChaves, c)) {
            item = c;
            grupo += (grupo.empty() ? "" : ", ") + c;
        } else if (InterFerGravContem(prSomados, c)) {
            item = "SUM(" + c + ") as " + c;
        } else if (!InterFerGravContem(prIgnorados, c)) {
            item = "MAX(" + c + ") as " + c;
        } else {
            continue;
        }
        lista += (lista.empty() ? "" : ", ") + item;
    }
    // Because of the group by, a filter that matches nothing gives no row at all rather than one
    // row of nulls, and MontaPeriodos relies on that to recognise an empty result.
    prMgr.CommandText("select " + lista + " from " + prTabela + " " + prWhere + " group by " + grupo, 0);
}

// Copies the rows out of the dataset, so that they can be altered per segment and survive the next
// query on the same manager.
std::vector<TInterrompeFerias::TLinhaIF> TInterrompeFerias::Linhas(TDAOFactory& prMgr) {
    std::vector<TLinhaIF> r;
    TClientDataSet& ds = *prMgr.GetInstanceFactory();
    for (prMgr.First(); !prMgr.Eof(); prMgr.Next()) {
        TLinhaIF l;
        for (int i = 0; i < ds.FieldCount(); ++i) {
            l.Colunas.push_back(ds.Fields(i).FieldName());
            l.Valores.push_back(ds.Fields(i).AsVariant());
        }
        r.push_back(std::move(l));
    }
    return r;
}

// Firebird matches the row by primary key when no matching clause is given, so the caller must
// have set the segment's code, and the month where there is one, before calling. Columns absent
// from the row are not mentioned and stay untouched on an update.
std::string TInterrompeFerias::UpdateOrInsert(const std::string& prTabela, const TLinhaIF& prLinha) {
    std::string cols, vals;
    for (size_t i = 0; i < prLinha.Colunas.size(); ++i) {
        cols += (i ? ", " : "") + prLinha.Colunas[i];
        vals += (i ? ", " : "") + (prLinha.Valores[i].IsNull() ? std::string("null") : SQLLiteral(prLinha.Valores[i]));
    }
    return "update or insert into " + prTabela + " (" + cols + ") values (" + vals + ");";
}

// Looks at the whole acquisition period and not just at the segments being rewritten, so a new
// code cannot collide with that of another row of the same period.
int TInterrompeFerias::GetUltimoCodFE(const TInterrompeFer& prFer) {
    TSQLMGRDoPool q;
    q->CommandText("select COALESCE(MAX(BDCODFE),0) as BDCODFE from KRH_EMP_TFERIAS where (BDCODEMP = " +
                       IntToStr(prFer.FCodEmp) + ")" + " and (BDCODCOL = " + IntToStr(prFer.FCodCol) + ")" +
                       " and (BDINIPERAQUISFE = " + InterFerGravDataSQL(prFer.FIniPerAquis) + ")",
                   0);
    return q->FN("BDCODFE").AsInteger();
}

// Turns the totals in the row into the share of one segment or month. FAcumulado keeps, under
// prefix plus column, what was already handed out, and the call flagged as last gets the rest:
// 100.00 over three parts of 10 days out of 30 gives 33.33, 33.33 and 33.34. The row must be a
// fresh copy of the aggregate each time, since its totals are overwritten, and the last part must
// be processed after the others.
void TInterrompeFerias::pAplicaProporcao(const std::string& prPrefixo, TLinhaIF& prLinha,
                                         const std::vector<std::string>& prCampos, bool, bool prUltimo,
                                         Currency prTotalDias, Currency prDiasPer) {
    for (const std::string& campo : prCampos) {
        const std::string nome = prPrefixo + campo;
        auto it = std::find_if(FAcumulado.begin(), FAcumulado.end(), [&](const auto& p) { return p.first == nome; });
        if (it == FAcumulado.end()) {
            FAcumulado.emplace_back(nome, Currency(0));
            it = FAcumulado.end() - 1;
        }
        Currency valor = prLinha.Num(campo);
        // The days are ignored here: the last part closes the total whatever its length. With a
        // single part nothing has been accumulated, so it receives the full amount.
        if (prUltimo) {
            valor = valor - it->second;
            it->second = valor;
        } else {
            // Equal days leave the amount as stored, without rounding; callers also use this to
            // hand over a whole amount on purpose. A total of zero days gives 0 instead of a
            // division by zero.
            if (prDiasPer != prTotalDias)
                valor = prTotalDias == Currency(0) ? Currency(0) : ArredondaQEV(prDiasPer * valor / prTotalDias, 2);
            it->second += valor;
        }
        prLinha[campo] = Variant(valor);
    }
}

void TInterrompeFerias::pZeraValorSegPer(TLinhaIF& prLinha, const std::vector<std::string>& prCampos) {
    for (const std::string& campo : prCampos) prLinha[campo] = Variant(Currency(0));
}

// Whatever an earlier run left pending is dropped first, because MontaPeriodos appends its logs to
// the pending ones. On a failed script the new logs are dropped as well, so nothing is logged that
// was not written.
bool TInterrompeFerias::GravaPeriodos(const TListaInterrompeFer& prLista, const std::string& prTituloLog) {
    DescartaGravacao();
    std::vector<std::string> script;
    MontaPeriodos(prLista, prTituloLog, script);
    FScriptGravado = script;
    if (!script.empty()) {
        // An empty text means success; otherwise it is the error message.
        const std::string erro = TDAOFactory::Executa_Script(script, "dmRHEmpresaCadastro");
        if (!erro.empty()) {
            DescartaGravacao();
            DlgWarOk("Erro na separação de férias!\rErro: " + erro);
            return false;
        }
    }
    GravaLogs();
    return true;
}

// Only reads the database and appends statements, so the totals of each vacation are taken before
// any of its rows change. It also writes into the list: new segments without a code receive theirs
// in NovoGozo.
void TInterrompeFerias::MontaPeriodos(const TListaInterrompeFer& prLista, const std::string& prTituloLog,
                                      std::vector<std::string>& prScript) {
    for (TInterrompeFer* fer : prLista) {
        // The keys of the accumulator do not name the vacation, so leftovers of the previous one
        // would be subtracted from this one's last segment.
        FAcumulado.clear();
        const std::string emp = IntToStr(fer->FCodEmp), col = IntToStr(fer->FCodCol);
        const std::string data = InterFerGravDataSQL(fer->FIniPerAquis);
        // Each pay item of the vacation with its classification and its latest reference type.
        FVerbaDAO->CommandText(
            "select FER.BDCODVER, VER.BDCLAVER, (select first 1 REF.BDTIPOREFVER from KRH_BASE_TVERBAS_REF REF where "
            "(REF.BDCODVER = FER.BDCODVER) order by REF.BDCODVER desc, REF.BDREFVER desc ) as BDTIPOREFVER from "
            "KRHF_EMP_TVERBAFE FER left outer join KRH_BASE_TVERBAS VER on (VER.BDCODVER = FER.BDCODVER) where "
            "FER.BDCODEMP = " + emp + " and FER.BDCODCOL = " + col + " and FER.BDINIPERAQUISFE = " + data,
            0);
        // An item stored in several segments appears here several times; the lookup below takes
        // the first hit.
        std::vector<std::pair<int, TVerbaInterFer>> verbas;
        for (FVerbaDAO->First(); !FVerbaDAO->Eof(); FVerbaDAO->Next())
            verbas.push_back({FVerbaDAO->FN("BDCODVER").AsInteger(),
                              {FVerbaDAO->FN("BDCLAVER").AsString(), FVerbaDAO->FN("BDTIPOREFVER").AsInteger()}});
        auto verba = [&](int prCod) -> const TVerbaInterFer* {
            for (const auto& v : verbas)
                if (v.first == prCod) return &v.second;
            return nullptr;
        };

        // Restricts the sums to the stored segments of this vacation, leaving out other codes of
        // the same acquisition period.
        std::string codigos;
        for (int i = 0; i < fer->GozoExist.Count(); ++i)
            codigos += (i ? ", " : "") + IntToStr(fer->GozoExist.Get(i).CodFE);
        const std::string where = "where (BDCODEMP = " + emp + ")" + " and (BDCODCOL = " + col + ")" +
                                  " and (BDINIPERAQUISFE = " + data + ")" + " and (BDCODFE in (" + codigos + "))";
        SelectSUM(*FFeriasDAO, "KRH_EMP_TFERIAS", cChaveFerias, cCampos_KRH_EMP_TFERIAS, cIgnoradosFerias, where);
        std::vector<TLinhaIF> aggFer = Linhas(*FFeriasDAO);
        // All months of all segments become one row; its month and code are mere maximums and are
        // replaced before each write.
        SelectSUM(*FFeriasRefDAO, "KRH_EMP_TFERIASREF", cChaveFerias, cCampos_KRH_EMP_TFERIASREF, {}, where);
        std::vector<TLinhaIF> aggRef = Linhas(*FFeriasRefDAO);
        SelectSUM(*FVerbaFEDAO, "KRHF_EMP_TVERBAFE", cChaveVerbas, cCampos_KRHF_EMP_TVERBAFE, {}, where);
        std::vector<TLinhaIF> aggVerFE = Linhas(*FVerbaFEDAO);
        SelectSUM(*FVerbaRFEDAO, "KRHF_EMP_TVERBARFE", cChaveVerbas, cCampos_KRHF_EMP_TVERBARFE, {}, where);
        std::vector<TLinhaIF> aggVerRFE = Linhas(*FVerbaRFEDAO);
        // Without a stored vacation row there are no totals to divide, so the vacation gets
        // neither statements nor a log.
        if (aggFer.empty()) continue;

        const std::string chaveDel = " where BDCODEMP = " + emp + " and BDCODCOL = " + col +
                                     " and BDINIPERAQUISFE = " + data + " and BDCODFE = ";
        // Both counts come from the stored layout, not the new one, because they undo sums made
        // over the stored rows.
        const int pecasExist = fer->GozoExist.Count();
        const int mesesExist = fer->GozoExist.GetTotalMeses();
        // The divisor is the stored number of days, while each share uses the days of the new
        // segment's dates.
        const Currency totalDias = aggFer[0].Num("BDQTDGOZOFE");
        const Currency totalDiasRef = aggRef.empty() ? Currency(0) : aggRef[0].Num("BDDIASFERFE");
        // -1 means the highest code has not been queried yet. It is read once and then counted up
        // in memory, since the new rows are not in the database while the script is being built:
        // with 3 stored, two new segments get 4 and 5.
        int ultimoCod = -1;
        Currency saldo(0);
        const int n = fer->NovoGozo.Count();
        for (int p = 0; p < n; ++p) {
            TItemPeriodo& peca = fer->NovoGozo.Get(p);
            const bool primeiro = p == 0, ultimo = p == n - 1;
            if (peca.CodFE == 0) {
                if (ultimoCod < 0) ultimoCod = GetUltimoCodFE(*fer);
                peca.CodFE = ++ultimoCod;
            }
            const Currency dias = peca.QtdDias();

            TLinhaIF linha = aggFer[0];
            linha["BDCODFE"] = Variant(peca.CodFE);
            linha["BDINIPERGOZOFE"] = Variant(peca.DataIni());
            linha["BDFIMPERGOZOFE"] = Variant(peca.DataFim());
            pAplicaProporcao("FER", linha, cCampos_KRH_EMP_TFERIAS, primeiro, ultimo, totalDias, dias);
            // The balance runs through the segments, and the sold days are taken off only in the
            // first. Starting from 30 with BDQTDABONOFE 10 and segments of 12 and 8 days, the
            // first ends at 30 - (10 + 12) = 8, and the second starts at 8 and ends at 0. The
            // opening balance comes from MAX, which picks the first segment's, as the balance
            // falls from one segment to the next.
            if (primeiro) {
                saldo = linha.Num("BDSALDOINIFE") - (linha.Num("BDQTDABONOFE") + dias);
                linha["BDSALDOFIMFE"] = Variant(saldo);
            } else {
                linha["BDSALDOINIFE"] = Variant(saldo);
                saldo -= dias;
                linha["BDSALDOFIMFE"] = Variant(saldo);
                // These belong to the vacation as a whole and stay on the first segment alone;
                // repeated on the others they would count more than once.
                for (const char* c : {"BDQTDABONOFE", "BDFALTASFE", "BDFERIADOSFE", "BDDIASLICFE"})
                    linha[c] = Variant::MakeNull();
            }
            // A vacation in one piece carries no receipt dates. When it is split, every segment
            // repeats the same receipt period, so the dates of the whole enjoyment can be read
            // from any of them.
            if (n == 1) {
                for (const char* c : {"BDINIGOZORECIBOFE", "BDFIMGOZORECIBOFE", "BDQTDGOZORECIBOFE"})
                    linha[c] = Variant::MakeNull();
            } else {
                const TDateTime ini = fer->IniGozoRecibo(), fim = fer->FimGozoRecibo();
                linha["BDINIGOZORECIBOFE"] = Variant(ini);
                linha["BDFIMGOZORECIBOFE"] = Variant(fim);
                // Both ends count, hence the extra day: from the 1st to the 20th is 20 days.
                linha["BDQTDGOZORECIBOFE"] = Variant(int(fim.Val - ini.Val) + 1);
            }
            prScript.push_back(UpdateOrInsert("KRH_EMP_TFERIAS", linha));

            for (const TLinhaIF& agg : aggVerFE) {
                TLinhaIF v = agg;
                // Currency is held as an integer scaled by 10,000, so code 12 has the raw value
                // 120000.
                const int codVer = v.Num("BDCODVER").Raw() / 10000;
                const TVerbaInterFer* info = verba(codVer);
                if (!info) continue;
                const bool soPrimeiro = InterFerGravClasse(info->ClaVer, cPrimeiroPer_ClaVer2, cPrimeiroPer_ClaVer4);
                if (soPrimeiro && !primeiro) continue;
                // Read before the proration, which overwrites both columns in the row.
                const Currency ref = v.Num("BDREFVFE"), refAux = v.Num("BDREFAUXVFE");
                v["BDCODFE"] = Variant(peca.CodFE);
                // An item restricted to the first segment is passed as the last part too, so it
                // takes the whole total at once.
                pAplicaProporcao("VERFER." + IntToStr(codVer), v, cCampos_KRHF_EMP_TVERBAFE, primeiro,
                                 ultimo || soPrimeiro, totalDias, dias);
                if (!soPrimeiro) {
                    // A percentage does not shrink with the days: the prorated reference is
                    // replaced by the average of the stored rows.
                    if (info->TipoRef == kVtfPercentual) v["BDREFVFE"] = Variant(InterFerGravDivide(ref, pecasExist));
                    if (InterFerGravClasse(info->ClaVer, cMantemRefAux_ClaVer2, cMantemRefAux_ClaVer4))
                        v["BDREFAUXVFE"] = Variant(InterFerGravDivide(refAux, pecasExist));
                }
                prScript.push_back(UpdateOrInsert("KRHF_EMP_TVERBAFE", v));
            }

            // The segment's months are written again from nothing: those it no longer covers go.
            prScript.push_back("delete from KRH_EMP_TFERIASREF" + chaveDel + IntToStr(peca.CodFE));
            // The deletes have to come before the inserts of the months further down, or they
            // would remove what this same script has just written.
            prScript.push_back("delete from KRHF_EMP_TVERBARFE" + chaveDel + IntToStr(peca.CodFE));
            // Nothing is stored by month for this vacation, so the segment ends with its main row
            // and pay items.
            if (aggRef.empty()) continue;
            const int refIni = TDateTime_QEV::GetAnoMes(peca.DataIni());
            const int refFim = TDateTime_QEV::GetAnoMes(peca.DataFim());
            // The month is a yyyymm number, which compares correctly but cannot simply be
            // incremented: 202412 must be followed by 202501.
            for (int ref = refIni; ref <= refFim; ref = TDateTime_QEV::GetAddMesRef(ref, 1)) {
                const TDateTime priDia = StartOfAMonth(ref / 100, ref % 100);
                const TDateTime ultDia = DateOf(EndOfAMonth(ref / 100, ref % 100));
                // Cuts the segment to the month. From 20 January to 10 February, January gets 12
                // days (20 to 31) and February 10.
                const TDateTime ini = peca.DataIni().Val > priDia.Val ? peca.DataIni() : priDia;
                const TDateTime fim = peca.DataFim().Val < ultDia.Val ? peca.DataFim() : ultDia;
                const int diasMes = int(fim.Val - ini.Val) + 1;
                if (diasMes <= 0) continue;
                const bool ultimoMes = ref == refFim;
                const bool primeiroMesPrimeira = primeiro && ref == refIni;
                TLinhaIF m = aggRef[0];
                m["BDCODFE"] = Variant(peca.CodFE);
                m["BDREFFE"] = Variant(ref);
                // The parts here are months, not segments, so the remainder goes to the last month
                // of the last segment, and the divisor is the sum of the stored months' days.
                pAplicaProporcao("REF", m, cCampos_KRH_EMP_TFERIASREF, primeiro, ultimo && ultimoMes, totalDiasRef,
                                 Currency(diasMes));
                if (!primeiroMesPrimeira) pZeraValorSegPer(m, cCampos_KRH_EMP_TFERIASREF_PRIMEIRO);
                // Set after the proration, which also touches this column, so that the month
                // always shows its real number of days.
                m["BDDIASFERFE"] = Variant(Currency(diasMes));
                prScript.push_back(UpdateOrInsert("KRH_EMP_TFERIASREF", m));

                for (const TLinhaIF& agg : aggVerRFE) {
                    TLinhaIF v = agg;
                    const int codVer = v.Num("BDCODVER").Raw() / 10000;
                    const TVerbaInterFer* info = verba(codVer);
                    if (!info) continue;
                    const bool soPrimeiro =
                        InterFerGravClasse(info->ClaVer, cPrimeiroPer_ClaVer2, cPrimeiroPer_ClaVer4);
                    // Written just once, in the opening month of the vacation.
                    if (soPrimeiro && !primeiroMesPrimeira) continue;
                    const Currency refV = v.Num("BDREFVRFE"), refAux = v.Num("BDREFAUXVRFE");
                    v["BDCODFE"] = Variant(peca.CodFE);
                    v["BDREFFE"] = Variant(ref);
                    // For a first-segment item the full total is passed as its days, so the amount
                    // goes in whole even when the first segment runs into further months and this
                    // one is not flagged as last.
                    pAplicaProporcao("VERREF." + IntToStr(codVer), v, cCampos_KRHF_EMP_TVERBARFE, primeiro,
                                     (ultimo || soPrimeiro) && ultimoMes, totalDiasRef,
                                     soPrimeiro ? totalDiasRef : Currency(diasMes));
                    // Averaged over the stored months, as each of them contributed its own
                    // reference to the sum.
                    if (info->TipoRef == kVtfPercentual) v["BDREFVRFE"] = Variant(InterFerGravDivide(refV, mesesExist));
                    if (InterFerGravClasse(info->ClaVer, cMantemRefAux_ClaVer2, cMantemRefAux_ClaVer4))
                        v["BDREFAUXVRFE"] = Variant(InterFerGravDivide(refAux, mesesExist));
                    prScript.push_back(UpdateOrInsert("KRHF_EMP_TVERBARFE", v));
                }
            }
        }

        // Segments that no longer exist go with everything that hangs on their code.
        int idx;
        // Happens when segments are joined: with codes 1 and 2 stored and only 1 kept, everything
        // under 2 is removed. The dependent tables come first and the vacation row last, so no row
        // is left pointing to a vacation already deleted.
        for (int i = 0; i < fer->GozoExist.Count(); ++i) {
            const int cod = fer->GozoExist.Get(i).CodFE;
            if (fer->NovoGozo.FindCodFE(cod, idx)) continue;
            for (const char* t : {"KRH_EMP_TFERIASREF", "KRHF_EMP_TVERBARFE", "KRHF_EMP_TVERBAFE", "KRH_EMP_TFERIAS"})
                prScript.push_back(std::string("delete from ") + t + chaveDel + IntToStr(cod));
        }

        // The log of this vacation, written once the script went in.
        auto linhaLog = [](const TItemPeriodo& it) {
            return Format("   %s a %s (%s dias) - Código férias: %d",
                          {DateToStr(it.DataIni()), DateToStr(it.DataFim()), InterFerGravDias(it.QtdDias()), it.CodFE});
        };
        // Built after the loop over the new segments, so the lines already show the codes assigned
        // there. The text is only queued; GravaLogs writes it.
        std::vector<std::string> texto = {prTituloLog, "", "Período de gozo antigo:"};
        for (int i = 0; i < fer->GozoExist.Count(); ++i) texto.push_back(linhaLog(fer->GozoExist.Get(i)));
        texto.push_back("Novo período de gozo:");
        for (int i = 0; i < fer->NovoGozo.Count(); ++i) texto.push_back(linhaLog(fer->NovoGozo.Get(i)));
        FLogsPendentes.push_back({fer->FCodEmp, fer->FCodCol, texto});
    }
}

}  // namespace ondrel
