// Working schedules as text: the per-day texts and summary, the contract descriptions of every
// kind with their cache, one pair's time, the total hours and the weekly rest days, on schedules
// stored in the database.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uQevLink.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

std::string S(int v) { return IntToStr(v); }

// Daily schedules: 1 08-12 and 13-17; 2 08-12; 3 07-19; 4 22-02 and 03-06 (night); 5 08-10,
// 10:15-12 and 13-17 (two breaks).
std::vector<std::string> Diarios() {
    struct P {
        int Qhh, Seq;
        const char *Ent, *Sai;
    } pares[] = {{1, 1, "08:00", "12:00"}, {1, 2, "13:00", "17:00"}, {2, 1, "08:00", "12:00"},
                 {3, 1, "07:00", "19:00"}, {4, 1, "22:00", "02:00"}, {4, 2, "03:00", "06:00"},
                 {5, 1, "08:00", "10:00"}, {5, 2, "10:15", "12:00"}, {5, 3, "13:00", "17:00"}};
    std::vector<std::string> r;
    for (const auto& p : pares)
        r.push_back("insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (" + S(p.Qhh) +
                    ", " + S(p.Seq) + ", '" + p.Ent + "', '" + p.Sai + "')");
    return r;
}

// A time table of plan 1: the daily schedule of each weekday from Sunday (0: none) and its rest
// type; alternating days off as seven flags ("" none).
std::vector<std::string> Quadro(int qh, std::array<int, 7> diario, std::array<int, 7> dsr, const char* desc,
                                const std::string& folgas = "") {
    std::string alt = folgas.empty() ? "'FALSE'" : "'TRUE'";
    std::string fa;
    for (int d = 0; d < 7; ++d) fa += std::string(", '") + (folgas.size() == 7 && folgas[d] == 'x' ? "TRUE" : "FALSE") + "'";
    std::vector<std::string> r = {
        "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS, BDDOMINGOFA, BDSEGUNDAFA, "
        "BDTERCAFA, BDQUARTAFA, BDQUINTAFA, BDSEXTAFA, BDSABADOFA) values (1, " + S(qh) + ", '" + desc + "', " + alt +
        fa + ")"};
    for (int d = 0; d < 7; ++d)
        r.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, " +
                    S(qh) + ", " + S(d) + ", " + (diario[d] ? S(diario[d]) : std::string("null")) + ", " + S(dsr[d]) +
                    ")");
    return r;
}

std::string Vinculo(int emp, int col, int qh, int escala = 0) {
    return "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA) "
           "values (" + S(emp) + ", " + S(col) + ", '2020-01-01', 1, " + S(qh) + ", " + S(escala) + ")";
}

const std::array<int, 7> kSemana = {1, 0, 0, 0, 0, 0, 2};  // rest types: Sunday weekly, Saturday compensated

}  // namespace

class HorariosColConTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = Diarios();
        auto junta = [&](std::vector<std::string> v) { s.insert(s.end(), v.begin(), v.end()); };
        // 1: Monday to Friday two pairs, Saturday one, Sunday weekly rest.
        junta(Quadro(1, {0, 1, 1, 1, 1, 1, 2}, {1, 0, 0, 0, 0, 0, 0}, "Comercial"));
        // 2: every day 07-19 (a rotating scale on the link).
        junta(Quadro(2, {3, 3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 0, 0}, "Doze horas"));
        // 3: night Monday to Friday.
        junta(Quadro(3, {0, 4, 4, 4, 4, 4, 0}, {1, 0, 0, 0, 0, 0, 1}, "Noturno"));
        // 4: Saturday and Sunday only.
        junta(Quadro(4, {2, 0, 0, 0, 0, 0, 2}, {0, 1, 1, 1, 1, 1, 0}, "Fim de semana"));
        // 5: Monday, Wednesday, Friday two pairs; Tuesday and Thursday one.
        junta(Quadro(5, {0, 1, 2, 1, 2, 1, 0}, {1, 0, 0, 0, 0, 0, 1}, "Alternado"));
        // 6: the same pair all week.
        junta(Quadro(6, {2, 2, 2, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 0, 0}, "Manhãs"));
        // 7: Monday to Friday, days off alternating on Sunday and Saturday.
        junta(Quadro(7, {0, 1, 1, 1, 1, 1, 0}, {1, 0, 0, 0, 0, 0, 1}, "Folgas", "x.....x"));
        // 8: Wednesday only, days off alternating on Monday.
        junta(Quadro(8, {0, 0, 0, 2, 0, 0, 0}, {1, 1, 1, 0, 1, 1, 1}, "Quarta", ".x....."));
        // 9: Monday to Friday, Sunday weekly rest, Saturday compensated.
        junta(Quadro(9, {0, 1, 1, 1, 1, 1, 0}, kSemana, "Compensa"));
        // 10: two breaks Monday to Friday.
        junta(Quadro(10, {0, 5, 5, 5, 5, 5, 0}, {1, 0, 0, 0, 0, 0, 1}, "Dois intervalos"));
        // 11: night on Monday only.
        junta(Quadro(11, {0, 4, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, "Uma noite"));
        for (int c = 1; c <= 11; ++c) s.push_back(Vinculo(1, c, c, c == 2 ? 1 : 0));
        s.push_back(Vinculo(1, 12, 1));   // a second employee on table 1
        s.push_back(Vinculo(2, 1, 1));    // another company
        // The company's plan of time tables for the rest days; employee 20 has no link row.
        s.push_back("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (1, 202001, 1)");
        Script(s);
    }
};

