// TColaborador without a database: the texts of stored codes, the combo boxes, the special
// retirement rate, and the SQL texts of the autonomous-worker calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "core/uUtil_RH.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPreencheCombos_QEV.h"
#include "people/uColaborador.h"

using namespace ondrel;

namespace {

// Takes day, month, year, the reverse of EncodeDate. Dia(5, 6, 2023) is 5 June 2023, which the SQL
// texts below show month first, as '06/05/2023'.
TDateTime Dia(int d, int m, int a) { return EncodeDate(a, m, d); }

// Copies the box's lines in their order, so one comparison checks texts, order and count together.
// An extra item left from an earlier fill would also make it fail.
std::vector<std::string> Itens(const TComboBox& c) {
    std::vector<std::string> v;
    for (int i = 0; i < c.Items().Count(); ++i) v.push_back(c.Items()[i]);
    return v;
}

}  // namespace

TEST(ColaboradorTextos, TextsOfStoredCodes) {
    using F = std::string (*)(int);
    // One row per call. The functions are reached through a plain pointer, so the table can mix
    // the static functions of TColaborador and TPreencheCombosRH as long as they take an int and
    // return a string. Where Esperado is itself a call, the row proves only that the two functions
    // agree, not what the text is. Codes outside the range do not share one answer: most rows here
    // expect an empty text, but GetDescRegimePrevidenciario(9) gives "Não informado", and code 19
    // is empty in GetDescVincEmp yet "Não informado" in GetDescVincEmpCol.
    struct Caso {
        const char* Nome;
        F Funcao;
        int Ordinal;
        std::string Esperado;
    } casos[] = {
        {"GetDescSexo 0", &TColaborador::GetDescSexo, 0, "Feminino"},
        {"GetDescSexo 1", &TColaborador::GetDescSexo, 1, "Masculino"},
        {"GetDescSexo outside", &TColaborador::GetDescSexo, 2, ""},
        {"GetDescTipoCol", &TColaborador::GetDescTipoCol, 4, "Horista_especial"},
        {"GetDescFormaPag", &TColaborador::GetDescFormaPag, 2, "Diario"},
        {"GetDescIncAdic", &TColaborador::GetDescIncAdic, 1, "Salario_base"},
        {"GetDescVincEmp 19", &TColaborador::GetDescVincEmp, 19, ""},
        {"GetDescVincEmpCol 19", &TPreencheCombosRH::GetDescVincEmpCol, 19, "Não informado"},
        {"GetDescVincEmp 0", &TColaborador::GetDescVincEmp, 0, TPreencheCombosRH::GetDescVincEmpCol(0)},
        {"GetDescNatOcup outside", &TColaborador::GetDescNatOcup, 99, ""},
        {"GetDescNatOcup 0", &TColaborador::GetDescNatOcup, 0, "1 - Empregado em empresa do setor privado"},
        {"GetDescTipoConta outside", &TColaborador::GetDescTipoConta, 3, ""},
        {"GetDescTipoConta 1", &TColaborador::GetDescTipoConta, 1, "Poupança"},
        {"GetDescRegimePrevidenciario 1", &TColaborador::GetDescRegimePrevidenciario, 1,
         "2 - RPPS - Regime Próprio de Previdência Social"},
        {"GetDescRegimePrevidenciario 0", &TColaborador::GetDescRegimePrevidenciario, 0,
         "1 - RGPS - Regime Geral da Previdência Social"},
        {"GetDescRegimePrevidenciario outside", &TColaborador::GetDescRegimePrevidenciario, 9, "Não informado"},
        {"GetDescEstCivil", &TColaborador::GetDescEstCivil, 3, "Viúvo"},
        {"GetDescEstCivil outside", &TColaborador::GetDescEstCivil, 9, GetDescEstadoCivil(9)},
        {"GetDescModoPag outside", &TColaborador::GetDescModoPag, 50, TPreencheCombosRH::GetDescColModoPag(50)},
        {"GetDescCabelo", &TColaborador::GetDescCabelo, 1, TPreencheCombosRH::GetDescColCabelo(1)},
        {"GetDescRaca", &TColaborador::GetDescRaca, 2, TPreencheCombosRH::GetDescColRaca(2)},
        {"GetDescTipoSangue", &TColaborador::GetDescTipoSangue, 3, TPreencheCombosRH::GetDescColTipoSangue(3)},
        {"GetDescNaoInformadoSimNao", &TColaborador::GetDescNaoInformadoSimNao, 1,
         TPreencheCombosRH::GetDescNaoInformadoSimNao(1)},
    };
    for (const auto& c : casos) {
        // All rows fail on the same line, so the trace is what tells which one it was.
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Funcao(c.Ordinal), c.Esperado);
    }
}

