#pragma once
// The data module of the data-access objects a thread makes for a while.
#include <memory>
#include <string>
#include <thread>

namespace ondrel {

// While an object of this class lives on a thread, every consulting data-access object made on
// that thread works through the data module it names, whatever consulting module its class names
// (an empty name leaves each object its own). A temporary table is private to its connection: an
// object that makes managers which read rows it wrote there (the calculation context and its
// employee selection) makes them under one of these, naming its own module. A consulting object is
// one whose class names a consulting module ("...Consulta") or, a plain SQL manager, none at all;
// an editing object (its class names "dmQEV", "dmRHEmpresaCadastro", ...) keeps its own module, so
// what it writes goes on its own connection and in its own transaction, as anywhere else. Objects
// made before or after keep theirs. While it lives, the consulting module's connection of this
// thread reads only (TFBConnection::BeginReadOnly): a manager that follows the guard and is used to
// write there is refused at once, rather than writing in the consulting transaction and being
// lost with it; the employee selection a host writes there by script keeps its own transaction.
// Work the thread has open on that connection is left alone: the guard reads in a transaction of
// its own, which does not see that work, and the open one, neither committed nor undone, is the
// connection's again once the guard ends. Meanwhile Commit and Rollback on that connection are
// refused, naming the guard (they would reach only the guard's read-only transaction), and
// InTransaction() answers true, so "if (InTransaction()) Rollback();" is refused instead of
// skipping the work. Nothing ends that work while the guard lives: it stays open, with the locks
// on the rows it wrote, for the guard's whole span, which for the calculation context is the load
// of a calculation (Select_Calc) with every employee's side data; another connection (a worker of
// the month's calculation, another user) that updates those rows meanwhile is refused at once as a
// lock conflict, since transactions do not wait. A caller that wants neither commits or undoes its
// work before the guard begins.
// Guards end in the reverse order of their making, on the thread that made them. Encerra ends one
// before its scope does and refuses to end it while a guard made after it still lives. A guard
// freed out of order (one on the heap or in an optional: a destructor cannot raise) leaves nothing
// behind: the guard made after it keeps its module, and once that one ends the module of the guard
// made before both is the thread's again.
// A guard belongs to the thread that made it (its chain of guards and its consulting connection are
// that thread's). Encerra on another thread is refused, ending nothing. Freed on another thread, a
// guard touches neither that thread's chain nor its connection: it leaves word that it has gone,
// and the making thread ends it (takes it out of its chain, ends its read-only scope) the next time
// it makes or ends a guard or asks for the module, as if it had ended there; its chain stays whole
// meanwhile and never holds a guard that is gone.
class TFBConnection;

class TModuloDosGerentes {
public:
    explicit TModuloDosGerentes(std::string prModulo);
    ~TModuloDosGerentes();
    TModuloDosGerentes(const TModuloDosGerentes&) = delete;
    TModuloDosGerentes& operator=(const TModuloDosGerentes&) = delete;

    // Ends the guard now. Raises, ending nothing, while a guard made after it on this thread still
    // lives, and on a thread other than the one that made it; once ended, a second call and the
    // destructor do nothing.
    void Encerra();

    // The module the consulting objects made now on this thread take (the innermost living guard's);
    // null when each keeps its own. Valid while that guard lives.
    static const std::string* Atual();
    // The module an object made now on this thread works through, its class naming prModulo
    // (empty: none).
    static std::string ModuloDe(const std::string& prModulo);

    // One link of a thread's chain of guards; the chain holds it, not the guard.
    struct TElo;

private:
    void Termina();

    std::shared_ptr<TElo> FElo;   // its link in the making thread's chain
    std::thread::id FDono;        // the thread that made it
    bool FEncerrado = false;
};

}  // namespace ondrel
