// The autonomous-worker manager: the F9 search in its four shapes with its orders, run on the
// schema over workers with a CPF, a CNPJ and a micro-entrepreneur's CPF; the RPA consultation and
// receipt; the worker's name; the calculation's other data; the full-data export text with each
// group of columns; the diagnostic copies.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "people/uTercDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;
using ondrel::test::Competencia;

namespace {

// Rewinds the manager and walks it to the end, so the current row is lost and a caller that reads
// fields afterwards calls First() again. The set drops order and repeated codes: three rows of
// workers 1, 1 and 6 give {1, 6}, which is why tests that care about the number of rows also check
// RecordCount.
std::set<int> Codigos(TDAOFactory* prMgr, const char* prCampo = "BDCODTER") {
    std::set<int> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) r.insert(prMgr->FieldByName(prCampo).AsInteger());
    return r;
}

// The name is compared as the system table stores it, so it has to be given in upper case.
// RDB$RELATIONS lists views as well as tables, so either kind counts as existing.
bool ExisteRelacao(const std::string& prNome) {
    TSQLMGRDoPool sql;
    sql->Open("select count(*) N from RDB$RELATIONS where RDB$RELATION_NAME = ?", {Variant(prNome)});
    return sql->FieldByName("N").AsInteger() > 0;
}

// The size test comes first because the subtraction is unsigned: with an ending longer than the
// text it would wrap to a huge position and compare would throw. An empty ending matches any text.
bool Termina(const std::string& prTexto, const std::string& prFim) {
    return prTexto.size() >= prFim.size() && prTexto.compare(prTexto.size() - prFim.size(), prFim.size(), prFim) == 0;
}

// Builds a search request in one expression. With prMeio false the typed text must start the field
// (like 'JO%'); with true it may stand anywhere (like '%999%').
TSQLConsultaF9 Pedido(const std::string& prDigitou, const std::string& prCampoFiltro, const std::string& prOrdem,
                      bool prAsc, bool prMeio = false) {
    TSQLConsultaF9 r;
    r.prFiltroDigitou = prDigitou;
    r.prFiltraFieldName = prCampoFiltro;
    r.prOrderByField = prOrdem;
    r.prOrderByAcendente = prAsc;
    r.prFiltraPeloMeio = prMeio;
    return r;
}

// The text is cut just before the sub-select's "order by", since the tests append what differs
// from there. The competence 202403 is spelled out in it, so it matches only while that competence
// is set. The sub-select takes a worker's newest reference not after the competence: worker 1 has
// 202301 and 202405, and 202403 picks 202301.
const std::string kCabeca =
    "select X.BDCODTER, X.BDNOMETER BDNOMTER, X.BDCGCTER BDCPFTER, RH.BDCPFMEITER, DOCREF.BDPISTER, DOC.BDSTATUSQC, "
    "X.BDINATIVO from ( select * from TTERCEIRO_REF REF where REF.BDREFEMP = (select first 1 BDREFEMP from "
    "TTERCEIRO_REF where BDCODTER = REF.BDCODTER and BDREFEMP <= 202403";
// Starts with the parenthesis that closes the "from (" opened in kCabeca, so the two are used in
// that order with the inner conditions and order between them. The document tables are outer
// joins: worker 3 has no PIS row and still appears. The PIS follows the same nearest-reference
// rule, so 202403 reads worker 1's row of 202301 and not the one of 202406.
const std::string kJuncoes =
    ") X join TTERCEIRO TER on TER.BDCODTER = X.BDCODTER left outer join KRH_BASE_TTERC_DOC DOC on DOC.BDCODTER = "
    "X.BDCODTER left outer join KRH_BASE_TTERC_DOCREF DOCREF on DOCREF.BDCODTER = X.BDCODTER and DOCREF.BDREFTERC = "
    "(select first 1 BDREFTERC from KRH_BASE_TTERC_DOCREF where BDCODTER = X.BDCODTER and BDREFTERC <= 202403 order "
    "by BDREFTERC desc) left outer join TTERCEIRO_RH RH on RH.BDCODTER = X.BDCODTER ";
// The length counts the punctuation: '111.222.333-44' has 14 characters and '11.222.333/0001-44'
// has 18, so 14 means a CPF. Worker 3 passes by the second condition, while worker 4 has a CPF
// there too but classification 2 and stays out.
const std::string kFiltroTER =
    "where (char_length(TER.BDCGCTER) = 14) or ((char_length(RH.BDCPFMEITER) = 14) and (X.BDENQSIMPLESFEDTER = 3)) ";
