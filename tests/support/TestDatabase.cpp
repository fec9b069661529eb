#include "support/TestDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "framework/uDialogs_QEV.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"

namespace ondrel::test {

namespace fs = std::filesystem;

std::string TemplatePath() {
    std::string path = ONDREL_TEST_TEMPLATE;
    if (fs::exists(path)) return path;
    // Running a test binary by hand: build the template once, under a lock.
    fs::create_directories(fs::path(path).parent_path());
    std::string lock = path + ".lock";
    int fd = ::open(lock.c_str(), O_CREAT | O_RDWR, 0644);
    if (fd >= 0) ::flock(fd, LOCK_EX);
    // The same creation as the command's: built under a temporary name, so a binary killed
    // meanwhile leaves no half-built template behind.
    if (!fs::exists(path)) CreateDatabaseFromSchema(path, DefaultSchemaDir(), false);
    if (fd >= 0) {
        ::flock(fd, LOCK_UN);
        ::close(fd);
    }
    return path;
}

std::string NewDatabaseCopy(const std::string& prNome) {
    static std::atomic<int> seq{0};
    fs::path dir = fs::temp_directory_path() / "ondrel-tests";
    fs::create_directories(dir);
    fs::path p = dir / (prNome + "-" + std::to_string(::getpid()) + "-" + std::to_string(seq++) + ".fdb");
    fs::copy_file(TemplatePath(), p, fs::copy_options::overwrite_existing);
    return p.string();
}

void RemoveCopy(const std::string& prPath) {
    std::error_code ec;
    fs::remove(prPath, ec);
}

std::string DbTest::DbPath;

void DbTest::SetUpTestSuite() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_suite();
    DbPath = NewDatabaseCopy(info ? info->name() : "suite");
    OpenHostDatabase(DbPath);
    SetDialogTestMode(true, mrYes);
    LimpaDialogosRegistrados();
}

void DbTest::TearDownTestSuite() {
    CloseHostDatabase();
    RemoveCopy(DbPath);
}

}  // namespace ondrel::test
