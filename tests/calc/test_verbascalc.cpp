// Calculated pay items over a real catalogue: attributes through the catalogue, adding with frozen
// values, sorting, accumulation at cents (hours converted), proportioning, the special, health-plan
// and leave-group tests, the eSocial nature walk and the text table.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "calc/uVerbasCalc.h"
#include "framework/uDateTime_QEV.h"
#include "leaves/LeavesTest.h"
#include "payitems/uVerbasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// code, description, classification, order, kind, reference type, RAIS, INSS, the three
// "apply the formula" flags, the reference, value and auxiliary formulas, eSocial nature
struct TItem {
    int Cod;
    const char* Desc;
    const char* Cla;
    int Ordem;
    int Tipo;
    int TipoRef;
    bool Rais;
    int Inss;
    bool DedRef, DedVal, DedRefAux;
    const char* FormRef;
    const char* FormVal;
    const char* FormRefAux;
    int Chave;
};

const TItem kItens[] = {
    {5, "Salário", "1.001.0.0.001", 20, 0, 1, true, 1, true, true, false, "", "SALBASE", "", 0},
    {9, "Horas extras", "1.002.0.0.001", 10, 0, 1, false, 1, true, true, true, "HORASEXTRAS", "", "", 1003},
    {3, "INSS", "4.001.0.0.001", 10, 1, 4, false, 0, true, false, true, "", "BASEINSS*0,08", "", 0},
    {12, "Informativa", "9.050.1.0.001", 30, 2, 0, false, 1, true, true, false, "BASEINSS", "", "", 0},
    {20, "Licença", "8.090.3.4.001", 40, 3, 2, false, 0, true, true, false, "", "", "", 0},
    {21, "Outra situação", "8.099.0.0.001", 41, 1, 2, false, 0, true, true, false, "", "", "", 0},
    {30, "Plano titular", "0.030.1.0.001", 50, 1, 0, false, 0, true, true, false, "VALPLANOSAUDETIT", "", "", 0},
    {31, "Plano minúsculo", "0.030.1.0.002", 51, 1, 0, false, 0, true, true, false, "valplanosaudetit", "", "", 0},
    {32, "Pensão", "0.030.0.0.001", 52, 1, 0, false, 0, true, true, false, "", "", "", 0},
};

class VerbasCalcTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s;
        for (const auto& i : kItens) {
            s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDORDEMVER) values (" +
                        IntToStr(i.Cod) + ", " + QuotedStr(i.Desc) + ", " + QuotedStr(i.Cla) + ", " + IntToStr(i.Ordem) +
                        ")");
            auto b = [](bool v) { return std::string(v ? "'TRUE'" : "'FALSE'"); };
            s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDRAISVER, "
                        "BDINSSVER, BDIRVER, BDDEDFORMREFVER, BDDEDFORMVALVER, BDDEDFORMREFAUXVER, BDFORMREFVER, "
                        "BDFORMVALVER, BDFORMREFAUXVER) values (" +
                        IntToStr(i.Cod) + ", 202001, " + IntToStr(i.Tipo) + ", " + IntToStr(i.TipoRef) + ", " + b(i.Rais) +
                        ", " + IntToStr(i.Inss) + ", " + IntToStr(i.Inss) + ", " + b(i.DedRef) + ", " + b(i.DedVal) +
                        ", " + b(i.DedRefAux) + ", " + QuotedStr(i.FormRef) + ", " + QuotedStr(i.FormVal) + ", " +
                        QuotedStr(i.FormRefAux) + ")");
            if (i.Chave)
                s.push_back("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (" + IntToStr(i.Cod) +
                            ", " + IntToStr(i.Chave) + ")");
        }
        // Titles above the salary: the level-3 title carries a nature, the level-2 one another;
        // the one-character top level of the INSS item carries one that is never reached.
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (9001, 'T4', '1.001.0.0')");
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (9002, 'T3', '1.001.0')");
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (9003, 'T2', '1.001')");
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (9010, 'T1', '4')");
        s.push_back("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (9002, 1000)");
        s.push_back("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (9003, 2000)");
        s.push_back("insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (9010, 5000)");
        Script(s);
    }
    void SetUp() override {
        // the catalogue of the month, as the calculation context keeps it
        FCat = TVerbasMGR::CreateMgr(&FDono, false);
        FCat->SetCompentencia(202303);
        FCat->CommandText(
            "select V.*, VR.BDREFVER, VR.BDTIPOCODVER, VR.BDINSSVER, VR.BDIRVER, VR.BDTIPOREFVER, VR.BDRAISVER, "
            "VR.BDFORMREFVER, VR.BDFORMVALVER, VR.BDFORMREFAUXVER, VR.BDFORMINTVER, VR.BDDEDFORMREFVER, "
            "VR.BDDEDFORMVALVER, VR.BDDEDFORMREFAUXVER, RB.BDCHAVE from KRH_BASE_TVERBAS V "
            "left outer join VW_KRH_BASE_TVERBAS_REF VR on (VR.BDCODVER = V.BDCODVER) "
            "left outer join KRH_BASE_TRUBRICAESOCIAL_VER RB on (RB.BDCODVER = V.BDCODVER)",
            0);
        FLista = new TVerbasCalc(&FDono, FCat);
    }
    TVerbaCalc* Add(int cod, Currency ref, Currency val, Currency refAux = Currency(0)) {
        return FLista->AddVerba(cod, ref, val, Currency(0), Currency(0), refAux, tovCol, "");
    }
    TComponent FDono;
    TVerbasMGR* FCat = nullptr;
    TVerbasCalc* FLista = nullptr;
};

