// Times the start-up rebuild and an AppendEstimate against files a dealer reaches over decades
// (1,000 to 100,000 estimates beside 10,000 customers, keys in random order), and reading both
// data files once, as `cat estimate.dbr customer.db > /dev/null` does, for comparison.
#include "records/customer_record.h"
#include "records/estimate_file.h"
#include "records/reindex.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

namespace {

using namespace qv;

constexpr int CustomerCount = 10000;

std::vector<std::uint8_t> makeCustomers(std::mt19937& random)
{
    std::vector<std::uint8_t> db;
    std::vector<std::int16_t> numbers(CustomerCount - 1);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<std::int16_t>(i + 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    numbers.insert(numbers.begin(), 0);  // the company in slot 1
    for (std::int16_t number : numbers) {
        CustomerRecord record;
        record.CustName = padRight("CUSTOMER " + std::to_string(number), 35);
        record.CustNumber = number;
        auto bytes = encodeCustomerRecord(record);
        db.insert(db.end(), bytes.begin(), bytes.end());
    }
    return db;
}

std::vector<std::uint8_t> makeEstimates(std::mt19937& random, int count)
{
    std::vector<std::uint8_t> db;
    db.reserve(static_cast<std::size_t>(count) * EstimateRecordSize);
    std::uniform_int_distribution<int> customer(0, CustomerCount - 1);
    std::uniform_int_distribution<int> plan(1, 999999);
    for (int i = 0; i < count; ++i) {
        EstimateRecord record;
        record.CustomerNumber = static_cast<std::int16_t>(customer(random));
        record.PlanNumber = padRight("P-" + std::to_string(plan(random)), 15);
        record.Specs.HeatedArea = static_cast<std::int16_t>(1000 + i % 3000);
        auto bytes = encodeEstimateRecord(record);
        db.insert(db.end(), bytes.begin(), bytes.end());
    }
    return db;
}

// The benchmark cannot go on without its files: a failed step ends it with the reason.
void need(const FileStatus& status)
{
    if (!status) {
        std::fprintf(stderr, "reindex_bench: %s\n", status.describe().c_str());
        std::exit(1);
    }
}

// One folder per size, made once and removed at exit.
struct BenchFolder {
    std::filesystem::path path;
    DataFolder folder;
    explicit BenchFolder(int estimates)
        : path(std::filesystem::temp_directory_path() / ("qvbench-" + std::to_string(estimates))), folder(path)
    {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::mt19937 random(static_cast<unsigned>(estimates));
        need(folder.replaceFile("customer.db", "customer.new", makeCustomers(random)));
        need(folder.replaceFile("estimate.dbr", "estimate.new", makeEstimates(random, estimates)));
        need(ReindexDataFiles(folder, ProgramSettings{}));
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
};

BenchFolder& folderFor(int estimates)
{
    static std::map<int, std::unique_ptr<BenchFolder>> folders;
    auto& slot = folders[estimates];
    if (!slot)
        slot = std::make_unique<BenchFolder>(estimates);
    return *slot;
}

// A usual start: the indexes on disk are in order already, so the rebuild only reads and compares.
void BM_ReindexDataFiles(benchmark::State& state)
{
    BenchFolder& bench = folderFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FileStatus status = ReindexDataFiles(bench.folder, ProgramSettings{});
        if (!status)
            state.SkipWithError(status.describe().c_str());
    }
    state.SetComplexityN(state.range(0));
}

// A start after the indexes were lost: both written, flushed and renamed anew.
void BM_ReindexDataFilesWithoutIndexes(benchmark::State& state)
{
    BenchFolder& bench = folderFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(bench.path / "customer.ix");
        std::filesystem::remove(bench.path / "estimate.ix");
        state.ResumeTiming();
        FileStatus status = ReindexDataFiles(bench.folder, ProgramSettings{});
        if (!status)
            state.SkipWithError(status.describe().c_str());
    }
    state.SetComplexityN(state.range(0));
}

// What cat does: both data files read through once in 128 KiB blocks.
void BM_ReadBothDataFiles(benchmark::State& state)
{
    BenchFolder& bench = folderFor(static_cast<int>(state.range(0)));
    std::vector<char> buffer(128 * 1024);
    for (auto _ : state) {
        for (const char* name : {"estimate.dbr", "customer.db"}) {
            const int fd = ::open((bench.path / name).c_str(), O_RDONLY);
            while (::read(fd, buffer.data(), buffer.size()) > 0)
                benchmark::ClobberMemory();
            ::close(fd);
        }
    }
}

// One append with its key inserted in order; the files are put back between iterations.
void BM_AppendEstimate(benchmark::State& state)
{
    BenchFolder& bench = folderFor(static_cast<int>(state.range(0)));
    EstimateFileState files;
    need(OpenEstimateFiles(bench.folder, ProgramSettings{}, files));
    const std::int64_t dataLength = files.EstDbFile.length();
    std::vector<std::uint8_t> index(static_cast<std::size_t>(files.EstIxFile.length()));
    need(files.EstIxFile.read(1, index));
    std::mt19937 random(42);
    for (auto _ : state) {
        state.PauseTiming();
        files.CurrentEstimate.CustomerNumber = static_cast<std::int16_t>(random() % CustomerCount);
        files.CurrentEstimate.PlanNumber = padRight("NEW-" + std::to_string(random() % 1000), 15);
        state.ResumeTiming();
        FileStatus status = AppendEstimate(files);
        state.PauseTiming();
        if (!status)
            state.SkipWithError(status.describe().c_str());
        need(files.EstDbFile.truncate(dataLength));
        need(files.EstIxFile.write(1, index));
        need(files.EstIxFile.truncate(static_cast<std::int64_t>(index.size())));
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ReindexDataFiles)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ReindexDataFilesWithoutIndexes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_ReadBothDataFiles)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendEstimate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
