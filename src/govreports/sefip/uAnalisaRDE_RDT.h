#pragma once
// Analysis of the SEFIP exports of a competence month for the rectification forms: whether an
// RDE (employer data) or an RDT (worker data) is needed and what its sections must carry. The
// newest export of a company (or employee) is compared with the earlier ones: the older values
// are those as sent (De), the newer ones those as corrected (Para). Both only read.
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

class TExpSefipMGR;
class TExpSefip_ColMGR;
class TExpSefip_MovMGR;
class TSitColMGR;

// RDE section 3.1 as sent or as corrected.
class TDados31 : public TObject {
public:
    std::string ClassName() const override { return "TDados31"; }
    void Clear();

    int OrdemExp = 0;           // export order the values come from
    int CodFpas = 0;
    std::string InscMatriz;     // never filled by the analysis
    int Simples = 0;
    int CodRec = 0;
    int Modalidade = 0;
    std::string InscTomador;    // never filled by the analysis
    Currency Soma8;
    Currency Soma2;
};

// The RDE finding; the caller of TAnalisaRDE::Execute frees it.
class TResultRDE : public TObject {
public:
    TResultRDE() { Clear(); }
    std::string ClassName() const override { return "TResultRDE"; }
    void Clear();
    bool GetTemAlteracao() const { return FTemAlteracao; }
    bool TemAlteracao() const { return FTemAlteracao; }
    const std::string& NomEmp() const { return FNomEmp; }
    int CodSecao3() const { return FCodSecao3; }
    TDados31& Secao31De() { return FSecao31De; }
    TDados31& Secao31Para() { return FSecao31Para; }

private:
    friend class TAnalisaRDE;
    bool FTemAlteracao = false;
    std::string FNomEmp;        // the earlier name when the company's name changed
    int FCodSecao3 = 0;         // export order for section 3
    TDados31 FSecao31De;
    TDados31 FSecao31Para;
};

class TAnalisaRDE : public TComponent {
public:
    explicit TAnalisaRDE(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TAnalisaRDE"; }
    void SetDados(int prEmpresa, int prReferencia);
    // Raises "Competência não informada" and "Empresa não informada" (in that order) before any
    // query.
    TResultRDE* Execute();

private:
    TExpSefipMGR* FDAORDE;
    TExpSefipMGR* FDAORDE2;
    int FEmpresa = 0;
    TReferencia_QEV* FRef;
};

// The RDT finding of the worker data: the newest export's values that differ from an older one.
class TResultRDT : public TObject {
public:
    TResultRDT();
    std::string ClassName() const override { return "TResultRDT"; }
    void Clear();
    bool TemAlteracao() const { return FTemAlteracao; }

    bool FTemAlteracao = false;
    int FCodSefip = 0;          // export order of the employee record the values come from
    std::string FNome, FPis, FCtps, FSerie, FDSerie;
    int FCodUF = 0;
    int FCodCat = 0;
    std::unique_ptr<TDateTime_QEV> FDtAdmissao, FDtOpcao, FDtNascimento;
};

// The RDT finding of the movements: a staged movement of a month without leaves.
class TResultRDTMov : public TObject {
public:
    TResultRDTMov();
    std::string ClassName() const override { return "TResultRDTMov"; }
    void Clear();
    bool TemAlteracao() const { return FTemAlteracao; }

    bool FTemAlteracao = false;
    int FCodSefip = 0;          // movement order
    int FCodMFG = 0;
    std::unique_ptr<TDateTime_QEV> FDataMov;
};

class TAnalisaRDT : public TComponent {
public:
    explicit TAnalisaRDT(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TAnalisaRDT"; }
    void SetDados(int prEmp, int prCol, int prRef);
    // Clears and fills ResultCol and ResultMov.
    void Execute();
    TResultRDT* ResultCol() const { return FResultCol.get(); }
    TResultRDTMov* ResultMov() const { return FResultMov.get(); }

private:
    int FEmpresa = 0;
    int FColab = 0;
    TReferencia_QEV* FRef;
    TExpSefip_ColMGR* FDAOCol;
    TExpSefip_ColMGR* FDAOCol2;
    TExpSefip_MovMGR* FDAOMov;
    TSitColMGR* FDAOSitCol;
    std::unique_ptr<TResultRDT> FResultCol;
    std::unique_ptr<TResultRDTMov> FResultMov;
};

}  // namespace ondrel