TEST(ColaboradorTextos, SpecialRetirementRateAndContractFlag) {
    // The index is the stored code: 2, 3 and 4 give 12, 9 and 6, codes 6, 7 and 8 repeat those
    // rates, and 0, 1, 5 and 9 give zero.
    const int esperados[] = {0, 0, 12, 9, 6, 0, 12, 9, 6, 0};
    for (int16_t o = 0; o <= 9; ++o) EXPECT_EQ(TColaborador::GetRatAposent(o), Currency(esperados[o])) << o;
    // The flag is inverted compared with a usual boolean: code 0 means true and 1 means false.
    EXPECT_TRUE(TColaborador::IsContrCol(0));
    EXPECT_FALSE(TColaborador::IsContrCol(1));
}

TEST(ColaboradorTextos, CombosFillAndSelectTheFirstItem) {
    // One box serves the whole test on purpose. Each fill must replace what the previous one left,
    // otherwise the exact lists and counts below would include old items.
    TComboBox c;
    TColaborador::ComboSexo(&c);
    EXPECT_EQ(Itens(c), (std::vector<std::string>{"Feminino", "Masculino"}));
    EXPECT_EQ(c.ItemIndex(), 0);
    TColaborador::ComboTipoCol(&c);
    // The position of an item is its stored code: "Horista_especial" is item 4 here and
    // GetDescTipoCol(4) in the table above.
    EXPECT_EQ(Itens(c), (std::vector<std::string>{"Mensalista", "Diarista", "Horista", "Comissionado",
                                                  "Horista_especial"}));
    TColaborador::ComboFormaPag(&c);
    EXPECT_EQ(c.Text(), "Mensal");
    EXPECT_EQ(c.Items()[2], "Diario");
    // Through combo: the texts, not the value names.
    TColaborador::ComboIncAdic(&c);
    EXPECT_EQ(c.Items()[1], TPreencheCombosRH::GetDescColIncAdic(1));
    TColaborador::ComboVincEmp(&c);
    // Compared with the size of the enumeration, so a value added to the type without a line in
    // the box is noticed here.
    EXPECT_EQ(c.Items().Count(), EnumCount<TColVincEmp>());
    EXPECT_EQ(c.Text(), TPreencheCombosRH::GetDescVincEmpCol(0));
    TColaborador::ComboTetoRGPS(&c);
    EXPECT_EQ(c.Items().Count(), EnumCount<TOpcoesNaoInformadoSimNao>());
    TColaborador::ComboIndicativoFGTSDesligamento(&c);
    EXPECT_EQ(c.Text(), TPreencheCombosRH::GetDescIndicativoFGTSDesligamento(0));
    TColaborador::ComboEstCivil(&c);
    // "Viúvo" stands at index 3, the code for which GetDescEstCivil returns the same text.
    // Reordering the list would make saved codes show another status.
    EXPECT_EQ(Itens(c), (std::vector<std::string>{"Solteiro", "Casado", "Divorciado", "Viúvo", "Separado"}));
    TColaborador::ComboCabelo(&c);
    EXPECT_EQ(c.Text(), TPreencheCombosRH::GetDescColCabelo(0));
    TColaborador::ComboTpPessoa(&c);
    EXPECT_EQ(c.Items().Count(), EnumCount<TAdvogadoEscritorioDirf>());
    // A type combo does not know leaves the box empty.
    TColaborador::combo(&c, TypeInfo<TColSexo>());
    // The box still held the items of ComboTpPessoa before this call, so a count of zero shows
    // that the unknown type clears it rather than leaving it alone.
    EXPECT_EQ(c.Items().Count(), 0);
    EXPECT_EQ(c.ItemIndex(), -1);
    // There is no box to inspect afterwards; the check is that the call returns without an
    // exception or a crash.
    TColaborador::combo(nullptr, TypeInfo<TColNatOcup>());
}

