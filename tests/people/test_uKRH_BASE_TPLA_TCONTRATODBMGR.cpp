// The pay-item plan of intermittent convocations: the selectors' texts run on the real schema, the
// header panels, the delete, and the import check (messages, categories and their order, the
// replacement of a stored row only when the import is written).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_BASE_TPLA_TCONTRATODBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Posts one row for company 1 and leaves it pending in the manager: nothing here commits, so the
// caller decides between RollBack and Commit. The default amount of 10 is for cases that never
// look at the value.
void Posta(TKRH_BASE_TPLA_TCONTRATOMGR* m, int prCol, int prCont, int prVer, TDateTime prData, double prValor = 10) {
    // Called ahead of Append because both callers pass a manager straight from CreateMgr, on which
    // no select has run yet.
    m->CheckAbreDataSetInicial();
    m->Append();
    m->SetCODEMP(1);
    m->SetCODCOL(prCol);
    m->SetCODCONTTI(prCont);
    m->SetCODVER(prVer);
    // A zero date stands for "no entry date" and leaves the field unset. The cases that pass
    // TDateTime() rely on it: they expect no message about the convocation's period.
    if (prData.Val != 0) m->SetDATALANC(prData);
    m->FieldByName("BDVALOR").SetAsFloat(prValor);
    m->Post();
}

// Reads the amount with a query of its own, so the answer comes from the table and not from the
// rows the manager holds. The result -1 means that no row exists; the amounts used here (120, 30,
// 55) are all positive, so the two cannot be confused.
double ValorGuardado(int prVer) {
    TSQLMGRDoPool q;
    q->CommandText("select BDVALOR from KRH_BASE_TPLA_TCONTRATO where BDCODEMP = 1 and BDCODCOL = 3 and BDCODCONTTI = "
                   "1 and BDCODVER = " + IntToStr(prVer), 0);
    return q->IsEmpty() ? -1.0 : q->FieldByName("BDVALOR").AsFloat();
}

}  // namespace

// The parent rows go in once for the suite, the two plan rows before each test. A test may
// therefore delete or replace plan rows, but a change to a parent row would reach the tests that
// run after it.
class PlanoContratoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The expected texts depend on these values. The convocation's service runs from
        // 2024-03-04 to 2024-03-08, and the period cases sit on and just past those days. Pay item
        // 100 has type 0 and reads as an earning, 200 has type 1 and reads as a deduction. Item 90
        // has a class key one group shorter than the others and serves the title case.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values "
                "(1, 3, 'Intermitente', '2023-01-02', 0)",
                "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATACONVTI, BDHORACONVTI, "
                "BDDATAINISERVTI, BDDATAFIMSERVTI, BDDESCCONTRATOTI) values (1, 3, 1, '2024-02-28', '14:35:10', "
                "'2024-03-04', '2024-03-08', 'Evento de março')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (100, 'Horas', '0.001.0.0.001')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (200, 'INSS', '0.005.0.0.001')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (90, 'Título', '0.001.0.0')",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (100, 202001, 0)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (200, 202001, 1)",
                "insert into TIPOS_LANCAMENTOS_PADRAO (BDCODTIPO, BDDESCRICAO) values (4, 'Planilha')"});
    }
    void SetUp() override {
        // The delete comes first because a test can commit changes to this table. The rows differ
        // on purpose: 100 has entry type 4, so its duplicate message ends in "(Planilha)", while
        // 200 has none and its message ends in "()".
        Script({"delete from KRH_BASE_TPLA_TCONTRATO",
                "insert into KRH_BASE_TPLA_TCONTRATO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER, BDCODTIPO, "
                "BDREFERENCIA, BDVALOR) values (1, 3, 1, 100, 4, 8, 120)",
                "insert into KRH_BASE_TPLA_TCONTRATO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER, BDREFERENCIA, "
                "BDVALOR) values (1, 3, 1, 200, 0, 30)"});
    }
};