// The same rule read from the reference row (X) instead of the main record (TER). The search by
// name is expected with this one, the empty search and the search by PIS with kFiltroTER.
const std::string kFiltroX =
    "where (char_length(X.BDCGCTER) = 14) or ((char_length(RH.BDCPFMEITER) = 14) and (X.BDENQSIMPLESFEDTER = 3)) ";

}  // namespace

// Third parties: 1 a CPF (accented name, renamed in 202405); 2 a CNPJ; 3 a CNPJ with a
// micro-entrepreneur's CPF, classification 3; 4 the same with classification 2; 5 a CPF registered
// only from 202405; 6 a CPF.
class TercTest : public DbTest {
protected:
    // Loaded once for the suite, so the sets and counts expected below depend on these rows and a
    // new worker or entry changes them. References lie on both sides of 202403 with different
    // values, so reading the wrong one shows: worker 1's PIS is 12345678901 from 202301 and
    // 99999999999 from 202406. The withheld bases of worker 1 in 202403 are 1000 in company 1 and
    // 500 in company 2; worker 6's 800 belongs to 202404.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa Um', '11.111.111/0001-11')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (1, '111.222.333-44')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (2, '11.222.333/0001-44')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (3, '22.333.444/0001-55')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (4, '33.444.555/0001-66')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (5, '555.666.777-88')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (6, '666.777.888-99')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER, BDLOGRTER, BDCODCID) values "
            "(1, 202301, 'José Ávila', '111.222.333-44', 'Rua', 10)",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER) values (1, 202405, 'José Ávila Neto', "
            "'111.222.333-44')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER) values (2, 202301, 'Loja Ltda', "
            "'11.222.333/0001-44')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER, BDENQSIMPLESFEDTER) values "
            "(3, 202301, 'Mei Três', '22.333.444/0001-55', 3)",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER, BDENQSIMPLESFEDTER) values "
            "(4, 202301, 'Mei Quatro', '33.444.555/0001-66', 2)",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER) values (5, 202405, 'Ana Nova', "
            "'555.666.777-88')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER) values (6, 202201, 'Bruno Lima', "
            "'666.777.888-99')",
            "insert into TTERCEIRO_RH (BDCODTER, BDCPFMEITER) values (3, '123.456.789-00')",
            "insert into TTERCEIRO_RH (BDCODTER, BDCPFMEITER) values (4, '234.567.890-11')",
            "insert into KRH_BASE_TTERC_DOC (BDCODTER, BDSTATUSQC) values (1, 2)",
            "insert into KRH_BASE_TTERC_DOCREF (BDCODTER, BDREFTERC, BDPISTER) values (1, 202301, '12345678901')",
            "insert into KRH_BASE_TTERC_DOCREF (BDCODTER, BDREFTERC, BDPISTER) values (1, 202406, '99999999999')",
            "insert into KRH_BASE_TTERC_DOCREF (BDCODTER, BDREFTERC, BDPISTER) values (6, 202201, '12300000000')",
            "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA, BDPERCIRTERC) values (1, 202301, 7, 15)",
            "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (6, 202201, 8)",
            "insert into KRH_BASE_TTERC_REF (BDCODTER, BDREFTERC, BDNRODEPIRTER) values (1, 202301, 2)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFINSSSERV, BDBASEINSS, "
            "BDVALORINSS) values (1, 1, 1, '2024-03-05', 202403, 1000, 110)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFINSSSERV, BDBASEINSS, "
            "BDVALORINSS) values (2, 1, 1, '2024-03-20', 202403, 500, 55)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFINSSSERV, BDBASEINSS, "
            "BDVALORINSS) values (1, 6, 1, '2024-04-02', 202404, 800, 88)",
            "insert into TLOGRADOURO (BDCODLOGR, BDDESCLOGR, BDSIGLALOGR) values (1, 'RUA', 'R')",
        });
    }
};

// The flag given to CreateMgr changes the data module's name alone; the data set, the table and
// the kind of post are the same for both values.
TEST_F(TercTest, ConstructorBindsTheSuiteModules) {
    TComponent o;
    for (bool cad : {true, false}) {
        TTercMGR* m = TTercMGR::CreateMgr(&o, cad);
        EXPECT_EQ(m->DataModuleName(), cad ? "dmQEV" : "dmQEVConsulta");
        EXPECT_EQ(m->DataSetName(), "tbTerceiro");
        EXPECT_EQ(m->TableName(), "TTERCEIRO");
        EXPECT_EQ(m->GetTypePost(), tpTable);
    }
}

