/*
 * Turns an in-memory scenario into insert statements, so that the evaluation reading from the
 * database can be compared with the one fed from memory. A test fills a DadosTeste and a RegrasDb,
 * applies the rules to the in-memory configuration with Aplica, and runs the text of
 * LinhasDoCenario through Script. The rows always describe company 1 and employee 1, with rules
 * and registrations in force from January 2000. After each test PontoDbTest empties the tables of
 * TabelasDoPonto, so a table that gains rows here must be in that list too.
 */
#pragma once
// The in-memory fixtures of the evaluation written as rows of the real schema: company, employee,
// union with its night window, time table, schedule assignment, pay items, time rules and stored
// punches, so that the database edition evaluates the same month.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Codigos.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"
#include "time/uApuracaoPontoMirto.h"

namespace ondrel::teste {

// The assertion is fatal only for this function: on a failed script it returns from Script, and
// the caller goes on with its next line. A test that cannot continue without the rows has to check
// for the failure itself.
inline void Script(const std::vector<std::string>& prLinhas) {
    ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), "");
}

// The quotes are part of the result, so callers join it to the statement without adding their own.
inline std::string DataBD(TDateTime d) { return "'" + FormatDateTime("yyyy-mm-dd", d) + "'"; }

// The time rules a scenario sets on both editions.
struct RegrasDb {
    int TolFal = 0, TolHe = 0, Arredonda = 0;
    // Each field here is used twice, by Aplica for the in-memory edition and by LinhasDoCenario
    // for the rows. A new rule needs both, or the two editions evaluate different months.
    bool Artigo58 = false, DescFalHe = false;
    bool DSRDias = false;   // whole-day absences cost the week's rest, in days
    bool HMM = false;       // the company keeps hours as H.MM
    void Aplica(TConfigPontoQEV& c) const {
        RegrasBase(c);
        c.wMinTolFal = TolFal;
        c.wMinTolHe = TolHe;
        c.wMinArre = Arredonda;
        c.wTolArtigo58 = Artigo58;
        c.wDescFalHe = DescFalHe;
        // Without DSRDias the field keeps its default, since RegrasBase sets no weekly-rest item.
        // The same flag chooses the value of BDVERBADESCDSRDIA in the rows.
        if (DSRDias) c.wVerbaDescDSR = vDSR;
        c.wRefHorEmp = HMM;
    }
};

// The numbers are those stored in BDTIPOREFVER, so they are written out case by case and do not
// depend on the order of the enumeration. A type outside the list gives 9.
inline int TipoRefBD(TTipoRefVerba t) {
    switch (t) {
        case rvpValor: return 0;
        case rvpHora: return 1;
        case rvpDia: return 2;
        case rvpQuantidade: return 3;
        case rvpPercentual: return 4;
        default: return 9;
    }
}

