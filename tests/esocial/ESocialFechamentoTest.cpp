// The eSocial worker errors and their correction objects, the closings of the periodic events
// with their consultations, and the lock on entries of a closed month with its reopening event.
#include <gtest/gtest.h>

#include <memory>

#include "ESocialXmlFixture.h"
#include "esocial/uBloqueioProcessos_Lancamentos.h"
#include "esocial/uCtrlCorrecaoInconf_ColDia.h"
#include "esocial/uCtrlCorrecaoInconf_RH.h"
#include "esocial/uFecReabEventosPeriodicosDBMGR.h"
#include "esocial/uKRH_ESOCIAL_ERRO_COLDBMGR.h"
#include "esocial/uKRH_ESOCIAL_TOCORRENCIA_EVTDBMGR.h"
#include "esocial/uevtFechaReabreEvPerMirto.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Shared data for the error consultation tests. The values follow the column order that the
// consultation selects, so the first row is month 202403, error 100, event 24, kind 1. The five
// rows vary month, error, event and kind so that each filter gives a different set and the unusual
// kinds 0 and 4 and the unknown event 999 appear.
class ESocialErros : public DbTest {
protected:
    // Runs once before the first test of the suite, not before each test. DbTest's own setup comes
    // first because Script needs the database it prepares.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into KRH_ESOCIAL_ERRO_COL values (1, 202403, '12345678909', '15', 101, 100, 24, 1, 1, 15, 'Matriz', 'José')",
            "insert into KRH_ESOCIAL_ERRO_COL values (1, 202403, '12345678909', '15', 101, 200, 24, 2, 1, 15, 'Matriz', 'José')",
            "insert into KRH_ESOCIAL_ERRO_COL values (1, 202403, '98765432100', '16', 101, 100, 999, 3, 1, 16, 'Matriz', 'Ana')",
            "insert into KRH_ESOCIAL_ERRO_COL values (1, 202402, '98765432100', '16', 101, 100, 24, 0, 1, 16, 'Matriz', 'Ana')",
            "insert into KRH_ESOCIAL_ERRO_COL values (1, 202402, '98765432100', '16', 101, 300, 24, 4, 1, 16, 'Matriz', 'Ana')",
        });
    }
};