// The grid without a typed text and the search by name, every order; each text is compared and
// run, and lists the workers with a CPF or a micro-entrepreneur's CPF of classification 3.
TEST_F(TercTest, F9WithoutTextAndByNameInEveryOrder) {
    // Set before a text is asked for, because the manager writes the session's competence into the
    // SQL as a number and the expected constants carry 202403.
    Competencia r(202403);
    TComponent o;
    TTercMGR* m = TTercMGR::CreateMgr(&o, false);
    // Without an order field the rows are ordered by code inside the sub-select. The comparison is
    // exact, so the spaces at the ends of the pieces are part of what is expected.
    EXPECT_EQ(m->GetSQLConsultaF9(Pedido("", "", "", true)),
              kCabeca + " order by BDCODTER desc, BDREFEMP desc) order by REF.BDCODTER " + kJuncoes + kFiltroTER);
    // Interna is the order expected inside the sub-select, Externa the one after the last
    // condition. Name, code and the inactive mark are sorted inside; CPF, PIS and the
    // micro-entrepreneur's CPF are read from TER, DOCREF and RH, which exist only outside. An
    // empty field gives the order by code whatever the direction. The two spaces before some
    // "desc" belong to the text.
    struct Caso {
        std::string Ordem;
        bool Asc;
        std::string Interna, Externa;
    } casos[] = {
        {"", true, "order by REF.BDCODTER ", ""},
        {"", false, "order by REF.BDCODTER ", ""},
        {"BDNOMTER", true, "order by (upper(BDNOMETER collate WIN_PTBR)) ", ""},
        {"BDNOMTER", false, "order by (upper(BDNOMETER collate WIN_PTBR))  desc", ""},
        {"BDCPFTER", true, "", "order by TER.BDCGCTER "},
        {"BDCPFTER", false, "", "order by TER.BDCGCTER  desc"},
        {"BDPISTER", false, "", "order by DOCREF.BDPISTER  desc"},
        {"BDCPFMEITER", true, "", "order by RH.BDCPFMEITER "},
        {"BDCODTER", false, "order by BDCODTER desc", ""},
        {"BDINATIVO", true, "order by BDINATIVO", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ordem + (c.Asc ? " asc" : " desc"));
        const std::string vazio = m->GetSQLConsultaF9(Pedido("", "", c.Ordem, c.Asc));
        EXPECT_EQ(vazio, kCabeca + " order by BDCODTER desc, BDREFEMP desc) " + c.Interna + kJuncoes + kFiltroTER +
                             c.Externa);
        // Running the text proves that the engine accepts that order; the order itself is checked
        // by the text alone, since Codigos returns a set.
        m->CommandText(vazio, 0);
        // Worker 2 has only a CNPJ, 4 has classification 2, and 5 has no reference up to 202403.
        EXPECT_EQ(Codigos(m), (std::set<int>{1, 3, 6}));

        // The typed "jo" is expected in upper case, matched against the upper-cased name inside
        // the sub-select. The condition comes after the choice of the nearest reference, so a name
        // the worker has in another month does not match.
        const std::string nome = m->GetSQLConsultaF9(Pedido("jo", "X.BDNOMTER", c.Ordem, c.Asc));
        EXPECT_EQ(nome, kCabeca + " order by BDCODTER desc, BDREFEMP desc) and  upper(REF.BDNOMETER collate "
                                  "WIN_PTBR) like 'JO%' " +
                            c.Interna + kJuncoes + kFiltroX + c.Externa);
        m->CommandText(nome, 0);
        EXPECT_EQ(Codigos(m), (std::set<int>{1}));
    }
    // A typed text on another field searches nothing.
    EXPECT_EQ(m->GetSQLConsultaF9(Pedido("12", "BDCPFTER", "", true)), "");
}

