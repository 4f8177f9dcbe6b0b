//===- SplitExportTest.cpp - Split export and translation registration ----===//
//
// What the command line cannot reach: files that cannot be written
// completely, IR that the parser's verifier refuses, and registering twice.
//
//===----------------------------------------------------------------------===//

#include "TestSupport.h"

#include "systemc-export/AtomicOutputFile.h"
#include "systemc-export/ExportSystemC.h"

#include "mlir/Dialect/EmitC/IR/EmitC.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/Path.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

namespace kt = korvo::testing;
namespace es = korvo::ExportSystemC;

namespace {

/// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
public:
  TempDir() {
    std::error_code error =
        llvm::sys::fs::createUniqueDirectory("split-export", path);
    EXPECT_FALSE(error) << error.message();
  }
  ~TempDir() { llvm::sys::fs::remove_directories(path); }

  /// The names in the directory, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    std::error_code error;
    for (llvm::sys::fs::directory_iterator it(path, error), end;
         it != end && !error; it.increment(error))
      names.push_back(llvm::sys::path::filename(it->path()).str());
    llvm::sort(names);
    return names;
  }

  std::string file(llvm::StringRef name) const {
    llvm::SmallString<128> result(path);
    llvm::sys::path::append(result, name);
    return std::string(result);
  }

  llvm::SmallString<128> path;
};

/// Whether anything, a dangling or unfollowed link included, is at `path`.
bool entryExists(const std::string &path) {
  llvm::sys::fs::file_status status;
  return !llvm::sys::fs::status(path, status, /*follow=*/false);
}

/// Lowers the soft file-size limit while `exportFn` runs, so that a regular
/// file is cut short part way through, as on a full disk.
llvm::LogicalResult
runWithFileSizeLimit(llvm::function_ref<llvm::LogicalResult()> exportFn) {
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit limited = saved;
  limited.rlim_cur = 64;
  // Exceeding the limit raises SIGXFSZ, which would end the test process.
  void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limited);
  llvm::LogicalResult result = exportFn();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);
  return result;
}

struct WriteFailure {
  const char *name;
  /// Prepares `dir/Top.h` so that writing it fails; returns a reason to skip
  /// the case on this machine, or an empty string.
  std::string (*setUp)(const TempDir &dir);
  std::errc expected;
  bool limitFileSize;
};

const WriteFailure writeFailures[] = {
    {"file cut short",
     [](const TempDir &) -> std::string {
       struct rlimit limit;
       if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_max < 64)
         return "the file size limit cannot be set on this machine";
       return "";
     },
     std::errc::file_too_large, /*limitFileSize=*/true},
};

class SplitExportWriteFailure : public ::testing::TestWithParam<WriteFailure> {
};

TEST_P(SplitExportWriteFailure, FileIsRemovedAndReported) {
  const WriteFailure &failure = GetParam();
  TempDir dir;
  std::string reason = failure.setUp(dir);
  if (!reason.empty())
    GTEST_SKIP() << reason;

  mlir::MLIRContext context;
  context.loadDialect<mlir::emitc::EmitCDialect>();
  kt::DiagnosticLog log(context);
  mlir::OwningOpRef<mlir::ModuleOp> module = kt::parse(context, R"mlir(
    emitc.include <"systemc.h">
    module @Top {
      emitc.call_opaque "f"() : () -> ()
    }
    module @Later {
    }
  )mlir");
  ASSERT_TRUE(module);

  // Without its error cleared, the stream would abort the process here.
  auto exportFn = [&] { return es::exportSplitSystemC(*module, dir.path); };
  llvm::LogicalResult result =
      failure.limitFileSize ? runWithFileSizeLimit(exportFn) : exportFn();

  EXPECT_TRUE(llvm::failed(result));
  std::string path = dir.file("Top.h");
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0],
            "cannot write output file \"" + path +
                "\": " + std::make_error_code(failure.expected).message());
  EXPECT_FALSE(entryExists(path)) << "an incomplete file was kept";
  EXPECT_FALSE(entryExists(dir.file("Later.h")));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

