#pragma once
// The values of the correction indices (TINDICES_VALORES): one value per index code and monthly
// reference (yyyymm). Values arrive as text with "." as decimal separator and are read strictly.
// Writes run on the manager's connection, inside the caller's transaction when one is open.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TIndicesValoresMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TIndicesValoresMGR"; }
    // On the editing module when prCad, else the query module.
    static TIndicesValoresMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The index has a value at that reference.
    bool ExisteIndiceNaData(int prCodigo, int prReferencia);
    static bool fExisteIndiceNaData(TComponent* prOwner, int prCodigo, int prReferencia);
    // Raise EConvertError for a value text that is not a number ("1.234567", "-0.005").
    void InsertIndices(int prCodigo, int prReferencia, const std::string& prValor);
    void UpdateIndices(int prCodigo, int prReferencia, const std::string& prValor);
    // The value at the reference (0 when none).
    double GetValorIndice(int prCodigo, int prReferencia);
    // Opens every value of the index (BDREFIND, BDVALIND), by reference.
    void Select_ValoresIndice(int prCodigo);
    // The lowest index code (TINDICES) whose description contains the text, in any case; 0 when none.
    static int GetCodigoIndiceDescricao(const std::string& prTrecho);

    static double LeValorIndice(const std::string& prValor);
};

}  // namespace ondrel