TEST_F(PlanoContratoTest, SelectorsTextsAndRows) {
    // Kept apart from the filter so that one text serves both the filtered and the unfiltered
    // expectation. The consultation's text below is written out in full because its labels are in
    // mixed case and it joins the entry types as well.
    const std::string wCalc =
        " SELECT\n     F_LANC.BDCODEMP,\n     F_LANC.BDCODCOL,\n     F_LANC.BDCODCONTTI,\n     F_LANC.BDCODVER,\n"
        "     F_LANC.BDREFERENCIA,\n     F_LANC.BDVALOR,\n         CASE\n"
        "             WHEN LJ_VERREF.BDTIPOCODVER <> 1 THEN 'PROVENTO'\n"
        "             WHEN LJ_VERREF.BDTIPOCODVER = 1 THEN  'DESCONTO'\n         END AS BDTIPOCODVER,\n"
        "     LJ_BASE_VERB.BDDESCVER\n FROM      KRH_BASE_TPLA_TCONTRATO F_LANC\n"
        " LEFT JOIN VW_KRH_BASE_TVERBAS_REF LJ_VERREF    ON (LJ_VERREF.BDCODVER    = F_LANC.BDCODVER)\n"
        " LEFT JOIN KRH_BASE_TVERBAS        LJ_BASE_VERB ON (LJ_BASE_VERB.BDCODVER = F_LANC.BDCODVER)";
    EXPECT_EQ(TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLCalculo(1, 3, 1),
              wCalc + "\n WHERE \n F_LANC.BDCODEMP = 1\n AND\n F_LANC.BDCODCOL = 3\n AND\n F_LANC.BDCODCONTTI = 1");
    // A zero code adds no condition, and with three zeros the WHERE itself is left out.
    EXPECT_EQ(TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLCalculo(0, 0, 0), wCalc);
    // With only the last code given, the condition must follow WHERE directly, with no AND left
    // over from the three codes skipped before it.
    EXPECT_EQ(TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLConsulta(0, 0, 0, 200),
              " SELECT\n     F_LANC.BDCODEMP,\n     F_LANC.BDCODCOL,\n     F_LANC.BDCODCONTTI,\n     F_LANC.BDCODVER,\n"
              "     F_LANC.BDREFERENCIA,\n     F_LANC.BDVALOR,\n         CASE\n"
              "             WHEN LJ_VERREF.BDTIPOCODVER <> 1 THEN 'Provento'\n"
              "             WHEN LJ_VERREF.BDTIPOCODVER = 1 THEN  'Desconto'\n         END AS BDTIPOCODVER,\n"
              "     LJ_BASE_VERB.BDDESCVER,\n     TP_PAD.BDDESCRICAO BDDESCTIPO\n"
              " FROM      KRH_BASE_TPLA_TCONTRATO F_LANC\n"
              " LEFT JOIN VW_KRH_BASE_TVERBAS_REF LJ_VERREF    ON (LJ_VERREF.BDCODVER    = F_LANC.BDCODVER)\n"
              " LEFT JOIN KRH_BASE_TVERBAS        LJ_BASE_VERB ON (LJ_BASE_VERB.BDCODVER = F_LANC.BDCODVER)\n"
              " LEFT OUTER JOIN TIPOS_LANCAMENTOS_PADRAO TP_PAD ON (TP_PAD.BDCODTIPO = F_LANC.BDCODTIPO) \n WHERE \n"
              " F_LANC.BDCODVER = 200");
    std::unique_ptr<TKRH_BASE_TPLA_TCONTRATOMGR> m(TKRH_BASE_TPLA_TCONTRATOMGR::CreateMgrFirst0(nullptr, false));
    // The type rows of the fixture are dated 202001, so the labels expected below come from rows
    // older than the month set here.
    m->SetCompentencia(202403);
    m->Select_Calculo(1, 3, 1);
    ASSERT_EQ(m->RecordCount(), 2);
    // The select has no ORDER BY, so the row of item 200 is found by its key instead of by its
    // position.
    m->SearchKey("BDCODVER", {Variant(200)});
    EXPECT_EQ(m->FieldByName("BDTIPOCODVER").AsString(), "DESCONTO");
    m->Select_Consulta(0, 0, 0, 100);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("BDTIPOCODVER").AsString(), "Provento");
    EXPECT_EQ(m->FieldByName("BDDESCTIPO").AsString(), "Planilha");

    EXPECT_EQ(TKRH_BASE_TPLA_TCONTRATOMGR::GetSqlPlanContratoExistentes(Variant(1), "BDCODCOL = 3"),
              "Select P.*, T.BDDESCRICAO from KRH_BASE_TPLA_TCONTRATO P left outer join TIPOS_LANCAMENTOS_PADRAO T on "
              "(T.BDCODTIPO = P.BDCODTIPO)  where bdCODEMP = 1 and  BDCODCOL = 3   order by "
              "bdCODEMP,bdCODCOL,bdCODVER,BDREFERENCIA ");
    // An empty company and an empty filter drop the whole where clause, while the ordering stays.
    EXPECT_EQ(TKRH_BASE_TPLA_TCONTRATOMGR::GetSqlPlanContratoExistentes(Variant(), ""),
              "Select P.*, T.BDDESCRICAO from KRH_BASE_TPLA_TCONTRATO P left outer join TIPOS_LANCAMENTOS_PADRAO T on "
              "(T.BDCODTIPO = P.BDCODTIPO)  order by bdCODEMP,bdCODCOL,bdCODVER,BDREFERENCIA ");
    // The pay item comes before the convocation in the arguments, unlike in the selectors: 100 is
    // the item and 1 the convocation. Swapped, the statement would look for item 1 of convocation
    // 100 and delete nothing.
    EXPECT_EQ(TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLDeleteLanc(1, 3, 100, 1),
              "delete from KRH_BASE_TPLA_TCONTRATO where (BDCODEMP = 1) and (BDCODCOL = 3) and (BDCODCONTTI= 1) and "
              "(BDCODVER = 100)");
    m->DeleteLanc(1, 3, 100, 1);
    EXPECT_EQ(ValorGuardado(100), -1.0);
    EXPECT_EQ(ValorGuardado(200), 30.0);
}