// Checks both the SQL text and the rows it returns, so a change in the built statement shows up
// even when the counts stay the same.
TEST_F(ESocialErros, ConsultationFiltersByMonthAndErrorAndNamesEventAndKind) {
    TComponent dono(nullptr);
    auto* m = TKRH_ESOCIAL_ERRO_COLMGR::CreateMgr(&dono, false);
    // Expected statement up to the filter. The LEFT JOIN keeps an error whose event has no row in
    // KRH_ESOCIAL_TTIPO_ARQ, and the ELSE branch gives a word to every kind other than 1, 2 and 3.
    const std::string base =
        "select COL.BDCODMATRIZ, COL.BDREFERENCIA, COL.BDCPF, COL.BDMATRICULA, COL.BDCATEGORIA, COL.BDCODERRO, "
        "ARQ.BDDESCRICAO AS BDCODEVENTO, CASE COL.BDCODTIPO WHEN 1 THEN 'Erro' WHEN 2 THEN 'Aviso' WHEN 3 THEN "
        "'Informativo' ELSE 'Legislação' END AS BDCODTIPO, COL.BDCODEMP, COL.BDCODCOL, COL.BDNOMEMP, COL.BDNOMCOL FROM "
        "KRH_ESOCIAL_ERRO_COL COL LEFT JOIN KRH_ESOCIAL_TTIPO_ARQ ARQ ON ARQ.BDCODTIPO = COL.BDCODEVENTO";
    // Cauda is the exact WHERE text expected after base, and Linhas the row count, with -1 marking
    // a query that must fail. Error 100 alone matches rows one, three and four of the script,
    // hence 3; adding month 202403 drops the fourth, hence 2.
    struct Caso { std::string Ref, Erro, Cauda; int Linhas; };
    for (const Caso& c : std::vector<Caso>{
             {"", "", "", 5},
             {"202403", "", " where ( COL.BDREFERENCIA = '202403')", 3},
             {"", "100", " where ( COL.BDCODERRO = '100')", 3},
             {"202403", "100", " where ( COL.BDREFERENCIA = '202403') and ( COL.BDCODERRO = '100')", 2},
             {"202403' or '1'='1", "", " where ( COL.BDREFERENCIA = '202403'' or ''1''=''1')", -1},
         }) {
        SCOPED_TRACE(c.Ref + "/" + c.Erro);
        SQLGravado g;
        if (c.Linhas < 0) {
            // Not a month: the literal stays one value, and the database refuses to convert it.
            EXPECT_ANY_THROW(m->Select_ConsultaErroseSocial(c.Ref, c.Erro));
        } else {
            m->Select_ConsultaErroseSocial(c.Ref, c.Erro);
            EXPECT_EQ(m->RecordCount(), c.Linhas);
        }
        // The statement is recorded even when the database refuses it, so its text is compared in
        // the failing case as well. There it proves that the quotes inside the month were doubled.
        ASSERT_FALSE(g.Textos().empty());
        EXPECT_EQ(g.Textos().back(), base + c.Cauda);
    }
    // The kinds' words and the event's description (empty for a kind without a row).
    m->Select_ConsultaErroseSocial("", "");
    // The key is error times 10 plus the last digit of the month: error 100 in 202403 gives 1003,
    // and error 300 in 202402 gives 3002. The condition in the loop leaves out the first CPF,
    // whose error 100 in 202403 would also land on 1003 and could replace the row under test.
    std::map<int, std::pair<std::string, std::string>> porErro;
    for (m->First(); !m->Eof(); m->Next())
        if (m->FieldByName("BDREFERENCIA").AsInteger() == 202402 || m->FieldByName("BDCPF").AsString() == "98765432100")
            porErro[m->FieldByName("BDCODERRO").AsInteger() * 10 + m->FieldByName("BDREFERENCIA").AsInteger() % 10] = {
                m->FieldByName("BDCODTIPO").AsString(), m->FieldByName("BDCODEVENTO").AsString()};
    EXPECT_EQ(porErro[1003].first, "Informativo");
    // This row has event 999, which finds no partner in the LEFT JOIN, so the null description
    // reads as an empty string.
    EXPECT_EQ(porErro[1003].second, "");
    EXPECT_EQ(porErro[1002].first, "Legislação");   // kind 0
    EXPECT_EQ(porErro[3002].first, "Legislação");   // kind 4
    EXPECT_EQ(porErro[1002].second, "Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador");
}

// Writes one occurrence through the setters and reads it back, to fix how a boolean is stored in a
// text column.
TEST_F(ESocialErros, OccurrencesKeepTheirErrorFlag) {
    TComponent dono(nullptr);
    auto* m = TKRH_ESOCIAL_TOCORRENCIA_EVTMGR::CreateMgr(&dono, true);
    EXPECT_EQ(m->DataModuleName(), "dmQEV");
    m->CheckAbreDataSetInicial();
    m->Append();
    m->SetCODOCO(1);
    m->SetCODEMP(1);
    m->SetCODEVT(7);
    m->SetCODIGO(301);
    m->SetDESC("Campo inválido");
    m->SetERRO_Bool(true);
    m->SetLOCAL("/eSocial/evtAdmissao");
    m->Post();
    m->Commit();
    // Selecting again after the commit makes the checks below read the stored row and not the
    // values still held from the edit.
    m->CommandText("select * from KRH_ESOCIAL_TOCORRENCIA_EVT where BDCODOCO = 1", 0);
    // The column holds the word TRUE. The string getter shows the stored form and the boolean
    // getter must convert it back.
    EXPECT_EQ(m->GetERRO(), "TRUE");
    EXPECT_TRUE(m->GetERRO_Bool());
}