TEST_F(HorariosColConTest, PerDayTextsAndSummary) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    struct Caso {
        int Col;
        bool DSR, Completo;
        const char* Resumo;
        std::array<const char*, 7> Dias;
    } casos[] = {
        {1, false, false,
         "Segunda-feira a Sexta-feira 08:00 às 12:00 - 13:00 às 17:00. Sábado 08:00 às 12:00. ",
         {"", "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00",
          "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00"}},
        // The weekly rest and the compensated day marked.
        {9, true, false, "Segunda-feira a Sexta-feira 08:00 às 12:00 - 13:00 às 17:00. ",
         {"Descanso semanal", "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00",
          "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00",
          "Compensado"}},
        // A single working day is named alone; alternating days off close the summary.
        {8, false, false, "Quarta-feira 08:00 às 12:00.  Folga alternada.", {"", "", "", "08:00 às 12:00", "", "", ""}},
        {6, false, false, "Domingo a Sábado 08:00 às 12:00. ",
         {"08:00 às 12:00", "08:00 às 12:00", "08:00 às 12:00", "08:00 às 12:00", "08:00 às 12:00", "08:00 às 12:00",
          "08:00 às 12:00"}},
        {2, false, false, "Horário diário: 07:00 às 19:00. Folga conforme escala de revezamento. ",
         {"07:00 às 19:00", "07:00 às 19:00", "07:00 às 19:00", "07:00 às 19:00", "07:00 às 19:00", "07:00 às 19:00",
          "07:00 às 19:00"}},
        // The complete description is the time table's own.
        {1, false, true, "Comercial",
         {"", "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00",
          "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00 - 13:00 às 17:00", "08:00 às 12:00"}},
        // No schedule: nothing.
        {20, true, false, ". ", {"", "", "", "", "", "", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(S(c.Col));
        std::array<std::string, 7> dias;
        dias.fill("lixo");
        std::string resumo = "lixo";
        m->GetHorarios(1, c.Col, dias, resumo, c.DSR, c.Completo);
        EXPECT_EQ(resumo, c.Resumo);
        for (int d = 0; d < 7; ++d) EXPECT_EQ(dias[d], c.Dias[d]) << d;
    }
}

TEST_F(HorariosColConTest, ContractDescriptionsOfEveryKind) {
    const std::string semana = "08:00 às 12:00 e das 13:00 às 17:00";
    const std::string intervalo = ", com 60 minutos de intervalo para repouso e alimentação";
    struct Caso {
        int Col, Tipo, Dia;
        std::string Texto;
    } casos[] = {
        {1, 0, 0, "08:00 às 17:00" + intervalo},
        {3, 0, 0, "22:00 às 06:00" + intervalo},
        {6, 0, 0, "08:00 às 12:00"},
        {1, 1, 0,
         "Segunda: " + semana + "\r\nTerça: " + semana + "\r\nQuarta: " + semana + "\r\nQuinta: " + semana +
             "\r\nSexta: " + semana + "\r\nSábado: 08:00 às 12:00\r\n"},
        // A rotating scale: Sunday first and unlabelled, cut after the first ".".
        {2, 1, 0, "07:00 às 19:00 folgas conforme escala de revezamento."},
        {7, 1, 0,
         "Segunda: " + semana + "\r\nTerça: " + semana + "\r\nQuarta: " + semana + "\r\nQuinta: " + semana +
             "\r\nSexta: " + semana + "\r\n\r\n\r\nFolgas alternadas aos Domingos e Sábados"},
        {1, 2, 0, "Segunda à Sexta das " + semana + intervalo + ", Sábado das 08:00 às 12:00 "},
        {3, 2, 0, "Segunda à Sexta das 22:00 às 02:00 e das 03:00 às 06:00" + intervalo + " "},
        {11, 2, 0, "Segunda das 22:00 às 02:00 e das 03:00 às 06:00" + intervalo + " "},
        {4, 2, 0, "Sábado à Domingo das 08:00 às 12:00 "},
        {5, 2, 0, "Segunda à Sexta das " + semana + intervalo + ", Terça à Quinta das 08:00 às 12:00 "},
        {6, 2, 0, "Domingo à Sábado das 08:00 às 12:00 "},
        {7, 2, 0, "Segunda à Sexta das " + semana + intervalo + ", folgas alternadas aos Domingos e Sábados "},
        {8, 2, 0, "Quarta das 08:00 às 12:00, folgas alternadas as Segundas "},
        {2, 2, 0, "07:00 às 19:00 folgas conforme escala de revezamento."},
        {1, 3, 0, "Domingo"},
        {7, 3, 0, "Domingo, Sábado"},
        {1, 4, 0, "Segunda, Terça, Quarta, Quinta, Sexta " + semana + ", Sábado 08:00 às 12:00"},
        {9, 5, 0,
         "Domingo: Descanso semanal\r\nSegunda: " + semana + "\r\nTerça: " + semana + "\r\nQuarta: " + semana +
             "\r\nQuinta: " + semana + "\r\nSexta: " + semana + "\r\nSábado: Compensado\r\n"},
        {9, 6, 0, "Domingo, Segunda, Terça, Quarta, Quinta, Sexta"},
        {1, 6, 0, ""},
        {9, 7, 0, "Domingo"},
        {9, 8, 0, "Sábado"},
        {1, 8, 0, ""},
        {1, 9, 0, "Comercial"},
        // One weekday: its text alone.
        {1, 1, 2, semana},
        {1, 2, 7, "08:00 às 12:00"},
        {1, 3, 1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("col " + S(c.Col) + " tipo " + S(c.Tipo) + " dia " + S(c.Dia));
        TComponent owner;
        TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
        EXPECT_EQ(m->GetHorariosContratoIndeterminado(&owner, 1, c.Col, c.Tipo, c.Dia), c.Texto);
    }
}

TEST_F(HorariosColConTest, TheCacheAnswersForOneCompanyKindAndWeekday) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    EXPECT_EQ(m->GetHorariosContratoIndeterminado(&owner, 1, 1, 2, 2), "08:00 às 12:00 e das 13:00 às 17:00");
    // Another employee of the same company, kind and weekday: no statement.
    const uint64_t antes = TFBConnection::StatementsRun();
    EXPECT_EQ(m->GetHorariosContratoIndeterminado(&owner, 1, 12, 2, 2), "08:00 às 12:00 e das 13:00 às 17:00");
    EXPECT_EQ(m->GetHorariosContratoIndeterminado(&owner, 1, 99, 2, 2), " ");
    EXPECT_EQ(TFBConnection::StatementsRun(), antes);
    // Another weekday is another text (Saturday), built again.
    EXPECT_EQ(m->GetHorariosContratoIndeterminado(&owner, 1, 1, 2, 7), "08:00 às 12:00");
    EXPECT_GT(TFBConnection::StatementsRun(), antes);
    // Another company; a company without schedules answers the empty text.
    EXPECT_EQ(m->GetHorariosContratoIndeterminado(&owner, 2, 1, 3, 0), "Domingo");
    EXPECT_EQ(m->GetHorariosContratoIndeterminado(&owner, 3, 1, 3, 0), "");
    EXPECT_EQ(m->GetEmpresaAnterior(), 3);
    EXPECT_THROW(m->GetHorariosContratoIndeterminado(&owner, 1, 1, 10, 0), Exception);
}

TEST_F(HorariosColConTest, PairTimesTotalsAndRestDays) {
    TComponent owner;
    struct Caso {
        int Col, Dia, Par;
        bool Entrada;
        const char* Hora;
    } pares[] = {{1, 0, 2, false, "17:00"}, {1, 7, 1, true, "08:00"}, {1, 7, 2, true, ""},
                 {4, 0, 1, true, "08:00"},  {10, 3, 3, false, "17:00"}, {1, 0, 0, true, ""}};
    for (const auto& c : pares) {
        SCOPED_TRACE(S(c.Col) + "/" + S(c.Dia) + "/" + S(c.Par));
        EXPECT_EQ(TRH_COLCONMGR::QuadroHora(&owner, 1, c.Col, c.Dia, c.Par, c.Entrada), c.Hora);
    }
    EXPECT_EQ(TRH_COLCONMGR::GetTotalHoras(&owner, 1, 7, 1, 0), "40:00");
    EXPECT_EQ(TRH_COLCONMGR::GetTotalHoras(&owner, 1, 7, 0, 0), "200:00");
    EXPECT_EQ(TRH_COLCONMGR::GetTotalHoras(&owner, 1, 7, 2, 2), "08:00");
    EXPECT_EQ(TRH_COLCONMGR::GetTotalHoras(&owner, 1, 7, 2, 1), "00:00");
    EXPECT_EQ(TRH_COLCONMGR::GetTotalHoras(&owner, 1, 1, 1, 0), "44:00");
    EXPECT_EQ(TRH_COLCONMGR::GetTotalHoras(&owner, 1, 3, 2, 2), "07:00");
    EXPECT_EQ(TRH_COLCONMGR::GetTotalHoras(&owner, 1, 7, 5, 0), "");

    bool semQuadro = false;
    EXPECT_EQ(TRH_COLCONMGR::GetDiasDeDescanco(&owner, 1, 9, 202306, semQuadro), (std::vector<int>{0}));
    EXPECT_FALSE(semQuadro);
    EXPECT_EQ(TRH_COLCONMGR::GetDiasDeDescanco(&owner, 1, 8, 202306, semQuadro), (std::vector<int>{0, 1, 2, 4, 5, 6}));
    EXPECT_TRUE(TRH_COLCONMGR::GetDiasDeDescanco(&owner, 1, 20, 202306, semQuadro).empty());
    EXPECT_TRUE(semQuadro);
    // A company without a plan of time tables has none either.
    EXPECT_TRUE(TRH_COLCONMGR::GetDiasDeDescanco(&owner, 2, 1, 202306, semQuadro).empty());
    EXPECT_TRUE(semQuadro);
}

TEST_F(HorariosColConTest, TheDebugListOnlyUnderProjectDebug) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ondrel-horarios-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    SetProjectDebug(false, dir.string());
    m->GetHorariosContratoIndeterminado(&owner, 2, 1, 3, 0);
    EXPECT_FALSE(fs::exists(dir / "Lista.txt"));
    SetProjectDebug(true, dir.string());
    m->GetHorariosContratoIndeterminado(&owner, 2, 1, 7, 0);
    SetProjectDebug(false);
    std::ifstream f(dir / "Lista.txt");
    std::stringstream b;
    b << f.rdbuf();
    EXPECT_EQ(b.str(), "Empresa     : 2\r\nColaborador : 1\r\nHorário     : Domingo\r\nTipo        : 7\r\n\r\n");
    fs::remove_all(dir);
}
