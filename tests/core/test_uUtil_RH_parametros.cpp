// Calculation parameters and table flags handed to the calculation select.
#include <gtest/gtest.h>

#include "core/uUtil_RH.h"

using namespace ondrel;

// The defaults are checked on p before Assign overwrites them.
TEST(ParCalculo, StartsWithoutRestrictionsAndCopiesEveryField) {
    TParCalculo p;
    // A creator that wants no termination restriction must set 99 itself.
    EXPECT_EQ(p.wFiltraRescisoes, 0);
    EXPECT_EQ(p.wFiltraTransferencias, 0);
    EXPECT_FALSE(p.wRecalcula);
    EXPECT_EQ(p.wRefFolhaNormal, 0);
    EXPECT_EQ(p.wCentrodeCusto, "");

    // Each field of o gets a value other than zero, false or empty, so a field that Assign skips
    // cannot pass by resembling a blank one. A field added to TParCalculo needs a line here and
    // one among the checks below.
    TParCalculo o;
    o.wFiltraRescisoes = 99;
    o.wFiltraTransferencias = 99;
    o.wFiltraSituacoes = 1;
    o.wFiltraFerias = 1;
    o.wFiltraFolhaNormal = 1;
    o.wFiltra13Salario = 1;
    o.wRecalcula = true;
    o.wRefFolhaNormal = 202403;
    o.wFiltraEmpComp1312 = true;
    o.wFiltraComp13Geral = true;
    o.wIntermitentes = 2;
    o.wCompSomenteAdmissao = true;
    o.wCentrodeCusto = "cc";
    o.wSindicato = "si";
    o.wClasse = "cl";
    o.wFuncao = "fu";
    o.wCodigoRescisao = 7;
    o.wTipoAvisoPrevio = 3;
    // The copy runs from the argument into the object it is called on.
    p.Assign(o);
    EXPECT_EQ(p.wFiltraRescisoes, 99);
    EXPECT_EQ(p.wFiltraTransferencias, 99);
    EXPECT_EQ(p.wFiltraSituacoes, 1);
    EXPECT_EQ(p.wFiltraFerias, 1);
    EXPECT_EQ(p.wFiltraFolhaNormal, 1);
    EXPECT_EQ(p.wFiltra13Salario, 1);
    EXPECT_TRUE(p.wRecalcula);
    EXPECT_EQ(p.wRefFolhaNormal, 202403);
    EXPECT_TRUE(p.wFiltraEmpComp1312);
    EXPECT_TRUE(p.wFiltraComp13Geral);
    EXPECT_EQ(p.wIntermitentes, 2);
    EXPECT_TRUE(p.wCompSomenteAdmissao);
    EXPECT_EQ(p.wCentrodeCusto, "cc");
    EXPECT_EQ(p.wSindicato, "si");
    EXPECT_EQ(p.wClasse, "cl");
    EXPECT_EQ(p.wFuncao, "fu");
    EXPECT_EQ(p.wCodigoRescisao, 7);
    EXPECT_EQ(p.wTipoAvisoPrevio, 3);
}

TEST(TabelasCalculo, EveryFlagStartsOff) {
    TTabelasCalculo t;
    // The list is kept by hand, so a new flag is not covered until it is added. Brace
    // initialisation forbids narrowing: a flag turned into a wider integer type stops this from
    // compiling.
    const uint8_t flags[] = {t.wColcon,       t.wColcon_doc,   t.wCol_doc,       t.wCol_hist,   t.wCol_parent,
                             t.wCol_fis,      t.wCon_doc,      t.wColcon_vinc,   t.wCol_vinc,   t.wColcon_banco,
                             t.wColcon_calc,  t.wColcon_fgtsgps, t.wColcon_mvinc, t.wCol_adm,   t.wCol_calc,
                             t.wCol_histf,    t.wCon_vinc,     t.wColCon_dia};
    for (uint8_t f : flags) EXPECT_EQ(f, 0);
}

// The owner destroys the component, so r is never deleted here.
TEST(Reducao, SettersStoreTheirValues) {
    TComponent owner;
    auto* r = new TReducao(&owner);
    r->SetEmpresa(1);
    r->SetColaborador(2);
    r->SetCodMAS(3);
    // The amounts agree with each other, 3000 less 30 percent is 2100 and 2100 / 30 days is 70,
    // but each one is set separately and expected back as given.
    r->SetSemRedSal(Currency(3000));
    r->SetMesRedSal(Currency(2100));
    r->SetDiaRedSal(Currency(70));
    r->SetPercRedSal(Currency(30));
    r->SetIsRedJor(true);
    r->SetIsRedSal(true);
    // Dates go in as day numbers: 45000 is 15/03/2023 and 45090 is 13/06/2023.
    r->SetDataIniRedSal(45000);
    r->SetDataFimRedSal(45090);
    EXPECT_EQ(r->FCodEmp, 1);
    EXPECT_EQ(r->FColaborador, 2);
    EXPECT_EQ(r->FCodMAS, 3);
    EXPECT_EQ(r->FSemRedSal, Currency(3000));
    EXPECT_EQ(r->FMesRedSal, Currency(2100));
    EXPECT_EQ(r->FDiaRedSal, Currency(70));
    EXPECT_EQ(r->FPercRedSal, Currency(30));
    EXPECT_TRUE(r->FIsRedJor);
    EXPECT_TRUE(r->FIsRedSal);
    EXPECT_EQ(r->FDataIniRedSal.Val, 45000);
    EXPECT_EQ(r->FDataFimRedSal.Val, 45090);
    // Creating the component with an owner is enough to register it there.
    EXPECT_EQ(owner.ComponentCount(), 1);
}