// Needs no database fixture, since it only creates objects and edits. A null result is the normal
// answer for an event and inconsistency without a correction, so a caller has to test for it; both
// the right event and the right number are required.
TEST(ESocialCorrecao, OnlyTheAdmissionsInconsistency56HasACorrection) {
    TComponent dono(nullptr);
    EXPECT_EQ(GetObjCorrecaoInconfRH(&dono, taesS2200Admissao, 57), nullptr);
    EXPECT_EQ(GetObjCorrecaoInconfRH(&dono, taesS2230AfastTemp, 56), nullptr);
    EXPECT_EQ(GetObjCorrecaoInconf2200(&dono, 1), nullptr);
    TCtrlCorrecaoInconf_RH* c = GetObjCorrecaoInconfRH(&dono, taesS2200Admissao, 56);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ClassName(), "TCtrlCorrecaoInconf_S2200_56");
    // The correction belongs to the component passed in, which is why the test never deletes it.
    EXPECT_EQ(c->Owner(), &dono);

    TListaFieldMontaCampos lista;
    // The list is filled by the correction object, and its fields are owned by that object, as the
    // loop below checks. The order matters: it is compared position by position.
    c->BuscaListaCampos(&lista);
    ASSERT_EQ(lista.Count(), 4);
    const std::vector<std::pair<std::string, std::string>> esperado{
        {"Empresa:", "TFieldMontaCampos_Codigo_Search_QEV"},
        {"Colaborador:", "TFieldMontaCampos_Edit_ColCon"},
        {"Plano de horários:", "TFieldMontaCampos_Codigo_Search_QEV"},
        {"Quadro:", "TFieldMontaCampos_Codigo_Search_RH"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lista.Items(i)->CaptionLabel(), esperado[size_t(i)].first);
        EXPECT_EQ(lista.Items(i)->ClassName(), esperado[size_t(i)].second);
        EXPECT_EQ(lista.Items(i)->Owner(), c);
    }
    // Built, each code edit has the field before it as its master.
    TComponent tela(nullptr);
    // The edits are fetched only after this call, which builds them for the given form. The links
    // checked afterwards are Colaborador to Empresa and Quadro to Plano de horários.
    lista.MontaCampos(&tela);
    auto* empresa = dynamic_cast<TEdit_Codigo_Search_QEV*>(lista.Items(0)->Edit());
    auto* colaborador = dynamic_cast<TEdit_Codigo_Search*>(lista.Items(1)->Edit());
    auto* plano = dynamic_cast<TEdit_Codigo_Search_QEV*>(lista.Items(2)->Edit());
    auto* quadro = dynamic_cast<TEdit_Codigo_Search*>(lista.Items(3)->Edit());
    // A failed dynamic_cast gives null, so this has to stop the test before the pointers are used.
    ASSERT_TRUE(empresa && colaborador && plano && quadro);
    EXPECT_EQ(empresa->TipoCodigo(), tcEmpresas);
    EXPECT_EQ(plano->TipoCodigo(), tcRHPlanoQuadro);
    EXPECT_EQ(colaborador->ClassName(), "TEdit_ColCon");
    EXPECT_EQ(colaborador->EditMaster(), empresa);
    EXPECT_EQ(quadro->EditMaster(), plano);
    EXPECT_TRUE(colaborador->AceitaMultiSelecao());

    // The plain ColDia correction offers two fields, against the four of the S2200 one. It is a
    // local with dono as owner; being declared later, it is destroyed before dono.
    TCtrlCorrecaoInconf_ColDia so(&dono);
    EXPECT_EQ(so.GetListaCampos()->Count(), 2);
}