TEST_F(PlanoContratoTest, HeaderPanelsAndThePlan) {
    std::unique_ptr<TKRH_BASE_TPLA_TCONTRATOMGR> m(TKRH_BASE_TPLA_TCONTRATOMGR::CreateMgr(nullptr, false));
    TPanel data(nullptr), hora(nullptr), ini(nullptr), fim(nullptr), desc(nullptr);
    // One panel is passed as null: the call has to skip it and still fill the description panel
    // that follows.
    m->SetDadosPanel(nullptr, 1, 3, 1, &data, &hora, &ini, nullptr, &desc);
    EXPECT_EQ(data.Caption(), "28/02/2024");
    // The stored time is 14:35:10; the panel shows hours and minutes only.
    EXPECT_EQ(hora.Caption(), "14:35");
    EXPECT_EQ(ini.Caption(), "04/03/2024");
    EXPECT_EQ(desc.Caption(), "Evento de março");
    // The same call also selects the plan: once the panels are filled, the manager's own text is
    // the plan's filter and its two rows are loaded.
    EXPECT_EQ(m->GetCommandText(), TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLFiltroDAO(1, 3, 1));
    EXPECT_EQ(TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLFiltroDAO(1, 3, 1),
              " SELECT\n BDCODVER,\n BDCODEMP,\n BDCODCOL,\n BDCODCONTTI,\n BDREFERENCIA,\n BDVALOR,\n BDIGNFORREF,\n"
              " BDIGNFORVAL,\n BDIGNFORREFA\n FROM KRH_BASE_TPLA_TCONTRATO\n WHERE\n BDCODEMP =1 AND \n BDCODCOL =3 AND "
              "\n BDCODCONTTI =1");
    EXPECT_EQ(m->RecordCount(), 2);
}

