#pragma once
// Keeps an employee's recurring pay items in step with the contract fields that imply them: the
// salary (salary type, category, FGTS, intermittent work), the insalubrity, danger and night
// additions, the union contribution, the transport and meal vouchers, and the company's variable
// night addition of a night schedule without a night percentage. For each category whose field
// changed between the snapshot before (none for a new contract) and after, the company's pay item
// of that category is inserted from the start date, or the current row is ended or deleted.
//
// A screen posts with PostItemsVerbas (the writes run at once, with their action-log entries,
// and may show messages and one question); an import posts with PostItemsVerbasToScript, which
// leaves every write in the script list for the import's own script and shows nothing.
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "people/uColaborador.h"

namespace ondrel {

class TAlteraColCon;
class TClasseMGR;
class TVerbasEmpresaMGR;
class TVerbasSimColMGR;

class TColaboradorFolha : public TColaborador {
public:
    explicit TColaboradorFolha(TComponent* prOwner);
    ~TColaboradorFolha() override;
    std::string ClassName() const override { return "TColaboradorFolha"; }

    // The snapshot before the change (not owned).
    void LoadItemsVerbas(TAlteraColCon* prAntColCon);
    // Dates: the start is the day from which a new row counts (day, month, year 0: no start); the
    // end is the reference for ending a row that stops. prCodColTexto is written in place of the
    // employee code when prCodCol is 0.
    void PostItemsVerbas(bool prNovo, int prCodEmp, int prCodCol, TAlteraColCon* prNewColCon, int prDiaIni,
                         int prDiaFim, int prMesIni, int prMesFim, int prAnoIni, int prAnoFim,
                         const std::string& prCodColTexto, bool prAntIntermitente);
    // The same in script mode: the statements (each ending with ";") are left in GetScript().
    void PostItemsVerbasToScript(bool prNovo, int prCodEmp, int prCodCol, TAlteraColCon* prNewColCon, int prDiaIni,
                                 int prDiaFim, int prMesIni, int prMesFim, int prAnoIni, int prAnoFim,
                                 const std::string& prCodColTexto);

    TStringList* GetScript() const { return FScript.get(); }
    bool GetGeraScript() const { return FGeraScript; }

    // ---- change tests (all false without a snapshot before)
    bool AltVerbaSal() const;
    bool AltAdIns() const;
    bool AltAdPer() const;
    bool AltAdNot() const;
    bool AltContribSindical() const;
    bool AltVT() const;
    bool AltVR() const;

private:
    struct TLinhaAtual {
        bool Achou = false;
        int DiaIni = 0, MesIni = 0, AnoIni = 0;
    };
    int VerbaEmpresa(const std::string& prClassificacao, bool prComFGTS) const;
    TLinhaAtual LinhaAtual(int prCodVer, bool prNomesVSCOL) const;
    void InsereDoInicio(int prCodVer, const std::string& prFormulaRef = "");
    void Encerra(int prCodVer, const TLinhaAtual& prLinha, int prDia, int prMes, int prAno);
    void Salario();
    void Adicionais();
    void ContribuicaoSindical();
    void Vales();
    void AdicionalNoturnoVariavel();
    bool PerguntaAssociaNoturno(int prCodVer, const std::string& prDescVer);
    TStrings* ScriptOuNada() const { return FGeraScript ? FScript.get() : nullptr; }

    TComponent* FOwner;
    TClasseMGR* FClasseDAO;                 // owned by FOwner, freed by the destructor
    std::unique_ptr<TStringList> FScript;
    bool FGeraScript = false;
    TAlteraColCon* FAntColCon = nullptr;
    TAlteraColCon* FNewColCon = nullptr;
    TVerbasEmpresaMGR* FVerbasEmp = nullptr; // kept between posts
    TVerbasSimColMGR* FVerbasCol = nullptr;  // editing, one post
    TVerbasSimColMGR* FVerbasColCons = nullptr;
    // The post under way.
    bool FNovo = false;
    int FCodEmp = 0, FCodCol = 0, FGrupoClasse = 0;
    int FDiaIni = 0, FMesIni = 0, FAnoIni = 0, FDiaFim = 0, FMesFim = 0, FAnoFim = 0;
    bool FAntIntermitente = false;
};

}  // namespace ondrel
