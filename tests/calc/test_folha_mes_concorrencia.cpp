// Two users write one employee's payroll month at once, each in a transaction of its own
// connection (read committed or snapshot, never waiting): whatever the order of their writes,
// commits and undos, the takers' sums that the month relations read equal the sums worked out
// again from the stored rows after every commit. A write that would sum against a stale view of
// the month is refused with the Portuguese message of a month being stored elsewhere. The cases
// the users meet (a month stored in both forms corrected while a taker is changed, a complement
// switched to the split form while a taker's pay item is added, a pay item made a percentage while
// a split month with it is stored) run in every order, then seeded random histories of the four
// kinds. Then what keeps the sums and the month's lock rows whoever writes: a maintenance
// connection without the database's triggers and the rebuild after it, the lock row going with
// the month's last row, and sums written by hand.
#include <gtest/gtest.h>

#include <firebird/Interface.h>

#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "support/DuasFormas.h"
#include "support/UsuarioBanco.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::TUsuario;

namespace {

// One kind of payroll: its tables, relations and the names of what the cases write.
struct TTipo {
    const char* Nome;
    const char* Inteira;        // the whole header and items
    const char* VerbasInteira;
    const char* Tomador;        // the split header and items
    const char* VerbasTomador;
    const char* Mes;            // the relations
    const char* Verbas;
    const char* BaseInteira;    // the INSS base of the whole header, and of a taker's
    const char* BaseTomador;
    const char* SufInteira;     // the pay items' column suffix, whole and split
    const char* SufTomador;
    bool Complementar;          // keyed by the payment date too
};

const TTipo kTiposConc[] = {
    {"normal", "KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TVERBAFN", "KRHF_EMP_TFOLHATOMADOR", "KRHF_EMP_TVERBATOMADOR",
     "VW_FOLHA_NORMAL_MES", "VW_FOLHA_NORMAL_MES_VERBAS", "BDBINSSFN", "BDBINSSFT", "FN", "FT", false},
    {"complementar", "KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TVERBAFC", "KRHF_EMP_TFOLTOMCOMP", "KRHF_EMP_TVERBAFCTOMADOR",
     "VW_FOLHA_COMP_MES", "VW_FOLHA_COMP_MES_VERBAS", "BDBINSSFC", "BDBINSSFC", "FC", "FC", true},
    {"intermitente", "KRHF_EMP_TFOLHAINT", "KRHF_EMP_TVERBAINT", "KRHF_EMP_TFOLHATOMINT", "KRHF_EMP_TVERBATOMINT",
     "VW_FOLHA_INT_MES", "VW_FOLHA_INT_MES_VERBAS", "BDBINSSFN", "BDBINSSFT", "FN", "FT", false},
    {"complemento do intermitente", "KRHF_EMP_TFOLHACOMPINT", "KRHF_EMP_TVERBAFCINT", "KRHF_EMP_TFOLTOMCOMPINT",
     "KRHF_EMP_TVERBAFCTOMINT", "VW_FOLHA_COMPINT_MES", "VW_FOLHA_COMPINT_MES_VERBAS", "BDBINSSFC", "BDBINSSFC", "FC",
     "FC", true},
};

const char* const kPagamento = "'2024-04-10'";

// The statements of the cases, for employee 1 of company 1; prRef the competence month.
std::string Chave(const TTipo& t, bool prTomador, int prRef, int prOrdem = 0) {
    return std::string("BDCODEMP = 1 and BDCODCOL = 1 and ") + (prTomador ? "BDREFTOMADOR = " : "BDREFFN = ") +
           IntToStr(prRef) + (prTomador && prOrdem ? " and BDORDEM = " + IntToStr(prOrdem) : "") +
           (t.Complementar ? std::string(" and BDDATAPAGFC = ") + kPagamento : "");
}
std::string Colunas(const TTipo& t, bool prTomador) {
    return std::string("BDCODEMP, BDCODCOL, ") + (prTomador ? "BDREFTOMADOR, BDORDEM" : "BDREFFN") +
           (t.Complementar ? ", BDDATAPAGFC" : "");
}
std::string Valores(const TTipo& t, bool prTomador, int prRef, int prOrdem) {
    return "1, 1, " + IntToStr(prRef) + (prTomador ? ", " + IntToStr(prOrdem) : "") +
           (t.Complementar ? std::string(", ") + kPagamento : "");
}
std::string InsereCabecalho(const TTipo& t, int prRef, int prOrdem, double prBase) {
    const bool tom = prOrdem > 0;
    return std::string("insert into ") + (tom ? t.Tomador : t.Inteira) + " (" + Colunas(t, tom) + ", " +
           (tom ? t.BaseTomador : t.BaseInteira) + ") values (" + Valores(t, tom, prRef, prOrdem) + ", " +
           FloatToStrDot(prBase) + ")";
}
std::string InsereVerba(const TTipo& t, int prRef, int prOrdem, int prVer, const std::string& prRefV, double prVal) {
    const bool tom = prOrdem > 0;
    const std::string s = tom ? t.SufTomador : t.SufInteira;
    return std::string("insert into ") + (tom ? t.VerbasTomador : t.VerbasInteira) + " (" + Colunas(t, tom) +
           ", BDCODVER, BDREFV" + s + ", BDVALV" + s + ") values (" + Valores(t, tom, prRef, prOrdem) + ", " +
           IntToStr(prVer) + ", " + prRefV + ", " + FloatToStrDot(prVal) + ")";
}

// Every row of prSQL as text, read committed in a transaction of its own, its columns joined by
// "|" (numbers to the cent, null as "-").
// The reader's own attachment, for the suite.
std::unique_ptr<TFBConnection> leitor;

std::vector<std::string> LinhasConc(const std::string& prSQL) {
    std::vector<std::string> r;
    if (!leitor) leitor = std::make_unique<TFBConnection>(DefaultDataModule().Params());
    TClientDataSet ds;
    TClientDataSet* d = &ds;
    leitor->Query(prSQL, {}, ds);
    leitor->Commit();
    for (d->First(); !d->Eof(); d->Next()) {
        std::string l;
        for (int i = 0; i < d->FieldCount(); ++i) {
            const TField& f = d->Fields(i);
            std::string v;
            if (f.IsNull())
                v = "-";
            else if (f.DataType() == ftDate || f.DataType() == ftDateTime || f.DataType() == ftString)
                v = f.AsString();
            else
                v = FloatToStrDot(std::round(f.AsFloat() * 100) / 100);
            l += (i ? "|" : "") + v;
        }
        r.push_back(l);
    }
    return r;
}

// What the relations of kind t read, and what they must read: the whole rows as stored and, for a
// month with no whole header, its takers' rows summed from scratch (a percentage reference, by the
// reference type the takers' rows were stored with, the takers' common rate). Each the text of its month's
// and its pay items' statement, ordered by the key.
struct TLeitura {
    std::vector<std::string> Mes, Verbas;
};
std::pair<std::string, std::string> SqlRelacoes(const TTipo& t) {
    const std::string pag = t.Complementar ? ", BDDATAPAGFC" : "";
    const std::string ordem = t.Complementar ? " order by 1, 2, 3, 4, 5" : " order by 1, 2, 3, 4";
    return {std::string("select BDCODEMP, BDCODCOL, BDREFFN") + pag + ", " + t.BaseInteira + ", BDLIQUIDO, BDFORMA from " +
                t.Mes + ordem,
            std::string("select BDCODEMP, BDCODCOL, BDREFFN") + pag + ", BDCODVER, BDREFV" + t.SufInteira + ", BDVALV" +
                t.SufInteira + ", BDFORMA from " + t.Verbas + ordem};
}
std::pair<std::string, std::string> SqlDoZero(const TTipo& t) {
    const std::string pag = t.Complementar ? ", S.BDDATAPAGFC" : "";
    const std::string semInteira = std::string(" where not exists (select 1 from ") + t.Inteira +
                                   " W where W.BDCODEMP = S.BDCODEMP and W.BDCODCOL = S.BDCODCOL and W.BDREFFN = "
                                   "S.BDREFTOMADOR" +
                                   (t.Complementar ? " and W.BDDATAPAGFC = S.BDDATAPAGFC)" : ")");
    const std::string grupo = " group by S.BDCODEMP, S.BDCODCOL, S.BDREFTOMADOR" + pag;
    const std::string ordem = t.Complementar ? " order by 1, 2, 3, 4, 5" : " order by 1, 2, 3, 4";
    const std::string s = t.SufTomador, w = t.SufInteira;
    // The net: each pay item's value by the kind its row was stored with (earnings less deductions).
    const auto liquido = [&](const std::string& prVerbas, const std::string& prSuf, const std::string& prMes) {
        return ", (select coalesce(sum(case V.BDTIPOV" + prSuf + " when 0 then V.BDVALV" + prSuf + " when 1 then -V.BDVALV" +
               prSuf + " else 0 end), 0) from " + prVerbas + " V where V.BDCODEMP = S.BDCODEMP and V.BDCODCOL = "
               "S.BDCODCOL and V." + prMes + " = S." + prMes + (t.Complementar ? " and V.BDDATAPAGFC = S.BDDATAPAGFC)" : ")");
    };
    return {std::string("select S.BDCODEMP, S.BDCODCOL, S.BDREFFN") + pag + ", S." + t.BaseInteira +
                liquido(t.VerbasInteira, w, "BDREFFN") + ", 0 from " + t.Inteira +
                " S union all select S.BDCODEMP, S.BDCODCOL, S.BDREFTOMADOR" + pag + ", sum(S." + t.BaseTomador + ")" +
                liquido(t.VerbasTomador, s, "BDREFTOMADOR") + ", 1 from " + t.Tomador + " S" + semInteira + grupo + ordem,
            std::string("select S.BDCODEMP, S.BDCODCOL, S.BDREFFN") + pag + ", S.BDCODVER, S.BDREFV" + w + ", S.BDVALV" +
                w + ", 0 from " + t.VerbasInteira + " S union all select S.BDCODEMP, S.BDCODCOL, S.BDREFTOMADOR" + pag +
                ", S.BDCODVER, case when coalesce(max(S.BDTIPOREFV" + s + "), KRHF_FN_TIPOREF_VERBA(S.BDCODVER, "
                "S.BDREFTOMADOR)) = 4 then "
                "iif(min(S.BDREFV" + s + ") = max(S.BDREFV" + s + "), max(S.BDREFV" + s + "), null) else sum(S.BDREFV" +
                s + ") end, sum(S.BDVALV" + s + "), 1 from " + t.VerbasTomador + " S" + semInteira + grupo +
                ", S.BDCODVER" + ordem};
}
TLeitura LeRelacoes(const TTipo& t) {
    const auto [mes, verbas] = SqlRelacoes(t);
    return {LinhasConc(mes), LinhasConc(verbas)};
}
TLeitura RecalculaDoZero(const TTipo& t) {
    const auto [mes, verbas] = SqlDoZero(t);
    return {LinhasConc(mes), LinhasConc(verbas)};
}

// A block that, run in a user's own transaction, raises the rows both ways where what the
// relations read there differs from its rows summed from scratch: the months that transaction is
// writing are read as its rows stand.
std::string ConfereNaTransacao(const TTipo& t) {
    const auto texto = [&t](const std::string& prSQL, int prColunas) {
        std::string l, cols;
        for (int i = 1; i <= prColunas; ++i) {
            const std::string c = "C" + std::to_string(i);
            cols += (i > 1 ? ", " : "") + c;
            const bool data = t.Complementar && i == 4;
            l += std::string(i > 1 ? " || '|' || " : "") + "coalesce(cast(" +
                 (data ? c : "cast(" + c + " as numeric(18,2))") + " as varchar(40)), '-')";
        }
        return "select list(L, ';') from (select " + l + " from (" + prSQL + ") D (" + cols + ")) X (L)";
    };
    const int chave = t.Complementar ? 4 : 3;
    const auto [mesLido, verbasLidas] = SqlRelacoes(t);
    const auto [mesCerto, verbasCertas] = SqlDoZero(t);
    return "execute block as declare a varchar(8000); declare b varchar(8000); declare c varchar(8000); "
           "declare d varchar(8000); begin " +
           texto(mesLido, chave + 3) + " into :a; " + texto(mesCerto, chave + 3) + " into :b; " +
           texto(verbasLidas, chave + 4) + " into :c; " + texto(verbasCertas, chave + 4) + " into :d; " +
           "if (a is distinct from b or c is distinct from d) then exception E_KRHF_TOM_SO_SOMA 'NA TRANSACAO lido ' "
           "|| coalesce(a, '') || ' somado ' || coalesce(b, '') || ' verbas lidas ' || coalesce(c, '') || "
           "' somadas ' || coalesce(d, ''); end";
}

// The relations agree with the stored rows.
::testing::AssertionResult SomasCertas(const TTipo& t) {
    const TLeitura lido = LeRelacoes(t), certo = RecalculaDoZero(t);
    if (lido.Mes == certo.Mes && lido.Verbas == certo.Verbas) return ::testing::AssertionSuccess();
    std::ostringstream m;
    const auto lista = [&m](const char* prNome, const std::vector<std::string>& v) {
        m << "\n  " << prNome << ":";
        for (const std::string& l : v) m << " [" << l << "]";
    };
    lista("month read", lido.Mes);
    lista("month summed", certo.Mes);
    lista("pay items read", lido.Verbas);
    lista("pay items summed", certo.Verbas);
    return ::testing::AssertionFailure() << m.str();
}

std::string EmGravacaoConc(const std::string& prFolha) {
    return "Colaborador 1 - ANA CONCORRENTE da empresa 1: a folha " + prFolha +
           " está sendo gravada por outra conexão neste momento; grave-a novamente quando essa gravação terminar.";
}
std::string FolhaDoTipo(const TTipo& t) {
    const std::string n = t.Nome;
    if (n == "normal") return "normal de 03/2024";
    if (n == "complementar") return "complementar de 03/2024 paga em 10/04/2024";
    if (n == "intermitente") return "intermitente de 03/2024";
    return "complementar intermitente de 03/2024 paga em 10/04/2024";
}

}  // namespace

class FolhaMesConcorrenciaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        test::Script({
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, 1, 'ANA CONCORRENTE')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Salário', '0.001.0.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (102, 'Adicional', '0.002.0.0')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (101, 200001, 0, 1)",
        });
    }
    static void TearDownTestSuite() {
        leitor.reset();
        DbTest::TearDownTestSuite();
    }
    // Nothing of employee 1's months, the percentage rows of pay item 102 gone (its reference a
    // quantity), nothing of the form locks.
    void SetUp() override {
        std::vector<std::string> s;
        for (const TTipo& t : kTiposConc)
            for (const char* tab : {t.VerbasTomador, t.Tomador, t.VerbasInteira, t.Inteira})
                s.push_back(std::string("delete from ") + tab + " where BDCODEMP = 1");
        s.push_back("delete from KRH_BASE_TVERBAS_REF where BDCODVER = 102");
        s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values "
                    "(102, 200001, 0, 0)");
        s.push_back("delete from KRHF_FORMA_FOLHA_TRAVA");
        test::Script(s);
    }

    // The six orders of two users' writes and commits (each writes before it commits).
    static std::vector<std::string> Ordens() { return {"aAbB", "abAB", "abBA", "baAB", "baBA", "bBaA"}; }

    // Users a and b (each read committed or snapshot) write their statements and commit in the
    // order given ("a"/"b" a user's writes, "A"/"B" its commit), from the state prInicio leaves;
    // the relations must agree with the stored rows after every commit. Answers what each user's
    // writes raised.
    std::pair<std::string, std::string> DoisUsuarios(const TTipo& t, const std::vector<std::string>& prInicio,
                                                     bool prDuasFormas, const std::vector<std::string>& prA,
                                                     const std::vector<std::string>& prB, const std::string& prOrdem,
                                                     bool prSnapA, bool prSnapB) {
        SetUp();
        if (prDuasFormas)
            test::ScriptDuasFormas(prInicio);
        else
            test::Script(prInicio);
        TUsuario a(DbPath, prSnapA), b(DbPath, prSnapB);
        // Both transactions start before either writes: a snapshot sees neither's later work.
        a.Inicia();
        b.Inicia();
        std::string erroA, erroB;
        for (char c : prOrdem) {
            TUsuario& u = (c == 'a' || c == 'A') ? a : b;
            std::string& erro = (c == 'a' || c == 'A') ? erroA : erroB;
            if (c == 'a' || c == 'b') {
                for (const std::string& l : (c == 'a' ? prA : prB))
                    if (erro.empty()) erro = u.Executa(l);
            } else if (u.Confirma()) {
                EXPECT_TRUE(SomasCertas(t)) << "after " << c << " committed";
            }
        }
        return {erroA, erroB};
    }

    // Runs one case in every order and isolation. prUmDeCadaVez: both users write the month, so the
    // one who writes second while the first is still open is refused with the message of a month
    // being stored elsewhere (when the first did write).
    void CasoEmTodasAsOrdens(const TTipo& t, const std::vector<std::string>& prInicio, bool prDuasFormas,
                             const std::vector<std::string>& prA, const std::vector<std::string>& prB,
                             bool prUmDeCadaVez = true) {
        for (const std::string& o : Ordens())
            for (int iso = 0; iso < 4; ++iso) {
                SCOPED_TRACE("order " + o + (iso & 1 ? ", a snapshot" : ", a read committed") +
                             (iso & 2 ? ", b snapshot" : ", b read committed"));
                const auto [erroA, erroB] = DoisUsuarios(t, prInicio, prDuasFormas, prA, prB, o, iso & 1, iso & 2);
                // Both wrote before either committed: the second one was refused (unless the first
                // was refused on its own).
                const bool aAntes = o == "abAB" || o == "abBA", bAntes = o == "baAB" || o == "baBA";
                if (prUmDeCadaVez && aAntes && erroA.empty()) {
                    EXPECT_NE(erroB, "") << "both wrote the month at once";
                }
                if (prUmDeCadaVez && bAntes && erroB.empty()) {
                    EXPECT_NE(erroA, "") << "both wrote the month at once";
                }
                for (const std::string* e : {&erroA, &erroB})
                    if (e->find("E_KRH_FOLHA_EM_GRAVACAO") != std::string::npos) {
                        EXPECT_NE(e->find(EmGravacaoConc(FolhaDoTipo(t))), std::string::npos) << *e;
                    }
            }
    }
};

