#pragma once
// The JSON documents of the Sólides HR platform, one per record kind, built from the current row of
// a query: positions, units, departments, collaborators (58 keys) and occurrences (a salary raise,
// or an absence when the row has BDDATAFAL). Every value is a JSON string. CriaJSON prints the
// document with one pair per line.
#include <memory>
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TDAOFactory;
struct TSolidesJSONObjeto;

class TSolidesJSON : public TObject {
public:
    TSolidesJSON();
    ~TSolidesJSON() override;
    std::string ClassName() const override { return "TSolidesJSON"; }
    virtual void DefineRegistroUnico(TDAOFactory* prDao);
    // The document as text, a pair per line; frees the document.
    std::string CriaJSON();

protected:
    void AddPair(const std::string& prNome, const std::string& prValor);
    std::unique_ptr<TSolidesJSONObjeto> FJSON;
    void NovoJSON();
};

class TSolidesJSONRegistroExp : public TSolidesJSON {
public:
    std::string ClassName() const override { return "TSolidesJSONRegistroExp"; }
    virtual std::string GetCodigoRegistroJson() { return ""; }
    virtual std::string GetDescricaoRegistroJson() { return ""; }
};

class TSolidesCargos : public TSolidesJSONRegistroExp {
public:
    std::string ClassName() const override { return "TSolidesCargos"; }
    void DefineRegistroUnico(TDAOFactory* prDao) override;
    std::string GetCodigoRegistroJson() override { return FExterno_id; }
    std::string GetDescricaoRegistroJson() override { return FExterno_id + " - " + FNome; }
    std::string FExterno_id, FNome, FPiso_salarial, FCbo, FDescricao, FAtividade;
};

class TSolidesUnidades : public TSolidesJSONRegistroExp {
public:
    std::string ClassName() const override { return "TSolidesUnidades"; }
    void DefineRegistroUnico(TDAOFactory* prDao) override;
    std::string GetCodigoRegistroJson() override { return FExterno_id; }
    std::string GetDescricaoRegistroJson() override { return FExterno_id + " - " + FName; }
    std::string FExterno_id, FName;
};

class TSolidesDepartamentos : public TSolidesJSONRegistroExp {
public:
    std::string ClassName() const override { return "TSolidesDepartamentos"; }
    void DefineRegistroUnico(TDAOFactory* prDao) override;
    std::string GetCodigoRegistroJson() override { return FExterno_id; }
    std::string GetDescricaoRegistroJson() override { return FExterno_id + " - " + FName; }
    std::string FExterno_id, FName;
};

class TSolidesColaboradores : public TSolidesJSONRegistroExp {
public:
    std::string ClassName() const override { return "TSolidesColaboradores"; }
    void DefineRegistroUnico(TDAOFactory* prDao) override;
    std::string GetCodigoRegistroJson() override { return FExterno_id; }
    std::string GetDescricaoRegistroJson() override { return FExterno_id + " - " + FName; }
    std::string FExterno_id, FName, FBirthDate, FSalutation;
};

class TSolidesOcorrencias : public TSolidesJSONRegistroExp {
public:
    std::string ClassName() const override { return "TSolidesOcorrencias"; }
    void DefineRegistroUnico(TDAOFactory* prDao) override;
    std::string GetCodigoRegistroJson() override { return FIdNumber; }
    std::string GetDescricaoRegistroJson() override { return FIdNumber + " Cpf " + FIdNumber; }
    std::string FIdNumber, FIncidentDate, FClassification, FComment, FValue, FTypeIncidentId;
};

}  // namespace ondrel
