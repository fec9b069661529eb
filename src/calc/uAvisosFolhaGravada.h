#pragma once
// What a database holds that its rules refuse today, written before the rule existed: payroll
// months stored both whole and split by service taker (the month relations read them once, in
// their whole form) and cost-centre allocations of one moment that cannot be told apart. Each is a
// line for the user naming the employee and the month or moment, with how to correct it. They are
// added to the warnings of every opening of a database (AvisosAberturaBanco, host/uHost.h).
#include <string>
#include <vector>

namespace ondrel {

// The months stored in both forms (VW_FOLHA_DUAS_FORMAS) that prCondicao selects, a condition of
// our own classes on its columns BDTIPOFOLHA, BDCODEMP, BDCODCOL, BDREFFN (empty: every one), in
// the order of kind, company, employee and month.
std::vector<std::string> AvisosMesesEmDuasFormas(const std::string& prCondicao = "");
// The allocations of one moment that conflict (VW_KRHF_EMP_TPREPFN_CONFLITOS).
std::vector<std::string> AvisosAlocacoesConflitantes();

}  // namespace ondrel
