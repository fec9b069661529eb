// The partners of a company at the session's competence month, as the internship query names the
// supervising partner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

// Seeds four partner rows, then moves the session's month on one pooled connection and checks
// which partner codes of company 1 the view returns.
class SociosRefTest : public DbTest {};

TEST_F(SociosRefTest, PartnersInTheCompanyAtTheMonth) {
    ASSERT_EQ(TDAOFactory::Executa_Script({
                  "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDREFINISOC, BDREFFIMSOC) values (1, 1, "
                  "'Desde sempre', null, null)",
                  "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDREFINISOC, BDREFFIMSOC) values (1, 2, "
                  "'Entra 202403', 202403, 0)",
                  "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDREFINISOC, BDREFFIMSOC) values (1, 3, "
                  "'Sai 202402', 202001, 202402)",
                  "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDREFINISOC, BDREFFIMSOC) values (2, 1, "
                  "'Outra empresa', 202001, null)",
              }),
              "");
    TSQLMGRDoPool sql;
    struct Caso {
        int Ref;
        std::vector<int> Socios;
    };
    // Both end months count: partner 3, ending in 202402, is still listed for 202402 and gone in
    // 202403, the month partner 2 enters. Partner 2's end of 0 reads as open, like partner 1's
    // nulls.
    for (const Caso& c : std::vector<Caso>{{202401, {1, 3}}, {202402, {1, 3}}, {202403, {1, 2}}, {0, {1, 2, 3}}}) {
        SCOPED_TRACE(c.Ref);
        // Month 0 clears the session variable instead, because the same connection would still
        // hold 202403 from the case before. With no month the view applies no period, so partner 3
        // comes back beside partner 2.
        if (c.Ref) sql->SetCompentencia(c.Ref);
        else sql->CommandText("select rdb$set_context('USER_SESSION', 'W_ANOMES', null) from rdb$database", 0);
        sql->CommandText("select BDCODSOC from VW_EMPRESAS_TSOC_REF where BDCODEMP = 1 order by BDCODSOC", 0);
        std::vector<int> r;
        for (sql->First(); !sql->Eof(); sql->Next()) r.push_back(sql->FieldByName("BDCODSOC").AsInteger());
        EXPECT_EQ(r, c.Socios);
    }
}