std::string Codigos(const TVerbasCalc& l) {
    std::string s;
    for (int i = 0; i < l.Count(); ++i) s += (i ? "," : "") + IntToStr(l.GetItem(i)->Verba());
    return s;
}

}  // namespace

TEST_F(VerbasCalcTest, CatalogueAttributesFollowEachItem) {
    TVerbaCalc* sal = Add(5, Currency(220), Currency(1500));
    TVerbaCalc* inss = Add(3, Currency(8), Currency(120));
    // alternate reads move the one catalogue back and forth
    EXPECT_EQ(sal->DescVer(), "Salário");
    EXPECT_EQ(inss->DescVer(), "INSS");
    EXPECT_EQ(sal->TipoRefVer(), vtfHora);
    EXPECT_EQ(inss->TipoCodVer(), vpdDesconto);
    EXPECT_EQ(sal->ClaVerNivel(1), "1");
    EXPECT_EQ(sal->ClaVerNivel(2), "1.001");
    EXPECT_EQ(sal->ClaVerNivel(3), "1.001.0");
    EXPECT_EQ(sal->ClaVerNivel(4), "1.001.0.0");
    EXPECT_EQ(sal->ClaVerNivel(0), "1.001.0.0.001");
    EXPECT_TRUE(sal->ClaVer("1.001"));
    EXPECT_FALSE(sal->ClaVer("1.002"));
    EXPECT_EQ(sal->CodVer(), 5);
    EXPECT_EQ(sal->FormIntVer(), "SALBASE");   // no integral formula: the value formula
    EXPECT_EQ(FLista->TipoCodigoVerba(777), vpdDesconto);
    // the catalogue's flag unless the item overrides it
    EXPECT_FALSE(inss->DedFormVal());
    inss->SetDedFormVal(true);
    EXPECT_TRUE(inss->DedFormVal());
    // an item the catalogue lacks answers empty values
    TVerbaCalc* solto = FLista->AddObj();
    solto->SetVerba(777);
    EXPECT_EQ(solto->CodVer(), 0);
    EXPECT_EQ(solto->ClaVerNivel(3), "");
    // the binary search by row number, on the catalogue ordered by code
    FCat->SetIndexFieldNamesProperty("BDCODVER");
    EXPECT_GT(sal->SearchVerba(), 0);
    EXPECT_EQ(FCat->FN("BDCODVER").AsInteger(), 5);
    EXPECT_EQ(solto->SearchVerba(), -1);
}

