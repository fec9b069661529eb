#pragma once
// Shared by the HR parser tests: the company and employee rows most fixtures stand on, and two ways
// to get the parser of one employee in a month:
// - Carrega: the month loaded the way the payroll loads it (the context reads every side table and
//   binds its own parser to them);
// - Monta: a light context over the employees with a fresh parser bound to it and to the company's
//   settings only, to which a test binds just the side data its case is about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "parser/uParserRH.h"

namespace ondrel::test {

// A calculation context whose parser is the HR parser (the base context makes none of its own).
class TContextoComParser : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

// Company 1 in city 100 of state 35, its settings from 190001 on: closing on the calendar month
// unless the extra columns of KRHF_BASE_TEMPCALC say otherwise (prColunas starts with ", ", and
// prValores lists their values the same way).
inline std::vector<std::string> EmpresaRH(const std::string& prColunas = "", const std::string& prValores = "") {
    return {"update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1') matching (BDCODEMP)",
            "update or insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP') matching (BDCODUF)",
            "update or insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (100, 'Sede', 35) matching (BDCODCID)",
            "update or insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCID) values (1, 190001, 100) "
            "matching (BDCODEMP, BDREFEMP)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP" + prColunas +
                ") values (1, 190001, 0" + prValores + ")"};
}

// An employee of company 1 admitted on prAdmissao (mm/dd/yyyy), with extra columns as above.
inline std::string ColaboradorRH(int prCol, const std::string& prAdmissao, const std::string& prColunas = "",
                                 const std::string& prValores = "") {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL" + prColunas +
           ") values (1, " + IntToStr(prCol) + ", 0, '" + prAdmissao + "'" + prValores + ")";
}

// A manager over a statement, keyed as the calculation keys its side data.
// One absence entry of company 1 (date month/day/year); the weekly rest it costs is counted in
// days (0) unless told otherwise (1: hours).
inline std::string Falta(int col, const std::string& data, int tipo, int desc, bool indevida, const std::string& horas,
                         int dsr = 0) {
    const int ref = StrToInt(data.substr(6, 4)) * 100 + StrToInt(data.substr(0, 2));
    return "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
           "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, " +
           IntToStr(col) + ", " + IntToStr(ref) + ", '" + data + "', " + IntToStr(tipo) + ", " + horas + ", " +
           IntToStr(dsr) + ", " + IntToStr(desc) + ", '" + (indevida ? "TRUE" : "FALSE") + "', 203)";
}

inline TSQLMGR* AbreSQL(TComponent* prDono, const std::string& prSQL) {
    TSQLMGR* q = TSQLMGR::CreateMgr(prDono);
    q->CommandText(prSQL, 0);
    return q;
}

inline Variant AvaliaRH(TParserFormulaRH& prParser, const std::string& prFormula, int prRef = 202403) {
    return prParser.Execute(prFormula, 1, IntToStr(prRef), "", "", 0, "", nullptr);
}

// Whether the parser keeps a value under prChave for the month (employee 0 unless the value is
// kept per employee).
inline bool NaMemo(TParserFormulaRH& prParser, const std::string& prChave, int prEmp = 0, int prCol = 0,
                   int prRef = 202403) {
    int pos;
    return prParser.FListaForm->FormulaCalculada(prRef, prChave, pos, nullptr, prEmp, prCol);
}

class ParserRHFixture : public DbTest {
protected:
    // Empties the tables the parser tests fill; a suite adds its own through TabelasExtras.
    void TearDown() override {
        std::vector<std::string> s;
        for (const char* t : {"KRH_EMP_TCOLCON", "KRHF_BASE_TEMPCALC", "TEMPRESAS_REF", "TEMPRESAS",
                              "KRH_EMP_TFALTAS_ITENS", "TFERIADOS", "KRH_EMP_TSITCOL", "KRH_EMP_TFERIAS",
                              "KRH_EMP_TFERIASREF", "KRH_EMP_TRESCISAO", "KRH_EMP_TCOL_VINC", "KRH_EMP_TCOL_VINCDIA",
                              "KRH_BASE_TQH_HORAS", "KRH_BASE_TQH_DIAS", "KRH_BASE_TQH", "KRH_CAD_TIPOREVEZAMENTO",
                              "KRH_BASE_TSINDTRAB", "KRH_BASE_TSINDTREF", "KRH_BASE_TPREPSIT", "KRH_BASE_TPREPRESC",
                              "KRH_EMP_TINTERMITENTE", "KRH_EMP_TINTERMITENTE_ACEI", "KRHF_EMP_TCOLCON_FGTSGPS"})
            s.push_back(std::string("delete from ") + t);
        for (const std::string& t : TabelasExtras()) s.push_back("delete from " + t);
        Script(s);
    }
    virtual std::vector<std::string> TabelasExtras() const { return {}; }

    struct Calculo {
        TComponent Dono;
        TRHCOLAB_CONTR* Col = nullptr;
        TParserFormulaRH* Parser = nullptr;
        TEmpCalc* Emp = nullptr;
    };

    // The month prRef loaded the way the payroll loads it, standing on employee prCol.
    static void Carrega(Calculo& k, int prRef, int prCol) {
        k.Col = TRHCOLAB_CONTR::CreateCalc<TContextoComParser>(&k.Dono);
        TTabelasCalculo tab;
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        k.Col->Select_Calc(&k.Dono, prRef, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false,
                           nullptr, 0);
        ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(prCol)}));
        k.Parser = dynamic_cast<TParserFormulaRH*>(k.Col->Parser());
        ASSERT_NE(k.Parser, nullptr);
        k.Emp = dynamic_cast<TEmpCalc*>(k.Parser->FDAOEmp);
    }

    // A light context on the company's employees, standing on prCol, and a fresh parser bound to
    // it and to the company's settings of prRef; the company settings are read at creation. A
    // context class of the test's own (a preview calculation) and the parser's owner (a screen
    // that changes how it keeps values) may be given.
    template <class TContexto = TRHCOLAB_CONTR>
    static void Monta(Calculo& k, int prRef, int prCol, TComponent* prDonoParser = nullptr) {
        k.Col = TRHCOLAB_CONTR::CreateCalc<TContexto>(&k.Dono);
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        k.Col->SetReferencia(prRef);
        k.Col->Select_Sp_ColCon(prRef, "BDCODEMP = 1", "", "", "", "", "", nullptr, &par, tcTodosFuncionarios);
        ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(prCol)}));
        k.Emp = TEmpCalc::CreateMgr(&k.Dono, false);
        k.Emp->SelectCalc("BDCODEMP = 1", prRef);
        k.Parser = new TParserFormulaRH(prDonoParser ? prDonoParser : &k.Dono);
        k.Parser->SetReferencia(prRef);
        k.Parser->FColCon = k.Col;
        k.Parser->FDAOEmp = k.Emp;
    }

    // The company's absence entries and the holidays of 2024, bound to the parser as the
    // calculation binds them.
    static void LigaFaltasEFeriados(Calculo& k) {
        TFaltasItensMGR* fal = TFaltasItensMGR::CreateMgr(&k.Dono, false, false);
        fal->SelectFalRef("BDCODEMP = 1", "", "", "");
        TFeriadosMGR* feri = TFeriadosMGR::CreateMgr(&k.Dono, false);
        feri->SelectFer(202401, 202412);
        k.Parser->FDAOFal = fal;
        k.Parser->FDAOFeri = feri;
    }
};

}  // namespace ondrel::test