// Shared closings for the tests below. Company 17 has three in 202403, of which only code 3 has no
// reopening date, and one in 202402 that was reopened by a user absent from TUSUARIO. Company 18
// is a branch of 17 with one open-ended closing, and company 20 has a closing in 202501 and a
// contingency request in 202403. Changing a row shifts the expected counts in several tests.
class ESocialFechamento : public DbTest {
protected:
    // BDPAGEMP is 0 for company 20 and 1 for the others. The lock and reopening tests rely on this
    // company having its December 2024 entries matched with the closing of 202501.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Certificado.Cria();
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (17, 'Matriz SA', '12.345.678/0001-95')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDCODMATRIZ) values (18, 'Filial SA', "
            "'12.345.678/0002-76', 17)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (20, 'Paga Depois Ltda', '11.222.333/0001-81')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (17, 202001, 'Matriz SA')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (18, 202001, 'Filial SA')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (20, 202001, 'Paga Depois Ltda')",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (17, 202001, 1)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (18, 202001, 1)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (20, 202001, 0)",
            "insert into TUSUARIO values (1, 'Ana Administradora')",
            "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDREF, BDCODIGO, BDDATA, BDUSUARIO, BDDATAREAB, BDMENSAL) "
            "values (17, 202403, 1, '2024-04-05', 1, '2024-04-06', 'TRUE')",
            "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDREF, BDCODIGO, BDDATA, BDUSUARIO, BDDATAREAB, BDMENSAL) "
            "values (17, 202403, 2, '2024-04-07', 1, '2024-04-08', 'TRUE')",
            "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDREF, BDCODIGO, BDDATA, BDUSUARIO, BDMENSAL, BDSEMMOVIMENTO) "
            "values (17, 202403, 3, '2024-04-09', 1, 'TRUE', 'TRUE')",
            "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDREF, BDCODIGO, BDDATA, BDUSUARIO, BDDATAREAB, BDANUAL) "
            "values (17, 202402, 1, '2024-03-05', 99, '2024-03-06', 'TRUE')",
            "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDREF, BDCODIGO, BDDATA, BDUSUARIO) values (18, 202403, 1, "
            "'2024-04-09', 1)",
            "insert into KRH_ESOCIAL_FECHAMENTO (BDCODEMP, BDREF, BDCODIGO, BDDATA, BDUSUARIO) values (20, 202501, 1, "
            "'2025-02-05', 1)",
            "insert into KRH_ESOCIAL_SOLCONTINGENCIA values (20, 202403, 1, '2024-04-02', '10:00:00', 1)",
        });
    }
    // Undoes the setup in reverse order, the certificate before the database.
    static void TearDownTestSuite() {
        Certificado.Remove();
        DbTest::TearDownTestSuite();
    }
    // Clears the recorded dialogs and makes Sim the default answer, so that no test depends on the
    // answer or the messages left by the one before.
    void SetUp() override {
        LimpaDialogosRegistrados();
        SetDialogTestMode(true, mrYes);
    }
    // One certificate serves the whole suite; inline lets the static member be defined here,
    // within the class.
    static inline TESocialXmlCertificado Certificado;
};

TEST_F(ESocialFechamento, CurrentClosingOfAMonthAndTheListOfClosings) {
    TComponent dono(nullptr);
    Competencia c(202403);
    auto* m = TFecReabEventosPeriodicosMGR::CreateMgr(&dono, false);
    SQLGravado g;
    // The subquery takes the highest code of the same company and month, so of closings 1, 2 and 3
    // only 3 comes back. Earlier closings never decide the state of the month.
    m->SelectDadosFecReab(17, 202403);
    EXPECT_EQ(g.Ultimo(),
              "select F.* from KRH_ESOCIAL_FECHAMENTO F where F.BDCODEMP = 17 and F.BDREF = 202403 and F.BDCODIGO = "
              "(select max(BDCODIGO) from KRH_ESOCIAL_FECHAMENTO where BDCODEMP = F.BDCODEMP and BDREF = F.BDREF) ");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetCODIGO(), 3);
    EXPECT_TRUE(m->GetMENSAL_Bool());
    m->SelectFechamentoEmpresa(17, 202403);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("BDNOMEMP").AsString(), "Matriz SA");
    EXPECT_EQ(m->FieldByName("BDNOMCOMPLUSU").AsString(), "Ana Administradora");
    m->SelectFechamentoEmpresa(17, 202402);   // its user is gone
    EXPECT_TRUE(m->IsEmpty());
    // The condition gets the F. prefix when it is placed in the statement. The inner join to
    // TUSUARIO drops the 202402 closing of user 99, so companies 17 and 18 give 3 + 1 = 4 rows,
    // and the empty condition below adds only that of company 20.
    m->SelectConsulta("BDCODEMP in (17, 18)");
    EXPECT_EQ(g.Ultimo(),
              "select F.BDCODEMP, EMP.BDNOMEMP, F.BDREF, F.BDCODIGO, F.BDDATA, F.BDHORA, F.BDDATAREAB, F.BDHORAREAB, "
              "F.BDUSUARIO, USU.BDNOMCOMPLUSU from KRH_ESOCIAL_FECHAMENTO F join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = "
              "F.BDCODEMP) join TUSUARIO USU on (USU.BDCODUSU = F.BDUSUARIO) where F.BDCODEMP in (17, 18) order by "
              "F.BDCODEMP, F.BDREF, F.BDCODIGO ");
    EXPECT_EQ(m->RecordCount(), 4);
    m->SelectConsulta("");
    EXPECT_EQ(m->RecordCount(), 5);
}