// A month stored in both forms (as an older database holds it: the whole one 1.000,00, the takers
// 500,00 each) corrected as the opening's warning says, its whole row deleted, while another user
// changes a taker's INSS base to 900,00: the relations never read 1.000,00 where the takers hold
// 1.400,00.
TEST_F(FolhaMesConcorrenciaTest, TheWholeRowDeletedWhileATakerChanges) {
    for (const TTipo& t : kTiposConc) {
        SCOPED_TRACE(t.Nome);
        CasoEmTodasAsOrdens(t,
                            {InsereCabecalho(t, 202403, 1, 500), InsereCabecalho(t, 202403, 2, 500),
                             InsereCabecalho(t, 202403, 0, 1000)},
                            true, {"delete from " + std::string(t.Inteira) + " where " + Chave(t, false, 202403)},
                            {"update " + std::string(t.Tomador) + " set " + t.BaseTomador + " = 900 where " +
                             Chave(t, true, 202403, 2)});
    }
}

// A whole month (pay items of 1.000,00 and 300,00) whose pay item of 300,00 one user deletes while
// another changes the first one to 800,00: the header's kept net is never what neither user's rows
// give, and the second writer is refused while the first is open.
TEST_F(FolhaMesConcorrenciaTest, AWholePayItemDeletedWhileAnotherOfTheMonthChanges) {
    for (const TTipo& t : kTiposConc) {
        SCOPED_TRACE(t.Nome);
        CasoEmTodasAsOrdens(t,
                            {InsereCabecalho(t, 202403, 0, 1000), InsereVerba(t, 202403, 0, 101, "30", 1000),
                             InsereVerba(t, 202403, 0, 102, "10", 300)},
                            false,
                            {"delete from " + std::string(t.VerbasInteira) + " where " + Chave(t, false, 202403) +
                             " and BDCODVER = 102"},
                            {"update " + std::string(t.VerbasInteira) + " set BDVALV" + t.SufInteira + " = 800 where " +
                             Chave(t, false, 202403) + " and BDCODVER = 101"});
    }
}