// Names match without regard to accents or case, at the start or anywhere; the typed text goes in
// quoted; the rows are those of the competence.
TEST_F(TercTest, F9ByNameMatchesAccentsAndQuotesTheText) {
    TComponent o;
    TTercMGR* m = TTercMGR::CreateMgr(&o, false);
    // Ref is the competence, Meio the match anywhere. "ávila" finds nothing at the start because
    // the name begins with José. "neto" is found in 202406 and not in 202403, as the renaming
    // dates from 202405. "loja" matches a name, but worker 2 has a CNPJ and the filter drops it.
    // The text with apostrophes is looked for as it was typed and matches no name.
    struct Caso {
        int Ref;
        std::string Texto;
        bool Meio;
        std::set<int> Esperado;
    } casos[] = {
        {202403, "josé", false, {1}},   {202403, "JOSE AVILA", false, {1}}, {202403, "ávila", true, {1}},
        {202403, "ávila", false, {}},   {202403, "neto", true, {}},         {202406, "neto", true, {1}},
        {202403, "mei", false, {3}},    {202403, "loja", false, {}},        {202403, "ana", false, {}},
        {202406, "ana", false, {5}},    {202403, "x' or ''='", true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ref) + " " + c.Texto);
        // The competence has to change before the text is built; a text made earlier would keep
        // the former month.
        Competencia r(c.Ref);
        const std::string s = m->GetSQLConsultaF9(Pedido(c.Texto, "X.BDNOMTER", "BDNOMTER", true, c.Meio));
        m->CommandText(s, 0);
        EXPECT_EQ(Codigos(m), c.Esperado);
    }
    Competencia r(202403);
    // The typed apostrophe is doubled so that it stays inside the literal, and the accented letter
    // is upper-cased with its accent kept. Ignoring accents is left to the column's collation.
    EXPECT_NE(m->GetSQLConsultaF9(Pedido("d'ávila", "X.BDNOMTER", "", true, true)).find("like '%D''ÁVILA%' "),
              std::string::npos);
}

// The search by PIS: its own text, the order by PIS when no field is given, the PIS of the
// competence.
TEST_F(TercTest, F9ByPIS) {
    Competencia r(202403);
    TComponent o;
    TTercMGR* m = TTercMGR::CreateMgr(&o, false);
    // Here the search starts from the document references and brings the worker's reference in as
    // X, the reverse of the search by name. The nearest PIS is chosen before the like, so an older
    // or later PIS of the same worker cannot match. Keeping the alias X lets the column list be
    // the same as in the other shapes.
    const std::string esperado =
        "select X.BDCODTER, X.BDNOMETER BDNOMTER, X.BDCGCTER BDCPFTER, RH.BDCPFMEITER, DOCREF.BDPISTER, "
        "DOC.BDSTATUSQC, X.BDINATIVO from ( select * from KRH_BASE_TTERC_DOCREF DOCREF where DOCREF.BDREFTERC = "
        "(select first 1 BDREFTERC from KRH_BASE_TTERC_DOCREF where BDCODTER = DOCREF.BDCODTER and BDREFTERC <= 202403 "
        "order by BDREFTERC desc) and  upper(DOCREF.BDPISTER collate WIN_PTBR) like '123%' ) DOCREF join TTERCEIRO "
        "TER on TER.BDCODTER = DOCREF.BDCODTER left outer join KRH_BASE_TTERC_DOC DOC on DOC.BDCODTER = "
        "DOCREF.BDCODTER left outer join TTERCEIRO_REF X on X.BDCODTER = DOCREF.BDCODTER and X.BDREFEMP = (select "
        "first 1 BDREFEMP from TTERCEIRO_REF where BDCODTER = X.BDCODTER and BDREFEMP <= 202403 order by BDCODTER "
        "desc, BDREFEMP desc) left outer join TTERCEIRO_RH RH on RH.BDCODTER = X.BDCODTER where "
        "(char_length(TER.BDCGCTER) = 14) or ((char_length(RH.BDCPFMEITER) = 14) and (X.BDENQSIMPLESFEDTER = 3)) "
        "order by DOCREF.BDPISTER ";
    const std::string s = m->GetSQLConsultaF9(Pedido("123", "BDPISTER", "", true));
    EXPECT_EQ(s, esperado);
    m->CommandText(s, 0);
    EXPECT_EQ(Codigos(m), (std::set<int>{1, 6}));
    // 12300000000 of worker 6 sorts before 12345678901 of worker 1, so the first row shows the
    // ascending order that the set above cannot.
    m->First();
    EXPECT_EQ(m->FieldByName("BDPISTER").AsString(), "12300000000");

    // A given order field replaces the order by PIS, and the match anywhere puts % on both sides.
    const std::string desc = m->GetSQLConsultaF9(Pedido("999", "BDPISTER", "BDCPFTER", false, true));
    EXPECT_TRUE(Termina(desc, kFiltroTER + "order by TER.BDCGCTER  desc"));
    EXPECT_NE(desc.find("like '%999%' ) DOCREF"), std::string::npos);
    // Another order field adds no order; it does not enter the text.
    EXPECT_TRUE(Termina(m->GetSQLConsultaF9(Pedido("9", "BDPISTER", "BDNOMTER", true)), kFiltroTER));
    // Worker 1's PIS with 999 dates from 202406, so in 202403 nothing is found.
    m->CommandText(desc, 0);
    EXPECT_TRUE(m->IsEmpty());
    Competencia depois(202406);
    // The text is asked for again because the one in desc still carries 202403. With 202406 the
    // same digits find worker 1.
    m->CommandText(m->GetSQLConsultaF9(Pedido("999", "BDPISTER", "", true, true)), 0);
    EXPECT_EQ(Codigos(m), (std::set<int>{1}));
}

