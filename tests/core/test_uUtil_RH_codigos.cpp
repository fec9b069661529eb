// Pay-item classification tests, code mappings and name checks of the HR utilities.
#include <gtest/gtest.h>

#include "core/uConstsRH.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"

using namespace ondrel;

// Checks the pure functions of the HR utilities: comparing dotted pay-item classifications,
// translating internal codes to and from eSocial codes, and spotting typing faults in names. Each
// test feeds literals to a function and compares the answer, without a database; where an owner is
// asked for, null is passed. The code mappings are tested in both directions because many are not
// inverses of each other, and their fallback for an unknown code is pinned as well. The
// classification tests build on one idea: a shorter classification stands for everything below it.
TEST(Classificacoes, PrefixComparison) {
    // The comparison covers the length of the shorter text, so the order of the arguments does not
    // matter: the title "0.004" matches the item "0.004.0.1.001" from either side.
    EXPECT_TRUE(ComparaClassificacoes("0.004", "0.004.0.1.001"));
    EXPECT_TRUE(ComparaClassificacoes("0.004.0.1.001", "0.004"));
    EXPECT_TRUE(ComparaClassificacoes(" 0.004 ", "0.004.0.1.001  "));
    EXPECT_FALSE(ComparaClassificacoes("0.004.0.1", "0.004.0.2"));
    // An empty text is formally a prefix of anything, so it needs its own rule: it matches
    // nothing, on either side.
    EXPECT_FALSE(ComparaClassificacoes("", "0.004"));
    EXPECT_FALSE(ComparaClassificacoes("0.004", ""));
    // One matching entry is enough, wherever it stands in the list; an empty list matches nothing.
    EXPECT_TRUE(InClassificaVerba("0.710.0.1", {"1.000", "0.710"}));
    EXPECT_FALSE(InClassificaVerba("0.710.0.1", {"1.000", "0.711"}));
    EXPECT_FALSE(InClassificaVerba("0.710.0.1", {}));
}

TEST(Classificacoes, LevelsAndVacationTitles) {
    // The level is the number of dotted groups kept, so for "0.002.0.1.005" levels 1 to 5 give 1,
    // 5, 7, 9 and 13 characters. A level outside 1 to 5 gives an empty text.
    EXPECT_EQ(ClaVerNivel("0.002.0.1.005", 1), "0");
    EXPECT_EQ(ClaVerNivel("0.002.0.1.005", 2), "0.002");
    EXPECT_EQ(ClaVerNivel("0.002.0.1.005", 3), "0.002.0");
    EXPECT_EQ(ClaVerNivel("0.002.0.1.005", 4), "0.002.0.1");
    EXPECT_EQ(ClaVerNivel("0.002.0.1.005", 5), "0.002.0.1.005");
    EXPECT_EQ(ClaVerNivel("0.002.0.1.005", 0), "");
    EXPECT_EQ(ClaVerNivel("0.002.0.1.005", 6), "");
    for (const char* c : {"0.100", "0.110", "0.120", "0.130", "0.140", "0.150", "0.160", "0.170", "0.710"})
        EXPECT_TRUE(fVerbaFeriasNivel2(c)) << c;
    // Unlike the prefix comparison, this test wants exactly two levels. A full item such as
    // "0.100.0.1.001" is refused, so it has to be cut with ClaVerNivel(item, 2) first.
    EXPECT_FALSE(fVerbaFeriasNivel2("0.180"));
    EXPECT_FALSE(fVerbaFeriasNivel2("0.100.0.1.001"));
}

TEST(Classificacoes, UnionFees) {
    EXPECT_TRUE(IsContribuicaoSindical("0.710.0.1.003"));
    EXPECT_FALSE(IsMensalidadeSindical("0.710.0.1.003"));
    EXPECT_TRUE(IsMensalidadeSindical("1.050.0.0.001"));
    EXPECT_TRUE(IsContribuicaoConfederativa("4.047.0.2"));
    EXPECT_TRUE(IsTaxaAssistencial("5.070.0.3.010"));
    EXPECT_TRUE(IsReversaoSalarial("6.070.0.4"));
    EXPECT_FALSE(IsReversaoSalarial("6.070.0.5"));
    EXPECT_FALSE(IsMensalidadeSindical("0.005.0.0"));
    // A title passes every one of the five tests.
    for (const char* t : {"0.710", "0.004.0"}) {
        // Both texts stop above the groups that tell the fees apart, and prefixes match in both
        // directions. Pass a complete classification when the answer must single out one fee.
        EXPECT_TRUE(IsMensalidadeSindical(t));
        EXPECT_TRUE(IsContribuicaoSindical(t));
        EXPECT_TRUE(IsContribuicaoConfederativa(t));
        EXPECT_TRUE(IsTaxaAssistencial(t));
        EXPECT_TRUE(IsReversaoSalarial(t));
    }
}