TEST_F(VerbasCalcTest, CatalogueReopenedOrChangedIsReadAfresh) {
    TVerbaCalc* sal = Add(5, Currency(0), Currency(1));
    TVerbaCalc* he = Add(9, Currency(0), Currency(1));
    EXPECT_EQ(sal->DescVer(), "Salário");
    EXPECT_EQ(he->TipoRefVer(), vtfHora);

    // reopened with other rows and columns: the salary is gone, the type column too
    FCat->CommandText("select BDCODVER, BDDESCVER, BDORDEMVER from KRH_BASE_TVERBAS where BDCODVER in (3, 9, 12)", 0);
    EXPECT_EQ(he->DescVer(), "Horas extras");
    EXPECT_EQ(he->TipoRefVer(), vtfValor);   // 0: no such column
    EXPECT_EQ(sal->DescVer(), "");
    EXPECT_EQ(sal->CodVer(), 0);
    EXPECT_EQ(FLista->AddVerba(20, Currency(0), Currency(1), Currency(0), Currency(0), Currency(0), tovCol, ""), nullptr);
    // Adding does not move the catalogue (a month adds every item and reads most of them through
    // the values the index keeps, so positioning on each add is wasted): a read of a column the
    // index does not keep positions it on the item.
    FCat->SetRecNo(1);
    TVerbaCalc* inf = Add(12, Currency(0), Currency(1));
    ASSERT_NE(inf, nullptr);
    EXPECT_EQ(FCat->RecNo(), 1);
    EXPECT_EQ(inf->DescVer(), "Informativa");
    EXPECT_EQ(FCat->FN("BDCODVER").AsInteger(), 12);

    // rows written, added and deleted in memory
    ASSERT_TRUE(FCat->SearchKey("BDCODVER", {Variant(9)}));
    FCat->Edit();
    FCat->FN("BDDESCVER").SetAsString("Extras");
    FCat->Post();
    FCat->Append();
    FCat->FN("BDCODVER").SetAsInteger(5);
    FCat->FN("BDDESCVER").SetAsString("Nova");
    FCat->Post();
    ASSERT_TRUE(FCat->SearchKey("BDCODVER", {Variant(3)}));
    FCat->Delete();
    EXPECT_EQ(he->DescVer(), "Extras");
    EXPECT_EQ(sal->DescVer(), "Nova");
    TVerbaCalc* inss = FLista->AddObj();
    inss->SetVerba(3);
    EXPECT_EQ(inss->DescVer(), "");

    // ordered by another column: the read orders it by code, as the keyed search does
    FCat->SetIndexFieldNamesProperty("BDDESCVER");
    EXPECT_EQ(he->DescVer(), "Extras");
    EXPECT_EQ(FCat->GetIndexFieldNamesProperty(), "BDCODVER");

    // a code repeated answers its first row; codes far apart are all found
    FCat->CommandText("select 7 as BDCODVER, 'primeira' as BDDESCVER from RDB$DATABASE union all "
                      "select 7, 'segunda' from RDB$DATABASE union all "
                      "select 2000000000, 'distante' from RDB$DATABASE",
                      0);
    TVerbaCalc* dup = FLista->AddObj();
    dup->SetVerba(7);
    TVerbaCalc* longe = FLista->AddObj();
    longe->SetVerba(2000000000);
    EXPECT_EQ(longe->DescVer(), "distante");
    EXPECT_EQ(dup->DescVer(), "primeira");
    EXPECT_EQ(longe->DescVer(), "distante");
    he->SetVerba(1999999999);
    EXPECT_EQ(he->DescVer(), "");
}