// An order field that is not a column of the searched rows never reaches the database.
TEST_F(TercTest, F9RefusesAnOrderFieldOutsideTheRows) {
    Competencia r(202403);
    TComponent o;
    TTercMGR* m = TTercMGR::CreateMgr(&o, false);
    // BDSTATUSQC is a column of the result but comes from DOC, not from the searched rows. The
    // others are a name followed by more text, a column position and the engine's own row key.
    // Both shapes of the search have to throw while building the text, before there is anything to
    // run.
    for (const char* campo : {"BDSTATUSQC", "BDCODTER; delete from TTERCEIRO", "1", "BDCODTER desc, 1", "RDB$DB_KEY"}) {
        SCOPED_TRACE(campo);
        EXPECT_THROW(m->GetSQLConsultaF9(Pedido("", "", campo, true)), Exception);
        EXPECT_THROW(m->GetSQLConsultaF9(Pedido("a", "X.BDNOMTER", campo, false)), Exception);
    }
    // The field is accepted by the table's own name, BDNOMETER, as well as by the alias BDNOMTER,
    // and without regard to case.
    EXPECT_NO_THROW(m->GetSQLConsultaF9(Pedido("", "", "bdnometer", true)));
}

TEST_F(TercTest, RPAConsultationNameAndCalculationData) {
    Competencia r(202403);
    TComponent o;
    TTercMGR* m = TTercMGR::CreateMgr(&o, false);
    std::vector<std::string> textos;
    // The observer receives the SQL texts sent from here on and keeps a reference to textos, so it
    // is taken off before the list goes out of scope.
    SetObservadorSQL([&](const std::string& t) { textos.push_back(t); });
    m->getConsultaTercRPA();
    m->SelectNomTer(1);
    SetObservadorSQL(nullptr);
    // The name was selected last, so its text is the last one; the consultation's text is searched
    // for in the whole list because its position does not matter.
    EXPECT_EQ(textos.back(), "select bdNOMTER from KRH_BASE_TTERC where BDCODTER = 1");
    EXPECT_NE(std::find(textos.begin(), textos.end(), "select * from SP_KRH_CONSULTA_AUT_RPA(202403)"), textos.end());
    EXPECT_EQ(m->GetNOMTER(), "José Ávila");
    // Run again because SelectNomTer left the manager holding the name's row instead of the
    // consultation.
    m->getConsultaTercRPA();
    EXPECT_EQ(Codigos(m), (std::set<int>{1, 3, 6}));
    m->First();
    EXPECT_EQ(m->FieldByName("BDPISTER").AsString(), "12345678901");
    EXPECT_EQ(m->FieldByName("BDCODCLA").AsInteger(), 7);
    {
        Competencia depois(202406);
        // The statement is the same as before and carries no month; the name changes because the
        // session's competence is now past 202405.
        m->SelectNomTer(1);
        EXPECT_EQ(m->GetNOMTER(), "José Ávila Neto");
    }
    // An unknown code gives an empty result and not an exception.
    m->SelectNomTer(99);
    EXPECT_EQ(m->RecordCount(), 0);

    // Two arguments for every company, three for one; the month's INSS already withheld.
    struct Caso {
        // Company 0 stands for all of them: 1000 + 500 = 1500 for worker 1 in 202403. Company 2
        // alone gives 500.
        int Emp;
        std::string Texto;
        double Base;
    } casos[] = {{0, "select * from KRHF_SP_OUTRASINF_CALC_AUT(null, 202403)", 1500},
                 {2, "select * from KRHF_SP_OUTRASINF_CALC_AUT(null, 202403, 2)", 500}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Emp);
        textos.clear();
        SetObservadorSQL([&](const std::string& t) { textos.push_back(t); });
        m->Select_Processo_Calc(202403, c.Emp);
        SetObservadorSQL(nullptr);
        EXPECT_EQ(textos.back(), c.Texto);
        // Worker 6 is listed for company 2 too, although that company has no entry of his: the
        // company narrows the withheld amounts, not the list of workers.
        EXPECT_EQ(Codigos(m), (std::set<int>{1, 6}));
        m->First();
        EXPECT_DOUBLE_EQ(m->FieldByName("BDBASEINSSMES").AsFloat(), c.Base);
        EXPECT_EQ(m->FieldByName("BDNRODEPIRTER").AsInteger(), 2);
        EXPECT_DOUBLE_EQ(m->FieldByName("BDPERCIRTERC").AsFloat(), 15.0);
    }
}

