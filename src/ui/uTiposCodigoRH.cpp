/*
 * Finds the table row that describes a kind of RH code, one function per table. Each function
 * turns its table into an array of row pointers indexed by the kind's ordinal on its first call
 * and keeps it. Later calls cost one bounds check and one array read. The pointers lead into the
 * tables themselves, so callers must not free them.
 */
#include "ui/uTiposCodigoRH.h"

#include <array>

namespace ondrel {

namespace {

constexpr std::size_t cQtdTipos = std::size(typinfo_detail::TTypeCodeRH_names);

// One index per table: the row of each ordinal, built once from the rows.
template <class TLinha>
std::array<const TLinha*, cQtdTipos> Indexa(const TLinha* prLinhas, std::size_t prQtd) {
    // The empty braces set each slot to nullptr, which is how a kind without a row is later
    // reported.
    std::array<const TLinha*, cQtdTipos> r{};
    // The ordinal is not checked here, so each row's Tipo must be below cQtdTipos. If two rows
    // share a Tipo, the later one wins.
    for (std::size_t i = 0; i < prQtd; ++i) r[std::size_t(prLinhas[i].Tipo)] = &prLinhas[i];
    return r;
}

template <class TLinha>
const TLinha* Busca(const std::array<const TLinha*, cQtdTipos>& prIndice, TTypeCodeRH prTipo) {
    // A negative ordinal becomes a huge unsigned value and fails the same upper bound test.
    std::size_t i = std::size_t(prTipo);
    return i < cQtdTipos ? prIndice[i] : nullptr;
}

}  // namespace

const tiposcodigorh::TPopupLinha* PopupTipoCodigoRH(TTypeCodeRH prTipo) {
    static const auto cIndice = Indexa(tiposcodigorh::cPopups, tiposcodigorh::cQtdPopups);
    return Busca(cIndice, prTipo);
}

const tiposcodigorh::TVerificacaoLinha* VerificacaoTipoCodigoRH(TTypeCodeRH prTipo) {
    static const auto cIndice = Indexa(tiposcodigorh::cVerificacoes, tiposcodigorh::cQtdVerificacoes);
    return Busca(cIndice, prTipo);
}

const tiposcodigorh::TTextosLinha* TextosTipoCodigoRH(TTypeCodeRH prTipo) {
    static const auto cIndice = Indexa(tiposcodigorh::cTextos, tiposcodigorh::cQtdTextos);
    return Busca(cIndice, prTipo);
}

const tiposcodigorh::TLeituraLinha* LeituraTipoCodigoRH(TTypeCodeRH prTipo) {
    static const auto cIndice = Indexa(tiposcodigorh::cLeituras, tiposcodigorh::cQtdLeituras);
    return Busca(cIndice, prTipo);
}

const tiposcodigorh::TMastersLinha* MastersTipoCodigoRH(TTypeCodeRH prTipo) {
    static const auto cIndice = Indexa(tiposcodigorh::cMasters, tiposcodigorh::cQtdMasters);
    return Busca(cIndice, prTipo);
}

}  // namespace ondrel