TEST_F(VerbasCalcTest, AddingWithValuesAndFrozenItems) {
    EXPECT_EQ(Add(777, Currency(1), Currency(1)), nullptr);
    EXPECT_EQ(FLista->Count(), 0);

    TVerbaCalc* v = FLista->AddVerba(5, Currency(220), Currency(1500), Currency(0), Currency(0), Currency(2), tovSind, "a");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->RefInt(), Currency(220));
    EXPECT_EQ(v->ValorInt(), Currency(1500));
    EXPECT_EQ(v->OrVerba(), tovSind);

    v->SetIgFormVal(true);
    v->SetIgFormRef(true);
    EXPECT_EQ(FLista->AddVerba(5, Currency(100), Currency(900), Currency(0), Currency(0), Currency(3), tovEmp, "b"), v);
    EXPECT_EQ(FLista->Count(), 1);
    EXPECT_EQ(v->Ref(), Currency(220));        // frozen
    EXPECT_EQ(v->Valor(), Currency(1500));     // frozen
    EXPECT_EQ(v->RefInt(), Currency(100));     // replaced even when frozen
    EXPECT_EQ(v->ValorInt(), Currency(900));
    EXPECT_EQ(v->RefAux(), Currency(3));
    EXPECT_EQ(v->OrVerba(), tovSind);          // the first origin stays
    EXPECT_EQ(v->DescCompOrigemVerba(), "b");

    // a ready item: the one already in the list wins and the object stays the caller's
    auto outro = std::make_unique<TVerbaCalc>(nullptr, FCat);
    outro->SetVerba(5);
    EXPECT_EQ(FLista->AddObjVerba(outro.get()), v);
    auto estranho = std::make_unique<TVerbaCalc>(nullptr, FCat);
    estranho->SetVerba(777);
    EXPECT_EQ(FLista->AddObjVerba(estranho.get()), nullptr);
    auto* topo = new TVerbaCalc(nullptr, FCat);
    topo->SetVerba(9);
    EXPECT_EQ(FLista->AddObjVerbaTopo(topo), topo);
    EXPECT_EQ(Codigos(*FLista), "9,5");

    // copies skip the host's slots
    v->SetValorOriginal(Currency(7));
    v->AddVerbaBase(3);
    v->AddVerbaBase(3);
    TVerbasCalc copia(&FDono, FCat);
    copia.Assign(*FLista);
    EXPECT_EQ(Codigos(copia), "9,5");
    TVerbaCalc* c = copia.GetVerba(5);
    EXPECT_EQ(c->Valor(), Currency(1500));
    EXPECT_TRUE(c->IgFormVal());
    EXPECT_EQ(c->ValorOriginal(), Currency(0));
    EXPECT_EQ(c->ListaVerbasBase()->Count(), 1);
    EXPECT_TRUE(c->ExisteVerbaBase(3));
    EXPECT_EQ(c->OrdemVerba(), 20);
    EXPECT_EQ(copia.GetItem(-1), nullptr);
    EXPECT_EQ(copia.GetItem(2), nullptr);
    copia.DeleteVerba(9);
    EXPECT_EQ(Codigos(copia), "5");
}

TEST_F(VerbasCalcTest, SortingByCatalogueOrderThenCode) {
    Add(5, Currency(0), Currency(1));   // order 20
    Add(9, Currency(0), Currency(1));   // order 10
    Add(3, Currency(0), Currency(1));   // order 10
    FLista->OrdenaVerbas();
    EXPECT_EQ(Codigos(*FLista), "3,9,5");
    FLista->OrdenaVerbasCodigo();
    EXPECT_EQ(Codigos(*FLista), "3,5,9");
}

TEST_F(VerbasCalcTest, SumAndSubAtCentsWithHoursConverted) {
    TVerbaCalc* a = Add(5, Currency(7.30), Currency(1.235));
    TVerbasCalc outra(&FDono, FCat);
    TVerbaCalc* b = outra.AddVerba(5, Currency(0.45), Currency(1.004), Currency(0), Currency(0), Currency(0), tovCol, "");
    a->Sum(b, true, false, false);
    EXPECT_EQ(a->Ref(), Currency(8.15));       // 7 h 30 + 45 min
    EXPECT_EQ(a->Valor(), Currency(2.24));     // 1.24 + 1.00
    a->Sub(b, true);
    EXPECT_EQ(a->Ref(), Currency(7.30));
    // without the conversion the references are plain numbers
    a->Sum(b, false, false, false);
    EXPECT_EQ(a->Ref(), Currency(7.75));

    // percentages: the larger one in an RRA, else added
    TVerbaCalc* p = Add(3, Currency(8), Currency(100));
    TVerbaCalc* q = outra.AddVerba(3, Currency(11), Currency(50), Currency(0), Currency(0), Currency(0), tovCol, "");
    p->Sum(q, false, false, true);
    EXPECT_EQ(p->Ref(), Currency(11));
    p->Sum(q, false, false, false);
    EXPECT_EQ(p->Ref(), Currency(22));
    // the INSS item does not take its formula's value: nothing added unless told to ignore that
    EXPECT_EQ(p->Valor(), Currency(100));
    p->Sum(q, false, true, false);
    EXPECT_EQ(p->Valor(), Currency(150));

    // lists: same codes summed with their descriptions joined, others copied
    a->SetDescFormVal("x");
    b->SetDescFormVal("y");
    outra.AddVerba(9, Currency(1), Currency(2), Currency(0), Currency(0), Currency(0), tovCol, "");
    FLista->Sum(&outra, false, false, false);
    EXPECT_EQ(Codigos(*FLista), "5,3,9");
    EXPECT_EQ(a->DescFormVal(), "x\r\ry");
    EXPECT_EQ(FLista->GetVerba(9)->Valor(), Currency(2));
}

