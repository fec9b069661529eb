#pragma once
// The pay-item code edit (tcVerbas: the catalogue; tcVerbasPD: the template pay items). It keeps
// the rules of the dotted classification tree: the level of code it accepts (a code shorter than
// a pay item's thirteen characters is a title), one branch of the tree the pay item must belong
// to, the classification prefixes allowed, and whether inactive pay items pass.
#include <memory>
#include <string>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

class TVerbasMGR;
class TVerbasPadraoMGR;

class TEdit_Verba_Search : public TEdit_Codigo_Search_RH {
public:
    explicit TEdit_Verba_Search(TComponent* AOwner = nullptr);
    ~TEdit_Verba_Search() override;
    std::string ClassName() const override { return "TEdit_Verba_Search"; }

    TNivelClassificacaoVerba NivelClassificacao() const { return FNivelClassificacao; }
    void SetNivelClassificacao(TNivelClassificacaoVerba prNivel) { FNivelClassificacao = prNivel; }
    // Allowed classification prefixes (the setter copies the list).
    const TStringList& Classificacao() const { return FClassificacao; }
    void SetClassificacao(const TStrings& prLista) { FClassificacao.Assign(prLista); }
    // The branch of one level the pay item must belong to: setting one level resets the others.
    TClasseVerbaNivel1 ClasseNivel1() const { return FClasseNivel1; }
    TClasseVerbaNivel2 ClasseNivel2() const { return FClasseNivel2; }
    TClasseVerbaNivel3 ClasseNivel3() const { return FClasseNivel3; }
    TClasseVerbaNivel4 ClasseNivel4() const { return FClasseNivel4; }
    void SetClasseNivel1(TClasseVerbaNivel1 prValor);
    void SetClasseNivel2(TClasseVerbaNivel2 prValor);
    void SetClasseNivel3(TClasseVerbaNivel3 prValor);
    void SetClasseNivel4(TClasseVerbaNivel4 prValor);
    bool VerbasPadroes() const { return FVerbasPadroes; }
    void SetVerbasPadroes(bool prValor) { FVerbasPadroes = prValor; }

    // The readers of the kind, made when the kind is set at run time.
    TVerbasMGR* DAOVerbas() const { return FDAOVerbas.get(); }
    TVerbasPadraoMGR* DAOVerbasPD() const { return FDAOVerbasPD.get(); }

    void CreateWnd() override;
    void CreateSearchComponent() override;
    // The popup's level filter (its OnGetWhere).
    std::string GetWhereNivel() const;
    // The popup draws a row red when its pay-item kind code is neither 0 nor 2, else blue.
    static std::string CorLinhaPopup(int prTipoCodVer);
    bool SetConsultaDAO(TConsultaGridSelecaoRH& prConsulta) const override;
    void ChamaConsulta() override;
    void KeyDown(Word& prKey, TShiftState prShift) override;
    void DoExit() override;
    void Search() override;

protected:
    void SetTypeCodeGorlan(TTypeCodeRH prTipo) override;
    bool EhPadrao() const { return TipoCodigo() == tcVerbasPD; }
    // "PD" for the templates, else empty: the suffix of every column name.
    const char* Sufixo() const { return EhPadrao() ? "PD" : ""; }
    const char* Tabela() const { return EhPadrao() ? "KRH_BASE_TVERBAS_PADRAO" : "KRH_BASE_TVERBAS"; }
    // Runs a select on the kind's reader (made on demand for an edit whose kind was set at design
    // time) and answers it.
    TDAOFactory& Leitor(const std::string& prSQL);
    // The description of the pay item whose classification is prClasse; empty without one.
    std::string DescricaoDaClasse(const std::string& prClasse);

private:
    void VerificaPrefixo(const std::string& prClasse);

    std::unique_ptr<TVerbasMGR> FDAOVerbas;
    std::unique_ptr<TVerbasPadraoMGR> FDAOVerbasPD;
    TNivelClassificacaoVerba FNivelClassificacao = ncv_1;
    TStringList FClassificacao;
    TClasseVerbaNivel1 FClasseNivel1 = cvN1_Nenhuma;
    TClasseVerbaNivel2 FClasseNivel2 = cvN2_Nenhuma;
    TClasseVerbaNivel3 FClasseNivel3 = cvN3_Nenhuma;
    TClasseVerbaNivel4 FClasseNivel4 = cvN4_Nenhuma;
    bool FVerbasPadroes = false;
};

}  // namespace ondrel
