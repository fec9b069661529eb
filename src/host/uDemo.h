#pragma once
// The demonstration that the `ondrel` command runs on its database. Each layer that has
// something to show registers a step at load time, so the host runs whatever the build holds and
// links nothing it does not. A step has two halves: writing the demonstration data, which the
// host runs only when it decides to (a database it has just created, or an explicit request),
// and showing what the database holds, which it always runs.
#include <cstdio>
#include <functional>
#include <string>

namespace ondrel {

// Writes to the output what it did or found; may raise.
using TPassoDemo = std::function<void(std::FILE*)>;

// Registers a step under a title: prGrava writes the demonstration data (and must write nothing
// where it would mix with real data), prMostra shows it; either may be empty. Steps run in
// registration order. Answers true (for use in a static initializer).
bool RegistraPassoDemo(const std::string& prTitulo, TPassoDemo prGrava, TPassoDemo prMostra);

// Runs every registered step on the open host database. With prGrava the writing halves run
// first, all of them in one transaction that ends with the mark of a complete demonstration: a
// step that fails (or a process that stops half-way) leaves none of the demonstration written, and
// what a writing half printed is shown only once everything is in. (For tests, the environment
// variable ONDREL_TESTE_MATA_DEMO_APOS=k kills the process inside that transaction: after the k-th
// writing half, or after the mark when k is one more than their number; only together with the
// test run's switch ONDREL_TEST_MODE=1, and ignored otherwise; ONDREL_TESTE_PARA_DEMO_APOS=k stops
// it there with SIGSTOP instead, for a test to act at that moment.) Then, step by step, the title,
// what its writing half printed and its showing half. A step that fails is reported once, on
// prErros, and its showing half is skipped; the others still show. Answers how many steps failed.
int ExecutaDemo(std::FILE* prSaida, std::FILE* prErros, bool prGrava);

// Whether the open database holds the mark that a whole demonstration of this build's version was
// written (a database whose demonstration company lacks it, or holds the mark of an earlier version,
// was written in part, by an older program, and is completed by writing the demonstration again).
bool DemoCompleta();

}  // namespace ondrel
