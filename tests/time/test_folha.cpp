// Time-sheet records and the schedule and rotation selects: exact texts, compared and run.
#include <gtest/gtest.h>

#include <memory>

#include "PontoDb.h"
#include "framework/uInconsistencias_QEV.h"
#include "time/uKRHP_EMP_PONTODBMgr.h"
#include "time/uKRH_CAD_TIPOREVEZAMENTODBMGR.h"
#include "time/uQHDBMGR.h"
#include "time/uQHDiasDBMGR.h"
#include "time/uQHHorarioDBMGR.h"
#include "time/uQHHorasDBMGR.h"

using namespace ondrel;
using namespace ondrel::teste;

class FolhaPontoTest : public PontoDbTest {};

// Mark and type share one stored number: -1 is an unmarked cell of type 0, and 0 or more is a
// marked one. The getters turn -1 back into type 0 without a mark.
TEST_F(FolhaPontoTest, APunchCellKeepsItsMarkAndType) {
    TComponent dono;
    auto* h = TKRHP_EMP_PONTO_HORAMGR::CreateMgr(&dono, true);
    // With first 0 no rows come back, but the columns do, and Append and FieldByName need them.
    h->CommandText("select first 0 * from KRHP_EMP_PONTO_HORA", 0);
    struct {
        int tipo;
        bool marcado;
        // gravado is the raw column value, lido what the getter returns. In the third case type 7
        // is passed with marcado false and still reads as marked, so a type other than 0 brings
        // the mark with it.
        int gravado, lido;
        bool marcadoLido;
    } casos[] = {{0, false, -1, 0, false}, {0, true, 0, 0, true}, {7, false, 7, 7, true}};
    int coluna = 0;
    for (const auto& c : casos) {
        h->Append();
        h->FieldByName("BDCODPONTO").SetAsLargeInt(1);
        h->SetCOLUNA(coluna++);
        h->SetTIPOFALTA(c.tipo, c.marcado);
        h->Post();
        EXPECT_EQ(h->FieldByName("BDTIPOFALTA").AsInteger(), c.gravado);
        EXPECT_EQ(h->GetTIPOFALTA(), c.lido);
        EXPECT_EQ(h->GetMARCADO(), c.marcadoLido);
    }
}

TEST_F(FolhaPontoTest, SheetsOfAMonthOrARangeAndTheirCodeLists) {
    EXPECT_EQ(TKRHP_EMP_PONTOMGR::GetSQLRefPonto(1, 2, 202403),
              "SELECT * FROM KRHP_EMP_PONTO WHERE (BDCODEMP = 1) AND (BDCODCOL = 2) AND (BDREFPONTO = 202403)");
    // The later month is passed first. The text must put the earlier one first, because between
    // matches nothing when its lower bound is the greater.
    EXPECT_EQ(TKRHP_EMP_PONTOMGR::GetSQLRefPonto(1, 2, 202403, 202401),
              "SELECT * FROM KRHP_EMP_PONTO WHERE (BDCODEMP = 1) AND (BDCODCOL = 2) AND (BDREFPONTO between 202401 and "
              "202403 )");
    TComponent dono;
    auto* p = TKRHP_EMP_PONTOMGR::CreateMgr(&dono, false);
    auto* h = TKRHP_EMP_PONTO_HORAMGR::CreateMgr(&dono, false);
    p->Select_RefPonto(1, 2, 202403);
    // No rows give an empty code list. The two calls below must accept that list as it is: the
    // select yields no rows and the delete returns without a database error.
    EXPECT_EQ(p->DiasCodPonto(), "");
    h->Select_Dias("");
    EXPECT_TRUE(h->IsEmpty());
    h->Delete_Dias("", 0);
    Script({"insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO) values (1, 1, 2, "
            "'2024-01-10', 202401)",
            "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO) values (2, 1, 2, "
            "'2024-02-10', 202402)",
            "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO) values (3, 1, 2, "
            "'2024-03-10', 202403)"});
    // The rows belong to 202401, 202402 and 202403, so the range takes all three, while the single
    // month below leaves just code 3 in the list.
    p->Select_RefPonto(1, 2, 202403, 202401);
    EXPECT_EQ(p->RecordCount(), 3);
    p->Select_RefPonto(1, 2, 202403);
    EXPECT_EQ(p->DiasCodPonto(), "3");
    EXPECT_TRUE(p->Select_Data(1, 2, D(2024, 2, 10)));
    // The month is an extra condition: 10/02 exists, but its row belongs to 202402, so within
    // 202403 it is not found.
    EXPECT_FALSE(p->Select_Data(1, 2, D(2024, 2, 10), 202403));
    // The next code follows the highest one stored, 3, although the select just before found no
    // row.
    EXPECT_EQ(p->Select_Next_CodPonto(), 4);
    // The argument sets how many pairs of entry and exit columns the select carries: 2 gives
    // BDENT1 to BDSAI2. The casts of null fix type and width of columns without reading data for
    // them.
    p->Select_Apuracao(2);
    EXPECT_TRUE(p->IsEmpty());
    EXPECT_NE(p->FindField("BDSAI2"), nullptr);
    EXPECT_EQ(p->GetCommandText(),
              "SELECT FIRST 0 CAST(NULL AS INTEGER) AS BDCODEMP, CAST(NULL AS INTEGER) AS BDCODCOL, TPON.BDCODPONTO, "
              "TPON.BDDATA, CAST(NULL AS INTEGER) AS BDTIPOSITFER, CAST(NULL AS INTEGER) AS BDCODCONT, CAST(NULL AS "
              "VARCHAR(40)) AS BDDATASTR, CAST(NULL AS VARCHAR(5)) AS BDENT1, CAST(NULL AS VARCHAR(5)) AS BDSAI1, "
              "CAST(NULL AS VARCHAR(5)) AS BDENT2, CAST(NULL AS VARCHAR(5)) AS BDSAI2, TPON.BDORDEM, TPON.BDDIARIA, "
              "TPON.BDOBSERVACAO from KRHP_EMP_PONTO TPON");
    // The codes travel as one comma-separated text. Two of the three rows go and code 3 remains.
    p->Update_Limpar_CodPonto("1, 2");
    p->Delete_CodPonto("1, 2");
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO"), 1);
}

