#pragma once
// The end of a raise run, shared by the salary and the hourly-wage histories: the statements of
// the run's deletion list and the posted rows are written in one transaction, so that a failure
// leaves neither; the list is emptied only once both are written.
#include "framework/Classes.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

// Runs the statements of the list on the manager's connection (nothing without a list).
void ExecutaListaExclusao(TDAOFactory& prMgr, const TStringList* prLista);

// Only while the manager is editing: the list, then the posted rows; on any error the whole
// transaction is rolled back and the error goes on to the caller.
void CommitGravacaoHistorico(TDAOFactory& prMgr, TStringList* prLista);

inline bool EditandoGravacao(const TDAOFactory& prMgr) {
    return prMgr.State() == dsEdit || prMgr.State() == dsInsert;
}

}  // namespace ondrel