std::string readFile(const std::string &path) {
  llvm::ErrorOr<std::unique_ptr<llvm::MemoryBuffer>> buffer =
      llvm::MemoryBuffer::getFile(path);
  return buffer ? (*buffer)->getBuffer().str() : "<missing>";
}

void writeFile(const std::string &path, llvm::StringRef text) {
  std::error_code error;
  llvm::raw_fd_ostream os(path, error);
  ASSERT_FALSE(error) << error.message();
  os << text;
}

/// Files are renamed into place: a link named like a header is replaced,
/// not written through, and a file there before a failed export stays as
/// it was. No temporary file is left either way.
TEST(SplitExportReplacement, NeverWritesThroughOrDestroys) {
  TempDir outside, dir;
  std::string target = outside.file("elsewhere.txt");
  writeFile(target, "keep me\n");
  ASSERT_FALSE(llvm::sys::fs::create_link(target, dir.file("Top.h")));
  writeFile(dir.file("Bad.h"), "older header\n");

  mlir::MLIRContext context;
  context.loadDialect<mlir::emitc::EmitCDialect>();
  kt::DiagnosticLog log(context);
  mlir::OwningOpRef<mlir::ModuleOp> module = kt::parse(context, R"mlir(
    module @Top {
    }
    module @Bad {
      "test.unknown"() : () -> ()
    }
  )mlir");
  ASSERT_TRUE(module);
  EXPECT_TRUE(llvm::failed(es::exportSplitSystemC(*module, dir.path)));

  EXPECT_EQ(readFile(target), "keep me\n");
  EXPECT_TRUE(llvm::StringRef(readFile(dir.file("Top.h")))
                  .starts_with("// " + dir.file("Top.h") + "\n"));
  llvm::sys::fs::file_status status;
  ASSERT_FALSE(llvm::sys::fs::status(dir.file("Top.h"), status,
                                     /*follow=*/false));
  EXPECT_EQ(status.type(), llvm::sys::fs::file_type::regular_file);
  EXPECT_EQ(readFile(dir.file("Bad.h")), "older header\n");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Bad.h", "Top.h"}));
}

/// A target that is not a file, like /dev/null or a pipe, is written to and
/// stays what it was: replacing it would turn /dev/null into a file.
TEST(AtomicOutputFileTest, WritesToDevicesAndPipes) {
  TempDir dir;
  std::string fifo = dir.file("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(fifo);
    received.assign(std::istreambuf_iterator<char>(in), {});
  });
  es::AtomicOutputFile file;
  ASSERT_FALSE(file.open(fifo));
  file.os() << "through the pipe\n";
  EXPECT_FALSE(file.commit());
  reader.join();
  EXPECT_EQ(received, "through the pipe\n");
  llvm::sys::fs::file_status status;
  ASSERT_FALSE(llvm::sys::fs::status(fifo, status, /*follow=*/false));
  EXPECT_EQ(status.type(), llvm::sys::fs::file_type::fifo_file);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"pipe"});
}

/// The permissions of a file created now, as the umask leaves them.
mode_t getNewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