// Rows of company 1, employee 1 for the scenario; prRefInicial is the first month of the rows
// kept by month.
inline std::vector<std::string> LinhasDoCenario(const DadosTeste& d, const RegrasDb& r, int prRefPonto) {
    // Company, union, schedule and rules are written in one block, with dated rows starting in
    // January 2000 so that they cover any later month. An admission date left at 0 becomes
    // 2000-01-01. The night window is a time of day only, hence the day 1899-12-30, which is day
    // zero of a TDateTime.
    std::vector<std::string> s = {
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa', 0)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID) values (1, 200001, 'Empresa', 10)",
        std::string("insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP, BDMESDSREMP, BDFECHAMESEMP) "
                    "values (1, 200001, '") + (r.HMM ? "TRUE" : "FALSE") + "', 0, " +
            IntToStr(d.Fun.DiaFechamento) + ")",
        "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (10, 'Cidade', 35)",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 1, " +
            DataBD(d.Fun.DataAdmissao.Val == 0 ? D(2000, 1, 1) : d.Fun.DataAdmissao) + ")",
        "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASDIARIASCOL) values (1, 1, "
        "200001, " + std::string(d.Fun.Horista ? "2" : "0") + ", " + CurrToStrDot(d.Fun.HorasDiarias) + ")",
        "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (1, 'Sindicato')",
        "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDINIHORANOTST, BDFIMHORANOTST) values (1, 200001, "
        "'1899-12-30 22:00', '1899-12-30 05:00')",
        "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 200001, 1)",
        "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, 1, "
        "'2000-01-01', 1, 1)",
        // Rules of every company and union from 2000 on.
        "insert into KRHP_BASE_CONF (BDCODEMP, BDCODSINTRAB) values (0, 0)",
        "insert into KRHP_BASE_CONF_REF (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDDESCFALHE, BDARTIGO58, BDMINTOLFALTA, "
        "BDMINTOLHORAEXTRA, BDMINARREDONDA) values (0, 0, 200001, '" +
            std::string(r.DescFalHe ? "TRUE" : "FALSE") + "', '" + (r.Artigo58 ? "TRUE" : "FALSE") + "', " +
            IntToStr(r.TolFal) + ", " + IntToStr(r.TolHe) + ", " + IntToStr(r.Arredonda) + ")",
        "insert into KRHP_BASE_CONF_VERBA (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDVERBAHE, BDVERBAHENOT, BDVERBAHEDOM, "
        "BDVERBAHEDOMNOT, BDVERBADESCDSRHOR, BDVERBADESCDSRDIA) values (0, 0, 200001, 30, 31, 32, 33, 2, " +
            std::string(r.DSRDias ? "0" : "1") + ")",
    };
    // Absence and rest pay items of the company by classification.
    const std::pair<int, const char*> classes[] = {{vNJHor, "0.007.0.1"}, {vNJDia, "0.007.0.0"},
                                                   {vJTHor, "0.007.1.1"}, {vJTDia, "0.007.1.0"},
                                                   {vDSR, "0.007.2.0"},   {vDSRHs, "0.007.2.1"}};
    // Numbers the company's pay items from 1 in the order of the table above, so the six
    // classifications get codes 1 to 6.
    int n = 1;
    for (const auto& [v, c] : classes)
        s.push_back("insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, "
                    "BDCOMFGTS, BDINTERMITENTE, BDAULISTA) values (1, " +
                    IntToStr(n++) + ", " + IntToStr(v) + ", '" + c + "', 'TRUE', 'FALSE', 'FALSE')");
    // Only items registered in the scenario get rows, so d.Verbas has to be filled before this
    // function is called.
    for (const auto& [codigo, v] : d.Verbas) {
        // The ending 10 + codigo % 90 always has two digits, which keeps the classifications
        // equally long: item 30 gives 0.001.0.0.040 and item 10, an unjustified absence,
        // 0.007.0.1.020. Codes 90 apart, such as 10 and 100, share an ending.
        const std::string cla = v.IsFaltaNJust ? "0.007.0.1.0" + IntToStr(10 + codigo % 90) : "0.001.0.0.0" + IntToStr(10 + codigo % 90);
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (" + IntToStr(codigo) +
                    ", 'Verba " + IntToStr(codigo) + "', '" + cla + "')");
        s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDHEVER) values (" +
                    IntToStr(codigo) + ", 200001, " + IntToStr(TipoRefBD(v.TipoRef)) + ", " +
                    CurrToStrDot(v.PercHoraExtra) + ")");
    }
    // The time table of schedule 1: one daily schedule per weekday with times.
    const QuadroTeste& q = d.Quadros.at(1);
    // Only table 1 is written, the one the employee's assignment above points to. A scenario
    // without it stops at the lookup, since at() throws.
    for (int dia = 0; dia < 7; ++dia) {
        const std::string& t = q.Dias[size_t(dia)];
        std::vector<std::string> horas;
        // Steps of 6 are five characters of time plus one blank: "08:00 12:00 13:00 17:00" is cut
        // at 0, 6, 12 and 18. The text must have two-digit hours and single blanks, while
        // PontoTeste itself accepts repeated blanks.
        for (size_t i = 0; i < t.size(); i += 6) horas.push_back(t.substr(i, 5));
        // Each weekday has its own daily schedule, 100 for Sunday to 106 for Saturday, even when
        // the times are equal.
        const int codqhh = 100 + dia;
        // Weekly rest is tested first, so a weekday that is both rest and compensated is stored as
        // rest.
        const int tipo = d.DescansoSemana.count(dia) ? 1 : q.Compensado.Contem(dia) ? 2 : 0;
        // A day without times still needs its weekday row, with a null schedule, because the row
        // also carries the rest type.
        if (horas.empty()) {
            s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values "
                        "(1, 1, " + IntToStr(dia) + ", null, " + IntToStr(tipo) + ")");
            continue;
        }
        s.push_back("insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH, BDHORFLEXIVEL, BDINTERVARIAVEL) values (" +
                    IntToStr(codqhh) + ", 'Dia " + IntToStr(dia) + "', 0, 0)");
        // Times are taken in pairs, entry and exit, numbered from 1: 08:00-12:00 is period 1 and
        // 13:00-17:00 period 2. A last time without a partner is not written.
        for (size_t i = 0; i + 1 < horas.size(); i += 2)
            s.push_back("insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (" +
                        IntToStr(codqhh) + ", " + IntToStr(int(i / 2) + 1) + ", '" + horas[i] + "', '" +
                        horas[i + 1] + "')");
        s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, " +
                    IntToStr(dia) + ", " + IntToStr(codqhh) + ", " + IntToStr(tipo) + ")");
    }
    for (const auto& f : d.FeriadosEmp) {
        // The counter is static and goes on growing between calls, so holiday codes do not repeat
        // within one run of the program. Tests should not count on a given code.
        static int cod = 1;
        // Holidays are kept as "yyyymmdd", so 20150501 is cut into 2015-05-01.
        s.push_back("insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (" + IntToStr(cod++) + ", '" +
                    f.substr(0, 4) + "-" + f.substr(4, 2) + "-" + f.substr(6, 2) + "', 'Feriado')");
    }
    // Stored punches: one sheet day per date, the punches by column.
    std::map<int, std::vector<const THorarioPonto*>> porDia;
    // Truncating to the whole day puts all punches of a date in one group, and the map orders the
    // groups by date. Within a group the scenario's order is kept, as it becomes the column
    // number. The pointers refer to d.Pontos, which does not change here.
    for (const auto& p : d.Pontos) porDia[int(p.wData.Val)].push_back(&p);
    // Links each sheet day to its punches. It restarts at 1 on every call, so two scenarios loaded
    // without cleaning in between would repeat the codes.
    int64_t codigo = 1;
    for (const auto& [dia, ps] : porDia) {
        const TDateTime dt = TDateTime(double(dia));
        const int ref = YearOf(dt) * 100 + MonthOf(dt);
        s.push_back("insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO, BDORDEM) values (" +
                    IntToStr(codigo) + ", 1, 1, " + DataBD(dt) + ", " + IntToStr(ref == prRefPonto ? ref : ref) + ", 0)");
        for (size_t c = 0; c < ps.size(); ++c) {
            // A punch that is not Marcado and whose type converts to 0 is stored as -1, which
            // keeps it apart from a marked punch of that type, stored as 0. Other types are stored
            // as they are.
            const int tipo = fTipoFaltaToInt(ps[c]->wTipoFalta);
            s.push_back("insert into KRHP_EMP_PONTO_HORA (BDCODPONTO, BDCOLUNA, BDHORA, BDTIPOFALTA, BDORIGEM) values (" +
                        IntToStr(codigo) + ", " + IntToStr(int(c)) + ", '" + ps[c]->wHora + "', " +
                        IntToStr(!ps[c]->Marcado && tipo == 0 ? -1 : tipo) + ", 1)");
        }
        ++codigo;
    }
    return s;
}