TEST_F(ESocialFechamento, ConsultationOfClosingsAndContingencyRequestsPerFilter) {
    TComponent dono(nullptr);
    Competencia c(202403);
    auto* m = TFecReabEventosPeriodicosMGR::CreateMgr(&dono, false);
    // Ref 0 means no month filter, and Filiais 0 means that the branch rows are not checked.
    // Without any company the month is ignored too: six closings and one contingency request make
    // 7. Outer joins keep the closing of the missing user here, unlike in SelectConsulta.
    struct Caso { const char* Nome; int Empresa; std::string Empresas; int Ref; int Linhas; int Filiais; };
    for (const Caso& k : std::vector<Caso>{
             {"everything, month ignored", 0, "", 202403, 7, 0},
             {"one company and month", 17, "", 202403, 3, 0},
             {"one company, every month", 20, "", 0, 2, 0},
             {"selection of a matrix: its branch too", 0, "BDCODEMP in (17)", 202403, 6, 3},
             {"selection with contingency", 0, "BDCODEMP = 20", 202403, 1, 0},
         }) {
        SCOPED_TRACE(k.Nome);
        // The filter object lives as long as the manager, so all three fields are set on each
        // pass; otherwise a value from the previous case would remain in force.
        m->Filtro()->Empresa = k.Empresa;
        m->Filtro()->Empresas = k.Empresas;
        m->Filtro()->Referencia = k.Ref;
        const std::string sql = m->GetFiltro();
        // The ordering text is exactly 15 characters, trailing space included. It uses positions
        // because it sorts the whole union: company, then kind of row (0 closing, 1 contingency),
        // then month.
        EXPECT_EQ(sql.substr(sql.size() - 15), "order by 1,3,5 ");
        m->CommandText(sql, 0);
        EXPECT_EQ(m->RecordCount(), k.Linhas);
        int filiais = 0;
        for (m->First(); !m->Eof(); m->Next())
            if (m->FieldByName("BDCODEMP").AsInteger() == 18 && m->FieldByName("BDREF").AsInteger() == 202403 &&
                k.Filiais)
                ++filiais;
        // For the selection of matrix 17, three of the 6 rows must carry code 18 in 202403,
        // although the script stores one closing for that branch. The count is therefore not one
        // row per stored closing.
        if (k.Filiais) { EXPECT_EQ(filiais, k.Filiais + 0) << sql; }
    }
    m->Filtro()->Empresa = 17;
    m->Filtro()->Empresas = "";
    m->Filtro()->Referencia = 202403;
    const std::string juncoesF =
        "left outer join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = F.BDCODEMP) left outer join TUSUARIO USU on "
        "(USU.BDCODUSU = F.BDUSUARIO) left outer join TEMPRESAS EMPR on (EMPR.BDCODEMP = EMP.BDCODEMP) ";
    const std::string juncoesC =
        "left outer join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = C.BDCODEMP) left outer join TUSUARIO USU on "
        "(USU.BDCODUSU = C.BDUSUARIO) left outer join TEMPRESAS EMPR on (EMPR.BDCODEMP = EMP.BDCODEMP) ";
    // Both halves of the union must supply the same 14 columns in the same order. The contingency
    // half fills those it lacks with null, an empty string or 'FALSE', and a new column has to be
    // added to both.
    EXPECT_EQ(m->GetFiltro(),
              "select EMPR.BDCODEMP, EMP.BDNOMEMP, 0 BDCODTIPO, case when F.BDSEMMOVIMENTO = 'TRUE' then 'Fechamento sem "
              "movimentação' else 'Fechamento' end BDTIPO, F.BDREF, F.BDCODIGO, F.BDDATA, F.BDHORA, F.BDDATAREAB, "
              "F.BDHORAREAB, F.BDUSUARIO, USU.BDNOMCOMPLUSU, case when coalesce(F.BDANUAL, 'FALSE') = 'FALSE' then "
              "'Mensal' else 'Anual (13º salário)' end BDAPURACAO, F.BDSEMMOVIMENTO from KRH_ESOCIAL_FECHAMENTO F " +
                  juncoesF +
                  "where F.BDCODEMP = 17 and F.BDREF = 202403 union all select C.BDCODEMP, EMP.BDNOMEMP, 1 BDCODTIPO, "
                  "'Solicitação de contingência' BDTIPO, C.BDREF, C.BDCODIGO, C.BDDATA, C.BDHORA, null BDDATAREAB, null "
                  "BDHORAREAB, null BDUSUARIO, USU.BDNOMCOMPLUSU, '' BDAPURACAO, 'FALSE' BDSEMMOVIMENTO from "
                  "KRH_ESOCIAL_SOLCONTINGENCIA C " +
                  juncoesC + "where C.BDCODEMP = 17 and C.BDREF = 202403 order by 1,3,5 ");
    m->CommandText(m->GetFiltro(), 0);
    m->Last();
    EXPECT_EQ(m->FieldByName("BDTIPO").AsString(), "Fechamento sem movimentação");
    // The script gives closing 3 no BDANUAL; coalesce turns a null into 'FALSE', which reads as
    // Mensal.
    EXPECT_EQ(m->FieldByName("BDAPURACAO").AsString(), "Mensal");
}

