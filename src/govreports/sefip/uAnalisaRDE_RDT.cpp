/*
 * Compares the SEFIP export records of one company, or of one employee, within a month to find
 * what a rectification has to carry. Each analysis runs the same query into two managers and walks
 * them as nested loops, stopping at the first pair of rows that differs. SetDados must come before
 * Execute. The RDE result is a new object handed to the caller, while the RDT results live in the
 * analyser and are overwritten by the next run.
 */
#include "govreports/sefip/uAnalisaRDE_RDT.h"

#include "framework/SysUtils.h"
#include "govreports/sefip/uExpSefipDBMGR.h"
#include "govreports/sefip/uExpSefip_ColDBMGR.h"
#include "govreports/sefip/uExpSefip_MovDBMGR.h"
#include "leaves/uSitColDBMGR.h"

namespace ondrel {

void TDados31::Clear() {
    OrdemExp = 0;
    CodFpas = 0;
    InscMatriz.clear();
    Simples = 0;
    CodRec = 0;
    Modalidade = 0;
    InscTomador.clear();
    Soma8 = Currency();
    Soma2 = Currency();
}

void TResultRDE::Clear() {
    FTemAlteracao = false;
    FNomEmp.clear();
    FCodSecao3 = 0;
    FSecao31De.Clear();
    FSecao31Para.Clear();
}

TAnalisaRDE::TAnalisaRDE(TComponent* AOwner)
    : TComponent(AOwner),
      FDAORDE(TExpSefipMGR::CreateMgr(this, false)),
      FDAORDE2(TExpSefipMGR::CreateMgr(this, false)),
      FRef(new TReferencia_QEV(this)) {}

void TAnalisaRDE::SetDados(int prEmpresa, int prReferencia) {
    FRef->SetReferencia(prReferencia);
    FEmpresa = prEmpresa;
}

// The result stays in a unique_ptr until the return, so an exception from a query frees it. When
// nothing differs the caller still gets an object, with TemAlteracao false.
TResultRDE* TAnalisaRDE::Execute() {
    if (FRef->IsEmpty()) throw Exception("Competência não informada");
    if (FEmpresa == 0) throw Exception("Empresa não informada");
    auto r = std::make_unique<TResultRDE>();
    FDAORDE->Select_AnalisaRDE(FEmpresa, FRef->GetAnoMesDB());
    // The inner loop needs a cursor of its own, because the outer row must stay put while the
    // others pass by.
    FDAORDE2->Select_AnalisaRDE(FEmpresa, FRef->GetAnoMesDB());
    // Rows come newest first within a taker, so the outer row is the newer one of a differing
    // pair. With exports 9, 7 and 5 of one taker, where only 5 has another FPAS code, 9 against 7
    // finds nothing and 9 against 5 fills De from 5 and Para from 9.
    for (FDAORDE->First(); !FDAORDE->Eof() && !r->FTemAlteracao; FDAORDE->Next()) {
        for (FDAORDE2->First(); !FDAORDE2->Eof() && !r->FTemAlteracao; FDAORDE2->Next()) {
            TExpSefipMGR& novo = *FDAORDE;
            TExpSefipMGR& velho = *FDAORDE2;
            // Only two exports of the same service taker are compared.
            if (novo.GetORDEMEEMP() == velho.GetORDEMEEMP() || novo.GetINSCTOMEEMP() != velho.GetINSCTOMEEMP())
                continue;
            // The name as sent before the newest export that changed it: the first such pair.
            if (r->FNomEmp.empty() && UpperCase(Trim(novo.GetNOMEEMP())) != UpperCase(Trim(velho.GetNOMEEMP())))
                r->FNomEmp = velho.GetNOMEEMP();
            // Writes both sides of one field, picked by member pointer; equal fields keep their
            // cleared value. The name does not pass through here, so a changed name alone fills
            // FNomEmp without setting the flag, and the search goes on.
            auto marca = [&]<class T>(T prVelho, T prNovo, T TDados31::*prCampo) {
                if (prVelho == prNovo) return;
                r->FSecao31De.OrdemExp = velho.GetORDEMEEMP();
                r->FSecao31De.*prCampo = prVelho;
                r->FSecao31Para.OrdemExp = novo.GetORDEMEEMP();
                r->FSecao31Para.*prCampo = prNovo;
                r->FTemAlteracao = true;
            };
            marca(velho.GetCODFPAS(), novo.GetCODFPAS(), &TDados31::CodFpas);
            marca(velho.GetSIMPLESEEMP(), novo.GetSIMPLESEEMP(), &TDados31::Simples);
            marca(velho.GetCODRECEEMP(), novo.GetCODRECEEMP(), &TDados31::CodRec);
            marca(velho.GetMODALIDADEEEMP(), novo.GetMODALIDADEEEMP(), &TDados31::Modalidade);
            marca(Currency(velho.GetBASE8EEMP()), Currency(novo.GetBASE8EEMP()), &TDados31::Soma8);
            marca(Currency(velho.GetBASE2EEMP()), Currency(novo.GetBASE2EEMP()), &TDados31::Soma2);
            // Tested only after all the fields, so that one pair reports its differences together.
            if (r->FTemAlteracao) break;
        }
        if (r->FTemAlteracao) break;
    }
    // Section 3 takes the order number of the first row of the query, which need not belong to the
    // pair that differed.
    if (r->FTemAlteracao) {
        FDAORDE->First();
        r->FCodSecao3 = FDAORDE->GetORDEMEEMP();
    }
    return r.release();
}

// Clear and TAnalisaRDT::Execute dereference the dates without a null test, so they must exist
// from construction on.
TResultRDT::TResultRDT()
    : FDtAdmissao(std::make_unique<TDateTime_QEV>(nullptr, 0.0)),
      FDtOpcao(std::make_unique<TDateTime_QEV>(nullptr, 0.0)),
      FDtNascimento(std::make_unique<TDateTime_QEV>(nullptr, 0.0)) {}

void TResultRDT::Clear() {
    FTemAlteracao = false;
    FCodSefip = 0;
    FNome.clear();
    FPis.clear();
    FCtps.clear();
    FSerie.clear();
    FDSerie.clear();
    FCodUF = 0;
    FCodCat = 0;
    FDtAdmissao->Clear();
    FDtOpcao->Clear();
    FDtNascimento->Clear();
}

TResultRDTMov::TResultRDTMov() : FDataMov(std::make_unique<TDateTime_QEV>(nullptr, 0.0)) {}

void TResultRDTMov::Clear() {
    FTemAlteracao = false;
    FCodSefip = 0;
    FCodMFG = 0;
    FDataMov->Clear();
}

TAnalisaRDT::TAnalisaRDT(TComponent* AOwner)
    : TComponent(AOwner),
      FRef(new TReferencia_QEV(this)),
      FDAOCol(TExpSefip_ColMGR::CreateMgr(this, false)),
      FDAOCol2(TExpSefip_ColMGR::CreateMgr(this, false)),
      FDAOMov(TExpSefip_MovMGR::CreateMgr(this, false)),
      FDAOSitCol(TSitColMGR::CreateMgr(this, false, false)),
      FResultCol(std::make_unique<TResultRDT>()),
      FResultMov(std::make_unique<TResultRDTMov>()) {}

void TAnalisaRDT::SetDados(int prEmp, int prCol, int prRef) {
    FEmpresa = prEmp;
    FColab = prCol;
    FRef->SetReferencia(prRef);
}

// Both results are emptied before the first query, so a query that fails leaves no values of the
// previous run behind.
void TAnalisaRDT::Execute() {
    FResultCol->Clear();
    FResultMov->Clear();
    const int ref = FRef->GetAnoMesDB();
    FDAOCol->Select_AnalisaRDT(FEmpresa, FColab, ref);
    FDAOCol2->Select_AnalisaRDT(FEmpresa, FColab, ref);
    TResultRDT& r = *FResultCol;
    for (FDAOCol->First(); !FDAOCol->Eof() && !r.FTemAlteracao; FDAOCol->Next()) {
        for (FDAOCol2->First(); !FDAOCol2->Eof() && !r.FTemAlteracao; FDAOCol2->Next()) {
            TExpSefip_ColMGR& a = *FDAOCol;
            TExpSefip_ColMGR& b = *FDAOCol2;
            // Keeps only the value of the outer row, which is the newer one: if the newest record
            // has category 7 and an older one 1, FCodCat becomes 7 and the fields that agree stay
            // cleared. A row paired with itself shows no difference, so no test on the order
            // number is needed.
            auto marca = [&](const auto& prA, const auto& prB, auto& prDestino) {
                if (prA == prB) return;
                prDestino = prA;
                r.FTemAlteracao = true;
            };
            marca(a.GetCODCATEGORIA(), b.GetCODCATEGORIA(), r.FCodCat);
            marca(a.GetNOMECOL(), b.GetNOMECOL(), r.FNome);
            marca(a.GetCODUF(), b.GetCODUF(), r.FCodUF);
            marca(a.GetPISECOL(), b.GetPISECOL(), r.FPis);
            marca(a.GetCTPSECOL(), b.GetCTPSECOL(), r.FCtps);
            marca(a.GetSERIEECOL(), b.GetSERIEECOL(), r.FSerie);
            marca(a.GetDSERIEECOL(), b.GetDSERIEECOL(), r.FDSerie);
            // Dates are compared by their numeric value and set inside the existing date object,
            // so they cannot go through marca.
            auto marcaData = [&](TDateTime prA, TDateTime prB, TDateTime_QEV& prDestino) {
                if (prA.Val == prB.Val) return;
                prDestino.SetData(prA.Val);
                r.FTemAlteracao = true;
            };
            marcaData(a.GetDATAADMECOL(), b.GetDATAADMECOL(), *r.FDtAdmissao);
            marcaData(a.GetDATAOPCAOECOL(), b.GetDATAOPCAOECOL(), *r.FDtOpcao);
            marcaData(a.GetDATANASCECOL(), b.GetDATANASCECOL(), *r.FDtNascimento);
            if (r.FTemAlteracao) r.FCodSefip = a.GetORDEMECOL();
        }
        if (r.FTemAlteracao) break;
    }

    // Movements: a staged movement stands only in a month without leaves.
    FDAOMov->Select_AnalisaRDT(FEmpresa, FColab, ref);
    // The situation procedure takes its company and employee as conditions of our own.
    FDAOSitCol->SelectSitRef("BDCODEMP = " + IntToStr(FEmpresa), "BDCODCOL = " + IntToStr(FColab),
                             FRef->GetPriDiaToStr(MMDDYYYY_SEP),
                             FRef->GetUltDiaToStr(MMDDYYYY_SEP), false, false, false);
    TResultRDTMov& m = *FResultMov;
    for (FDAOMov->First(); !FDAOMov->Eof() && !m.FTemAlteracao; FDAOMov->Next()) {
        // The key holds only company and employee, so one match rules out every movement row.
        // Without a match the first row is taken, and the flag ends the loop.
        if (FDAOSitCol->SearchKey("BDCODEMP;BDCODCOL", {Variant(FEmpresa), Variant(FColab)})) continue;
        m.FCodSefip = FDAOMov->GetORDEMMS();
        m.FCodMFG = FDAOMov->GetCODMFG();
        m.FDataMov->SetData(FDAOMov->GetDATAMOVMS().Val);
        m.FTemAlteracao = true;
    }
}

}  // namespace ondrel