// A month stored whole switched to the split form by one user (its whole header deleted, a taker's
// header added) while another adds a taker's pay item of 263,00: the 263,00 is never lost from
// the relations.
TEST_F(FolhaMesConcorrenciaTest, AMonthSwitchedToTheSplitFormWhileATakersPayItemIsAdded) {
    for (const TTipo& t : kTiposConc) {
        SCOPED_TRACE(t.Nome);
        CasoEmTodasAsOrdens(
            t, {InsereCabecalho(t, 202403, 0, 1000), InsereVerba(t, 202403, 0, 101, "30", 1000)}, false,
            {"delete from " + std::string(t.VerbasInteira) + " where " + Chave(t, false, 202403),
             "delete from " + std::string(t.Inteira) + " where " + Chave(t, false, 202403),
             InsereCabecalho(t, 202403, 1, 1000)},
            {InsereVerba(t, 202403, 1, 101, "30", 263)});
    }
}

// Pay item 102 made a percentage from 2024 while another user stores a split month with it at 10 %
// and 20 % under two takers (no common rate: empty), and at 7,5 % under each (7,5). The catalogue
// row writes no month, so neither user waits for the other.
TEST_F(FolhaMesConcorrenciaTest, APayItemMadeAPercentageWhileASplitMonthWithItIsStored) {
    const std::string percentual = "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) "
                                   "values (102, 202401, 0, 4)";
    for (const TTipo& t : kTiposConc) {
        SCOPED_TRACE(t.Nome);
        for (const auto& [r1, r2] : std::vector<std::pair<std::string, std::string>>{{"10", "20"}, {"7.5", "7.5"}}) {
            SCOPED_TRACE(r1 + " and " + r2);
            CasoEmTodasAsOrdens(t, {}, false, {percentual},
                                {InsereCabecalho(t, 202403, 1, 600), InsereVerba(t, 202403, 1, 102, r1, 60),
                                 InsereCabecalho(t, 202403, 2, 400), InsereVerba(t, 202403, 2, 102, r2, 40)},
                                false);
        }
    }
}