TEST_F(ESocialFechamento, TheLockAsksOnlyForAClosedMonthAndTellsTheAnswer) {
    // Mostrou tells whether the question appeared, Resultado what the check returned. False has
    // two meanings, month not closed or user declined, and only Mostrou separates them: 202404
    // gives false without a dialog, while Não in 202403 gives false with one.
    struct Caso { const char* Nome; int Empresa, Ref, Resposta; bool Mostrou, Resultado; };
    for (const Caso& c : std::vector<Caso>{
             {"closed, Sim", 17, 202403, mrYes, true, true},
             {"closed, Não", 17, 202403, mrNo, true, false},
             {"closed, Esc", 17, 202403, mrCancel, true, false},
             {"reopened", 17, 202402, mrYes, false, false},
             {"no closing", 17, 202404, mrYes, false, false},
             {"December paid in January", 20, 202412, mrYes, true, true},
             {"the branch's own closing", 18, 202403, mrYes, true, true},
         }) {
        SCOPED_TRACE(c.Nome);
        // Cleared for each case so that the size and the first entry below refer to this check
        // alone.
        LimpaDialogosRegistrados();
        SetDialogTestMode(true, c.Resposta);
        TBloqueioProcessos_Lancamentos b(nullptr);
        // A new lock starts with -1 in company and month, so both must be set before the check.
        EXPECT_EQ(b.GetCodigoEmpresa(), -1);
        EXPECT_EQ(b.GetReferencia(), -1);
        b.SetCodigoEmpresa(c.Empresa);
        b.SetCodigoColaborador(15);
        b.SetReferencia(c.Ref);
        EXPECT_EQ(b.VerificaSeTemFechamento(), c.Resultado);
        EXPECT_EQ(b.GetApresentouMensagemFechamento(), c.Mostrou);
        ASSERT_EQ(DialogosRegistrados().size(), c.Mostrou ? 1u : 0u);
        if (c.Mostrou) {
            EXPECT_EQ(DialogosRegistrados()[0].Texto,
                      "Este período encontra-se fechado no eSocial, para alterar/excluir o lançamento é necessário "
                      "realizar o processo de reabertura do eSocial.\r\rSe deseja alterar ou excluir o lançamento "
                      "selecione \"Sim\" \rSe deseja consultar o lançamento selecione \"Não\" ");
            // Não and Cancel are separate buttons, but the cases above show that both return
            // false.
            EXPECT_EQ(DialogosRegistrados()[0].Botoes, (TMsgDlgButtons{mbYes, mbNo, mbCancel}));
        }
    }
    SetDialogTestMode(true, mrYes);
    // A month is stored as year times 100 plus month, so adding 1 to 202412 would give 202413. The
    // step has to carry into the next year, to 202501.
    for (auto [de, para] : std::vector<std::pair<int, int>>{{202412, 202501}, {202403, 202404}, {202401, 202402}})
        EXPECT_EQ(TBloqueioProcessos_Lancamentos::IncrementarReferencia(de), para);
}