// The RPA receipt: the text as given, the competence of the final date, the companies and worker
// as quoted values, and nothing else than dates and a service code where they go.
TEST_F(TercTest, RPAReceipt) {
    Competencia r(202401);
    TComponent o;
    TTercMGR* m = TTercMGR::CreateMgr(&o, false);
    // Empty companies, worker and service become null, and the flag becomes 0 or 1. The dates
    // arrive already quoted and are copied as they are. The spaces around null are part of the
    // expected text.
    EXPECT_EQ(TTercMGR::GetSQLRelatorioRPATexto("", "", "", "'03/01/2024'", "'03/31/2024'", 2, false),
              "select * from KRHF_SP_CONS_CALCTERC( null ,  null , null , '03/01/2024', '03/31/2024', 2, 0)");
    EXPECT_EQ(TTercMGR::GetSQLRelatorioRPATexto("1,2", "1", "1", "'03/01/2024'", "'03/31/2024'", 0, true),
              "select * from KRHF_SP_CONS_CALCTERC('1,2', '1', 1 , '03/01/2024', '03/31/2024', 0, 1)");
    // The apostrophe is doubled, so the whole text stays one value of the first argument.
    EXPECT_EQ(TTercMGR::GetSQLRelatorioRPATexto("1') or (1=1", "", "", "'03/01/2024'", "'03/31/2024'", 0, true),
              "select * from KRHF_SP_CONS_CALCTERC('1'') or (1=1',  null , null , '03/01/2024', '03/31/2024', 0, 1)");

    // True means that rows were found. The two rows are worker 1's entries of 05/03 in company 1
    // and 20/03 in company 2; worker 6's entry is of 02/04 and falls after the final date.
    EXPECT_TRUE(m->GetSQlRelatorioRPA(&o, 0, "", "", "", "'03/01/2024'", "'03/31/2024'", 0, false));
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FieldByName("BDNOMTER").AsString(), "José Ávila");
    {
        // The names are those of the final date's month, whatever the host's competence.
        Competencia r2(202301);
        // The final date gives 202406, so the name of 202405 and the PIS of 202406 are expected
        // although the session is at 202301. Company 1 leaves the entry of 05/03 alone.
        EXPECT_TRUE(m->GetSQlRelatorioRPA(&o, 0, "1", "1", "1", "'03/01/2024'", "'06/30/2024'", 0, true));
        EXPECT_EQ(m->RecordCount(), 1);
        EXPECT_EQ(m->FieldByName("BDNOMTER").AsString(), "José Ávila Neto");
        EXPECT_EQ(m->FieldByName("BDPISTER").AsString(), "99999999999");
    }
    // Worker 6 has his one entry in company 1, so company 2 returns no row and the result is
    // false.
    EXPECT_FALSE(m->GetSQlRelatorioRPA(&o, 0, "2", "6", "", "'03/01/2024'", "'04/30/2024'", 0, false));
    // Quoted as a value, the text names no company: the answer is no rows, not an error.
    EXPECT_FALSE(m->GetSQlRelatorioRPA(&o, 0, "1') or (1=1", "", "", "'03/01/2024'", "'04/30/2024'", 0, false));

    // The accepted form is a real date as mm/dd/yyyy between apostrophes. These fail by having no
    // apostrophes, a day that does not exist, another format, text after the date and a month 13;
    // they are tried as the final and as the initial date.
    for (auto d : {"03/31/2024", "'02/30/2024'", "'2024-03-31'", "'03/31/2024' or 1=1", "'13/01/2024'"}) {
        SCOPED_TRACE(d);
        EXPECT_THROW(m->GetSQlRelatorioRPA(&o, 0, "", "", "", "'03/01/2024'", d, 0, false), Exception);
        EXPECT_THROW(m->GetSQlRelatorioRPA(&o, 0, "", "", "", d, "'03/31/2024'", 0, false), Exception);
    }
    // The service code goes into the text without quotes, so anything but a number has to be
    // refused.
    EXPECT_THROW(m->GetSQlRelatorioRPA(&o, 0, "", "", "1 or 1=1", "'03/01/2024'", "'03/31/2024'", 0, false),
                 Exception);
}

