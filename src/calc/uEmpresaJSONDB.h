#pragma once
// A company's calculation parameters given as one JSON object (the keys are the columns of the
// company tables, "BDFECHAMESEMP", "BDCODCID", ...) with its named arrays: "BaixaAutomatica",
// "FeriadosEmpresa", and "VerbasSalEmp", the salary pay items of the company by classification,
// worker type and class, calculation type and FGTS, searched by GetVerbaSalarialPorClassificacao.
// The object is the caller's: kept, never freed here, and it must outlive this holder.
#include <string>

#include "core/uRHTypes.h"
#include "framework/uEmpresasMGR.h"
#include "framework/uJSONDB.h"

namespace ondrel {

class TEmpresaJSONDB : public TComponent {
public:
    // Without a JSON object raises EAssertionFailed "Dados de empresa não informados:
    // TEmpresaJSONDB.Create".
    TEmpresaJSONDB(TComponent* prOwner, const nlohmann::json* prJSONObject);
    ~TEmpresaJSONDB() override;
    std::string ClassName() const override { return "TEmpresaJSONDB"; }

    std::string AsString(const std::string& prNome) const;
    int AsInteger(const std::string& prNome) const;
    double AsFloat(const std::string& prNome) const;
    Currency AsCurrency(const std::string& prNome) const;
    TDateTime AsDateTime(const std::string& prNome) const;
    bool AsBoolean(const std::string& prNome) const;

    int GetCodigoCidade() const { return AsInteger("BDCODCID"); }
    int GetCodigoUF() const { return AsInteger("BDCODUF"); }
    int GetCodPlanoSaude() const { return AsInteger("BDCODPLACONVSAU"); }
    bool GetDescFaltasHorasDias() const { return AsBoolean("BDDESCFALHORASDIAS"); }
    int GetFechamentoEmpresa() const { return AsInteger("BDFECHAMESEMP"); }
    int GetFechaVtEmp() const { return AsInteger("BDFECHAVTEMP"); }
    bool GetIdadeSaudeEmp() const { return AsBoolean("BDIDADESAUDEEMP"); }
    Currency GetLimiteDescParcelamento() const { return AsCurrency("BDPERCLIMIDESCPAR"); }
    int GetPlanoCentrosCustos() const { return AsInteger("BDCODCENTROS"); }
    int GetPlanoFuncoes() const { return AsInteger("BDCODPLAFUC"); }
    TEmpPropSit GetPropSitEmp() const { return static_cast<TEmpPropSit>(uint8_t(AsInteger("BDPROPSITEMP"))); }
    bool GetRefHorEmp() const { return AsBoolean("BDREFHOREMP"); }
    TTipoCalcAvisoPrevioProp GetTipoCalcPropAvisoPrevio() const {
        return static_cast<TTipoCalcAvisoPrevioProp>(uint8_t(AsInteger("BDANOSAVPREVIOIND")));
    }
    TTipoDSREmp GetTipoDSREmpresa() const { return static_cast<TTipoDSREmp>(uint8_t(AsInteger("BDMESDSREMP"))); }

    // The iterator over the named array (quotes in the name are ignored), made once and handed
    // out again moved back to its first element; nil when the company has no such array.
    TIteratorDadosList* GetIterator(const std::string& prNome);
    TIteratorDadosList* GetIteratorBaixaAutomatica() { return GetIterator("BaixaAutomatica"); }
    TIteratorDadosList* GetIteratorFeriadosEmpresa() { return GetIterator("FeriadosEmpresa"); }
    // A new iterator (owned by this holder) over the salary pay items of the classification, or nil.
    TIteratorDadosList* GetIteratorVerbasSalariais(const std::string& prClassifVerba);
    // The salary pay item of the classification for a worker, 0 when none: an item for the exact
    // calculation type beats a general one, and among them type and class beat class, class beats
    // type, type beats neither.
    int GetVerbaSalarialPorClassificacao(TColTipoCol prTipoCol, TClasseFunc prGrupoClasse, bool prComFgts,
                                         const std::string& prClassifVerba, int prCodTca, bool prIntermitente);

private:
    void MontaListas();

    const nlohmann::json* FEmpresa;
    TStringList* FArrays;
    TStringList* FLVerbasSalariais;
    TStringList* FListaIteratorsAtivos;
};

}  // namespace ondrel