// The check works on the record just posted: it writes a code into BDCODPONTO, or adds a message
// to the list and marks the record. Earlier records stay in p, so the cases depend on their order.
TEST_F(FolhaPontoTest, ImportCheckNumbersNewDatesAndRefusesOtherMonths) {
    // Code 40 has a date in March but belongs to 202402; code 41 belongs to 202403 and is the
    // highest one stored.
    Script({"insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO) values (40, 1, 2, "
            "'2024-03-05', 202402)",
            "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO) values (41, 1, 2, "
            "'2024-03-06', 202403)"});
    TComponent dono;
    auto* p = TKRHP_EMP_PONTOMGR::CreateMgr(&dono, true, true);
    // The cast adds BDINCONSISTENTE beside P.* as an empty one-character field, the one read below
    // as "1" for a refused record.
    p->CommandText("select first 0 P.*, cast(null as varchar(1)) BDINCONSISTENTE from KRHP_EMP_PONTO P", 0);
    TInconsistencias_QEV lista;
    struct {
        // codigo is what the record holds before the check, 0 when it has no number yet, and
        // esperado what it holds afterwards. A refused record keeps its code, as 40 does.
        int64_t codigo;
        TDateTime data;
        int64_t esperado;
        const char* aviso;
    } casos[] = {
        {0, D(2024, 3, 20), 42, ""},   // new date: highest stored code plus one
        {0, D(2024, 3, 20), 42, ""},   // the same date again
        {0, D(2024, 3, 21), 43, ""},   // another new date
        {0, D(2024, 3, 6), 41, ""},    // stored in the month: its code
        {40, D(2024, 3, 5), 40,
         "Registro da data 05/03/2024 já importado para a referência 02/2024. Não será importado!"},
    };
    // The first 20/03 gets 41 + 1 = 42. The second finds that date already numbered in p and
    // reuses 42. 21/03 gets 43, so numbers given in this run count as well as stored ones.
    for (const auto& c : casos) {
        SCOPED_TRACE(DateToStr(c.data));
        lista.Clear();
        p->Append();
        p->FieldByName("BDCODPONTO").SetAsLargeInt(c.codigo);
        p->SetCODEMP(1);
        p->SetCODCOL(2);
        p->SetDATA(c.data);
        p->SetREFPONTO(202403);
        p->Post();
        p->GetInconsistenciaRegistroDAO(&lista);
        EXPECT_EQ(p->FieldByName("BDCODPONTO").AsLargeInt(), c.esperado);
        if (*c.aviso) {
            ASSERT_EQ(lista.Count(), 1);
            EXPECT_EQ(lista.Item(0).Mensagem, c.aviso);
            EXPECT_EQ(p->FieldByName("BDINCONSISTENTE").AsString(), "1");
        } else {
            EXPECT_EQ(lista.Count(), 0);
        }
    }
    lista.Clear();
    // Date and month are missing here too, yet the list holds one message: without an employee the
    // check reports nothing further.
    p->Append();
    p->SetCODEMP(1);
    p->Post();
    p->GetInconsistenciaRegistroDAO(&lista);
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Item(0).Mensagem, "Colaborador não informado");
}