// The tables the fixtures write, the employees before their company (which is not deleted while it has any).
inline const std::vector<std::string>& TabelasDoPonto() {
    // Built once and shared by all tests. The order matters at the start, with KRH_EMP_TCOLCON
    // ahead of TEMPRESAS, so new tables are better added at the end.
    static const std::vector<std::string> t = {
        "KRH_EMP_TCOLCON", "TEMPRESAS", "TEMPRESAS_REF", "KRHF_BASE_TEMPCALC", "TCIDADE", "KRHF_EMP_TCOL_CALC",
        "KRH_BASE_TSINDTRAB", "KRH_BASE_TSINDTREF", "KRH_EMP_TCOL_VINC", "KRH_BASE_TQH", "KRH_BASE_TQH_DIAS",
        "KRH_BASE_TQH_HORARIO", "KRH_BASE_TQH_HORAS", "KRH_EMP_TCOL_VINCDIA", "KRHP_BASE_CONF", "KRHP_BASE_CONF_REF",
        "KRHP_BASE_CONF_VERBA", "KRHP_BASE_CONF_DET_REF", "KRHF_BASE_TVERBASEMP", "KRH_BASE_TVERBAS",
        "KRH_BASE_TVERBAS_REF", "TFERIADOS", "KRHP_EMP_PONTO", "KRHP_EMP_PONTO_HORA", "KRHP_EMP_PONTO_VERBA",
        "KRHP_EMP_PONTO_MANUAL", "KRH_EMP_TFALTAS_ITENS", "KRH_EMP_TFALTAS", "KRHF_EMP_TPLANLANC",
        "KRH_CAD_TIPOREVEZAMENTO", "KRH_EMP_TSITCOL", "KRH_EMP_TFERIAS", "KRHF_EMP_TCOLCON_FGTSGPS",
        "KRH_EMP_TINTERMITENTE", "KRH_EMP_TINTERMITENTE_ACEI", "KRH_EMP_TINTERMITENTE_QHDIAS",
        "KRH_BASE_TPLA_TCONTRATO"};
    return t;
}

class PontoDbTest : public ondrel::test::DbTest {
protected:
    void SetUp() override { LimpaDialogosRegistrados(); }
    void TearDown() override {
        // The deletes have no condition, so rows the evaluation or the test itself wrote go too.
        // GoogleTest also calls TearDown after a failed assertion in the test body, so a failing
        // test leaves no rows behind.
        std::vector<std::string> s;
        for (const auto& t : TabelasDoPonto()) s.push_back("delete from " + t);
        Script(s);
    }
    // Reads the first column of the first row as an integer, which suits a "select count(*)".
    static int Conta(const std::string& prSQL) {
        TSQLMGRDoPool q;
        q->CommandText(prSQL, 0);
        return int(q->GetInstanceFactory()->Fields(0).AsInteger());
    }
};

}  // namespace ondrel::teste
