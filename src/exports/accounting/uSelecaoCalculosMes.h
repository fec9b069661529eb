#pragma once
// The month's payroll runs as the accounting exports read them: one select per run (monthly
// payroll, vacation by payment month, salary advance, complementary payroll, 13th salary, its
// advance and complement, profit sharing), each tagged by its run literal, joined with "union all"
// so that two identical rows of two runs both count.
#include <string>

#include "framework/Currency.h"

namespace ondrel {

// The union of the eight runs' net, FGTS and income-tax rows of the month (yyyymm) with each
// contract's admission, termination and worker class. prCondEmp: the company condition on
// "col.bdcodemp" (empty: every company). With prComINSS each select also gives the six
// social-security columns BDBINSS, BDINSS, BDBINSS13, BDINSS13, BDBINSSFEFOL, BDINSSFEFOL.
std::string GetUnionCalculosMes(int prReferencia, const std::string& prCondEmp, bool prComINSS);

// The same runs at pay-item level (bdcodemp, bdcodcol, bdcodver, bdval, bdtipocalc), wrapped with
// each pay item's classification and its type, PIS and GPS-base flags, ordered by company,
// employee and pay item. prCondEmp: the company condition on "v.bdcodemp".
std::string GetSqlVerbasCalculosMes(int prReferencia, const std::string& prCondEmp);

class TDAOFactory;
class TEdit_Codigo_Search_QEV;

// The company condition the screen's company edit gives on a column (empty without a choice).
std::string CondicaoEmpresaExportacao(const TEdit_Codigo_Search_QEV* prEdit, const std::string& prCampo);

// The company's pay items flagged for salaries and services, by pay item.
std::string GetSqlVerbasSalSer(int prEmpresa);

// A pay item of a run as the flagged pay items see it: whether it is flagged, its amount signed by
// its kind (earning +, any other -), and the account it is also posted to (0 none).
struct TVerbaSalSerLida {
    bool Achou = false;
    bool SomaSalSer = false;
    Currency Assinado;
    int Conta = 0;
};
TVerbaSalSerLida LeVerbaSalSer(TDAOFactory& prVerbasSalSer, int prCodVer, Currency prValor, int prTipoCodVer);

}  // namespace ondrel