// The export text: the fixed part always with the street type, each group with its columns and
// joins, the conditions, the competence of the nearest references.
TEST_F(TercTest, FullDataTextByGroup) {
    // DISTINCT over the company and the worker folds several service entries into one row as long
    // as the other columns agree.
    const std::string sempre = "SELECT DISTINCT SERV.BDCODEMP, TER.BDCODTER, TER.BDINATIVO,";
    // The street type is joined by its description with both sides upper-cased, so the stored
    // 'Rua' finds 'RUA' and the export shows its abbreviation.
    const std::string logr = " LEFT OUTER JOIN TLOGRADOURO LOGRRES ON ((Upper(LOGRRES.BDDESCLOGR)) = (Upper(REF.BDLOGRTER)))";
    // An inner join: a worker without service entries is not exported. The leading carriage return
    // is the separator between parts of the text and counts in the comparison.
    const std::string fim = "\r JOIN KRH_BASE_TSERVTERC SERV ON SERV.BDCODTER = TER.BDCODTER ";
    // The five flags stand in the order of the function's arguments: addresses, class, documents,
    // physical data, bank. Tem holds pieces that must appear with the group on; their absence with
    // the group off is not checked.
    struct Caso {
        const char* Nome;
        bool End, Cat, Doc, Fis, Ban;
        std::vector<std::string> Tem;
    } casos[] = {
        {"nenhum", false, false, false, false, false, {}},
        {"enderecos", true, false, false, false, false,
         {"CIDRES.BDCODIBGE as BDCIDADERES", "CIDNAS.BDCODIBGE as BDCIDADENAS",
          " LEFT OUTER JOIN TUF UFNAS ON (UFNAS.BDCODUF = CIDNAS.BDCODUF)"}},
        {"catcla", false, true, false, false, false,
         {" VINC.BDCODCLA, MVINC.BDCATEGORIAESOCIAL",
          " LEFT OUTER JOIN KRHF_BASE_TTERC_MVINC MVINC ON (MVINC.BDCODTER = TER.BDCODTER AND MVINC.BDREFTERC = "
          "(select max(X.BDREFTERC) from KRHF_BASE_TTERC_MVINC X where X.BDCODTER = TER.BDCODTER and X.BDREFTERC <= "
          "202403))"}},
        {"doc", false, false, true, false, false,
         {" UFCTPS.BDSIGLAUF as BDSIGLAUFCTPS,  UFRG.BDSIGLAUF as BDUFRG,  UFCNH.BDSIGLAUF as BDUFCNH", "DOC.BDRESERVISTATER"}},
        {"fisico", false, false, false, true, false, {"FISREF.BDDEFREABTER", "KRH_BASE_TTERC_FISREF FISREF"}},
        {"banco", false, false, false, false, true,
         {"BANAG.BDCODAGBAN", " LEFT OUTER JOIN TBANCOS BANCAD ON (BANCAD.BDCODBAN = BAN.BDCODBAN)"}},
    };
    // Gathers the pieces of all the groups, to look for them again in the text with every flag on.
    std::vector<std::string> todos;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string s = TTercMGR::GetSQLDadosCompletoRef(202403, "", "", c.End, c.Cat, c.Doc, c.Fis, c.Ban);
        EXPECT_EQ(s.rfind(sempre, 0), 0u);
        EXPECT_NE(s.find(logr), std::string::npos);
        EXPECT_NE(s.find(" LOGRRES.BDSIGLALOGR BDLOGRTER,"), std::string::npos);
        EXPECT_EQ(s.substr(s.size() - fim.size()), fim);
        // The search is case-sensitive: the lower-case "where" of the nearest-reference
        // sub-selects does not count, only the clause made from the conditions.
        EXPECT_EQ(s.find("WHERE"), std::string::npos);
        EXPECT_EQ(s.find("202406"), std::string::npos);
        for (const auto& t : c.Tem) EXPECT_NE(s.find(t), std::string::npos) << t;
        for (const auto& t : c.Tem) todos.push_back(t);
    }
    const std::string all = TTercMGR::GetSQLDadosCompletoRef(202403, "", "", true, true, true, true, true);
    for (const auto& t : todos) EXPECT_NE(all.find(t), std::string::npos) << t;
    // The condition comes without an alias and receives SERV., since BDCODTER exists in several of
    // the joined tables. With both conditions the worker's is written first and the companies'
    // follows after AND.
    EXPECT_TRUE(Termina(TTercMGR::GetSQLDadosCompletoRef(202403, "BDCODEMP = 1", "", false, false, false, false, false),
                        fim + "\r WHERE SERV.BDCODEMP = 1"));
    EXPECT_TRUE(Termina(TTercMGR::GetSQLDadosCompletoRef(202403, "BDCODEMP in (1,2)", "BDCODTER = 1", false, false,
                                                         false, false, false),
                        fim + "\r WHERE SERV.BDCODTER = 1\r AND  SERV.BDCODEMP in (1,2)"));
    Competencia r(202402);
    TComponent o;
    TTercMGR* m = TTercMGR::CreateMgr(&o, false);
    // This form takes no month and uses the session's, here 202402.
    EXPECT_NE(m->GetSQLDadosCompleto("", "", false, false, false, false, false).find("<= 202402))"), std::string::npos);
}