TEST_F(PlanoContratoTest, ImportCheckMessagesInOrder) {
    struct Msg {
        TTipoInconsistencia Tipo;
        std::string Texto;
        std::vector<std::string> Chaves;
    };
    // The two key sets tell the kinds of check apart. Messages about the plan row itself name
    // company, employee and convocation (P); those about a code that is missing or unknown name
    // company and employee only (L).
    const std::vector<std::string> P = {"Empresa: 1", "Colaborador: 3", "Contrato: 1"}, L = {"Empresa: 1", "Colaborador: 3"};
    struct Caso {
        std::string Nome;
        int Col, Cont, Ver;
        TDateTime Data;
        std::vector<Msg> Esperado;
    };
    // The first and last days, 4 and 8 March, give no period message, so both limits belong to the
    // period; 9 March adds one after the duplicate message. Where the convocation is unknown, as
    // with code 7, that error stands alone although 1 January is outside any period here. An
    // absent or unknown employee also makes the convocation unknown, hence three messages, with
    // the plan row's own error last.
    const std::vector<Caso> casos = {
        {"a new pay item on the first day", 3, 1, 300, EncodeDate(2024, 3, 4),
         {{tiAtencao, "Lançamento de planilhade intermitente: verba 300 não cadastrada!", P}}},
        {"a title, on the last day", 3, 1, 90, EncodeDate(2024, 3, 8),
         {{tiAtencao, "Lançamento de planilha de intermitente: verba 90 não pode ser da classificação título!", P}}},
        {"no pay item", 3, 1, 0, TDateTime(),
         {{tiErro, "Lançamento de planilha de intermitente: verba não informada!", P}}},
        {"stored already", 3, 1, 100, TDateTime(),
         {{tiAtencao, "Lançamento de planilha de intermitente, verba 100: lançamento já cadastrado! (Planilha)", P}}},
        {"one day outside", 3, 1, 200, EncodeDate(2024, 3, 9),
         {{tiAtencao, "Lançamento de planilha de intermitente, verba 200: lançamento já cadastrado! ()", P},
          {tiAtencao, "Lançamento de planilha de intermitente: Verba: 200 - Data de lançamento: 09/03/2024 : Data do "
                      "lançamento está fora da vigência do contrato de 04/03/2024 até 08/03/2024!", P}}},
        {"no convocation", 3, 0, 100, TDateTime(),
         {{tiErro, "Código do contrato de intermitente não informado!", L}}},
        {"a convocation that does not exist", 3, 7, 100, EncodeDate(2024, 1, 1),
         {{tiErro, "Código do contrato de intermitente informado não existe na base de dados!", L}}},
        {"an employee that does not exist: two errors", 9, 1, 100, TDateTime(),
         {{tiErro, "Colaborador informado não existe na base de dados!", {"Empresa: 1", "Colaborador: 9"}},
          {tiErro, "Código do contrato de intermitente informado não existe na base de dados!",
           {"Empresa: 1", "Colaborador: 9"}},
          {tiErro, "Lançamento de planilha de intermitente: colaborador não existe na base de dados!",
           {"Empresa: 1", "Colaborador: 9", "Contrato: 1"}}}},
        {"no employee", 0, 1, 100, TDateTime(),
         {{tiErro, "Código do colaborador não informado!", {"Empresa: 1", "Colaborador: 0"}},
          {tiErro, "Código do contrato de intermitente informado não existe na base de dados!",
           {"Empresa: 1", "Colaborador: 0"}},
          {tiErro, "Lançamento de planilha de intermitente: colaborador não informado!",
           {"Empresa: 1", "Colaborador: 0", "Contrato: 1"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Each case gets a new manager, so a row posted for one case cannot be validated again in
        // the next.
        std::unique_ptr<TKRH_BASE_TPLA_TCONTRATOMGR> m(TKRH_BASE_TPLA_TCONTRATOMGR::CreateMgr(nullptr, true, true));
        Posta(m.get(), c.Col, c.Cont, c.Ver, c.Data);
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        // Must stop the test on a mismatch: the loop below reads the list by the expected
        // positions and could otherwise run past its end.
        ASSERT_EQ(lista.Count(), int(c.Esperado.size()));
        for (size_t i = 0; i < c.Esperado.size(); ++i) {
            SCOPED_TRACE(c.Esperado[i].Texto);
            EXPECT_EQ(lista.Item(int(i)).Tipo, c.Esperado[i].Tipo);
            EXPECT_EQ(lista.Item(int(i)).Mensagem, c.Esperado[i].Texto);
            EXPECT_EQ(lista.Item(int(i)).Chaves, c.Esperado[i].Chaves);
        }
        // Drops the posted row, so the next case meets only the fixture's plan rows.
        m->RollBack();
    }
}

TEST_F(PlanoContratoTest, ReplacedRowGoesOnlyWithTheWrittenImport) {
    // Validated and not written: the stored row stays.
    {
        std::unique_ptr<TKRH_BASE_TPLA_TCONTRATOMGR> m(TKRH_BASE_TPLA_TCONTRATOMGR::CreateMgr(nullptr, true, true));
        // With replacement on, a duplicate is no longer reported: item 100 is stored already, yet
        // the list comes back empty.
        m->SetSubstituirImportacao(true);
        // The day lies inside the period and 55 differs from the stored 120, so the amount alone
        // tells which row the table holds.
        Posta(m.get(), 3, 1, 100, EncodeDate(2024, 3, 5), 55);
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        EXPECT_TRUE(lista.IsEmpty());
        EXPECT_EQ(ValorGuardado(100), 120.0) << "validation deletes nothing";
        // RollBack has to discard the posted row and the pending replacement together. The Commit
        // after it then has nothing to write or delete, and 120 must still be there.
        m->RollBack();
        m->Commit();
        EXPECT_EQ(ValorGuardado(100), 120.0);
    }
    // Written: the imported row replaces the stored one (its entry type goes with it).
    {
        std::unique_ptr<TKRH_BASE_TPLA_TCONTRATOMGR> m(TKRH_BASE_TPLA_TCONTRATOMGR::CreateMgr(nullptr, true, true));
        m->SetSubstituirImportacao(true);
        Posta(m.get(), 3, 1, 100, EncodeDate(2024, 3, 5), 55);
        TInconsistencias_QEV lista;
        // The steps match the first block except that no RollBack stands before the Commit, so a
        // different stored amount can only come from the write.
        m->ValidaRegistrosPendentes(&lista);
        m->Commit();
    }
    EXPECT_EQ(ValorGuardado(100), 55.0);
    TSQLMGRDoPool q;
    q->CommandText("select BDCODTIPO from KRH_BASE_TPLA_TCONTRATO where BDCODVER = 100", 0);
    // The stored row had entry type 4 and the posted one set none. A null here shows that the
    // whole row was replaced; an update of the amount alone would have kept the 4.
    EXPECT_TRUE(q->FieldByName("BDCODTIPO").IsNull());
}