// The limit applies to the condition after its column gets the "COLCON." prefix, seven characters
// more than the caller wrote. The test takes one filter exactly at the limit and others beyond it.
TEST(ColaboradorTextos, AFilterLongerThanTheProceduresTakeIsRefused) {
    // After the rewrite the condition is exactly the longest accepted.
    std::string f = "BDCODCOL in (1";
    while (f.size() + 7 + 1 < TColaborador::kMaxFiltroCalculo) f += ",1";
    // Leaves room for the seven characters of the prefix and for the closing parenthesis. With the
    // limit of 9162 quoted in the message below, the text is cut to 9154, the parenthesis makes
    // 9155 and the prefix brings it to 9162. The resize also evens out the loop, which grows by
    // two characters at a time.
    f.resize(TColaborador::kMaxFiltroCalculo - 7 - 1, ' ');
    f += ")";
    const std::string sql = TColaborador::SQLConsultaColaboradores("202306", "", f, "", "", "", TTabelasCalculo(),
                                                                   TParCalculo());
    // Both quotes are part of the search, so the condition must be there whole, as one string
    // argument, and not cut at its end.
    EXPECT_NE(sql.find("'COLCON." + f + "'"), std::string::npos);
    try {
        // The 10000 spaces and the 12 characters of the condition make 10012, and the prefix
        // brings them to 10019, the length the message reports. Leading blanks are therefore
        // counted, not trimmed.
        TColaborador::SQLConsultaColaboradores("202306", "", std::string(10000, ' ') + "BDCODCOL = 1", "", "", "",
                                               TTabelasCalculo(), TParCalculo());
        FAIL() << "a filter of 10,019 characters went through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "O filtro de colaboradores tem 10019 caracteres, mais que os 9162 aceitos pela consulta "
                               "do cálculo. Selecione menos colaboradores.");
    }
    // The autonomous query refuses an overlong filter too, here in its first filter argument, the
    // company one.
    EXPECT_THROW(TColaborador::SQLConsultaAutonomo("202306", std::string(10000, ' '), "", "", "", "", TDateTime(),
                                                   TDateTime(), TTabelasCalculo(), TParCalculo(), 0, true),
                 Exception);
}

namespace {

// The expected texts are compared character by character, including double spaces, missing spaces
// and mixed case, so tidying these constants breaks the tests. The closing case picks BDCODLOTACAO
// from TPCC first, then from EMPR, and falls back to MAT.
const std::string kSelectAutonomo =
    "select serv.BDCODATVM, 'FALSE' bdlannovo ,serv.BDNRDOC,serv.bdcodcid,serv.BDPERCISS,cc.bdctalon, "
    "serv.bdcodserv,serv.bdcodcentro ,serv.bdcodtpcc,calc.*, cast(null as date) bddatatrf, emp.BDSITEMP, "
    "ter.BDINATIVO, ter.BDUTILIZADESCSIMPLIFICADO, 0 BDPERCGORJ, empr.BDEXPINIESOCIAL, 0 BDCODPTRAN, "
    "SERV.BDVALORSERV, CALC.BDCATEGORIAESOCIAL, EMP.BDNOMEMP ,emp.BDCODCENTROS,'' bddtaposent,calc.bdcodcla, "
    "serv.BDDATACONTABILIZACAO, SERV.BDLOTEIMPORTACAO, case when TPCC.BDCODLOT > 0 and "
    "coalesce(TPCC.BDCODLOTACAO, '') <> '' then TPCC.BDCODLOTACAO when coalesce(EMPR.BDCODLOTACAO, null) is not "
    "null and coalesce(EMPR.BDCODLOTACAO, '') <> '' then EMPR.BDCODLOTACAO else MAT.BDCODLOTACAO end "
    "BDCODLOTACAO, cast(null as BOOLEAN) as BDAULISTA ";
// The join to serv is an inner one, so a calc row without its service record drops out. The other
// tables are outer joins and only add columns.
const std::string kJoinsAutonomo =
    " join krh_base_tservterc serv on (serv.bdcodter = calc.bdcodcol and serv.bdcodemp = calc.bdcodemp and "
    "serv.bdcodserv = calc.bdcodserv) left outer join VW_TEMPRESAS_REF emp on (serv.bdcodemp = "
    "emp.bdcodemp)left outer join VW_TTERCEIRO TER on (SERV.BDCODTER = TER.BDCODTER) left outer join TEMPRESAS "
    "EMPR on (serv.bdcodemp = empr.bdcodemp)";
// Must follow the joins above, because it uses the aliases SERV and EMPR. MAT is the row of
// BDCODMATRIZ, or the company's own row when that is null.
const std::string kTomadorAutonomo =
    "left outer join KRHF_SP_TOMADOR(SERV.BDCODTPCC, SERV.BDCODCENTRO) TPCC on (TPCC.BDCODCENCUS = "
    "SERV.BDCODTPCC and TPCC.BDCODCENTRO = SERV.BDCODCENTRO) left outer join TEMPRESAS MAT on MAT.BDCODEMP = "
    "coalesce(EMPR.BDCODMATRIZ, EMPR.BDCODEMP) ";

}  // namespace