// Run on the schema once the service entries (and, for the class group, the other links) exist:
// one row per company of the worker's entries, the street type's abbreviation, the data of the
// competence.
TEST_F(TercTest, FullDataRunsOnTheSchema) {
    // Without the service entries' table the inner join cannot run, so the test is skipped instead
    // of failing.
    if (!ExisteRelacao("KRH_BASE_TSERVTERC")) GTEST_SKIP() << "KRH_BASE_TSERVTERC ainda não está no esquema";
    const bool mvinc = ExisteRelacao("KRHF_BASE_TTERC_MVINC");
    // Entries 901 and 902 share worker and company and must come out as one row; 903 gives the
    // same worker a second company, and 904 is another worker in company 2.
    Script({"insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV) values (1, 1, 901)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV) values (1, 1, 902)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV) values (2, 1, 903)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV) values (2, 6, 904)"});
    TSQLMGRDoPool sql;
    // Pass 0 has no group, 1 to 4 turn on addresses, class, documents and physical data one at a
    // time, and 5 turns on all, the only pass with the bank. Class is left out of 2 and 5 when its
    // table does not exist.
    for (int g = 0; g < 6; ++g) {
        SCOPED_TRACE(g);
        if (g == 2 && !mvinc) continue;
        const bool all = g == 5;
        sql->CommandText(TTercMGR::GetSQLDadosCompletoRef(202403, "BDCODEMP = 1", "BDCODTER > 0", g == 1 || all,
                                                          g == 2 || (all && mvinc), g == 3 || all, g == 4 || all,
                                                          g == 5),
                         0);
        // An ASSERT, so that the fields below are not read from an empty result. Of the four
        // entries, those of company 1 are 901 and 902, folded into one row.
        ASSERT_EQ(sql->RecordCount(), 1);
        EXPECT_EQ(sql->FieldByName("BDCODTER").AsInteger(), 1);
        EXPECT_EQ(sql->FieldByName("BDLOGRTER").AsString(), "R");
        EXPECT_EQ(sql->FieldByName("BDNOMETER").AsString(), "José Ávila");
    }
    sql->CommandText(TTercMGR::GetSQLDadosCompletoRef(202406, "", "", false, false, true, false, false), 0);
    EXPECT_EQ(Codigos(sql.get()), (std::set<int>{1, 6}));
    // The rows are company 1 with worker 1, company 2 with worker 1 and company 2 with worker 6.
    // The count is needed beside the set, which shows worker 1 once.
    EXPECT_EQ(sql->RecordCount(), 3);
}

TEST_F(TercTest, DiagnosticCopiesUnderTheirNames) {
    namespace fs = std::filesystem;
    // The process number in the name keeps test programs running at the same time out of each
    // other's folder.
    const fs::path dir = fs::temp_directory_path() / ("ondrel-terc-" + IntToStr(::getpid()));
    fs::create_directories(dir);
    SetProjectDebug(true, dir.string());
    Competencia r(202403);
    TComponent o;
    TTercMGR* m = TTercMGR::CreateMgr(&o, false);
    // The returned text is dropped: the call matters here for the copy it leaves in the folder,
    // and the search is not run.
    m->GetSQLConsultaF9(Pedido("", "", "", true));
    m->getConsultaTercRPA();
    m->GetSQlRelatorioRPA(&o, 0, "", "", "", "'03/01/2024'", "'03/31/2024'", 0, false);
    // Turned off before the folder is checked and removed, so that later tests do not write copies
    // to it.
    SetProjectDebug(false);
    for (const char* f : {"ConsultaAutonomosRPA_Soletrada.sql", "ConsultaAutonomosRPA.sql", "ReciboRPA.sql"})
        EXPECT_TRUE(fs::exists(dir / f)) << f;
    // Reached even when a file is missing, because the checks above are EXPECT and do not end the
    // test.
    fs::remove_all(dir);
}