TEST(CodigosESocial, CategoryBackAndAdmissionType) {
    struct Caso {
        int Cat, ES;
    };
    // This direction has to choose where several categories share an eSocial code: 701 comes from
    // 13 and 14 but gives back 13, and 711 comes from 15, 16 and 23 but gives back 15.
    for (const Caso& c : {Caso{2, 203}, {4, 106}, {5, 721}, {6, 104}, {7, 103}, {11, 722}, {12, 304}, {13, 701},
                          {15, 711}, {17, 731}, {18, 734}, {19, 303}, {20, 306}, {21, 301}, {22, 702},
                          {26, 401}})
        EXPECT_EQ(CategoriaESocialToCategoria(nullptr, c.ES), c.Cat) << c.ES;
    // Category 25 is reached from 735, although the forward mapping turns 25 into 734, which comes
    // back as 18. A round trip can therefore change the category.
    EXPECT_EQ(CategoriaESocialToCategoria(nullptr, 735), 25);
    EXPECT_EQ(CategoriaESocialToCategoria(nullptr, 101), 1);
    // An unknown code gives 1, the same answer as 101, so the caller cannot tell the two apart
    // from the result.
    EXPECT_EQ(CategoriaESocialToCategoria(nullptr, 999), 1);

    // Several admission kinds collapse into one eSocial value: 3 and 4 give 2, 9 to 13 give 4, and
    // the others tried here give 1.
    EXPECT_EQ(TipoAdmissaoToTipoAdmissaoESocial(3), 2);
    EXPECT_EQ(TipoAdmissaoToTipoAdmissaoESocial(4), 2);
    for (int t = 9; t <= 13; ++t) EXPECT_EQ(TipoAdmissaoToTipoAdmissaoESocial(t), 4);
    EXPECT_EQ(TipoAdmissaoToTipoAdmissaoESocial(14), 1);
    EXPECT_EQ(TipoAdmissaoToTipoAdmissaoESocial(1), 1);
    // The way back picks one kind per value, so it does not restore the original: 3 becomes 2 and
    // returns as 4, and 1 stays 1 but returns as 2.
    EXPECT_EQ(TipoAdmissaoESocialToTipoAdmissao(2), 4);
    EXPECT_EQ(TipoAdmissaoESocialToTipoAdmissao(4), 9);
    EXPECT_EQ(TipoAdmissaoESocialToTipoAdmissao(1), 2);
}