TEST_F(FolhaPontoTest, ScheduleSelectsAsWrittenAndRun) {
    DadosTeste dados;
    // Saturday, day 6 counting from Sunday as 0, gets a schedule with a single period. That makes
    // six daily schedules and leaves Sunday without one; the row counts below rest on this.
    dados.Quadros[1].Dias[6] = "08:00 12:00";
    Script(LinhasDoCenario(dados, {}, 202403));
    Script({"update KRH_BASE_TQH_DIAS set BDTIPODSR = 2 where BDDIASEMQH = 6"});
    TComponent dono;
    struct {
        // A weekday has two periods and Saturday one. A select with a row per period therefore
        // gives 5 x 2 + 1, plus one for Sunday, 12 in all; one with a row per day of the week
        // gives 7.
        std::string sql;
        int linhas;
    } casos[] = {
        {TQHMGR::getConsultaQH(1), 1},
        {TQHMGR::getConsultaQH(0), 0},
        {TQHHorarioMGR::getConsultaQHHorario(), 6},
        {TQHHorarioMGR::GetSQLQHHorario(101), 1},
        {TQHHorasMGR::getConsultaHorarioDia(101), 2},
        {TQHDiasMGR::SelectCalc(1), 7},
        {TQHDiasMGR::getConsultaHorarioDiario(1, 1), 7},
        {TQHDiasMGR::getConsultaQH(1, 1), 6},
        {TQHDiasMGR::getConsultaQHPonto(1, 1), 7},
        {TQHDiasMGR::GetSQLCalculo("BDCODEMP = 1", "bdcodcol = 1", 6, false), 1},
        {TQHDiasMGR::GetSQLCalculo("BDCODEMP = 1", "BDCODCOL = 1", -1, true), 12},
    };
    TSQLMGRDoPool q;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        q->CommandText(c.sql, 0);
        EXPECT_EQ(q->RecordCount(), c.linhas);
    }
    // Code 0 turns into is null instead of = 0, which is why the run above found no row for it.
    EXPECT_EQ(TQHMGR::getConsultaQH(0), "select * from KRH_BASE_TQH where BDCODPQUA is null order by BDCODQH");
    EXPECT_EQ(TQHHorarioMGR::GetSQLQHHorario(101), "select * from KRH_BASE_TQH_HORARIO where (BDCODQHH = 101)");
    // Here 0 drops the condition altogether, unlike in getConsultaQH, so the select is not limited
    // to one code.
    EXPECT_EQ(TQHDiasMGR::SelectCalc(0),
              "select TQH.bdCODQH, TQH.bdDIASEMQH,TQH.bdtipodsr, TQH.bdCODQHH from KRH_BASE_TQH_DIAS TQH ");
    // The calculation select: a compensated Saturday reads 2, a weekday without schedule -1.
    q->CommandText(TQHDiasMGR::GetSQLCalculo("BDCODEMP = 1", "BDCODCOL = 1", 6, false), 0);
    EXPECT_EQ(q->FieldByName("BDTIPODSR").AsInteger(), 2);
    q->CommandText(TQHDiasMGR::GetSQLCalculo("BDCODEMP = 1", "BDCODCOL = 1", 0, false), 0);
    EXPECT_EQ(q->FieldByName("BDCODQHH").AsInteger(), -1);
    q->CommandText(TQHDiasMGR::getConsultaQHPonto(1, 1), 0);
    EXPECT_EQ(q->FieldByName("BDDIASEMANA").AsString(), "Domingo");
    // The rows start at Sunday, so one step leads to Monday, whose two periods are joined into one
    // description.
    q->Next();
    EXPECT_EQ(q->FieldByName("BDDESCRICAO").AsString(), "08:00 12:00 13:00 17:00");
    EXPECT_EQ(q->FieldByName("BDHORFLEXIVEL").AsString(), "Fixo");
    // A description from the user is quoted.
    EXPECT_EQ(TQHHorarioMGR::GetSQLEdit(3, "dia d'água"),
              "Select * from KRH_BASE_TQH_HORARIO where UPPER(BDDESQHH) = 'DIA D''áGUA' and BDCODQHH <> 3");
    auto* horario = TQHHorarioMGR::CreateMgr(&dono, false);
    // Code 0 excludes no schedule, so the match is found. With 101, the schedule's own code, it is
    // left out, so a schedule being edited does not count as its own duplicate.
    horario->Select_Edit(0, "dia 1");
    EXPECT_EQ(horario->RecordCount(), 1);
    horario->Select_Edit(101, "DIA 1");
    EXPECT_TRUE(horario->IsEmpty());
}

