#pragma once
// The demonstration of the employee records: a company with a few employees and a contributor,
// created through the managers (only what is missing), and the listing of its contracts with
// their physical description.
#include <cstdio>

namespace ondrel {

class TComponent;

// Company code of the demonstration.
constexpr int EmpresaDemo = 1;

// Creates what is missing of the demonstration company and its people; answers how many
// contracts it created (0 when everything was already there). Raises, writing nothing, when the
// demonstration code already holds another company (compared by name and CNPJ).
int CriaEmpresaDemo(TComponent* prOwner);

// Whether the company under the demonstration code is the demonstration company: false when the
// code holds no company; raises when it holds another one (compared by name and CNPJ).
bool EmpresaDemoCadastrada(TComponent* prOwner);

// Lists the company's contracts at competence prAnoMes (yyyymm): code, name, kind, admission date
// and physical description.
void ListaEmpresaDemo(TComponent* prOwner, int prAnoMes, std::FILE* prSaida);

}  // namespace ondrel