// Follows a confirmed reopening from the lock to the generated XML and validates it. Without the
// schema folder the test is skipped, not failed.
TEST_F(ESocialFechamento, TheReopeningGoesToTheMatrixForTheMonthTestedAndPassesItsSchema) {
    if (ESocialXmlPastaXSD().empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    ASSERT_TRUE(Certificado.Pronto);
    Certificado.Configura();
    ::setenv("ONDREL_ESOCIAL_XSD_DIR", ESocialXmlPastaXSD().c_str(), 1);
    // Empties the generated files first, so that the single record expected for each case can only
    // come from this test.
    Script({"delete from KRH_ESOCIAL_TARQUIVO"});
    // Empresa and Ref are the entry's values, EmpresaEvento and Mes those expected in the event.
    // Branch 18 is replaced by its matrix 17, and the December entry of company 20 moves to
    // 202501, giving perApur 2025-01.
    struct Caso { int Empresa, Ref, EmpresaEvento, Mes; std::string PerApur; };
    for (const Caso& c : std::vector<Caso>{{20, 202412, 20, 202501, "2025-01"}, {18, 202403, 17, 202403, "2024-03"}}) {
        SCOPED_TRACE(c.Empresa);
        TBloqueioProcessos_Lancamentos b(nullptr);
        b.SetCodigoEmpresa(c.Empresa);
        b.SetReferencia(c.Ref);
        // Passes because SetUp answers Sim; with another answer the check would return false and
        // no event would be requested.
        ASSERT_TRUE(b.VerificaSeTemFechamento());
        EXPECT_TRUE(b.GeraReaberturaEvt());
        TSQLMGRDoPool q;
        // The 18 here is the file type under which the reopening event is stored, unrelated to
        // company 18. The search uses the month of the closing, not that of the entry.
        q->CommandText("select * from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = 18 and BDREFARQ = " + std::to_string(c.Mes), 0);
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("BDCODEMP").AsInteger(), c.EmpresaEvento);
        const std::string xml = q->FieldByName("BDXML").AsString();
        EXPECT_NE(xml.find("<perApur>" + c.PerApur + "</perApur>"), std::string::npos) << xml.substr(0, 400);
        EXPECT_NE(xml.find("<indApuracao>1</indApuracao>"), std::string::npos);
        const std::string arq = Certificado.Pasta + "/s1298.xml";
        ESocialXmlGrava(arq, xml);
        // xmllint returns 0 only when the file satisfies the schema. The --nonet option keeps it
        // from fetching anything over the network, so the schemas must be available locally.
        EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + ESocialXmlPastaXSD() + "/evtReabreEvPer.xsd' '" +
                                 arq + "'"),
                  0);
    }
}

TEST_F(ESocialFechamento, ClosedMeansTheCurrentClosingHasNoReopening) {
    TevtReabreEvPerMirto evt(nullptr);
    evt.FDataEvento = EncodeDate(2024, 3, 1);
    // The day is dropped from the key: 1 March 2024 gives 2024-03. An annual event covers the
    // year, so the same date then gives just 2024.
    EXPECT_EQ(evt.ChaveDoRegistro(nullptr), "2024-03");
    evt.FApuracaoAnual = true;
    EXPECT_EQ(evt.ChaveDoRegistro(nullptr), "2024");
    EXPECT_FALSE(TevtFechaEvPerMirto::EstaFechado(nullptr, 17, 202402, false));
    // Closings 1 and 2 of this month have reopening dates, but the latest, 3, has none, so the
    // month counts as closed. In 202402 the only closing was reopened.
    EXPECT_TRUE(TevtFechaEvPerMirto::EstaFechado(nullptr, 17, 202403, false));
}

}  // namespace