// Seeded random histories of two users over two months of each kind: headers and pay items of
// both forms inserted, changed, moved to the other month and deleted, pay item 102's percentage
// rows added and removed, each user in read committed or snapshot, committing or undoing at
// random. After every commit the relations agree with the stored rows, and after every write the
// writer's own reads agree with its transaction's rows.
TEST_F(FolhaMesConcorrenciaTest, RandomHistoriesOfTwoUsersKeepTheSumsTrue) {
    constexpr int kHistorias = 20, kPassos = 40;
    for (const TTipo& t : kTiposConc) {
        SCOPED_TRACE(t.Nome);
        for (int semente = 1; semente <= kHistorias; ++semente) {
            SCOPED_TRACE("seed " + std::to_string(semente));
            SetUp();
            std::mt19937 g(unsigned(semente * 7919 + (&t - kTiposConc)));
            const auto sorteia = [&g](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(g)); };
            TUsuario u0(DbPath, false), u1(DbPath, true);
            TUsuario* u[2] = {&u0, &u1};
            const std::vector<std::string> taxas = {"7.5", "9", "10", "null"};
            for (int p = 0; p < kPassos && !HasFailure(); ++p) {
                TUsuario& us = *u[sorteia(2)];
                if (!us.Aberta()) us.Isolamento(sorteia(2) == 1);
                const int ref = sorteia(2) ? 202403 : 202404, outra = ref == 202403 ? 202404 : 202403;
                const int ordem = 1 + sorteia(2), ver = sorteia(3) ? 102 : 101;
                const std::string base = IntToStr(100 * (1 + sorteia(9)));
                std::string sql;
                switch (sorteia(22)) {
                    case 0: sql = InsereCabecalho(t, ref, 0, 1000); break;
                    case 1: sql = std::string("delete from ") + t.Inteira + " where " + Chave(t, false, ref); break;
                    case 2: sql = InsereVerba(t, ref, 0, ver, taxas[sorteia(4)], 100); break;
                    case 3: sql = InsereCabecalho(t, ref, ordem, 500); break;
                    case 4:
                        sql = std::string("update ") + t.Tomador + " set " + t.BaseTomador + " = " + base + " where " +
                              Chave(t, true, ref, ordem);
                        break;
                    case 5: sql = std::string("delete from ") + t.Tomador + " where " + Chave(t, true, ref, ordem); break;
                    case 6:
                        sql = std::string("update ") + t.Tomador + " set BDREFTOMADOR = " + IntToStr(outra) +
                              " where " + Chave(t, true, ref, ordem);
                        break;
                    case 7:
                    case 8: sql = InsereVerba(t, ref, ordem, ver, taxas[sorteia(4)], 10.0 * (1 + sorteia(20))); break;
                    case 9:
                        sql = std::string("update ") + t.VerbasTomador + " set BDREFV" + t.SufTomador + " = " +
                              taxas[sorteia(4)] + ", BDVALV" + t.SufTomador + " = " + base + " where " +
                              Chave(t, true, ref, ordem) + " and BDCODVER = " + IntToStr(ver);
                        break;
                    case 10:
                        sql = std::string("delete from ") + t.VerbasTomador + " where " + Chave(t, true, ref, ordem) +
                              " and BDCODVER = " + IntToStr(ver);
                        break;
                    case 11:
                        sql = std::string("update ") + t.VerbasTomador + " set BDREFTOMADOR = " + IntToStr(outra) +
                              " where " + Chave(t, true, ref, ordem);
                        break;
                    case 12:
                    case 13:
                    case 14:
                        sql = std::string("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) "
                                          "values (102, ") + (sorteia(2) ? "202401" : "202404") + ", 0, " + (sorteia(2) ? "4" : "0") +
                              ")";
                        break;
                    case 17:
                        sql = std::string("update ") + t.Inteira + " set " + t.BaseInteira + " = " + base + " where " +
                              Chave(t, false, ref);
                        break;
                    case 18:
                        sql = std::string("update ") + t.Inteira + " set BDREFFN = " + IntToStr(outra) + " where " +
                              Chave(t, false, ref);
                        break;
                    case 19:
                        sql = std::string("update ") + t.VerbasInteira + " set BDVALV" + t.SufInteira + " = " + base +
                              " where " + Chave(t, false, ref) + " and BDCODVER = " + IntToStr(ver);
                        break;
                    case 20:
                        sql = std::string("delete from ") + t.VerbasInteira + " where " + Chave(t, false, ref) +
                              " and BDCODVER = " + IntToStr(ver);
                        break;
                    case 21:
                        sql = std::string("update ") + t.VerbasInteira + " set BDREFFN = " + IntToStr(outra) + " where " +
                              Chave(t, false, ref);
                        break;
                    default:
                        sql = std::string("delete from KRH_BASE_TVERBAS_REF where BDCODVER = 102 and BDREFVER = ") +
                              (sorteia(2) ? "202401" : "202404");
                        break;
                }
                // The writer reads its own writes: the months it is writing as their rows stand.
                if (us.Executa(sql).empty()) {
                    const std::string erro = us.Executa(ConfereNaTransacao(t));
                    EXPECT_EQ(erro, "") << "step " << p << ": " << sql;
                }
                const int fim = sorteia(6);
                if (fim <= 1) {
                    if (us.Confirma()) {
                        EXPECT_TRUE(SomasCertas(t)) << "step " << p << ": " << sql;
                    }
                } else if (fim == 2) {
                    us.Desfaz();
                }
            }
            for (TUsuario* x : u)
                if (x->Confirma()) {
                    EXPECT_TRUE(SomasCertas(t)) << "at the end";
                }
            if (HasFailure()) return;
        }
    }
}