TEST(CodigosESocial, DomesticEmployerValues) {
    // Zero and negative dates count as not filled in and give an empty text.
    EXPECT_EQ(GetESData(0), "");
    EXPECT_EQ(GetESData(-5), "");
    // The time is written only when the date carries one; midnight gives the date alone.
    EXPECT_EQ(GetESData(EncodeDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(GetESData(EncodeDateTime(2024, 3, 5, 8, 30, 0, 0)), "05/03/2024 08:30:00");

    // Case is ignored but nothing else is: the trailing blank in "Rua " and the missing cedilla in
    // "PRACA" both end in tlNenhum. Callers have to trim first.
    EXPECT_EQ(GetESTipoLogradouro("rua"), TTipoLogradouro::tlRua);
    EXPECT_EQ(GetESTipoLogradouro("Rua "), TTipoLogradouro::tlNenhum);
    EXPECT_EQ(GetESTipoLogradouro("AEROPORTO"), TTipoLogradouro::tlAeroporto);
    EXPECT_EQ(GetESTipoLogradouro("Praça"), TTipoLogradouro::tlPraca);
    EXPECT_EQ(GetESTipoLogradouro("PRACA"), TTipoLogradouro::tlNenhum);
    EXPECT_EQ(GetESTipoLogradouro("outros"), TTipoLogradouro::tlOutros);
    EXPECT_EQ(GetESTipoLogradouro("Vila"), TTipoLogradouro::tlVila);
    // The ordinal itself is pinned, so inserting or moving a value before tlVila breaks this line.
    EXPECT_EQ(int(TTipoLogradouro::tlVila), 51);

    EXPECT_EQ(GetESEstadoCivil(0), ecSolteiro);
    EXPECT_EQ(GetESEstadoCivil(3), ecViuvo);
    EXPECT_EQ(GetESEstadoCivil(4), ecSeparado);
    EXPECT_EQ(GetESEstadoCivil(5), ecNenhum);

    EXPECT_EQ(GetESGrauInstrucao(cgiAnalfabeto), giAnalfabeto);
    EXPECT_EQ(GetESGrauInstrucao(cgiDoutorado), giDoutoradoComp);
    // There is no separate target for the post-doctorate, so it shares giDoutoradoComp with the
    // doctorate. Ordinals on either side of the range, -1 and 13, give giNenhum.
    EXPECT_EQ(GetESGrauInstrucao(cgiPosDoutorado), giDoutoradoComp);
    EXPECT_EQ(GetESGrauInstrucao(-1), giNenhum);
    EXPECT_EQ(GetESGrauInstrucao(13), giNenhum);

    EXPECT_EQ(GetESPagamento(cfpMensal), paPorMes);
    EXPECT_EQ(GetESPagamento(cfpQuinzenal), paPorQuinzena);
    EXPECT_EQ(GetESPagamento(cfpDiario), paPorDia);
    EXPECT_EQ(GetESPagamento(cfpSemanal), paPorSemana);
    EXPECT_EQ(GetESPagamento(4), paNenhum);

    EXPECT_EQ(GetESRacaCor(3), raAmarela);
    EXPECT_EQ(GetESRacaCor(4), raParda);
    EXPECT_EQ(GetESRacaCor(0), raNaoinformado);

    // For the same kinship the number decides: a child gives the plain kind at 20 and the student
    // kind at 23, while a stepchild at 24 gives none.
    EXPECT_EQ(GetESTipoDependencia(gpdpnFilho_ou_filha, 20, false), deFilhoEnteado);
    EXPECT_EQ(GetESTipoDependencia(gpdpnFilho_ou_filha, 23, false), deFilhoEnteadoEstudante);
    EXPECT_EQ(GetESTipoDependencia(gpdpnEnteado_ou_Enteada, 24, false), deNenhum);
    EXPECT_EQ(GetESTipoDependencia(gpdpnIrmao_Neto_Bisneto, 21, false), deIrmaoNetoBisnetoEstudante);
    // The flag outranks the kinship: a spouse with the same number gives deIncapacitado with it
    // and deConjuge without it.
    EXPECT_EQ(GetESTipoDependencia(gpdpnConjuge, 40, true), deIncapacitado);
    EXPECT_EQ(GetESTipoDependencia(gpdpnConjuge, 40, false), deConjuge);
    EXPECT_EQ(GetESTipoDependencia(gpdpnCompanheiro, 40, false), deCompanheiroComFilhoOuMais5Anos);
    EXPECT_EQ(GetESTipoDependencia(gpdpnFilho_Enteado_Univer_2grau, 10, false), deNenhum);
}

TEST(CodigosESocial, CodePairs) {
    EXPECT_EQ(TipoGrauInstrucaoToGrauInstrucao(cgiAnalfabeto), 1);
    EXPECT_EQ(TipoGrauInstrucaoToGrauInstrucao(cgiPrimInc), 2);
    EXPECT_EQ(TipoGrauInstrucaoToGrauInstrucao(cgiPosDoutorado), 13);
    // Codes 1 to 13 are valid in this direction. Code 14 falls back to cgiAnalfabeto, which is
    // also the proper answer for 1.
    EXPECT_EQ(GrauInstrucaoToTipoGrauInstrucao(13), cgiPosDoutorado);
    EXPECT_EQ(GrauInstrucaoToTipoGrauInstrucao(2), cgiPrimInc);
    EXPECT_EQ(GrauInstrucaoToTipoGrauInstrucao(1), cgiAnalfabeto);
    EXPECT_EQ(GrauInstrucaoToTipoGrauInstrucao(14), cgiAnalfabeto);

    // These codes survive the round trip. Code 8 is left out because it has no type of its own and
    // reads as tjNaoInformado.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        EXPECT_EQ(TipoJornadaToCodJornada(CodJornadaToTipoJornada(c)), c) << c;
    EXPECT_EQ(CodJornadaToTipoJornada(8), tjNaoInformado);
    // The cast builds a value outside the enumeration; -1 marks it, because 0 is a valid code.
    EXPECT_EQ(TipoJornadaToCodJornada(TTipoJornada(20)), -1);

    EXPECT_EQ(RegJorTrabToCodRegime(trjtI3A62CLT), 4);
    EXPECT_EQ(RegJorTrabToCodRegime(TTipoRegimeJornadaTrabalho(9)), -1);
    EXPECT_EQ(CodRegimeToRegJorTrab(3), trjtI2A62CLT);
    EXPECT_EQ(CodRegimeToRegJorTrab(1), trjtHOR);
    // Unknown codes read as trjtHOR, the same as code 1, whereas the opposite direction reports an
    // unknown value with -1.
    EXPECT_EQ(CodRegimeToRegJorTrab(7), trjtHOR);

    // The variable starts with a value that none of these calls suggests, so the checks below
    // prove that the function wrote to it.
    TTipoJornada j = tj12x36;
    EXPECT_TRUE(TipoJornadaSugerido(trjtHOR, C_TIPODSR_NAO_INFORMADO, j));
    EXPECT_EQ(j, tjDiarioFolgaVarDom);
    EXPECT_TRUE(TipoJornadaSugerido(trjtHOR, C_TIPODSR_DESCANSO, j));
    // Even when there is no suggestion the output is overwritten, here with tjNaoInformado. A
    // caller that wants to keep its previous value has to save it before the call.
    EXPECT_FALSE(TipoJornadaSugerido(trjtHOR, 0, j));
    EXPECT_EQ(j, tjNaoInformado);
    // The last call left tjNaoInformado behind; without this reset the check after the next call
    // would pass even if nothing were written.
    j = tj12x36;
    EXPECT_FALSE(TipoJornadaSugerido(trjtI1A62CLT, C_TIPODSR_DESCANSO, j));
    EXPECT_EQ(j, tjNaoInformado);

    // The result is the number in the value's name, not its ordinal.
    EXPECT_EQ(TColVincEmpToInteger(cve10), 10);
    EXPECT_EQ(TColVincEmpToInteger(cve31), 31);
    EXPECT_EQ(TColVincEmpToInteger(cve97), 97);
    // The fallbacks differ by direction: an undeclared value gives 0, while an unknown number such
    // as 45 gives cve97.
    EXPECT_EQ(TColVincEmpToInteger(TColVincEmp(40)), 0);
    EXPECT_EQ(IntegerToTColVincEmp(55), cve55);
    EXPECT_EQ(IntegerToTColVincEmp(45), cve97);
}

TEST(VerificaNomes, TypingFaults) {
    // Only blanks between names count; the double blank in front of "  MARIA SILVA" is ignored.
    EXPECT_TRUE(EspacosEntreNomes("MARIA  SILVA"));
    EXPECT_FALSE(EspacosEntreNomes("  MARIA SILVA"));
    EXPECT_FALSE(EspacosEntreNomes("MARIA SILVA"));
    EXPECT_TRUE(PossuiNumeros("JOSE 2"));
    EXPECT_FALSE(PossuiNumeros("JOSÉ"));
    EXPECT_TRUE(TodosOsCaracteresIguais(" aaa "));
    // With no character to differ, an empty text counts as all equal. Callers that treat this as a
    // typing fault must handle an empty name themselves.
    EXPECT_TRUE(TodosOsCaracteresIguais(""));
    // In UTF-8 each "é" takes two different bytes, so this holds only because whole characters are
    // compared.
    EXPECT_TRUE(TodosOsCaracteresIguais("ééé"));
    EXPECT_FALSE(TodosOsCaracteresIguais("aab"));

    struct Caso {
        const char* Texto;
        bool Repetidos;
    };
    // Three equal letters in a row count when something other than a digit follows: "AAAB" and the
    // "OOO" before the blank do, a run at the very end ("BAAA") or before a digit ("AAA1") does
    // not. Digits do not form a run ("11112") and they interrupt one ("A1AAB"). Outer blanks are
    // trimmed first.
    for (const Caso& c : {Caso{"AAAB", true}, {"BAAA", false}, {"AAA1", false}, {"AAB", false}, {"XAAAAY", true},
                          {"A1AAB", false}, {"11112", false}, {"JOÃOOO SILVA", true}, {" AAAB ", true}, {"", false}})
        EXPECT_EQ(CaracteresRepetidos(c.Texto), c.Repetidos) << c.Texto;
}
