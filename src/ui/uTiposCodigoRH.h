#pragma once
// What an RH code-search edit does per kind, as data: one table per concern indexed by the kind's
// ordinal (the search popup, the check of a typed code with its messages, the multi-selection
// texts, the generic read of a check that a manager would do and the masters a read needs). The
// edit's operations read these tables; a kind without a row does nothing for that concern.
#include <cstddef>
#include <string>
#include <vector>

#include "core/uRHTypes.h"

namespace ondrel {

namespace tiposcodigorh {

enum TTipoColuna : unsigned char { ctNenhum, ctInteiro, ctTexto, ctData, ctDecimal };

struct TColunaPopup {
    const char* Campo;
    const char* Titulo;
    TTipoColuna Tipo;
    bool Retorna;
    bool Oculta;
    int Largura;
};

// The search popup: source, columns in order, order column, the WHERE, join and reference
// callbacks by name (builders of the edit) and whether the masters are added to it.
struct TPopupLinha {
    TTypeCodeRH Tipo;
    const char* Origem;
    std::vector<TColunaPopup> Colunas;
    const char* Ordem;
    const char* Where;
    const char* Joins;
    const char* Referencia;
    bool Masters;
};

// The check of a typed code: the head of its SQL (completed with the code) or the manager
// operation that reads it, the values shown (panel, then the additional panel) and the messages
// in the order the rules use them.
struct TVerificacaoLinha {
    TTypeCodeRH Tipo;
    const char* SQL;
    const char* Operacao;
    std::vector<const char*> Mostrados;
    std::vector<const char*> Mensagens;
};

// Multi-selection texts: nothing chosen, some chosen, an empty selection list (nullptr: none).
struct TTextosLinha {
    TTypeCodeRH Tipo;
    const char* Todos;
    const char* Selecionados;
    const char* Nenhum;
};

// How a check done by a manager operation reads its record here: the table, the key column the
// typed code matches and the columns shown.
struct TLeituraLinha {
    TTypeCodeRH Tipo;
    const char* Tabela;
    const char* Chave;
    std::vector<const char*> Mostrados;
};

// What a kind read through its masters needs (company, employee, competence, and an edit of
// another kind holding a value), which of company and employee are columns of its table's key
// (BDCODEMP, BDCODCOL: the typed code is read within them, never across companies), and what
// happens when a needed master is missing.
enum TFaltaMaster : unsigned char { fSemVerificacao, fExcecao, fMensagem, fLeComZeros };
enum TMasterPrecisa : unsigned { pEmp = 1, pCol = 2, pComp = 4 };
struct TMastersLinha {
    TTypeCodeRH Tipo;
    unsigned Precisa;
    unsigned Chave;      // pEmp, pCol: the masters the read is restricted to
    TTypeCodeRH Outro;   // an edit of this kind holding a value (tcNenhumRH: none)
    TFaltaMaster Falta;
    const char* Texto;
};

extern const TPopupLinha cPopups[];
extern const std::size_t cQtdPopups;
extern const TVerificacaoLinha cVerificacoes[];
extern const std::size_t cQtdVerificacoes;
extern const TTextosLinha cTextos[];
extern const std::size_t cQtdTextos;
extern const TLeituraLinha cLeituras[];
extern const std::size_t cQtdLeituras;
extern const TMastersLinha cMasters[];
extern const std::size_t cQtdMasters;

}  // namespace tiposcodigorh

// The rows of a kind, nullptr when it has none (ordinal 198 has none anywhere).
const tiposcodigorh::TPopupLinha* PopupTipoCodigoRH(TTypeCodeRH prTipo);
const tiposcodigorh::TVerificacaoLinha* VerificacaoTipoCodigoRH(TTypeCodeRH prTipo);
const tiposcodigorh::TTextosLinha* TextosTipoCodigoRH(TTypeCodeRH prTipo);
const tiposcodigorh::TLeituraLinha* LeituraTipoCodigoRH(TTypeCodeRH prTipo);
const tiposcodigorh::TMastersLinha* MastersTipoCodigoRH(TTypeCodeRH prTipo);

}  // namespace ondrel