namespace {

// The form-lock rows of employee 1's months of kind t, as "month|payment" (yyyymm|yyyymmdd).
std::vector<std::string> Travas(const TTipo& t) {
    const int tipo = (t.Complementar ? 1 : 0) + (std::string(t.Inteira).find("INT") != std::string::npos ? 2 : 0);
    return LinhasConc("select BDREF, BDPAGAMENTO from KRHF_FORMA_FOLHA_TRAVA where BDCODEMP = 1 and BDCODCOL = 1 and "
                      "BDTIPO = " + IntToStr(tipo) + " order by 1, 2");
}

// The statement with the complement's payment date of the cases replaced by prData.
std::string PagoEm(std::string prSQL, const std::string& prData) {
    for (size_t k = 0; (k = prSQL.find(kPagamento, k)) != std::string::npos; k += prData.size())
        prSQL.replace(k, std::string(kPagamento).size(), prData);
    return prSQL;
}

}  // namespace

// A database owner's maintenance connection, opened without the database's triggers, changes a
// split month (a taker's INSS base to 900,00), stores a new one, deletes a third and changes a
// whole month's pay item: as it commits no sums are stored, the split months it wrote are out of
// the relations and the whole month keeps its old net. The rebuild of one month, then of the
// company (on that same connection), works the sums and the net out again from the rows and takes
// the deleted month's lock row out.
TEST_F(FolhaMesConcorrenciaTest, AMonthChangedWithoutTheDatabasesTriggersIsRebuiltFromItsRows) {
    for (const TTipo& t : kTiposConc) {
        SCOPED_TRACE(t.Nome);
        SetUp();
        test::Script({InsereCabecalho(t, 202403, 1, 500), InsereVerba(t, 202403, 1, 101, "15", 500),
                      InsereCabecalho(t, 202403, 2, 500), InsereVerba(t, 202403, 2, 101, "15", 500),
                      InsereCabecalho(t, 202404, 1, 700), InsereVerba(t, 202404, 1, 101, "30", 700),
                      InsereCabecalho(t, 202406, 0, 800), InsereVerba(t, 202406, 0, 101, "30", 800)});
        ASSERT_TRUE(SomasCertas(t));
        {
            TUsuario manutencao(DbPath, false, true);
            for (const std::string& l :
                 {"update " + std::string(t.Tomador) + " set " + t.BaseTomador + " = 900 where " + Chave(t, true, 202403, 2),
                  InsereCabecalho(t, 202405, 1, 300), InsereVerba(t, 202405, 1, 101, "10", 300),
                  "delete from " + std::string(t.VerbasTomador) + " where " + Chave(t, true, 202404),
                  "delete from " + std::string(t.Tomador) + " where " + Chave(t, true, 202404),
                  "update " + std::string(t.VerbasInteira) + " set BDVALV" + t.SufInteira + " = 850 where " +
                      Chave(t, false, 202406)})
                ASSERT_EQ(manutencao.Executa(l), "") << l;
            ASSERT_TRUE(manutencao.Confirma());
        }
        EXPECT_FALSE(SomasCertas(t)) << "the months written without the database's triggers kept their sums";
        const auto [mes, verbas] = SqlRelacoes(t);
        const std::string marco = std::string("select ") + t.BaseInteira + ", BDFORMA from " + t.Mes +
                                  " where BDCODEMP = 1 and BDCODCOL = 1 and BDREFFN = 202403";
        const std::string junho = std::string("select BDLIQUIDO from ") + t.Mes + " where BDCODEMP = 1 and BDCODCOL = 1 "
                                  "and BDREFFN = 202406";
        EXPECT_EQ(LinhasConc(junho), std::vector<std::string>{"800"});
        test::Script({"execute procedure KRHF_SP_TOM_REFAZ(1, 202403)"});
        EXPECT_EQ(LinhasConc(marco), std::vector<std::string>{"1400|1"});
        EXPECT_EQ(LinhasConc(junho), std::vector<std::string>{"800"});
        {
            TUsuario manutencao(DbPath, false, true);
            ASSERT_EQ(manutencao.Executa("execute procedure KRHF_SP_TOM_REFAZ(1, null)"), "");
            ASSERT_TRUE(manutencao.Confirma());
        }
        EXPECT_TRUE(SomasCertas(t));
        EXPECT_EQ(LinhasConc(junho), std::vector<std::string>{"850"});
        EXPECT_EQ(LinhasConc(mes).size(), 3u);
        const std::string pag = t.Complementar ? "20240410" : "0";
        EXPECT_EQ(Travas(t), (std::vector<std::string>{"202403|" + pag, "202405|" + pag, "202406|" + pag}));
    }
}