TEST_F(FolhaPontoTest, RotationTypesAndTheirDays) {
    struct {
        int tipo, trabalha, folga, dias, folgas;
    } casos[] = {{1, 5, 1, 5, 1}, {0, 12, 36, 1, 1}, {0, 24, 48, 1, 2}, {2, 8, 16, 1, 0}};
    // Type 1 gives days as they are; the others here give hours. 12 + 36 hours are two days, one
    // worked and one off; 24 + 48 are three, one worked and two off; 8 + 16 fill a single day and
    // leave none off.
    for (const auto& c : casos) {
        int t = 0, f = 0;
        TKRH_CAD_TIPOREVEZAMENTOMGR::DiasDoRevezamento(c.tipo, c.trabalha, c.folga, t, f);
        EXPECT_EQ(t, c.dias);
        EXPECT_EQ(f, c.folgas);
    }
    TComponent dono;
    auto* r = TKRH_CAD_TIPOREVEZAMENTOMGR::CreateMgr(&dono, false);
    r->pSelect_Consulta_Codigo(9);
    EXPECT_TRUE(r->IsEmpty());
    Script({"insert into KRH_CAD_TIPOREVEZAMENTO values (1, '12x36', 0, '12', '36')",
            "insert into KRH_CAD_TIPOREVEZAMENTO values (2, '5x1', 1, '5', '1')"});
    // Code 9 does not exist, so the select falls back to code 1. With the table empty, as above,
    // there was nothing to fall back to.
    r->pSelect_Consulta_Codigo(9);
    EXPECT_EQ(r->GetCODREVEZAMENTO(), 1);
    r->pSelect_Consulta_Codigo(2);
    EXPECT_EQ(r->GetCODREVEZAMENTO(), 2);
    r->pSelect_Consulta();
    EXPECT_EQ(r->RecordCount(), 2);
}

TEST_F(FolhaPontoTest, TheOtherScheduleSelectsAndTheReportFilterRunOnTheSchema) {
    DadosTeste dados;
    Script(LinhasDoCenario(dados, {}, 202403));
    Script({"insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 1, '2024-03-20')"});
    TComponent dono;
    auto* dias = TQHDiasMGR::CreateMgr(&dono, false);
    dias->Select_HoraEntrada("BDCODEMP = 1", "BDCODCOL = 1", 202403);
    ASSERT_EQ(dias->RecordCount(), 1);
    EXPECT_EQ(FormatDateTime("hh:nn", dias->FieldByName("BDQHHSENT").AsDateTime()), "08:00");
    // The value is the start of the last period, 13:00, not its end at 17:00: this select also
    // delivers its time in BDQHHSENT.
    dias->Select_HoraSaida("BDCODEMP = 1", "BDCODCOL = 1", 202403);
    EXPECT_EQ(FormatDateTime("hh:nn", dias->FieldByName("BDQHHSENT").AsDateTime()), "13:00");
    // The limits are texts in month/day/year order, which is how Firebird reads dates written with
    // slashes.
    dias->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 1", "03/01/2024", "03/31/2024");
    EXPECT_EQ(dias->RecordCount(), 2);   // Sunday and Saturday have no daily schedule
    dias->Select_ReciboRescisao("BDCODEMP = 1", "BDCODCOL = 1", -1, 202403);
    EXPECT_EQ(dias->RecordCount(), 12);
    EXPECT_EQ(dias->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCOL;BDDATACOL");
    dias->SelectHorariosDiariosQuadro_Novo(1, 1);
    EXPECT_EQ(dias->RecordCount(), 12);
    EXPECT_EQ(dias->FieldByName("BDFOLGASALTERNADAS").AsString(), "FALSE");
    dias->Select_LancaRescisao("BDCODEMP = 1", "BDCODCOL = 1", 202403);
    EXPECT_TRUE(dias->IsEmpty());
    auto* horario = TQHHorarioMGR::CreateMgr(&dono, false);
    horario->Select_HorarioIntermitente(1, 1, 202403);
    EXPECT_EQ(horario->RecordCount(), 7);
    horario->Select_LancaConveniosRefeicao(1, 1, 202403);
    EXPECT_EQ(horario->RecordCount(), 5);
    auto* ponto = TKRHP_EMP_PONTOMGR::CreateMgr(&dono, false);
    // The result tells whether the filter found anyone, hence false for company 2. An empty
    // employee filter sets no restriction.
    EXPECT_TRUE(ponto->GetFiltroRelatorio("BDCODEMP = 1", "BDCODCOL = 1", 202403, tcTodosFuncionarios));
    EXPECT_EQ(ponto->FieldByName("BDMAXCOLUNAS").AsInteger(), 4);
    EXPECT_TRUE(ponto->GetFiltroRelatorio("BDCODEMP = 1", "", 202403, tcSomenteAtivos, "", "BDCODCLA is null"));
    EXPECT_FALSE(ponto->GetFiltroRelatorio("BDCODEMP = 2", "", 202403, tcTodosFuncionarios));
}