TEST(ColaboradorTextos, AutonomousWorkersOfACalculation) {
    TTabelasCalculo t;
    t.wColcon = t.wColcon_mvinc = t.wColCon_dia = 1;
    t.wCol_doc = 1;   // not an argument of the autonomous procedure
    // From and CC are the only parts of the statement that change between cases. The filters are
    // rewritten for the procedure: bdcodemp becomes tserv.BDCODEMP, bdcodcol becomes
    // tserv.BDCODter, and the empty third filter is passed as null. Zero dates also become null,
    // and batch -1 is passed as 0 while 7 stays 7. A taker filter turns the outer join to
    // centros_tpcc into an inner one with CC.BDCODTPCC = 20, so services of other takers are left
    // out.
    struct Caso {
        const char* Nome;
        const char* Tpcc;
        TDateTime Ini, Fim;
        int Lote;
        bool IsCalc;
        std::string From, CC;
    } casos[] = {
        {"zero dates, batch -1, no taker", "", TDateTime(), TDateTime(), -1, false,
         "from KRH_SP_SERV_TERC ('tserv.BDCODEMP = 1','tserv.BDCODter IN (2, 3)',null,'COLCON_VINC.BDCODCLA = 4',"
         "202306,null,null,1,0,0,0,0,0,1,1,0) calc",
         " left outer join centros_tpcc cc on (serv.bdcodcentro = cc.bdcodcentro and serv.bdcodtpcc = "
         "cc.bdcodtpcc) "},
        {"dates, batch 7, taker, calculation", "bdcodtpcc = 20", Dia(1, 6, 2023), Dia(30, 6, 2023), 7, true,
         "from KRH_SP_SERV_TERC ('tserv.BDCODEMP = 1','tserv.BDCODter IN (2, 3)',null,'COLCON_VINC.BDCODCLA = 4',"
         "202306,'06/01/2023','06/30/2023',1,0,0,0,0,0,0,1,7) calc",
         " join centros_tpcc cc on (serv.bdcodcentro = cc.bdcodcentro and serv.bdcodtpcc = cc.bdcodtpcc and "
         "CC.BDCODTPCC = 20) "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(TColaborador::SQLConsultaAutonomo("202306", "bdcodemp = 1", "bdcodcol in (2, 3)", "",
                                                    "BDCODCLA = 4", c.Tpcc, c.Ini, c.Fim, t, TParCalculo(), c.Lote,
                                                    c.IsCalc),
                  kSelectAutonomo + c.From + kJoinsAutonomo + c.CC + kTomadorAutonomo);
    }
}

TEST(ColaboradorTextos, OneAutonomousServiceGivenByValue) {
    const std::string comum =
        ", cast(null as date) bddatatrf, 0 BDCODPTRAN, SERV.BDVALORSERV, calc.BDCATEGORIAESOCIAL, EMP.BDNOMEMP "
        ",calc.*, emp.BDSITEMP, ter.BDINATIVO, ter.BDUTILIZADESCSIMPLIFICADO, 0 BDPERCGORJ, empr.BDEXPINIESOCIAL, "
        "CALC.BDCATEGORIAESOCIAL , EMP.BDCODCENTROS,'' bddtaposent,  calc.BDDATACONTABILIZACAO, case ";
    // The branch that reads TPCC is not in this shared part: without a taker that alias is never
    // joined, and naming it would make the statement invalid.
    const std::string fimCase =
        "when coalesce(EMPR.BDCODLOTACAO, null) is not null and coalesce(EMPR.BDCODLOTACAO, '') <> '' then "
        "EMPR.BDCODLOTACAO else MAT.BDCODLOTACAO end BDCODLOTACAO, cast(null as BOOLEAN) as BDAULISTA ";
    // Unlike the query of a whole calculation, serv is an outer join here, so the row given by
    // value survives when no matching service is stored. TER and EMPR are therefore joined on the
    // columns of CALC rather than those of SERV.
    const std::string joins =
        " left outer join krh_base_tservterc serv on (serv.bdcodter = calc.bdcodcol and serv.bdcodemp = "
        "calc.bdcodemp and serv.bdcodserv = calc.bdcodserv)  left outer join VW_TEMPRESAS_REF emp on (serv.bdcodemp "
        "= emp.bdcodemp)  left outer join VW_TTERCEIRO TER on (CALC.BDCODCOL = TER.BDCODTER)  left outer join "
        "TEMPRESAS EMPR on (CALC.bdcodemp = empr.bdcodemp)";
    const std::string mat = " left outer join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(EMPR.BDCODMATRIZ, EMPR.BDCODEMP)";
    // With a service taker, a new entry and an hour.
    EXPECT_EQ(TColaborador::SQLConsultaAutonomoMemory(202306, 1, 2, 3, Dia(5, 6, 2023), Dia(10, 6, 2023), "08:30",
                                                      Currency(1500.5), 1, 20, Currency(2), 3550308, "NF 'A'", 9, true,
                                                      Dia(7, 6, 2023)),
              "select cc.bdctalon, 3 bdcodserv,1 bdcodcentro , 20 bdcodtpcc , 'TRUE' bdlannovo , cast(9 as integer) "
              "BDCODATVM , cast(3550308 as integer) bdcodcid , cast(" + TNumeric_QEV::GetValorDB(Currency(2)) +
                  " as numeric(15,6)) BDPERCISS , 'NF ''A''' BDNRDOC " + comum +
                  "when TPCC.BDCODLOT > 0 and coalesce(TPCC.BDCODLOTACAO, '') <> '' then TPCC.BDCODLOTACAO " +
                  fimCase + "from KRH_SP_SERV_TERC_MANUAL(1,2,3,'06/05/2023',202306,'06/10/2023','08:30'," +
                  TNumeric_QEV::GetValorDB(Currency(1500.5)) +
                  ",'06/07/2023') calc join centros_tpcc cc on (1 = cc.bdcodcentro and 20 = cc.bdcodtpcc) " + joins +
                  " left outer join KRHF_SP_TOMADOR(CC.BDCODTPCC, CC.BDCODCENTRO) TPCC on (TPCC.BDCODCENCUS = "
                  "CC.BDCODTPCC and TPCC.BDCODCENTRO = CC.BDCODCENTRO) " + mat);
    // Without a taker; an hour that is only the mask's separators passes null.
    EXPECT_EQ(TColaborador::SQLConsultaAutonomoMemory(202306, 1, 2, 3, Dia(5, 6, 2023), Dia(10, 6, 2023), " : ",
                                                      Currency(100), 0, 0, Currency(0), 0, "", 0, false,
                                                      Dia(7, 6, 2023)),
              "select cast(null as varchar(20)) bdctalon, 3 bdcodserv,cast(null as integer) bdcodcentro , cast(null "
              "as integer) bdcodtpcc , 'FALSE' bdlannovo , cast(0 as integer) BDCODATVM , cast(0 as integer) "
              "bdcodcid , cast(" + TNumeric_QEV::GetValorDB(Currency(0)) + " as numeric(15,6)) BDPERCISS , '' BDNRDOC " +
                  comum + fimCase + "from KRH_SP_SERV_TERC_MANUAL(1,2,3,'06/05/2023',202306,'06/10/2023',null," +
                  TNumeric_QEV::GetValorDB(Currency(100)) + ",'06/07/2023') calc" + joins + mat);
    // The hour enters the statement only as a time.
    for (const char* h : {"25:00", "08:61", "8", "08:30'); delete from TEMPRESAS; --", "ab:cd"}) {
        // In turn: an hour above 23, a minute above 59, no minutes at all, a valid time followed
        // by other text, and letters instead of digits.
        SCOPED_TRACE(h);
        // Apart from the hour, the arguments are those of the accepted call just above, so only
        // the hour can cause the exception.
        EXPECT_THROW(TColaborador::SQLConsultaAutonomoMemory(202306, 1, 2, 3, Dia(5, 6, 2023), Dia(10, 6, 2023), h,
                                                             Currency(100), 0, 0, Currency(0), 0, "", 0, false,
                                                             Dia(7, 6, 2023)),
                     Exception);
    }
}
