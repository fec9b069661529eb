#pragma once
// The database's refusals that a user meets while working, told in the user's words: another user
// changed or is changing the same record, a key another record already has, a record still
// referred to (or referring to one that does not exist), the connection lost, a rule of the
// database that refused the work with a text of its own (a procedure's or a trigger's exception:
// that text alone), and any other error of the engine as a sentence of what failed. The connection
// gives them to every statement it runs, every script and every commit; the engine's own text (with
// the procedure or trigger and its line) and codes stay on the error (EngineMessage, GdsCode,
// SqlCode, Codes, ExceptionName) for a log.
#include <string>

namespace ondrel {

class EFBError;

// The moment of the work the error came from: a statement, or the commit of the transaction.
enum class TMomentoErroBanco { Instrucao, Confirmacao };

// Gives prErro the Portuguese message of its refusal and names the tables it is about (Table,
// ReferringTable): prSql is the statement that ran ("" for a commit), whose table is the record's
// when the engine names none. Answers false, leaving prErro as it was, for an error that is not the
// engine's (no code) and for a damaged database, which has a message of its own.
bool TraduzErroBanco(EFBError& prErro, const std::string& prSql, TMomentoErroBanco prMomento);

// The title by which the messages name a table to the user: the registered dictionary's
// (TNomeTabelas_QEV), else the framework's own tables'; "" for a table that has none.
std::string TituloTabelaBanco(const std::string& prTabela);

// The table a statement writes (insert, update, delete, update or insert, merge), upper-cased; ""
// for any other statement.
std::string TabelaDaInstrucao(const std::string& prSql);

}  // namespace ondrel