mode_t getMode(const std::string &path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

/// A target that appears while its file is written is replaced, as one
/// there before would be, and the next file through the same object is
/// written as usual; both get a new file's permissions.
TEST(AtomicOutputFileTest, ReplacesATargetThatAppearedMeanwhile) {
  TempDir dir;
  es::AtomicOutputFile file;
  ASSERT_FALSE(file.open(dir.file("Top.h")));
  file.os() << "new text\n";
  writeFile(dir.file("Top.h"), "appeared meanwhile\n");
  EXPECT_FALSE(file.commit());
  ASSERT_FALSE(file.open(dir.file("Next.h")));
  file.os() << "next\n";
  EXPECT_FALSE(file.commit());

  EXPECT_EQ(readFile(dir.file("Top.h")), "new text\n");
  EXPECT_EQ(readFile(dir.file("Next.h")), "next\n");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Next.h", "Top.h"}));
  EXPECT_EQ(getMode(dir.file("Top.h")), getNewFileMode());
  EXPECT_EQ(getMode(dir.file("Next.h")), getNewFileMode());
}

/// A process killed while it writes a new file leaves nothing in the
/// directory: no target, and no temporary file.
TEST(AtomicOutputFileTest, KillLeavesNothingBehind) {
  TempDir dir;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    es::AtomicOutputFile file;
    if (!file.open(dir.file("Top.h"))) {
      file.os() << "half a header";
      file.os().flush();
    }
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, SplitExportWriteFailure,
                         ::testing::ValuesIn(writeFailures), kt::NameOfParam());

/// IR that the verifier refuses, so that only IR changed in memory reaches
/// the emitters with it.
struct UnverifiedEmitC {
  const char *name;
  const char *source;
  void (*breakIt)(mlir::Operation *op);
  const char *expectedBody;
  bool fails;
};

const UnverifiedEmitC unverifiedEmitC[] = {
    {"variable without value",
     R"mlir(%v = "emitc.variable"() <{value = 7 : i32}> {name = "v"}
                : () -> !emitc.lvalue<i32>)mlir",
     [](mlir::Operation *op) {
       llvm::cast<mlir::emitc::VariableOp>(op).getProperties().value = nullptr;
     },
     "uint32_t v;\n", /*fails=*/false},
    {"argument index out of range",
     R"mlir(%a = "emitc.constant"() <{value = 1 : i32}> : () -> i32
            emitc.call_opaque "f"(%a) : (i32) -> ())mlir",
     [](mlir::Operation *op) {
       mlir::Builder builder(op->getContext());
       llvm::cast<mlir::emitc::CallOpaqueOp>(op->getNextNode())
           .setArgsAttr(builder.getArrayAttr(
               {builder.getIndexAttr(0), builder.getIndexAttr(1)}));
     },
     "f(1, <<ERROR (argument index 1 is out of range)>>);\n", /*fails=*/true},
};

class UnverifiedEmitCTest : public ::testing::TestWithParam<UnverifiedEmitC> {};

TEST_P(UnverifiedEmitCTest, PrintsWithoutCrashing) {
  const UnverifiedEmitC &param = GetParam();
  mlir::MLIRContext context;
  context.loadDialect<mlir::emitc::EmitCDialect>();
  kt::DiagnosticLog log(context);
  mlir::OwningOpRef<mlir::ModuleOp> module = kt::parse(context, param.source);
  ASSERT_TRUE(module);
  param.breakIt(&module->getBody()->front());

  std::string text;
  llvm::raw_string_ostream os(text);
  EXPECT_EQ(llvm::failed(es::exportSystemC(*module, os)), param.fails);
  EXPECT_NE(text.find(std::string("#define STDOUT_H\n\n") + param.expectedBody +
                      "\n#endif"),
            std::string::npos)
      << text;
  EXPECT_EQ(log.messages.size(), param.fails ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(, UnverifiedEmitCTest,
                         ::testing::ValuesIn(unverifiedEmitC),
                         kt::NameOfParam());

TEST(Registration, SecondCallRegistersNothing) {
  es::registerExportSystemCTranslation();
  // A second registration of an option or translation name is a fatal error.
  es::registerExportSystemCTranslation();

  auto options = llvm::cl::getRegisteredOptions();
  ASSERT_EQ(options.count("export-dir"), 1u);
  auto *directory =
      static_cast<llvm::cl::opt<std::string> *>(options.lookup("export-dir"));
  EXPECT_EQ(directory->getValue(), "./");
  EXPECT_EQ(directory->HelpStr, "Directory path to write the files to.");
  EXPECT_EQ(directory->getNumOccurrencesFlag(), llvm::cl::Optional);
  EXPECT_EQ(directory->getOptionHiddenFlag(), llvm::cl::NotHidden);

  llvm::cl::opt<const mlir::Translation *, false, mlir::TranslationParser>
      translations("korvo-test-translation");
  mlir::TranslationParser &parser = translations.getParser();
  std::map<std::string, std::string> descriptions;
  for (unsigned i = 0, e = parser.getNumOptions(); i != e; ++i)
    descriptions[parser.getOption(i).str()] = parser.getDescription(i).str();
  EXPECT_EQ(descriptions["export-systemc"], "export SystemC");
  EXPECT_EQ(descriptions["export-split-systemc"], "export SystemC (split)");
}

} // namespace
