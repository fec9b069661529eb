/*
 * Builds insert statements as text for the vacation tables and gives the tests a fixture that
 * prepares two companies and cleans up afterwards. The builders run nothing; a test passes their
 * results to Script, often several at once and in the order it needs. Dates go in as mm/dd/yyyy
 * text, and the optional ones pass through Q, which turns an empty string into null. A fixture
 * derived from FeriasTest that overrides SetUp or TearDown must call the base method too.
 */
#pragma once
// Shared by the vacation tests: rows of the tables the engine reads, written with their column
// names, and a fixture that empties them after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"

namespace ondrel::test {

inline TDateTime D(int a, int m, int d) { return EncodeDate(a, m, d); }
inline std::string Q(const std::string& s) { return s.empty() ? std::string("null") : "'" + s + "'"; }

// An employee contract: admission (mm/dd/yyyy) and, optionally, the registered start of
// acquisition.
inline std::string Colaborador(int emp, int col, const std::string& adm, const std::string& iniAquis = "") {
    // The contract number is fixed at 0. The admission date is quoted directly and so must be
    // given, while an empty start of acquisition becomes null.
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATAINIAQUICOL) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", 0, '" + adm + "', " + Q(iniAquis) + ")";
}

// One vacation row with the columns the engine reads.
struct LinhaFerias {
    int Emp = 1, Col = 1;
    // Ini is required, as it is quoted without Q; an empty Fim is written as null.
    std::string Ini, Fim;          // acquisition period, mm/dd/yyyy
    int Cod = 1;
    std::string GozoIni, GozoFim, Pag;
    // Quantities are text placed in the statement without quotes, so a test can write a fraction
    // such as 7.5 exactly as SQL expects it.
    std::string Gozo = "0", Abono = "0", SaldoIni = "30", SaldoFim = "0", Faltas = "0";
    int RefAbono = 0;
    bool Coletivas = false;
    // Both must list the same number of entries in the same order, since one extends the columns
    // and the other the values.
    std::string Extra, ExtraVal;   // further columns and values, each starting with ", "
    // The processing date is no field of the struct: rows built here carry 01/01/2020, so Extra
    // must not name that column again.
    std::string Sql() const {
        return "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDFIMPERAQUISFE, BDCODFE, "
               "BDINIPERGOZOFE, BDFIMPERGOZOFE, BDDATAPAGFE, BDQTDGOZOFE, BDQTDABONOFE, BDSALDOINIFE, BDSALDOFIMFE, "
               "BDFALTASFE, BDREFPAGABOFE, BDCOLETIVASFE, BDDATAPROCFE" +
               Extra + ") values (" + IntToStr(Emp) + ", " + IntToStr(Col) + ", '" + Ini + "', " + Q(Fim) + ", " +
               IntToStr(Cod) + ", " + Q(GozoIni) + ", " + Q(GozoFim) + ", " + Q(Pag) + ", " + Gozo + ", " + Abono +
               ", " + SaldoIni + ", " + SaldoFim + ", " + Faltas + ", " + IntToStr(RefAbono) + ", '" +
               (Coletivas ? "TRUE" : "FALSE") + "', '01/01/2020'" + ExtraVal + ")";
    }
};

// A situation type with the settings the engine reads: group, loss or extension kind (1 costs the
// period, 2 extends it) and the loss threshold.
inline std::string TipoSituacao(int cod, int grupo, int tipoPerde, int diasPerde, bool suspensao = false) {
    return "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDTIPOPERDESIT, BDDIASPERDEPERAQUI, "
           "BDSUSPMP) values (" + IntToStr(cod) + ", 'Tipo " + IntToStr(cod) + "', " + IntToStr(grupo) + ", " +
           IntToStr(tipoPerde) + ", " + IntToStr(diasPerde) + ", '" + (suspensao ? "TRUE" : "FALSE") + "')";
}

inline std::string Falta(int emp, int col, const std::string& data, int tipo, int desc = 0,
                         const std::string& indevida = "FALSE", const std::string& horas = "8") {
    // The reference comes from fixed positions in the date: 07/15/2024 gives 2024 * 100 + 7 =
    // 202407. Month and day therefore need two digits each.
    const int ref = StrToInt(data.substr(6, 4)) * 100 + StrToInt(data.substr(0, 2));
    return "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
           "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", " + IntToStr(ref) + ", '" + data + "', " + IntToStr(tipo) +
           ", " + horas + ", 0, " + IntToStr(desc) + ", '" + indevida + "', 203)";
}

class FeriasTest : public DbTest {
protected:
    // Dialogs recorded by an earlier test are dropped first. The companies are written with update
    // or insert because TearDown leaves TEMPRESAS filled, and a plain insert would meet the
    // existing key. Their reference 190001 lies before the months the tests work with.
    void SetUp() override {
        LimpaDialogosRegistrados();
        // The companies of the contracts: the employee selection joins them.
        Script({"update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1') matching (BDCODEMP)",
                "update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa 2') matching (BDCODEMP)",
                "update or insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 190001) matching (BDCODEMP, BDREFEMP)",
                "update or insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (2, 190001) matching (BDCODEMP, BDREFEMP)"});
    }
    // Clears the SQL observer before the deletes. A test that writes to a table outside this list
    // has to empty it itself or in a derived fixture.
    void TearDown() override {
        SetObservadorSQL(nullptr);
        Script({"delete from KRH_EMP_TFERIAS", "delete from KRH_EMP_TFERIASREF", "delete from KRH_EMP_TFERIAS_COLETIVAS",
                "delete from KRH_EMP_TFERIAS_BCALC", "delete from KRH_EMP_TSALDOFERIAS", "delete from KRHF_EMP_TVERBAFE",
                "delete from KRHF_EMP_TVERBARFE", "delete from KRH_EMP_TDET_AVISOFERIAS",
                "delete from KRHF_EMP_TPROVISAOFERIAS", "delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TCOL_VINC",
                "delete from KRH_EMP_TCOLCON_VINC", "delete from KRH_EMP_TCOLCON_CAD", "delete from KRH_EMP_TSITCOL",
                "delete from KRH_BASE_TPREPSIT", "delete from KRH_BASE_TPREPSIT_DIA", "delete from KRH_EMP_TFALTAS_ITENS",
                "delete from KRH_EMP_TTRANSCOL", "delete from KRH_EMP_TRESCISAO", "delete from KRHF_BASE_TEMPCALC",
                "delete from KRH_BASE_TSIND_FERIAS", "delete from KRHF_BASE_TFERISIND", "delete from KRH_BASE_TSINDTRAB",
                "delete from KRHF_BASE_TFERIEMP", "delete from TFERIADOS", "delete from KRHF_EMP_TCOL_CALC",
                "delete from KRH_BASE_TCLASSE", "delete from TBLOQUEIO_LANCAMENTOS", "delete from TEMPRESAS_REF",
                "delete from KRH_BASE_TVERBAS_REF", "delete from KRHF_EMP_KALVO_PERIODO_FERIAS"});
    }
};

}  // namespace ondrel::test
