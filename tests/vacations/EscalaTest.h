#pragma once
// Shared by the tests of the start rule and of the vacation schedule: company 1 with a plan of
// time tables; table 1 rests on Saturday and Sunday, table 2 on Wednesday, Saturday and Sunday;
// employee 1 on table 1, employee 2 on table 2, employee 3 without a table. The fixture empties
// what it and the schedule write.
#include <string>
#include <vector>

#include "vacations/FeriasTest.h"

namespace ondrel::test {

class EscalaTest : public FeriasTest {
protected:
    void SetUp() override {
        FeriasTest::SetUp();
        std::vector<std::string> s = {
            "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (1, 202001, 1)",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 2, 'Quarta livre')"};
        for (int dia = 0; dia < 7; ++dia) {
            const bool desc1 = dia == 0 || dia == 6, desc2 = desc1 || dia == 3;
            s.push_back(DiaQuadro(1, dia, desc1));
            s.push_back(DiaQuadro(2, dia, desc2));
        }
        s.push_back(Vinculo(1, 1));
        s.push_back(Vinculo(2, 2));
        Script(s);
    }
    void TearDown() override {
        Script({"delete from KRHF_BASE_TEMPVINC", "delete from KRH_BASE_TQH", "delete from KRH_BASE_TQH_DIAS",
                "delete from KRH_EMP_TCOL_VINCDIA", "delete from KRH_EMP_TAVISOFERIAS", "delete from CENTROS_TPCC",
                "delete from KRH_EMP_TCOL_VINC"});
        FeriasTest::TearDown();
    }
    static std::string DiaQuadro(int qh, int dia, bool descanso) {
        return "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, " +
               IntToStr(qh) + ", " + IntToStr(dia) + ", " + (descanso ? "null" : "1") + ", " + (descanso ? "1" : "0") +
               ")";
    }
    static std::string Vinculo(int col, int qh, int emp = 1) {
        return "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (" +
               IntToStr(emp) + ", " + IntToStr(col) + ", '2000-01-01', 1, " + IntToStr(qh) + ")";
    }
    static std::string FeriadoEmpresa(int ddmm, int emp = 1) {
        return "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (" + IntToStr(emp) + ", " +
               IntToStr(ddmm) + ", 0)";
    }
};

}  // namespace ondrel::test