// A month's lock row goes with its last row: 20 complements stored and then deleted, a whole and a
// split month stored and deleted, and a month deleted and stored again in the other form in one
// transaction (one row kept), then deleted.
TEST_F(FolhaMesConcorrenciaTest, AMonthsLockRowGoesWithItsLastRow) {
    for (const TTipo& t : kTiposConc) {
        SCOPED_TRACE(t.Nome);
        SetUp();
        const std::string inteira = std::string(" from ") + t.Inteira + " where " + Chave(t, false, 202403),
                          verbasInteira = std::string(" from ") + t.VerbasInteira + " where " + Chave(t, false, 202403),
                          tomador = std::string(" from ") + t.Tomador + " where " + Chave(t, true, 202403),
                          verbasTomador = std::string(" from ") + t.VerbasTomador + " where " + Chave(t, true, 202403);
        if (t.Complementar) {
            for (int dia = 1; dia <= 20; ++dia) {
                const std::string data = Format("'2024-04-%.2d'", {dia});
                test::Script({PagoEm(InsereCabecalho(t, 202403, 0, 100), data),
                              PagoEm(InsereVerba(t, 202403, 0, 101, "30", 100), data)});
                test::Script({PagoEm("delete" + verbasInteira, data), PagoEm("delete" + inteira, data)});
            }
            EXPECT_EQ(Travas(t), std::vector<std::string>{});
        }
        test::Script({InsereCabecalho(t, 202403, 0, 1000), InsereVerba(t, 202403, 0, 101, "30", 1000)});
        test::Script({"delete" + verbasInteira, "delete" + inteira});
        EXPECT_EQ(Travas(t), std::vector<std::string>{});
        test::Script({InsereCabecalho(t, 202403, 1, 500), InsereVerba(t, 202403, 1, 101, "15", 500),
                      InsereCabecalho(t, 202403, 2, 500)});
        test::Script({"delete" + verbasTomador, "delete" + tomador});
        EXPECT_EQ(Travas(t), std::vector<std::string>{});
        test::Script({InsereCabecalho(t, 202403, 0, 1000), InsereVerba(t, 202403, 0, 101, "30", 1000)});
        test::Script({"delete" + verbasInteira, "delete" + inteira, InsereCabecalho(t, 202403, 1, 1000),
                      InsereVerba(t, 202403, 1, 101, "30", 1000)});
        EXPECT_EQ(Travas(t).size(), 1u);
        EXPECT_TRUE(SomasCertas(t));
        test::Script({"delete" + verbasTomador, "delete" + tomador});
        EXPECT_EQ(Travas(t), std::vector<std::string>{});
        EXPECT_TRUE(SomasCertas(t));
    }
}

