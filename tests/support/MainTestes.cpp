// The main of every test executable. It is gtest's own, but for two things:
// - a test whose suite's SetUpTestSuite failed is reported as FAILED, not as SKIPPED. gtest marks
//   such tests skipped and the program fails, yet CTest reads "[  SKIPPED ]" in the output as a
//   skip whatever the exit code, so a broken suite set-up would otherwise pass unnoticed;
// - the process works in a scratch folder of its own, made under TMPDIR with a name no other run
//   or user shares and removed at the end: it becomes TMPDIR for the tests and the programs they
//   start, and holds the database engine's lock folder (FIREBIRD_LOCK, unless the caller gave
//   one), so a lock folder that another user's engine made first does not stop the tests. The
//   process holds a lock (flock) on that folder while it runs; on starting, it removes the folders
//   beside it that are this user's and that no process holds (those of test processes that
//   crashed or were killed), as scripts/limpa_pastas_testes.sh does before a run.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

bool PreparacaoFalhou(const testing::TestSuite& s) { return s.ad_hoc_test_result().Failed(); }

const testing::TestSuite* SuiteDe(const testing::TestInfo& t) {
    const testing::UnitTest& u = *testing::UnitTest::GetInstance();
    for (int i = 0; i < u.total_test_suite_count(); ++i)
        if (std::string(u.GetTestSuite(i)->name()) == t.test_suite_name()) return u.GetTestSuite(i);
    return nullptr;
}

class TImpressoraResultados : public testing::TestEventListener {
public:
    explicit TImpressoraResultados(testing::TestEventListener* prPadrao) : FPadrao(prPadrao) {}

    void OnTestProgramStart(const testing::UnitTest& u) override { FPadrao->OnTestProgramStart(u); }
    void OnTestIterationStart(const testing::UnitTest& u, int i) override { FPadrao->OnTestIterationStart(u, i); }
    void OnEnvironmentsSetUpStart(const testing::UnitTest& u) override { FPadrao->OnEnvironmentsSetUpStart(u); }
    void OnEnvironmentsSetUpEnd(const testing::UnitTest& u) override { FPadrao->OnEnvironmentsSetUpEnd(u); }
    void OnTestSuiteStart(const testing::TestSuite& s) override { FPadrao->OnTestSuiteStart(s); }
    void OnTestStart(const testing::TestInfo& t) override { FPadrao->OnTestStart(t); }
    void OnTestPartResult(const testing::TestPartResult& r) override { FPadrao->OnTestPartResult(r); }
    void OnTestEnd(const testing::TestInfo& t) override {
        const testing::TestSuite* s = SuiteDe(t);
        if (t.result()->Skipped() && s && PreparacaoFalhou(*s)) {
            FNaoPreparados.push_back(std::string(t.test_suite_name()) + "." + t.name());
            std::printf("[  FAILED  ] %s.%s (the set-up of its suite failed)\n", t.test_suite_name(), t.name());
            std::fflush(stdout);
            return;
        }
        FPadrao->OnTestEnd(t);
    }
    void OnTestSuiteEnd(const testing::TestSuite& s) override { FPadrao->OnTestSuiteEnd(s); }
    void OnEnvironmentsTearDownStart(const testing::UnitTest& u) override { FPadrao->OnEnvironmentsTearDownStart(u); }
    void OnEnvironmentsTearDownEnd(const testing::UnitTest& u) override { FPadrao->OnEnvironmentsTearDownEnd(u); }
    void OnTestIterationEnd(const testing::UnitTest& u, int i) override {
        if (FNaoPreparados.empty()) {
            FPadrao->OnTestIterationEnd(u, i);
            return;
        }
        // The usual summary would list these tests as skipped: give ours instead.
        std::printf("[==========] %d tests from %d test suites ran.\n", u.test_to_run_count(),
                    u.test_suite_to_run_count());
        for (const std::string& n : FNaoPreparados)
            std::printf("[  FAILED  ] %s (the set-up of its suite failed)\n", n.c_str());
        std::fflush(stdout);
    }
    void OnTestProgramEnd(const testing::UnitTest& u) override { FPadrao->OnTestProgramEnd(u); }

private:
    std::unique_ptr<testing::TestEventListener> FPadrao;
    std::vector<std::string> FNaoPreparados;
};

// Removes the scratch folders under prBase that are this user's and that no process locks.
void RemovePastasAbandonadas(const std::string& prBase) {
    DIR* d = ::opendir(prBase.c_str());
    if (!d) return;
    std::vector<std::string> nomes;
    while (dirent* e = ::readdir(d))
        if (std::strncmp(e->d_name, "ondrel-tests-", 13) == 0) nomes.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& n : nomes) {
        const std::string pasta = prBase + "/" + n;
        const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // Held while it is removed: a process that made it a moment ago finds it gone and makes another.
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code erro;
            std::filesystem::remove_all(pasta, erro);
        }
        ::close(fd);
    }
}

// The scratch folder, locked for as long as the process runs (the descriptor stays open); empty
// when it could not be made (the tests then use TMPDIR as it is).
std::string PreparaPastaPropria() {
    const char* base = std::getenv("TMPDIR");
    const std::string pai = base && *base ? base : "/tmp";
    RemovePastasAbandonadas(pai);
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
        std::string modelo = pai + "/ondrel-tests-XXXXXX";
        if (!::mkdtemp(modelo.data())) {
            std::fprintf(stderr, "no scratch folder under %s: %s\n", pai.c_str(), std::strerror(errno));
            return std::string();
        }
        const int fd = ::open(modelo.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat aberta {}, caminho {};
        // Ours when the lock is ours and the path still names it: another run's clean-up may have
        // taken it between its making and the lock.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &aberta) == 0 &&
            ::stat(modelo.c_str(), &caminho) == 0 && aberta.st_ino == caminho.st_ino &&
            aberta.st_dev == caminho.st_dev) {
            // others may cross it: a test runs a program as another user on a folder of its own inside
            (void)::chmod(modelo.c_str(), 0755);
            ::setenv("TMPDIR", modelo.c_str(), 1);
            const char* trava = std::getenv("FIREBIRD_LOCK");
            if (!trava || !*trava) {
                const std::string pasta = modelo + "/firebird-lock";
                if (::mkdir(pasta.c_str(), 0700) == 0) ::setenv("FIREBIRD_LOCK", pasta.c_str(), 1);
            }
            return modelo;
        }
        if (fd >= 0) ::close(fd);
    }
    std::fprintf(stderr, "no scratch folder of its own under %s\n", pai.c_str());
    return std::string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string pasta = PreparaPastaPropria();
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& l = testing::UnitTest::GetInstance()->listeners();
    if (testing::TestEventListener* padrao = l.default_result_printer()) {
        l.Release(padrao);
        l.Append(new TImpressoraResultados(padrao));
    }
    const int resultado = RUN_ALL_TESTS();
    if (!pasta.empty()) {
        std::error_code e;
        std::filesystem::remove_all(pasta, e);
    }
    return resultado;
}