TEST_F(VerbasCalcTest, Proportioning) {
    struct Caso {
        const char* Nome;
        int Cod;
        Currency Total, Parte;
        bool Horas;
        Currency Ref, RefAux, Valor;
    } casos[] = {
        // half of the month
        {"metade", 9, Currency(30), Currency(15), false, Currency(5), Currency(2.5), Currency(50)},
        // zero total: everything zeroed (the auxiliary reference because the item applies its formula)
        {"total zero", 9, Currency(0), Currency(15), false, Currency(0), Currency(0), Currency(0)},
        // a percentage reference is never changed
        {"percentual", 3, Currency(0), Currency(15), false, Currency(10), Currency(0), Currency(0)},
        // clock hours: 10 h of 8 h 30 in 4 h 15 gives 5 h
        {"horas", 5, Currency(8.30), Currency(4.15), true, Currency(5), Currency(5), Currency(50)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        FLista->Clear();
        TVerbaCalc* v = FLista->AddVerba(c.Cod, Currency(10), Currency(100), Currency(0), Currency(0), Currency(5), tovCol, "");
        v->Proporc(c.Total, c.Parte, c.Horas);
        EXPECT_EQ(v->Ref(), c.Ref);
        EXPECT_EQ(v->RefAux(), c.RefAux);
        EXPECT_EQ(v->Valor(), c.Valor);
        EXPECT_EQ(v->ValorInt(), c.Valor);
    }
    // the hours form also converts the value
    FLista->Clear();
    TVerbaCalc* v = Add(5, Currency(8.30), Currency(100));
    v->ProporcParaRefHoras(Currency(8.30), Currency(4.15), true);
    EXPECT_EQ(v->Ref(), Currency(4.15));
    EXPECT_EQ(v->Valor(), Currency(50));
}

TEST_F(VerbasCalcTest, SignedSumsAndClassificationTests) {
    TVerbaCalc* lic = Add(20, Currency(0), Currency(10));
    lic->SetValorInt(Currency(12));
    EXPECT_EQ(lic->SomaValor(), Currency(0));
    EXPECT_EQ(lic->SomaValorInt(), Currency(12));
    EXPECT_EQ(lic->GetTipoSituacaoVerba(), gpsLicensa);
    EXPECT_EQ(Add(21, Currency(0), Currency(1))->GetTipoSituacaoVerba(), gpsOutras);
    TVerbaCalc* inss = Add(3, Currency(8), Currency(120));
    EXPECT_EQ(inss->SomaValor(), Currency(-120));
    EXPECT_EQ(inss->SomaValorInt(), Currency(-120));
    Add(5, Currency(0), Currency(1000));
    EXPECT_EQ(FLista->getBaseInssClass("1"), Currency(1000));
    Currency wInss, wIr;
    FLista->SumBases(wInss, wIr, viFolha_Normal);
    EXPECT_EQ(wInss, Currency(1000));
    EXPECT_EQ(FLista->SomaVerbasSituacao(), Currency(-1));   // 8.099 is a desconto
    EXPECT_TRUE(FLista->ExisteClassificacao("8.090"));
    EXPECT_EQ(FLista->GetVerbaPorClassificacao("4.001")->Verba(), 3);
    EXPECT_EQ(FLista->ClassificacaoVerba(3, 2), "4.001");

    // special items: a base formula outside class 9, a pension class; never when the value is frozen
    EXPECT_TRUE(inss->VerbaEspecial());
    EXPECT_FALSE(Add(12, Currency(0), Currency(1))->VerbaEspecialPorFormula());
    TVerbaCalc* pensao = Add(32, Currency(0), Currency(1));
    EXPECT_TRUE(pensao->VerbaEspecialPorPensao());
    EXPECT_TRUE(pensao->IsVerbaPensao());
    inss->SetIgFormVal(true);
    EXPECT_FALSE(inss->VerbaEspecial());

    // health-plan items: the function names are matched as written
    TVerbaCalc* tit = Add(30, Currency(0), Currency(1));
    EXPECT_TRUE(tit->IsVerbaSaudeTitularMensalidade());
    EXPECT_FALSE(tit->IsVerbaSaudeDependenteMensalidade());
    EXPECT_FALSE(Add(31, Currency(0), Currency(1))->IsVerbaSaudeTitularMensalidade());
}

TEST_F(VerbasCalcTest, ESocialNatureWalksUpTheTitles) {
    TVerbaCalc* sal = Add(5, Currency(0), Currency(1));
    TVerbaCalc* he = Add(9, Currency(0), Currency(1));
    TVerbaCalc* inss = Add(3, Currency(0), Currency(1));
    EXPECT_EQ(sal->GetNaturezaRubrica_eSocial(), 1000);   // the nearest title with a nature
    EXPECT_EQ(he->GetNaturezaRubrica_eSocial(), 1003);    // its own row
    EXPECT_EQ(inss->GetNaturezaRubrica_eSocial(), 0);     // the top level is never searched
    EXPECT_EQ(FCat->FN("BDCODVER").AsInteger(), 3);       // back on the item
    EXPECT_EQ(sal->DescVer(), "Salário");
}

TEST_F(VerbasCalcTest, TextTableBytes) {
    auto b = [](int n) { return std::string(size_t(n), ' '); };
    const std::string cabecalho = "Código Descrição" + b(61) + " Referência auxiliar " + b(8) + "Referência " + b(9) +
                                  "Proventos " + b(9) + "Descontos " + b(4) + "Valor Integral Origem verba" + b(38) +
                                  " Ref.aux.congelada" + b(3) + " Referência congelada Valor congelado" + b(5) +
                                  " Valor alterado interno";
    // RAIS only, no RAIS item: the header alone
    Add(3, Currency(8), Currency(120));
    EXPECT_EQ(FLista->GetVerbasToFile(true)->Text(), cabecalho + "\r\n");

    TVerbaCalc* sal = Add(5, Currency(220), Currency(1500.5));
    sal->SetIgFormRef(true);
    auto texto = FLista->GetVerbasToFile(false);
    ASSERT_EQ(texto->Count(), 3);
    EXPECT_EQ((*texto)[0], cabecalho);
    EXPECT_EQ((*texto)[1], "000003 INSS" + b(66) + "  " + b(14) + "0,00 " + b(14) + "8,00 " + b(18) + " " + b(12) +
                               "120,00 " + b(12) + "120,00 Colaborador/contribuinte" + b(26) + " Não" + b(17) +
                               " Não" + b(17) + " Não" + b(17) + " Não" + b(19));
    EXPECT_EQ((*texto)[2], "000005 Salário" + b(63) + "  " + b(14) + "0,00 " + b(12) + "220,00 " + b(10) +
                               "1.500,50 " + b(18) + " " + b(10) + "1.500,50 Colaborador/contribuinte" + b(26) +
                               " Não" + b(17) + " Sim" + b(17) + " Não" + b(17) + " Não" + b(19));

    // the file: Windows-1252, CR LF
    const std::string caminho = ::testing::TempDir() + "verbas_calc.txt";
    FLista->SaveToFile_Rais(caminho);
    std::ifstream f(caminho, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::remove(caminho.c_str());
    ASSERT_EQ(bytes.substr(0, 7), std::string("C\xF3" "digo "));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
    EXPECT_NE(bytes.find("000005 Sal\xE1rio"), std::string::npos);
    EXPECT_EQ(bytes.find("000003"), std::string::npos);
}

// The list finds its items by code through a table: every change of the list or of an item's code
// must be seen by the next search, which must answer as a walk of the list from the start would.
TEST_F(VerbasCalcTest, FindingByCodeFollowsEveryChange) {
    auto confere = [&](const char* prPasso) {
        SCOPED_TRACE(prPasso);
        for (int cod : {0, 3, 5, 9, 12, 20, 21, 30, 31, 32, 777}) {
            int esperado = -1;
            for (int i = 0; i < FLista->Count() && esperado < 0; ++i)
                if (FLista->GetItem(i)->Verba() == cod) esperado = i;
            EXPECT_EQ(FLista->IndexOf(cod), esperado) << "code " << cod;
        }
    };
    Add(5, Currency(0), Currency(1));
    Add(9, Currency(0), Currency(1));
    Add(3, Currency(0), Currency(1));
    confere("added");
    TVerbaCalc* vazio = FLista->AddObj();
    confere("an empty item");
    vazio->SetVerba(12);
    confere("its code written");
    FLista->GetVerba(9)->SetVerba(777);
    confere("another code written");
    FLista->AddObj()->Assign(FLista->GetVerba(5));
    confere("a copy assigned (the first of the code is found)");
    auto* topo = new TVerbaCalc(nullptr, FCat);
    topo->SetVerba(20);
    FLista->AddObjVerbaTopo(topo);
    confere("on top");
    FLista->OrdenaVerbas();
    confere("sorted");
    FLista->OrdenaVerbasCodigo();
    confere("sorted by code");
    FLista->Delete(0);
    confere("first deleted");
    FLista->DeleteVerba(5);
    confere("by code deleted");
    auto* outro = new TVerbaCalc(nullptr, FCat);
    outro->SetVerba(21);
    FLista->SetItem(1, outro);
    confere("replaced");
    outro->SetVerba(30);
    confere("the replacement's code written");
    for (int cod = 1000; cod < 1100; ++cod) FLista->AddObj()->SetVerba(cod);   // the table grows
    confere("grown");
    EXPECT_EQ(FLista->IndexOf(1099), FLista->Count() - 1);
    FLista->Clear();
    confere("cleared");
    Add(31, Currency(0), Currency(1));
    confere("added after clearing");
}

// The values the index keeps (kind, reference type, order, INSS and IR) follow the catalogue as
// it changes, are read from the row being edited while it is, and answer without moving it.
TEST_F(VerbasCalcTest, KeptValuesFollowTheCatalogue) {
    TVerbaCalc* sal = Add(5, Currency(0), Currency(100));
    TVerbaCalc* inss = Add(3, Currency(0), Currency(10));
    EXPECT_EQ(inss->DescVer(), "INSS");   // positions the catalogue on the item (an add does not)
    EXPECT_EQ(FCat->FN("BDCODVER").AsInteger(), 3);
    EXPECT_EQ(sal->TipoCodVer(), vpdProvento);
    EXPECT_EQ(sal->OrdemVerba(), 20);
    EXPECT_EQ(sal->INSSVer(), viFolha_Normal);
    EXPECT_EQ(FCat->FN("BDCODVER").AsInteger(), 3);   // not moved by the kept values
    EXPECT_EQ(inss->SomaValor(), Currency(-10));

    // written in memory: the next read sees the new kind
    ASSERT_TRUE(FCat->SearchKey("BDCODVER", {Variant(5)}));
    FCat->Edit();
    FCat->FN("BDTIPOCODVER").SetAsInteger(1);
    EXPECT_EQ(sal->TipoCodVer(), vpdDesconto);   // the row being edited
    FCat->Post();
    EXPECT_EQ(sal->TipoCodVer(), vpdDesconto);
    EXPECT_EQ(sal->SomaValor(), Currency(-100));

    // the same code on two rows: the first row of the code, unless the catalogue stands on the other
    FCat->CommandText("select 7 as BDCODVER, 0 as BDTIPOCODVER from RDB$DATABASE union all "
                      "select 7, 1 from RDB$DATABASE union all select 8, 0 from RDB$DATABASE",
                      0);
    FCat->SetIndexFieldNamesProperty("BDCODVER");
    TVerbaCalc* dup = FLista->AddObj();
    dup->SetVerba(7);
    FCat->SetRecNo(3);
    EXPECT_EQ(dup->TipoCodVer(), vpdProvento);
    EXPECT_EQ(FCat->RecNo(), 1);
    FCat->SetRecNo(2);
    EXPECT_EQ(dup->TipoCodVer(), vpdDesconto);
    EXPECT_EQ(FCat->RecNo(), 2);
}