// The takers' sums written by hand: refused for a month whose sums this transaction has not
// opened, whatever the connection sets in its context; for one it has opened (a taker's row
// stored), worked out again from the rows at commit. The list of the months to sum can be neither
// changed nor emptied by hand.
TEST_F(FolhaMesConcorrenciaTest, TheSumsWrittenByHandNeverOutliveTheCommit) {
    for (const TTipo& t : kTiposConc) {
        SCOPED_TRACE(t.Nome);
        SetUp();
        std::string somas = t.Mes;
        somas.replace(0, std::string("VW_FOLHA_").size(), "KRHF_TOM_");
        const std::string mao = "insert into " + somas + " (BDCODEMP, BDCODCOL, BDREFFN" +
                                (t.Complementar ? ", BDDATAPAGFC" : "") + ", BDQTD) values (1, 1, 202403" +
                                (t.Complementar ? std::string(", ") + kPagamento : "") + ", 1)";
        const std::string naMao = "execute block as declare x integer; begin x = rdb$set_context('USER_TRANSACTION', "
                                  "'KRHF_TOM_SOMA', '1'); " + mao + "; end";
        {
            TUsuario u(DbPath, false);
            const std::string erro = u.Executa(naMao);
            EXPECT_NE(erro.find("Os totais por tomador de serviço da folha (" + somas + ")"), std::string::npos) << erro;
            u.Confirma();
        }
        EXPECT_TRUE(SomasCertas(t));
        {
            TUsuario u(DbPath, false);
            ASSERT_EQ(u.Executa(InsereCabecalho(t, 202403, 1, 500)), "");
            ASSERT_EQ(u.Executa(mao), "");
            ASSERT_TRUE(u.Confirma());
        }
        EXPECT_TRUE(SomasCertas(t));
        {
            TUsuario u(DbPath, false);
            ASSERT_EQ(u.Executa("update " + std::string(t.Tomador) + " set " + t.BaseTomador + " = 800 where " +
                                Chave(t, true, 202403, 1)), "");
            for (const char* lista : {"delete from KRHF_TOM_PENDENTE", "update KRHF_TOM_PENDENTE set BDREF = 202402"}) {
                const std::string erro = u.Executa(lista);
                EXPECT_NE(erro.find("(KRHF_TOM_PENDENTE) são mantidos pelo próprio banco de dados"), std::string::npos)
                    << lista << ": " << erro;
                if (u.Aberta()) u.Confirma();
                ASSERT_EQ(u.Executa("update " + std::string(t.Tomador) + " set " + t.BaseTomador + " = 800 where " +
                                    Chave(t, true, 202403, 1)), "");
            }
            u.Confirma();
        }
        EXPECT_TRUE(SomasCertas(t));
    }
}
